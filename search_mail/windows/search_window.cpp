/*
 * Runs the owner, owner-and-pet and reservation searches into one shared grid and lets rows be
 * picked for printing. Each search works inside Db_Run, fills Grid_DB, resets the range controls
 * with Spins_Set and finishes in Search_End, which flags the first row and stores the search kind
 * on Frame7. Results() joins the grid with that kind, so its columns are read by the right layout.
 * Open_Search_Results hands this view to other windows while the search window is open. The first
 * owner search already runs during construction, from Form_Load.
 */
#include "search_mail/windows/search_window.h"

#include "core/categories.h"
#include "core/forms_state.h"
#include "core/owner_search.h"
#include "core/records.h"
#include "core/widgets/escape_key.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/form_title.h"
#include "core/widgets/grid_helpers.h"
#include "core/widgets/input_boxes.h"
#include "core/widgets/owner_search_grid.h"
#include "core/widgets/pick_lists.h"
#include "core/widgets/up_down.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/fatal_error.h"
#include "platform/msgbox.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"
#include "search_mail/reserve_list.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <map>

namespace {

// Index of this window in forms_state; done() and Open_Search_Results must use the same entry.
constexpr int kFormNumber = 10;
constexpr int kGridLeft = 2880;
constexpr int kGridTop = 0;
constexpr int kWindowWidth = 14400;
constexpr int kWindowHeight = 9300;
constexpr int kYearsBack = 5;
constexpr int kYearsAhead = 4;
constexpr int kComboHeight = 300;
// Name of the dynamic property on Frame7 that holds the kind of the last search.
const char* const kTag = "Tag";
const QString kKeyTip = QStringLiteral("電話番号を入力して下さい。部分検索も可能です。");

// The frames as designed: left, top, width, height in twips.
struct FrameDesign {
    // The object name is also the key by which Design_Of and Mode_Set find the frame.
    const char* name;
    const char16_t* caption;
    int left, top, width, height;
};
// Left and top are starting places. Mode_Set restacks the shown frames from this frame's corner
// and takes only width and height from the others' designs.
constexpr FrameDesign kFrame4 = {"Frame4", u"飼主の検索", 30, 30, 2835, 1365};
constexpr FrameDesign kFrame3 = {"Frame3", u"飼主と動物の検索", 30, 1440, 2835, 1395};
constexpr FrameDesign kFrame2 = {"Frame2", u"予定を検索", 3360, 870, 2835, 3225};
constexpr FrameDesign kFrame5 = {"Frame5", u"宛名ラベル", 150, 3420, 2835, 2355};
constexpr FrameDesign kFrame7 = {"Frame7", u"印刷範囲", 600, 6510, 2835, 1755};

// The layouts "reserve" and "owner_pet"; the owner search's widths.
constexpr char16_t kWidestDateTime[] = u"0000.00.00-00:00";
// Position of the contents column in the table below, counted from 0; it must follow if columns
// are moved.
constexpr int kReserveColContents = 2;
// The order must match the cells array in Grid_Reserve_Init, which writes by position: entry 4
// here is the telephone number, and so is cells[4].
const GridColumn kReserveColumns[] = {
    {u"No", 400},
    {u"日時", 1600, kWidestDateTime},
    {u"内容", 1600},
    {u"予約状況", 1200},
    {u"電話番号", 1300, kWidestTel},
    {u"飼主名", 1500},
    {u"郵便番号", 800, kWidestPostal},
    {u"住所１", 2150},
    {u"住所２", 2150},
    {u"動物種", 800},
    {u"ペット名", 1500},
    {u"ＤＭ", 800},
};
// The two unnamed columns of width 0 stay empty. They keep the last column at index 10, while
// Command6_Click fills 0 to 7 by position.
const GridColumn kOwnerPetColumns[] = {
    {u"No", 400},      {u"電話番号", 1300, kWidestTel},
    {u"飼主名", 1500}, {u"郵便番号", 800, kWidestPostal},
    {u"住所１", 2150}, {u"住所２", 2150},
    {u"動物種", 800},  {u"ペット名", 1500},
    {u"", 0},          {u"", 0},
    {u"ＤＭ", 800},
};
// Used for widths only: Command3_Click gives width 0 to grid columns beyond these seven.
const GridColumn kOwnerColumns[] = {
    {u"No", 400},      {u"電話番号", 1300, kWidestTel},
    {u"飼主名", 1500}, {u"郵便番号", 800, kWidestPostal},
    {u"住所１", 2150}, {u"住所２", 2150},
    {u"ＤＭ", 800},
};

// The empty first entry means no narrowing by this mark; see Dm_Narrow.
const QStringList kDmChoices = {QString(), kDmChoiceOn, kDmChoiceOff};

// The window built last, not owned here. The constructor sets it and the destructor clears it.
Form10* open_window = nullptr;

// The box becomes a child of parent, so Qt deletes it with the dialog. The helpers below pass
// ownership on in the same way.
QGroupBox* Frame(QWidget* parent, const FrameDesign& design)
{
    return Place(new QGroupBox(QString::fromUtf16(design.caption), parent), QString::fromLatin1(design.name),
                 design.left, design.top, design.width, design.height);
}

QComboBox* Combo(QWidget* frame, const QString& name, int left, int top, int width)
{
    return Place(new QComboBox(frame), name, left, top, width, kComboHeight);
}

// A box's label, named as given or after the box ("Combo1_label").
QLabel* Caption(QWidget* frame, QString name, const QString& text, int left, int top, int width,
                QWidget* buddy)
{
    if (name.isEmpty())
        name = buddy->objectName() + QStringLiteral("_label");
    auto* label = Place(new QLabel(text, frame), name, left, top, width, 255);
    label->setBuddy(buddy);
    buddy->setAccessibleName(text);
    return label;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                    int height)
{
    auto* button = Place(new QPushButton(text, parent), name, left, top, width, height);
    // Buttons in a QDialog are auto-default otherwise, and Enter in a key box would press one of
    // them as well as running the box's own search.
    button->setAutoDefault(false);
    return button;
}

const FrameDesign& Design_Of(const QString& frame)
{
    // Built on the first call and then kept. A name without an entry makes at() throw
    // std::out_of_range.
    static const std::map<QString, const FrameDesign*> designs = {
        {QStringLiteral("Frame2"), &kFrame2}, {QStringLiteral("Frame3"), &kFrame3},
        {QStringLiteral("Frame4"), &kFrame4}, {QStringLiteral("Frame5"), &kFrame5},
        {QStringLiteral("Frame7"), &kFrame7},
    };
    return *designs.at(frame);
}

}  // namespace

