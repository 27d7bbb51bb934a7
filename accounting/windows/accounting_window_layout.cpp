/*
 * Creates the window's widgets at fixed places, measured in twips inside one client widget of
 * fixed size. Layout_Build runs the builders in an order that matters: the bill grid finds its
 * height from its fonts, the command frame hangs below it, the totals frame lines up with the
 * commands, and the client's height follows from the totals. The status bar sits under the client
 * in the layout. Events that the form handles itself, such as those of the date labels, reach it
 * through event filters installed here.
 */
#include "accounting/windows/accounting_window.h"

#include "core/widgets/flex_grid.h"
#include "core/widgets/input_boxes.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/value_label.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Places in twips of the client area: the categories, page buttons and menu
// grid at the left, the owner, the search and the bill at the right.
constexpr int kMargin = 60;
// The seven rows fit the frame: the last starts at 480 + 6 * 285 = 2190 and ends at 2460, within
// 2580. The frame then ends at 2640, above the page buttons at 2700.
constexpr int kCategoryWidth = 4380;
// The page buttons: four rows of five and the history button, 915 x 285 each.
constexpr int kPageTop = 2700;
constexpr int kPageWidth = 915;
constexpr int kPageHeight = 285;
// The steps are 15 twips, one pixel, more than the button's size, which leaves a thin gap between
// neighbours.
constexpr int kPageStepX = 930;
constexpr int kPageStepY = 300;
constexpr int kPagesPerRow = 5;
// Four rows of buttons put the menu grid at 2700 + 4 * 300 = 3900.
constexpr int kMenuGridTop = kPageTop + 4 * kPageStepY;
// The history button stands in a sixth column, so the buttons need 5 * 930 + 915 = 5565.
constexpr int kPagesWidth = kPagesPerRow * kPageStepX + kPageWidth;
constexpr int kMenuGridRoom = 5500 + 300 + 30;  // its columns, a scroll bar and its frame
// The wider of the two needs wins: 5830 for the menu grid against 5565 for the buttons. The right
// half then starts at 60 + 5830 + 90 = 5980, and the places on that side follow from it.
constexpr int kLeftWidth = std::max(kPagesWidth, kMenuGridRoom);
constexpr int kRightLeft = kMargin + kLeftWidth + 90;
constexpr int kBillWidth = 9900;  // the detail grid: its columns and scroll bar
constexpr int kCategoryTop = 480;
constexpr int kCategoryStep = 285;
constexpr int kSearchLeft = kRightLeft + 3690;
constexpr int kSearchHeight = 2520;
constexpr int kBillTop = kMargin + kSearchHeight + 30;
constexpr int kBottomHeight = 1260;  // the command and totals frames
constexpr int kButtonHeight = 390;

QFont Window_Font()
{
    QFont font(Font_Family(QStringLiteral("ＭＳ Ｐゴシック")));
    font.setPointSize(9);
    return font;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                    int width, int height = kButtonHeight)
{
    return Button_Place(parent, name, caption, left, top, width, height);
}

