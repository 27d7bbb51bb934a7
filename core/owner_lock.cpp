#include "core/owner_lock.h"

#include "core/app_state.h"
#include "core/db_access.h"
#include "platform/database.h"

namespace {

const QString kLocked = QStringLiteral("lock");

// "lock" when a PC other than this one holds the owner.
QString Holder_Check(const QVariant& owner_tel)
{
    const Recordset rs(main_db(), QStringLiteral("SELECT pc_name FROM owner_lock_table WHERE owner_tel = ?"),
                       {owner_tel});
    return !rs.eof() && rs.text(0) != computer_name ? kLocked : QString();
}

}  // namespace

QString Owner_Lock(const QString& command, const OwnerRec& owner)
{
    // An empty number is a key like any other, never NULL (which no "=" finds).
    const QVariant tel = Text_Value(owner.owner_tel1);
    if (command == QLatin1String("lock")) {
        // Insert-if-absent and the read of the holder in one write transaction:
        // of two PCs taking a free owner at once, one inserts and the other
        // reads that it holds the owner.
        Transaction transaction(main_db());
        Db_Execute(main_db(),
                   QStringLiteral("INSERT INTO owner_lock_table (owner_tel, status, pc_name, form)"
                                  " SELECT ?, '', ?, '' WHERE NOT EXISTS"
                                  " (SELECT 1 FROM owner_lock_table WHERE owner_tel = ?)"),
                   {tel, computer_name, tel});
        const QString result = Holder_Check(tel);
        transaction.commit();
        return result;
    }
    if (command == QLatin1String("unlock")) {
        Db_Execute(main_db(),
                   QStringLiteral("DELETE FROM owner_lock_table WHERE owner_tel = ? AND pc_name = ?"),
                   {tel, computer_name});
    } else if (command == QLatin1String("all_unlock")) {
        Db_Execute(main_db(), QStringLiteral("DELETE FROM owner_lock_table WHERE pc_name = ?"),
                   {computer_name});
    } else if (command == QLatin1String("check")) {
        return Holder_Check(tel);
    }
    return QString();
}