Form10::Form10(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form10"));
    // The results and their marks close by the window's own buttons and close box only.
    Escape_Close_Off(this);
    open_window = this;
    // The order is fixed: the handlers connect to widgets made here, and Form_Load then fills
    // those widgets and runs a search on them.
    Layout_Build();
    Handlers_Connect();
    Form_Load();
    Form_Activate();
}

Form10::~Form10()
{
    // If a newer window has taken over the pointer, destroying this one must leave it alone.
    if (open_window == this)
        open_window = nullptr;
}

void Form10::Layout_Build()
{
    QFont font(Font_Family(QStringLiteral("ＭＳ Ｐゴシック")));
    font.setPointSize(9);
    setFont(font);
    // The dialog is still hidden, so Qt holds back the resize event until it is shown. resizeEvent
    // therefore does not reach for Grid_DB before it exists.
    resize(Twips_Size(kWindowWidth, kWindowHeight));
    Owner_Frames_Build();
    Reserve_Frame_Build();
    Label_Frame_Build();
    Range_Frame_Build();

    // The size of 0 by 0 is provisional; Grid_Fit works it out from the window.
    Grid_DB = Place(new FlexGrid(this), QStringLiteral("Grid_DB"), kGridLeft, kGridTop, 0, 0);
    Grid_DB->setAccessibleName(QStringLiteral("検索結果"));
    Grid_DB->setToolTip(QStringLiteral("選択し右クリックで印刷の切り替えが出来ます。"));
    // The column count is fixed at the widest use, and each search hides what it does not need by
    // width.
    Grid_DB->setCols(kResultCols);
    title = new QLabel(this);
    title->setObjectName(QStringLiteral("title"));
    title->hide();

    mnu_print = new QMenu(QStringLiteral("印刷"), this);
    mnu_print->setObjectName(QStringLiteral("mnu_print"));
    mnu_yesprint = mnu_print->addAction(QStringLiteral("印刷する"));
    mnu_yesprint->setObjectName(QStringLiteral("mnu_yesprint"));
    mnu_noprint = mnu_print->addAction(QStringLiteral("印刷しない"));
    mnu_noprint->setObjectName(QStringLiteral("mnu_noprint"));
}

