/*
 * Maps reservation category numbers to their display names and back; the names are empty until
 * Schedule_Kind_Names_Init has filled the shared table.
 */
#include "core/categories.h"

std::array<QString, kScheduleKindNameCount> schedule_kind_names;

void Schedule_Kind_Names_Init()
{
    schedule_kind_names = {
        QStringLiteral("狂犬病ワクチン"), QStringLiteral("混合ワクチン"), QStringLiteral("ウイルスチェック"),
        QStringLiteral("フィラリア予防"), QStringLiteral("ノミ予防"),     QStringLiteral("診断"),
        QStringLiteral("トリミング"),     QStringLiteral("全ての日程"),
    };
}

QString Reserve_Kind_Name(int no)
{
    if (no < 0 || no >= kScheduleKindNameCount)
        return QString();
    return schedule_kind_names[no];
}

QString Reserve_Kind_Name(const QString& no, const QString& mode)
{
    if (mode == QLatin1String("rev")) {
        for (int i = 0; i < kScheduleKindNameCount; ++i) {
            // The first match wins. Entries 8 to 10 are empty, so after the names are set an empty
            // name gives "8".
            if (schedule_kind_names[i] == no)
                return QString::number(i);
        }
        return QString();
    }
    bool ok = false;
    const int number = no.trimmed().toInt(&ok);
    return ok ? Reserve_Kind_Name(number) : QString();
}
