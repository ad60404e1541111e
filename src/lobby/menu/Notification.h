#pragma once

// The one reminder that may be pending: that free chips or the login bonus can be claimed again.

#include "platform/desktop/LocalNotifications.h"

namespace lobby::Notification {

inline constexpr int notificationId = 1000;

// Takes the place of a pending reminder. One that has already been shown is only removed, and the next claim
// schedules anew. Does nothing on a device without notifications.
inline void SendNotification(const QDateTime& time, const QString& title, const QString& description) {
    platform::LocalNotifications* device = platform::LocalNotifications::Instance;
    if (!device)
        return;
    if (device->StateOf(notificationId) == platform::LocalNotifications::State::Delivered)
        device->Cancel(notificationId);
    else
        device->Schedule(notificationId, time, {.channel = "zvchannel", .title = title, .text = description});
}

inline void Cancel() {
    if (platform::LocalNotifications* device = platform::LocalNotifications::Instance)
        device->Cancel(notificationId);
}

} // namespace lobby::Notification
