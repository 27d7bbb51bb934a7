/*
 * Turns the rows of owner_lock_table into comma-joined lines, and reads the telephone number and
 * PC back out of a line by field position. The column order of the query is therefore a format
 * that the question and the delete rely on.
 */
#include "settings/lock_monitor.h"

#include "core/db_access.h"
#include "platform/database.h"

QStringList Lock_Monitor_Lines()
{
    QStringList lines;
    Recordset rs(
        main_db(),
        QStringLiteral("SELECT owner_tel, status, pc_name, form FROM owner_lock_table ORDER BY rowid"));
    for (; !rs.eof(); rs.move_next())
        lines << QStringList{rs.text(0), rs.text(1), rs.text(2), rs.text(3)}.join(QLatin1Char(','));
    return lines;
}

QString Lock_Monitor_Tel(const QString& line)
{
    return line.section(QLatin1Char(','), 0, 0);
}

QString Lock_Monitor_Pc(const QString& line)
{
    // Fields count from 0 and empty ones keep their place, so "03-1234-5678,,PC-B," gives "PC-B".
    return line.section(QLatin1Char(','), 2, 2);
}

QString Lock_Monitor_Delete_Question(const QString& line)
{
    return QStringLiteral("「") + Lock_Monitor_Tel(line) + QStringLiteral("」（") + Lock_Monitor_Pc(line) +
           QStringLiteral("）の排他情報を削除します。よろしいですか？");
}

void Lock_Monitor_Delete(const QString& owner_tel, const QString& pc_name)
{
    Db_Execute(main_db(), QStringLiteral("DELETE FROM owner_lock_table WHERE owner_tel = ? AND pc_name = ?"),
               {Text_Value(owner_tel), Text_Value(pc_name)});
}
