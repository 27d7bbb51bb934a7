/*
 * Turns the postal-code box's text into an address, or into a notice when its region has no data.
 * Both paths strip the first hyphen and test the length before they query a database.
 */
#include "owners/address_fill.h"

#include "core/message_table.h"
#include "core/postal_db.h"

QString Postal_Code_From_Input(const QString& owner_post)
{
    QString code = owner_post;
    const qsizetype hyphen = code.indexOf(QLatin1Char('-'));
    if (hyphen >= 0)
        code.remove(hyphen, 1);
    return code;
}

std::optional<QString> Address_From_Postal_Input(const QString& owner_post, bool search_off)
{
    if (search_off)
        return std::nullopt;
    const QString code = Postal_Code_From_Input(owner_post);
    // Counts characters, not digits: "12-34-56" becomes "1234-56" and passes.
    if (code.size() != 7)
        return std::nullopt;
    return Postal_Address_Find(code);
}

QString Address_Fill_Notice(const QString& owner_post, bool search_off)
{
    const QString code = Postal_Code_From_Input(owner_post);
    if (search_off || code.size() != 7 || Postal_Range_Holds(code))
        return QString();
    return Message_Get(QStringLiteral("E000-000"),
                       QStringLiteral("この地域の郵便番号データベースが空です。"));
}
