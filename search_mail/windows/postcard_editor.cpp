/*
 * Builds and runs the dialog in which a postcard is laid out: a palette of print items, text and
 * font tools, and a frame that shows the card. The constructor creates the fixed widgets in
 * Layout_Build and then calls Form_Load, which fills them, adds the item labels and guide lines
 * and loads the default layout. The records in dm_layout are the shared state: Item_Show brings
 * the widget of one record up to date, and Option2_Click does so for the used records when the
 * edited side changes. Closing passes through done, which calls Form_Unload.
 */
#include "search_mail/windows/postcard_editor.h"

#include "core/app_state.h"
#include "core/forms_state.h"
#include "core/ini_files.h"
#include "core/records.h"
#include "core/widgets/form_title.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"
#include "search_mail/postcard_palette.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTextOption>
#include <QVBoxLayout>

namespace {

// These numbers index forms_state: Form_Unload clears the open flag of entry 12, and Form_Load
// reads that of entry 10.
constexpr int kPostcardFormNumber = 12;
constexpr int kSearchFormNumber = 10;

// The client area; its width follows the layout frame.
constexpr int kClientHeight = 8730;
constexpr int kFrame1Left = 5760;
constexpr int kFrame1Width = 5670;
constexpr int kFrame1Right_Margin = 150;

constexpr quint32 kColorPalette = 0xC0C0C0;
constexpr quint32 kColorGuideLine = 0xFFFFFF;
constexpr int kHandleSize = 75;

const QString kContinuousCaption = QStringLiteral("【連続印刷】");
const QString kContinuousNotice = QStringLiteral("連続印刷モードです。");
const QString kFrontCaption = QStringLiteral("レイアウト(表)");
const QString kBackCaption = QStringLiteral("レイアウト(裏)");

Qt::Alignment Look_Alignment(int alignment)
{
    switch (alignment) {
        case kDmAlignRight:
            return Qt::AlignRight | Qt::AlignTop;
        case kDmAlignCenter:
            return Qt::AlignHCenter | Qt::AlignTop;
        default:
            return Qt::AlignLeft | Qt::AlignTop;
    }
}

QFont Windows_Font(const QString& name, double points, bool bold = false)
{
    QFont font(Font_Family(name));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QGroupBox* Group(QWidget* parent, const QString& name, const QString& title, int left, int top, int width,
                 int height)
{
    return Place(new QGroupBox(title, parent), name, left, top, width, height);
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                    int height)
{
    auto* button = Place(new QPushButton(text, parent), name, left, top, width, height);
    button->setAutoDefault(false);
    return button;
}

QFrame* Outline(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    auto* frame = Place(new QFrame(parent), name, left, top, width, height);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Mouse events pass through the outline to what lies beneath it, so a click inside the frame
    // is not swallowed.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}

QFrame* Guide_Line(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    auto* line = Place(new QFrame(parent), name, left, top, width, height);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Ole_Color(kColorGuideLine));
    line->setPalette(palette);
    // Keeps the line at least one pixel thick, however the conversion from twips rounds.
    line->setMinimumSize(1, 1);
    // Sends the line behind its siblings, so the layout items are drawn over the grid.
    line->lower();
    return line;
}

}  // namespace

QFont Form12::Look_Font(const DmLook& look)
{
    QFont font(Font_Family(look.font_name));
    // A point is 20 twips, so at 15 twips to the pixel a size of 9 gives 180 / 15 = 12 pixels. Qt
    // accepts only pixel sizes above 0, hence the lower limit of 1.
    font.setPixelSize(std::max(1, qRound(look.font_size * 20 / kTwipsPerPixel)));
    font.setBold(look.bold);
    font.setItalic(look.italic);
    return font;
}

QRect Form12::Pixel_Rect(const DmRect& place)
{
    // Position and size are rounded separately. At 15 twips to the pixel a left of 22 and a width
    // of 22 both give 1, so the right edge falls at 2, although 44 twips alone would round to 3.
    const auto pixels = [](float twips) { return qRound(twips / kTwipsPerPixel); };
    return QRect(pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height));
}

Form12::Form12(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form12"));
    // Form_Load uses the widgets through their member pointers, so they must be built first.
    Layout_Build();
    Form_Load();
}

