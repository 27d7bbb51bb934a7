/*
 * Keeps the choices of combo boxes in code_table, each list found by the box's objectName.
 * Loading, adding and deleting all read the list through Entries and judge equality with Compare,
 * so they agree on what counts as the same entry.
 */
#include "core/widgets/pick_lists.h"

#include "core/db_access.h"
#include "platform/database.h"

#include <QComboBox>
#include <algorithm>

namespace {

// The rowid lets a deletion hit exactly one row even when several hold equal texts.
struct Entry {
    QVariant rowid;
    QString text;
};

// The list's entries, oldest first.
QList<Entry> Entries(const QString& list)
{
    QList<Entry> entries;
    Recordset rs(main_db(),
                 QStringLiteral("SELECT rowid, code_text FROM code_table WHERE code = ? ORDER BY rowid"),
                 {list});
    for (; !rs.eof(); rs.move_next())
        entries.append(Entry{rs.value(0), rs.text(1)});
    return entries;
}

// Entries compare and sort with their case folded ("Shiba" and "SHIBA" are one).
int Compare(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

// The first entry equal to text, or none.
QVariant Entry_Of(const QString& list, const QString& text)
{
    // Entries come oldest first, so the oldest match wins; an invalid QVariant means no match.
    for (const Entry& entry : Entries(list)) {
        if (Compare(entry.text, text) == 0)
            return entry.rowid;
    }
    return QVariant();
}

}  // namespace

void Combo_Item_Load(QComboBox* combo)
{
    combo->clear();
    QList<Entry> entries = Entries(combo->objectName());
    // A stable sort leaves entries that differ only in case in their stored order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return Compare(a.text, b.text) < 0; });
    for (const Entry& entry : entries)
        combo->addItem(entry.text);
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
}

void Combo_Item_Add(QComboBox* combo)
{
    const QString text = combo->currentText();
    if (text.isEmpty())
        return;
    // The look-up and the insert share one transaction, which is committed even when the entry
    // exists and nothing was written.
    Transaction transaction(main_db());
    if (!Entry_Of(combo->objectName(), text).isValid())
        Db_Execute(main_db(), QStringLiteral("INSERT INTO code_table (code, code_text) VALUES (?, ?)"),
                   {combo->objectName(), text});
    transaction.commit();
}

void Combo_Item_Delete(QComboBox* combo)
{
    const QVariant rowid = Entry_Of(combo->objectName(), combo->currentText());
    if (rowid.isValid())
        Db_Execute(main_db(), QStringLiteral("DELETE FROM code_table WHERE rowid = ?"), {rowid});
}
