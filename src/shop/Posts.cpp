/*
 * Supplies what the shop's web posts share: the platform code, paths that follow the sandbox flag,
 * the history path, and a post whose reply goes no further than the log.
 */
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
    // Asked before the desktop names, so the editor on Windows gives "editor" and not "win".
    if (Device::IsEditor())
        return "editor";
#if defined(Q_OS_WIN)
    return Device::IsDesktop() ? "win" : "unknown";
#elif defined(Q_OS_MACOS)
    return Device::IsDesktop() ? "mac" : "unknown";
#else
    return "unknown";
#endif
}

QString CheckoutPath(const QString& live, const QString& sandboxName) {
    return backend::PIO::sandbox ? "sandboxs/" + sandboxName : live;
}

QString InventoryPath() {
    return CheckoutPath(app::App::Config().codainventoryurl, "uninventory");
}

QString HistoryPath(const QString& root) {
    const app::User* user = app::User::Instance;
    // Encoded so that a slash in the id cannot add a path segment. With no user, a root "h" gives
    // "h/noid/1".
    return root + "/" + QUrl::toPercentEncoding(user ? user->connectId : "noid") + "/1";
}

void Report(const QString& path, const platform::TextMap& fields, const app::OnCallback& onEnded,
            const QString& failure) {
    backend::Http::PostGetData(
        path, PurchaseTimeout, false, fields,
        [onEnded](const QString& reply) {
            core::Log() << "Post data success :" << reply;
            core::Call(onEnded);
        },
        [onEnded, failure](const QString& reason, int) {
            core::LogError() << failure << reason;
            // Called after success and failure alike, so the caller learns only that the post is
            // over.
            core::Call(onEnded);
        });
}

} // namespace shop
