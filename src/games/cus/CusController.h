#pragma once

// The Cus table. It keeps no phase of its own: the room deals, checks every play and settles the game, and
// each message acts on the table as it finds it. The Handle operations take records, so the table can also
// be driven with no room.

#include "games/cus/BetControllerCus.h"
#include "games/cus/CusMessages.h"
#include "games/cus/CusSeat.h"
#include "games/table/CardDeck.h"
#include "games/table/TableController.h"

namespace games::cus {

void RegisterGame(engine::Scenes& scenes);

class CusController : public TableController, public Single<CusController> {
public:
    static constexpr auto Template = "games/cus/SceneCus.qml";

    explicit CusController(Node& node);

    // CusSeats.cpp: who sits where.
    void HandleInit(const TableState& state);
    void HandleSit(const Arrival& arrival);
    void HandleBuy(const SeatChips& buy);
    void HandleLeft(const SeatChips& left, bool kicked);
    void HandleStand();
    // Asks first; the rebuy offer's stand does not.
    void PlayerStand(bool confirm);
    void PlayerStand() override { PlayerStand(true); }
    // Asks first while the player is seated.
    void PlayerLeft() override;

    // CusDeal.cpp: from the end of one game to the player's hand.
    void HandleCount(const Count& count);
    void HandleReset(bool newRound, bool waiting);
    void HandleBlindNCard(const Blinds& blinds);
    void HandlePlayerCard(CusPlayer player);

    // CusPlays.cpp: turns and plays.
    void HandleTurn(const Turn& turn);
    void HandleBet(CusPlayer player);
    void HandleTarget();
    void SetTableRank(rules::EnumHandRankCus handRank);

    // CusResults.cpp: the end of a game.
    void HandleOpen(const Open& open);
    void HandleWin(const Win& win);
    void HandleFinish();

    CusSeat& Seat(int sitNo) const { return *corners.at(sitNo); }
    const std::optional<CusPlayer>& MyPlayer() const { return myPlayer; }
    const CusTarget& TurnTarget() const { return turnTarget; }

    const Ref<CardDeck> deck = BindSelf();
    const Ref<PosCardRm> posTurn = Bind("posTurn");
    const std::array<Ref<PosCardRm>, 2> posTableCards{Bind("posTable0"), Bind("posTable1")};
    const Ref<BetControllerCus> betController = Bind("betController");

    // Raised while the cards are dealt, fanned or gathered.
    int DealInProgress = 0;

private:
    void BuildTable() override;
    void AddSeatHandlers();
    void AddRoundHandlers();
    void ClearTable();
    void ChipReset();
    void PutAwayOwnSeat();
    void ResetTableCards(const QString& info);
    void Shuffle(bool newRound);
    void DrawPlayerCards(const std::vector<CusPlayer>& players);
    void DrawPlayerTurn();
    void RestoreTurn();
    void RevealCard(const CusPlayer& loser, double stakeVal, double loseCusVal);
    void OpenWinner(const CusPlayer& winner, double value);
    static Routine Reveal(CusController& table, Open open);
    static Routine PayOut(CusController& table, Win win);
    void MoveChipDealer(int sitNo);
    void PlayCards(CusPlayer& player, std::vector<Cardrm*> cards, OnCallback done);
    void LayOnTable(int pile, std::vector<Cardrm*> cards, bool disabled, double seconds, const Sequence& seq);
    Placement TurnSlot(int count, int index) const;
    Placement TableSlot(int pile, int count, int index) const;
    std::vector<Ref<PosChip>> SeatStacks() const;

    std::map<int, Ref<CusSeat>> corners;
    Ref<Node> posChipDealerHome = Bind("posChipDealerHome");
    Ref<Chip> chipDealer;
    int curSitChipDealer = 0;
    std::optional<CusPlayer> myPlayer;
    CusTarget turnTarget;
    rules::EnumHandRankCus lastRank = rules::EnumHandRankCus::None;
    std::array<double, 5> winValues{};
    // Each seat's chips once the payments have landed, by seat; below 0 for none.
    std::array<double, 5> finalStacks{-1, -1, -1, -1, -1};
    // From a countdown to the next deal or reset; a second countdown meanwhile is ignored.
    bool counting = false;
    RoutineHandle shuffling;
    // The end of the last game, which a new one cuts short.
    RoutineHandle revealing;
    RoutineHandle paying;
};

} // namespace games::cus
