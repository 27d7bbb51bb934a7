/*
 * Opens SQLite files through Qt SQL and runs statements on them, reporting failures as exceptions.
 * Opening yields a configured connection known by its name; Db_Execute then runs statements
 * through Qt's driver, while Recordset takes the raw engine handle from that driver and steps
 * through the rows itself. Failures meet in Sql_Fatal, which chooses between busy and fatal, and
 * Db_Action turns the busy kind into a message. Transaction objects share one table of nesting
 * depths, keyed by connection name, which also tells Db_Action whether it may swallow a busy
 * error.
 */
#include "platform/database.h"

#include "platform/fatal_error.h"
#include "platform/msgbox.h"

#include <QAnyStringView>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <sqlite3.h>

int db_busy_timeout_ms = 15000;

namespace {

// The page cache of a connection in KiB (the engine's default is 2 MB): the
// working set of a large clinic stays in memory.
constexpr int kPageCacheKib = 64 * 1024;
// The pause before a statement refused at once as busy is tried again.
constexpr int kBusyRetryMs = 20;

// Open transactions by connection name: 0 or no entry means none, 1 the outer BEGIN, and higher
// values count the savepoints inside it.
QHash<QString, int>& Transaction_Depths()
{
    static QHash<QString, int> depths;
    return depths;
}

// The low byte holds the primary code and the higher bits the extended one, so 517 counts as busy
// too: 517 & 0xff is 5, SQLITE_BUSY. An error without a numeric code is not busy.
bool Is_Busy(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok && (code & 0xff) == SQLITE_BUSY;
}

// Runs the prepared query. The engine waits out a busy database itself where
// it can; where it refuses at once (to break a wait between two PCs), the
// query is tried again until the busy timeout has passed.
bool Query_Exec(QSqlQuery& query)
{
    // The deadline starts before the first attempt, so time the engine has already spent waiting
    // counts. An attempt that used up the whole timeout is not repeated.
    const QDeadlineTimer deadline(db_busy_timeout_ms);
    while (!query.exec()) {
        if (!Is_Busy(query.lastError()) || deadline.hasExpired())
            return false;
        // The last pause is cut to what remains: with 7 ms left it sleeps 7 ms, not 20.
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(kBusyRetryMs, deadline.remainingTime())));
    }
    return true;
}

QString Error_Text(const QSqlError& error)
{
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.driverText();
    return text;
}

// Sets up a writable connection (a rollback journal: the file may lie on a
// shared folder) and reads the schema, so that a damaged or foreign file
// fails here, naming the file, not later.
void Configure(QSqlDatabase& db, const QString& shown_path, bool writable)
{
    QStringList statements;
    // A read-only connection skips both settings. A negative cache_size counts KiB instead of
    // pages: 64 * 1024 gives -65536, which is 64 MiB.
    if (writable)
        statements << QStringLiteral("PRAGMA journal_mode=DELETE")
                   << QStringLiteral("PRAGMA cache_size=-%1").arg(kPageCacheKib);
    statements << QStringLiteral("SELECT count(*) FROM sqlite_master");
    QSqlQuery query(db);
    for (const QString& sql : statements) {
        if (!query.prepare(sql) || !Query_Exec(query))
            Sql_Fatal(query.lastError(), shown_path);
    }
}

}  // namespace

// The second argument is put in brackets after the error text. It is a statement, or the file's
// path while a connection is being opened. An error without a numeric engine code is numbered by
// its Qt error type instead.
void Sql_Fatal(const QSqlError& error, const QString& sql)
{
    bool ok = false;
    int number = error.nativeErrorCode().toInt(&ok);
    if (!ok)
        number = static_cast<int>(error.type());
    QString text = Error_Text(error);
    if (!sql.isEmpty())
        text += QStringLiteral(" (") + sql + QLatin1Char(')');
    if (Is_Busy(error))
        throw DbBusyError(number, text);
    Fatal_Error(number, text);
}

