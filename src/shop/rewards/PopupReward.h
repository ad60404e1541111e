#pragma once

// The one reward window. It waits while a claim is on its way, and then presents what was granted one kind at
// a time, crediting the player's record as each flight lands.

#include "app/model/RewardData.h"
#include "app/ui/loading/LoadingCircle.h"
#include "shop/Shop.h"
#include "shop/rewards/LightShow.h"

namespace shop {

class PopupReward : public Popup, public Single<PopupReward> {
public:
    static constexpr auto Template = "shop/rewards/PopupReward.qml";

    explicit PopupReward(Node& node);

    // Shows the waiting face, unless the window is open already.
    void Initialize(const QString& text, const QString& title);
    // Takes the place of a reward that is still showing, and of its callback.
    void GetReward(const RewardData& reward, const QString& title, const QString& ribbonText,
                   OnCallback onHide = {});
    // Does nothing during a flight.
    void Hide();

private:
    void OnCloseClicked() override { ModalClicked(); }
    void OnFrame() override;
    void OnClosed() override;

    void ShowFace(bool waiting, const QString& title);
    void ShowContent();
    void ShowChips();
    void ShowGolds();
    void ShowVip();
    Node* OrCorner(Node* target) const;
    void Present(const Sprite& picture, const QString& text);
    OnCallback OnLanding(void (PopupReward::*credit)());
    void CreditChips();
    void CreditGolds();
    void CreditVip();
    void ModalClicked();
    void WaitForTap();
    void SetEffect(bool on);

    Ref<Node> background = Bind("background");
    Ref<Node> progressCircle = Bind("progressCircle");
    Ref<LoadingProgress> progress = Bind("progress");
    Ref<LightShow> lights = Bind("lights");
    Ref<Node> effect = Bind("effect");
    Ref<Label> windowTitle = Bind("windowTitle");
    Ref<Label> ribbon = Bind("ribbon");
    Ref<Image> prize = Bind("prize");
    Ref<Label> message = Bind("message");
    Ref<Label> tapInfoText = Bind("tapInfoText");
    // Where rewards fly in a scene that shows no counter for them.
    Ref<Node> corner = Bind("corner");
    Ref<Button> modalButton = Bind("modalButton");

    // Each value is set to 0 once it has been credited.
    RewardData rewardData;
    OnCallback onHideCallback;
    core::CallbackScope flight;
    bool flying = false;
    bool closing = false;
};

} // namespace shop
