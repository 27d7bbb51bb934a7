/*
 * Lets the user edit the bill grid by laying a single text box, text_Input, over the current cell.
 * A double click or Enter opens the box, each change of its text is checked, and Enter writes the
 * text to the cell and moves on. The box's back colour is the record of whether its text is valid,
 * and both Enter and the loss of focus consult it. Sorting, adding and deleting rows change
 * Grid_Meisai2 along with the grid, so that a row number means the same line in both.
 */
#include "accounting/meisai_edit.h"
#include "accounting/windows/accounting_window.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/grid_helpers.h"
#include "core/widgets/grid_marks.h"
#include "core/widgets/input_boxes.h"
#include "platform/database.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/twips.h"

#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace {

constexpr int kAnimalColName = 1;
// The editor stands a little above its cell and a little wider; on 領収日
// it leaves room at the right.
constexpr int kEditorRaise = 10;
constexpr int kEditorWider = 30;
constexpr int kEditorNarrowerOnClaim = 300;

bool Is_Enter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

// Needs the grid and the text box to exist already, so it has to run after they are built.
void Form3::Grid_Edit_Connect()
{
    connect(Grid_Meisai, &FlexGrid::DblClick, this, &Form3::Grid_Meisai_DblClick);
    connect(Grid_Meisai, &FlexGrid::KeyDown, this, &Form3::Grid_Meisai_KeyDown);
    // The menu adds a line at the grid's current row, so a right press has to set that row before
    // the menu is used.
    Grid_Meisai->setRightPressCurrent(true);
    connect(Grid_Meisai, &FlexGrid::MouseDown, this, &Form3::Grid_Meisai_MouseDown);
    connect(Grid_Meisai, &FlexGrid::Scroll, this, &Form3::Grid_Meisai_Scroll);
    connect(text_Input, &QLineEdit::textChanged, this, &Form3::text_Input_Change);
    // The filter brings the box's key and focus events to the form, where text_Input_Event handles
    // them.
    text_Input->installEventFilter(this);

    mnu_details_edit = new QMenu(QStringLiteral("明細編集"), this);
    mnu_details_edit->setObjectName(QStringLiteral("mnu_details_edit"));
    mnu_details_add = mnu_details_edit->addAction(QStringLiteral("明細行追加"));
    mnu_details_add->setObjectName(QStringLiteral("mnu_details_add"));
    connect(mnu_details_add, &QAction::triggered, this, &Form3::mnu_details_add_Click);
    mnu_details_delete = mnu_details_edit->addAction(QStringLiteral("明細行削除"));
    mnu_details_delete->setObjectName(QStringLiteral("mnu_details_delete"));
    connect(mnu_details_delete, &QAction::triggered, this, Db_Slot([this] { mnu_details_delete_Click(); }));
}

MeisaiRow Form3::Meisai_Row(int row) const
{
    MeisaiRow cells;
    for (int col = 0; col < kMeisaiCols; ++col)
        cells[col] = Grid_Meisai->textArray(Grid_Index(Grid_Meisai, col, row));
    return cells;
}

void Form3::Meisai_Row_Show(int row, const MeisaiRow& cells)
{
    for (int col = 0; col < kMeisaiCols; ++col)
        Grid_Meisai->setTextArray(Grid_Index(Grid_Meisai, col, row), cells[col]);
}

// A grid with just its heading row has no pet to choose and gives an empty name.
QString Form3::Chosen_Pet_Name() const
{
    if (Grid_Animal->rows() <= 1)
        return {};
    return Grid_Animal->textMatrix(Grid_Animal->row(), kAnimalColName);
}

void Form3::Grid_Meisai_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button == Qt::LeftButton)
        Grid_Mark_Click(Grid_Meisai, kMeisaiColState, modifiers);
    else if (button == Qt::RightButton) {
        // The mark is set before the menu opens because deleting works on the marked rows. popup
        // returns at once, so the chosen action runs later.
        Grid_Mark_Right_Press(Grid_Meisai, kMeisaiColState);
        mnu_details_edit->popup(QCursor::pos());
    }
}

