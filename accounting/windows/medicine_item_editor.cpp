/*
 * Edits the medicine items of one class at a time. Choosing a class in MSFlexGrid1 copies its name
 * to Text1, the key for listing, saving and deleting, and fills MSFlexGrid2 with the items. A
 * click on an item copies it into the boxes below, and the save and delete buttons work from those
 * boxes. The layout has to be built before the signals are connected and Form_Load fills the
 * grids.
 */
#include "accounting/windows/medicine_item_editor.h"

#include "accounting/medicine_items.h"
#include "core/widgets/escape_key.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/form_title.h"
#include "core/widgets/grid_helpers.h"
#include "core/widgets/input_boxes.h"
#include "platform/database.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The class list: the heading and at least 20 classes, ten of them in view.
constexpr int kClassRows = 21;
constexpr int kClassRowsShown = 10;
constexpr int kClassNoWidth = 500;
constexpr int kClassWidth = 5000;
constexpr int kClassEdgePerRow = 4;

// The item grid's columns.
constexpr int kItemCols = 5;
constexpr int kColProduct = 0;
constexpr int kColCompany = 1;
constexpr int kColPrice = 2;
constexpr int kColDisplay = 3;
constexpr int kColNoDelete = 4;
constexpr int kItemRows = 21;
constexpr int kItemScrollRow = 10;  // an added item below it scrolls to the top
constexpr int kItemBeyondDisplay = 160;
constexpr GridColumn kItemColumns[] = {
    {u"品名", 3500}, {u"会社名", 3500}, {u"診断単価", 1000}, {u"ﾒﾆｭｰ表示", 1000}, {u"no_delete", 1000},
};

constexpr int kLabelHeight = 240;
constexpr int kBoxHeight = 300;

// Builds a box and its label as a pair and hands the label back through the pointer argument. The
// label's object name drops the first four letters of the box's, Text6 giving Label6, so names
// passed in must begin with a four-letter word.
QLineEdit* Box(QWidget* parent, const QString& name, QLabel** label, const QString& caption, int label_left,
               int label_top, int left, int top, int width)
{
    *label = Place(new QLabel(caption, parent), QStringLiteral("Label") + name.mid(4), label_left, label_top,
                   width, kLabelHeight);
    auto* box = Place(new QLineEdit(parent), name, left, top, width, kBoxHeight);
    (*label)->setBuddy(box);
    return box;
}

}  // namespace

Form14::Form14(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form14"));
    // A typed item closes by the close box only.
    Escape_Close_Off(this);
    Layout_Build();
    // Handlers that reach the database go through Db_Slot; MSFlexGrid2_Click reads the grid alone
    // and is connected directly.
    connect(MSFlexGrid1, &FlexGrid::Click, this, Db_Slot([this] { MSFlexGrid1_Click(); }));
    connect(MSFlexGrid2, &FlexGrid::Click, this, &Form14::MSFlexGrid2_Click);
    connect(Command4, &QPushButton::clicked, this, Db_Slot([this] { Command4_Click(); }));
    connect(Command5, &QPushButton::clicked, this, Db_Slot([this] { Command5_Click(); }));
    Form_Load();
}

void Form14::Layout_Build()
{
    setFixedSize(Twips_Size(9480, 8700));
    // The size is 0 until Form_Load can work it out from the row heights.
    MSFlexGrid1 = Place(new FlexGrid(this), QStringLiteral("MSFlexGrid1"), 120, 120, 0, 0);
    MSFlexGrid1->setAccessibleName(QStringLiteral("分類"));
    Search_Build();
    // The width is set in medicine_item_grid from the columns; the height of 3400 stays.
    MSFlexGrid2 = Place(new FlexGrid(this), QStringLiteral("MSFlexGrid2"), 120, 3240, 0, 3400);
    MSFlexGrid2->setAccessibleName(QStringLiteral("品名"));
    MSFlexGrid2->setFixedCols(0);
    Edit_Build();
}

