/*
 * Turns an enum value into a file name and loads that page in a new web view attached to the given
 * area. The page can ask to be closed with a "closePage" message, which runs the same callback as
 * the view's own close request.
 */
#include "backend/popups/WebPage.h"

#include "backend/PIO.h"
#include "platform/net/Network.h"

namespace backend {
namespace {

// In the order of EnumWebPage.
constexpr std::array<const char*, 3> Pages{"privacy.html", "terms.html", "kalmonet.html"};

// at() throws for a value without an entry, so a page added to the enum needs its file name in the
// table.
const char* Find(EnumWebPage page) {
    return Pages.at(static_cast<std::size_t>(page));
}

} // namespace

platform::WebView* OpenPage(EnumWebPage page, engine::NodeRef area, app::OnCallback onClose) {
    if (!PIO::network)
        return nullptr;
    platform::WebView* view = &platform::WebView::Attach(area, PIO::network->Http());
    view->onPageFinished.Set(view, [view](int, const QUrl&) { view->Show(); });
    view->onShouldClose.Set(view, onClose);
    view->onMessageReceived.Set(view, [onClose](const platform::WebMessage& message) {
        if (message.path == "closePage")
            onClose();
    });
    view->Load(PIO::network->PagesUrl() + Find(page));
    return view;
}

} // namespace backend
