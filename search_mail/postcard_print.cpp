/*
 * Turns the layout records of one side of the card into a list ready for printing, with places in
 * millimetres and texts already filled in. Dm_Print_Items walks dm_layout in order and uses the
 * other helpers for each record it keeps.
 */
#include "search_mail/postcard_print.h"

#include "core/records.h"
#include "core/settings_store.h"
#include "core/text_helpers.h"

QString Dm_Post_Field(int n)
{
    return QStringLiteral("post%1").arg(n);
}

QString Dm_Digit_Field(int n)
{
    return QStringLiteral("y%1").arg(n);
}

int Dm_Print_Format(int alignment)
{
    // The codes for right and centre change places here: layout value 1 (right) prints as 2, and 2
    // (centre) as 1.
    switch (alignment) {
        case kDmAlignRight:
            return 2;
        case kDmAlignCenter:
            return 1;
        default:
            return 0;
    }
}

QRectF Dm_Print_Rect(const DmRect& place)
{
    // The far corner is converted as a sum, not as a separately converted width and height.
    return QRectF(QPointF(Twip_To_Milli(place.left), Twip_To_Milli(place.top)),
                  QPointF(Twip_To_Milli(place.left + place.width), Twip_To_Milli(place.top + place.height)));
}

std::vector<DmPrintItem> Dm_Print_Items(int side)
{
    const std::array<QString, kDmKindCount> texts = Dm_Data_Texts();
    std::vector<DmPrintItem> items;
    for (const DmLayoutRec& rec : dm_layout) {
        if (!Dm_Item_Shown(rec, side))
            continue;
        DmPrintItem item;
        item.mm = Dm_Print_Rect(rec.place);
        item.look = rec.look;
        if (rec.kind == kDmKindLogo) {
            if (environment_setting.logo_path.isEmpty())
                continue;
            item.logo = true;
            item.text = environment_setting.logo_path;
        } else {
            item.text = rec.kind == kDmKindFreeText ? rec.text : Dm_Item_Text(rec.kind, texts.at(rec.kind));
            item.format = Dm_Print_Format(rec.look.alignment);
        }
        items.push_back(item);
    }
    return items;
}
