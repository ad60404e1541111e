#pragma once

// What the sign-in scene offers a player who is not signed in: the agreement, once, and then the providers'
// buttons, which slide in from the sides.

#include "app/ui/Ui.h"

namespace backend {

class SignInPanel : public engine::Component {
public:
    static constexpr double slideSeconds = 0.5;
    using Component::Component;

    // Goes straight to the buttons on a device where the agreement was accepted before.
    void ShowAggreement();
    void ShowLoginButton();
    void HideLoginButton(app::OnCallback onButtonHide = {});

    // Only while the buttons are at rest.
    core::Signal<> onFacebook;
    core::Signal<> onGoogle;

private:
    template <class T>
    using Ref = engine::Ref<T>;

    struct SlidingButton {
        Ref<engine::Button> button;
        Ref<engine::Node> restingPlace;
    };

    void OnCreated() override;
    void SetUpAgreement();
    void SetUpLinks();
    void Offer(engine::Button* button, app::OnCallback action);
    void Slide(bool in, app::OnCallback onEnd);

    Ref<engine::Node> panelAgree = Bind("panelAgree");
    Ref<engine::Button> btnContinue = Bind("btnContinue");
    Ref<engine::Button> btnPrivacy = Bind("btnPrivacy");
    Ref<engine::Button> btnTerms = Bind("btnTerms");

    Ref<engine::Button> btnFacebook = Bind("btnFacebook");
    Ref<engine::Button> btnGoogle = Bind("btnGoogle");
    Ref<engine::Button> btnExit = Bind("btnExit");
    std::vector<SlidingButton> slidingButtons{
        {btnFacebook, Bind("posFb")}, {btnGoogle, Bind("posGp")}, {btnExit, Bind("posEx")}};
    Ref<engine::Node> links = Bind("links");
    Ref<engine::Button> btnPrivacy2 = Bind("btnPrivacy2");
    Ref<engine::Button> btnTerms2 = Bind("btnTerms2");

    engine::Sequence sliding;
    bool offering = false;
};

} // namespace backend
