#pragma once

#include <QString>

class FlexGrid;
class QComboBox;

// The main window's result grid in its two layouts. Columns 0 to 10 are the
// same in both: 0 the row number, 1 owner_tel1, 2 owner_name,
// 3 owner_name_kana, 4 the pet's name, 5 owner_no, 6 owner_dm, 7 owner_post,
// 8 owner_addr1, 9 owner_addr2, 10 pet_animal_kind (empty for a reservation).
// The reservation layout hides them and shows columns 11 to 17: "No",
// "電話番号", "飼主名", "ﾍﾟｯﾄ名", "日付", "内容", "状態". A search sets the
// grid's width to its columns; its height is the window's.
inline constexpr int kOwnerGridCols = 11;
inline constexpr int kReserveGridCols = 18;
inline constexpr int kColTel = 1;
inline constexpr int kColOwnerName = 2;
inline constexpr int kColPetName = 4;
inline constexpr int kColReserveDate = 15;
inline constexpr int kColReserveKind = 16;

// The data row that shows the owner and the pet: `preferred` when it does,
// else the first that does; 0 when none does.
int Search_Row_Find(const FlexGrid* grid, const QString& owner_tel, const QString& pet_name, int preferred);

// "init" fills the key list with the five keys and selects the first;
// "execute" runs Grid_Owner_Search with the key shown and the pattern;
// "end" does nothing.
void Search_Owner_Key(const QString& command, FlexGrid* grid, QComboBox* key_list, const QString& pattern);

// Lists the owners with their pets whose key field matches the pattern, sorted
// by the key's column, row 1 current.
void Grid_Owner_Search(FlexGrid* grid, const QString& key, const QString& pattern);
// The same for the owners whose reading falls in a kana row (0 to 10), sorted by reading.
void Grid_Owner_Kana_Search(FlexGrid* grid, int kana_row);
// Lists every reservation matching the date pattern (8 characters, "*" for a
// free part), the category pattern and the status pattern, by owner name.
void Grid_Reserve_Search(FlexGrid* grid, const QString& date, const QString& category, const QString& status);

// The search window's owner list: 30 columns, 0 the row number ("No",
// centred), 1 owner_tel1, 2 owner_name, 3 owner_post, 4 owner_addr1,
// 5 owner_addr2 (3 and 5 aligned left), 6 the direct-mail mark (Dm_Mark).
inline constexpr int kDmGridCols = 30;
inline constexpr int kDmColDm = 6;

// "init" adds the seven keys of Dm_Owner_Search to the key list (which is not
// emptied first) and selects the first; "execute" runs Grid_DM_Search with
// the key shown and the text; "end" does nothing.
void Search_DM_Key(const QString& command, FlexGrid* grid, QComboBox* key_list, const QString& text);

// Lists every owner whose field for the key matches the pattern
// (Dm_Owner_Search), sorted by telephone number as a double click on that
// heading sorts ("電話番号▽"). A failed query leaves the grid as it was.
void Grid_DM_Search(FlexGrid* grid, const QString& key, const QString& pattern);
