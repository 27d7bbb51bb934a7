/*
 * Looks a Windows font name up in a small fixed table, by exact comparison after trimming, and
 * answers with the family to use.
 */
#include "platform/widgets/fonts.h"

#include <QList>
#include <utility>

namespace {

const QList<std::pair<QString, QString>>& Font_Map()
{
    static const QList<std::pair<QString, QString>> map = {
        {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")},
        {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")},
        {QStringLiteral("ＭＳ 明朝"), QStringLiteral("IPAMincho")},
        {QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho")},
    };
    return map;
}

}  // namespace

QString Font_Family(const QString& windows_name)
{
    const QString name = windows_name.trimmed();
    for (const auto& [windows, family] : Font_Map()) {
        if (windows == name)
            return family;
    }
    // The argument goes back untrimmed, so blanks around an unmapped name survive, while a mapped
    // name with blanks around it still finds its family.
    return windows_name;
}

QStringList Font_Mapped_Names()
{
    QStringList names;
    for (const auto& entry : Font_Map())
        names << entry.first;
    return names;
}
