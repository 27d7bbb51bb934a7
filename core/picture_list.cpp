/*
 * Keeps the photos of the current owner and pet in picture_list: Picture_List_Load fills it and
 * Picture_Comment_Update writes it back. The first empty owner_tel1 ends the list, so the array
 * has one entry more than the query may return.
 */
#include "core/picture_list.h"

#include "core/db_access.h"
#include "core/records.h"
#include "platform/database.h"

std::array<PictureRec, kPictureListMax + 1> picture_list;

void Picture_List_Load()
{
    // Cleared before the check, so that an early return does not leave the photos of the pet
    // before.
    picture_list.fill(PictureRec{});
    if (owner_record.found != -1 || pet_record.found != -1)
        return;
    Recordset rs(main_db(),
                 QStringLiteral("SELECT owner_tel1, owner_name, pet_name, yyyymmdd, hhmmss, comment"
                                " FROM picture_table WHERE owner_tel1 = ? AND pet_name = ?"
                                " ORDER BY yyyymmdd, hhmmss, rowid LIMIT ?"),
                 {owner_record.owner_tel1, pet_record.pet_name, kPictureListMax});
    for (int i = 0; !rs.eof(); rs.move_next(), ++i)
        picture_list[i] = PictureRec{rs.text(0), rs.text(1), rs.text(2), rs.text(3), rs.text(4), rs.text(5)};
}

void Picture_Comment_Update()
{
    Transaction transaction(main_db());
    for (const PictureRec& entry : picture_list) {
        if (entry.owner_tel1.isEmpty())
            break;
        // Entries carry no rowid, so the row is found by owner, pet, date and time; these must
        // stay unchanged between loading and saving. The lowest rowid is taken when several rows
        // match.
        Db_Execute(main_db(),
                   QStringLiteral("UPDATE picture_table SET owner_tel1 = ?, owner_name = ?, pet_name = ?,"
                                  " yyyymmdd = ?, hhmmss = ?, comment = ? WHERE rowid = (SELECT rowid"
                                  " FROM picture_table WHERE owner_tel1 = ? AND pet_name = ? AND yyyymmdd = ?"
                                  " AND hhmmss = ? ORDER BY rowid LIMIT 1)"),
                   {entry.owner_tel1, entry.owner_name, entry.pet_name, entry.yyyymmdd, entry.hhmmss,
                    entry.comment, entry.owner_tel1, entry.pet_name, entry.yyyymmdd, entry.hhmmss});
    }
    transaction.commit();
}
