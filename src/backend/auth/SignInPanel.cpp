/*
 * Shows the agreement until it is accepted, then slides the login buttons in and out.
 * ShowLoginButton and HideLoginButton both work through Slide, which replaces the running sequence
 * and clears `offering`. That flag is set again when a slide in has ended, and the login and exit
 * buttons act on a tap just while it is set.
 */
#include "backend/auth/SignInPanel.h"

#include "app/ui/popups/PopupManager.h"
#include "backend/popups/PopupWeb.h"
#include "platform/device/Settings.h"

namespace backend {
namespace {

using namespace app;
using platform::Settings;

const QString AgreedKey = "Agree";

void LinkTo(Button& link, const Component& owner, EnumWebPage page) {
    link.onClick.Set(&owner, [page] { PopupManager::Get<PopupWeb>().Show(page); });
}

} // namespace

void SignInPanel::OnCreated() {
    SetUpAgreement();
    SetUpLinks();
    Offer(btnFacebook, [this] { onFacebook.Emit(); });
    Offer(btnGoogle, [this] { onGoogle.Emit(); });
    Offer(btnExit, [] { Engine::Current().Quit(); });
    // restingPlace is where a button waits while hidden; a shown button sits at x 0. Starting
    // there lets the first slide bring the buttons in from the side.
    for (const auto& [button, restingPlace] : slidingButtons) {
        button->node.SetPosition(restingPlace->Position());
        button->SetActive(false);
    }
}

void SignInPanel::SetUpAgreement() {
    btnContinue->onClick.Set(this, [this] {
        Settings::SetInt(AgreedKey, 1);
        ShowLoginButton();
    });
    panelAgree->SetActive(false);
}

void SignInPanel::SetUpLinks() {
    LinkTo(*btnPrivacy, *this, EnumWebPage::Privacy);
    LinkTo(*btnPrivacy2, *this, EnumWebPage::Privacy);
    LinkTo(*btnTerms, *this, EnumWebPage::Terms);
    LinkTo(*btnTerms2, *this, EnumWebPage::Terms);
    links->SetActive(false);
}

// The flag is tested at the moment of the tap, because the buttons are already active while they
// slide.
void SignInPanel::Offer(Button* button, OnCallback action) {
    button->onClick.Set(this, [this, action] {
        if (offering)
            action();
    });
}

void SignInPanel::ShowAggreement() {
    if (Settings::GetInt(AgreedKey) != 0)
        ShowLoginButton();
    else
        panelAgree->SetActive(true);
}

void SignInPanel::ShowLoginButton() {
    panelAgree->SetActive(false);
    for (const SlidingButton& entry : slidingButtons)
        entry.button->SetActive(true);
    Slide(true, [this] {
        offering = true;
        links->SetActive(true);
    });
}

// The buttons stay active until they have slid out, so the movement is seen. The callback runs
// last, when they and the links are gone.
void SignInPanel::HideLoginButton(OnCallback onButtonHide) {
    Slide(false, [this, onButtonHide] {
        for (const SlidingButton& entry : slidingButtons)
            entry.button->SetActive(false);
        links->SetActive(false);
        Call(onButtonHide);
    });
}

void SignInPanel::Slide(bool in, OnCallback onEnd) {
    offering = false;
    // Ends a slide that is still running, or two sequences would pull the same buttons towards
    // different places.
    sliding.Kill();
    sliding = NewSequence();
    for (const auto& [button, restingPlace] : slidingButtons)
        sliding.Join(Animate(button).MoveX(in ? 0 : restingPlace->Position().x(), slideSeconds));
    sliding.OnStart([] { Audio::Play(EnumSound::whoos); }).OnComplete(std::move(onEnd));
}

} // namespace backend
