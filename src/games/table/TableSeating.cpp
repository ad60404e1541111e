// The player's own seat: taking it, buying in again, and standing up.

#include "app/ui/loading/LoadingBar.h"
#include "app/util/Util.h"
#include "games/table/TableController.h"
#include "table/popups/PopupBuy.h"
#include "table/popups/PopupRebuy.h"
#include "table/topbar/UIController.h"

namespace games {

namespace {

constexpr double StandPatience = 5;

} // namespace

void TableController::TakeOwnSeat(int sit, bool hasTurn) {
    PIO::userSitNo = sit;
    PIO::userHasTurn = hasTurn;
    HideBuyIn();
    OfferMiniGame(false);
}

void TableController::GiveUpOwnSeat() {
    PIO::userSitNo = PIO::noSeat;
    PIO::userHasTurn = false;
    HideRebuy();
    OfferMiniGame(true);
}

void TableController::AnnounceRebuy(int sit, const QString& connectId, const QString& name, double value,
                                    double inHand) {
    dealer->ShowHideText(name + " REBUY IN " + Util::FormatChip(value));
    if (Player& seat = seats->Seat(sit); seat.Holds(connectId)) {
        seat.SetStat(EnumStat::NONE);
        seat.SetInHand(inHand);
    }
    if (IsUser(connectId)) {
        HideRebuy();
        OfferMiniGame(false);
    }
}

void TableController::SendStand(double barSeconds, OnCallback onSilence) {
    LoadingBar::Get().Show("Leaving table ...", {}, {}, barSeconds);
    PIO::Send("stnd");
    CancelStand();
    standCoroutine = After(StandPatience, std::move(onSilence));
}

void TableController::HideBuyIn() {
    PopupBuy::Of(Scene().buyIn).Hide();
}

void TableController::HideRebuy() {
    if (PopupRebuy::Instance)
        PopupRebuy::Instance->Hide();
}

void TableController::PlayerStand() {
    PIO::Send("stnd");
}

void TableController::PlayerLeft() {
    PIO::Send("stnd");
    UIController::BackToLobby();
}

} // namespace games
