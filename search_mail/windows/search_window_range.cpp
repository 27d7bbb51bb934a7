/*
 * Ties together the range boxes, the highlighted rows and the print flags in column kColPrintFlag.
 * A click or arrow key highlights rows through Grid_Select, and Boxes_From_Tag copies the row
 * numbers from the grid's tag into the boxes. page_Change checks the boxes and keeps the verdict
 * as their background colour, which Range_Valid reads back. print_mark rebuilds the flags from the
 * chosen option and the boxes, so flags set by clicks last only until then.
 */
#include "core/widgets/flex_grid.h"
#include "core/widgets/grid_helpers.h"
#include "core/widgets/input_boxes.h"
#include "core/widgets/up_down.h"
#include "platform/widgets/colors.h"
#include "search_mail/print_range.h"
#include "search_mail/windows/search_window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

// The print range of the search window: the range boxes and their check,
// the spins, and the marking clicks and keys of the result grid.

namespace {

constexpr int kPageRows = 35;

RangeTexts Texts(const std::array<QLineEdit*, 3>& page)
{
    return {page[kBoxStart]->text(), page[kBoxEnd]->text(), page[kBoxNo]->text()};
}

}  // namespace

int Form10::Result_Rows() const
{
    return Grid_DB->rows() - 1;
}

void Form10::Flags_Clear()
{
    for (int row = 1; row < Grid_DB->rows(); ++row)
        Grid_DB->setTextMatrix(row, kColPrintFlag, QString());
}

void Form10::Flag_Set(int row)
{
    Grid_DB->setTextMatrix(row, kColPrintFlag, kPrintFlag);
}

bool Form10::Range_Valid() const
{
    return std::all_of(page.begin(), page.end(),
                       [](const QLineEdit* box) { return Box_Back_Color(box) == Ole_Color(kColorWindow); });
}

RangeOption Form10::Range_Option() const
{
    // The index is cast straight to RangeOption, so the buttons must stand in the order of its
    // values. With no button checked the range is All.
    for (int i = 0; i < 3; ++i) {
        if (Option1[i]->isChecked())
            return static_cast<RangeOption>(i);
    }
    return RangeOption::All;
}

void Form10::print_mark()
{
    Grid_DB->setRedraw(false);
    Flags_Clear();
    for (const int row : Print_Mark_Rows(Range_Option(), Texts(page), Result_Rows()))
        Flag_Set(row);
    Grid_DB->setRedraw(true);
}

void Form10::page_Change(int index)
{
    const std::array<SpinBounds, 2> bounds = {SpinBounds{UpDown1[0]->Min(), UpDown1[0]->Max()},
                                              SpinBounds{UpDown1[1]->Min(), UpDown1[1]->Max()}};
    const RangeCheck check = Range_Box_Check(index, Texts(page), bounds, Result_Rows());
    // The check gives a verdict on all three boxes, so a change in one can recolour another.
    for (int i = 0; i < 3; ++i)
        Box_Back_Color_Set(page[i], check.valid[i] ? kColorWindow : kColorInputError);
    // There are spins for the start and end boxes only; the check must give no spin value for the
    // No box, or the index runs past UpDown1.
    if (check.spin_value)
        UpDown1[index]->setValue(*check.spin_value);
}

void Form10::Option1_Click(int index)
{
    if (index == static_cast<int>(RangeOption::All)) {
        // All does not depend on the boxes, so their error colours are cleared and Range_Valid
        // passes whatever text they hold.
        for (QLineEdit* box : page)
            Box_Back_Color_Set(box, kColorWindow);
    } else if (index == static_cast<int>(RangeOption::StartEnd)) {
        page_Change(kBoxStart);
    }
}

void Form10::UpDown1_DownClick(int index)
{
    UpDown* spin = UpDown1[index];
    // An empty box starts from the far end: with bounds 1 to 12, down shows "12" and up shows "1".
    if (page[index]->text().isEmpty())
        spin->setValue(spin->Max());
    page[index]->setText(QString::number(spin->Value()));
}

void Form10::UpDown1_UpClick(int index)
{
    UpDown* spin = UpDown1[index];
    if (page[index]->text().isEmpty())
        spin->setValue(spin->Min());
    page[index]->setText(QString::number(spin->Value()));
}

void Form10::Boxes_From_Tag()
{
    const QStringList rows = Grid_DB->tag().split(QLatin1Char(','));
    page[kBoxStart]->setText(rows.value(0));
    page[kBoxEnd]->setText(rows.value(1));
    page[kBoxNo]->setText(rows.value(1));
}

void Form10::Grid_DB_MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& pos)
{
    const int under = Grid_DB->mouseRow();
    // Row 0 is the heading, so a click there or below the last result changes nothing.
    if (Result_Rows() < 1 || under < 1 || under > Result_Rows())
        return;
    if (button == Qt::LeftButton) {
        const bool shift = modifiers & Qt::ShiftModifier;
        const bool ctrl = modifiers & Qt::ControlModifier;
        if (!shift && !ctrl)
            Row_Flag_Alone();
        if (shift) {
            Grid_Select(Grid_DB, QStringLiteral("line_Multi"));
            Boxes_From_Tag();
            Flags_Clear();
            const QStringList rows = Grid_DB->tag().split(QLatin1Char(','));
            const int first = rows.value(0).toInt();
            const int second = rows.value(1).toInt();
            // The tag may name the rows in either order: "7,3" flags rows 3 to 7, just as "3,7"
            // does.
            for (int row = std::min(first, second); row <= std::max(first, second); ++row)
                Flag_Set(row);
        }
        if (ctrl) {
            Grid_Select(Grid_DB, QStringLiteral("line_noClear"));
            // The row is added to the list: "3" and a ctrl click on row 7 give "3,7". Earlier
            // flags stay, as nothing is cleared here.
            page[kBoxNo]->setText(page[kBoxNo]->text() + QLatin1Char(',') + QString::number(Grid_DB->row()));
            Flag_Set(Grid_DB->row());
        }
    } else if (button == Qt::RightButton) {
        // The pop-up acts on the flagged rows: a row outside them is flagged alone first.
        if (Grid_DB->textMatrix(under, kColPrintFlag) != kPrintFlag) {
            // Row_Flag_Alone works on the current row, so the row under the mouse must become
            // current first.
            Grid_DB->setRow(under);
            Row_Flag_Alone();
        }
        const QString kind = Frame7_Tag();
        if (kind == kKindReserve || kind == kKindOwner || kind == kKindOwnerPet)
            mnu_print->popup(Grid_DB->mapToGlobal(pos));
    }
}

void Form10::Row_Flag_Alone()
{
    Grid_Select(Grid_DB, QStringLiteral("line"));
    Boxes_From_Tag();
    Flags_Clear();
    Flag_Set(Grid_DB->row());
}

void Form10::Grid_DB_KeyDown(QKeyEvent* event)
{
    const int row = Grid_DB->row();
    int moved = row;
    if (event->key() == Qt::Key_Down && row < Result_Rows())
        moved = row + 1;
    else if (event->key() == Qt::Key_Up && row >= 2)
        moved = row - 1;
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Up)
        event->accept();  // the grid does not move it again
    if (moved == row)
        return;
    Grid_DB->setRow(moved);
    Grid_Select(Grid_DB, QStringLiteral("line"));
    Boxes_From_Tag();
    // Scrolls by whole pages of 35 rows: row 35 gives (34 / 35) * 35 + 1 = 1, row 36 gives 36 and
    // row 71 gives 71. The integer division must come before the multiplication.
    Grid_DB->setTopRow((moved - 1) / kPageRows * kPageRows + 1);
}
