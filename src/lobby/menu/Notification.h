#pragma once

// The one reminder that may be pending: that free chips or the login bonus can be claimed again.

#include "platform/desktop/LocalNotifications.h"

namespace lobby::Notification {

inline constexpr int notificationId = 1000;

// Takes the place of the last reminder, shown or not. Does nothing on a device without notifications.
inline void SendNotification(const QDateTime& time, const QString& title, const QString& description) {
    if (platform::LocalNotifications* device = platform::LocalNotifications::Instance)
        device->Schedule(notificationId, time, {.channel = "zvchannel", .title = title, .text = description});
}

inline void Cancel() {
    if (platform::LocalNotifications* device = platform::LocalNotifications::Instance)
        device->Cancel(notificationId);
}

} // namespace lobby::Notification