void Form10::Owner_Frames_Build()
{
    // The references point at the form's own members, so the loop that builds both panels also
    // assigns them. The names follow the order key kind, key, label, box, button.
    struct Panel {
        QGroupBox*& frame;
        QComboBox*& key_kind;
        QLineEdit*& key;
        QLabel*& dm_label;
        QComboBox*& dm;
        QPushButton*& button;
        const FrameDesign& design;
        const char* names[5];
    };
    const Panel panels[] = {
        {Frame4,
         owner_key_kind,
         owner_key,
         Label8,
         Combo6,
         Command3,
         kFrame4,
         {"owner_key_kind", "owner_key", "Label8", "Combo6", "Command3"}},
        {Frame3,
         Combo9,
         Text1,
         Label19,
         Combo8,
         Command6,
         kFrame3,
         {"Combo9", "Text1", "Label19", "Combo8", "Command6"}},
    };
    for (const Panel& panel : panels) {
        panel.frame = Frame(this, panel.design);
        panel.key_kind = Combo(panel.frame, QString::fromLatin1(panel.names[0]), 120, 270, 1095);
        panel.key_kind->setAccessibleName(QStringLiteral("検索項目"));
        panel.key = Place(new QLineEdit(panel.frame), QString::fromLatin1(panel.names[1]), 1260, 270, 1455,
                          kComboHeight);
        panel.key->setAccessibleName(QStringLiteral("検索キー"));
        panel.key->setToolTip(kKeyTip);
        // The box is built before its label because Caption makes it the label's buddy.
        panel.dm = Combo(panel.frame, QString::fromLatin1(panel.names[3]), 1080, 630, 1035);
        panel.dm_label = Caption(panel.frame, QString::fromLatin1(panel.names[2]), QStringLiteral("ＤＭ発送"),
                                 120, 660, 900, panel.dm);
        panel.button = Button(panel.frame, QString::fromLatin1(panel.names[4]), QStringLiteral("検索"), 1800,
                              990, 915, 285);
    }
}

void Form10::Reserve_Frame_Build()
{
    Frame2 = Frame(this, kFrame2);
    // Stays hidden until Mode_Set shows it for a mode whose layout lists it.
    Frame2->hide();
    Combo1 = Combo(Frame2, QStringLiteral("Combo1"), 120, 270, 975);
    Caption(Frame2, {}, QStringLiteral("年"), 1110, 300, 255, Combo1);
    Combo2 = Combo(Frame2, QStringLiteral("Combo2"), 1380, 270, 660);
    Caption(Frame2, {}, QStringLiteral("月"), 2055, 300, 255, Combo2);
    Combo5 = Combo(Frame2, QStringLiteral("Combo5"), 120, 630, 1500);
    Combo5->setAccessibleName(QStringLiteral("年月の条件"));
    // Each entry holds the address of a member pointer for the loop to fill. The captions below
    // pair with these entries by index.
    const std::pair<QComboBox**, const char*> rows[] = {{&Combo3, "Combo3"},
                                                        {&Combo4, "Combo4"},
                                                        {&pet_animal_kind, "pet_animal_kind"},
                                                        {&owner_dm2, "owner_dm2"}};
    const QString captions[] = {QStringLiteral("状況"), QStringLiteral("内容"), QStringLiteral("動物種"),
                                QStringLiteral("ＤＭ発送")};
    for (int i = 0; i < 4; ++i) {
        // Rows lie 360 twips apart, giving tops of 990, 1350, 1710 and 2070.
        const int top = 990 + 360 * i;
        *rows[i].first = Combo(Frame2, QString::fromLatin1(rows[i].second), 900, top, 1815);
        Caption(Frame2, {}, captions[i], 120, top + 30, 720, *rows[i].first);
    }
    pet_animal_kind->setEditable(true);
    // Typed text can be used as a filter without being added to the list.
    pet_animal_kind->setInsertPolicy(QComboBox::NoInsert);
    Command1 = Button(Frame2, QStringLiteral("Command1"), QStringLiteral("検索"), 1800, 2520, 915, 285);
    Command1->setToolTip(QStringLiteral("検索結果欄で選択されているものを対象に日程表を表示します。"));
}