void Form14::Search_Build()
{
    Frame1 = Place(new QGroupBox(QStringLiteral("検索条件"), this), QStringLiteral("Frame1"), 5880, 60, 3480,
                   3000);
    const auto box = [this](const char* name, QLabel** label, const QString& caption, int top) {
        return Box(Frame1, QString::fromLatin1(name), label, caption, 120, top + 30, 1200, top, 2160);
    };
    Text1 = box("Text1", &Label1, QStringLiteral("大分類"), 300);
    Text2 = box("Text2", &Label2, QStringLiteral("品名"), 720);
    Text3 = box("Text3", &Label3, QStringLiteral("会社名"), 1140);
    Text4 = box("Text4", &Label4, QStringLiteral("診断単価"), 1560);
    Text5 = box("Text5", &Label5, QStringLiteral("ﾒﾆｭｰ表示"), 1980);
    // Box made each label as wide as its box, 2160, which would run from 120 to 2280 and across
    // the box at 1200. At 1020 it ends at 1140.
    for (QLabel* label : {Label1, Label2, Label3, Label4, Label5})
        label->resize(Twips_Size(1020, kLabelHeight));
    Command1 =
        Button_Place(Frame1, QStringLiteral("Command1"), QStringLiteral("検索"), 1200, 2460, 1035, 375);
    Command2 =
        Button_Place(Frame1, QStringLiteral("Command2"), QStringLiteral("クリア"), 2325, 2460, 1035, 375);
}

void Form14::Edit_Build()
{
    Frame2 = Place(new QGroupBox(QStringLiteral("各項目を編集（追加、更新、削除）"), this),
                   QStringLiteral("Frame2"), 120, 6780, 9240, 1800);
    // Each field starts 60 twips after the one before it ends: 120 + 3000 + 60 gives 3180, and
    // 3180 + 3000 + 60 gives 6240.
    Text6 = Box(Frame2, QStringLiteral("Text6"), &Label6, QStringLiteral("品名"), 120, 300, 120, 570, 3000);
    Text7 =
        Box(Frame2, QStringLiteral("Text7"), &Label7, QStringLiteral("会社名"), 3180, 300, 3180, 570, 3000);
    Text8 =
        Box(Frame2, QStringLiteral("Text8"), &Label8, QStringLiteral("診断単価"), 6240, 300, 6240, 570, 1200);
    Number_Box_Set(Text8);
    Label9 = Place(new QLabel(QStringLiteral("ﾒﾆｭｰ表示"), Frame2), QStringLiteral("Label9"), 7500, 300, 1620,
                   kLabelHeight);
    Combo1 = Place(new QComboBox(Frame2), QStringLiteral("Combo1"), 7500, 555, 1620, 330);
    Combo1->addItems({kMedicineShown, kMedicineNotShown});
    Label9->setBuddy(Combo1);
    Command4 =
        Button_Place(Frame2, QStringLiteral("Command4"), QStringLiteral("追加、更新"), 6000, 1140, 1500, 375);
    Command5 =
        Button_Place(Frame2, QStringLiteral("Command5"), QStringLiteral("削除"), 7620, 1140, 1500, 375);
}

void Form14::Form_Load()
{
    Form_Title_Set(this);
    for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text5})
        box->clear();
    const QStringList classes = Medicine_Classes();
    const GridColumn columns[] = {{u"No", kClassNoWidth}, {u"分類", kClassWidth}};
    Grid_Layout_Set(MSFlexGrid1, 2, 0, columns);
    // At least 21 rows, the heading included: 3 classes still give 21, while 25 give 26.
    MSFlexGrid1->setRows(std::max(kClassRows, static_cast<int>(classes.size()) + 1));
    for (int row = 1; row < MSFlexGrid1->rows(); ++row)
        MSFlexGrid1->setTextMatrix(row, 0, QString::number(row));
    for (int i = 0; i < classes.size(); ++i)
        MSFlexGrid1->setTextMatrix(i + 1, 1, classes[i]);
    // Room for the heading and ten rows, plus 4 twips for each row in the grid, 84 at 21 rows. The
    // row count must be set before this.
    const int height = MSFlexGrid1->rowHeight(0) + kClassRowsShown * MSFlexGrid1->rowHeight(1) +
                       kClassEdgePerRow * MSFlexGrid1->rows();
    MSFlexGrid1->resize(Twips_Size(kClassNoWidth + kClassWidth, height));
    MSFlexGrid1->setRow(1);
    MSFlexGrid1->setCol(1);
    // Called directly so that the first class is listed on opening, without a click.
    MSFlexGrid1_Click();
    MSFlexGrid2_Click();
    Center_On_Screen(this);
}

