#include "service/store/Database.h"

#include "service/Errors.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

namespace service {

Database::Connection::Connection(const QString& path, const QString& options)
    : name(QString("service-%1").arg(reinterpret_cast<quintptr>(this))) {
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", name);
    database.setDatabaseName(path);
    database.setConnectOptions(options);
}

Database::Connection::~Connection() {
    QSqlDatabase::removeDatabase(name);
}

Database::Database(const QString& path) : connection(path.isEmpty() ? ":memory:" : CheckSound(path), {}) {
    if (const QSqlDatabase database = QSqlDatabase::database(connection.name); !database.isOpen())
        throw ServiceFailure("Cannot open the database " + path + ": " + database.lastError().text());
    if (path.isEmpty())
        return;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    Query("PRAGMA journal_mode = WAL");
    // With a write-ahead log this survives the death of the process, without a flush on every commit.
    Execute("PRAGMA synchronous = NORMAL");
    const QVariant handle = QSqlDatabase::database(connection.name).driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0 || !*static_cast<sqlite3* const*>(handle.constData()))
        throw ServiceFailure("The database driver for " + path + " is not SQLite's");
    checkpoints = std::make_unique<Checkpoints>(*static_cast<sqlite3* const*>(handle.constData()), path);
}

QString Database::CheckSound(const QString& path) {
    if (!QFile::exists(path))
        return path;
    const Connection reader(path, "QSQLITE_OPEN_READONLY");
    QSqlQuery check(QSqlDatabase::database(reader.name));
    if (!check.exec("PRAGMA quick_check(1)") || !check.next() || check.value(0) != "ok")
        throw ServiceFailure(
            "The database " + path +
            " is damaged. It was left as it is: restore a copy, or move it away to start afresh.");
    return path;
}

std::vector<Database::Row> Database::Query(const char* sql, const QVariantList& values) {
    QSqlQuery& query = Run(sql, values);
    const int columns = query.record().count();
    std::vector<Row> rows;
    while (query.next()) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < columns; ++column)
            row << query.value(column);
    }
    query.finish();
    return rows;
}

QVariant Database::Scalar(const char* sql, const QVariantList& values) {
    const std::vector<Row> rows = Query(sql, values);
    return rows.empty() ? QVariant() : rows.front().front();
}

int Database::Execute(const char* sql, const QVariantList& values) {
    QSqlQuery& query = Run(sql, values);
    const int changed = query.numRowsAffected();
    query.finish();
    return changed;
}

QSqlQuery& Database::Run(const char* sql, const QVariantList& values) {
    const auto failure = [](const QSqlQuery& query) {
        return ServiceFailure("Database error: " + query.lastError().text());
    };
    auto statement = statements.find(sql);
    if (statement == statements.end()) {
        QSqlQuery query(QSqlDatabase::database(connection.name));
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            throw failure(query);
        statement = statements.emplace(sql, std::move(query)).first;
    }
    QSqlQuery& query = statement->second;
    for (int index = 0; index < values.size(); ++index) {
        // Qt would bind a text that was never set as NULL.
        const QVariant& value = values[index];
        query.bindValue(index,
                        value.typeId() == QMetaType::QString && value.toString().isNull() ? "" : value);
    }
    if (!query.exec())
        throw failure(query);
    return query;
}

void Database::Begin() {
    settling.Emit();
    Execute("SAVEPOINT work");
    ++depth;
}

void Database::End() {
    settling.Emit();
    Execute("RELEASE work");
    --depth;
}

void Database::RollBack() {
    --depth;
    // These may fail, since after some errors SQLite has rolled back by itself.
    QSqlQuery query(QSqlDatabase::database(connection.name));
    query.exec("ROLLBACK TO work");
    query.exec("RELEASE work");
    rolledBack.Emit();
}

} // namespace service
