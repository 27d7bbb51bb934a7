#pragma once

#include "platform/fatal_error.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>

struct sqlite3;
struct sqlite3_stmt;

// SQLite files through Qt SQL. Every failure of the engine ends the program
// with the engine's number and text (FatalError), as the callers expect,
// except a busy database (DbBusyError), which a user's action reports
// through Db_Action and the program goes on.

// How long a statement waits for a database that another PC holds (15 s;
// tests shorten it before they open a connection).
extern int db_busy_timeout_ms;

enum class SqliteOpen { ReadWrite, ReadOnly };

// Opens an existing database file as the named connection. A missing file is
// an error: it is never created here.
QSqlDatabase Sqlite_Open(const QString& connection, const QString& path,
                         SqliteOpen mode = SqliteOpen::ReadWrite);
// Creates (or opens) a database file, for the tools that build databases.
QSqlDatabase Sqlite_Create(const QString& connection, const QString& path);
// Drops the named connection; its file is closed.
void Sqlite_Close(const QString& connection);

// Closes the named database connection when it goes, also when an error
// leaves the scope.
class SqliteConnectionCloser {
public:
    explicit SqliteConnectionCloser(QString connection) : connection_(std::move(connection)) {}
    SqliteConnectionCloser(const SqliteConnectionCloser&) = delete;
    SqliteConnectionCloser& operator=(const SqliteConnectionCloser&) = delete;
    ~SqliteConnectionCloser();

private:
    QString connection_;
};

// Throws the engine's error: DbBusyError for a busy database, else FatalError.
[[noreturn]] void Sql_Fatal(const QSqlError& error, const QString& sql);

// Another PC held the database for the whole busy timeout. Thrown by
// Recordset, Db_Execute and Transaction (a statement the engine refuses at
// once as busy is tried again until the timeout has passed); where no action
// catches it, the application object says so and the program goes on.
class DbBusyError : public FatalError {
public:
    using FatalError::FatalError;
};

// What the user is told when the database stayed busy.
inline const QString kDbBusyMessage =
    QStringLiteral("他のＰＣがデータベースを使用中です。しばらくしてからもう一度実行して下さい。");

// Runs one action of the user (a save, a delete, a search, a refresh).
// Returns true when it ran to its end. When the database stayed busy, the
// transactions it opened are rolled back, kDbBusyMessage is shown and false
// is returned: the window keeps what was typed and the program goes on.
// Inside an open transaction the error passes on to the action around it.
// Other errors always pass on.
bool Db_Action(const std::function<void()>& action);

// A slot that runs the action through Db_Action:
//   connect(button, &QPushButton::clicked, this, Db_Slot([this] { Save_Click(); }));
template <typename Action>
auto Db_Slot(Action action)
{
    return [action = std::move(action)] { Db_Action(action); };
}

// One query's result, positioned on its first row and released with the
// object. Values are bound in the order of the "?" marks, as Qt's SQLite
// driver binds them (a null text is the empty text), and read as it gives them (integer,
// real, text, bytes; NULL a null text). The rows are read from the engine
// directly: its text comes without the driver's conversion of every value.
class Recordset {
public:
    Recordset(const QSqlDatabase& db, const QString& sql, const QVariantList& params = {});
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;
    ~Recordset();

    bool eof() const { return eof_; }
    void move_next();
    QVariant value(const QString& field) const;
    QVariant value(int column) const;
    // The field as text; a null value gives the empty text.
    QString text(const QString& field) const;
    QString text(int column) const;
    // The same, but `same` itself when the field holds that text, so that
    // rows repeating a value share one copy of it.
    QString text(int column, const QString& same) const;

private:
    int column_of(const QString& field) const;
    // False past the last row or for a column the query does not have.
    bool has_column(int column) const;

    sqlite3* handle_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    QString sql_;
    bool eof_ = true;
};

// A text as a bound value: an empty text is stored as text, never as NULL.
inline QVariant Text_Value(const QString& text)
{
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

// Runs an action statement and returns the number of rows it changed.
int Db_Execute(const QSqlDatabase& db, const QString& sql, const QVariantList& params = {});

// A transaction over the rows an action writes: rolled back unless committed.
// Nested transactions on one connection become savepoints. It holds the
// other PCs' writes off until it ends: prepare what is written before it.
class Transaction {
public:
    enum class Kind { Immediate, Exclusive };
    explicit Transaction(const QSqlDatabase& db, Kind kind = Kind::Immediate);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();
    void commit();

private:
    QSqlDatabase db_;
    QString savepoint_;
    bool open_ = true;
};

// The SQLite form of a search pattern: "*" and "?" are the wildcards, every
// other character (also "%" and "_") matches itself. Use with ESCAPE '\'.
QString Jet_Like(const QString& pattern);

// The clause to use with a Jet_Like pattern: "LIKE ? ESCAPE '\'".
inline constexpr const char* kLikeEscape = " LIKE ? ESCAPE '\\'";
