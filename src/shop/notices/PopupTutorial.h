#pragma once

// A guided tour of the menu's profile bar: a welcome page, a spotlight on each control in turn, and a closing
// page.

#include "shop/Shop.h"

namespace shop {

class PopupTutorial : public Component, public Single<PopupTutorial> {
public:
    static constexpr auto Template = "shop/notices/PopupTutorial.qml";

    using Component::Component;

    void Show(OnCallback onHide = {});
    void Hide();

private:
    void OnCreated() override;
    void ContinueClicked();
    void ShowPage(const QString& titleKey, const QString& textKey);
    void Highlight(Node& target, const QString& info, bool round, const QString& anchor);
    void SetButtonsInteractable(bool on);

    Ref<Node> welcomeNComplete = Bind("welcomeNComplete");
    Ref<Label> title1 = Bind("title1");
    Ref<Label> title2 = Bind("title2");
    Ref<Node> dontShow = Bind("dontShow");
    Ref<Toggle> toggleShow = Bind("toggleShow");
    Ref<Node> baseMask = Bind("baseMask");
    Ref<Node> explanation = Bind("explanation");
    Ref<Label> textInfo = Bind("textInfo");
    Ref<Button> btnContinue = Bind("btnContinue");
    Ref<Button> btnExit = Bind("btnExit");

    std::size_t nextStop = 0;
    bool completed = false;
    OnCallback hideCallback;
};

} // namespace shop
