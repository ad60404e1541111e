#pragma once

// A loudspeaker for tests: it notes the name of every sound that starts. Each lasts one second.

#include "platform/device/SoundOutput.h"

#include <QFileInfo>
#include <QStringList>

class RecordingSoundOutput final : public platform::SoundOutput {
public:
    Voice Start(const QString& file, bool loop) override {
        voices << QFileInfo(file).baseName();
        played << voices.last();
        if (loop)
            looping << played.last();
        return Voice(voices.size());
    }
    void Stop(Voice voice) override {
        stopped << voices.at(voice - 1);
        looping.removeOne(stopped.last());
    }
    double Seconds(const QString&) override { return 1; }

    QStringList played;
    QStringList stopped;
    QStringList looping;

private:
    QStringList voices;
};
