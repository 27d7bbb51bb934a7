/*
 * Plays a second computer by means of a second SQLite connection that opens a transaction and
 * keeps it until let_go() rolls it back.
 */
#include "tests/support/other_pc.h"

#include "core/db_access.h"
#include "core/ini_files.h"
#include "platform/database.h"

#include <utility>

namespace {

const QString kOtherPc = QStringLiteral("other_pc");
constexpr int kBusyTimeoutMs = 15000;

void Main_Db_Reopen(int timeout_ms)
{
    // The timeout is set before the reopening so that the new connection can take it up; a closed
    // database stays closed.
    db_busy_timeout_ms = timeout_ms;
    if (DB_Is_Open()) {
        DB_Close();
        DB_Open();
    }
}

}  // namespace

OtherPcHolding::OtherPcHolding(Hold hold, int timeout_ms)
{
    Main_Db_Reopen(timeout_ms);
    const QSqlDatabase db = Sqlite_Open(kOtherPc, db_setting.db_folder + db_setting.db_file);
    // Both forms take their lock at once, whereas a plain BEGIN would lock nothing until the first
    // statement.
    Db_Execute(
        db, hold == Hold::Exclusive ? QStringLiteral("BEGIN EXCLUSIVE") : QStringLiteral("BEGIN IMMEDIATE"));
}

OtherPcHolding::~OtherPcHolding()
{
    let_go();
    Main_Db_Reopen(kBusyTimeoutMs);
}

void OtherPcHolding::let_go()
{
    // Only the first call rolls back, so the destructor may follow an explicit let_go().
    if (!std::exchange(holding_, false))
        return;
    Db_Execute(QSqlDatabase::database(kOtherPc, false), QStringLiteral("ROLLBACK"));
    Sqlite_Close(kOtherPc);
}
