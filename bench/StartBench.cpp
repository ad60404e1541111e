// How long the real program takes from its launch to its window on the screen and its first paint, beside an
// empty Qt Quick window, in a real X server as a player's desktop has it (Xvfb, with no window manager). Both
// are watched from outside: the server tells when a new window is created and when it is mapped, and its
// damage extension, asked for at the creation, when the first pixels are drawn into it. Other commands given
// on the command line are launched in the same rounds, for comparison.

#include "Figures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace {

constexpr int Launches = 9;
constexpr double LongestWaitMilliseconds = 20'000;

struct Start {
    double mapped = 0;
    double painted = 0;
};

// An X server of our own, and a connection that watches the windows that appear on it.
class Display {
public:
    Display() {
        server.setProgram(QStandardPaths::findExecutable("Xvfb"));
        if (server.program().isEmpty())
            qFatal("Xvfb is needed");
        server.setArguments({"-displayfd", "1", "-screen", "0", "1600x900x24", "-nolisten", "tcp"});
        server.start();
        QByteArray number;
        while (!number.contains('\n') && server.waitForReadyRead(int(LongestWaitMilliseconds)))
            number += server.readAllStandardOutput();
        name = ":" + number.trimmed();
        connection = xcb_connect(name.constData(), nullptr);
        if (xcb_connection_has_error(connection))
            qFatal("Cannot reach the X server at %s", name.constData());
        if (!xcb_get_extension_data(connection, &xcb_damage_id)->present)
            qFatal("The X server has no damage extension");
        std::free(
            xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
        damageEvent = xcb_get_extension_data(connection, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const std::uint32_t watch = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &watch);
        xcb_flush(connection);
    }

    ~Display() {
        xcb_disconnect(connection);
        server.terminate();
        server.waitForFinished();
    }

    Start Launch(const QString& program, const QStringList& arguments) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", QString::fromLatin1(name));
        for (const char* variable : {"QT_QPA_PLATFORM", "QT_QUICK_BACKEND", "WAYLAND_DISPLAY"})
            environment.remove(variable);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());

        const bench::Stopwatch watch;
        process.start(program, arguments);
        Start start;
        // Each new window is watched from its creation, before it can draw, as a launcher watches it: damage
        // asked for only once a window is viewable is reported at once, for the whole window, drawn or not.
        std::map<xcb_window_t, xcb_damage_damage_t> damages;
        xcb_window_t shown = 0;
        while (start.painted == 0) {
            const double left = LongestWaitMilliseconds - watch.Milliseconds();
            if (left <= 0)
                qFatal("%s showed nothing", qPrintable(program));
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(NextEvent(left),
                                                                                   &std::free);
            if (!event)
                continue;
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event.get());
                if (created->override_redirect)
                    continue;
                const xcb_damage_damage_t damage = xcb_generate_id(connection);
                xcb_damage_create(connection, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection);
                damages[created->window] = damage;
            } else if (type == XCB_MAP_NOTIFY && shown == 0) {
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
                if (map->override_redirect || !damages.contains(map->window))
                    continue;
                start.mapped = watch.Milliseconds();
                shown = map->window;
            } else if (type == damageEvent && shown != 0 &&
                       reinterpret_cast<const xcb_damage_notify_event_t*>(event.get())->drawable == shown) {
                start.painted = watch.Milliseconds();
            }
        }
        // A window that is gone took its damage with it, and the error for it is drained below.
        for (const auto& [window, damage] : damages)
            xcb_damage_destroy(connection, damage);
        xcb_flush(connection);
        process.kill();
        process.waitForFinished();
        // What the ended window leaves behind belongs to no launch.
        while (xcb_generic_event_t* stale = NextEvent(50))
            std::free(stale);
        return start;
    }

private:
    xcb_generic_event_t* NextEvent(double milliseconds) {
        if (xcb_generic_event_t* queued = xcb_poll_for_event(connection))
            return queued;
        pollfd ready{.fd = xcb_get_file_descriptor(connection), .events = POLLIN, .revents = 0};
        poll(&ready, 1, int(milliseconds) + 1);
        return xcb_poll_for_event(connection);
    }

    QProcess server;
    QByteArray name;
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    int damageEvent = 0;
};

struct Samples {
    std::vector<double> mapped, painted;
};

void ReportMedianAndSpread(const std::string& name, const std::vector<double>& samples) {
    bench::Report(name.c_str(), bench::Percentile(samples, 50));
    std::printf("# %s from %.1f to %.1f over %zu launches\n", name.c_str(),
                *std::ranges::min_element(samples), *std::ranges::max_element(samples), samples.size());
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath() + "/";
    const QTemporaryDir data;
    std::vector<std::pair<std::string, QStringList>> programs{
        {"empty_window", {folder + "empty_window"}}, {"app", {folder + "zorvella", "--data", data.path()}}};
    for (const QString& other : application.arguments().mid(1)) {
        const QStringList command = QProcess::splitCommand(other);
        const QFileInfo file(command.first());
        std::string name = file.fileName().toStdString();
        // Builds of one program, compared, are told apart by their folders.
        if (std::ranges::find(programs, name, &decltype(programs)::value_type::first) != programs.end())
            name = file.dir().dirName().toStdString() + "_" + name;
        programs.push_back({name, command});
    }

    Display display;
    // The first launch also sets up the data folder and warms the file cache; it counts for none.
    for (const auto& [name, command] : programs)
        display.Launch(command.first(), command.mid(1));
    std::map<std::string, Samples> samples;
    for (int launch = 0; launch < Launches; ++launch)
        for (const auto& [name, command] : programs) {
            const Start start = display.Launch(command.first(), command.mid(1));
            samples[name].mapped.push_back(start.mapped);
            samples[name].painted.push_back(start.painted);
        }

    for (const auto& [name, command] : programs) {
        const bool app = name == "app";
        ReportMedianAndSpread(app ? "window_mapped_ms" : name + "_mapped_ms", samples[name].mapped);
        ReportMedianAndSpread(app ? "first_frame_ms" : name + "_ms", samples[name].painted);
    }
    bench::Report("first_frame_ratio", bench::Percentile(samples["app"].painted, 50) /
                                           bench::Percentile(samples["empty_window"].painted, 50));
}
