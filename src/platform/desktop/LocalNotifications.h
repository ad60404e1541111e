#pragma once

// Notices that the device shows at a set time. They are kept in memory, so they appear only while the app
// runs.

#include "core/Lifetime.h"

#include <QDateTime>

#include <map>
#include <set>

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
    enum class State { None, Scheduled, Delivered };

    // Null on a device that shows no notices.
    static inline core::Ref<LocalNotifications> Instance;

    explicit LocalNotifications(NoticeDisplay& display) : display(display) { Instance = this; }

    State StateOf(int id) const;
    // Takes the place of the notice with that id, whether it is still pending or has been shown.
    void Schedule(int id, const QDateTime& time, const Notice& notice);
    // Takes back a pending notice, or removes a shown one.
    void Cancel(int id);

private:
    NoticeDisplay& display;
    // The owners of the timers; a timer that has fired stays until the id is scheduled or cancelled again.
    std::map<int, core::Trackable> scheduled;
    std::set<int> delivered;
};

} // namespace platform
