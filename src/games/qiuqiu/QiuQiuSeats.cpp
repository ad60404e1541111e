// Who sits where: the table's state, arrivals and departures, standing up and buying in again.

#include "app/ui/loading/LoadingBar.h"
#include "app/util/Util.h"
#include "core/Clock.h"
#include "games/qiuqiu/QiuQiuController.h"
#include "games/table/OwnBalance.h"
#include "protocol/tables/Common.h"
#include "protocol/tables/QiuQiu.h"
#include "table/popups/PopupBuy.h"
#include "table/popups/PopupRebuy.h"
#include "table/topbar/UIController.h"

namespace games {

using namespace qiuqiu;
namespace wire = protocol::qiuqiu;

namespace {
constexpr int RestoredBetChips = 3;
constexpr double BarSeconds = 2;
// Seconds until a spectator is invited to the side game.
constexpr int SoonestMiniGame = 20;
constexpr int LatestMiniGame = 120;
} // namespace

void QiuQiuController::AddSeatHandlers() {
    seating->AddSeatMessages({&wire::Joined, &wire::Left, &wire::Kicked, &wire::Rebought});
    room->On(wire::State, [this](const Message& m) { HandleInit(ReadTableState(*seats, m)); });
    room->On(protocol::common::Waiting, [this](const Message&) { showdown->HandleWait(); });
    room->On(wire::RebuyOffer, [this](const Message& m) {
        const Fields offer(wire::RebuyOffer, m);
        ShowRebuy(ReadSeat(offer), offer.Int("seconds", 1, INT_MAX) - 1);
    });
    room->On(wire::Avatars, [this](const Message& m) {
        const auto read = [](const Fields& r) { return std::pair(ReadSeat(r), r.Int("avatar")); };
        for (const auto& [sit, avatar] : Fields(wire::Avatars, m).ReadRecords(read))
            if (seats->Seat(sit).HasPlayer())
                seats->Seat(sit).playerImage->SetAvatar(avatar);
    });
    room->On(wire::Cleared, [this](const Message& m) {
        for (const int sit :
             Fields(wire::Cleared, m).ReadRecords([](const Fields& r) { return ReadSeat(r); }))
            seats->SetStat(sit, EnumStat::NONE);
    });
}

void QiuQiuController::HandleInit(const std::vector<SeatState>& states) {
    chips->ClearBets();
    deals->SetMissedRoundStart(true);
    std::vector<SeatRecord> records;
    std::ranges::transform(states, std::back_inserter(records), &SeatState::seat);
    seating->SeatEveryone(records);
    // A seat that has bet nothing gets no chips: three of them would show a bet that was never made, and the
    // next pot would gather them as if it had been.
    for (const SeatState& state : states)
        if (state.bet > 0)
            chips->InitPlayerChips(state.seat.sit, state.bet, RestoredBetChips);
    FinishTableState();
    if (HasRules()) {
        const auto rule = Util::GetEnumValue<EnumBetRule>(PIO::currentRoom->betrule);
        roomAdmin->SetCurrentRule(rule == EnumBetRule::Custom ? EnumBetRule::NoRule : rule, false);
    }
    if (IsVipRoom())
        social->StartCountDownMiniGame(Util::RandomInt(SoonestMiniGame, LatestMiniGame));
}

void QiuQiuController::OnSeatTaken(const SeatRecord& record) {
    dealer->ShowHideText(record.occupant.firstname + " joined table", Dealer::Remark);
}

// The chips make for where the seat will be.
ChipVipDrawer::End QiuQiuController::ArrivalOf(const SeatRecord& record) {
    const bool turnsRing = rotateSit && ring->At(record.sit).Slot() != SeatCarousel::BottomSlot;
    return {turnsRing ? ring->AtBottom().posSit : ring->At(record.sit).posSit};
}

void QiuQiuController::OnOwnSeatTaken(const SeatRecord& record) {
    UIController::Instance->SetAdminPanel(false);
    const bool turnsRing = rotateSit && ring->At(record.sit).Slot() != SeatCarousel::BottomSlot;
    betController->Show(Guard([this] { HandleStand(true); }));
    const QString greeted = turnsRing ? record.occupant.firstname + " " : QString();
    // Asked again when the ring has turned: the next hand may have dealt the player in meanwhile.
    const auto welcome = [this, greeted] {
        if (PIO::userHasTurn)
            return;
        LoadingBar::Get().Show("Welcome " + greeted + ",please wait for next hand", {}, {}, BarSeconds);
        waitBarUntil = core::Clock::Current().Now() + BarSeconds;
    };
    if (rotateSit)
        ring->BringToBottom(record.sit, welcome);
    else
        welcome();
}

void QiuQiuController::OnSeatCleared(int sit, bool own) {
    tiles->Fold(sit, own);
}

void QiuQiuController::OnOwnSeatLost(const Departure&) {
    betController->Hide();
    UIController::Instance->ShowHideButtonAdmin(false);
}

void QiuQiuController::OnSeatLeft(const Departure& departure) {
    if (departure.sit > 0)
        dealer->ShowHideText(departure.name + " left table", Dealer::Remark);
    if (roomAdmin->AdminSit() > 0 && departure.connectId == roomAdmin->AdminConnectId())
        roomAdmin->ForgetAdmin();
}

void QiuQiuController::HandleStand(bool confirmation) {
    if (confirmation)
        return PopupManager::EPopupDialog().OKCancel("Confirm008", "Confirmation", {},
                                                     Guard([this] { HandleStand(false); }));
    if (!User::Instance)
        return;
    UIController::Instance->ShowHideButtonAdmin(false);
    seating->SendStand(BarSeconds, [this, conId = User::Instance->connectId, sit = PIO::userSitNo] {
        seating->ClearSeat({.sit = sit, .connectId = conId});
    });
}

// Measured in what the room is played for: a premium room's buy-in is paid in golds, and the chips would
// offer a top-up that the player cannot pay, or withhold one that they can.
void QiuQiuController::ShowRebuy(int sit, int seconds) {
    if (sit == PIO::userSitNo && PIO::currentRoom &&
        OwnBalance::Current() >= PIO::currentRoom->Limits(EnumGameType::QiuQiu).buyMax)
        PopupManager::Get<PopupRebuy>().Show(PIO::currentRoom, seconds,
                                             Guard([this] { HandleStand(false); }));
}

} // namespace games
