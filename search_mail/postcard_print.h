#pragma once

#include "search_mail/postcard_layout.h"

#include <QRectF>
#include <vector>

// A postcard as printed: the report layout "DM_HAGAKI.PRP" with its stamp
// frame, the seven postal-code boxes and their digits, under the layout
// items of the edited side drawn in millimetres from the card's corner.

inline const QString kDmCardLayout = QStringLiteral("DM_HAGAKI.PRP");
inline const QString kDmStampField = QStringLiteral("stamp");
// The fields of postal-code box n (1 to 7) and of its digit: "post1", "y1" …
QString Dm_Post_Field(int n);
QString Dm_Digit_Field(int n);

// The format passed for an item's alignment: left 0, centre 1, right 2.
int Dm_Print_Format(int alignment);
// An item's place in millimetres: from (left, top) to (left + width,
// top + height), each converted by Twip_To_Milli.
QRectF Dm_Print_Rect(const DmRect& place);

struct DmPrintItem {
    bool logo = false;  // a picture: text is its file
    QRectF mm;
    QString text;
    DmLook look;
    int format = 0;
};
// The items of the used records of the side, in record order, for
// owner_record, pet_record, hospital_info and environment_setting: a data
// item with its kind's text (Dm_Item_Text of Dm_Data_Texts), a free text with
// its own text, a logo with the settings' logo path whether that file exists
// or not; a logo is left out while that path is empty.
std::vector<DmPrintItem> Dm_Print_Items(int side);
