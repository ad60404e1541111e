#pragma once

// Copies the write-ahead log back into the database file in a thread of its own. A checkpoint waits for the
// disk twice, for the log and then for the file, and it no longer holds up the thread that serves the tables
// while it does: that thread only tells this one, after a commit, how long the log has grown.
//
// The serving connection starts the log afresh, rather than let it grow, only when it writes after a
// checkpoint that copied everything. Under steady play each checkpoint here ends with new pages behind it, so
// once the log is long the serving thread copies that short rest itself, between two of its transactions.
// Should the writes outrun the disk, none is started here once the log is long, and once it is longer still
// the serving thread waits for the one under way and copies whatever is left: the log stays bounded.

#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

struct sqlite3;

namespace service {

class Checkpoints {
public:
    // Takes over the automatic checkpoints of the connection, which must be in WAL mode.
    Checkpoints(sqlite3* serving, const QString& path);
    Checkpoints(const Checkpoints&) = delete;
    // Waits for a checkpoint under way, and gives the checkpoints back to the serving connection.
    ~Checkpoints();

    // Once this many pages in the log are still to be copied: SQLite's own default.
    static constexpr int LogPages = 1000;
    // A log this long, with no more than RestPages left to copy, is finished by the serving thread; so is one
    // of LongestLogPages, however much is left.
    static constexpr int LongLogPages = 4 * LogPages;
    static constexpr int RestPages = 100;
    static constexpr int LongestLogPages = 2 * LongLogPages;

private:
    static int OnCommit(void* self, sqlite3* connection, const char* database, int pages);
    void CopyRest();
    void Run();

    sqlite3* serving;
    sqlite3* own = nullptr;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    bool due = false;
    bool running = false;
    bool stopping = false;
    // The pages at the start of the log that the last checkpoint copied.
    std::atomic_int copied = 0;
    std::thread thread;
};

} // namespace service