// Right-aligned, so that the text ends next to the field it describes, whatever its length.
QLabel* Caption(QWidget* parent, const QString& name, const QString& text, int left, int top, int width)
{
    auto* label = Place(new QLabel(text, parent), name, left, top, width, 255);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// A label that shows a value in a sunken box, named by its caption.
QLabel* Value(QWidget* parent, const QString& name, int left, int top, int width,
              Qt::Alignment align = Qt::AlignLeft)
{
    auto* label = Place(new ValueLabel(parent), name, left, top, width, 270);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

QGroupBox* Frame(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width,
                 int height)
{
    return Place(new QGroupBox(caption, parent), name, left, top, width, height);
}

}  // namespace

// Each builder stores its widgets in members that later builders read, so the calls cannot be
// reordered freely: commands need the laid-out bill grid, and totals need the command frame.
void Form3::Layout_Build()
{
    setFont(Window_Font());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // the window is not resized
    auto* client = new QWidget(this);
    layout->addWidget(client);

    Categories_Build(client);
    Menus_Build(client);
    Owner_Build(client);
    Search_Build(client);
    Bill_Build(client);
    Commands_Build(client);
    Totals_Build(client);

    // QRect's bottom is the last pixel inside the rectangle, hence the + 1 to get the edge. This
    // is read after the builders have run because the height depends on the bill grid's rows.
    const int bottom = Pixels_To_Twips(Frame4->geometry().bottom() + 1) + kMargin;
    // The width is 5980 + 9900 + 60 = 15940 twips, which leaves the same margin at the right as at
    // the left.
    client->setFixedSize(Twips(kRightLeft + kBillWidth + kMargin), Twips(bottom));
    Status_Build();
    layout->addWidget(StatusBar1);
}

// One index ties a category's button to its previous and next date boxes, so the captions,
// Command5 and the two reservation arrays must keep the same order.
void Form3::Categories_Build(QWidget* client)
{
    Frame8 = Frame(client, QStringLiteral("Frame8"), QStringLiteral("各種予防、診断内容"), kMargin, kMargin,
                   kCategoryWidth, 2580);
    Label50 = Place(new QLabel(QStringLiteral("前回実施日"), Frame8), QStringLiteral("Label50"), 1800, 240,
                    1200, 225);
    Label51 = Place(new QLabel(QStringLiteral("次回予定日"), Frame8), QStringLiteral("Label51"), 3060, 240,
                    1200, 225);
    Label50->setAlignment(Qt::AlignCenter);
    Label51->setAlignment(Qt::AlignCenter);
    static const std::array<const char*, 7> kCaptions = {
        "狂犬病ワクチン", "混合ワクチン", "ウイルスチェック", "フィラリア予防",
        "ノミ予防",       "診断内容",     "トリミング",
    };
    for (int i = 0; i < static_cast<int>(kCaptions.size()); ++i) {
        // Row 2, for example, starts at 480 + 2 * 285 = 1050. The date boxes use the same left
        // edges as the headings, 1800 and 3060.
        const int top = kCategoryTop + i * kCategoryStep;
        const QString caption = QString::fromUtf8(kCaptions[i]);
        Command5[i] = Button(Frame8, QStringLiteral("Command5_%1").arg(i), caption, 120, top, 1620, 270);
        reservation_come[i] =
            Value(Frame8, QStringLiteral("reservation_come_%1").arg(i), 1800, top, 1200, Qt::AlignHCenter);
        reservation_next[i] =
            Value(Frame8, QStringLiteral("reservation_next_%1").arg(i), 3060, top, 1200, Qt::AlignHCenter);
        // The boxes have no caption of their own, so the accessible name joins the category and
        // the heading.
        reservation_come[i]->setAccessibleName(caption + QStringLiteral(" 前回実施日"));
        reservation_next[i]->setAccessibleName(caption + QStringLiteral(" 次回予定日"));
        // The form receives the button's events through the filter, in addition to its signals.
        Command5[i]->installEventFilter(this);
    }
}

void Form3::Menus_Build(QWidget* client)
{
    for (int i = 0; i < static_cast<int>(Command4.size()); ++i) {
        // Button 7, captioned "8", falls in column 2 of row 1: left 60 + 2 * 930 = 1920, top 2700
        // + 300 = 3000. A fifth row would run into the menu grid at 3900.
        const int left = kMargin + (i % kPagesPerRow) * kPageStepX;
        const int top = kPageTop + (i / kPagesPerRow) * kPageStepY;
        Command4[i] = Button(client, QStringLiteral("Command4_%1").arg(i), QString::number(i + 1), left, top,
                             kPageWidth, kPageHeight);
    }
    // Placed after the fifth button of the first row, at 60 + 5 * 930 = 4710.
    Command4_99 = Button(client, QStringLiteral("Command4_99"), QStringLiteral("履歴"),
                         kMargin + kPagesPerRow * kPageStepX, kPageTop, kPageWidth, kPageHeight);

    // Its width and height follow the page shown.
    Grid_Contents =
        Place(new FlexGrid(client), QStringLiteral("Grid_Contents"), kMargin, kMenuGridTop, kLeftWidth, 0);
    Grid_Contents->setAccessibleName(QStringLiteral("会計メニュー"));
}

void Form3::Owner_Build(QWidget* client)
{
    Frame1 = Frame(client, QStringLiteral("Frame1"), QString(), kRightLeft, kMargin, 3600, 1260);
    Label4 = Caption(Frame1, QStringLiteral("Label4"), QStringLiteral("電話番号"), 90, 255, 900);
    owner_tel1 = Place(new QLineEdit(Frame1), QStringLiteral("owner_tel1"), 1050, 225, 2430, 300);
    Label4->setBuddy(owner_tel1);
    owner_tel1->setAccessibleName(Label4->text());
    // Copying the box's palette and changing just the base colour gives it the window's button
    // grey and keeps its other colours. The box still accepts typing.
    QPalette grey = owner_tel1->palette();
    grey.setColor(QPalette::Base, palette().color(QPalette::Button));
    owner_tel1->setPalette(grey);
    Label1 = Caption(Frame1, QStringLiteral("Label1"), QStringLiteral("飼主名"), 90, 600, 900);
    owner_name = Value(Frame1, QStringLiteral("owner_name"), 1050, 592, 2430);
    owner_name->setAccessibleName(Label1->text());
    Label2 = Caption(Frame1, QStringLiteral("Label2"), QStringLiteral("領収日"), 90, 930, 900);
    claim_ymd = Value(Frame1, QStringLiteral("claim_ymd"), 1050, 922, 2430, Qt::AlignHCenter);
    claim_ymd->setToolTip(QStringLiteral("ﾀﾞﾌﾞﾙｸﾘｯｸでｶﾚﾝﾀﾞｰ表示。"));
    claim_ymd->setAccessibleName(Label2->text());
    // QLabel has no signal for a double click, so the filter is how the form learns of one on the
    // date or on its caption.
    claim_ymd->installEventFilter(this);
    Label2->installEventFilter(this);

    for (int i = 0; i < static_cast<int>(detail_info.size()); ++i)
        detail_info[i] = Place(new QLabel(client), QStringLiteral("detail_info_%1").arg(i), kRightLeft,
                               1410 + i * 300, 3600, 255);
}

void Form3::Search_Build(QWidget* client)
{
    // The width is what remains up to the bill's right edge: 5980 + 9900 - 9670 = 6210.
    Frame2 = Frame(client, QStringLiteral("Frame2"), QStringLiteral("明細の検索条件"), kSearchLeft, kMargin,
                   kRightLeft + kBillWidth - kSearchLeft, kSearchHeight);
    Check4 = Place(new QCheckBox(QStringLiteral("未清算の明細を表示する。"), Frame2),
                   QStringLiteral("Check4"), 120, 240, 2760, 255);

    // The two date ranges: a frame whose caption starts with room for its check box.
    const auto range = [this](const QString& frame_name, const QString& caption, int top,
                              const QString& check_name, const QString& from_name, const QString& to_name,
                              const QString& tip, QCheckBox*& check, QLabel*& from, QLabel*& to) {
        QGroupBox* frame = Frame(Frame2, frame_name, caption, 120, top, 2760, 660);
        // At height 0 the check box lies over the frame's title, in the space that the caption's
        // leading full-width blanks keep free. Those blanks are trimmed from the accessible names.
        check = Place(new QCheckBox(frame), check_name, 90, 0, 255, 255);
        check->setAccessibleName(caption.trimmed());
        from = Value(frame, from_name, 90, 300, 1170, Qt::AlignHCenter);
        Place(new QLabel(QStringLiteral("～"), frame), frame_name + QStringLiteral("_to"), 1290, 300, 180,
              255);
        to = Value(frame, to_name, 1500, 300, 1170, Qt::AlignHCenter);
        for (QLabel* label : {from, to}) {
            label->setToolTip(tip);
            label->installEventFilter(this);
        }
        from->setAccessibleName(caption.trimmed() + QStringLiteral(" から"));
        to->setAccessibleName(caption.trimmed() + QStringLiteral(" まで"));
        // The frame is filtered too, so the form also sees clicks that miss the check box.
        frame->installEventFilter(this);
        return frame;
    };
    // The numbers cross over: Check2 goes with the detail dates in Frame3 and Check1 with the
    // settlement dates in Frame5. The search reads them in the same pairing.
    Frame3 = range(QStringLiteral("Frame3"), QStringLiteral("　　明細日"), 540, QStringLiteral("Check2"),
                   QStringLiteral("details_from_ymd"), QStringLiteral("details_to_ymd"),
                   QStringLiteral("ﾀﾞﾌﾞﾙｸﾘｯｸでｶﾚﾝﾀﾞｰ表示。"), Check2, details_from_ymd, details_to_ymd);
    Frame5 = range(QStringLiteral("Frame5"), QStringLiteral("　　領収日"), 1230, QStringLiteral("Check1"),
                   QStringLiteral("settlement_from_day"), QStringLiteral("settlement_to_day"),
                   QStringLiteral("ﾀﾞﾌﾞﾙｸﾘｯｸでｶﾚﾝﾀﾞｰ表示"), Check1, settlement_from_day, settlement_to_day);

    Command1 = Button(Frame2, QStringLiteral("Command1"), QStringLiteral("条件クリア"), 120, 1980, 1335);
    Command1->setToolTip(QStringLiteral("検索条件をクリアします。"));
    detail_search = Button(Frame2, QStringLiteral("detail_search"), QStringLiteral("検索"), 1545, 1980, 1335);

    // Created without a size. Below its top at 240 there are 1950 twips free before Check3 at
    // 2190.
    Grid_Animal = Place(new FlexGrid(Frame2), QStringLiteral("Grid_Animal"), 2970, 240, 0, 0);
    Grid_Animal->setAccessibleName(QStringLiteral("ペット一覧"));
    Check3 = Place(new QCheckBox(QStringLiteral("ペットを選択する。"), Frame2), QStringLiteral("Check3"),
                   2970, 2190, 2760, 255);
}

// The grid gets its full width before Grid_Meisai_Layout runs, because the contents column is
// worked out from that width. The same call then sets the height, which starts at 0.
void Form3::Bill_Build(QWidget* client)
{
    Grid_Meisai =
        Place(new FlexGrid(client), QStringLiteral("Grid_Meisai"), kRightLeft, kBillTop, kBillWidth, 0);
    Grid_Meisai->setAccessibleName(QStringLiteral("明細"));
    Grid_Meisai_Layout();
    // A child of the client, like the grid, so the editor can be placed with the grid's own
    // coordinates plus the cell's. It stays hidden until a cell is edited.
    text_Input = new QLineEdit(client);
    text_Input->setObjectName(QStringLiteral("text_Input"));
    text_Input->hide();
}

void Form3::Commands_Build(QWidget* client)
{
    // Taken from the grid's real bottom edge, so taller rows push the frames down and are not
    // covered by them.
    const int top = Pixels_To_Twips(Grid_Meisai->geometry().bottom() + 1) + kMargin;
    Frame10 = Frame(client, QStringLiteral("Frame10"), QStringLiteral("明細コマンド"), kRightLeft, top, 3870,
                    kBottomHeight);
    Command3 = Button(Frame10, QStringLiteral("Command3"), QStringLiteral("領収書履歴"), 90, 240, 1200);
    Command3->setToolTip(QStringLiteral("領収書の再発行を行います。"));
    Command2 = Button(Frame10, QStringLiteral("Command2"), QStringLiteral("画面クリア"), 1335, 240, 1200);
    Command2->setToolTip(QStringLiteral("明細画面をクリアします。"));
    static const std::array<std::array<const char*, 2>, 3> kPuts = {{
        {"反映、再計算", "明細合計を計算し更新します。"},
        {"決済のみ", "受領日で決済します。領収書は印刷されません。"},
        {"決済と領収書", "領収日で決済し、領収書を印刷します。"},
    }};
    // The lefts are 90, 1335 and 2580, so the first two buttons stand under the two above and the
    // last ends at 3780, within 3870. kPuts has three entries, and put must not have more.
    for (int i = 0; i < static_cast<int>(put.size()); ++i) {
        put[i] = Button(Frame10, QStringLiteral("put_%1").arg(i), QString::fromUtf8(kPuts[i][0]),
                        90 + i * 1245, 720, 1200);
        put[i]->setToolTip(QString::fromUtf8(kPuts[i][1]));
    }
    // The top is offset by 1260 - 390 = 870, which makes these two buttons end level with the
    // bottom of the command frame.
    Command6 = Button(client, QStringLiteral("Command6"), QStringLiteral("会計メニュー設定"), kMargin,
                      top + kBottomHeight - kButtonHeight, 2160);
    Command51 = Button(client, QStringLiteral("Command51"), QStringLiteral("飼主とペット情報"),
                       kMargin + 2220, top + kBottomHeight - kButtonHeight, 2160);
}

void Form3::Totals_Build(QWidget* client)
{
    // The command frame is 3870 wide, so this leaves a gap of 60 beside it. The frame then runs to
    // the bill's right edge.
    const int left = kRightLeft + 3930;
    // The top is converted back from the command frame's pixels, so both frames share a position
    // without rounding twice.
    Frame4 = Frame(client, QStringLiteral("Frame4"), QStringLiteral("明細合計"), left,
                   Frame10->y() * kTwipsPerPixel, kRightLeft + kBillWidth - left, kBottomHeight);
    // Builds a caption with its value box 1200 twips to the right, stores the box through the
    // reference and returns the caption. At x = 60 the box covers 1260 to 2700; at x = 2760 it
    // covers 3960 to 5400.
    const auto pair = [this](const QString& caption_name, const QString& caption, const QString& value_name,
                             int x, int y, QLabel*& label) {
        QLabel* caption_label = Caption(Frame4, caption_name, caption, x, y, 1140);
        label = Value(Frame4, value_name, x + 1200, y, 1440, Qt::AlignRight);
        label->setText(QStringLiteral("ZZZ,ZZZ,ZZZ9"));
        label->setAccessibleName(caption);
        return caption_label;
    };
    Label17 =
        pair(QStringLiteral("Label17"), QStringLiteral("金額合計"), QStringLiteral("total"), 60, 270, total);
    Label3 = pair(QStringLiteral("Label3"), QStringLiteral("調整後金額"),
                  QStringLiteral("adjust_after_total"), 60, 600, adjust_after_total);
    Label19 =
        pair(QStringLiteral("Label19"), QStringLiteral("消費税"), QStringLiteral("tax"), 2760, 600, tax);
    Label21 = pair(QStringLiteral("Label21"), QStringLiteral("税込支払額"), QStringLiteral("payment_inc_tax"),
                   2760, 930, payment_inc_tax);
    Label20 = Caption(Frame4, QStringLiteral("Label20"), QStringLiteral("調整割引金額"), 2760, 270, 1140);
    // The adjustment is typed in, so it is a line edit built by hand in place of a value label. It
    // shares the left edge and width of the boxes below it, 3960 and 1440.
    adjust = Place(new QLineEdit(Frame4), QStringLiteral("adjust"), 3960, 255, 1440, 300);
    adjust->setAlignment(Qt::AlignRight);
    Number_Box_Set(adjust);
    Label20->setBuddy(adjust);
    adjust->setAccessibleName(Label20->text());
}

void Form3::Status_Build()
{
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    // The window has a fixed size, so a grip for resizing would have nothing to do.
    StatusBar1->setSizeGripEnabled(false);
    // A width of 0 means no fixed width, which the first panel needs in order to stretch.
    const auto panel = [this](const QString& name, int width) {
        auto* label = new QLabel(StatusBar1);
        label->setObjectName(name);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (width > 0)
            label->setFixedWidth(Twips(width));
        return label;
    };
    StatusBar1_Panel1 = panel(QStringLiteral("StatusBar1_Panel1"), 0);
    StatusBar1_Panel2 = panel(QStringLiteral("StatusBar1_Panel2"), 1200);
    StatusBar1_Panel3 = panel(QStringLiteral("StatusBar1_Panel3"), 900);
    StatusBar1_Panel4 = panel(QStringLiteral("StatusBar1_Panel4"), 600);
    StatusBar1_Panel5 = panel(QStringLiteral("StatusBar1_Panel5"), 600);
    StatusBar1_Panel4->setText(QStringLiteral("CAPS"));
    StatusBar1_Panel5->setText(QStringLiteral("INS"));
    for (QLabel* label : {StatusBar1_Panel4, StatusBar1_Panel5})
        label->setAlignment(Qt::AlignCenter);
    // The stretch of 1 gives the message panel the room that the fixed panels leave.
    StatusBar1->addWidget(StatusBar1_Panel1, 1);
    // Permanent widgets stand at the right and are not covered by the status bar's temporary
    // messages. These four take 1200 + 900 + 600 + 600 = 3300 twips.
    for (QLabel* label : {StatusBar1_Panel2, StatusBar1_Panel3, StatusBar1_Panel4, StatusBar1_Panel5})
        StatusBar1->addPermanentWidget(label);
}
