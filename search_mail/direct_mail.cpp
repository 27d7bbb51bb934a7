/*
 * Runs one UPDATE per telephone number inside a single transaction and takes the changed row count
 * as the sign that the owner exists.
 */
#include "search_mail/direct_mail.h"

#include "core/db_access.h"
#include "platform/database.h"

std::vector<bool> Owners_Dm_Set(const QStringList& tels, const QString& value)
{
    std::vector<bool> found;
    Transaction transaction(main_db());
    for (const QString& tel : tels) {
        const int changed =
            Db_Execute(main_db(), QStringLiteral("UPDATE owner_table SET owner_dm = ? WHERE owner_tel1 = ?"),
                       {Text_Value(value), Text_Value(tel)});
        // Keeps the order of tels, one result per number, repeated numbers included.
        found.push_back(changed > 0);
    }
    transaction.commit();
    return found;
}
