#pragma once

// The Bandar Dadu table. The house banks; six seats and up to 39 spectators bet on one board in a timed
// window, the room rolls, the banker takes the losing areas and pays the winning ones. The table keeps no
// phase: each message acts on the table as it finds it, and the Handle operations take records, so it can
// also be driven with no room.

#include "games/bdadu/BDaduJackpot.h"
#include "games/bdadu/BDaduMessages.h"
#include "games/bdadu/BDaduMoney.h"
#include "games/bdadu/BDaduTutorial.h"
#include "games/bdadu/BDaduWin.h"
#include "games/bdadu/BetControllerBDadu.h"
#include "games/table/TableController.h"

namespace games::bdadu {

class BDaduController : public TableController, public Single<BDaduController> {
public:
    static constexpr auto Template = "games/bdadu/SceneBDadu.qml";

    explicit BDaduController(Node& node);

    // BDaduController.cpp: who is where.
    void HandleInit(const TableState& state, const std::vector<SeatRecord>& members);
    // The panel's stand button, which asks first. The leave-table menu's stand sends the stand alone.
    void StandCallback(bool confirmation);
    void ShowHelp() override { Tutorial().Show(); }
    // Made when it first opens: a player who has closed it once sees it only from the help button.
    BDaduTutorial& Tutorial();
    // The triple's celebration and the result banner, made when first shown: most rounds roll no triple, and
    // the banner waits for the end of a round with the player's bets in it.
    BDaduJackpot& Jackpot();
    BDaduWin& WinBanner();
    void HideBet() override { betController->HideBet(true); }

    // BDaduRoundFlow.cpp: the round, whose chips the money draws.
    void HandleReset(bool newRound);
    void HandleCountdown(int seconds);
    void HandleTurn(int seconds);
    void HandleBet(const BDaduData& bet);
    void HandleRefusedBet();
    void HandleRoll(const DiceData& dice);
    void HandleLose(const Losing& losing);
    void HandleWin(const Winning& winning);

    const Ref<TableBDadu> board = Bind("diceBoard");
    const Ref<BetControllerBDadu> betController = Bind("betController");
    const Ref<BDaduMoney> money = BindSelf();

private:
    void BuildTable() override;
    void AddSeatHandlers();
    void OnOwnSeatTaken(const SeatRecord& record) override;
    void OnOwnSeatLost(const Departure& departure) override;
    void OnStackTold(int sit, double inHand) override;
    void OnOwnStack(double inHand) override;
    void OnPlaceMessage(const protocol::MessageSpec& spec, const Message& m) override;
    void AddRoundHandlers();
    void ClearPlaces();
    void DealerCountdown(int seconds, const QString& text, bool tickSound, OnCallback onStart = {},
                         OnCallback onComplete = {});
    void StopBetCountDown();
    static bool IsWatching() { return PIO::userSitNo > Seats; }

    Ref<BDaduTutorial> tutorial;
    Ref<BDaduJackpot> jackpot;
    Ref<BDaduWin> winBanner;
};

} // namespace games::bdadu
