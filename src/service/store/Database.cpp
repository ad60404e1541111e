/*
 * Opens an SQLite file through Qt, checks it for damage first, and then runs statements directly
 * on the raw handle taken from Qt's driver. Query and Execute both go through Run, which prepares
 * a statement once, binds its values and takes the first step; ResetAfter then frees the statement
 * for its next use. Transactions are nested savepoints, with signals that let listeners write what
 * they held back or forget what was undone. The raw handle belongs to Qt's connection, so
 * statements and checkpoints must be gone before that closes.
 */
#include "service/store/Database.h"

#include "service/Errors.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>

#include <sqlite3.h>

namespace service {

// The object's own address makes the name unique among living connections, which works because a
// Connection cannot be copied. Nothing is opened here: the first QSqlDatabase::database(name) does
// that.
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
    const QSqlDatabase database = QSqlDatabase::database(connection.name);
    if (!database.isOpen())
        throw ServiceFailure("Cannot open the database " + path + ": " + database.lastError().text());
    // The handle comes as an untyped pointer inside a QVariant, so the type name is compared
    // before the cast, and a null handle is refused as well.
    const QVariant driverHandle = database.driver()->handle();
    if (qstrcmp(driverHandle.typeName(), "sqlite3*") != 0 ||
        !(handle = *static_cast<sqlite3* const*>(driverHandle.constData())))
        throw ServiceFailure("The database driver for " + path + " is not SQLite's");
    // An in-memory database has no log to copy, and a second connection could not reach it, so it
    // gets no checkpoint thread.
    if (path.isEmpty())
        return;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    Query("PRAGMA journal_mode = WAL");
    // With a write-ahead log this survives the death of the process, without a flush on every commit.
    Execute("PRAGMA synchronous = NORMAL");
    // Comes last because it needs the connection in WAL mode already.
    checkpoints = std::make_unique<Checkpoints>(handle, path);
}

Database::Statement::~Statement() {
    sqlite3_finalize(handle);
}

QString Database::CheckSound(const QString& path) {
    if (!QFile::exists(path))
        return path;
    // Declared before the query, so that the query is destroyed first and the name is no longer in
    // use when it is removed.
    const Connection reader(path, "QSQLITE_OPEN_READONLY");
    QSqlQuery check(QSqlDatabase::database(reader.name));
    if (!check.exec("PRAGMA quick_check(1)") || !check.next() || check.value(0) != "ok")
        throw ServiceFailure(
            "The database " + path +
            " is damaged. It was left as it is: restore a copy, or move it away to start afresh.");
    return path;
}

namespace {

// Resets a statement once it has been read, or has failed.
struct ResetAfter {
    // A SELECT left without a reset would keep its read snapshot open, and checkpoints could not
    // copy past it.
    ~ResetAfter() { sqlite3_reset(statement); }
    sqlite3_stmt* statement;
};

// A column as Qt's driver reads it: whole numbers as 64 bits, and NULL as a null text.
QVariant Column(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return qint64(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    // Valid but null, so a caller of Scalar can tell a NULL value from a missing row, which gives
    // an invalid QVariant.
    case SQLITE_NULL: return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                          sqlite3_column_bytes(statement, column));
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                 sqlite3_column_bytes(statement, column));
    }
}

