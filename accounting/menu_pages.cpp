#include "accounting/menu_pages.h"

#include "core/number_format.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kHistoryLines = 40;
const QString kUnitLead = QStringLiteral(" / ");

bool Is_Marked(const std::vector<int>& marked, int line)
{
    return std::find(marked.begin(), marked.end(), line) != marked.end();
}

// Item, price and unit of two entries change places; the quantity stays.
void Entries_Swap(KaikeiMenuRec& page, int first, int second)
{
    // The three arrays must change together, or an item would end up beside another entry's price
    // or unit.
    std::swap(page.kaikei_item[first], page.kaikei_item[second]);
    std::swap(page.kaikei_price[first], page.kaikei_price[second]);
    std::swap(page.kaikei_unit[first], page.kaikei_unit[second]);
}

}  // namespace

int Menu_Page_Lines(int page)
{
    return page == kKaikeiHistoryPage ? kHistoryLines : kMenuPagesShown;
}

ContentsRow Menu_Line_Cells(const KaikeiMenuRec& page, int entry)
{
    ContentsRow cells;
    const QString& item = page.kaikei_item[entry];
    // The item alone decides whether an entry is in use, so a price or unit left without one is
    // not shown.
    if (item.isEmpty())
        return cells;
    cells[kContentsColItem] = item;
    cells[kContentsColPrice] = page.kaikei_price[entry];
    cells[kContentsColUnit] = page.kaikei_unit[entry];
    cells[kContentsColShown] = item;
    cells[kContentsColPriceShown] = Number_Format(page.kaikei_price[entry], QStringLiteral("#,#"));
    cells[kContentsColUnitShown] = kUnitLead + page.kaikei_unit[entry];
    return cells;
}

bool Bill_Row_Settled(const MeisaiRow& row)
{
    return !row[kMeisaiColClaim].isEmpty();
}

void Menu_Line_To_Bill(MeisaiRow& row, const QString& item, const QString& price, const QString& unit,
                       const QString& pet, const QDate& today)
{
    // Pet and date are written only where empty, so replacing the item of a row keeps the values
    // it already has.
    if (row[kMeisaiColPet].isEmpty())
        row[kMeisaiColPet] = pet;
    if (row[kMeisaiColYmd].isEmpty())
        row[kMeisaiColYmd] = today.toString(QStringLiteral("yyyy.MM.dd"));
    // One text serves as unit price and amount because the quantity is set to 1: a stored "1500"
    // gives "1,500" in both cells.
    const QString amount = Number_Format(price, QStringLiteral("#,0"));
    row[kMeisaiColContents] = item;
    row[kMeisaiColPrice] = amount;
    row[kMeisaiColAmount] = QStringLiteral("1");
    row[kMeisaiColUnit] = unit;
    row[kMeisaiColMoney] = amount;
}

std::optional<int> Menu_Line_Up(KaikeiMenuRec& page, const std::vector<int>& marked)
{
    if (marked.empty() || Is_Marked(marked, 1))
        return std::nullopt;
    const int line = *std::min_element(marked.begin(), marked.end());
    Entries_Swap(page, line - 2, line - 1);
    return line - 1;
}

std::optional<int> Menu_Line_Down(KaikeiMenuRec& page, int lines, const std::vector<int>& marked)
{
    if (marked.empty() || Is_Marked(marked, lines))
        return std::nullopt;
    const int line = *std::min_element(marked.begin(), marked.end());
    Entries_Swap(page, line - 1, line);
    return line + 1;
}

void Menu_History_Delete(KaikeiMenuRec& history, const std::vector<int>& marked)
{
    for (const int line : marked) {
        history.kaikei_item[line - 1].clear();
        history.kaikei_price[line - 1].clear();
        history.kaikei_unit[line - 1].clear();
    }
    int kept = 0;
    for (int entry = 0; entry < kKaikeiMenuLineCount; ++entry) {
        if (history.kaikei_item[entry].isEmpty())
            continue;
        history.kaikei_item[kept] = history.kaikei_item[entry];
        history.kaikei_price[kept] = history.kaikei_price[entry];
        history.kaikei_unit[kept] = history.kaikei_unit[entry];
        ++kept;
    }
    // The moved entries still stand in their old slots, so the tail is cleared to avoid
    // duplicates.
    for (int entry = kept; entry < kKaikeiMenuLineCount; ++entry) {
        history.kaikei_item[entry].clear();
        history.kaikei_price[entry].clear();
        history.kaikei_unit[entry].clear();
    }
}

void Menu_History_Record(KaikeiMenuRec& history, const MeisaiTable& table)
{
    for (std::size_t row = 1; row < table.size(); ++row) {
        // The texts are converted before the comparison below, because the entries hold them in
        // converted form.
        const QString item = Kaikei_Menu_Text(table[row][kMeisaiColContents]);
        if (item.isEmpty())
            continue;
        const QString price =
            Kaikei_Menu_Text(Number_Format(table[row][kMeisaiColPrice], QStringLiteral("0")));
        const QString unit = Kaikei_Menu_Text(table[row][kMeisaiColUnit]);
        int free = -1;
        bool held = false;
        // The search goes on past the first free entry, since the same item may stand after a gap.
        // Entries added for earlier rows are seen too, so a line repeated in the bill is recorded
        // once.
        for (int entry = 0; entry < kKaikeiMenuLineCount && !held; ++entry) {
            if (history.kaikei_item[entry].isEmpty()) {
                if (free < 0)
                    free = entry;
                continue;
            }
            held = history.kaikei_item[entry] == item && history.kaikei_price[entry] == price &&
                   history.kaikei_unit[entry] == unit;
        }
        if (held || free < 0)
            continue;
        history.kaikei_item[free] = item;
        history.kaikei_price[free] = price;
        history.kaikei_unit[free] = unit;
    }
}
