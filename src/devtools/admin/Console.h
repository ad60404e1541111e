#pragma once

// The on-screen log: every line of the debug log while it is enabled, in a window that can be dragged,
// cleared, collapsed and closed. The key left of 1 shows and hides it.

#include "devtools/admin/Admin.h"

#include <QColor>

#include <deque>

namespace devtools {

class Console : public Component, public Single<Console> {
public:
    static constexpr auto Template = "devtools/admin/Console.qml";
    // The oldest lines go beyond this, so that a long run does not grow without bound.
    static constexpr std::size_t MaxLogs = 1000;

    enum class LogType { Error, Assert, Warning, Log, Exception };
    struct Log {
        QString message;
        QString stackTrace;
        LogType type;
    };

    using Component::Component;

    void HandleLog(const QString& message, const QString& stackTrace, LogType type);
    void ShowHideConsole();
    bool IsShown() const { return show; }
    void SetCollapse(bool on);
    void Clear();

    // The lines as they are drawn, with repeats left out while collapsed.
    std::vector<const Log*> Shown() const;
    static QColor ColorOf(LogType type);

    bool AutoShow = false;
    Qt::Key toggleKey = Qt::Key_QuoteLeft;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStart() override;
    void OnFrame() override;
    void Redraw();
    void TakeArriving();

    Ref<Node> window = Bind("consoleWindow");
    Ref<Widget> logList = Bind("logList");
    Ref<Button> buttonClear = Bind("buttonClear");
    Ref<Button> buttonClose = Bind("buttonCloseConsole");
    Ref<Toggle> toggleCollapse = Bind("toggleCollapse");

    std::deque<Log> logs;
    // Lines handed in and not yet taken; the only field that another thread touches.
    std::vector<Log> arriving;
    bool show = false;
    bool collapse = false;
    bool dirty = false;
};

} // namespace devtools