void Form14::MSFlexGrid1_Click()
{
    Grid_Select(MSFlexGrid1, QStringLiteral("line"));
    Items_Show();
}

void Form14::Items_Show()
{
    medicine_item_grid();
    Grid_Select(MSFlexGrid2, QStringLiteral("line_noFixedCol"));
    MSFlexGrid2_Click();
}

void Form14::medicine_item_grid()
{
    Text1->setText(MSFlexGrid1->textMatrix(MSFlexGrid1->row(), 1));
    const std::vector<MedicineItemRow> items = Medicine_Items(Text1->text());
    MSFlexGrid2->setRedraw(false);
    Grid_Layout_Set(MSFlexGrid2, kItemCols, 0, kItemColumns);
    MSFlexGrid2->setRows(std::max(kItemRows, static_cast<int>(items.size()) + 1));
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const MedicineItemRow& item = items[i];
        // The order must match the kCol constants, as the loop index is the column.
        const QString cells[] = {item.product_name, item.company, item.price, item.display, item.no_delete};
        for (int col = 0; col < kItemCols; ++col)
            MSFlexGrid2->setTextMatrix(i + 1, col, cells[col]);
    }
    int width = kItemBeyondDisplay;
    // The sum stops at the display column: 3500 + 3500 + 1000 + 1000 with the 160 gives 9160, and
    // the no_delete column isn't counted in.
    for (int col = 0; col <= kColDisplay; ++col)
        width += MSFlexGrid2->colWidth(col);
    MSFlexGrid2->resize(Twips(width), MSFlexGrid2->height());
    MSFlexGrid2->setTopRow(1);
    MSFlexGrid2->setRow(1);
    MSFlexGrid2->setCol(0);
    MSFlexGrid2->setRedraw(true);
}

void Form14::MSFlexGrid2_Click()
{
    Grid_Select(MSFlexGrid2, QStringLiteral("line_noFixedCol"));
    const int row = MSFlexGrid2->row();
    Text6->setText(MSFlexGrid2->textMatrix(row, kColProduct));
    Text7->setText(MSFlexGrid2->textMatrix(row, kColCompany));
    Text8->setText(MSFlexGrid2->textMatrix(row, kColPrice));
    // A text other than the shown one, a blank row's included, selects not shown.
    Combo1->setCurrentText(MSFlexGrid2->textMatrix(row, kColDisplay) == kMedicineShown ? kMedicineShown
                                                                                       : kMedicineNotShown);
    // no_delete is compared as text, and the value True locks the delete button for that item.
    Command5->setEnabled(MSFlexGrid2->textMatrix(row, kColNoDelete) != QStringLiteral("True"));
}

void Form14::Command4_Click()
{
    // A false result leaves the list and the typed boxes as they are, so the entry can be
    // corrected.
    if (!Medicine_Item_Put(Text1->text(), Text6->text(), Text7->text(), Text8->text(),
                           Combo1->currentText() == kMedicineShown))
        return;
    // Items_Show isn't used here: it would end by loading row 1 into the boxes, and the loop below
    // still needs the typed values to find the saved row.
    medicine_item_grid();
    for (int row = 1; row < MSFlexGrid2->rows(); ++row) {
        if (MSFlexGrid2->textMatrix(row, kColProduct) != Text6->text() ||
            MSFlexGrid2->textMatrix(row, kColCompany) != Text7->text() ||
            MSFlexGrid2->textMatrix(row, kColPrice) != Text8->text())
            continue;
        // The loop runs on after a match, so among equal rows the last one becomes current.
        MSFlexGrid2->setRow(row);
        MSFlexGrid2->setCol(0);
        Grid_Select(MSFlexGrid2, QStringLiteral("line_noFixedCol"));
        if (row > kItemScrollRow)
            MSFlexGrid2->setTopRow(row);
    }
}

void Form14::Command5_Click()
{
    // Class, product and company are what the deletion goes by; the price plays no part.
    Medicine_Item_Delete(Text1->text(), Text6->text(), Text7->text());
    Items_Show();
}
