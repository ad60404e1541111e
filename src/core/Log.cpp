/*
 * Gives callers a stream into Qt's message system while either switch is on, else one into a
 * throwaway string.
 */
#include "core/Log.h"

#include <QLoggingCategory>

namespace core {

namespace {

bool enabled = false;
bool kept = false;

QDebug Line(const char* category) {
    if (enabled || kept)
        return QMessageLogger(nullptr, 0, nullptr, category).info().noquote();
    // Static, as the returned stream still writes to it after the return.
    static QString discarded;
    discarded.clear();
    return QDebug(&discarded);
}

} // namespace

QDebug Log() {
    return Line("zorvella");
}

QDebug LogError() {
    return Line("zorvella.error");
}

void SetLogEnabled(bool on) {
    enabled = on;
}

void KeepLogEnabled() {
    kept = true;
}

} // namespace core