void Form12::Layout_Build()
{
    setFont(Windows_Font(kDmDefaultFont, 9));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The dialog takes its size from its content and cannot be resized by the user; Form_Load sets
    // that size through client_.
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed border
    client_ = new QWidget(this);
    layout->addWidget(client_);
    // As the layout's menu bar it sits above client_ and takes nothing from the client height.
    layout->setMenuBar(Menus_Build());

    Palette_Build(client_);
    Tools_Build(client_);
    Layout_Frame_Build(client_);
    system_message = Place(new QLabel(client_), QStringLiteral("system_message"), 30, 8430,
                           kFrame1Left + kFrame1Width - 30, 255);
    system_message->setFont(Windows_Font(kDmDefaultFont, 9, true));
    system_message->setTextFormat(Qt::PlainText);
}

void Form12::Palette_Build(QWidget* client)
{
    Frame3 = Group(client, QStringLiteral("Frame3"), QStringLiteral("印刷項目"), 30, 60, 1425, 8325);
    // The palette starts with all three pages open.
    const DmPalettePlaces places = Dm_Palette_Places({true, true, true});
    QPalette entry_palette;
    entry_palette.setColor(QPalette::Window, Ole_Color(kColorPalette));
    for (int page = 0; page < 3; ++page) {
        const DmPalettePage& kinds = Dm_Palette_Pages()[page];
        Frame4[page] = Place(new QFrame(Frame3), QStringLiteral("Frame4_%1").arg(page), kDmPaletteLeft,
                             places.page_top[page], kDmPaletteWidth, Dm_Palette_Page_Height(page));
        // Label1 is indexed by kind and not by row, so the order of the entries on a page can
        // change without affecting code that looks up a kind.
        for (int row = 0; row < kinds.kinds.size(); ++row) {
            const int kind = kinds.kinds[row];
            Label1[kind] = Place(new QLabel(Dm_Kind_Captions()[kind], Frame4[page]),
                                 QStringLiteral("Label1_%1").arg(kind), kDmPaletteEntryLeft,
                                 kDmPaletteEntryTop + row * kDmPaletteEntryStep, kDmPaletteEntryWidth,
                                 kDmPaletteEntryHeight);
        }
        // A page begins 180 twips below its button's top while the button is 255 high, so they
        // overlap by 75. The button is created after its page and therefore lies on top of it; the
        // reverse order would cover its lower edge.
        Command3[page] =
            Button(Frame3, QStringLiteral("Command3_%1").arg(page), kinds.caption, kDmPaletteLeft,
                   places.button_top[page], kDmPaletteWidth, kDmPaletteButtonHeight);
        connect(Command3[page], &QPushButton::clicked, this, [this, page] { Command3_Click(page); });
    }
    Label1[kDmKindFreeText] = Place(new QLabel(Dm_Kind_Captions()[kDmKindFreeText], Frame3),
                                    QStringLiteral("Label1_%1").arg(kDmKindFreeText), kDmPaletteEntryLeft, 0,
                                    kDmPaletteEntryWidth, kDmPaletteEntryHeight);
    // The free text has no visible place in the palette, but it still needs a label: the loop
    // below, like the one in Form_Load, uses every pointer in Label1 without a test.
    Label1[kDmKindFreeText]->hide();
    for (QLabel* entry : Label1) {
        entry->setAutoFillBackground(true);
        entry->setPalette(entry_palette);
        entry->setLineWidth(1);
    }
}

