#pragma once

// The release notes: at start-up together with the offer of an update, and from the settings on their own.

#include "app/ui/popups/Popup.h"
#include "backend/Inbox.h"

namespace backend {

class ReleaseItem : public engine::Component {
public:
    static constexpr auto Template = "backend/popups/ReleaseItem.qml";
    using Component::Component;

    void SetValue(const ReleaseData& data) {
        txtVer->SetText(data.ver);
        txtInfo->SetText(QString(data.info).replace("\\n", "\n"));
    }

private:
    engine::Ref<engine::Label> txtVer = Bind("txtVer");
    engine::Ref<engine::Label> txtInfo = Bind("txtInfo");
};

class PopupUpdate : public app::Popup, public engine::Single<PopupUpdate> {
public:
    static constexpr auto Template = "backend/popups/PopupUpdate.qml";
    using Popup::Popup;

    // Lists every release. A button's callback runs once the popup has closed.
    void ShowUpdate(bool forceUpdate, app::OnCallback onUpdateClick, app::OnCallback onExitClick);
    // Lists the installed version and those before it.
    void ShowInfo(app::OnCallback onOKClick = {});

private:
    void OnClosed() override;
    void OnCloseClicked() override;
    void Show(const QString& titleText, bool offersUpdate);
    void SetContent(bool showNewVersion);

    engine::Ref<engine::Label> title = Bind("title");
    engine::Ref<engine::Button> btnExit = Bind("btnExit");
    engine::Ref<engine::Button> btnUpdate = Bind("btnUpdate");
    engine::Ref<engine::Button> btnOK = Bind("btnOK");
    engine::Ref<engine::ScrollView> scrollView = Bind("scrollView");
    engine::Pool<ReleaseItem> rows{scrollView->content, "release_", "release item"};
    core::CallbackScope loading;
};

} // namespace backend
