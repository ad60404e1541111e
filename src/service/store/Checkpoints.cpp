#include "service/store/Checkpoints.h"

#include "service/Errors.h"

#include <sqlite3.h>

namespace service {

Checkpoints::Checkpoints(sqlite3* serving, const QString& path) : serving(serving) {
    if (sqlite3_open_v2(path.toUtf8().constData(), &own, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        const QString error = own ? sqlite3_errmsg(own) : "out of memory";
        sqlite3_close(own);
        throw ServiceFailure("Cannot open the database " + path + " for its checkpoints: " + error);
    }
    // The same waits for the disk as the serving connection's own checkpoints had.
    sqlite3_exec(own, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    // Replaces the hook through which SQLite checkpoints by itself after a commit.
    sqlite3_wal_hook(serving, &Checkpoints::OnCommit, this);
    thread = std::thread([this] { Run(); });
}

Checkpoints::~Checkpoints() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    thread.join();
    sqlite3_close(own);
    // Closing the serving connection at the end still checkpoints everything and removes the log.
    sqlite3_wal_autocheckpoint(serving, LogPages);
}

int Checkpoints::OnCommit(void* self, sqlite3*, const char*, int pages) {
    auto& checkpoints = *static_cast<Checkpoints*>(self);
    int done = checkpoints.copied.load();
    // Fewer pages than were copied: the log has started again.
    if (pages < done) {
        checkpoints.copied.compare_exchange_strong(done, 0);
        done = 0;
    }
    const int behind = pages - done;
    if (pages >= LongestLogPages) {
        std::unique_lock lock(checkpoints.mutex);
        checkpoints.finished.wait(lock, [&] { return !checkpoints.running; });
        checkpoints.CopyRest();
    } else if (pages >= LongLogPages && behind <= RestPages) {
        const std::scoped_lock lock(checkpoints.mutex);
        if (!checkpoints.running)
            checkpoints.CopyRest();
    } else if (behind >= LogPages && pages < LongLogPages) {
        {
            const std::scoped_lock lock(checkpoints.mutex);
            checkpoints.due = true;
        }
        checkpoints.wake.notify_one();
    }
    return SQLITE_OK;
}

// On the serving thread, with nothing else writing or copying, so that the next write starts the log again.
void Checkpoints::CopyRest() {
    if (int log = 0, done = 0;
        sqlite3_wal_checkpoint_v2(serving, nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, &done) == SQLITE_OK)
        copied = done;
}

void Checkpoints::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return due || stopping; });
        if (stopping)
            return;
        due = false;
        running = true;
        lock.unlock();
        // Passive: it copies what no reader still needs and never waits for the serving connection. A failure
        // changes nothing on disk, and a later commit asks again.
        if (int log = 0, done = 0;
            sqlite3_wal_checkpoint_v2(own, nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, &done) == SQLITE_OK)
            copied = done;
        lock.lock();
        running = false;
        finished.notify_all();
    }
}

} // namespace service
