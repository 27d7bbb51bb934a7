// The five pages of the environment settings dialog.

#include "core/date_helpers.h"
#include "core/widgets/input_boxes.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/tab_strip.h"
#include "platform/widgets/twips.h"
#include "settings/windows/options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace {

constexpr int kBoxLeft = 1320;  // page 1
constexpr int kBoxHeight = 285;
constexpr int kLabelLeft = 120;
// Labels end at 120 + 1140 = 1260, which leaves 60 twips before the boxes at kBoxLeft.
constexpr int kLabelWidth = 1140;

// Page 2: the groups' place and the controls' rows inside them.
constexpr int kGroupLeft = 60;
// With kGroupLeft on both sides this fills the page: 60 + 5475 + 60 = 5595, the width in
// kPagePlace.
constexpr int kGroupWidth = 5475;
constexpr int kGroupHeight = 555;
constexpr int kGroupRowTop = 210;
// A row ends at 210 + 285 = 495 and leaves 60 twips to the lower edge of its group.
constexpr int kGroupRowHeight = 285;

// Used for the region boxes and for the legend of page 5, so that the two match.
constexpr quint32 kColorAvailable = 0xC0FFC0;

// Gives the members of an array their object names: "hospital" and 2 become "hospital_2".
QString Indexed(const char* name, int i)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i);
}

// The label's name comes from the box, so the box must have been placed and named first: "Combo1"
// gives "Combo1_label". The buddy link ties the caption to its box for keyboard access and screen
// readers.
QLabel* Label_For(QWidget* box, const QString& text, QWidget* parent, int left, int top, int width)
{
    auto* label = Place(new QLabel(text, parent), box->objectName() + QStringLiteral("_label"), left, top,
                        width, kGroupRowHeight);
    label->setBuddy(box);
    return label;
}

QGroupBox* Group(const QString& caption, QWidget* parent, const QString& name, int top)
{
    return Place(new QGroupBox(caption, parent), name, kGroupLeft, top, kGroupWidth, kGroupHeight);
}

}  // namespace

void frmOptions::Page1_Build()
{
    // A null label marks a row that continues the one above and gets no caption.
    struct Row {
        const char* label;
        int top;
        int width;
    };
    // The position in this table is the index under which the text is loaded and handed back, so
    // reordering rows would put stored texts under the wrong captions.
    static const Row rows[kHospitalBoxes] = {
        {"病院名", 210, 3765},  {"主治医", 510, 1515}, {"診療時間等", 810, 3765}, {"〒", 1440, 1125},
        {"住所", 1740, 3735},   {nullptr, 2040, 3735}, {"電話番号", 2340, 1815},  {"FAX", 2640, 1815},
        {"e-mail", 2940, 3735}, {"web", 3240, 3735},
    };
    for (int i = 0; i < kHospitalBoxes; ++i) {
        const Row& row = rows[i];
        const QString name = Indexed("hospital", i);
        // Row 2 takes several lines: from 810 it ends at 1425, just above the next row at 1440.
        // The other boxes are 285 high in steps of 300.
        const int height = i == 2 ? 615 : kBoxHeight;
        if (i == 2) {
            auto* hours = new QPlainTextEdit(Frame1[0]);
            // Tab moves on to the next box and does not enter a tab character.
            hours->setTabChangesFocus(true);
            hospital[i] = Place(hours, name, kBoxLeft, row.top, row.width, height);
        } else {
            hospital[i] = Place(new QLineEdit(Frame1[0]), name, kBoxLeft, row.top, row.width, height);
        }
        if (row.label)
            Label_For(hospital[i], QString::fromUtf8(row.label), Frame1[0], kLabelLeft, row.top, kLabelWidth);
        else
            hospital[i]->setAccessibleName(QStringLiteral("住所（２行目）"));
        // Leads focus events to frmOptions::eventFilter, which finds the box in hospital, so the
        // pointer must already be stored there.
        hospital[i]->installEventFilter(this);
    }
    hospital[3]->setToolTip(QStringLiteral("「000-0000」の形式で入力します。"));
    // Stands beside the postal code box, which ends at 1320 + 1125 = 2445. The top repeats that of
    // row 3 and has to move with it.
    Place(new QLabel(QStringLiteral("入力例：000-0000"), Frame1[0]), QStringLiteral("Label_post_example"),
          2565, 1440, 1800, kBoxHeight);
    hospital[6]->setToolTip(QStringLiteral("ハイフンを入れて入力して下さい。"));
}

