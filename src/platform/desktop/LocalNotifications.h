#pragma once

// Notices that the device shows at a set time. They are kept in memory, so they appear only while the app
// runs.

#include "core/Lifetime.h"

#include <QDateTime>

#include <map>

namespace platform {

struct Notice {
    QString channel;
    QString title;
    QString text;
};

// Where notices appear.
class NoticeDisplay {
public:
    virtual ~NoticeDisplay() = default;

    virtual void Show(int id, const Notice& notice) = 0;
    // An id that is not showing is ignored.
    virtual void Remove(int id) = 0;
};

class LocalNotifications : public core::Trackable {
public:
    // Null on a device that shows no notices.
    static inline core::Ref<LocalNotifications> Instance;

    explicit LocalNotifications(NoticeDisplay& display) : display(display) { Instance = this; }

    // Takes the place of the notice with that id, whether it is still pending or has been shown.
    void Schedule(int id, const QDateTime& time, const Notice& notice);
    void Cancel(int id);

private:
    NoticeDisplay& display;
    // The owners of the timers.
    std::map<int, core::Trackable> scheduled;
};

} // namespace platform
