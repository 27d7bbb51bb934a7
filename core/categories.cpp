#include "core/categories.h"

std::array<QString, kScheduleKindCount> schedule_kind_names;

void Schedule_Kind_Names_Init()
{
    schedule_kind_names = {
        QStringLiteral("狂犬病ワクチン"), QStringLiteral("混合ワクチン"), QStringLiteral("ウイルスチェック"),
        QStringLiteral("フィラリア予防"), QStringLiteral("ノミ予防"),     QStringLiteral("診断"),
        QStringLiteral("トリミング"),     QStringLiteral("全ての日程"),
    };
}
