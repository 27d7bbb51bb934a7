/*
 * Loads the boarding cage uses from the database into one list per cage, indexed by cage number; a
 * reload replaces what was in memory.
 */
#include "core/cage_table.h"

#include "core/db_access.h"
#include "platform/database.h"

std::array<QList<GageRec>, kGageCageCount> gage_data;

void Gage_Data_Read()
{
    for (QList<GageRec>& uses : gage_data)
        uses.clear();
    Recordset rs(
        main_db(),
        QStringLiteral("SELECT seq_no, gage_no, owner_tel1, owner_name, pet_name, from_day, to_day,"
                       " notice, status_ FROM gage_table ORDER BY gage_no, status_, seq_no, to_day"));
    for (; !rs.eof(); rs.move_next()) {
        bool ok = false;
        const int cage = rs.text(1).trimmed().toInt(&ok);
        // gage_no is text, so a row with "41" or "A1" is dropped before it could index outside the
        // array.
        if (!ok || cage < 0 || cage >= kGageCageCount)
            continue;
        gage_data[cage].append(GageRec{rs.text(0), rs.text(1), rs.text(2), rs.text(3), rs.text(4), rs.text(5),
                                       rs.text(6), rs.text(7), rs.text(8)});
    }
}
