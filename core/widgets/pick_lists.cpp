#include "core/widgets/pick_lists.h"

#include "core/db_access.h"
#include "platform/database.h"

#include <QComboBox>

void Combo_Item_Load(QComboBox* combo)
{
    combo->clear();
    Recordset rs(main_db(),
                 QStringLiteral("SELECT code_text FROM code_table WHERE code = ? ORDER BY code_text"),
                 {combo->objectName()});
    for (; !rs.eof(); rs.move_next())
        combo->addItem(rs.text(0));
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
}

void Combo_Item_Add(QComboBox* combo)
{
    const QString text = combo->currentText();
    if (text.isEmpty())
        return;
    Db_Execute(main_db(),
               QStringLiteral("INSERT INTO code_table (code, code_text) SELECT ?, ? WHERE NOT EXISTS"
                              " (SELECT 1 FROM code_table WHERE code = ? AND code_text = ?)"),
               {combo->objectName(), text, combo->objectName(), text});
}

void Combo_Item_Delete(QComboBox* combo)
{
    Db_Execute(main_db(),
               QStringLiteral("DELETE FROM code_table WHERE rowid = (SELECT rowid FROM code_table"
                              " WHERE code = ? AND code_text = ? ORDER BY rowid LIMIT 1)"),
               {combo->objectName(), combo->currentText()});
}