void Form3::Grid_Meisai_DblClick()
{
    // Row 0 is the heading and sorts by the column under the mouse; a body row acts on the current
    // cell. A negative row fits neither branch and is ignored.
    const int row = Grid_Meisai->mouseRow();
    if (row == 0 && Grid_Meisai->mouseCol() >= 0)
        Grid_Meisai_Sort(Grid_Meisai->mouseCol());
    else if (row >= 1)
        Grid_Meisai_Cell_Action();
}

void Form3::Grid_Meisai_Sort(int col)
{
    StatusBar1_Panel1->clear();
    // The order returned by the sort is applied to the loaded copy as well; otherwise the check
    // and the save would pair a line with another line's loaded values. An empty order leaves the
    // copy alone.
    const std::vector<int> order = Grid_Sort(Grid_Meisai, col, 0);
    if (!order.empty())
        Meisai_Table_Reorder(Grid_Meisai2, order, Meisai_Row(0));
}

// Acts on the current cell. The pet column is not typed into: it takes the name chosen in the pet
// grid, or stays as it is when there are no pets. Other columns open the editor if they are
// editable.
void Form3::Grid_Meisai_Cell_Action()
{
    const int row = Grid_Meisai->row();
    const int col = Grid_Meisai->col();
    if (col == kMeisaiColPet) {
        if (Grid_Animal->rows() > 1)
            Grid_Meisai->setTextMatrix(row, col, Chosen_Pet_Name());
        return;
    }
    if (!Meisai_Col_Editable(col))
        return;
    Number_Box_Set(text_Input, Meisai_Editor_Number(col));
    text_Input->setText(Meisai_Editor_Text(col, Grid_Meisai->textMatrix(row, col)));
    text_Input->setAccessibleName(Meisai_Headings()[col]);
    // Placing comes before showing, so the box does not appear at its former cell, and a Scroll
    // signal raised while placing cannot hide it afterwards.
    text_Input_Place();
    text_Input->show();
    text_Input->raise();
    text_Input->setFocus();
    Text_Select_All(text_Input);
}

void Form3::text_Input_Place()
{
    const int row = Grid_Meisai->row();
    const int col = Grid_Meisai->col();
    QRect cell = Grid_Meisai->cellPlace(row, col);
    // A row above the top one, or one cut off at the bottom, is scrolled to the top. That moves
    // the cell, so its place is read again.
    if (row < Grid_Meisai->topRow() || cell.bottom() > Pixels_To_Twips(Grid_Meisai->height())) {
        Grid_Meisai->setTopRow(row);
        cell = Grid_Meisai->cellPlace(row, col);
    }
    // A claim cell 1400 wide gets an editor of 1100; a cell 800 wide in another column gets 830.
    const int width =
        col == kMeisaiColClaim ? cell.width() - kEditorNarrowerOnClaim : cell.width() + kEditorWider;
    // The cell's place is in twips from the grid's corner, while the grid's own x and y are pixels
    // in the parent it shares with the box.
    text_Input->setGeometry(Grid_Meisai->x() + Twips(cell.left()),
                            Grid_Meisai->y() + Twips(cell.top() - kEditorRaise), Twips(width),
                            Twips(cell.height()));
    Box_Back_Color_Set(text_Input, kColorWindow);
    // Called directly because setText emits no textChanged when the text is the same as before,
    // and the rules depend on the column.
    text_Input_Change();
}

void Form3::text_Input_Change()
{
    // The colour is reset first, so an error from the previous text does not outlast its
    // correction.
    Box_Back_Color_Set(text_Input, kColorWindow);
    Input_Check(text_Input, Meisai_Editor_Rules(Grid_Meisai->col()));
}

bool Form3::text_Input_Event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Returning true keeps Enter and Escape from reaching the box or a default button. Escape
        // closes the editor without writing to the cell.
        if (Is_Enter(key)) {
            text_Input_Enter();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            text_Input->hide();
            Grid_Meisai->setFocus();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Another window or a menu taking the focus for a while leaves the editor.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            text_Input_LostFocus();
    }
    return false;
}

bool Form3::text_Input_Valid() const
{
    return Box_Back_Color(text_Input) != Ole_Color(kColorInputError);
}