bool Db_Action(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const DbBusyError&) {
        // Unwinding has already destroyed the transactions the action opened and counted them
        // down. A depth still above 0 therefore belongs to a transaction around this call, on
        // whichever connection, and its owner must see the error to roll back.
        const auto& depths = Transaction_Depths();
        if (std::any_of(depths.cbegin(), depths.cend(), [](int depth) { return depth > 0; }))
            throw;
        MsgBox(kDbBusyMessage, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
}

namespace {

QSqlDatabase Connection_Open(const QString& connection, const QString& name, const QString& options,
                             const QString& shown_path, bool writable)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(name);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(db_busy_timeout_ms) + options);
    if (!db.open()) {
        // The error is copied first because the next line gives up the handle. Qt wants no
        // QSqlDatabase copy left when removeDatabase runs.
        const QSqlError error = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
        Sql_Fatal(error, shown_path);
    }
    try {
        // A failure here must not leave a half-configured connection registered under the name.
        // DbBusyError derives from FatalError, so a busy file takes the same way out.
        Configure(db, shown_path, writable);
    } catch (const FatalError&) {
        db = QSqlDatabase();
        Sqlite_Close(connection);
        throw;
    }
    return db;
}

// A null text is bound as empty text, as the stored rows hold it; only an empty QVariant is NULL.
QVariant Bound_Value(const QVariant& param)
{
    if (param.typeId() == QMetaType::QString && param.toString().isNull())
        return QStringLiteral("");
    return param;
}

}  // namespace

// The path goes into a URI, so characters with a meaning there are percent-encoded and only the
// slashes are kept: "/a b/x#1.db" becomes "file:/a%20b/x%231.db?mode=rw". Error texts show the
// plain absolute path.
QSqlDatabase Sqlite_Open(const QString& connection, const QString& path, SqliteOpen mode)
{
    const QFileInfo file(path);
    const QString absolute = file.absoluteFilePath();
    // The engine would take an empty file for an empty database.
    if (file.isFile() && file.size() == 0)
        Fatal_Error(SQLITE_NOTADB, QString::fromUtf8(sqlite3_errstr(SQLITE_NOTADB)) + QStringLiteral(" (") +
                                       absolute + QLatin1Char(')'));
    const bool read_only = mode == SqliteOpen::ReadOnly;
    // A URI with mode=rw or mode=ro fails on a missing file instead of creating it.
    const QString uri = QStringLiteral("file:") +
                        QString::fromLatin1(QUrl::toPercentEncoding(absolute, "/")) +
                        (read_only ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw"));
    // QSQLITE_OPEN_URI makes the engine read the name as a URI; without it, "file:" and "?mode="
    // would be part of a file name.
    return Connection_Open(connection, uri,
                           read_only ? QStringLiteral(";QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY")
                                     : QStringLiteral(";QSQLITE_OPEN_URI"),
                           absolute, !read_only);
}

QSqlDatabase Sqlite_Create(const QString& connection, const QString& path)
{
    // A plain path without open options leaves the driver's default, which creates a missing file.
    return Connection_Open(connection, path, QString(), path, true);
}

void Sqlite_Close(const QString& connection)
{
    {
        // The inner block ends this copy of the handle before removeDatabase runs. Passing false
        // keeps a closed connection from being opened just to be closed.
        QSqlDatabase db = QSqlDatabase::database(connection, false);
        if (db.isValid())
            db.close();
    }
    // Forgetting the depth lets a later connection of the same name start with a real BEGIN.
    // Transactions on this connection must have ended before, as their destructors would count
    // down from zero.
    Transaction_Depths().remove(connection);
    QSqlDatabase::removeDatabase(connection);
}

// Declare the closer before the recordsets, transactions and handles that use the connection:
// locals are destroyed in reverse order, so it then runs last.
SqliteConnectionCloser::~SqliteConnectionCloser()
{
    Sqlite_Close(connection_);
}

namespace {

// The engine's error on a connection, as Qt's driver reports it.
QSqlError Engine_Error(sqlite3* handle, int code)
{
    return QSqlError(QStringLiteral("Unable to execute statement"), QString::fromUtf8(sqlite3_errmsg(handle)),
                     QSqlError::StatementError, QString::number(code));
}

// The length is in bytes, two for each UTF-16 unit. SQLITE_TRANSIENT makes the engine copy the
// text, which callers pass as a temporary.
int Text_Bind(sqlite3_stmt* stmt, int index, const QString& text)
{
    return sqlite3_bind_text16(stmt, index, text.utf16(), static_cast<int>(text.size() * sizeof(QChar)),
                               SQLITE_TRANSIENT);
}

// Binds a value the way Qt's SQLite driver does: only a value-less variant
// is NULL, a null text is the empty text.
int Value_Bind(sqlite3_stmt* stmt, int index, const QVariant& value)
{
    if (value.isNull())
        return sqlite3_bind_null(stmt, index);
    switch (value.typeId()) {
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            return sqlite3_bind_blob(stmt, index, bytes.constData(), static_cast<int>(bytes.size()),
                                     SQLITE_TRANSIENT);
        }
        case QMetaType::Bool:
        case QMetaType::Int:
            return sqlite3_bind_int(stmt, index, value.toInt());
        case QMetaType::Double:
            return sqlite3_bind_double(stmt, index, value.toDouble());
        // An unsigned int is bound as 64 bits because values above 2147483647 do not fit
        // sqlite3_bind_int.
        case QMetaType::UInt:
        case QMetaType::LongLong:
            return sqlite3_bind_int64(stmt, index, value.toLongLong());
        case QMetaType::QDateTime:
            return Text_Bind(stmt, index, value.toDateTime().toString(Qt::ISODateWithMs));
        case QMetaType::QTime:
            return Text_Bind(stmt, index, value.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
        default:
            return Text_Bind(stmt, index, value.toString());
    }
}

}  // namespace

// Prepares, binds and takes the first step, so the object starts on its first row, or at eof when
// there is none. Any failure on the way throws.
Recordset::Recordset(const QSqlDatabase& db, const QString& sql, const QVariantList& params) : sql_(sql)
{
    const QVariant handle = db.isOpen() ? db.driver()->handle() : QVariant();
    // The driver hands out its handle as a typed variant. The type name is checked before the
    // cast, so a closed connection or another driver leaves handle_ null and ends in the error
    // below.
    if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
        handle_ = *static_cast<sqlite3* const*>(handle.constData());
    if (!handle_) {
        const QString text = QStringLiteral("Driver not loaded");
        Sql_Fatal(QSqlError(text, text, QSqlError::ConnectionError), sql);
    }
    const QByteArray utf8 = sql.toUtf8();
    int code = sqlite3_prepare_v2(handle_, utf8.constData(), static_cast<int>(utf8.size()), &stmt_, nullptr);
    if (code != SQLITE_OK)
        Sql_Fatal(Engine_Error(handle_, code), sql);
    for (int i = 0; i < params.size(); ++i) {
        // SQLite numbers its parameters from 1, so params[0] goes to the first mark.
        code = Value_Bind(stmt_, i + 1, params[i]);
        if (code != SQLITE_OK)
            Sql_Fatal(Engine_Error(handle_, code), sql);
    }
    // As in Query_Exec: a first step refused at once as busy is tried again.
    const QDeadlineTimer deadline(db_busy_timeout_ms);
    while ((code = sqlite3_step(stmt_)) != SQLITE_ROW && code != SQLITE_DONE) {
        if ((code & 0xff) != SQLITE_BUSY || deadline.hasExpired())
            Sql_Fatal(Engine_Error(handle_, code), sql);
        // Reset makes the statement ready to start again and keeps the bound values. Only this
        // first step may be repeated, since a reset later would go back to the first row.
        sqlite3_reset(stmt_);
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(kBusyRetryMs, deadline.remainingTime())));
    }
    eof_ = code == SQLITE_DONE;
}

