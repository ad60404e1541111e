#include "shop/Posts.h"

#include "app/config/App.h"
#include "app/model/User.h"
#include "backend/PIO.h"
#include "core/Log.h"
#include "platform/device/Device.h"

namespace shop {

QString PlatformCode() {
    using platform::Device;
    if (Device::IsAndroid())
        return "and";
    if (Device::IsWeb())
        return "web";
    return Device::IsEditor() ? "editor" : "unknown";
}

QString CheckoutPath(const QString& live, const QString& sandboxName) {
    return backend::PIO::sandbox ? "sandboxs/" + sandboxName : live;
}

QString InventoryPath() {
    return CheckoutPath(app::App::Config().codainventoryurl, "uninventory");
}

QString HistoryPath(const QString& root) {
    const app::User* user = app::User::Instance;
    return root + "/" + QUrl::toPercentEncoding(user ? user->connectId : "noid") + "/1";
}

void Report(const QString& path, const platform::TextMap& fields, const app::OnCallback& onEnded) {
    backend::Http::PostGetData(
        path, PurchaseTimeout, false, fields,
        [onEnded](const QString& reply) {
            core::Log() << "Post data success :" << reply;
            core::Call(onEnded);
        },
        [onEnded](const QString& reason, int) {
            core::LogError() << "Post data failed" << reason;
            core::Call(onEnded);
        });
}

} // namespace shop
