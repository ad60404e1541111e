#pragma once

// Shows notices through the desktop's notification service. On a desktop that has none, nothing appears.

#include "platform/desktop/LocalNotifications.h"

#include <QObject>

namespace platform {

class DesktopNotices : public NoticeDisplay {
public:
    // The picture beside every notice.
    explicit DesktopNotices(QString iconFile) : iconFile(std::move(iconFile)) {}

    void Show(int id, const Notice& notice) override;
    void Remove(int id) override;

private:
    QString iconFile;
    // The desktop's own number for each notice that it has shown.
    std::map<int, uint> shown;
    // Owns the calls that wait for their answer.
    QObject calls;
};

} // namespace platform
