#pragma once

// The in-app web view: pages of rich text with links, and no scripts. A page speaks to the app through links
// such as "zorvella:closePage" or "zorvella:paid?data=42"; any other link loads in the view.

#include "engine/Widgets.h"
#include "platform/net/HttpClient.h"

namespace platform {

struct WebMessage {
    QString path;
    TextMap arguments;
};

class WebView : public engine::Component {
public:
    static constexpr auto Template = "platform/web/WebView.qml";
    using Component::Component;

    // A new view that covers `area`, an item or a canvas. It is hidden until Show.
    static WebView& Attach(engine::NodeRef area, HttpClient& http);

    // Always fetches afresh, and supersedes a load that is under way.
    void Load(const QUrl& url);
    void Show();
    void Destroy() { node.Destroy(); }

    // With the HTTP status, or 0 when there was no answer.
    core::Signal<int, const QUrl&> onPageFinished;
    core::Signal<const WebMessage&> onMessageReceived;
    // The back key was pressed while the view shows. Whoever agrees destroys it.
    core::Signal<> onShouldClose;

private:
    void OnCreated() override;
    void OnFrame() override;
    void Follow(const QUrl& link);

    engine::Ref<engine::Label> page = Bind("page");
    engine::Ref<engine::ScrollView> scrollView = Bind("scrollView");
    HttpClient* http = nullptr;
    QUrl address;
    core::CallbackScope loading;
};

} // namespace platform
