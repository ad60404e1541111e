/*
 * Walks a fixed table of stops with nextStop as its cursor. Show resets the cursor and puts up the
 * welcome page, each continue click moves on to the next control that exists, and when none is
 * left the closing page appears. A page and the spotlight exclude each other, so ShowPage and
 * Highlight each switch off what the other shows. Hide can end the tour at any point.
 */
#include "shop/notices/PopupTutorial.h"

#include "platform/device/Settings.h"
#include "shop/MenuLinks.h"
#include "table/base/SharedSettings.h"

#include <QQuickItem>

namespace shop {

namespace {

constexpr double MoveSeconds = 0.8;

struct Stop {
    // A pointer to member, so the table can name a control before any TourTargets exists; each
    // click resolves it against freshly found targets.
    Ref<Node> TourTargets::*control;
    const char* key;
    bool round;
    // Where the explanation stands against the cut-out: a row (t, c, b) and a column (l, c, r).
    const char* anchor;
};

constexpr Stop Stops[] = {
    {&TourTargets::btnProfile, "Tutor001", true, "br"},
    {&TourTargets::profileContainer, "Tutor002", false, "bc"},
    {&TourTargets::btnFreeChips, "Tutor003", false, "bc"},
    {&TourTargets::btnBonus, "Tutor004", true, "cl"},
    {&TourTargets::btnAchievement, "Tutor005", true, "cl"},
    {&TourTargets::btnMessage, "Tutor006", true, "cl"},
    {&TourTargets::btnLeaderboard, "Tutor014", true, "bl"},
    {&TourTargets::btnShop, "Tutor007", true, "bl"},
    {&TourTargets::btnSetting, "Tutor008", true, "cl"},
};

} // namespace

void PopupTutorial::OnCreated() {
    btnContinue->onClick.Set(this, [this] { ContinueClicked(); });
    btnExit->onClick.Set(this, [this] { Hide(); });
    SetActive(false);
}

void PopupTutorial::Show(OnCallback onHide) {
    hideCallback = std::move(onHide);
    nextStop = 0;
    // Cleared before ShowPage, which reads it to decide whether the continue button and the "don't
    // show" part are visible.
    completed = false;
    toggleShow->SetOn(false);
    ShowPage("Tutor000-1", "Tutor000-2");
    node.SetAsLastSibling();
    SetActive(true);
}

void PopupTutorial::Hide() {
    // Leaving halfway with the toggle off writes nothing, so the setting keeps its earlier value.
    if (toggleShow->IsOn() || completed)
        platform::Settings::SetInt(table::TutorialDoneSetting, 1);
    SetActive(false);
    // The member is emptied before the call, so a second Hide calls nothing, and a callback that
    // shows the tour again keeps its new callback.
    Call(std::exchange(hideCallback, {}));
}

void PopupTutorial::ContinueClicked() {
    const auto& find = MenuLinks::Get().FindTourTargets;
    // Without a finder the targets are empty, every stop is skipped and the closing page comes at
    // once.
    const TourTargets targets = find ? find() : TourTargets();
    while (nextStop < std::size(Stops)) {
        // The cursor advances even past a missing control. If btnBonus (index 3) is absent, one
        // click reads 3, then 4, highlights btnAchievement and leaves the cursor at 5.
        const Stop& stop = Stops[nextStop++];
        if (Node* control = targets.*stop.control)
            return Highlight(*control, SingletonLanguange::Get(stop.key), stop.round, stop.anchor);
    }
    completed = true;
    ShowPage("TutorExit-1", "TutorExit-2");
}

void PopupTutorial::ShowPage(const QString& titleKey, const QString& textKey) {
    // A spotlight move that is still running would bring the explanation back over this page when
    // it completes.
    KillOwnTweens();
    title1->SetText(SingletonLanguange::Get(titleKey));
    title2->SetText(SingletonLanguange::Get(textKey));
    baseMask->SetActive(false);
    explanation->SetActive(false);
    welcomeNComplete->SetActive(true);
    dontShow->SetActive(!completed);
    btnContinue->SetActive(!completed);
    SetButtonsInteractable(true);
}

void PopupTutorial::Highlight(Node& target, const QString& info, bool round, const QString& anchor) {
    const auto& control = dynamic_cast<QQuickItem&>(target.Object());
    const auto& screen = dynamic_cast<QQuickItem&>(node.Object());
    // The control's rectangle in this window's coordinates, clipped to the window: one spanning x
    // from -20 to 80 gives a hole from 0 to 80, with centre 40 and width 80.
    const QRectF hole =
        control.mapRectToItem(&screen, control.boundingRect()).intersected(screen.boundingRect());
    welcomeNComplete->SetActive(false);
    explanation->SetActive(false);
    baseMask->SetActive(true);
    // Both buttons rest during the move, so no second stop can start before this one's text is up;
    // the completion enables them again.
    SetButtonsInteractable(false);
    SetProperty("holeRound", round);
    NewSequence()
        .Join(Animate().Property("holeX", hole.center().x(), MoveSeconds).SetEase(Ease::OutBack))
        .Join(Animate().Property("holeY", hole.center().y(), MoveSeconds).SetEase(Ease::OutBack))
        .Join(Animate().Property("holeWidth", hole.width(), MoveSeconds))
        .Join(Animate().Property("holeHeight", hole.height(), MoveSeconds))
        .OnComplete([this, info, anchor] {
            SetProperty("anchor", anchor);
            textInfo->SetText(info);
            explanation->SetActive(true);
            SetButtonsInteractable(true);
        });
}

void PopupTutorial::SetButtonsInteractable(bool on) {
    btnContinue->SetInteractable(on);
    btnExit->SetInteractable(on);
}

} // namespace shop
