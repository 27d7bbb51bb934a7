/*
 * Builds the fixed list of switches anew on each call and finds the entry that a one-step move
 * would swap with.
 */
#include "search_mail/display_items.h"

QList<DisplayItem> Display_Items()
{
    return {
        {QStringLiteral("電話番号"), true},    {QStringLiteral("飼主名(漢)"), true},
        {QStringLiteral("飼主名(ｶﾅ)"), false}, {QStringLiteral("郵便番号"), false},
        {QStringLiteral("住所1"), false},      {QStringLiteral("住所2"), false},
        {QStringLiteral("ﾍﾟｯﾄ名"), true},      {QStringLiteral("ｶﾙﾃNo"), true},
    };
}

int Display_Item_Neighbour(int index, int step, int count)
{
    const int neighbour = index + step;
    // With count 8, index 7 and step 1 reach 8 and give -1.
    return index >= 0 && index < count && neighbour >= 0 && neighbour < count ? neighbour : -1;
}