void Form10::Label_Frame_Build()
{
    Frame5 = Frame(this, kFrame5);
    Command2 = Button(Frame5, QStringLiteral("Command2"), QStringLiteral("印刷開始"), 120, 270, 1215, 375);
    box_umu = Place(new QCheckBox(QStringLiteral("枠線あり"), Frame5), QStringLiteral("box_umu"), 1440, 330,
                    1275, 255);
    Place(new QLabel(QStringLiteral("開始位置"), Frame5), QStringLiteral("dm_label_caption"), 120, 750, 1215,
          255);
    for (int i = 0; i < static_cast<int>(dm_label.size()); ++i) {
        // The labels fill two columns row by row. Index 3, shown as "4", lands at left 600 + 855 =
        // 1455 and top 1020 + 210 = 1230.
        auto* label = Place(new QLabel(QString::number(i + 1), Frame5), QStringLiteral("dm_label_%1").arg(i),
                            600 + (i % 2) * 855, 1020 + (i / 2) * 210, 810, 195);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::Box);
        // Without this the background colour set by dm_label_Click would not be painted.
        label->setAutoFillBackground(true);
        // A QLabel has no click signal, so eventFilter picks up the mouse press.
        label->installEventFilter(this);
        dm_label[i] = label;
    }
}

void Form10::Range_Frame_Build()
{
    Frame7 = Frame(this, kFrame7);
    const QString options[] = {QStringLiteral("検索結果すべて"), QStringLiteral("開始～終了指定"),
                               QStringLiteral("No指定")};
    const int option_places[][3] = {{120, 240, 2595}, {120, 510, 2595}, {120, 1110, 1035}};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = Place(new QRadioButton(options[i], Frame7), QStringLiteral("Option1_%1").arg(i),
                           option_places[i][0], option_places[i][1], option_places[i][2], 255);
    }
    // Start and end with their spins, then the No list.
    const int box_places[][4] = {{150, 630, 660, 1290}, {1530, 2010, 540, 2550}, {1170, 1530, 1215, 0}};
    const QString captions[] = {QStringLiteral("開始："), QStringLiteral("終了："), QStringLiteral("No：")};
    for (int i = 0; i < 3; ++i) {
        const int top = i == kBoxNo ? 1095 : 780;
        // Each place holds the label's left, the box's left, the box's width and the spin's left.
        // The caption fills the gap between the first two, 630 - 150 = 480 twips for the start
        // box.
        page[i] = Place(new QLineEdit(Frame7), QStringLiteral("page_%1").arg(i), box_places[i][1], top,
                        box_places[i][2], 285);
        page[i]->installEventFilter(this);
        Number_Box_Set(page[i]);
        Caption(Frame7, {}, captions[i], box_places[i][0], top + 30, box_places[i][1] - box_places[i][0],
                page[i]);
        // Only start and end have spins; UpDown1 is walked with two entries everywhere.
        if (i != kBoxNo) {
            UpDown1[i] = Place(new UpDown(Frame7), QStringLiteral("UpDown1_%1").arg(i), box_places[i][3], top,
                               195, 285);
            UpDown1[i]->setAccessibleName(captions[i]);
        }
    }
    Command4 = Button(Frame7, QStringLiteral("Command4"), QStringLiteral("一覧印刷"), 120, 1410, 1290, 285);
    Command5 = Button(Frame7, QStringLiteral("Command5"), QStringLiteral("ＤＭ連続"), 1455, 1410, 1290, 285);
}

