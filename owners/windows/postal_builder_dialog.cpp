/*
 * Lets the user build the postal database of one region or of all regions from a single address
 * list. A region button sets selected_region and the file name shown; the build buttons then read
 * and check the list, build from its rows into the database folder and report the number of codes
 * per region. Opening the window already works on that folder, before any button is pressed. The
 * OK button closes the dialog with the accepted result.
 */
#include "owners/windows/postal_builder_dialog.h"

#include "core/app_state.h"
#include "core/ini_files.h"
#include "core/widgets/form_title.h"
#include "owners/postal_builder.h"
#include "platform/msgbox.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

namespace {

// Regions stand in two rows of five.
constexpr int kRegionColumns = 5;
constexpr int kRegionLeft = 120;
constexpr int kRegionWidth = 1740;
constexpr int kRegionStep = 1790;
constexpr int kRegionTop = 240;
constexpr int kRegionRowStep = 2580;
constexpr int kOptionHeight = 300;
constexpr int kTextHeight = 2220;

// The list in the program folder when it is good and has entries for every
// region asked; else a warning that names what is wrong.
std::optional<QList<KenAllRow>> List_Read(const QList<int>& regions)
{
    KenAllList list = Ken_All_Read(app_path + kKenAllFile);
    // Stops at the first refusal, so the warning names one problem even when several regions lack
    // entries. A list that could not be read skips the region checks altogether.
    for (qsizetype i = 0; i < regions.size() && list.refusal.isEmpty(); ++i)
        list.refusal = Ken_All_Region_Refusal(list.rows, regions[i]);
    if (!list.refusal.isEmpty()) {
        MsgBox(list.refusal, MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("警告"));
        return std::nullopt;
    }
    return std::move(list.rows);
}

}  // namespace

Dialog::Dialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Dialog"));
    setFixedSize(Twips_Size(9360, 6240));

    Frame3 = new QGroupBox(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setGeometry(Twips_Rect(120, 120, 9120, 5460));

    for (int i = 0; i < kPostalRegionCount; ++i) {
        // Index 7 falls in column 2 of row 1: left 120 + 2 * 1790 = 3700, top 240 + 2580 = 2820.
        // Its text box ends at 2820 + 300 + 2220 = 5340, inside the frame's 5460.
        const int left = kRegionLeft + (i % kRegionColumns) * kRegionStep;
        const int top = kRegionTop + (i / kRegionColumns) * kRegionRowStep;
        const QString region = Postal_Region_Caption(i);

        Option3[i] = new QRadioButton(region, Frame3);
        Option3[i]->setObjectName(QStringLiteral("Option3_%1").arg(i));
        Option3[i]->setGeometry(Twips_Rect(left, top, kRegionWidth, kOptionHeight));
        // clicked fires for the user and for click(), but not for setChecked, so checking a button
        // from code does not run Option3_Click.
        connect(Option3[i], &QRadioButton::clicked, this, [this, i] { Option3_Click(i); });

        Text1[i] = new QPlainTextEdit(Frame3);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setGeometry(Twips_Rect(left, top + kOptionHeight, kRegionWidth, kTextHeight));
        Text1[i]->setAccessibleName(region + QStringLiteral("の都道府県"));
        Text1[i]->setPlainText(Postal_Region_Prefectures(i).join(QLatin1Char('\n')) + QLatin1Char('\n'));
        // The prefectures are shown for information and cannot be edited.
        Text1[i]->setEnabled(false);
    }

    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(Twips_Rect(120, 5730, 3000, 360));
    Text2->setAccessibleName(QStringLiteral("ファイル名"));

    Command1 = new QPushButton(QStringLiteral("選択したものを作成"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(Twips_Rect(3300, 5700, 2100, 420));
    connect(Command1, &QPushButton::clicked, this, &Dialog::Command1_Click);

    Command2 = new QPushButton(QStringLiteral("全て作成"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(Twips_Rect(5520, 5700, 1740, 420));
    connect(Command2, &QPushButton::clicked, this, &Dialog::Command2_Click);

    OKButton = new QPushButton(QStringLiteral("ｿﾌﾄ起動"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(Twips_Rect(7380, 5700, 1860, 420));
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    // The first region is chosen when the window opens.
    for (int i = 0; i < kPostalRegionCount; ++i)
        region_file_names[i] = Postal_Region_File(i);
    Option3[0]->setChecked(true);
    Text2->setText(region_file_names[0]);
    setWindowTitle(QStringLiteral("DB切替えメニュー"));
    Form_Title_Set(this);
    Center_On_Screen(this);
    // Leftovers are cleared before missing databases are created in the same folder.
    Postal_Build_Leftovers_Remove(db_setting.db_folder);
    Postal_DB_Create_Missing(db_setting.db_folder);
}

void Dialog::Option3_Click(int index)
{
    Text2->setText(region_file_names[index]);
    selected_region = index;
}

void Dialog::Command1_Click()
{
    // The list is checked before the build is called, so a refused list ends here with its warning
    // already shown and the region's database not rebuilt.
    const auto rows = List_Read({selected_region});
    if (!rows)
        return;
    const int codes = Postal_DB_Build(selected_region, *rows, db_setting.db_folder);
    MsgBox(Postal_Build_Report({{selected_region, codes}}), MsgButtons::Ok, MsgIcon::Information);
}

void Dialog::Command2_Click()
{
    QList<int> regions;
    for (int i = 0; i < kPostalRegionCount; ++i)
        regions << i;
    // All regions are checked before the first is built, so a list lacking entries for one region
    // builds none of them.
    const auto rows = List_Read(regions);
    if (!rows)
        return;
    QList<std::pair<int, int>> region_codes;
    for (const int i : regions) {
        // click() runs Option3_Click before it returns, which sets selected_region for the next
        // line and lets the window follow the progress. The last region stays selected afterwards.
        Option3[i]->click();
        region_codes.append({selected_region, Postal_DB_Build(selected_region, *rows, db_setting.db_folder)});
    }
    MsgBox(Postal_Build_Report(region_codes), MsgButtons::Ok, MsgIcon::Information);
}
