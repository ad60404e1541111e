/*
 * Takes over Qt's message handler while enabled and shows the lines in a window. A line goes from
 * the handler to `arriving`, under the lock, and from there to `logs` on the main thread, which
 * marks the view dirty. The next frame with the window shown rebuilds the list.
 */
#include "devtools/admin/Console.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QThread>

#include <mutex>

namespace devtools {

namespace {

// The handler that was in place before; it still gets each line first, and is put back on
// disabling.
QtMessageHandler previousHandler = nullptr;
// Qt logs from threads of its own too. This keeps the console from going away under a line being handed in;
// it is recursive, as a line may be logged while one is handled.
std::recursive_mutex handing;

bool OnMainThread() {
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

Console::LogType TypeOf(QtMsgType kind, const char* category) {
    // `LogError` sends its lines at info level, so only the category tells them from ordinary
    // ones.
    if (category && QByteArrayView(category) == "zorvella.error")
        return Console::LogType::Error;
    switch (kind) {
    case QtWarningMsg: return Console::LogType::Warning;
    case QtCriticalMsg: return Console::LogType::Error;
    case QtFatalMsg: return Console::LogType::Exception;
    default: return Console::LogType::Log;
    }
}

void Collect(QtMsgType kind, const QMessageLogContext& context, const QString& message) {
    const std::scoped_lock lock(handing);
    if (previousHandler)
        previousHandler(kind, context, message);
    if (Console::Instance)
        Console::Instance->HandleLog(message, {}, TypeOf(kind, context.category));
}

} // namespace

QColor Console::ColorOf(LogType type) {
    switch (type) {
    case LogType::Error:
    case LogType::Exception: return QColor::fromRgbF(1, 0, 0);
    case LogType::Warning: return QColor::fromRgbF(1, 235 / 255.0f, 4 / 255.0f);
    default: return QColor::fromRgbF(1, 1, 1);
    }
}

void Console::OnCreated() {
    // Answers its key, and redraws when a line comes in.
    KeepTheLoopAwake(false);
    buttonClear->onClick.Set(this, [this] { Clear(); });
    buttonClose->onClick.Set(this, [this] {
        if (show)
            ShowHideConsole();
    });
    toggleCollapse->onValueChanged.Set(this, [this](bool on) { SetCollapse(on); });
    window->SetActive(false);
}

void Console::OnEnabled() {
    previousHandler = qInstallMessageHandler(Collect);
}

void Console::OnDisabled() {
    // Waits for a line that another thread is handing in, so that `Collect` is not midway when the
    // handler changes.
    const std::scoped_lock lock(handing);
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

void Console::OnStart() {
    if (AutoShow && !show)
        ShowHideConsole();
}

void Console::OnFrame() {
    if (engine::Input::KeyPressed(toggleKey))
        ShowHideConsole();
    if (dirty && show)
        Redraw();
}

// A line from another thread waits for the main loop, which alone reads and draws the lines.
void Console::HandleLog(const QString& message, const QString& stackTrace, LogType type) {
    {
        const std::scoped_lock lock(handing);
        arriving.push_back({message, stackTrace, type});
    }
    if (!OnMainThread()) {
        // Queued to the application's thread; the console is looked up again there, as it may have
        // gone by then.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] {
            const std::scoped_lock lock(handing);
            if (Console::Instance)
                Console::Instance->TakeArriving();
        });
        return;
    }
    TakeArriving();
}

void Console::TakeArriving() {
    std::vector<Log> taken;
    {
        const std::scoped_lock lock(handing);
        taken.swap(arriving);
    }
    // After a burst from another thread the first queued call takes every line and the later ones
    // find none.
    if (taken.empty())
        return;
    std::ranges::move(taken, std::back_inserter(logs));
    while (logs.size() > MaxLogs)
        logs.pop_front();
    dirty = true;
    // The console does not keep the loop awake, so a new line has to ask for the frame that draws
    // it. While hidden, `dirty` is enough, as showing the window redraws.
    if (show)
        engine::Engine::Current().WakeUp();
}

void Console::ShowHideConsole() {
    show = !show;
    window->SetActive(show);
    if (show)
        Redraw();
}

void Console::SetCollapse(bool on) {
    collapse = on;
    toggleCollapse->SetOnSilently(on);
    dirty = true;
}

void Console::Clear() {
    logs.clear();
    dirty = true;
}

// Only neighbours are compared: A, A, B, A collapses to A, B, A. The pointers lead into `logs`, so
// use them before lines are dropped or cleared.
std::vector<const Console::Log*> Console::Shown() const {
    std::vector<const Log*> shown;
    for (std::size_t i = 0; i < logs.size(); ++i)
        if (!collapse || i == 0 || logs[i].message != logs[i - 1].message)
            shown.push_back(&logs[i]);
    return shown;
}

void Console::Redraw() {
    dirty = false;
    QVariantList rows;
    for (const Log* log : Shown())
        rows.append(QVariantMap{{"text", log->message}, {"colour", ColorOf(log->type)}});
    logList->SetProperty("model", rows);
}

} // namespace devtools
