#pragma once

// Offers a player whose stack has run out the room's smallest and largest buy-in, for a limited time.

#include "app/ui/widgets/CountDown.h"
#include "table/popups/TablePopup.h"

namespace table {

class PopupRebuy : public Popup, public Single<PopupRebuy> {
public:
    static constexpr auto Template = "table/popups/PopupRebuy.qml";
    explicit PopupRebuy(Node& node);

    // The stand button is offered only with a `standCallback`, which `autoStand` also runs when the time is
    // up with no choice made. With no room the last room's offer stays.
    void Show(const RoomPtr& room, double sec, OnCallback standCallback = {}, bool autoStand = false);
    // False is the minimum, true the maximum.
    void HandleBuy(bool minORmax);

private:
    void ShowOffer(const Room& room);

    Ref<Button> btnBuyMin = Bind("btnBuyMin");
    Ref<Button> btnBuyMax = Bind("btnBuyMax");
    Ref<Button> btnStand = Bind("btnStand");
    Ref<Label> roomTitle = Bind("roomTitle");
    Ref<CountDown> countdown = Bind("countdown");
};

} // namespace table
