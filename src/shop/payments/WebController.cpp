#include "shop/payments/WebController.h"

#include "app/config/App.h"
#include "shop/Posts.h"

namespace shop {

namespace {

QUrl CheckoutAddress(const QString& txnId) {
    const AppConfig& config = App::Config();
    const QString host = config.domain + CheckoutPath(config.codacheckouturl, "uncheckout");
    return host + "/airtime/begin?type=3&txn_id=" + QUrl::toPercentEncoding(txnId) +
           "&browser_type=mobile-web";
}

} // namespace

void WebController::CodaCall(platform::HttpClient& http, const QString& txnId,
                             const std::function<void(bool)>& onLoaded, const OnCallback& onClose) {
    platform::WebView& view = platform::WebView::Attach(pageArea, http);
    view.onPageFinished.Set(this, [this, &view, onLoaded](int status, const QUrl&) {
        SetActive(status == protocol::Ok);
        view.Show();
        onLoaded(status == protocol::Ok);
    });
    view.onShouldClose.Set(this, onClose);
    buttonClose->onClick.Set(this, onClose);
    view.onMessageReceived.Set(this, [onClose](const platform::WebMessage& message) {
        if (message.arguments.Contains("data"))
            core::Log() << message.arguments.Get("data");
        if (message.path == "codaAirClose" || message.path == "getPurchasedItem")
            onClose();
    });
    view.Load(CheckoutAddress(txnId));
}

} // namespace shop
