#pragma once

// The Bandar Dadu table. The house banks; six seats and up to 39 spectators bet on one board in a timed
// window, the room rolls, the banker takes the losing areas and pays the winning ones. The table keeps no
// phase: each message acts on the table as it finds it, and the Handle operations take records, so it can
// also be driven with no room.

#include "games/bdadu/BDaduJackpot.h"
#include "games/bdadu/BDaduMessages.h"
#include "games/bdadu/BDaduTutorial.h"
#include "games/bdadu/BDaduWin.h"
#include "games/bdadu/BetControllerBDadu.h"
#include "games/table/TableController.h"

namespace games::bdadu {

class BDaduController : public TableController, public Single<BDaduController> {
public:
    static constexpr auto Template = "games/bdadu/SceneBDadu.qml";
    static constexpr int OwnBetChips = 10;
    static constexpr int OtherBetChips = 3;

    explicit BDaduController(Node& node);

    // BDaduController.cpp: who is where.
    void HandleInit(const TableState& state, const std::vector<SeatRecord>& members);
    void PlayerStand() override;
    void ShowHelp() override { tutorial->Show(); }
    void HideBet() override { betController->HideBet(true); }

    // BDaduRound.cpp: the round, and its chips.
    void HandleReset(bool newRound);
    void HandleCountdown(int seconds);
    void HandleTurn(int seconds);
    void HandleBet(const BDaduData& bet);
    void HandleRefusedBet();
    void HandleRoll(const DiceData& dice);
    void HandleLose(const Losing& losing);
    void HandleWin(const Winning& winning);

    void DrawBet(Vec3 from, int kind, double value, int count);
    void DrawChips(const BDaduData& bet, int count);
    void DealerWin(double total, const std::vector<EnumBDaduBet>& kinds);
    void DealerLose(double total, const std::vector<BDaduData>& payouts);
    void ChipReset();

    PosChip& Area(int kind) const { return *posChips.at(std::size_t(kind)); }
    bool IsPaying() const { return paying.IsRunning(); }

    const Ref<TableBDadu> board = Bind("diceBoard");
    const Ref<BetControllerBDadu> betController = Bind("betController");
    const Ref<BDaduJackpot> jackpot = Bind("jackpot");
    const Ref<BDaduWin> winBanner = Bind("winBanner");
    const Ref<BDaduTutorial> tutorial = Bind("tutorial");

private:
    void BuildTable() override;
    void AddSeatHandlers();
    void OnOwnSeatTaken(const SeatRecord& record) override;
    void OnOwnSeatLost(const Departure& departure) override;
    void OnOwnStack(double inHand) override;
    void AddRoundHandlers();
    void ClearPlaces();
    void StartBetting(int seconds);
    void StopBetCountDown();
    Routine PayWinners(double total, std::vector<BDaduData> payouts);
    void ShowBankerCounter(double amount);
    Sequence PayOne(const BDaduData& payout, int chips);
    void ShowOwnPayout(const BDaduData& payout);
    Vec3 PlacePosition(int place) const { return seats->Place(place).Position(); }
    static bool IsWatching() { return PIO::userSitNo > Seats; }

    // Index n is the area of bet kind n; 0 stands for none.
    std::vector<Ref<PosChip>> posChips;
    Ref<PosChip> bankerChips;
    RoutineHandle paying;
    // The chip amounts still on their way to the places, applied at once when a reset cuts them short.
    std::map<int, double> pendingInHand;
};

} // namespace games::bdadu
