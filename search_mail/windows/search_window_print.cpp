#include "core/records.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/list_label_print.h"
#include "platform/msgbox.h"
#include "search_mail/list_lines.h"
#include "search_mail/windows/postcard_editor_open.h"
#include "search_mail/windows/search_window.h"

#include <QCheckBox>
#include <QLabel>
#include <utility>
#include <vector>

// The printouts of the search window: the list, the address labels and the
// postcards of the rows that carry the print flag.

namespace {

constexpr int kMaxCards = 50;

void Warning(const QString& text)
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation);
}

// Reads the owner and the pet of a result row into the current records; a
// row without a pet column clears the pet.
void Row_Records_Read(const SearchResults& results, int row)
{
    Result_Row_Read(results, row);
    if (Result_Columns(results.kind()).pet < 0)
        Pet_Record_Clear(pet_record);
}

}  // namespace

void Form10::Command4_Click()
{
    print_mark();
    const SearchResults results = Results();
    List_Print(QStringLiteral("open"), this, {}, {}, {});
    const QString header = List_Header(results.kind());
    for (int row = 1; row <= results.rows(); ++row) {
        if (!results.flagged(row))
            continue;
        QStringList cells;
        for (int col = 0; col < kResultCols; ++col)
            cells.append(results.cell(row, col));
        List_Print(QStringLiteral("output"), this, title->text(), header, List_Line(results.kind(), cells));
    }
    List_Print(QStringLiteral("close"), this, {}, {}, {});
}

bool Form10::Flags_For_Cards()
{
    if (Result_Rows() < 1)
        return false;
    if (!Range_Valid()) {
        Warning(QStringLiteral("印刷範囲が不正です。"));
        return false;
    }
    print_mark();
    if (Results().flagged_count() > kMaxCards) {
        Warning(QStringLiteral("印刷件数が５０件を超えています。"));
        return false;
    }
    return true;
}

void Form10::Command2_Click()
{
    if (!Flags_For_Cards())
        return;
    const SearchResults results = Results();
    // The flagged rows' owners and pets are read before the printout starts:
    // a busy database prints nothing.
    std::vector<std::pair<OwnerRec, PetRec>> labels;
    if (!Db_Run([&results, &labels] {
            for (int row = 1; row <= results.rows(); ++row) {
                if (!results.flagged(row))
                    continue;
                Row_Records_Read(results, row);
                labels.emplace_back(owner_record, pet_record);
            }
        }))
        return;
    const int frame = box_umu->isChecked() ? 1 : 0;
    Label_Print(QStringLiteral("open"), frame, this, owner_record, pet_record);
    OwnerRec no_owner = owner_record;
    PetRec no_pet = pet_record;
    no_owner.found = 0;
    no_pet.found = 0;
    for (int blank = 0; blank < label_start_; ++blank)
        Label_Print(QStringLiteral("output"), frame, this, no_owner, no_pet);
    for (const auto& [owner, pet] : labels)
        Label_Print(QStringLiteral("output"), frame, this, owner, pet);
    Label_Print(QStringLiteral("close"), frame, this, owner_record, pet_record);
}

void Form10::Command5_Click()
{
    if (!Flags_For_Cards())
        return;
    const int row = Grid_DB->row();
    if (row >= 1 && row <= Result_Rows() && !Db_Run([&] { Result_Row_Read(Results(), row); }))
        return;
    Postcard_Editor_Open(this, {}, [this](QDialog& editor) { return Modal_Show(editor); });
}
