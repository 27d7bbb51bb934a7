/*
 * Checks the layer over SQLite that the program uses: opening files, binding values, reading
 * records, transactions and wildcard searches. The DatabaseOpen tests handle files of their own,
 * while the DatabaseTest ones start from an empty table t with a text and a number. Errors arrive
 * as FatalError with the engine's number and text. After a failed opening neither a changed file
 * nor a registered connection may be left behind.
 */
#include "platform/database.h"
#include "platform/fatal_error.h"
#include "tests/support/temp_home.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

const QString kConnection = QStringLiteral("test_db");

class DatabaseTest : public testing::Test {
protected:
    void SetUp() override
    {
        db_ = Sqlite_Create(kConnection, home_.file(QStringLiteral("t.db")));
        Db_Execute(db_, QStringLiteral("CREATE TABLE t (name TEXT, n INTEGER)"));
    }
    void TearDown() override
    {
        // The fixture's own handle has to go first, since Qt wants no copies left when a
        // connection is removed.
        db_ = QSqlDatabase();
        Sqlite_Close(kConnection);
    }
    int Count()
    {
        Recordset rs(db_, QStringLiteral("SELECT count(*) AS c FROM t"));
        return rs.value(QStringLiteral("c")).toInt();
    }

    TempHome home_;
    QSqlDatabase db_;
};

}  // namespace

TEST(DatabaseOpen, MissingFileIsAnErrorAndIsNotCreated)
{
    TempHome home;
    const QString path = home.file(QStringLiteral("nothing.mdb"));
    try {
        Sqlite_Open(kConnection, path);
        FAIL() << "opened a missing file";
    } catch (const FatalError& error) {
        EXPECT_EQ(error.number(), 14);  // the engine cannot open the file
    }
    // SQLite can create a missing file when it opens one, which would hide a wrong path behind an
    // empty database.
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(QSqlDatabase::contains(kConnection));
}

TEST(DatabaseOpen, AnEmptyFileOrOneThatIsNoDatabaseIsTheEnginesErrorNamingTheFile)
{
    TempHome home;
    const QString path = home.file(QStringLiteral("pet.mdb"));
    // SQLite by itself accepts a file of zero bytes as a new database, so that case needs a
    // refusal of its own. The 4096 letters fail because they have no SQLite header.
    for (const QByteArray& bytes : {QByteArray(), QByteArray(4096, 'x')}) {
        for (const SqliteOpen mode : {SqliteOpen::ReadWrite, SqliteOpen::ReadOnly}) {
            // Written again for each mode, so that a change made by one opening cannot affect the
            // next.
            Write_File(path, bytes);
            try {
                Sqlite_Open(kConnection, path, mode);
                ADD_FAILURE() << "opened a file of " << bytes.size() << " bytes";
            } catch (const FatalError& error) {
                EXPECT_EQ(Fatal_Error_Text(error), QStringLiteral("26 file is not a database (") + path + ")")
                    << bytes.size();
            }
            EXPECT_FALSE(QSqlDatabase::contains(kConnection));
            // Even when opened for writing, a refused file keeps its bytes.
            EXPECT_EQ(Read_File(path), bytes);
        }
    }
}

TEST(DatabaseOpen, PathsWithUnusualCharactersOpen)
{
    TempHome home;
    // Besides the space and the Japanese text, the signs #, % and ? have a meaning in a URI, so a
    // path passed on as one without escaping would be cut or misread.
    const QString path = home.file(QStringLiteral("動物 病院#1%?/Pet.mdb"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        // The handle returned by Sqlite_Create is a temporary that ends with this statement, which
        // leaves the connection free to be closed on the next line.
        Db_Execute(Sqlite_Create(kConnection, path), QStringLiteral("CREATE TABLE t (n INTEGER)"));
        Sqlite_Close(kConnection);
    }
    QSqlDatabase db = Sqlite_Open(kConnection, path);
    EXPECT_TRUE(db.isOpen());
    db = QSqlDatabase();
    Sqlite_Close(kConnection);
}

TEST_F(DatabaseTest, ParametersAreBoundAndNullsReadAsEmptyText)
{
    // Contains both kinds of quote and a statement of its own; pasted into the SQL instead of
    // bound, it would break the insert.
    const QString hostile = QStringLiteral("O'Brien\"; DROP TABLE t; --");
    Db_Execute(db_, QStringLiteral("INSERT INTO t (name, n) VALUES (?, ?)"), {hostile, 1});
    // An empty QVariant is stored as NULL, unlike the null QString of the next test.
    Db_Execute(db_, QStringLiteral("INSERT INTO t (name, n) VALUES (?, ?)"), {QVariant(), 2});
    Recordset rs(db_, QStringLiteral("SELECT name FROM t ORDER BY n"));
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.text(QStringLiteral("NAME")), hostile);  // field names ignore case
    rs.move_next();
    EXPECT_EQ(rs.text(QStringLiteral("name")), QString());
    rs.move_next();
    EXPECT_TRUE(rs.eof());
}

TEST_F(DatabaseTest, ANullTextIsBoundAsEmptyTextSoItFindsEmptyFields)
{
    // In SQL a comparison with NULL is never true, so a null QString bound as NULL would find
    // nothing in the search below, not even an empty field.
    Db_Execute(db_, QStringLiteral("INSERT INTO t (name, n) VALUES (?, ?)"), {QString(), 1});
    Recordset stored(db_, QStringLiteral("SELECT count(*) FROM t WHERE name = ''"));
    EXPECT_EQ(stored.value(0).toInt(), 1);
    Recordset found(db_, QStringLiteral("SELECT n FROM t WHERE name = ?"), {QString()});
    ASSERT_FALSE(found.eof());
    EXPECT_EQ(found.value(0).toInt(), 1);
}