void Form10::Handlers_Connect()
{
    connect(Command1, &QPushButton::clicked, this, &Form10::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form10::Command3_Click);
    connect(Command6, &QPushButton::clicked, this, &Form10::Command6_Click);
    connect(Command2, &QPushButton::clicked, this, &Form10::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &Form10::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form10::Command5_Click);
    connect(mnu_yesprint, &QAction::triggered, this, [this] { mnu_dm_update(QStringLiteral("1")); });
    connect(mnu_noprint, &QAction::triggered, this, [this] { mnu_dm_update(QStringLiteral("0")); });
    // Enter in a key box starts the same search as the button beside it.
    connect(owner_key, &QLineEdit::returnPressed, this, &Form10::Command3_Click);
    connect(Text1, &QLineEdit::returnPressed, this, &Form10::Command6_Click);
    connect(Grid_DB, &FlexGrid::DblClick, this, &Form10::Grid_DB_DblClick);
    Grid_DB->setRightPressCurrent(true);
    connect(Grid_DB, &FlexGrid::MouseUp, this, &Form10::Grid_DB_MouseUp);
    connect(Grid_DB, &FlexGrid::KeyDown, this, &Form10::Grid_DB_KeyDown);
    for (int i = 0; i < 3; ++i) {
        // clicked, unlike toggled, is not emitted by setChecked, which is why Form_Load calls
        // Option1_Click itself.
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        // textChanged also fires when code sets the text. Search_End blocks it for that reason,
        // while the texts set in Spins_Set do reach page_Change.
        connect(page[i], &QLineEdit::textChanged, this, [this, i] { page_Change(i); });
    }
    for (int i = 0; i < 2; ++i) {
        connect(UpDown1[i], &UpDown::DownClick, this, [this, i] { UpDown1_DownClick(i); });
        connect(UpDown1[i], &UpDown::UpClick, this, [this, i] { UpDown1_UpClick(i); });
    }
}

void Form10::Form_Load()
{
    Form_Title_Set(this);
    for (QComboBox* key_kind : {owner_key_kind, Combo9}) {
        // The key list is filled first and kKeyAddr2 then taken out. If the entry is missing,
        // findText gives -1 and Qt removes nothing.
        Search_DM_Key(QStringLiteral("init"), Grid_DB, key_kind, QString());
        key_kind->removeItem(key_kind->findText(kKeyAddr2));
    }
    for (QComboBox* dm : {Combo6, Combo8, owner_dm2}) {
        dm->addItems(kDmChoices);
        dm->setCurrentIndex(0);
    }

    const int year = Clock_Today().year();
    Combo1->addItem(QStringLiteral("*"));
    // Ten years in all: in 2024 the list runs from 2019 to 2028. The current year is preselected,
    // the month left at "*".
    for (int y = year - kYearsBack; y <= year + kYearsAhead; ++y)
        Combo1->addItem(QString::number(y));
    Combo1->setCurrentIndex(Combo1->findText(QString::number(year)));
    // Months are padded to two digits, so the filter receives "03" and not "3".
    Combo2->addItem(QStringLiteral("*"));
    for (int month = 1; month <= 12; ++month)
        Combo2->addItem(QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')));
    Combo2->setCurrentIndex(0);

    // The order must match the values of ReserveCompare, because Grid_Reserve_Init casts the
    // chosen index to it.
    Combo5->addItems({QStringLiteral("と等しい"), QStringLiteral("以前"), QStringLiteral("以降")});
    Combo3->addItems({QStringLiteral("*"), QStringLiteral("予約"), QStringLiteral("来院済")});
    Combo4->addItem(QStringLiteral("*"));
    // The last schedule kind is left out. Since "*" takes entry 0, a kind's number is its entry
    // less one.
    for (int kind = 0; kind < kScheduleKindCount - 1; ++kind)
        Combo4->addItem(schedule_kind_names[kind]);
    for (QComboBox* combo : {Combo5, Combo3, Combo4})
        combo->setCurrentIndex(0);
    Combo_Item_Load(pet_animal_kind);

    dm_label_Click(0);
    Option1[0]->setChecked(true);
    Option1_Click(0);
    // Runs an owner search with the key box still as built, so the window has been through a
    // search before it is first shown.
    Command3_Click();
    Center_On_Screen(this);
}

void Form10::Form_Activate()
{
    owner_key->setFocus();
}

int Form10::Modal_Show(QDialog& window)
{
    // exec returns only when the window has closed; the focus then goes back to the owner key box.
    const int result = window.exec();
    Form_Activate();
    return result;
}

// Shows the frames of one mode stacked from the top and hides the others. The names in the layout
// must belong to frames built by this form, since the lookup results are used directly.
void Form10::Mode_Set(SearchMode mode)
{
    const SearchModeLayout layout = Search_Mode_Layout(mode);
    for (const QString& name : layout.hidden)
        findChild<QGroupBox*>(name)->hide();
    std::vector<int> heights;
    for (const QString& name : layout.shown)
        heights.push_back(Design_Of(name).height);
    // The tops come back in the order of the heights, so tops[i] belongs to layout.shown[i].
    const std::vector<int> tops = Frame_Stack_Tops(kFrame4.top, heights);
    for (size_t i = 0; i < tops.size(); ++i) {
        const FrameDesign& design = Design_Of(layout.shown[i]);
        auto* frame = findChild<QGroupBox*>(layout.shown[i]);
        frame->setGeometry(Twips_Rect(kFrame4.left, tops[i], design.width, design.height));
        frame->show();
    }
    Command4->setVisible(layout.list_button);
    Command5->setVisible(layout.dm_button);
    // The suffix is added to the title as it stands, so Form_Load must have set the title, and
    // each call appends once more.
    setWindowTitle(windowTitle() + layout.caption_suffix);
}

void Form10::done(int result)
{
    // accept, reject and the close box all lead through done, so the flag drops however the window
    // is closed. From then on Open_Search_Results gives nothing, even if the object still exists.
    forms_state[kFormNumber].open = false;
    QDialog::done(result);
}

QString Form10::Frame7_Tag() const
{
    return Frame7->property(kTag).toString();
}

SearchResults Form10::Results() const
{
    // The view refers to the live grid but keeps the kind as it is now. After another search a new
    // view is needed, or columns would be looked up by the old layout.
    return SearchResults(*Grid_DB, Frame7_Tag());
}

void Form10::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Grid_Fit();
}

