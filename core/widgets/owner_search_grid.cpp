/*
 * Runs the owner, reservation and direct-mail searches and shows their rows in a grid. Each search
 * queries first, then switches redrawing off, rebuilds the columns, fills one row per result below
 * the heading row, sorts and switches redrawing on again. The owner and kana searches share
 * Owner_Grid_Fill. The reservation search fills the same first eleven columns, so code such as
 * Search_Row_Find can read either layout. The "init" commands fill a key list whose shown text is
 * handed back as the search key on "execute".
 */
#include "core/widgets/owner_search_grid.h"

#include "core/owner_search.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/grid_helpers.h"
#include "platform/widgets/twips.h"

#include <QComboBox>
#include <array>
#include <span>

namespace {

// Added to the summed column widths before Twips converts them, so it is in the same unit as the
// widths.
constexpr int kOwnerGridMargin = 300;
constexpr int kOwnerGridLastShown = 5;

// The columns of width 0 carry data of the owner that other code can read from the row without it
// being shown.
const std::array<GridColumn, kOwnerGridCols> kOwnerColumns = {{
    {u"No", 500},
    {u"電話番号", 1500},
    {u"飼主名(漢)", 1500},
    {u"飼主名(ｶﾅ)", 1900},
    {u"ﾍﾟｯﾄ名", 1000},
    {u"ｶﾙﾃNo", 700},
    {u"", 0},
    {u"", 0},
    {u"", 0},
    {u"", 0},
    {u"", 0},
}};

// Points at the sixth entry of the table below, grid column 16; it has to move when entries are
// inserted before it.
constexpr int kReserveColKind = kOwnerGridCols + 5;  // "内容"
const std::array<GridColumn, kReserveGridCols - kOwnerGridCols> kReserveColumns = {{
    {u"No", 500},
    {u"電話番号", 1500, kWidestTel},
    {u"飼主名", 1500},
    {u"ﾍﾟｯﾄ名", 1000},
    {u"日付", 1000, kWidestDate},
    {u"内容", 900},
    {u"状態", 1000},
}};

const std::array<GridColumn, kDmColDm + 1> kDmColumns = {{
    {u"No", 500},
    {u"電話番号", 1500},
    {u"飼主名", 1500},
    {u"郵便番号", 1100},
    {u"住所１", 1500},
    {u"住所２", 1500},
    {u"ＤＭ", 800},
}};

// Empties the grid and gives it its columns: the listed ones from column
// `first` on, hidden ones without a heading before them.
void Layout_Set(FlexGrid* grid, int first, std::span<const GridColumn> columns)
{
    // The column count follows from the table: for reservations 11 + 7 = 18.
    Grid_Layout_Set(grid, first + static_cast<int>(columns.size()), first, columns);
}

// Columns 1 to 10 of a result row, its texts moved into the grid.
void Owner_Cells_Set(FlexGrid* grid, int row, OwnerSearchRow r)
{
    // The order here is the column order, entry 0 going to column 1. The row is a parameter by
    // value, so its texts can be moved out without touching a caller's copy.
    const std::array<QString*, 10> cells = {
        &r.owner_tel1, &r.owner_name, &r.owner_name_kana, &r.pet_name,    &r.owner_no,
        &r.owner_dm,   &r.owner_post, &r.owner_addr1,     &r.owner_addr2, &r.pet_animal_kind};
    for (int col = 1; col <= 10; ++col)
        grid->setTextMatrix(row, col, std::move(*cells[col - 1]));
}

int Width_Up_To(const FlexGrid* grid, int last_col)
{
    // The last column is included, and hidden columns of width 0 add nothing.
    int width = 0;
    for (int col = 0; col <= last_col; ++col)
        width += grid->colWidth(col);
    return width;
}

void Owner_Grid_Fill(FlexGrid* grid, std::vector<OwnerSearchRow> rows, int sort_col)
{
    grid->setRedraw(false);
    Layout_Set(grid, 0, kOwnerColumns);
    grid->setFixedAlignment(0, FlexGrid::Align::Center);
    // One row more than the results, as row 0 holds the headings; result i therefore stands in row
    // i + 1 until the sort.
    grid->setRows(static_cast<int>(rows.size()) + 1);
    for (int row = 1; row < grid->rows(); ++row) {
        grid->setTextMatrix(row, 0, Row_Number_Text(row));
        Owner_Cells_Set(grid, row, std::move(rows[row - 1]));
    }
    // With the widths listed above, columns 0 to 5 give 7100 and the margin makes it 7400.
    grid->resize(Twips(Width_Up_To(grid, kOwnerGridLastShown) + kOwnerGridMargin), grid->height());
    // Only the elements were moved from, so the vector still has its size. With no result there is
    // no row 1 to select or sort.
    if (!rows.empty()) {
        grid->setTopRow(1);
        grid->setColAlignment(kColPetName, FlexGrid::Align::Left);
        grid->setRow(1);
        grid->setCol(1);
        Grid_Sort(grid, sort_col, 0);
    }
    grid->setRedraw(true);
}

}  // namespace

