/*
 * Finds an owner by a telephone number without hyphens; only the stored side is stripped, so
 * "12-34" matches tel "1234" but not tel "12-34".
 */
#include "core/tel_match.h"

#include "core/db_access.h"
#include "platform/database.h"

#include <QStringList>

bool Owner_Tel_Match(const QString& tel, OwnerRec& rec)
{
    // The numbers are collected first, so this recordset is gone before Owner_Read runs its own
    // queries.
    QStringList matches;
    {
        Recordset rs(
            main_db(),
            QStringLiteral("SELECT owner_tel1 FROM owner_table WHERE replace(owner_tel1, '-', '') = ?"
                           " ORDER BY owner_tel1, rowid"),
            {tel});
        for (; !rs.eof(); rs.move_next())
            matches << rs.text(0);
    }
    // An owner deleted since the query is passed over.
    for (const QString& stored : matches) {
        Owner_Read(stored, QStringLiteral("="), rec);
        if (rec.found == -1)
            return true;
    }
    return false;
}
