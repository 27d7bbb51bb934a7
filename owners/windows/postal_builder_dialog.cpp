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

namespace {

// Captions of the region choices, in region order.
const std::array<const char*, kPostalRegionCount> kRegionNames = {
    "北海道", "東北", "関東", "中部", "近畿", "関西", "中国", "四国", "九州", "沖縄",
};

// Regions stand in two rows of five.
constexpr int kRegionColumns = 5;
constexpr int kRegionLeft = 120;
constexpr int kRegionWidth = 1740;
constexpr int kRegionStep = 1790;
constexpr int kRegionTop = 240;
constexpr int kRegionRowStep = 2580;
constexpr int kOptionHeight = 300;
constexpr int kTextHeight = 2220;

// The list in the program folder; a message when it cannot be read.
std::optional<QList<KenAllRow>> List_Read()
{
    const QString path = app_path + kKenAllFile;
    auto rows = Ken_All_Read(path);
    if (!rows) {
        MsgBox(QStringLiteral("郵便番号データ「") + kKenAllFile + QStringLiteral("」を読み込めません。\n") +
                   path,
               MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("警告"));
    }
    return rows;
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
        const int left = kRegionLeft + (i % kRegionColumns) * kRegionStep;
        const int top = kRegionTop + (i / kRegionColumns) * kRegionRowStep;
        const QString region = QString::fromUtf8(kRegionNames[i]);

        Option3[i] = new QRadioButton(region, Frame3);
        Option3[i]->setObjectName(QStringLiteral("Option3_%1").arg(i));
        Option3[i]->setGeometry(Twips_Rect(left, top, kRegionWidth, kOptionHeight));
        connect(Option3[i], &QRadioButton::clicked, this, [this, i] { Option3_Click(i); });

        Text1[i] = new QPlainTextEdit(Frame3);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setGeometry(Twips_Rect(left, top + kOptionHeight, kRegionWidth, kTextHeight));
        Text1[i]->setAccessibleName(region + QStringLiteral("の都道府県"));
        Text1[i]->setPlainText(Postal_Region_Prefectures(i).join(QLatin1Char('\n')) + QLatin1Char('\n'));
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
    Postal_DB_Create_Missing(db_setting.db_folder);
}

void Dialog::Option3_Click(int index)
{
    Text2->setText(region_file_names[index]);
    selected_region = index;
}

void Dialog::Command1_Click()
{
    if (const auto rows = List_Read())
        Postal_DB_Build(selected_region, *rows, db_setting.db_folder);
}

void Dialog::Command2_Click()
{
    const auto rows = List_Read();
    if (!rows)
        return;
    for (int i = 0; i < kPostalRegionCount; ++i) {
        Option3[i]->click();
        Postal_DB_Build(selected_region, *rows, db_setting.db_folder);
    }
}
