#pragma once

// Draws the four-tile hands of a round on a SeatCarousel. Each tile lies in exactly one row at a time: from
// the deck to a seat's row, the player's own on to the hand and back, then to a fold pile or an open row, and
// to the deck again.

#include "games/table/SeatCarousel.h"
#include "games/table/TileDeck.h"
#include "table/objects/chips/Chip.h"
#include "table/objects/pieces/PosTouch.h"

namespace games {

class DominoHands : public Component {
public:
    // Counts a deal for as long as it lives: put one in a dealing routine's frame, which lasts until the
    // routine ends or is stopped.
    class Dealing {
    public:
        explicit Dealing(DominoHands& hands) : hands(hands) { ++hands.dealsRunning; }
        Dealing(const Dealing&) = delete;
        Dealing& operator=(const Dealing&) = delete;
        ~Dealing() {
            if (hands)
                --hands->dealsRunning;
        }

    private:
        Ref<DominoHands> hands;
    };

    using Component::Component;

    // Makes the tiles and the dealer's button, dressed for a room of that status.
    void InitCards(int count = rules::tileCount, EnumRoomStatus buttonStatus = EnumRoomStatus::VIP);
    // Ends whatever the tiles were doing and takes them back; for a new round they are then shuffled.
    void CardReset(bool newRound);
    // The same, with the tiles gathered row by row onto the pick pile in the order of `rows`, where nothing
    // can come in while they travel.
    void Regather(std::vector<Ref<PosCard>> rows, bool newRound);

    // `ownSit` is the seat whose tiles go on to the hand, or 0.
    void Deal(const std::vector<CardData>& dealt, int ownSit);
    // The same all at once, for a spectator who came in after the deal.
    void Lay(const std::vector<CardData>& dealt);
    // The tiles that a player who has folded would have had, as many as the deck still holds; a face shows
    // only when `seesFaces`. The player's seat's tiles then go on to the hand.
    void DrawFoldedCard(const std::vector<CardData>& missed, int ownSit, bool seesFaces);
    // The seat's tiles become a face-down pile; with `foldUser` those of the hand too.
    void Fold(int sitNo, bool foldUser);
    // The hand goes back to the seat's row, in its arranged order.
    void RestorePlayerTurn(int sitNo, OnCallback onCallback = {});
    void Open(const std::vector<CardData>& hands);
    // Dims every open hand but the winners'.
    void SetWinnerCardAlpha(const std::vector<int>& winnerSits, double seconds = 0.5);

    bool DealInProgress() const { return dealsRunning > 0; }
    int DealCount() const { return dealsRunning; }

    // The button goes under its anchor, so that it follows a turning ring.
    void MoveDealerChip(Node& anchor, double seconds);
    // Whether tapping the seat's portrait opens its menu.
    void SetProfileClick(int sitNo, bool canClick);
    // The hand takes no touch and no drag.
    void Disarm();

    const Ref<TileDeck> deck = BindSelf();
    const Ref<PosCard> posTurn = Bind("posTurn");
    const Ref<PosTouch> posTouch = Bind("posTurn");

    Routine ShuffleCoroutine();
    Routine RegatherCoroutine(std::vector<Ref<PosCard>> rows, bool newRound);
    Routine DrawCoroutine(std::vector<CardData> dealt, int ownSit);
    Routine DrawPlayerTurn(int sitNo);
    Routine DrawMissed(std::vector<CardData> missed, int ownSit, bool seesFaces);
    Routine FoldCoroutine(int sitNo, bool foldUser);
    Routine ReturnHand(int sitNo, OnCallback onCallback);
    Routine OpenCoroutine(std::vector<CardData> hands);

    const Ref<SeatCarousel> ring = BindSelf();
    // After each hand that is opened, before the next.
    double cardOpenDelay = 0.5;

private:
    Ref<Node> posDealerChipRest = Bind("posDealerChipRest");
    Ref<Chip> chipDealer;
    EnumCardMode cardMode = EnumCardMode::OpenAll;
    int dealsRunning = 0;
    // The seat whose tiles are on their way to the hand, and the routine that carries them.
    int handSit = 0;
    RoutineHandle pickingUp;
};

} // namespace games
