// Who sits where: the table's state, arrivals and departures, standing up and buying in again.

#include "app/ui/loading/LoadingBar.h"
#include "app/util/Util.h"
#include "games/qiuqiu/QiuQiuController.h"
#include "games/table/OwnBalance.h"
#include "table/popups/PopupBuy.h"
#include "table/popups/PopupRebuy.h"
#include "table/topbar/UIController.h"

namespace games {

using namespace qiuqiu;

namespace {
constexpr int BuyInChips = 20;
constexpr int RestoredBetChips = 3;
constexpr double BarSeconds = 2;
// Seconds until a spectator is invited to the side game.
constexpr int SoonestMiniGame = 20;
constexpr int LatestMiniGame = 120;
} // namespace

void QiuQiuController::AddSeatHandlers() {
    room->On("ini", [this](const Message& m) { HandleInit(ReadTableState(m)); });
    room->On("joi", [this](const Message& m) { HandleJoin(ReadJoin(m)); });
    room->On("lef", [this](const Message& m) { HandleLeft(ReadLeft(m)); });
    room->On("kic", [this](const Message& m) { HandleLeft(ReadKick(m)); });
    room->On("wai", [this](const Message&) { HandleWait(); });
    room->On("reb", [this](const Message& m) { ShowRebuy(ReadSeat(m, 1), m.GetInt(0, 1, INT_MAX) - 1); });
    room->On("rin", [this](const Message& m) { HandleRebuyIn(ReadRebuy(m)); });
    room->On("avt", [this](const Message& m) {
        const auto read = [&](int at) { return std::pair(ReadSeat(m, at), m.GetInt(at + 1)); };
        for (const auto& [sit, avatar] : ReadRecords(m, 2, read))
            if (seats->Seat(sit).HasPlayer())
                seats->Seat(sit).SetAvatar(avatar);
    });
    room->On("sta", [this](const Message& m) {
        for (const int sit : ReadRecords(m, 1, [&](int at) { return ReadSeat(m, at); }))
            seats->SetStat(sit, EnumStat::NONE);
    });
}

void QiuQiuController::HandleInit(const std::vector<SeatState>& states) {
    chips->ClearBets();
    missedRoundStart = true;
    seats->RemovePlayer(SeatRing::All);
    for (const SeatState& state : states) {
        seats->Seat(state.sit).AddPlayer(state.occupant);
        if (state.bet > 0)
            chips->InitPlayerChips(state.sit, state.bet, RestoredBetChips);
    }
    FinishTableState();
    if (HasRules()) {
        const auto rule = Util::GetEnumValue<EnumBetRule>(PIO::currentRoom->betrule);
        SetCurrentRule(rule == EnumBetRule::Custom ? EnumBetRule::NoRule : rule, false);
    }
    if (IsVipRoom())
        StartCountDownMiniGame(Util::RandomInt(SoonestMiniGame, LatestMiniGame));
}

void QiuQiuController::HandleJoin(const SeatState& joined) {
    seats->Seat(joined.sit).AddPlayer(joined.occupant);
    dealer->ShowHideText(joined.occupant.firstname + " joined table", Dealer::Remark);
    if (IsUser(joined.occupant.connectId))
        TakeSeat(joined);
}

void QiuQiuController::TakeSeat(const SeatState& joined) {
    TakeOwnSeat(joined.sit, joined.hasTurn);
    UIController::Instance->SetAdminPanel(false);

    const bool turnsRing = rotateSit && ring->At(joined.sit).Slot() != QiuQiuRing::BottomSlot;
    // The chips make for where the seat will be.
    const QiuQiuSeat& destination = turnsRing ? ring->AtBottom() : ring->At(joined.sit);
    OwnBalance::FlyToSeat({destination.posSit}, OwnBalance::Current() - joined.occupant.inHand, BuyInChips);

    betController->Show(Guard([this] { HandleStand(true); }));
    const QString greeted = turnsRing ? joined.occupant.firstname + " " : QString();
    const auto welcome = [greeted, waits = !joined.hasTurn] {
        if (waits)
            LoadingBar::Get().Show("Welcome " + greeted + ",please wait for next hand", {}, {}, BarSeconds);
    };
    if (rotateSit)
        ring->BringToBottom(joined.sit, welcome);
    else
        welcome();
}

void QiuQiuController::HandleLeft(const Departure& departure) {
    const int sit = departure.sit;
    if (IsUser(departure.connectId)) {
        CancelStand();
        LeftTable(departure.connectId, sit, departure.balance);
        if (departure.offerBuyIn && sit > 0)
            PopupBuy::Of(Scene().buyIn).ShowBuy(sit);
    } else if (sit > 0) {
        seats->RemovePlayer(sit);
        tiles->Fold(sit, false);
    }
    if (sit > 0)
        dealer->ShowHideText(departure.name + " left table", Dealer::Remark);
    if (lastAdminSit > 0 && departure.connectId == lastAdminConId)
        ForgetAdmin();
}

void QiuQiuController::LeftTable(const QString& conId, int sit, double chipsAfter) {
    if (sit <= 0 || !seats->Seat(sit).Holds(conId))
        return;
    tiles->Fold(sit, true);
    seats->RemovePlayer(sit);
    betController->Hide();
    LoadingBar::Get().Hide(true);
    OwnBalance::FlyFromSeat({seats->Seat(sit).playerImage}, chipsAfter, BuyInChips);
    GiveUpOwnSeat();
    UIController::Instance->ShowHideButtonAdmin(false);
}

void QiuQiuController::HandleWait() {
    seats->StopTimer(SeatRing::All);
    seats->SetStat(SeatRing::All, EnumStat::WAIT);
}

void QiuQiuController::HandleStand(bool confirmation) {
    if (confirmation)
        return PopupManager::EPopupDialog().OKCancel("Confirm008", "Confirmation", {},
                                                     Guard([this] { HandleStand(false); }));
    if (!User::Instance)
        return;
    UIController::Instance->ShowHideButtonAdmin(false);
    SendStand(BarSeconds,
              [this, conId = User::Instance->connectId, sit = PIO::userSitNo] { LeftTable(conId, sit, 0); });
}

void QiuQiuController::ShowRebuy(int sit, int seconds) {
    if (sit == PIO::userSitNo && PIO::currentRoom &&
        OwnBalance::Current() >= PIO::currentRoom->Limits(EnumGameType::QiuQiu).buyMax)
        PopupManager::Get<PopupRebuy>().Show(PIO::currentRoom, seconds,
                                             Guard([this] { HandleStand(false); }));
}

void QiuQiuController::HandleRebuyIn(const Rebuy& rebuy) {
    AnnounceRebuy(rebuy.sit, rebuy.connectId, rebuy.name, rebuy.value, rebuy.inHand);
    if (IsUser(rebuy.connectId))
        OwnBalance::Refresh(true);
}

} // namespace games
