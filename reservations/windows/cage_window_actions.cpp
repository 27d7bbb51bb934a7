/*
 * Runs the commands of the cage window: grid rows are loaded into the entry boxes, and the entry
 * boxes become a use record to register. In the status view a row number is also the cage number,
 * and column 7 holds the number of the use, so the grid tells which use a command acts on. A
 * registration rereads the data and refills the grid, while ending or cancelling a use blanks its
 * row in place. The owner search and the pet buttons fill the shared owner_record and pet_record
 * first and then copy them to the boxes.
 */
#include "core/cage_table.h"
#include "core/records.h"
#include "core/text_helpers.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/grid_helpers.h"
#include "core/widgets/input_boxes.h"
#include "platform/msgbox.h"
#include "platform/widgets/colors.h"
#include "reservations/cage_uses.h"
#include "reservations/windows/cage_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kColSeqNo = 7;
const QString kQuestionTitle = QStringLiteral("確認");

}  // namespace

bool Form19::Entry_Check()
{
    for (QLineEdit* box : {owner_tel1, from_day, to_day})
        Box_Back_Color_Set(box, kColorWindow);
    for (QLineEdit* box : {owner_name, pet_name})
        Box_Back_Color_Set(box, kColor3DFace);
    bool ok = true;
    // Input_Check stands left of && so that it still runs after an earlier box has failed; with ok
    // first, the later boxes would be skipped and stay unpainted.
    for (QLineEdit* box : {owner_tel1, owner_name, pet_name})
        ok = Input_Check(box, kRuleRequired) && ok;
    for (QLineEdit* box : {from_day, to_day})
        ok = Input_Check(box, kRuleRequired | kRuleDate) && ok;
    return ok;
}

void Form19::Command1_Click()
{
    if (!Entry_Check())
        return;
    const int cage = gage_no->text().toInt();
    GageRec entry;
    entry.gage_no = gage_no->text();
    entry.owner_tel1 = owner_tel1->text();
    entry.owner_name = owner_name->text();
    entry.pet_name = pet_name->text();
    entry.from_day = from_day->text();
    entry.to_day = to_day->text();
    entry.notice = notice->text();
    // The two numbers can differ: the grid's belongs to the use shown for the cage, seq_no's to
    // the use loaded into the entry area, and it is empty when none is loaded.
    const CageRegister result =
        Cage_Use_Register(entry, Grid_DB->textMatrix(cage, kColSeqNo), seq_no->text());
    const bool refused = result == CageRegister::CageInUse || result == CageRegister::UseEnded;
    // The refresh comes before the message, so the grid behind the message box already shows the
    // reread uses.
    Register_Refresh(cage, refused);
    if (refused) {
        MsgBox(result == CageRegister::CageInUse ? Cage_In_Use_Message(cage) : Cage_Use_Ended_Message(cage),
               MsgButtons::Ok, MsgIcon::Exclamation, kQuestionTitle);
    }
}

void Form19::Register_Refresh(int cage, bool refused)
{
    for (QLineEdit* box : {from_day, to_day, notice, seq_no})
        box->clear();
    Gage_Data_Read();
    Grid_Gage();
    Grid_Row_Select(cage);
    if (!refused)
        seq_no->setText(Grid_DB->textMatrix(cage, kColSeqNo));
}

void Form19::Command2_Click()
{
    Row_Use_Close(false);
}

void Form19::Command3_Click()
{
    Row_Use_Close(true);
}

void Form19::Row_Use_Close(bool cancel)
{
    const int row = Grid_DB->row();
    // An empty column 1, the owner's number, means that the row holds no use.
    if (Grid_DB->textMatrix(row, 1).isEmpty())
        return;
    const QString question = cancel ? Cage_Cancel_Question(row) : Cage_End_Question(row);
    if (MsgBox(question, MsgButtons::YesNo, cancel ? MsgIcon::Exclamation : MsgIcon::Question,
               kQuestionTitle) != MsgResult::Yes)
        return;
    const QString use = Grid_DB->textMatrix(row, kColSeqNo);
    if (cancel)
        Cage_Use_Cancel(use);
    else
        Cage_Use_End(use);
    // Column 0 keeps the cage number. Blanking column 1 also makes the test at the top stop a
    // second press on this row.
    for (int col = 1; col <= kColSeqNo; ++col)
        Grid_DB->setTextMatrix(row, col, QString());
}

void Form19::Command4_Click()
{
    const QString tel = owner_tel1->text();
    Owner_Read(tel, QStringLiteral("="), owner_record);
    const bool pet_found =
        Pet_Read(tel, QStringLiteral(""), QStringLiteral("next"), owner_record, pet_record).isEmpty();
    if (!owner_record.found)
        return;
    // An owner without pets: no pet of another owner stays current or shown.
    if (!pet_found)
        Pet_Record_Clear(pet_record);
    owner_name->setText(owner_record.owner_name);
    pet_name->setText(pet_found ? pet_record.pet_name : QString());
}

void Form19::Command5_Click()
{
    Gage_Data_Read();
    Grid_Gage_Rireki();
    Grid_Row_Select(1);
    // Command1 to Command3 take a row number as the cage, which a history row is not;
    // Command6_Click turns the buttons on again with the status view.
    for (QPushButton* button : {Command1, Command2, Command3, Command4})
        button->setEnabled(false);
}

void Form19::Command6_Click()
{
    Gage_Data_Read();
    Grid_Gage();
    Grid_Row_Select(1);
    Cage_Select(1);
    for (QPushButton* button : {Command1, Command2, Command3, Command4})
        button->setEnabled(true);
}

void Form19::Grid_DB_Click()
{
    Grid_Select(Grid_DB, QStringLiteral("line"));
    const int row = Grid_DB->row();
    if (!Command6_Tag().isEmpty() || row < 1)
        return;
    Cage_Select(Grid_DB->textMatrix(row, 0).toInt());
    if (Grid_DB->textMatrix(row, 1).isEmpty())
        return;
    // The boxes stand in the order of grid columns 1 to 7, so column 4 goes to boxes[3], from_day.
    // A change of the grid's columns must be repeated here.
    QLineEdit* const boxes[] = {owner_tel1, owner_name, pet_name, from_day, to_day, notice, seq_no};
    for (int col = 1; col <= kColSeqNo; ++col)
        boxes[col - 1]->setText(Grid_DB->textMatrix(row, col));
}

void Form19::prev_pet_Click()
{
    Pet_Step(QStringLiteral("prev"));
}

void Form19::next_pet_Click()
{
    Pet_Step(QStringLiteral("next"));
}

void Form19::Pet_Step(const QString& mode)
{
    if (!owner_record.found || !pet_record.found)
        return;
    // Copied before the read, because Owner_Read refills the record the number comes from.
    const QString tel = owner_record.owner_tel1;
    Owner_Read(tel, QStringLiteral("="), owner_record);
    Pet_Read(tel, pet_record.pet_name, mode, owner_record, pet_record);
    owner_tel1->setText(owner_record.owner_tel1);
    owner_name->setText(owner_record.owner_name);
    pet_name->setText(pet_record.pet_name);
}

void Form19::owner_tel1_Edited()
{
    // A typed number is some other owner's until the search finds it.
    owner_name->clear();
    pet_name->clear();
}
