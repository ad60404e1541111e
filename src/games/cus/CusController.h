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

// The round's state, of which the room repeats the countdown, the closing and the wait for players.
enum class CusState { None, Closed, Wait, Count, Reset, Blind, Turn, Open, Finish };

class CusController : public TableController, public Single<CusController> {
public:
    static constexpr auto Template = "games/cus/SceneCus.qml";

    explicit CusController(Node& node);

    // CusSeats.cpp: who sits where.
    void HandleInit(const TableState& state);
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

    // CusOffline.cpp: a game played on this table with no room. The records are the caller's, who keeps them
    // for as long as the table uses them, and every move is applied here. The deals and card moves count in
    // DealInProgress.
    // Face up with `open`; each card goes to the seat of its `sit`.
    void DrawPlayerCard(const rules::Cards& cards, OnCallback done, bool open);
    // Fans the player's hand, sorted, into the own-turn row, which the panel then plays for that player.
    void DrawPlayerTurn(CusPlayer& user, OnCallback done);
    // The panel takes the turn for the player; its move is applied with HandleCard.
    void EnableTurn(CusPlayer& user, bool firstRound, bool canPass, double milliseconds, OnCallback done);
    // The player's `enumCusBet`: a pass, or a play of `hand.selected`. With no card objects given, the top
    // cards of the seat's row show the play. Once the cards are down they are the target and leave the hand.
    void HandleCard(CusPlayer& user, std::vector<Cardrm*> cards, OnCallback done);
    void RestoreTurn(PosCardRm& source, PosCardRm& target, double delay, OnCallback done);
    // Each player's `endValue` flies from the seat to its stack, which shows `inHand` on the seat.
    Sequence DrawBlinds(const std::vector<CusPlayer>& players);
    // The loser's `endValue` goes to its stack and from there to the winner, whose seat then shows `inHand`.
    void DrawAndWinChip(const CusPlayer& loser, const CusPlayer& winner);
    void WinChip(const CusPlayer& from, const CusPlayer& to, double value, EnumStat stat, int count);
    // Every card back to the deck, riffled at a new round; statuses, totals and the table go with them.
    Routine ShuffleCoroutine(bool newRound);
    Routine ShowWinnerEffects(int sitNo, double seconds);
    void ChipReset();
    void ResetTableCards(const QString& info);
    void RevealCard(const CusPlayer& loser, double stakeVal, double loseCusVal);
    void OpenWinner(const CusPlayer& winner, double value);
    void MoveChipDealer(int sitNo);
    void ShowDealerText(const QString& text, double seconds) { dealer->ShowHideText(text, seconds); }

    CusSeat& Seat(int sitNo) const { return *corners.at(sitNo); }
    const std::optional<CusPlayer>& MyPlayer() const { return myPlayer; }
    const CusTarget& TurnTarget() const { return turnTarget; }
    CusTarget& TurnTarget() { return turnTarget; }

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
    void OnSeatTaken(const SeatRecord& record) override;
    void OnOwnSeatTaken(const SeatRecord& record) override;
    void ClearTable();
    void PutAwayOwnSeat();
    void Shuffle(bool newRound);
    void DrawPlayerCards(const std::vector<CusPlayer>& players);
    void DrawPlayerTurn();
    void RestoreTurn();
    static Routine Reveal(CusController& table, Open open);
    static Routine PayOut(CusController& table, Win win);
    CusPlayer* PanelPlayer() { return offlinePlayer ? offlinePlayer : myPlayer ? &*myPlayer : nullptr; }
    void PlayCards(CusPlayer& player, std::vector<Cardrm*> cards, OnCallback done);
    // The top cards of the seat's row, turned to show the play.
    std::vector<Cardrm*> TopCardsShowing(int sitNo, const rules::Cards& played) const;
    void ShowPass(int sitNo);
    void LayOnTable(int pile, std::vector<Cardrm*> cards, bool disabled, double seconds, const Sequence& seq);
    Placement TurnSlot(int count, int index) const;
    Placement TableSlot(int pile, int count, int index) const;
    std::vector<Ref<PosChip>> SeatStacks() const;

    std::map<int, Ref<CusSeat>> corners;
    Ref<Node> posChipDealerHome = Bind("posChipDealerHome");
    Ref<Chip> chipDealer;
    int curSitChipDealer = 0;
    std::optional<CusPlayer> myPlayer;
    // The player whose hand the panel plays in a game with no room.
    CusPlayer* offlinePlayer = nullptr;
    // The seats' cards were dealt face up, and need no count.
    bool handsOpen = false;
    CusTarget turnTarget;
    rules::EnumHandRankCus lastRank = rules::EnumHandRankCus::None;
    std::array<double, 5> winValues{};
    // Each seat's chips once the payments have landed, by seat; below 0 for none.
    std::array<double, 5> finalStacks{-1, -1, -1, -1, -1};
    RoutineHandle shuffling;
    // The end of the last game, which a new one cuts short.
    RoutineHandle revealing;
    RoutineHandle paying;
};

// Counts in the table's DealInProgress for as long as it lives: in a routine, until the routine ends or is
// stopped. A table that goes first is left alone.
class DealHold {
public:
    explicit DealHold(CusController& table) : table(table) { ++table.DealInProgress; }
    ~DealHold() {
        if (CusController* still = table)
            still->DealInProgress = std::max(0, still->DealInProgress - 1);
    }
    DealHold(const DealHold&) = delete;
    DealHold& operator=(const DealHold&) = delete;

private:
    Ref<CusController> table;
};

} // namespace games::cus