int BindText(sqlite3_stmt* statement, int place, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is gone when this returns. The size
    // counts bytes, not characters.
    return sqlite3_bind_text(statement, place, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// A value as Qt's driver binds it.
int Bind(sqlite3_stmt* statement, int place, const QVariant& value) {
    // In Qt 6 QVariant::isNull() does not look inside the value it holds, so byte arrays and times
    // are asked themselves.
    const bool null = !value.isValid() || value.isNull() ||
                      (value.typeId() == QMetaType::QByteArray && value.toByteArray().isNull()) ||
                      (value.typeId() == QMetaType::QDateTime && value.toDateTime().isNull());
    if (null)
        return sqlite3_bind_null(statement, place);
    switch (value.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob(statement, place, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QDateTime:
        return BindText(statement, place, value.toDateTime().toString(Qt::ISODateWithMs));
    case QMetaType::QTime: return BindText(statement, place, value.toTime().toString(u"hh:mm:ss.zzz"));
    case QMetaType::Int:
    case QMetaType::Bool: return sqlite3_bind_int(statement, place, value.toInt());
    case QMetaType::UInt:
    case QMetaType::LongLong: return sqlite3_bind_int64(statement, place, value.toLongLong());
    case QMetaType::ULongLong:
        // SQLite's integers are signed: 18446744073709551615 is stored, and read back, as -1.
        return sqlite3_bind_int64(statement, place, sqlite3_int64(value.toULongLong()));
    case QMetaType::Double: return sqlite3_bind_double(statement, place, value.toDouble());
    default: return BindText(statement, place, value.toString());
    }
}

} // namespace

std::vector<Database::Row> Database::Query(const char* sql, const QVariantList& values) {
    int step = SQLITE_DONE;
    sqlite3_stmt* statement = Run(sql, values, step);
    const ResetAfter reset{statement};
    const int columns = sqlite3_column_count(statement);
    std::vector<Row> rows;
    // Run has already taken the first step, so its outcome is handled before stepping again. With
    // two rows, step goes ROW, ROW, DONE and the body runs twice.
    for (; step != SQLITE_DONE; step = sqlite3_step(statement)) {
        if (step != SQLITE_ROW)
            throw Failure();
        Row& row = rows.emplace_back();
        row.reserve(columns);
        for (int column = 0; column < columns; ++column)
            row << Column(statement, column);
    }
    return rows;
}

QVariant Database::Scalar(const char* sql, const QVariantList& values) {
    const std::vector<Row> rows = Query(sql, values);
    return rows.empty() ? QVariant() : rows.front().front();
}

int Database::Execute(const char* sql, const QVariantList& values) {
    int step = SQLITE_DONE;
    const ResetAfter reset{Run(sql, values, step)};
    return sqlite3_changes(handle);
}

ServiceFailure Database::Failure() const {
    return ServiceFailure(QString("Database error: ") + sqlite3_errmsg(handle));
}

sqlite3_stmt* Database::Run(const char* sql, const QVariantList& values, int& step) {
    // The key is the pointer, not the text, so sql must be a literal that outlives this object. A
    // reused buffer would find the statement prepared for its former contents.
    auto statement = statements.find(sql);
    if (statement == statements.end()) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v3(handle, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr) != SQLITE_OK)
            throw Failure();
        // Built in place, since a Statement can be neither copied nor moved; thus each handle is
        // finalized once.
        statement = statements
                        .emplace(std::piecewise_construct, std::forward_as_tuple(sql),
                                 std::forward_as_tuple(prepared))
                        .first;
    }
    sqlite3_stmt* const prepared = statement->second.handle;
    // Bindings survive a reset, so with a value too few the statement would silently reuse one
    // from its previous run.
    if (sqlite3_bind_parameter_count(prepared) != values.size())
        throw ServiceFailure(QString("Database error: %1 values for %2").arg(values.size()).arg(sql));
    for (int index = 0; index < values.size(); ++index) {
        // Qt would bind a text that was never set as NULL.
        const QVariant& value = values[index];
        const bool nullText = value.typeId() == QMetaType::QString && value.toString().isNull();
        // SQLite numbers its parameters from 1.
        if (Bind(prepared, index + 1, nullText ? QVariant("") : value) != SQLITE_OK) {
            sqlite3_reset(prepared);
            throw Failure();
        }
    }
    step = sqlite3_step(prepared);
    // The caller gets no pointer when this throws, so the reset has to happen here.
    if (step != SQLITE_ROW && step != SQLITE_DONE) {
        const ServiceFailure failure = Failure();
        sqlite3_reset(prepared);
        throw failure;
    }
    return prepared;
}

// Held writes go out before the savepoint, so that rolling back the inner transaction leaves the
// outer one's work in place. If this throws, depth is unchanged and Transaction does not call
// RollBack.
void Database::Begin() {
    settling.Emit();
    Execute("SAVEPOINT work");
    ++depth;
}

void Database::End() {
    settling.Emit();
    // Savepoints share one name, and SQLite takes the innermost match. Releasing the outermost one
    // commits. Should this throw, depth still counts the transaction, and RollBack lowers it once.
    Execute("RELEASE work");
    --depth;
}

void Database::RollBack() {
    --depth;
    // These may fail, since after some errors SQLite has rolled back by itself.
    QSqlQuery query(QSqlDatabase::database(connection.name));
    query.exec("ROLLBACK TO work");
    // ROLLBACK TO undoes the work but leaves the savepoint open; this removes it.
    query.exec("RELEASE work");
    rolledBack.Emit();
}

} // namespace service