Recordset::~Recordset()
{
    sqlite3_finalize(stmt_);
}

// Once eof is reached the engine is not stepped again, because a further step could restart the
// finished query. An error also sets eof before it is thrown, so no stale row can be read.
void Recordset::move_next()
{
    if (eof_)
        return;
    const int code = sqlite3_step(stmt_);
    eof_ = code != SQLITE_ROW;
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        Sql_Fatal(Engine_Error(handle_, code), sql_);
}

// Names are compared without case and without double quotes. If two columns share a name the first
// one wins; a name the query lacks throws, even when no row is left.
int Recordset::column_of(const QString& field) const
{
    const int columns = sqlite3_column_count(stmt_);
    for (int column = 0; column < columns; ++column) {
        const QString name = QString::fromUtf8(sqlite3_column_name(stmt_, column)).remove(QLatin1Char('"'));
        if (name.compare(field, Qt::CaseInsensitive) == 0)
            return column;
    }
    Fatal_Error(3265, QStringLiteral("Item not found in this collection: ") + field);
}

bool Recordset::has_column(int column) const
{
    return !eof_ && column >= 0 && column < sqlite3_column_count(stmt_);
}

QVariant Recordset::value(const QString& field) const
{
    return value(column_of(field));
}

// A position past the last row or outside the columns gives an invalid variant instead of an
// error.
QVariant Recordset::value(int column) const
{
    if (!has_column(column))
        return {};
    switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_INTEGER:
            return QVariant(static_cast<qint64>(sqlite3_column_int64(stmt_, column)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(stmt_, column));
        case SQLITE_BLOB:
            return QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, column)),
                              sqlite3_column_bytes(stmt_, column));
        case SQLITE_NULL:
            // A NULL comes back as a variant of type QString holding a null text. Passed on to
            // Db_Execute it is therefore stored as empty text, not as NULL.
            return QVariant(QMetaType::fromType<QString>());
        default:
            return text(column);
    }
}