TEST_F(DatabaseTest, ATextEqualToTheOneBeforeIsSharedAnyOtherIsReadAsStored)
{
    const QString name = QStringLiteral("山田");
    const struct {
        QVariant stored;
        QString before;
        bool shared;
    } cases[] = {
        {name, name, true},
        {QStringLiteral("山田太郎"), name, false},  // longer
        {QStringLiteral("山"), name, false},        // shorter
        {QStringLiteral("山口"), name, false},      // same length
        {QVariant(), name, false},                  // NULL
        {name, QString(), false},
    };
    for (const auto& c : cases) {
        Db_Execute(db_, QStringLiteral("DELETE FROM t"));
        Db_Execute(db_, QStringLiteral("INSERT INTO t (name) VALUES (?)"), {c.stored});
        Recordset rs(db_, QStringLiteral("SELECT name FROM t"));
        // The second argument is the text read before. When the stored text equals it, that string
        // itself is returned, which saves a copy when many rows repeat a value.
        const QString text = rs.text(0, c.before);
        EXPECT_EQ(text, rs.text(0)) << c.stored.toString().toStdString();
        // Equal addresses mean one shared buffer. Comparing the texts alone could not tell a
        // shared string from an equal copy.
        EXPECT_EQ(text.constData() == c.before.constData(), c.shared) << c.stored.toString().toStdString();
    }
}

TEST_F(DatabaseTest, AnEmptyResultIsAtItsEndAtOnce)
{
    Recordset rs(db_, QStringLiteral("SELECT * FROM t"));
    EXPECT_TRUE(rs.eof());
}

TEST_F(DatabaseTest, ErrorsEndWithTheEngineNumberAndText)
{
    try {
        Recordset rs(db_, QStringLiteral("SELECT * FROM no_such_table"));
        FAIL();
    } catch (const FatalError& error) {
        EXPECT_EQ(error.number(), 1);
        EXPECT_TRUE(error.text().contains(QStringLiteral("no_such_table")));
    }
}

TEST_F(DatabaseTest, TransactionsCommitOrLeaveEverythingAsItWas)
{
    {
        Transaction t(db_);
        Db_Execute(db_, QStringLiteral("INSERT INTO t (n) VALUES (1)"));
        t.commit();
    }
    EXPECT_EQ(Count(), 1);
    // The row with 2 goes in, then the missing table throws. The transaction is destroyed without
    // a commit while the error travels to the catch, so its rollback is done before the rows are
    // counted.
    try {
        Transaction t(db_);
        Db_Execute(db_, QStringLiteral("INSERT INTO t (n) VALUES (2)"));
        Db_Execute(db_, QStringLiteral("INSERT INTO no_such_table VALUES (3)"));
        t.commit();
    } catch (const FatalError&) {
    }
    EXPECT_EQ(Count(), 1);
}

TEST_F(DatabaseTest, NestedTransactionsAreSavepoints)
{
    Transaction outer(db_);
    Db_Execute(db_, QStringLiteral("INSERT INTO t (n) VALUES (1)"));
    {
        // Ends without a commit, so only the row with 2 is taken back; the row with 1 belongs to
        // the outer transaction and stays.
        Transaction inner(db_);
        Db_Execute(db_, QStringLiteral("INSERT INTO t (n) VALUES (2)"));
    }
    {
        Transaction inner(db_);
        Db_Execute(db_, QStringLiteral("INSERT INTO t (n) VALUES (3)"));
        inner.commit();
    }
    outer.commit();
    Recordset rs(db_, QStringLiteral("SELECT group_concat(n) AS ns FROM t"));
    // 1 from the outer transaction and 3 from the committed inner one.
    EXPECT_EQ(rs.text(QStringLiteral("ns")), QStringLiteral("1,3"));
}

TEST_F(DatabaseTest, JetWildcardsBecomeSqliteOnesAndTypedSignsMatchThemselves)
{
    for (const char* name : {"山田太郎", "山田_花子", "50%off", "Yamada"})
        Db_Execute(db_, QStringLiteral("INSERT INTO t (name) VALUES (?)"), {QString::fromUtf8(name)});
    // In Jet patterns * stands for any text and ? for one character, while % and _ are plain
    // signs. So 5?%* reads as 5, one character, a percent sign, then anything, which fits 50%off.
    // A lone % fits only a name that is just that sign, and yamada finds Yamada because LIKE
    // ignores the case of ASCII letters.
    const struct {
        const char* jet;
        const char* found;
    } cases[] = {
        {"山田*", "山田_花子,山田太郎"},
        {"*", "50%off,Yamada,山田_花子,山田太郎"},
        {"山田_*", "山田_花子"},
        {"50%*", "50%off"},
        {"5?%*", "50%off"},
        {"yamada", "Yamada"},
        {"%", ""},
    };
    for (const auto& c : cases) {
        // kLikeEscape brings the comparison and its place marker. The inner query sorts the names
        // so that the joined text has a fixed order; with no match the result is NULL and reads as
        // empty text.
        Recordset rs(
            db_,
            QStringLiteral("SELECT group_concat(name) AS found FROM (SELECT name FROM t WHERE name") +
                kLikeEscape + QStringLiteral(" ORDER BY name)"),
            {Jet_Like(QString::fromUtf8(c.jet))});
        EXPECT_EQ(rs.text(QStringLiteral("found")), QString::fromUtf8(c.found)) << c.jet;
    }
}
