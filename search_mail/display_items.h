#pragma once

#include <QList>
#include <QString>

// The items the owner search list could show, for the display-items dialog.
struct DisplayItem {
    QString name;
    bool shown = false;  // the item's switch

    bool operator==(const DisplayItem&) const = default;
};

// The eight items in their order: "電話番号", "飼主名(漢)" … "ｶﾙﾃNo", the
// telephone number, the owner's name, the pet's name and カルテNo switched on.
QList<DisplayItem> Display_Items();

// The entry that "↑" (step -1) or "↓" (step 1) exchanges the entry at index
// with; -1 when there is none (the first entry up, the last one down).
int Display_Item_Neighbour(int index, int step, int count);