QString Recordset::text(const QString& field) const
{
    return text(column_of(field));
}

// This method and value() call each other without looping: text and NULL are settled here, while
// numbers and bytes are settled in value() and converted afterwards.
QString Recordset::text(int column) const
{
    if (!has_column(column))
        return QString();
    switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_NULL:
            return QString();
        case SQLITE_TEXT: {
            const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
            return QString::fromUtf8(utf8, sqlite3_column_bytes(stmt_, column));
        }
        default:
            return value(column).toString();
    }
}

// Comparing the engine's UTF-8 bytes directly with `same` avoids building a string for a repeated
// value; returning `same` shares its buffer. Pass the previous row's text to profit from this.
QString Recordset::text(int column, const QString& same) const
{
    if (!has_column(column) || sqlite3_column_type(stmt_, column) != SQLITE_TEXT)
        return text(column);
    const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    const int bytes = sqlite3_column_bytes(stmt_, column);
    if (!same.isEmpty() && QAnyStringView::equal(QUtf8StringView(utf8, bytes), same))
        return same;
    return QString::fromUtf8(utf8, bytes);
}

int Db_Execute(const QSqlDatabase& db, const QString& sql, const QVariantList& params)
{
    QSqlQuery query(db);
    if (!query.prepare(sql))
        Sql_Fatal(query.lastError(), sql);
    for (const QVariant& param : params)
        query.addBindValue(Bound_Value(param));
    if (!Query_Exec(query))
        Sql_Fatal(query.lastError(), sql);
    // The count is read before finish(), which resets the statement so that it no longer holds the
    // database.
    const int rows = query.numRowsAffected();
    query.finish();
    return rows;
}

// The outer BEGIN takes the write lock at once, so a busy database shows before anything has been
// written. The kind matters only there; a nested transaction ignores it.
Transaction::Transaction(const QSqlDatabase& db, Kind kind) : db_(db)
{
    int& depth = Transaction_Depths()[db.connectionName()];
    if (depth == 0) {
        Db_Execute(db_, kind == Kind::Exclusive ? QStringLiteral("BEGIN EXCLUSIVE")
                                                : QStringLiteral("BEGIN IMMEDIATE"));
    } else {
        // At depth 1 the savepoint is "sp1", inside that one "sp2". The names stay distinct as
        // long as transactions end in reverse order of their start.
        savepoint_ = QStringLiteral("sp%1").arg(depth);
        Db_Execute(db_, QStringLiteral("SAVEPOINT ") + savepoint_);
    }
    // Counted only after the statement succeeded: if BEGIN throws, the destructor does not run and
    // the depth must be unchanged.
    ++depth;
}

// The statements run through plain exec() instead of Db_Execute, because an exception leaving a
// destructor during unwinding would end the program.
Transaction::~Transaction()
{
    if (!open_)
        return;
    --Transaction_Depths()[db_.connectionName()];
    QSqlQuery query(db_);
    if (savepoint_.isEmpty()) {
        query.exec(QStringLiteral("ROLLBACK"));
    } else {
        // ROLLBACK TO undoes the changes but leaves the savepoint on the engine's stack; RELEASE
        // takes it off.
        query.exec(QStringLiteral("ROLLBACK TO ") + savepoint_);
        query.exec(QStringLiteral("RELEASE ") + savepoint_);
    }
}

// If the statement throws, open_ is still true and the depth still counted, so the destructor
// rolls back and counts down once. Releasing a savepoint makes nothing permanent until the outer
// COMMIT.
void Transaction::commit()
{
    Db_Execute(db_,
               savepoint_.isEmpty() ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + savepoint_);
    open_ = false;
    --Transaction_Depths()[db_.connectionName()];
}

// "50%*" becomes "50\%%": the typed percent sign is escaped and the star turns into the wildcard.
// A typed backslash is doubled, as it is the escape character itself.
QString Jet_Like(const QString& pattern)
{
    QString like;
    like.reserve(pattern.size() + 4);
    for (const QChar c : pattern) {
        if (c == QLatin1Char('*'))
            like += QLatin1Char('%');
        else if (c == QLatin1Char('?'))
            like += QLatin1Char('_');
        else if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            like += QLatin1Char('\\') + QString(c);
        else
            like += c;
    }
    return like;
}