void Form12::Tools_Build(QWidget* client)
{
    Frame2 = Group(client, QStringLiteral("Frame2"), QString(), 1500, 60, 4215, 4125);
    Command5 = Button(Frame2, QStringLiteral("Command5"), QStringLiteral("新規に貼り付ける =>"), 2160, 180,
                      1995, 315);
    Text3 = Place(new QTextEdit(Frame2), QStringLiteral("Text3"), 60, 540, 4095, 795);
    // Pasted text loses its own formatting, so the box shows one look throughout.
    Text3->setAcceptRichText(false);
    Text3->setAccessibleName(QStringLiteral("貼り付ける文字"));
    connect(Command5, &QPushButton::clicked, this, &Form12::Command5_Click);

    Frame5 = Group(Frame2, QStringLiteral("Frame5"), QStringLiteral("フォント設定"), 60, 1440, 4095, 1395);
    // Creates a caption and its combo box in one row of Frame5; the label comes back through the
    // reference parameter, the box as the result. The label's provisional name is replaced right
    // after each call.
    const auto list = [this](const QString& name, const QString& caption, int top, int width,
                             QLabel*& label) {
        label = Place(new QLabel(caption, Frame5), name + QStringLiteral("_label"), 120, top + 30, 780, 255);
        auto* box = Place(new QComboBox(Frame5), name, 900, top, width, 300);
        label->setBuddy(box);
        return box;
    };
    Combo1 = list(QStringLiteral("Combo1"), QStringLiteral("フォント"), 270, 3075, Label2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Combo2 = list(QStringLiteral("Combo2"), QStringLiteral("サイズ"), 630, 1005, Label3);
    Label3->setObjectName(QStringLiteral("Label3"));
    Combo3 = list(QStringLiteral("Combo3"), QStringLiteral("スタイル"), 990, 1500, Label4);
    Label4->setObjectName(QStringLiteral("Label4"));
    // The activated signal comes only from a choice by the user, not from setCurrentIndex. That is
    // why Form_Load calls the three handlers itself after setting the first entries.
    connect(Combo1, &QComboBox::activated, this, &Form12::Combo1_Click);
    connect(Combo2, &QComboBox::activated, this, &Form12::Combo2_Click);
    connect(Combo3, &QComboBox::activated, this, &Form12::Combo3_Click);

    Frame6 = Group(Frame2, QStringLiteral("Frame6"), QStringLiteral("文字揃え"), 60, 2940, 4095, 615);
    const QString alignments[] = {QStringLiteral("左"), QStringLiteral("中央"), QStringLiteral("右")};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = Place(new QRadioButton(alignments[i], Frame6), QStringLiteral("Option1_%1").arg(i),
                           240 + i * 1260, 270, 1000, 255);
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }

    Frame7 = Group(client, QStringLiteral("Frame7"), QString(), 1500, 4200, 4215, 855);
    Command1 = Button(Frame7, QStringLiteral("Command1"), QStringLiteral("印刷ﾌﾟﾚﾋﾞｭｰ"), 120, 210, 1695, 495);
    connect(Command1, &QPushButton::clicked, this, &Form12::Command1_Click);
    const QString sides[] = {QStringLiteral("表を編集"), QStringLiteral("裏を編集")};
    for (int i = 0; i < 2; ++i) {
        Option2[i] = Place(new QRadioButton(sides[i], Frame7), QStringLiteral("Option2_%1").arg(i), 2040,
                           180 + i * 300, 1800, 255);
        connect(Option2[i], &QRadioButton::clicked, this, &Form12::Option2_Click);
    }
    // Checking a button from code emits no clicked signal, so Option2_Click does not run here; it
    // would use Frame1, which is built only afterwards.
    Option2[0]->setChecked(true);
}

