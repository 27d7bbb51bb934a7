/*
 * Holds the search window's decisions as plain functions, free of widgets and state: which columns
 * and frames apply, where frames stack, how large the grid gets and which rows the direct-mail
 * choice keeps.
 */
#include "search_mail/search_layouts.h"

#include "core/owner_search.h"

namespace {

constexpr int kFrameGap = 10;

}  // namespace

ResultColumns Result_Columns(const QString& kind)
{
    // Columns count from 1 in the order of ReserveListRow: the telephone number is its 4th field,
    // the pet's name the 10th and the mark the 11th.
    if (kind == kKindReserve)
        return {4, 10, 11};
    if (kind == kKindOwner)
        return {1, -1, 6};
    if (kind == kKindOwnerPet)
        return {1, 7, 10};
    return {};
}

SearchModeLayout Search_Mode_Layout(SearchMode mode)
{
    const QString frame2 = QStringLiteral("Frame2");
    const QString frame3 = QStringLiteral("Frame3");
    const QString frame4 = QStringLiteral("Frame4");
    const QString frame5 = QStringLiteral("Frame5");
    const QString frame7 = QStringLiteral("Frame7");
    switch (mode) {
        case SearchMode::Labels:
            return {{frame4, frame2, frame5, frame7},
                    {frame3},
                    false,
                    false,
                    QStringLiteral(" - 宛名ラベル印刷")};
        case SearchMode::List:
            return {{frame4, frame3, frame2, frame7}, {frame5}, true, false, QStringLiteral(" - 一覧印刷")};
        case SearchMode::DirectMail:
            return {
                {frame4, frame3, frame2, frame7}, {frame5}, true, true, QStringLiteral(" - ＤＭ連続印刷")};
    }
    // Reached only with a value that is none of the three modes.
    return {};
}

std::vector<int> Frame_Stack_Tops(int first_top, const std::vector<int>& heights)
{
    std::vector<int> tops;
    int top = first_top;
    // From 60 with heights 100 and 200 the tops are 60 and 170.
    for (const int height : heights) {
        tops.push_back(top);
        top += height + kFrameGap;
    }
    return tops;
}

int Grid_Extent(int window, int grid_edge, int margin)
{
    const int extent = window - grid_edge - margin;
    // An extent of exactly 0 is kept; only a negative one becomes the margin.
    return extent < 0 ? margin : extent;
}

bool Dm_Choice_Keeps(const QString& choice, const QString& mark)
{
    if (choice == kDmChoiceOn)
        return mark == kDmMark;
    if (choice == kDmChoiceOff)
        return mark.isEmpty();
    // Any other choice, the empty one included, keeps the row.
    return true;
}

QString Reserve_Title(const QString& year, const QString& month, const QString& content)
{
    return year + QStringLiteral("年") + month + QStringLiteral("月") + content + QStringLiteral("の日程");
}
