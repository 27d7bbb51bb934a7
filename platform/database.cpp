#include "platform/database.h"

#include "platform/fatal_error.h"
#include "platform/msgbox.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <sqlite3.h>

int db_busy_timeout_ms = 15000;

namespace {

// The pause before a statement refused at once as busy is tried again.
constexpr int kBusyRetryMs = 20;

QHash<QString, int>& Transaction_Depths()
{
    static QHash<QString, int> depths;
    return depths;
}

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
    const QDeadlineTimer deadline(db_busy_timeout_ms);
    while (!query.exec()) {
        if (!Is_Busy(query.lastError()) || deadline.hasExpired())
            return false;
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

void Configure(QSqlDatabase& db)
{
    QSqlQuery pragma(db);
    // A rollback journal: the file may lie on a shared folder.
    if (!pragma.exec(QStringLiteral("PRAGMA journal_mode=DELETE")))
        Sql_Fatal(pragma.lastError(), QStringLiteral("PRAGMA journal_mode"));
    // Reading the schema makes a damaged or foreign file fail here, not later.
    if (!pragma.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        Sql_Fatal(pragma.lastError(), QStringLiteral("sqlite_master"));
}

}  // namespace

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
        const auto& depths = Transaction_Depths();
        if (std::any_of(depths.cbegin(), depths.cend(), [](int depth) { return depth > 0; }))
            throw;
        MsgBox(kDbBusyMessage, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
}

namespace {

QSqlDatabase Connection_Open(const QString& connection, const QString& name, const QString& options,
                             const QString& shown_path, bool configure)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(name);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(db_busy_timeout_ms) + options);
    if (!db.open()) {
        const QSqlError error = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection);
        Sql_Fatal(error, shown_path);
    }
    try {
        if (configure)
            Configure(db);
    } catch (const FatalError&) {
        db = QSqlDatabase();
        Sqlite_Close(connection);
        throw;
    }
    return db;
}

}  // namespace

QSqlDatabase Sqlite_Open(const QString& connection, const QString& path, SqliteOpen mode)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const bool read_only = mode == SqliteOpen::ReadOnly;
    // A URI with mode=rw or mode=ro fails on a missing file instead of creating it.
    const QString uri = QStringLiteral("file:") + QString::fromLatin1(QUrl::toPercentEncoding(absolute, "/"))
                        + (read_only ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw"));
    return Connection_Open(connection, uri,
                           read_only ? QStringLiteral(";QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY")
                                     : QStringLiteral(";QSQLITE_OPEN_URI"),
                           absolute, !read_only);
}

QSqlDatabase Sqlite_Create(const QString& connection, const QString& path)
{
    return Connection_Open(connection, path, QString(), path, true);
}

void Sqlite_Close(const QString& connection)
{
    {
        QSqlDatabase db = QSqlDatabase::database(connection, false);
        if (db.isValid())
            db.close();
    }
    Transaction_Depths().remove(connection);
    QSqlDatabase::removeDatabase(connection);
}

SqliteConnectionCloser::~SqliteConnectionCloser()
{
    Sqlite_Close(connection_);
}

Recordset::Recordset(const QSqlDatabase& db, const QString& sql, const QVariantList& params)
    : query_(db), sql_(sql)
{
    query_.setForwardOnly(true);
    if (!query_.prepare(sql))
        Sql_Fatal(query_.lastError(), sql);
    for (const QVariant& param : params)
        query_.addBindValue(param);
    if (!Query_Exec(query_))
        Sql_Fatal(query_.lastError(), sql);
    move_next();
}

Recordset::~Recordset()
{
    query_.finish();
}

void Recordset::move_next()
{
    eof_ = !query_.next();
    if (eof_ && query_.lastError().isValid())
        Sql_Fatal(query_.lastError(), sql_);
}

QVariant Recordset::value(const QString& field) const
{
    const int column = query_.record().indexOf(field);
    if (column < 0)
        Fatal_Error(3265, QStringLiteral("Item not found in this collection: ") + field);
    return query_.value(column);
}

QVariant Recordset::value(int column) const
{
    return query_.value(column);
}

QString Recordset::text(const QString& field) const
{
    const QVariant v = value(field);
    return v.isNull() ? QString() : v.toString();
}

QString Recordset::text(int column) const
{
    const QVariant v = value(column);
    return v.isNull() ? QString() : v.toString();
}

int Db_Execute(const QSqlDatabase& db, const QString& sql, const QVariantList& params)
{
    QSqlQuery query(db);
    if (!query.prepare(sql))
        Sql_Fatal(query.lastError(), sql);
    for (const QVariant& param : params)
        query.addBindValue(param);
    if (!Query_Exec(query))
        Sql_Fatal(query.lastError(), sql);
    const int rows = query.numRowsAffected();
    query.finish();
    return rows;
}

Transaction::Transaction(const QSqlDatabase& db, Kind kind) : db_(db)
{
    int& depth = Transaction_Depths()[db.connectionName()];
    if (depth == 0) {
        Db_Execute(db_, kind == Kind::Exclusive ? QStringLiteral("BEGIN EXCLUSIVE")
                                                : QStringLiteral("BEGIN IMMEDIATE"));
    } else {
        savepoint_ = QStringLiteral("sp%1").arg(depth);
        Db_Execute(db_, QStringLiteral("SAVEPOINT ") + savepoint_);
    }
    ++depth;
}

Transaction::~Transaction()
{
    if (!open_)
        return;
    --Transaction_Depths()[db_.connectionName()];
    QSqlQuery query(db_);
    if (savepoint_.isEmpty()) {
        query.exec(QStringLiteral("ROLLBACK"));
    } else {
        query.exec(QStringLiteral("ROLLBACK TO ") + savepoint_);
        query.exec(QStringLiteral("RELEASE ") + savepoint_);
    }
}

void Transaction::commit()
{
    Db_Execute(db_, savepoint_.isEmpty() ? QStringLiteral("COMMIT")
                                         : QStringLiteral("RELEASE ") + savepoint_);
    open_ = false;
    --Transaction_Depths()[db_.connectionName()];
}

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