// Trying the preferred row first keeps the caller's place when several rows show the same owner
// and pet. Row 0 is the heading, which leaves 0 free to mean that none was found.
int Search_Row_Find(const FlexGrid* grid, const QString& owner_tel, const QString& pet_name, int preferred)
{
    const auto shows = [&](int row) {
        return grid->textMatrix(row, kColTel) == owner_tel && grid->textMatrix(row, kColPetName) == pet_name;
    };
    // The range is tested before the cells are read, so a row number left over from a longer
    // result is passed over.
    if (preferred >= 1 && preferred < grid->rows() && shows(preferred))
        return preferred;
    for (int row = 1; row < grid->rows(); ++row) {
        if (shows(row))
            return row;
    }
    return 0;
}

void Search_Owner_Key(const QString& command, FlexGrid* grid, QComboBox* key_list, const QString& pattern)
{
    if (command == QLatin1String("init")) {
        // Emptying the list first lets "init" run again without doubling the keys.
        key_list->clear();
        key_list->addItems({kKeyTel, kKeyOwnerName, kKeyPetName, kKeyOwnerNo, kKeyVisitDay});
        key_list->setCurrentIndex(0);
    } else if (command == QLatin1String("execute")) {
        Grid_Owner_Search(grid, key_list->currentText(), pattern);
    }
}

void Grid_Owner_Search(FlexGrid* grid, const QString& key, const QString& pattern)
{
    Owner_Grid_Fill(grid, Owner_Search(key, pattern), Owner_Search_Sort_Col(key));
}

void Grid_Owner_Kana_Search(FlexGrid* grid, int kana_row)
{
    Owner_Grid_Fill(grid, Owner_Kana_Search(kana_row), Owner_Search_Sort_Col(QStringLiteral("フリガナ")));
}

void Grid_Reserve_Search(FlexGrid* grid, const QString& date, const QString& category, const QString& status)
{
    const std::vector<ReserveSearchRow> rows = Reserve_Search(date, category, status);
    grid->setRedraw(false);
    Layout_Set(grid, kOwnerGridCols, kReserveColumns);
    // The width is settled before the grid is resized below, since the total includes this column.
    grid->setColWidth(kReserveColKind, Grid_Category_Col_Width(grid, grid->colWidth(kReserveColKind)));
    grid->setRows(static_cast<int>(rows.size()) + 1);
    for (int row = 1; row < grid->rows(); ++row) {
        const ReserveSearchRow& r = rows[row - 1];
        const QString number = Row_Number_Text(row);
        grid->setTextMatrix(row, 0, number);
        // The owner part is copied, not moved, because its telephone number, name and pet name are
        // read again for the visible columns.
        Owner_Cells_Set(grid, row, r.owner);
        // Entry 0 belongs to column 11; the row number thus stands in both column 0 and column 11.
        const std::array<const QString*, 7> shown = {
            &number,  &r.owner.owner_tel1, &r.owner.owner_name, &r.owner.pet_name, &r.date, &r.kind_name,
            &r.status};
        for (int col = kOwnerGridCols; col < kReserveGridCols; ++col)
            grid->setTextMatrix(row, col, *shown[col - kOwnerGridCols]);
    }
    grid->resize(Twips(Width_Up_To(grid, kReserveGridCols - 1)), grid->height());
    // Sorts by the owner name in the hidden column 2, which holds the same text as the visible
    // column 13.
    Grid_Sort(grid, kColOwnerName, 0);
    grid->setRedraw(true);
}

void Search_DM_Key(const QString& command, FlexGrid* grid, QComboBox* key_list, const QString& text)
{
    if (command == QLatin1String("init")) {
        key_list->addItems({kKeyTel, kKeyOwnerName, kKeyPost, kKeyAddr1, kKeyAddr2, kKeyAnimalKind, kKeyDm});
        key_list->setCurrentIndex(0);
    } else if (command == QLatin1String("execute")) {
        Grid_DM_Search(grid, key_list->currentText(), text);
    }
}

void Grid_DM_Search(FlexGrid* grid, const QString& key, const QString& pattern)
{
    // The query comes before the first change to the grid, so an exception from it leaves the old
    // rows standing.
    const std::vector<OwnerSearchRow> rows = Dm_Owner_Search(key, pattern);
    grid->setRedraw(false);
    // The grid gets all 30 columns, but only the first seven have an entry in the table and are
    // filled below.
    Grid_Layout_Set(grid, kDmGridCols, 0, kDmColumns);
    grid->setFixedAlignment(0, FlexGrid::Align::Center);
    grid->setColAlignment(3, FlexGrid::Align::Left);
    grid->setColAlignment(5, FlexGrid::Align::Left);
    grid->setRows(static_cast<int>(rows.size()) + 1);
    for (int row = 1; row < grid->rows(); ++row) {
        const OwnerSearchRow& r = rows[row - 1];
        const std::array<QString, kDmColDm + 1> cells = {Row_Number_Text(row), r.owner_tel1,  r.owner_name,
                                                         r.owner_post,         r.owner_addr1, r.owner_addr2,
                                                         Dm_Mark(r.owner_dm)};
        for (int col = 0; col <= kDmColDm; ++col)
            grid->setTextMatrix(row, col, cells[col]);
    }
    Grid_Sort(grid, kColTel, 0);
    grid->setRedraw(true);
}