// Invalid text keeps the editor open and the cell unchanged. Otherwise the text is written before
// the current cell moves, and the totals are worked out after the write.
void Form3::text_Input_Enter()
{
    if (!text_Input_Valid())
        return;
    const int row = Grid_Meisai->row();
    const int col = Grid_Meisai->col();
    if (Meisai_Col_Editable(col))
        Grid_Meisai->setTextMatrix(row, col, Meisai_Cell_Text(col, text_Input->text()));
    if (col == kMeisaiColUnit || col == kMeisaiColMoney) {
        Grid_Meisai->setCol(col + 1);
        Grid_Meisai_Cell_Action();
    } else {
        if (col == kMeisaiColClaim) {
            text_Input->hide();
            Grid_Meisai->setFocus();
        }
        grid_meisai_next_col();
    }
    total_charge();
    if (text_Input->isVisible())
        text_Input_Place();
}

// Leaving the box discards valid text, since Enter is what writes it to the cell. Invalid text
// keeps the box open.
void Form3::text_Input_LostFocus()
{
    if (!text_Input_Valid())
        return;
    text_Input->hide();
    text_Input->clear();
}

void Form3::Grid_Meisai_Scroll()
{
    // The box belongs to the window, not to the grid, so it would stay behind while its cell
    // scrolled away.
    text_Input->hide();
}

void Form3::grid_meisai_next_col()
{
    const int col = Grid_Meisai->col();
    // From the date the editor jumps straight to the contents, and from there it goes one column
    // right at a time, up to the one after the amount.
    if (col == kMeisaiColYmd || (col >= kMeisaiColContents && col <= kMeisaiColAmount)) {
        Grid_Meisai->setCol(col == kMeisaiColYmd ? kMeisaiColContents : col + 1);
        Grid_Meisai_Cell_Action();
        return;
    }
    Grid_Meisai->setCol(kMeisaiColPet);
    const int row = Grid_Meisai->row();
    // Lines are numbered from 1 to kMeisaiLines, so on the last one there is no next row and the
    // mark stays put.
    if (row >= kMeisaiLines)
        return;
    Grid_Meisai->setTextMatrix(row, kMeisaiColState, QString());
    Grid_Meisai->setRow(row + 1);
    Grid_Meisai->setTextMatrix(row + 1, kMeisaiColState, kRowMark);
    Grid_Select(Grid_Meisai, QStringLiteral("line"));
}

void Form3::Grid_Meisai_KeyDown(QKeyEvent* event)
{
    if (Is_Enter(event)) {
        event->accept();
        // Keys are offered in a fixed order: Enter edits, then Grid_Mark_Key may take the key, and
        // Delete acts just on what that call declined. Columns without a delete text keep their
        // value.
        Grid_Meisai_Cell_Action();
    } else if (Grid_Mark_Key(Grid_Meisai, kMeisaiColState, event->key())) {
        event->accept();
    } else if (event->key() == Qt::Key_Delete) {
        event->accept();
        const int col = Grid_Meisai->col();
        if (const auto text = Meisai_Delete_Text(col))
            Grid_Meisai->setTextMatrix(Grid_Meisai->row(), col, *text);
    }
}

void Form3::Meisai_Rows_Replace(const MeisaiTable& table)
{
    Grid_Meisai->setRedraw(false);
    Meisai_Rows_Show(table);
    // The loaded copy takes the same table as the grid, which keeps the row numbers of the two in
    // step after lines have shifted.
    Grid_Meisai2 = table;
    Grid_Meisai->setTextMatrix(Grid_Meisai->row(), kMeisaiColState, kRowMark);
    Grid_Select(Grid_Meisai, QStringLiteral("line"));
    Grid_Meisai->setRedraw(true);
    total_charge();
}

void Form3::mnu_details_add_Click()
{
    MeisaiTable table = Meisai_Rows();
    Meisai_Row_Insert(table, Grid_Meisai->row());
    Meisai_Rows_Replace(table);
}

void Form3::mnu_details_delete_Click()
{
    MeisaiTable table = Meisai_Rows();
    const std::vector<int> marked = Grid_Marked_Rows(Grid_Meisai, kMeisaiColState);
    // The marked numbers refer to the table as it stood when read, so the lines are deleted while
    // they are still in it and the rows taken out afterwards. If the delete throws, the grid is
    // left unchanged.
    Meisai_Lines_Delete(table, marked);
    Meisai_Rows_Remove(table, marked);
    Meisai_Rows_Replace(table);
}
