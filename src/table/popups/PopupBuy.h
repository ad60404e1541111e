#pragma once

// The window in which the player moves chips between balance and seat, by picking one rung of a ladder.
// After sending the request it waits, locked, until the table closes it. A game whose table buys in otherwise
// has a small class on top of this one in its own folder, and names it in its scene's row:
//
//     PopupBuy::Of(scene).ShowBuy(sit);

#include "protocol/tables/Common.h"
#include "protocol/tables/Places.h"
#include "table/base/TableScene.h"
#include "table/popups/BuyLadder.h"
#include "table/popups/TablePopup.h"

namespace table {

using namespace protocol::literals;

class PopupBuy : public Popup {
public:
    static constexpr auto Template = "table/popups/PopupBuy.qml";

    static PopupBuy& Of(BuyInWindow window);
    static PopupBuy& Of(const TableScene& scene) { return Of(scene.buyIn); }
    // The popup of that class, as a scene's row names it: `.buyIn = &PopupBuy::Get<PopupBandar>`.
    template <std::derived_from<PopupBuy> T>
    static PopupBuy& Get() {
        return PopupManager::Get<T>();
    }

    // `sit` is sent on as it is: 0 or -1 when a seated player tops up. A top-up offers the whole ladder;
    // the room adds what its seat still has room for, and says so where that is nothing.
    void ShowBuy(int sit);
    // `chips` stands in for the player's balance in test mode.
    void ShowCashOut(double inhand, bool testMode = false, double chips = 0);

protected:
    enum class Mode { BuyIn, CashOut, Dealer };
    enum class VipNotice { Never, InVipRoom, ForNewSeatInVipRoom };

    // How one table's popup differs from the others.
    struct Options {
        VipNotice vipNotice = VipNotice::InVipRoom;
        bool cancelWhileWaiting = false;
        bool hidesBetOnCashOut = false;
        // Whether a premium room is bought into with golds.
        bool takesGolds = false;
        // Whether a seat's chips change only between rounds, which the popup then says while a round runs.
        bool betweenRoundsOnly = false;
        // Where the balance covers no rung the slider starts on the first, or else stays where it was left.
        bool firstRungWhenUncovered = false;
        Ease closeEase = Ease::InBack;
    };

    // What one opening asks of the player.
    struct Offer {
        Mode mode = Mode::BuyIn;
        // Without one the room line keeps what it showed last.
        std::optional<QString> roomTitle;
        BuyLadder ladder;
        double balance = 0;
        int sit = 0;
        bool vipNotice = false;
        QString currency = "chip";
    };

    PopupBuy(Node& node, Options options);

    // Logs what is missing.
    static bool HasRoomAndUser();
    // Opens on `rung`, or else on the highest that the balance covers. Ignored while showing, and for an
    // empty ladder.
    bool Present(Offer next, std::optional<int> rung = {});

    virtual RoomLimits LimitsOf(const Room& room) const { return room.Limits(); }
    virtual void SendBuy(int sit, double amount) const {
        PIO::Send<protocol::common::Buy>("seat"_f = sit, "amount"_f = amount);
    }
    virtual void SendCashOut(double amount) const {
        PIO::Send<protocol::places::CashOut>("amount"_f = amount);
    }
    // As the window starts to grow.
    virtual void OnPresented(Mode) { Audio::PlayOneShot(EnumSound::buyin); }

private:
    void OnOpened() override { SliderValueChanged(); }
    void OnCloseClicked() override;

    void SliderValueChanged();
    bool IsAllowed() const;
    QString RefusalKey() const;
    void HandleBuy();
    void SetWaiting(bool waiting);

    Ref<Label> header = Bind("title");
    Ref<Label> roomTitle = Bind("roomTitle");
    Ref<Node> infoText0 = Bind("infoText0");
    Ref<Node> roundNotice = Bind("roundNotice");
    Ref<Node> cashOutNotice = Bind("cashOutNotice");
    Ref<Button> buttonBuy = Bind("buttonBuy");
    Ref<Button> buttonCancel = Bind("buttonCancel");
    Ref<Slider> slider = Bind("slider");
    Ref<Label> chipInput = Bind("chipInput");
    Ref<Label> chipValue = Bind("chipValue");
    Ref<Label> minValueText = Bind("minValueText");
    Ref<Label> maxValueText = Bind("maxValueText");
    Ref<Node> progress = Bind("progress");

    Options options;
    Offer offer;
    double buyVal = 0;
    RoutineHandle patience;
};

} // namespace table
