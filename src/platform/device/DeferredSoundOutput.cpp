/*
 * Passes calls on to an output that is created at the first Start or Seconds. Both go through
 * Output, which tries to load the module once and gives null after a failure.
 */
#include "platform/device/DeferredSoundOutput.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace platform {

namespace {

QString ModulePath(const QString& module) {
    if (QFileInfo(module).isAbsolute())
        return module;
    // Resolves the running executable, so the search doesn't depend on the working directory. A
    // program in /usr/bin tries that folder, then /usr/lib/zorvella; the second path is returned
    // unchecked, and a missing file shows up in Output.
    const QDir program = QFileInfo(QFileInfo("/proc/self/exe").symLinkTarget()).dir();
    if (program.exists(module))
        return program.filePath(module);
    return QDir::cleanPath(program.filePath("../lib/zorvella/" + module));
}

} // namespace

DeferredSoundOutput::DeferredSoundOutput(QString module) : module(std::move(module)) {}

// The module stays loaded to the end of the process: its code may still run in the sound system's threads.
DeferredSoundOutput::~DeferredSoundOutput() = default;

SoundOutput* DeferredSoundOutput::Output() {
    if (loaded)
        return output.get();
    // Set before the attempt, so that a failure is reported once and not tried again at every
    // sound.
    loaded = true;
    // Destroying a QLibrary doesn't unload it, so `output` can outlive this local.
    QLibrary library(ModulePath(module));
    using Create = SoundOutput* (*)();
    if (const auto create = reinterpret_cast<Create>(library.resolve(Factory)))
        output.reset(create());
    else
        qWarning("No sound: %s", qPrintable(library.errorString()));
    return output.get();
}

SoundOutput::Voice DeferredSoundOutput::Start(const QString& file, bool loop) {
    SoundOutput* const sound = Output();
    return sound ? sound->Start(file, loop) : NoVoice;
}

void DeferredSoundOutput::Stop(Voice voice) {
    // Uses `output` directly: without an earlier load no voice can be playing, and stopping
    // shouldn't load the module.
    if (output)
        output->Stop(voice);
}

double DeferredSoundOutput::Seconds(const QString& file) {
    SoundOutput* const sound = Output();
    return sound ? sound->Seconds(file) : 0;
}

} // namespace platform
