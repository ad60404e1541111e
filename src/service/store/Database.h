#pragma once

// The service's SQLite file. Statements are literals and values are bound, so no input can become SQL.
// Whatever fails throws ServiceFailure.

#include "core/Signal.h"
#include "service/store/Checkpoints.h"

#include <QSqlQuery>
#include <QVariant>

#include <map>
#include <memory>
#include <vector>

namespace service {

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

    static QString CheckSound(const QString& path);
    QSqlQuery& Run(const char* sql, const QVariantList& values);
    void Begin();
    void End();
    void RollBack();

    Connection connection;
    std::map<const char*, QSqlQuery> statements;
    // The transactions open, one within the other.
    int depth = 0;
    // Gone before the connection, which then checkpoints what is left as it closes.
    std::unique_ptr<Checkpoints> checkpoints;
};

} // namespace service
