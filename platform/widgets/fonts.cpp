#include "platform/widgets/fonts.h"

#include <QHash>

QString Font_Family(const QString& windows_name)
{
    static const QHash<QString, QString> families = {
        {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")},
        {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")},
        {QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho")},
        {QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho")},
    };
    return families.value(windows_name.trimmed(), windows_name);
}
