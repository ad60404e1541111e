#pragma once

// The course of a Gaple round in tiles: the shuffle, each move, the end of play, the opening and the
// gathering.

#include "games/gaple/GapleChainRow.h"
#include "games/gaple/GapleHands.h"
#include "games/gaple/GapleSign.h"
#include "games/table/SeatRing.h"
#include "rules/GapleChain.h"

namespace games {

class GapleTiles : public Component {
public:
    // The face that the player has chosen, and the end if there was a choice.
    using OnChoice = std::function<void(int faceIdx, rules::GapleEnd end)>;

    using Component::Component;

    void Shuffle();
    // Takes every tile back to the deck, once that has returned to the dealer, or at once; for a new round
    // the deck is then shuffled.
    void ResetCard(bool newRound = false);
    void GatherNow();
    // The moves of a round in progress. The deck is put away when any tile is out.
    void InitTableCards(const std::vector<GapleCardData>& moves);

    // The player's own turn, and its end whether or not a tile was chosen.
    void BeginTurn(const gaple::Turn& turn, OnChoice onChoice);
    void EndTurn();

    // A tile that was laid or skipped. The player's own waits for the end of its flight.
    void Play(const GapleCardData& move);

    // Clears the chain, shows the sign, and then folds the tiles that are left.
    void Stop(const gaple::Stop& stop);
    // Turns each seat's pile up, with its pips. A seat whose last face is hidden has nothing to show.
    void Open(const std::vector<GapleCardData>& cDatas);
    // The same opening, with nothing said over the table.
    void OpenRows(const std::vector<GapleCardData>& cDatas);

    const Ref<GapleHands> hands = BindSelf();
    const Ref<GapleChainRow> chain = Bind("posTableCard");
    const Ref<TileDeck> deck = BindSelf();

private:
    void OnCreated() override;

    void MoveDeckTo(const Node& place);
    void ShowPrint(bool visible);
    Routine ShuffleCoroutine();
    Routine CollectCoroutine(bool newRound);
    void OnSelectCard(Card& card, const gaple::Turn& turn, const OnChoice& onChoice);
    void DrawSelection(Card& card, rules::GapleEnd end, const OnChoice& onChoice);
    void LandSelection();
    void DrawToTable(Card& card, const GapleCardData& move);
    Routine StopCoroutine(gaple::Stop stop);
    Routine OpenCoroutine(std::vector<GapleCardData> cDatas);

    Ref<GapleLayout> layout = BindSelf();
    Ref<SeatRing> seats = BindSelf();
    Ref<GapleSign> sign = Bind("gapleSign");
    Ref<Node> print = Bind("tableLogo");
    Ref<PosCard> posShufflePick = Bind("posShufflePick");
    Ref<Node> posShuffle = Bind("posShuffle");
    Ref<Node> posShuffleTop = Bind("posShuffleTop");
    Ref<Node> posShuffleBottom = Bind("posShuffleBottom");

    Tween selectionFlight;
    Tween printFade;
};

} // namespace games
