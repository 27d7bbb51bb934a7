/*
 * Decides what the next drawn item will be and how items look. Arming a palette entry or the
 * free-text button reserves a free layout record in select_item, and the entry's frame shape
 * doubles as the flag that it is armed. The font boxes and alignment options go through one path
 * that changes either the framed item's look or, without one, the look of the free-text box.
 * Clicking an item or that box runs the other way and shows its look in the controls.
 */
#include "search_mail/windows/postcard_editor.h"

#include "platform/widgets/twips.h"
#include "search_mail/postcard_palette.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextEdit>

// The palette, the free-text button, the font boxes, the alignment options
// and the frame switches.

namespace {

const QString kDrawNotice = QStringLiteral("右側レイアウト枠にカーソルを移動し、左ドラッグで描きます。");
const QString kNoFreeRecord = QStringLiteral("これ以上、文字を追加できません。");

void Border_Set(QLabel* label, bool on)
{
    label->setFrameShape(on ? QFrame::Box : QFrame::NoFrame);
}

// Shows the entry, when there is one, as the box's choice.
void Combo_Choose(QComboBox* box, int index)
{
    if (index < 0)
        return;
    // Without the blocker, showing a look would emit the same index signals as a change of choice.
    const QSignalBlocker block(box);
    box->setCurrentIndex(index);
}

}  // namespace

// The border is the armed state itself, so whatever removes the frame also disarms the entry.
bool Form12::Palette_Armed(int kind) const
{
    return Label1[kind]->frameShape() != QFrame::NoFrame;
}

void Form12::Palette_Place()
{
    const DmPalettePlaces places = Dm_Palette_Places(page_open_);
    for (int page = 1; page < 3; ++page) {
        Command3[page]->move(Twips(kDmPaletteLeft), Twips(places.button_top[page]));
        Frame4[page]->move(Twips(kDmPaletteLeft), Twips(places.page_top[page]));
    }
}

void Form12::Command3_Click(int page)
{
    // The flag must flip before Palette_Place, which works out the positions from page_open_.
    page_open_[page] = !page_open_[page];
    Frame4[page]->setVisible(page_open_[page]);
    Palette_Place();
}

bool Form12::Record_Reserve()
{
    // When no record is free, both members hold kDmNoItem and the notice replaces the drawing hint
    // the callers have just shown.
    select_item = Dm_First_Free();
    reserved_item_ = select_item;
    if (select_item != kDmNoItem)
        return true;
    system_message->setText(kNoFreeRecord);
    return false;
}

void Form12::Label1_Click(int kind)
{
    system_message->setText(kDrawNotice);
    dm_item_reset();
    for (QLabel* entry : Label1)
        Border_Set(entry, false);
    // The loop above clears the other borders first, so one entry at most is armed. If no record
    // can be reserved, this border comes off again and draw_kind keeps its earlier value.
    Border_Set(Label1[kind], true);
    if (Record_Reserve())
        draw_kind = kind;
    else
        Border_Set(Label1[kind], false);
}

void Form12::Command5_Click()
{
    system_message->setText(kDrawNotice);
    dm_item_reset();
    draw_kind = kDmKindFreeText;
    if (!Record_Reserve())
        return;
    Label1[kDmKindFreeText]->setToolTip(Text3->toPlainText());
    Border_Set(Label1[kDmKindFreeText], true);
}

int Form12::Font_Target() const
{
    // The range test comes first because select_item may hold kDmNoItem or a record without a
    // widget; the index is then not used.
    if (select_item >= 0 && select_item < kDmLayoutSize &&
        dm_item[select_item]->frameShape() != QFrame::NoFrame)
        return select_item;
    return -1;
}

// Applies change to one look and redraws what shows it, so the handlers need not know whether an
// item is selected.
template <class Change>
void Form12::Target_Look_Change(Change change)
{
    const int target = Font_Target();
    if (target < 0) {
        change(text3_look_);
        Text3_Look_Show();
        return;
    }
    change(dm_layout[target].look);
    Item_Show(target);
}

void Form12::Combo1_Click()
{
    Target_Look_Change([this](DmLook& look) { look.font_name = Combo1->currentText(); });
}

void Form12::Combo2_Click()
{
    bool ok = false;
    // Text that is not a number leaves ok false and no look is touched.
    const float size = Combo2->currentText().toFloat(&ok);
    if (ok)
        Target_Look_Change([size](DmLook& look) { look.font_size = size; });
}

void Form12::Combo3_Click()
{
    const int entry = Combo3->currentIndex();
    if (entry < 0)
        return;
    Target_Look_Change([entry](DmLook& look) {
        look.bold = Dm_Style_Bold(entry);
        look.italic = Dm_Style_Italic(entry);
    });
}

void Form12::Option1_Click(int index)
{
    Target_Look_Change([index](DmLook& look) { look.alignment = Dm_Option_Alignment(index); });
}

void Form12::Font_Size_Link(QWidget* target)
{
    // For a widget outside dm_item the search gives the end position, which falls through to
    // text3_look_; Text3_Click relies on this.
    const auto index = std::find(dm_item.begin(), dm_item.end(), target) - dm_item.begin();
    const DmLook look = index < kDmLayoutSize ? dm_layout[index].look : text3_look_;
    // The boxes only show the look: the item keeps its own (a size of 10.5
    // shows as "11") until a box is chosen.
    Combo_Choose(Combo1, Combo1->findText(look.font_name));
    Combo_Choose(Combo2, Combo2->findText(Dm_Size_Entry(look.font_size)));
    Combo_Choose(Combo3, Dm_Style_Entry(look.bold, look.italic));
    Option1[Dm_Alignment_Option(look.alignment)]->setChecked(true);
}

void Form12::mnuStamp_Click()
{
    Option2_Click();
}

void Form12::mnuPostal_Click()
{
    Option2_Click();
}

void Form12::Text3_Click()
{
    dm_item_reset();
    Font_Size_Link(Text3);
}