void frmOptions::Page2_Build()
{
    QWidget* page = Frame1[1];
    auto* version =
        Group(QStringLiteral("ＤＢバージョン（参照のみ）"), page, QStringLiteral("Frame_version"), 270);
    environment_path[kDbVersion] = Place(new QLineEdit(version), Indexed("environment_path", kDbVersion), 120,
                                         kGroupRowTop, 1500, kGroupRowHeight);
    environment_path[kDbVersion]->setAccessibleName(version->title());
    auto* logo =
        Group(QStringLiteral("ロゴのファイルを指定、*.bmp"), page, QStringLiteral("Frame_logo"), 900);
    auto* doui = Group(QStringLiteral("同意書の本文"), page, QStringLiteral("Frame_doui"), 1560);
    // Only these two paths can be edited and browsed for, so Command1 stays null at the other
    // indexes.
    for (auto [index, group] : {std::pair{kLogoPath, logo}, std::pair{kDouiPath, doui}}) {
        environment_path[index] = Place(new QLineEdit(group), Indexed("environment_path", index), 120,
                                        kGroupRowTop, 4335, kGroupRowHeight);
        environment_path[index]->setAccessibleName(group->title());
        // These boxes are not in hospital, so the filter selects their text on a mouse release.
        environment_path[index]->installEventFilter(this);
        Command1[index] =
            Button_Place(group, Indexed("Command1", index), QStringLiteral("参照"), 4560, 180, 795, 315);
        // The index is captured by value, because the loop variable is gone by the time of a
        // click.
        connect(Command1[index], &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    }
    environment_path[kDbVersion]->setReadOnly(true);
    // Disabled as well as read-only, so the box takes no focus. Values_Shown does not read it and
    // keeps the loaded version.
    environment_path[kDbVersion]->setEnabled(false);
    Box_Back_Color_Set(environment_path[kDbVersion], kColor3DLight);

    auto* backup =
        Group(QStringLiteral("バックアップスケジュール"), page, QStringLiteral("Frame_backup"), 2220);
    Combo1 = Place(new QComboBox(backup), QStringLiteral("Combo1"), 660, 180, 1215, 315);
    // The position in this list is the weekday value itself, so the names must run from Sunday at
    // 0, with "水曜日" at kDefaultWeekdayIndex.
    Combo1->addItems(Weekday_Names());
    Label_For(Combo1, QStringLiteral("毎週"), backup, 120, kGroupRowTop, 500);
    Place(new QLabel(QStringLiteral("の起動時にpet.mdbのバックアップを行う"), backup),
          QStringLiteral("Label_backup"), 1950, kGroupRowTop, 3450, kGroupRowHeight);

    USB = Group(QStringLiteral("ナンバーディスプレイ着信機能"), page, QStringLiteral("USB"), 2910);
    usb_use = Place(new QCheckBox(QStringLiteral("利用する"), USB), QStringLiteral("usb_use"), 120,
                    kGroupRowTop, 1200, kGroupRowHeight);
    // Left empty here; Caller_Devices_Fill adds the devices when Form_Load runs.
    Combo2 = Place(new QComboBox(USB), QStringLiteral("Combo2"), 2520, 180, 2000, 315);
    Label_For(Combo2, QStringLiteral("ポート番号"), USB, 1440, kGroupRowTop, 1020);
    // One file dialog serves both browse buttons. Command1_Click sets its folder and filter before
    // each use, while the modes set here stay: a single file that must exist.
    CommonDialog1 = new QFileDialog(this);
    CommonDialog1->setObjectName(QStringLiteral("CommonDialog1"));
    CommonDialog1->setFileMode(QFileDialog::ExistingFile);
    CommonDialog1->setAcceptMode(QFileDialog::AcceptOpen);
}

void frmOptions::Page3_Build()
{
    auto* frame =
        Place(new QGroupBox(Frame1[2]), QStringLiteral("Frame_tax"), kGroupLeft, 150, kGroupWidth, 615);
    // The rate remains text throughout: Form_Load puts it in as stored and Values_Shown reads it
    // back as typed. The box ends at 1050 + 375 = 1425, just before the percent sign at 1470.
    tax_rate = Place(new QLineEdit(frame), QStringLiteral("tax_rate"), 1050, 240, 375, 270);
    tax_rate->setAlignment(Qt::AlignRight);
    Number_Box_Set(tax_rate);
    Label_For(tax_rate, QStringLiteral("消費税率："), frame, 60, 240, 960);
    Place(new QLabel(QStringLiteral("%"), frame), QStringLiteral("Label_percent"), 1470, 240, 300, 270);
}

void frmOptions::Page4_Build()
{
    Frame3 = Place(new QGroupBox(QStringLiteral("印刷設定"), Frame1[3]), QStringLiteral("Frame3"), 210, 240,
                   4425, 2775);
    // print_settings needs at least kPrintSetupButtons entries. Rows are 270 apart, so the last
    // button, i = 6, starts at 300 + 1620 = 1920 and ends at 2175, inside the frame's 2775.
    for (int i = 0; i < kPrintSetupButtons; ++i) {
        Command2[i] = Button_Place(Frame3, Indexed("Command2", i), print_settings[i].title, 240,
                                   300 + 270 * i, 2355, 255);
        Label13[i] = Place(new QLabel(print_settings[i].paper, Frame3), Indexed("Label13", i), 2670,
                           330 + 270 * i, 1545, 255);
        // The captured i picks the same entry for the set-up as for the title and paper shown in
        // this row.
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
}

void frmOptions::Page5_Build()
{
    // Columns are 780 apart and the boxes 800 wide, so neighbours overlap by 20 twips.
    static const int lefts[] = {1140, 1920, 2700, 3480, 4260};
    for (int i = 0; i < kPostalRegionCount; ++i) {
        const bool first_row = i < 5;
        // Two rows of five: region 6 goes to column 1 of the second row, at 1920, 1830. An index
        // of 10 or more would land on top of an earlier box.
        auto* box = Place(new QPlainTextEdit(Frame1[4]), Indexed("Text1", i), lefts[i % 5],
                          first_row ? 210 : 1830, 800, first_row ? 1635 : 1485);
        const QStringList& prefectures = Postal_Region_Prefectures(i);
        box->setPlainText(prefectures.join(QLatin1Char('\n')));
        // The box has no caption, so its prefectures, joined in one line, serve as its name.
        box->setAccessibleName(prefectures.join(QStringLiteral("、")));
        box->setReadOnly(true);
        box->setTabChangesFocus(true);
        // The narrow box holds "神奈川県" whole and the eight prefectures of Kanto.
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // A narrow margin leaves more of the small box for the text.
        box->document()->setDocumentMargin(1);
        // Read once while the page is built; a change in availability shows when the dialog is
        // next opened.
        Box_Back_Color_Set(box, postal_db_table[i].available ? kColorAvailable : kColorGrayText);
        Text1[i] = box;
    }
    // Makes one legend entry in the free strip at the left: it ends at 120 + 795 = 915, before the
    // first region column at 1140. The entries are read-only boxes, so they can carry a back
    // colour as the region boxes do.
    const auto legend = [this](const QString& text, const QString& name, int top, quint32 color) {
        auto* box = Place(new QLineEdit(text, Frame1[4]), name, 120, top, 795, 270);
        box->setAlignment(Qt::AlignCenter);
        box->setReadOnly(true);
        box->setAccessibleName(text);
        Box_Back_Color_Set(box, color);
        return box;
    };
    Text2 = legend(QStringLiteral("利用可能"), QStringLiteral("Text2"), 210, kColorAvailable);
    Text3 = legend(QStringLiteral("利用不可"), QStringLiteral("Text3"), 510, kColorAppWorkspace);
}
