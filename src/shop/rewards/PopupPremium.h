#pragma once

// Announces the gift of premium golds, or explains the premium rooms.

#include "shop/rewards/LightShow.h"

namespace shop {

class PopupPremium : public Popup, public Single<PopupPremium> {
public:
    static constexpr auto Template = "shop/rewards/PopupPremium.qml";

    enum Face { Bonus, Info };

    explicit PopupPremium(Node& node)
        : Popup(node, {.openSound = std::nullopt, .closeSound = std::nullopt}) {}

    // `onClaim` is for the bonus, and runs once the window has closed.
    void Show(int type, OnCallback onClaim = {}) {
        if (IsShowing() || (type != Bonus && type != Info))
            return;
        modalBonus->SetActive(type == Bonus);
        modalInfo->SetActive(type == Info);
        OnClick(buttonClaim, [this, onClaim] { Hide(onClaim); });
        Audio::Play(type == Bonus ? EnumSound::leveluptechno : EnumSound::popup);
        Open();
    }

private:
    // The bonus leaves only by being claimed.
    void OnCloseClicked() override {
        if (modalInfo->ActiveSelf())
            Hide();
    }

    Ref<Node> modalBonus = Bind("modalBonus");
    Ref<Node> modalInfo = Bind("modalInfo");
    Ref<Button> buttonClaim = Bind("buttonClaim");
    Ref<LightShow> lights = Bind("lights");
};

} // namespace shop