void Form12::Layout_Frame_Build(QWidget* client)
{
    Frame1 = Group(client, QStringLiteral("Frame1_0"), QStringLiteral("レイアウト（表）"), kFrame1Left, 60,
                   kFrame1Width, 8334);
    Frame1->hide();

    dm_postal = Place(new QFrame(Frame1), QStringLiteral("dm_postal"), 2268, 567, 3075, 645);
    for (int i = 0; i < 7; ++i) {
        // The first three boxes are larger and 450 twips apart, the last four smaller and 420
        // apart. Box 2 starts at 30 + 2 * 450 = 930, box 3 at 1410 and box 6 at 1410 + 3 * 420 =
        // 2670.
        const bool big = i < 3;
        const int left = big ? 30 + i * 450 : 1410 + (i - 3) * 420;
        auto* box = Place(new QLineEdit(dm_postal), QStringLiteral("owner_postal_%1").arg(i), left,
                          big ? 120 : 180, big ? 405 : 375, big ? 495 : 420);
        box->setMaxLength(1);
        box->setAlignment(Qt::AlignCenter);
        const DmLook look = Dm_Postal_Box_Look(i);
        box->setFont(Windows_Font(look.font_name, look.font_size, look.bold));
        box->setAccessibleName(QStringLiteral("郵便番号 %1").arg(i + 1));
        owner_postal[i] = box;
    }
    Shape1 = Outline(Frame1, QStringLiteral("Shape1"), 623, 567, 975, 1095);

    Image1 = Place(new QLabel(Frame1), QStringLiteral("Image1_17"), 0, 0, 1515, 525);
    // The picture is stretched to the label's rectangle, whatever its own proportions are.
    Image1->setScaledContents(true);
    Image1->setCursor(Qt::SizeAllCursor);
    // A QLabel takes no keyboard focus by default; with this a click on the picture gives it the
    // focus.
    Image1->setFocusPolicy(Qt::ClickFocus);
    Image1->hide();
    // Only label 0 is made here; Item_Labels_Create adds the others from index 1 and then sets up
    // all of them alike.
    dm_item[0] = Place(new QLabel(Frame1), QStringLiteral("dm_item_0"), 0, 0, 1515, 525);
    dm_item[0]->hide();

    Shape2 = Outline(Frame1, QStringLiteral("Shape2"), 0, 0, 0, 0);
    Shape2->hide();
    for (int i = 0; i < 8; ++i) {
        point_mark[i] =
            Place(new QLabel(Frame1), QStringLiteral("point_mark_%1").arg(i), 0, 0, kHandleSize, kHandleSize);
        point_mark[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
        point_mark[i]->setAutoFillBackground(true);
        QPalette palette = point_mark[i]->palette();
        palette.setColor(QPalette::Window, Ole_Color(kColorWindow));
        palette.setColor(QPalette::WindowText, Ole_Color(kColorWindowText));
        point_mark[i]->setPalette(palette);
        point_mark[i]->hide();
    }
    input_text = Place(new QPlainTextEdit(Frame1), QStringLiteral("input_text"), 0, 0, 1515, 525);
    input_text->setAccessibleName(QStringLiteral("文字の編集"));
    // This signal also fires when code replaces the text, not only when the user types, so the
    // handler must expect both.
    connect(input_text, &QPlainTextEdit::textChanged, this, &Form12::input_text_Change);
    input_text->hide();
}

QMenuBar* Form12::Menus_Build()
{
    auto* bar = new QMenuBar(this);
    mnuFile = bar->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuOpen = mnuFile->addAction(QStringLiteral("開く(&O)"));
    mnuOpen->setObjectName(QStringLiteral("mnuOpen"));
    mnuOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuSave = mnuFile->addAction(QStringLiteral("保存(&S)"));
    mnuSave->setObjectName(QStringLiteral("mnuSave"));
    mnuSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(mnuOpen, &QAction::triggered, this, &Form12::mnuOpen_Click);
    connect(mnuSave, &QAction::triggered, this, &Form12::mnuSave_Click);

    mnuPrintSetting = bar->addMenu(QStringLiteral("印刷設定(&O)"));
    mnuPrintSetting->setObjectName(QStringLiteral("mnuPrintSetting"));
    mnuStamp = mnuPrintSetting->addAction(QStringLiteral("切手枠を印刷する。"));
    mnuStamp->setObjectName(QStringLiteral("mnuStamp"));
    mnuPostal = mnuPrintSetting->addAction(QStringLiteral("郵便番号枠を印刷する。"));
    mnuPostal->setObjectName(QStringLiteral("mnuPostal"));
    for (QAction* check : {mnuStamp, mnuPostal}) {
        check->setCheckable(true);
        // Both frames start as printed. setChecked does not emit triggered, so the click handlers
        // stay silent while the menu is built.
        check->setChecked(true);
    }
    mnuLine = mnuPrintSetting->addAction(QStringLiteral("---------------------"));
    mnuLine->setObjectName(QStringLiteral("mnuLine"));
    // A disabled entry of dashes serves as the dividing line; it cannot be chosen and has no
    // handler.
    mnuLine->setEnabled(false);
    mnuEnvSetting = mnuPrintSetting->addAction(QStringLiteral("用紙設定"));
    mnuEnvSetting->setObjectName(QStringLiteral("mnuEnvSetting"));
    connect(mnuStamp, &QAction::triggered, this, &Form12::mnuStamp_Click);
    connect(mnuPostal, &QAction::triggered, this, &Form12::mnuPostal_Click);
    connect(mnuEnvSetting, &QAction::triggered, this, &Form12::mnuEnvSetting_Click);
    return bar;
}

void Form12::Form_Load()
{
    Form_Title_Set(this);
    system_message->clear();
    // When the search form is open the editor announces continuous printing in its title and
    // message line.
    if (forms_state[kSearchFormNumber].open) {
        setWindowTitle(windowTitle() + kContinuousCaption);
        system_message->setText(kContinuousNotice);
    }
    for (QLabel* entry : Label1)
        entry->setFrameShape(QFrame::NoFrame);
    Item_Labels_Create();
    // The shapes fit handles numbered row by row: 0 to 2 along the top, 3 and 4 at the sides, 5 to
    // 7 along the bottom. Opposite corners share a diagonal.
    const std::array<Qt::CursorShape, 8> handle_cursors = {
        Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeBDiagCursor, Qt::SizeHorCursor,
        Qt::SizeHorCursor,   Qt::SizeBDiagCursor, Qt::SizeVerCursor,   Qt::SizeFDiagCursor};
    for (int i = 0; i < 8; ++i)
        point_mark[i]->setCursor(handle_cursors[i]);
    edit_side = 0;
    Frame1->show();
    // The width is 5760 + 5670 + 150 = 11580 twips, and the dialog's fixed size follows from it.
    client_->setFixedSize(Twips_Size(kFrame1Left + kFrame1Width + kFrame1Right_Margin, kClientHeight));

    const std::array<QString, 7> boxes = Dm_Postal_Boxes(owner_record.owner_post);
    for (int i = 0; i < 7; ++i)
        owner_postal[i]->setText(boxes[i]);

    // Each choice applies to Text3, as no item is selected.
    Combo1->addItems(Font_Mapped_Names() + QFontDatabase::families());
    // findText gives -1 when the font is not in the list. The box then shows no choice and its
    // handler is not called.
    const int gothic = Combo1->findText(kDmDefaultFont);
    Combo1->setCurrentIndex(gothic);
    if (gothic >= 0)
        Combo1_Click();
    for (int size = kDmSmallestSize; size <= kDmLargestSize; ++size)
        Combo2->addItem(QString::number(size));
    // The list begins at 8, so index 1 is size 9.
    Combo2->setCurrentIndex(1);
    Combo2_Click();
    Combo3->addItems({QStringLiteral("標準"), QStringLiteral("斜体"), QStringLiteral("太字"),
                      QStringLiteral("太字 斜体")});
    Combo3->setCurrentIndex(0);
    Combo3_Click();

    Guide_Grid_Create();
    const std::array<QString, kDmKindCount> texts = Dm_Data_Texts();
    for (int kind = 0; kind < kDmKindCount; ++kind)
        Label1[kind]->setToolTip(texts[kind]);
    // findChildren reaches nested widgets too, but only those that exist at this moment. The
    // filter must therefore be installed after the item labels and guide lines are created; a
    // widget added later would need its own call.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
    // Without tracking, the frame receives mouse moves only while a button is held down.
    Frame1->setMouseTracking(true);
    Center_On_Screen(this);
    if (!Load_Layout(app_path + QStringLiteral("default.dm")))
        dm_item_clear();
}

void Form12::Item_Labels_Create()
{
    for (int i = 1; i < kDmLayoutSize; ++i) {
        dm_item[i] = Place(new QLabel(Frame1), QStringLiteral("dm_item_%1").arg(i), 0, 0, 1515, 525);
        dm_item[i]->hide();
    }
    for (QLabel* item : dm_item) {
        // Texts containing characters such as "<b>" are shown as typed instead of being read as
        // markup.
        item->setTextFormat(Qt::PlainText);
        item->setWordWrap(true);
        item->setLineWidth(1);
    }
    // New labels are stacked above their older siblings, so the picture, the outline, the handles
    // and the text editor are raised again, in that order. The editor ends up on top, and the
    // handles stay above the items they surround.
    for (QWidget* above : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(Shape2)})
        above->raise();
    for (QLabel* handle : point_mark)
        handle->raise();
    input_text->raise();
}

