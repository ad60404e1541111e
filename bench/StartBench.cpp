// How long the real program takes from its launch to its first frame, beside an empty Qt Quick window. Both
// are watched from outside, through the line that Qt can log after each frame.

#include "Figures.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int Launches = 15;
constexpr int LongestSilenceMilliseconds = 20'000;

double MillisecondsToFirstFrame(const QString& program, const QStringList& arguments = {}) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    const bench::Stopwatch watch;
    process.start(QCoreApplication::applicationDirPath() + "/" + program, arguments);
    for (QByteArray log; !log.contains("Frame rendered"); log += process.readAll())
        if (!process.waitForReadyRead(LongestSilenceMilliseconds))
            qFatal("%s drew no frame: %s", qPrintable(program), log.constData());
    const double milliseconds = watch.Milliseconds();
    process.kill();
    process.waitForFinished();
    return milliseconds;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true");
    qputenv("QT_FORCE_STDERR_LOGGING", "1");

    // The first launch also sets up the data folder; the median is that of an ordinary one.
    const QTemporaryDir data;
    std::vector<double> empty, app;
    for (int launch = 0; launch < Launches; ++launch) {
        empty.push_back(MillisecondsToFirstFrame("empty_window"));
        app.push_back(MillisecondsToFirstFrame("zorvella", {"--data", data.path()}));
    }
    bench::Report("empty_window_ms", bench::Percentile(empty, 50));
    bench::Report("first_frame_ms", bench::Percentile(app, 50));
    bench::Report("first_frame_ratio", bench::Percentile(app, 50) / bench::Percentile(empty, 50));
}
