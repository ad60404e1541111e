/*
 * Talks to the notification service over the session bus without waiting for it. The answer to
 * Show brings the desktop's number for the notice, which is kept under the caller's id for Remove
 * to use.
 */
#include "platform/desktop/DesktopNotices.h"

#include "core/Log.h"

#include <QDBusConnection>

#include <QDBusPendingCallWatcher>

#include <QDBusPendingReply>

namespace platform {

namespace {

QDBusPendingCall CallDesktop(const QString& method, const QVariantList& arguments) {
    constexpr auto Service = "org.freedesktop.Notifications";
    auto call = QDBusMessage::createMethodCall(Service, "/org/freedesktop/Notifications", Service, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(call);
}

} // namespace

void DesktopNotices::Show(int id, const Notice& notice) {
    constexpr uint ReplacesNone = 0;
    constexpr int UsualTimeout = -1;
    const QVariantMap hints{{"category", "x-zorvella." + notice.channel}};
    const QVariantList arguments{"Zorvella",  ReplacesNone,  iconFile, notice.title,
                                 notice.text, QStringList(), hints,    UsualTimeout};
    // The watcher is a child of `calls`, which is also the context of the connection. When this
    // object goes, waiting watchers go with it and the lambda can't run on a dead `this`.
    auto* call = new QDBusPendingCallWatcher(CallDesktop("Notify", arguments), &calls);
    QObject::connect(call, &QDBusPendingCallWatcher::finished, &calls, [this, id, call] {
        if (const QDBusPendingReply<uint> reply = *call; reply.isValid())
            shown[id] = reply.value();
        else
            core::Log() << "The desktop shows no notices:" << reply.error().message();
        // The watcher is still sending its signal here, so it must not be deleted on the spot.
        call->deleteLater();
    });
}

void DesktopNotices::Remove(int id) {
    // Finds and forgets the number in one step: if id 7 was shown as 42, this closes 42, and a
    // second call does nothing.
    if (const auto notice = shown.extract(id))
        CallDesktop("CloseNotification", {notice.mapped()});
}

} // namespace platform
