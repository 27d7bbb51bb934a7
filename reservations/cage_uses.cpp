/*
 * Picks the cage window's views out of gage_data in memory, and registers, ends and cancels uses
 * directly in gage_table. None of the writes touches gage_data, so a view shows them only after
 * the data has been read again. Each write to an existing row repeats the status_ condition in its
 * own statement, and the count of changed rows tells the caller whether the use was still in
 * progress.
 */
#include "reservations/cage_uses.h"

#include "core/date_helpers.h"
#include "core/db_access.h"
#include "platform/database.h"

namespace {

const QString kStoredDate = QStringLiteral("yyyymmdd");

// A seq_no as the key it is; text that is no number matches no row.
QVariant Seq_No_Value(const QString& seq_no)
{
    bool ok = false;
    const qlonglong value = seq_no.toLongLong(&ok);
    return ok ? QVariant(value) : QVariant(-1);
}

bool Cage_Has_Active_Use(const QString& gage_no)
{
    // Only the existence of a row matters, so rs.eof() right after opening means that the cage has
    // no use in progress.
    Recordset rs(main_db(),
                 QStringLiteral("SELECT 1 FROM gage_table WHERE gage_no = ? AND status_ = ?"
                                " AND owner_tel1 <> '' LIMIT 1"),
                 {Text_Value(gage_no), kCageUseActive});
    return !rs.eof();
}

// The stored values of the entry's fields, in the order of the statements below.
QVariantList Stored_Values(const GageRec& entry)
{
    // The order has to match both the SET list of the UPDATE and the column list of the INSERT.
    // The UPDATE appends its two WHERE values behind these eight.
    return {Text_Value(entry.gage_no),
            Text_Value(entry.owner_tel1),
            Text_Value(entry.owner_name),
            Text_Value(entry.pet_name),
            Text_Value(Date_Format(entry.from_day, kStoredDate)),
            Text_Value(Date_Format(entry.to_day, kStoredDate)),
            Text_Value(entry.notice),
            kCageUseActive};
}

QString Cage_Text(int cage)
{
    return QStringLiteral("ゲージNo「") + QString::number(cage) + QStringLiteral("」");
}

}  // namespace

bool Cage_Use_Active(const GageRec& use)
{
    return !use.owner_tel1.isEmpty() && use.status_ == kCageUseActive;
}

std::array<GageRec, kCageCount> Cage_Status_Uses()
{
    std::array<GageRec, kCageCount> status;
    for (int cage = 1; cage <= kCageCount; ++cage) {
        // gage_data is indexed by the cage number itself and status from 0, so cage 20 lands in
        // status[19].
        for (const GageRec& use : gage_data[cage]) {
            if (Cage_Use_Active(use))
                status[cage - 1] = use;
        }
    }
    return status;
}

QList<GageRec> Cage_History_Uses(int cage)
{
    QList<GageRec> uses;
    if (cage < 0 || cage >= kGageCageCount)
        return uses;
    for (const GageRec& use : gage_data[cage]) {
        if (!use.owner_tel1.isEmpty())
            uses.append(use);
    }
    return uses;
}

int Cage_Open_Choice(const QString& tag, const std::array<GageRec, kCageCount>& status)
{
    bool ok = false;
    const int tagged = tag.trimmed().toInt(&ok);
    // " 7 " opens cage 7; "0", "21" and "" go on to the search for a free cage.
    if (ok && tagged >= 1 && tagged <= kCageCount)
        return tagged;
    for (int cage = 1; cage <= kCageCount; ++cage) {
        if (status[cage - 1].owner_tel1.isEmpty())
            return cage;
    }
    return 1;
}

CageRegister Cage_Use_Register(const GageRec& entry, const QString& shown_seq_no, const QString& entry_seq_no)
{
    // With shown "12", an entry "12" is a change and an entry "" or "9" is refused. With shown ""
    // a use is added, whatever entry_seq_no holds.
    const bool change = !shown_seq_no.isEmpty() && shown_seq_no == entry_seq_no;
    if (!change && !shown_seq_no.isEmpty())
        return CageRegister::CageInUse;
    QVariantList values = Stored_Values(entry);
    // The check for a use in progress and the INSERT share this transaction, so no other PC can
    // take the cage between them.
    Transaction transaction(main_db());
    if (change) {
        values.append(Seq_No_Value(shown_seq_no));
        values.append(kCageUseActive);
        // The SET list writes status_ "0" again, so without the condition on the old status_ this
        // would bring an ended use back to life.
        const int changed = Db_Execute(
            main_db(),
            QStringLiteral(
                "UPDATE gage_table SET gage_no = ?, owner_tel1 = ?, owner_name = ?, pet_name = ?,"
                " from_day = ?, to_day = ?, notice = ?, status_ = ? WHERE seq_no = ? AND status_ = ?"),
            values);
        transaction.commit();
        return changed > 0 ? CageRegister::Changed : CageRegister::UseEnded;
    }
    if (Cage_Has_Active_Use(entry.gage_no))
        return CageRegister::CageInUse;
    Db_Execute(
        main_db(),
        QStringLiteral("INSERT INTO gage_table (gage_no, owner_tel1, owner_name, pet_name, from_day, to_day,"
                       " notice, status_) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        values);
    transaction.commit();
    return CageRegister::Added;
}

bool Cage_Use_End(const QString& seq_no)
{
    return Db_Execute(main_db(),
                      QStringLiteral("UPDATE gage_table SET status_ = ? WHERE seq_no = ? AND status_ = ?"),
                      {kCageUseEnded, Seq_No_Value(seq_no), kCageUseActive}) > 0;
}

bool Cage_Use_Cancel(const QString& seq_no)
{
    return Db_Execute(main_db(), QStringLiteral("DELETE FROM gage_table WHERE seq_no = ? AND status_ = ?"),
                      {Seq_No_Value(seq_no), kCageUseActive}) > 0;
}

QString Cage_End_Question(int cage)
{
    return Cage_Text(cage) + QStringLiteral("を利用終了しますか？");
}

QString Cage_Cancel_Question(int cage)
{
    return Cage_Text(cage) + QStringLiteral("の内容を取り消しますか？\r\n※履歴に残りません。");
}

QString Cage_In_Use_Message(int cage)
{
    return Cage_Text(cage) + QStringLiteral("は利用中です。登録できませんでした。");
}

QString Cage_Use_Ended_Message(int cage)
{
    return Cage_Text(cage) + QStringLiteral("の利用は終了または取り消されています。登録できませんでした。");
}
