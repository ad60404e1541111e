/*
 * Keeps a button for each of six channels and shows those the caller offers. The choice is
 * reported through Hide, so the callback can open the next window after this one.
 */
#pragma once

// Asks which wallet or which minimarket a purchase is paid at.

#include "app/model/Enums.h"
#include "shop/Shop.h"

#include <map>

namespace shop {

class PopupChannels : public Popup, public Single<PopupChannels> {
public:
    static constexpr auto Template = "shop/store/PopupChannels.qml";

    explicit PopupChannels(Node& node) : Popup(node, QuietClose) {
        using enum EnumShopChannel;
        // The template's button names are built from the enum names, so a rename on one side
        // breaks the binding.
        for (const EnumShopChannel channel : {GOP, OVO, SHP, DNA, ALF, IDM})
            buttons[channel] = Bind("btn" + EnumName(channel));
        OnClick(btnCancel, [this] { Hide(); });
    }

    void Show(const QList<EnumShopChannel>& offered, const std::function<void(EnumShopChannel)>& onChosen) {
        if (IsShowing())
            return;
        for (const auto& [channel, button] : buttons) {
            button->SetActive(offered.contains(channel));
            // Buttons that are not offered are set as well, so none keeps an earlier caller's
            // callback.
            OnClick(button, [this, onChosen, channel] { Hide([=] { onChosen(channel); }); });
        }
        Open();
    }

private:
    std::map<EnumShopChannel, Ref<Button>> buttons;
    Ref<Button> btnCancel = Bind("btnCancel");
};

} // namespace shop
