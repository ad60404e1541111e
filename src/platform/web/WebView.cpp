/*
 * Shows fetched pages in a rich-text label and turns their links into loads or messages. Attach
 * creates the view hidden, Load fills it and Show fades it in; a clicked link goes to Follow,
 * which emits a message or calls Load again.
 */
#include "platform/web/WebView.h"

#include "engine/Input.h"
#include "engine/Templates.h"

#include <QUrlQuery>

namespace platform {
namespace {

constexpr double FadeSeconds = 0.4;
const QString MessageScheme = "zorvella";

} // namespace

WebView& WebView::Attach(engine::NodeRef area, HttpClient& http) {
    WebView& view = engine::Instantiate<WebView>(area);
    // Set only after Instantiate, so code that runs during creation cannot count on it.
    view.http = &http;
    return view;
}

void WebView::OnCreated() {
    // Answers keys alone.
    KeepTheLoopAwake(false);
    page->Listen("linkActivated(QString)", [this](const QString& link) { Follow(QUrl(link)); });
    SetActive(false);
}

void WebView::OnFrame() {
    if (engine::Input::KeyPressed(Qt::Key_Escape))
        onShouldClose.Emit();
}

void WebView::Load(const QUrl& url) {
    // Drops the earlier request's callback, so that a late answer cannot replace the newer page.
    loading.DropAll();
    http->Send({.url = url}, &loading.Owner(), Guard([this, url](const HttpResponse& response) {
                   // Changed only when the answer is in, so links on the page still showing
                   // resolve against its own address until then.
                   address = url;
                   const QString failure =
                       "<h2>This page could not be loaded</h2>" + response.ErrorText().toHtmlEscaped();
                   page->SetProperty("html", response.Succeeded() ? response.Text() : failure);
                   scrollView->ScrollToTop();
                   onPageFinished.Emit(response.status, url);
               }));
}

void WebView::Show() {
    if (node.ActiveSelf())
        return;
    // Made transparent before it is activated, so it does not flash at full strength ahead of the
    // fade.
    node.SetAlpha(0);
    SetActive(true);
    Animate().Fade(1, FadeSeconds);
}

void WebView::Follow(const QUrl& link) {
    // A relative link is resolved against the current page: "c.html" on "/a/b.html" loads
    // "/a/c.html". An absolute one stays as it is.
    if (link.scheme() != MessageScheme)
        return Load(address.resolved(link));
    WebMessage message{.path = link.path()};
    for (const auto& [name, value] : QUrlQuery(link).queryItems(QUrl::FullyDecoded))
        message.arguments.Set(name, value);
    onMessageReceived.Emit(message);
}

} // namespace platform
