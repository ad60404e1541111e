#include "backend/popups/WebPage.h"

#include "app/localization/SingletonLanguange.h"
#include "backend/PIO.h"
#include "platform/net/Network.h"

namespace backend {
namespace {

struct Page {
    const char* path;
    const char* titleKey;
};

// In the order of EnumWebPage.
constexpr std::array<Page, 3> Pages{
    {{"privacy.html", "PagePrivacy"}, {"terms.html", "PageTerms"}, {"kalmonet.html", "PageCusRules"}}};

const Page& Find(EnumWebPage page) {
    return Pages.at(static_cast<std::size_t>(page));
}

} // namespace

QString PageTitle(EnumWebPage page) {
    return app::SingletonLanguange::Get(Find(page).titleKey);
}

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
    view->Load(PIO::network->PagesUrl() + Find(page).path);
    return view;
}

} // namespace backend
