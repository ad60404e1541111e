#pragma once

// The service's SQLite file. Statements are literals and values are bound, so no input can become SQL.
// Whatever fails throws ServiceFailure. Qt's SQL module opens and closes the connection; the statements run
// on SQLite itself, each prepared once, bound and read as Qt's driver binds and reads values, without the
// bookkeeping that Qt's binding costs at every call.

#include "core/Signal.h"
#include "service/store/Checkpoints.h"

#include <QSqlQuery>
#include <QVariant>

#include <map>
#include <memory>
#include <vector>

struct sqlite3_stmt;

namespace service {

class ServiceFailure;

class Database {
public:
    using Row = QVariantList;

    // In memory when the path is empty. A damaged file is refused without being written to.
    explicit Database(const QString& path);

    std::vector<Row> Query(const char* sql, const QVariantList& values = {});
    // The first value of the first row; invalid when there is none.
    QVariant Scalar(const char* sql, const QVariantList& values = {});
    // Gives the number of rows changed.
    int Execute(const char* sql, const QVariantList& values = {});

    // All of the work or, when it throws, none. Transactions nest.
    template <class Work>
    auto Transaction(Work work) {
        Begin();
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                End();
            } else {
                auto result = work();
                End();
                return result;
            }
        } catch (...) {
            RollBack();
            throw;
        }
    }

    bool InTransaction() const { return depth > 0; }

    // Just before a transaction begins, and before one ends, nested ones too: what was held back to be
    // written later must be written now, within the transaction that is ending or around the one beginning.
    core::Signal<> settling;
    core::Signal<> rolledBack;

private:
    // A named connection of Qt's, which must outlive its statements.
    struct Connection {
        Connection(const QString& path, const QString& options);
        Connection(const Connection&) = delete;
        ~Connection();

        QString name;
    };

    // A prepared statement, reset and ready for its values.
    struct Statement {
        explicit Statement(sqlite3_stmt* handle) : handle(handle) {}
        Statement(const Statement&) = delete;
        ~Statement();

        sqlite3_stmt* handle;
    };

    static QString CheckSound(const QString& path);
    // Binds the values and takes the first step, whose outcome is `step`: the statement is left to be read
    // on, and then reset.
    sqlite3_stmt* Run(const char* sql, const QVariantList& values, int& step);
    ServiceFailure Failure() const;
    void Begin();
    void End();
    void RollBack();

    Connection connection;
    sqlite3* handle = nullptr;
    // Finalized before the connection closes.
    std::map<const char*, Statement> statements;
    // The transactions open, one within the other.
    int depth = 0;
    // Gone before the connection, which then checkpoints what is left as it closes.
    std::unique_ptr<Checkpoints> checkpoints;
};

} // namespace service
