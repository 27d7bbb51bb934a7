#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// What the search window decides apart from its widgets: its modes, its
// three result layouts, its resize rule and the direct-mail choice.

// The kinds of the last search, kept by the window.
inline const QString kKindReserve = QStringLiteral("reserve");
inline const QString kKindOwner = QStringLiteral("owner");
inline const QString kKindOwnerPet = QStringLiteral("owner_pet");

// Every layout has 30 columns; column 20 holds the print flag "1".
inline constexpr int kResultCols = 30;
inline constexpr int kColPrintFlag = 20;
inline const QString kPrintFlag = QStringLiteral("1");

// Where a layout keeps the owner's telephone number, the pet's name (-1: no
// pet column) and the direct-mail mark; all -1 for another kind.
struct ResultColumns {
    int tel = -1;
    int pet = -1;
    int dm = -1;
};
ResultColumns Result_Columns(const QString& kind);

// The three modes the main window opens the window in.
enum class SearchMode { Labels, List, DirectMail };

// A mode's frames (object names) shown from the top down, the frames hidden,
// whether "一覧印刷" and "ＤＭ連続" show, and the caption's suffix.
struct SearchModeLayout {
    QStringList shown;
    QStringList hidden;
    bool list_button = false;
    bool dm_button = false;
    QString caption_suffix;
};
SearchModeLayout Search_Mode_Layout(SearchMode mode);

// The tops of frames stacked from first_top down, each 10 twips below the
// one above it (heights in twips, in stacking order).
std::vector<int> Frame_Stack_Tops(int first_top, const std::vector<int>& heights);

// The result grid's width or height in twips: what the window's outer size
// leaves beyond the grid's edge and the margin (150 across, 450 down), or the
// margin itself when that is negative.
inline constexpr int kGridMarginRight = 150;
inline constexpr int kGridMarginBottom = 450;
int Grid_Extent(int window, int grid_edge, int margin);

// The DM choices: "" keeps every row, "対象" the rows with the direct-mail
// mark, "対象外" the rows without it.
inline const QString kDmChoiceOn = QStringLiteral("対象");
inline const QString kDmChoiceOff = QStringLiteral("対象外");
bool Dm_Choice_Keeps(const QString& choice, const QString& mark);

// The heading of a reservation list: year, "年", month, "月", content and
// "の日程" ("2024年03月狂犬病ワクチンの日程").
QString Reserve_Title(const QString& year, const QString& month, const QString& content);
