#include "table/popups/PopupRebuy.h"

#include "app/util/Util.h"
#include "protocol/tables/Common.h"

using namespace protocol::literals;

namespace table {

PopupRebuy::PopupRebuy(Node& node) : Popup(node, {.openSound = EnumSound::buyin}) {
    countdown->SetParts({.countdownText = Bind("seconds"), .timerImage = Bind("timerImage")});
    OnClick(btnBuyMin, [this] { HandleBuy(false); });
    OnClick(btnBuyMax, [this] { HandleBuy(true); });
}

void PopupRebuy::Show(const RoomPtr& room, double sec, OnCallback standCallback, bool autoStand) {
    if (IsShowing())
        return;
    if (room)
        ShowOffer(*room);
    const auto stand = [this, standCallback] {
        Hide();
        Call(standCallback);
    };
    // The stand button comes with the other choices, once the window has opened.
    btnStand->SetActive(false);
    OnClick(btnStand, stand);

    // A closing prompt has been answered already, by the player or by the table.
    const auto onTimeUp = [this, stand, autoStand] {
        if (autoStand && TakesInput())
            stand();
        else
            Hide();
    };
    countdown->InitSecond(sec);
    Open([this, onTimeUp, standable = standCallback != nullptr] {
        btnStand->SetActive(standable);
        countdown->StartCountDown({.onTimerStop = onTimeUp, .tickSound = true});
    });
}

// Measured in the room's own currency: a premium room's refill is paid in golds, and the player's chips would
// offer refills that the room refuses and withhold those that it takes.
void PopupRebuy::ShowOffer(const Room& room) {
    roomTitle->SetText(QStringList{room.region, room.game, room.roomid}.join(' '));
    SetProperty("currency", CurrencyOf(room));
    for (const auto& [button, price] : {std::pair{btnBuyMin, room.BuyMin()}, {btnBuyMax, room.BuyMax()}}) {
        button->SetText("$" + Util::FormatChip(price));
        button->SetInteractable(BalanceIn(room) >= price);
    }
}

void PopupRebuy::HandleBuy(bool minORmax) {
    PIO::Send<protocol::common::Rebuy>("seat"_f = PIO::userSitNo, "largest buy-in"_f = minORmax);
    Hide();
}

} // namespace table