void Form10::Grid_Fit()
{
    // The outer size, title bar and borders included, is converted to twips for the margins and
    // the result back to pixels.
    const QSize outer = frameGeometry().size();
    Grid_DB->resize(Twips(Grid_Extent(Pixels_To_Twips(outer.width()), kGridLeft, kGridMarginRight)),
                    Twips(Grid_Extent(Pixels_To_Twips(outer.height()), kGridTop, kGridMarginBottom)));
}

bool Form10::eventFilter(QObject* watched, QEvent* event)
{
    // The press is only observed: the base class result is returned at the end, so the label still
    // gets its event. Any mouse button counts.
    if (event->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < static_cast<int>(dm_label.size()); ++i) {
            if (watched == dm_label[i])
                dm_label_Click(i);
        }
    }
    if (event->type() == QEvent::FocusIn) {
        // Selecting is queued because a click gives focus before the box handles the press, which
        // would place the cursor and drop the selection. With the box as context, the call is
        // discarded if the box is destroyed first.
        for (QLineEdit* box : page) {
            if (watched == box)
                QMetaObject::invokeMethod(
                    box, [box] { Text_Select_All(box); }, Qt::QueuedConnection);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Common frame of the searches: true only when Db_Action reports success. A FatalError stops here
// and does not travel into Qt's event loop.
bool Form10::Db_Run(const std::function<void()>& action)
{
    try {
        return Db_Action(action);  // a busy database says so
    } catch (const FatalError& error) {
        // A search may have thrown after switching redraw off, and the grid would then stay
        // frozen.
        Grid_DB->setRedraw(true);
        MsgBox(Fatal_Error_Text(error), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
}

void Form10::Command3_Click()
{
    Db_Run([this] {
        // An owner row names no pet and Result_Row_Read then leaves pet_record alone, so a pet
        // from earlier work must be blanked here.
        Owner_Record_Clear(owner_record);
        Pet_Record_Blank(pet_record);
        Search_DM_Key(QStringLiteral("execute"), Grid_DB, owner_key_kind, owner_key->text());
        Grid_DB->setRedraw(false);
        // Columns past the owner layout get width 0, which hides those left visible by a wider
        // search.
        for (int col = 0; col < Grid_DB->cols(); ++col)
            Grid_DB->setColWidth(col, col < static_cast<int>(std::size(kOwnerColumns))
                                          ? Grid_Column_Width(Grid_DB, kOwnerColumns[col])
                                          : 0);
        // Narrowing must come before Spins_Set and Search_End, which both go by the row count. If
        // 4 of 10 rows are kept, the end spin stops at 4 and the rows are numbered 1 to 4 again.
        Dm_Narrow(Combo6->currentText(), Result_Columns(kKindOwner).dm);
        title->clear();
        Spins_Set();
        Search_End(kKindOwner);
    });
}

void Form10::Command6_Click()
{
    Db_Run([this] {
        // The search runs before the grid is touched, so an error here leaves the earlier results
        // and their kind in place.
        const std::vector<OwnerSearchRow> found = Owner_Pet_Key_Search(Combo9->currentText(), Text1->text());
        // Holds pointers into found, which must neither change nor go away while the rows are
        // written.
        std::vector<const OwnerSearchRow*> rows;
        for (const OwnerSearchRow& r : found) {
            if (Dm_Choice_Keeps(Combo8->currentText(), Dm_Mark(r.owner_dm)))
                rows.push_back(&r);
        }
        Grid_DB->setRedraw(false);
        Grid_Layout_Set(Grid_DB, kResultCols, 0, kOwnerPetColumns);
        // One row more than the matches for the heading; no match leaves the heading alone.
        Grid_DB->setRows(static_cast<int>(rows.size()) + 1);
        for (int row = 1; row < Grid_DB->rows(); ++row) {
            const OwnerSearchRow& r = *rows[row - 1];
            const QString cells[] = {QString::number(row), r.owner_tel1,  r.owner_name,      r.owner_post,
                                     r.owner_addr1,        r.owner_addr2, r.pet_animal_kind, r.pet_name};
            for (int col = 0; col < static_cast<int>(std::size(cells)); ++col)
                Grid_DB->setTextMatrix(row, col, cells[col]);
            // Written apart from the others because its column does not follow directly on the
            // cells above.
            Grid_DB->setTextMatrix(row, Result_Columns(kKindOwnerPet).dm, Dm_Mark(r.owner_dm));
        }
        title->clear();
        Spins_Set();
        Search_End(kKindOwnerPet);
    });
}

void Form10::Command1_Click()
{
    Db_Run([this] {
        Grid_Reserve_Init(Grid_DB);
        // Grid_Reserve_Init has already reset the spins, so only the closing step is left.
        Search_End(kKindReserve);
    });
}

void Form10::Grid_Reserve_Init(FlexGrid* grid)
{
    ReserveListFilter filter;
    filter.year = Combo1->currentText();
    filter.month = Combo2->currentText();
    // The entry's index is the enum value, as set up in Form_Load.
    filter.compare = static_cast<ReserveCompare>(Combo5->currentIndex());
    filter.status = Combo3->currentText();
    // Entry 0, "*", gives -1, and the first kind gives 0.
    filter.category = Combo4->currentIndex() - 1;
    filter.animal_kind = pet_animal_kind->currentText();
    filter.dm_choice = owner_dm2->currentText();
    // Done before anything in the grid or title changes, so a failed search leaves both as they
    // were.
    const std::vector<ReserveListRow> rows = Reserve_List_Search(filter);

    title->setText(Reserve_Title(Combo1->currentText(), Combo2->currentText(), Combo4->currentText()));
    grid->setRedraw(false);
    Grid_Layout_Set(grid, kResultCols, 0, kReserveColumns);
    // Comes after Grid_Layout_Set because it starts from the width that call has just given the
    // column.
    grid->setColWidth(kReserveColContents,
                      Grid_Category_Col_Width(grid, grid->colWidth(kReserveColContents)));
    grid->setRows(static_cast<int>(rows.size()) + 1);
    for (int row = 1; row < grid->rows(); ++row) {
        const ReserveListRow& r = rows[row - 1];
        const QString cells[] = {QString::number(row), r.date_time,       r.kind_name,  r.status,
                                 r.owner_tel1,         r.owner_name,      r.owner_post, r.owner_addr1,
                                 r.owner_addr2,        r.pet_animal_kind, r.pet_name,   r.dm};
        for (int col = 0; col < static_cast<int>(std::size(cells)); ++col)
            grid->setTextMatrix(row, col, cells[col]);
    }
    Spins_Set();
}

// Sets the spins and range boxes to the full result, 1 to the number of rows. Search_End later
// rewrites the boxes but not the spins, so it has to run second.
void Form10::Spins_Set()
{
    for (int i = 0; i < 2; ++i) {
        // Everything goes to 0 and empty first, and this is how an empty result leaves it.
        UpDown1[i]->setMin(0);
        UpDown1[i]->setMax(0);
        UpDown1[i]->setValue(0);
        page[i]->clear();
    }
    const int rows = Result_Rows();
    if (rows < 1)
        return;
    Grid_DB->setTopRow(1);
    Grid_DB->setRow(1);
    Grid_DB->setCol(1);
    for (int i = 0; i < 2; ++i) {
        // The limits are opened before the values: with 25 rows both spins run from 1 to 25, the
        // start at 1 and the end at 25.
        UpDown1[i]->setMin(1);
        UpDown1[i]->setMax(rows);
    }
    UpDown1[kBoxStart]->setValue(1);
    page[kBoxStart]->setText(QStringLiteral("1"));
    UpDown1[kBoxEnd]->setValue(rows);
    page[kBoxEnd]->setText(QString::number(rows));
}

void Form10::Dm_Narrow(const QString& choice, int col)
{
    // An empty choice keeps every row.
    if (choice.isEmpty())
        return;
    Grid_Rows_Keep(Grid_DB, [&](int row) { return Dm_Choice_Keeps(choice, Grid_DB->textMatrix(row, col)); });
}

// Closes every search: the rows must be in their final number and order, since they are numbered
// and flagged here.
void Form10::Search_End(const QString& kind)
{
    // The range becomes "1" to "1" (or empty) as a whole: valid, the spins
    // keeping the values the search gave them.
    for (QLineEdit* box : page) {
        // Blocks one box for one pass, so clearing it does not run page_Change on a half-set
        // range.
        const QSignalBlocker quiet(box);
        box->clear();
        Box_Back_Color_Set(box, kColorWindow);
    }
    if (Result_Rows() >= 1) {
        for (int row = 1; row < Grid_DB->rows(); ++row) {
            Grid_DB->setTextMatrix(row, 0, QString::number(row));
            // All flags are wiped before row 1 gets its own, so a fresh search has exactly one
            // flagged row.
            Grid_DB->setTextMatrix(row, kColPrintFlag, QString());
        }
        Grid_DB->setTextMatrix(1, kColPrintFlag, kPrintFlag);
        Grid_DB->setTopRow(1);
        Grid_DB->setRow(1);
        Grid_Select(Grid_DB, QStringLiteral("line"));
        for (QLineEdit* box : page) {
            const QSignalBlocker quiet(box);
            box->setText(QStringLiteral("1"));
        }
    }
    // Stored even for an empty result, so the kind always matches the layout now in the grid.
    Frame7->setProperty(kTag, kind);
    // The counterpart of setRedraw(false) in the searches; it comes after the last cell is
    // written, so the grid is painted once in its final state.
    Grid_DB->setRedraw(true);
    Grid_Fit();
}

void Form10::dm_label_Click(int index)
{
    // Counts from 0 while the labels show numbers from 1: a click on "5" stores 4.
    label_start_ = index;
    for (int i = 0; i < static_cast<int>(dm_label.size()); ++i) {
        // Starting from the label's own palette keeps its other colours. The chosen label is shown
        // in reverse and the others return to normal.
        QPalette palette = dm_label[i]->palette();
        palette.setColor(QPalette::Window, Ole_Color(i == index ? kColorHighlight : kColorWindow));
        palette.setColor(QPalette::WindowText, Ole_Color(i == index ? kColorWindow : kColorWindowText));
        dm_label[i]->setPalette(palette);
    }
}

void Form10::Grid_DB_DblClick()
{
    // A negative column means the double click hit no column, and nothing is sorted.
    if (Grid_DB->mouseCol() >= 0)
        Grid_Sort(Grid_DB, Grid_DB->mouseCol(), Grid_DB->mouseRow());
}

std::optional<SearchResults> Open_Search_Results()
{
    // Both tests are needed: the pointer is null when no window exists, and a window that has
    // closed may still be waiting to be destroyed.
    if (!open_window || !forms_state[kFormNumber].open)
        return std::nullopt;
    return open_window->Results();
}