void Form12::Guide_Grid_Create()
{
    // Each line is one pixel thick, as kTwipsPerPixel twips make one pixel. Rows span the grid
    // from left to right and columns from top to bottom.
    for (int i = 0; i < kDmGridRows; ++i)
        Line1[i] = Guide_Line(Frame1, QStringLiteral("Line1_%1").arg(i), kDmGridLeft,
                              kDmGridTop + kDmGridStep * i, kDmGridRight - kDmGridLeft, kTwipsPerPixel);
    for (int i = 0; i < kDmGridCols; ++i)
        Line2[i] = Guide_Line(Frame1, QStringLiteral("Line2_%1").arg(i), kDmGridLeft + kDmGridStep * i,
                              kDmGridTop, kTwipsPerPixel, kDmGridBottom - kDmGridTop);
}

void Form12::done(int result)
{
    // QDialog's accept, reject and the window's close button all end in done, so cleaning up here
    // covers each way out. It happens before the base class hides the dialog and emits its
    // finished signals.
    Form_Unload();
    QDialog::done(result);
}

void Form12::Form_Unload()
{
    owner_lock.release_on_close();
    forms_state[kPostcardFormNumber].open = false;
}

void Form12::keyPressEvent(QKeyEvent* event)
{
    // The keys of the controls were seen on their way in.
    const QWidget* focus = QApplication::focusWidget();
    // A key that a control does not accept travels up to the dialog as well; without this test it
    // would be handled a second time.
    if (!focus || focus == this)
        Form_KeyDown(event->key());
    // Esc deselects; it does not close the editor.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Brings the widget of one record in line with its data and the edited side. A logo is drawn in
// the shared Image1 and its own label stays hidden; any other kind uses the label with the
// record's index. The index must lie within dm_layout, as it is not tested.
void Form12::Item_Show(int index)
{
    const DmLayoutRec& rec = dm_layout[index];
    if (rec.kind == kDmKindLogo) {
        dm_item[index]->hide();
        Image1->setGeometry(Pixel_Rect(rec.place));
        // An empty path sets an empty pixmap, which removes a picture shown before.
        Image1->setPixmap(rec.picture_path.isEmpty() ? QPixmap() : QPixmap(rec.picture_path));
        // Records which layout record the shared picture currently shows.
        Image1->setProperty("tag", index);
        // One picture label serves all logo records, so its visibility depends on all of them.
        // Judged by this record alone, the picture would vanish whenever a logo that does not
        // belong to the edited side was passed last.
        bool shown = false;
        for (const DmLayoutRec& logo : dm_layout)
            shown = shown || (logo.kind == kDmKindLogo && Dm_Item_Shown(logo, edit_side));
        Image1->setVisible(shown);
        return;
    }
    QLabel* label = dm_item[index];
    label->setGeometry(Pixel_Rect(rec.place));
    label->setText(rec.text);
    label->setFont(Look_Font(rec.look));
    label->setAlignment(Look_Alignment(rec.look.alignment));
    label->setVisible(Dm_Item_Shown(rec, edit_side));
}

void Form12::Text3_Look_Show()
{
    Text3->setFont(Look_Font(text3_look_));
    // defaultTextOption returns a copy, so the changed option has to be set back. It aligns the
    // whole document, text typed later included, without formatting single paragraphs.
    QTextOption option = Text3->document()->defaultTextOption();
    option.setAlignment(Look_Alignment(text3_look_.alignment));
    Text3->document()->setDefaultTextOption(option);
}

void Form12::Relocation_Grid(int index)
{
    // The snapped place is stored first, because Item_Show reads the position from the record and
    // not from the widget.
    Dm_Place_Set(index, Dm_Grid_Snap(dm_layout[index].place));
    Item_Show(index);
}

void Form12::Point_Mark_Lost()
{
    for (QLabel* handle : point_mark)
        handle->hide();
}

void Form12::dm_item_reset()
{
    // Takes away the visible signs of a selection: handles, cursor, frame and text editor.
    // select_item itself keeps its value, so a caller that wants to drop the selection must change
    // it separately.
    Point_Mark_Lost();
    // Allows the call while select_item names no label.
    if (select_item >= 0 && select_item < kDmLayoutSize) {
        dm_item[select_item]->unsetCursor();
        dm_item[select_item]->setFrameShape(QFrame::NoFrame);
    }
    input_text->hide();
}

void Form12::Option2_Click()
{
    const QString name = GetFilename(layout_file_);
    // The stamp frame and the postal-code boxes belong to the front only, where the print menu's
    // check marks decide whether they show; on the back they are hidden regardless.
    if (Option2[0]->isChecked()) {
        Frame1->setTitle(kFrontCaption + QLatin1Char(' ') + name);
        Shape1->setVisible(mnuStamp->isChecked());
        dm_postal->setVisible(mnuPostal->isChecked());
        edit_side = 0;
    } else {
        Frame1->setTitle(kBackCaption + QLatin1Char(' ') + name);
        Shape1->hide();
        dm_postal->hide();
        edit_side = 1;
    }
    // This must come after edit_side is set, since Item_Show uses it to decide what is visible.
    // Unused records are passed over, so their labels stay as they were.
    for (int i = 0; i < kDmLayoutSize; ++i) {
        if (dm_layout[i].used)
            Item_Show(i);
    }
}
