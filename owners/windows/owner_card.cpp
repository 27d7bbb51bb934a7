/*
 * Shows one pet owner and one of the owner's pets in a dialog where they can be entered, stored
 * and deleted, and opens the reservation windows for that pet. owner_record and pet_record hold
 * the rows last read, and other windows share them; the boxes hold what the user sees and types.
 * The show methods copy records into boxes, the shown methods build records from boxes, and both
 * find a box by a column name that is also its object name. Buttons that touch the database run
 * through Card_Action, which restores both records on failure. Storing goes through check, lock,
 * overwrite question, one transaction and a fresh read.
 */
#include "owners/windows/owner_card.h"

#include "core/date_helpers.h"
#include "core/db_access.h"
#include "core/forms_state.h"
#include "core/handover.h"
#include "core/message_table.h"
#include "core/picture_list.h"
#include "core/text_helpers.h"
#include "core/visit_dates.h"
#include "core/widgets/form_title.h"
#include "core/widgets/input_boxes.h"
#include "core/widgets/pick_lists.h"
#include "core/widgets/month_view.h"
#include "owners/owner_card_store.h"
#include "owners/owner_card_values.h"
#include "owners/windows/owner_card_print.h"
#include "owners/windows/photo_album.h"
#include "owners/windows/post_address_fill.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/kana_reading.h"
#include "platform/msgbox.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/value_label.h"
#include "reservations/windows/quick_reservation.h"
#include "reservations/windows/reservation_book.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kCardFormNumber = 1;
// Size of the area below the menu bar, in twips (1/1440 inch). The positions handed to Place,
// Text_Box, Caption, Button and Frame are measured from its top left corner, even for boxes inside
// a frame.
constexpr int kClientWidth = 14280;
constexpr int kClientHeight = 8340;
// Also the length of the loops over Command5, reservation_come, reservation_next and the come_day
// and next_day of a pet, so the same index means the same category in each of them.
constexpr int kCategoryCount = 7;

constexpr quint32 kColorLocked = 0xC0C0C0;  // grey: the insurance number box while not insured

// Stands in the two date columns of the categories where the pet has no date. It is display text
// only; the records keep an empty string there.
const QString kNoDate = QStringLiteral("----.--.--");
// Form of a date in a box, and below it the form in a record: 5 March 2024 is 2024.03.05 on the
// card and 20240305 in pet_record. These patterns are for Date_Format and Today_Get;
// QDate::toString needs its own spelling, yyyy.MM.dd.
const QString kScreenDate = QStringLiteral("YYYY.MM.DD");
const QString kStoredDate = QStringLiteral("YYYYMMDD");

// Rows and columns of the card, in twips of its client area.
constexpr int kBoxHeight = 300;
constexpr int kLabelWidth = 1380;
// Rows lie 330 twips apart, so boxes of height 300 leave a gap of 30.
constexpr int kOwnerRow[] = {270, 600, 930, 1260, 1590};
// Ten rows, 315 twips apart: 0 is the pet's name, 1 to 6 are the pick lists in the order of
// kPickLists, 7 to 9 are the dates. A seventh pick list would land on the birthday row.
constexpr int kPetRow[] = {2280, 2595, 2910, 3225, 3540, 3855, 4170, 4485, 4800, 5115};
constexpr int kPetRowHeight = 285;
// Labels start at 180 and are 1380 wide, so they end at 1560, 60 twips before the boxes of the
// left column.
constexpr int kLeftLabel = 180;
constexpr int kLeftBox = 1620;
constexpr int kMiddleLabel = 3960;
constexpr int kMiddleBox = 5280;
constexpr int kCalendarWidth = 3600;
constexpr int kCalendarHeight = 2700;

// A container and its place in the card's client area, in twips.
struct Area {
    QWidget* widget;
    int left;
    int top;
};

// Names and places a widget that was already created as a child of area.widget. The position is
// given for the whole client area and turned into one relative to the container: Command1 at 6000,
// 5820 in a frame at 5820, 5520 ends up 180 twips right of and 300 below the frame's corner. The
// object name matters beyond styling, because the show and shown methods look boxes up by it.
template <typename Widget>
Widget* Place(Widget* widget, const Area& area, const QString& name, int left, int top, int width, int height)
{
    widget->setObjectName(name);
    widget->setGeometry(Twips_Rect(left - area.left, top - area.top, width, height));
    return widget;
}

QLineEdit* Text_Box(const Area& area, const QString& name, int left, int top, int width)
{
    return Place(new QLineEdit(area.widget), area, name, left, top, width, kBoxHeight);
}

// With a buddy, the label text also becomes the accessible name of the box. Callers that want
// another name for the box must set it after this call, as is done for owner_name.
QLabel* Caption(const Area& area, const QString& text, int left, int top, int width, QWidget* buddy = nullptr)
{
    auto* label = Place(new QLabel(text, area.widget), area, QString(), left, top, width, kBoxHeight);
    if (buddy) {
        label->setBuddy(buddy);
        buddy->setAccessibleName(text);
    }
    return label;
}

QPushButton* Button(const Area& area, const QString& name, const QString& text, int left, int top, int width,
                    int height)
{
    auto* button = Place(new QPushButton(text, area.widget), area, name, left, top, width, height);
    button->setAutoDefault(false);  // Enter in a box saves nothing
    return button;
}

// Takes client coordinates directly because its parent is the client itself. The caller repeats
// the same left and top in the Area it makes for the frame's contents; if the two differ,
// everything inside shifts.
QGroupBox* Frame(QWidget* parent, const QString& name, const QString& title, int left, int top, int width,
                 int height)
{
    auto* frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    frame->setGeometry(Twips_Rect(left, top, width, height));
    return frame;
}

// The pick lists of the pet, top to bottom, with their add and delete buttons.
struct PickListPlace {
    // Used as object name, so it has to equal the column name in kPetFields for pet_show and
    // pet_shown to find the list. It is read as Latin-1, while the label is read as UTF-8.
    const char* name;
    const char* label;
    // Pointers to members let one loop in Pet_Section_Build create all the lists and still fill
    // the separately named members of the form.
    QComboBox* Form1::*list;
    QPushButton* Form1::*add;
    QPushButton* Form1::*remove;
};
// The order decides both the row on the card and the index in pick_lists_: entry i goes to row i +
// 1, below the pet's name.
const std::array<PickListPlace, 6> kPickLists = {{
    {"pet_animal_kind", "動物種", &Form1::pet_animal_kind, &Form1::pet_animal_kind_add,
     &Form1::pet_animal_kind_delete},
    {"pet_kind", "品種", &Form1::pet_kind, &Form1::pet_kind_add, &Form1::pet_kind_delete},
    {"pet_sex", "性別", &Form1::pet_sex, &Form1::pet_sex_add, &Form1::pet_sex_delete},
    {"pet_color_of_hair", "毛色", &Form1::pet_color_of_hair, &Form1::pet_color_of_hair_add,
     &Form1::pet_color_of_hair_delete},
    {"pet_blood_type", "血液型", &Form1::pet_blood_type, &Form1::pet_blood_type_add,
     &Form1::pet_blood_type_delete},
    {"pet_doctor", "担当医師", &Form1::pet_doctor, &Form1::pet_doctor_add, &Form1::pet_doctor_delete},
}};

// Background of a box, a check box or an option button.
void Back_Color_Set(QWidget* box, quint32 color)
{
    Box_Back_Color_Set(box, color);
    if (qobject_cast<QCheckBox*>(box) || qobject_cast<QRadioButton*>(box)) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, Ole_Color(color));
        box->setPalette(palette);
        box->setAutoFillBackground(true);
    }
}

// Lets a delete method see whether a key box still carries a mark for an input error or a changed
// value.
bool Has_Normal_Back_Color(const QWidget* box)
{
    return Box_Back_Color(box) == Ole_Color(kColorWindow);
}

// The text shown for a stored date: yyyymmdd as yyyy.mm.dd, empty stays empty.
QString Screen_Date(const QString& stored)
{
    return Date_Format(stored, kScreenDate);
}

}  // namespace

// The widgets must exist before Form_Load, which writes to nearly all of them.
Form1::Form1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form1"));
    Layout_Build();
    Form_Load();
}

// Creates the frames, their contents, the menus and the calendar, and connects the buttons. No
// record is read here; Form_Load fills the boxes afterwards.
void Form1::Layout_Build()
{
    QFont font(Font_Family(QStringLiteral("ＭＳ Ｐゴシック")));
    font.setPointSize(9);
    setFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The dialog takes the size its layout asks for, which is the fixed client area plus the menu
    // bar, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);  // a fixed border
    auto* client = new QWidget(this);
    client->setFixedSize(Twips_Size(kClientWidth, kClientHeight));
    layout->addWidget(client);

    Owner_Section_Build(client);
    Pet_Section_Build(client);
    Category_Section_Build(client);

    Frame6 = Frame(client, QStringLiteral("Frame6"), QStringLiteral("操作"), 5820, 5520, 5640, 1020);
    const Area actions{Frame6, 5820, 5520};
    Command1 = Button(actions, QStringLiteral("Command1"), QStringLiteral("反映"), 6000, 5820, 1560, 450);
    owner_delete =
        Button(actions, QStringLiteral("owner_delete"), QStringLiteral("飼主削除"), 7740, 5820, 1560, 450);
    pet_delete =
        Button(actions, QStringLiteral("pet_delete"), QStringLiteral("ペット削除"), 9480, 5820, 1560, 450);
    // The click runs inside Card_Action so that an action that fails on the database leaves
    // owner_record and pet_record as they were before it.
    connect(Command1, &QPushButton::clicked, this, [this] { Card_Action([this] { Command1_Click(); }); });
    connect(owner_delete, &QPushButton::clicked, this,
            [this] { Card_Action([this] { owner_delete_Click(); }); });
    connect(pet_delete, &QPushButton::clicked, this, [this] { Card_Action([this] { pet_delete_Click(); }); });

    Frame10 = Frame(client, QStringLiteral("Frame10"), QStringLiteral("画像"), 11520, 0, 2700, 7995);
    album = new PhotoAlbum(Frame10);
    connect(album, &PhotoAlbum::status_changed, this, &Form1::Status_Set);

    StatusBar1 = new QStatusBar(client);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(Twips_Rect(0, 8040, kClientWidth, kClientHeight - 8040));
    StatusBar1_Panel1 = new QLabel(StatusBar1);
    StatusBar1_Panel1->setObjectName(QStringLiteral("StatusBar1_Panel1"));
    StatusBar1->addWidget(StatusBar1_Panel1, 1);

    // A child of the client and not of a frame, so it can lie over any frame and is not cut off at
    // a frame's edge. One calendar serves all the date boxes.
    MonthView1 = Month_View_Create(client);
    MonthView1->resize(Twips_Size(kCalendarWidth, kCalendarHeight));
    MonthView1->hide();
    connect(MonthView1, &QCalendarWidget::clicked, this, &Form1::MonthView1_DateClick);

    // As the layout's menu bar it sits above the client area, so it does not shift any of the
    // positions given in client coordinates.
    layout->setMenuBar(Menus_Build());

    // Every key and the focus and mouse events of the boxes pass here first.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void Form1::Owner_Section_Build(QWidget* client)
{
    Frame1 = Frame(client, QStringLiteral("Frame1"), QStringLiteral("飼主"), 60, 0, 11400, 1980);
    const Area owner{Frame1, 60, 0};
    // The binding needs exactly as many names as kOwnerRow has entries, so a row added there does
    // not compile until it is named here.
    const auto [row0, row1, row2, row3, row4] = kOwnerRow;

    owner_tel1 = Text_Box(owner, QStringLiteral("owner_tel1"), kLeftBox, row0, 2400);
    Caption(owner, QStringLiteral("電話番号"), kLeftLabel, row0, kLabelWidth, owner_tel1);
    owner_name = Text_Box(owner, QStringLiteral("owner_name"), kLeftBox, row1, 2400);
    owner_name_kana = Text_Box(owner, QStringLiteral("owner_name_kana"), 4200, row1, 3660);
    Caption(owner, QStringLiteral("名前(ﾌﾘｶﾞﾅ）"), kLeftLabel, row1, kLabelWidth, owner_name);
    // Replaces the name that Caption has just set, because that one label covers two boxes, the
    // name and its reading.
    owner_name->setAccessibleName(QStringLiteral("名前"));
    owner_name_kana->setAccessibleName(QStringLiteral("ﾌﾘｶﾞﾅ"));
    owner_post = Text_Box(owner, QStringLiteral("owner_post"), kLeftBox, row2, 1200);
    owner_post->setToolTip(QStringLiteral("ハイフンを入れて入力して下さい。"));
    Caption(owner, QStringLiteral("郵便番号"), kLeftLabel, row2, kLabelWidth, owner_post);
    // Read when the postal code box loses the focus and passed on to Owner_Post_Address_Fill.
    // owner_clear leaves it as it is, so the choice holds over several owners.
    Check1 = Place(new QCheckBox(QStringLiteral("郵便番号検索をしない"), Frame1), owner,
                   QStringLiteral("Check1"), 2940, row2, 2600, kBoxHeight);
    owner_addr1 = Text_Box(owner, QStringLiteral("owner_addr1"), kLeftBox, row3, 6240);
    Caption(owner, QStringLiteral("住所１"), kLeftLabel, row3, kLabelWidth, owner_addr1);
    owner_addr2 = Text_Box(owner, QStringLiteral("owner_addr2"), kLeftBox, row4, 6240);
    Caption(owner, QStringLiteral("住所２"), kLeftLabel, row4, kLabelWidth, owner_addr2);

    owner_tel2 = Text_Box(owner, QStringLiteral("owner_tel2"), 5460, row0, 2400);
    Caption(owner, QStringLiteral("携帯番号等"), 4200, row0, 1200, owner_tel2);
    owner_no = Text_Box(owner, QStringLiteral("owner_no"), 9180, row0, 2100);
    Caption(owner, QStringLiteral("カルテNo"), 8040, row0, 1080, owner_no);
    owner_dm = Place(new QCheckBox(QStringLiteral("する"), Frame1), owner, QStringLiteral("owner_dm"), 9180,
                     row1, 900, kBoxHeight);
    Caption(owner, QStringLiteral("ＤＭ発送"), 8040, row1, 1080, owner_dm);
    owner_pet_number =
        Place(new ValueLabel(Frame1), owner, QStringLiteral("owner_pet_number"), 9180, row2, 900, kBoxHeight);
    Caption(owner, QStringLiteral("ペット数"), 8040, row2, 1080, owner_pet_number);

    // Any change of the name drops its reading, whether it is typed or set by code. Code that
    // fills both must therefore write the name first; owner_name_kana_GotFocus then makes a new
    // reading when the empty box is entered.
    connect(owner_name, &QLineEdit::textChanged, owner_name_kana, &QLineEdit::clear);
    // Boxes whose whole text is selected when they get the focus. owner_name_kana is left out
    // because its own focus handler selects the text after filling it.
    select_all_boxes_ << owner_name << owner_post << owner_addr1 << owner_addr2 << owner_tel1 << owner_tel2
                      << owner_no;
}

void Form1::Pet_Section_Build(QWidget* client)
{
    Frame2 = Frame(client, QStringLiteral("Frame2"), QStringLiteral("ペット"), 60, 2010, 11400, 3480);
    const Area pet{Frame2, 60, 2010};
    const auto row = [](int i) { return kPetRow[i]; };

    pet_name =
        Place(new QLineEdit(Frame2), pet, QStringLiteral("pet_name"), kLeftBox, row(0), 2100, kPetRowHeight);
    Caption(pet, QStringLiteral("ペット名"), kLeftLabel, row(0), kLabelWidth, pet_name);

    for (std::size_t i = 0; i < kPickLists.size(); ++i) {
        const PickListPlace& place = kPickLists[i];
        const QString name = QLatin1String(place.name);
        const int top = row(static_cast<int>(i) + 1);
        auto* list = Place(new QComboBox(Frame2), pet, name, kLeftBox, top, 1500, kPetRowHeight);
        // Editable, so a value that is not in the list can be typed and stored with the pet.
        list->setEditable(true);
        // Keeps Enter from adding the typed text to the list. Entries are stored only by the add
        // button and by Command1_Click.
        list->setInsertPolicy(QComboBox::NoInsert);
        const QString label = QString::fromUtf8(place.label);
        Caption(pet, label, kLeftLabel, top, kLabelWidth, list);
        // The focus of an editable list lies in its inner line edit, so that one needs the
        // accessible name as well.
        list->lineEdit()->setAccessibleName(label);
        auto* add =
            Button(pet, name + QStringLiteral("_add"), QStringLiteral("登"), 3150, top, 300, kPetRowHeight);
        auto* remove = Button(pet, name + QStringLiteral("_delete"), QStringLiteral("削"), 3465, top, 300,
                              kPetRowHeight);
        add->setAccessibleName(label + QStringLiteral(" 登録"));
        remove->setAccessibleName(label + QStringLiteral(" 削除"));
        // Each widget is reachable in two ways: by its own member, for code that means one certain
        // list, and through pick_lists_, for loops over all of them.
        this->*place.list = list;
        this->*place.add = add;
        this->*place.remove = remove;
        pick_lists_[i] = PickList{list, add, remove};
        // The index is captured by value and the entry is looked up at the click, so the handler
        // does not depend on the loop's local variables.
        connect(add, &QPushButton::clicked, this,
                [this, i] { Card_Action([this, i] { Pick_List_Add_Click(pick_lists_[i]); }); });
        connect(remove, &QPushButton::clicked, this,
                [this, i] { Card_Action([this, i] { Pick_List_Delete_Click(pick_lists_[i]); }); });
    }

    const auto date_box = [&](const QString& name, const QString& label, int top) {
        auto* box = Place(new QLineEdit(Frame2), pet, name, kLeftBox, top, 1200, kPetRowHeight);
        Caption(pet, label, kLeftLabel, top, kLabelWidth, box);
        return box;
    };
    pet_birthday = date_box(QStringLiteral("pet_birthday"), QStringLiteral("生年月日"), row(7));
    pet_age = Place(new QLabel(Frame2), pet, QStringLiteral("pet_age"), 2880, row(7), 900, kPetRowHeight);
    pet_castration_day = date_box(QStringLiteral("pet_castration_day"), QStringLiteral("不妊年月日"), row(8));
    pet_first_medical_day =
        date_box(QStringLiteral("pet_first_medical_day"), QStringLiteral("初診日"), row(9));
    pet_first_medical_today = Button(pet, QStringLiteral("pet_first_medical_today"), QStringLiteral("今日"),
                                     2880, row(9), 600, kPetRowHeight);
    connect(pet_first_medical_today, &QPushButton::clicked, this, &Form1::pet_first_medical_today_Click);

    const auto middle_box = [&](const QString& name, const QString& label, int top, int width) {
        auto* box = Place(new QLineEdit(Frame2), pet, name, kMiddleBox, top, width, kPetRowHeight);
        Caption(pet, label, kMiddleLabel, top, 1260, box);
        return box;
    };
    pet_weight = middle_box(QStringLiteral("pet_weight"), QStringLiteral("体重"), row(0), 900);
    Caption(pet, QStringLiteral("Kg"), 6240, row(0), 300);
    pet_food = middle_box(QStringLiteral("pet_food"), QStringLiteral("食餌"), row(1), 2280);
    pet_char_phys = middle_box(QStringLiteral("pet_char_phys"), QStringLiteral("性格/体格"), row(2), 2280);
    pet_health_insurance =
        Place(new QCheckBox(QStringLiteral("健康保険"), Frame2), pet, QStringLiteral("pet_health_insurance"),
              kMiddleLabel, row(3), 1500, kPetRowHeight);
    connect(pet_health_insurance, &QCheckBox::toggled, this, &Form1::pet_health_insurance_Click);
    pet_health_insurance_no =
        middle_box(QStringLiteral("pet_health_insurance_no"), QStringLiteral("保険番号/期限"), row(4), 1200);
    pet_health_insurance_limit =
        Place(new QLineEdit(Frame2), pet, QStringLiteral("pet_health_insurance_limit"), 6540, row(4), 1020,
              kPetRowHeight);
    pet_health_insurance_no->setAccessibleName(QStringLiteral("保険番号"));
    pet_health_insurance_limit->setAccessibleName(QStringLiteral("保険期限"));

    Frame3 = Place(new QGroupBox(QStringLiteral("狂犬病"), Frame2), pet, QStringLiteral("Frame3"), 7680, 2190,
                   3660, 1620);
    const Area rabies{Frame3, 7680, 2190};
    // The three options share Frame3 as parent, which makes them exclusive: checking one unchecks
    // the others, and no code has to do that.
    pet_rabies_none = Place(new QRadioButton(QStringLiteral("なし"), Frame3), rabies,
                            QStringLiteral("pet_rabies_none"), 7800, 2460, 900, kPetRowHeight);
    pet_rabies_new = Place(new QRadioButton(QStringLiteral("新規"), Frame3), rabies,
                           QStringLiteral("pet_rabies_new"), 8760, 2460, 900, kPetRowHeight);
    pet_rabies_continu = Place(new QRadioButton(QStringLiteral("継続"), Frame3), rabies,
                               QStringLiteral("pet_rabies_continu"), 9720, 2460, 900, kPetRowHeight);
    // Positions stay in client coordinates here too, although the parent lies two frames deep: a
    // box at 9120 in a frame at 7680 gets 1440 within it.
    const auto rabies_box = [&](const QString& name, const QString& label, int top, int width) {
        auto* box = Place(new QLineEdit(Frame3), rabies, name, 9120, top, width, kPetRowHeight);
        Caption(rabies, label, 7800, top, 1260, box);
        return box;
    };
    pet_rabies_entry_day =
        rabies_box(QStringLiteral("pet_rabies_entry_day"), QStringLiteral("登録日"), 2790, 1200);
    pet_rabies_entry_no =
        rabies_box(QStringLiteral("pet_rabies_entry_no"), QStringLiteral("登録No"), 3105, 2100);
    pet_rabies_injection_no =
        rabies_box(QStringLiteral("pet_rabies_injection_no"), QStringLiteral("注射済票番号"), 3420, 2100);

    Frame4 = Place(new QGroupBox(QStringLiteral("メモ"), Frame2), pet, QStringLiteral("Frame4"), 3900, 3870,
                   7440, 1560);
    pet_memo = Place(new QPlainTextEdit(Frame4), Area{Frame4, 3900, 3870}, QStringLiteral("pet_memo"), 4020,
                     4110, 7200, 1200);
    // Tab goes on to the next box and does not put a tab character into the memo.
    pet_memo->setTabChangesFocus(true);
    pet_memo->setAccessibleName(QStringLiteral("メモ"));

    // Being in this table is what makes a box a date box: it gets the date check, the change
    // between screen and stored form, the selection on focus and the calendar on a double click. A
    // date box missing here would put its text with dots into the record. The two numbers place
    // the calendar for that box.
    date_boxes_ = {{
        {pet_birthday, 4890, 1680},
        {pet_castration_day, 5190, 1680},
        {pet_first_medical_day, 3540, 1680},
        {pet_health_insurance_limit, 4065, 3810},
        {pet_rabies_entry_day, 3690, 7680},
    }};
    select_all_boxes_ << pet_name << pet_food << pet_char_phys << pet_weight << pet_health_insurance_no
                      << pet_rabies_entry_no << pet_rabies_injection_no;
    for (const DateBox& date : date_boxes_) {
        select_all_boxes_ << date.box;
        Number_Box_Set(date.box);
    }
}

void Form1::Category_Section_Build(QWidget* client)
{
    Frame5 =
        Frame(client, QStringLiteral("Frame5"), QStringLiteral("各種予防、診断内容"), 60, 5520, 5700, 2475);
    const Area categories{Frame5, 60, 5520};
    Caption(categories, QStringLiteral("前回実施日"), 2160, 5730, 1500)->setAlignment(Qt::AlignCenter);
    Caption(categories, QStringLiteral("次回予定日"), 3780, 5730, 1500)->setAlignment(Qt::AlignCenter);

    // The position in this list is the category number that a click stores in reserve_kind and
    // that selects the dates in come_day and next_day. Changing the order changes which dates
    // stand beside which caption.
    static const std::array<const char*, kCategoryCount> kCaptions = {
        "狂犬病ワクチン", "混合ワクチン", "ウイルスチェック", "フィラリア予防",
        "ノミ予防",       "診断内容",     "トリミング",
    };
    for (int i = 0; i < kCategoryCount; ++i) {
        // Rows are 285 twips apart. The last one, index 6, starts at 7695 and ends at 7965, just
        // inside the frame's lower edge at 7995.
        const int top = 5985 + i * 285;
        const QString caption = QString::fromUtf8(kCaptions[i]);
        Command5[i] =
            Button(categories, QStringLiteral("Command5_%1").arg(i), caption, kLeftLabel, top, 1860, 270);
        reservation_come[i] = Place(new ValueLabel(Frame5), categories,
                                    QStringLiteral("reservation_come_%1").arg(i), 2160, top, 1500, 270);
        reservation_next[i] = Place(new ValueLabel(Frame5), categories,
                                    QStringLiteral("reservation_next_%1").arg(i), 3780, top, 1500, 270);
        reservation_come[i]->setAlignment(Qt::AlignCenter);
        reservation_next[i]->setAlignment(Qt::AlignCenter);
        reservation_come[i]->setAccessibleName(caption + QStringLiteral(" 前回実施日"));
        reservation_next[i]->setAccessibleName(caption + QStringLiteral(" 次回予定日"));
        // Only the left button raises clicked. The right button is picked up in eventFilter and
        // goes to Command5_MouseUp.
        connect(Command5[i], &QPushButton::clicked, this,
                [this, i] { Card_Action([this, i] { Command5_Click(i); }); });
    }
}

QMenuBar* Form1::Menus_Build()
{
    auto* bar = new QMenuBar(this);
    QMenu* view = bar->addMenu(QStringLiteral("表示(&D)"));
    mnu_all_clear = view->addAction(QStringLiteral("全画面クリア(&C)"), this, &Form1::mnu_all_clear_Click);
    mnu_owner_clear =
        view->addAction(QStringLiteral("飼主情報クリア(&O)"), this, &Form1::mnu_owner_clear_Click);
    mnu_pet_clear = view->addAction(QStringLiteral("動物情報クリア(&P)"), this, &Form1::mnu_pet_clear_Click);
    QMenu* print = bar->addMenu(QStringLiteral("印刷(&P)"));
    mnuPrintStart = print->addAction(QStringLiteral("印刷開始"), this, [this] { Owner_Card_Print(this); });
    mnuPrintStart->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // A disabled entry that serves as a dividing line.
    print->addAction(QStringLiteral("--------"))->setEnabled(false);
    mnuEnvSetting =
        print->addAction(QStringLiteral("用紙設定"), this, [this] { Owner_Card_Print_Setup(this); });
    mnu_all_clear->setObjectName(QStringLiteral("mnu_all_clear"));
    mnu_owner_clear->setObjectName(QStringLiteral("mnu_owner_clear"));
    mnu_pet_clear->setObjectName(QStringLiteral("mnu_pet_clear"));
    mnuPrintStart->setObjectName(QStringLiteral("mnuPrintStart"));
    mnuEnvSetting->setObjectName(QStringLiteral("mnuEnvSetting"));
    return bar;
}

// Starts from an empty card and then shows whatever the shared records already hold, so a caller
// that wants an owner or pet on the card loads them before creating it. In both records found is
// -1 when a row was read.
void Form1::Form_Load()
{
    Form_Title_Set(this);
    owner_clear();
    pet_clear();
    // The lists get their entries before pet_show writes the pet's values, so that loading them
    // cannot disturb those values.
    for (const PickList& pick : pick_lists_)
        Combo_Item_Load(pick.list);
    // The category buttons work on a stored pet and stay off until one is shown. The first message
    // likewise stays only while no pet is loaded.
    Category_Buttons_Enable(false);
    Status_Set(Message_Get(QStringLiteral("N000-101"), QString()));
    if (owner_record.found == -1) {
        owner_show();
        // Remembers whose data the boxes came from. Owner_Overwrite_Confirmed lets Command1_Click
        // store under this number without a question.
        shown_owner_tel_ = owner_record.owner_tel1;
    }
    if (pet_record.found == -1) {
        pet_show();
        Category_Buttons_Enable(true);
        Status_Set(QString());
    }
    album->picture_init();
    // Centering needs the final size, so the size is settled first.
    adjustSize();
    Center_On_Screen(this);
}

// Closing the window, accepting and rejecting all end here, so the comments are stored and the
// lock is released whichever way the card goes away.
void Form1::done(int result)
{
    // A busy database keeps the card open with the album's comments.
    if (!Db_Action([this] { Form_Unload(); }))
        return;
    QDialog::done(result);
}

void Form1::Form_Unload()
{
    // The database work comes first. If it does not get through, the lock is still held and the
    // form still counts as open, which fits the card that done() then leaves on the screen.
    Picture_Comment_Update();
    owner_lock.release();
    forms_state[kCardFormNumber].open = false;
}

void Form1::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    owner_tel1->setFocus();
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    // Esc hides the calendar; it does not close the card.
    if (event->key() == Qt::Key_Escape) {
        MonthView1->hide();
        event->accept();
        return;
    }
    // Enter in an input box presses no button; a button with the focus takes it itself.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Sees the events of the widgets that existed at the end of Layout_Build, before the widgets
// themselves do. It hands each event on to the base class, so the boxes still handle their keys,
// clicks and focus in the usual way.
bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        case QEvent::KeyPress:
            // Covers widgets that would use Esc themselves and not pass it up to keyPressEvent.
            // The event still travels on.
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                MonthView1->hide();
            break;
        case QEvent::FocusIn:
            if (watched == owner_name_kana)
                owner_name_kana_GotFocus();
            else if (select_all_boxes_.contains(watched))
                Text_Select_All(static_cast<QWidget*>(watched));
            break;
        case QEvent::FocusOut: {
            // Leaving the box, not the window.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Switching to another window or opening a popup such as a context menu also takes the
            // focus away, but the user is not done with the box then. Without this test, the
            // reading would be converted and the address filled in the middle of an entry.
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                break;
            if (watched == owner_name_kana)
                owner_name_kana_LostFocus();
            else if (watched == owner_post)
                QTimer::singleShot(0, this, &Form1::owner_post_LostFocus);
            break;
        }
        case QEvent::MouseButtonDblClick:
            for (const DateBox& date_box : date_boxes_) {
                if (watched == date_box.box)
                    Date_Box_DblClick(date_box);
            }
            break;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A click first gives the focus, which selects the text, and then places the cursor,
            // which drops that selection. Selecting again on release leaves the whole number
            // marked.
            if (watched == owner_no)
                Text_Select_All(owner_no);
            else if (watched == StatusBar1 || watched == StatusBar1_Panel1)
                StatusBar1_PanelClick();
            for (int i = 0; i < kCategoryCount; ++i) {
                // Filters also get mouse events for disabled widgets, hence the test for an
                // enabled button.
                if (watched == Command5[i] && mouse->button() == Qt::RightButton && Command5[i]->isEnabled())
                    Card_Action([this, i] { Command5_MouseUp(i); });
            }
            break;
        }
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

// Runs a database action with both records saved beforehand. An action may clear or reread them
// halfway; if Db_Action reports failure, they go back to their earlier values and still describe
// the rows that were loaded. Only the records are restored here, not boxes, colours or
// shown_owner_tel_.
bool Form1::Card_Action(const std::function<void()>& action)
{
    const OwnerRec owner = owner_record;
    const PetRec pet = pet_record;
    if (Db_Action(action))
        return true;
    owner_record = owner;
    pet_record = pet;
    return false;
}

void Form1::Status_Set(const QString& text)
{
    StatusBar1_Panel1->setText(text);
}

void Form1::Category_Buttons_Enable(bool enabled)
{
    for (QPushButton* button : Command5)
        button->setEnabled(enabled);
}

void Form1::owner_show()
{
    // The name first: writing it empties the reading, which follows.
    for (const OwnerField& field : kOwnerFields) {
        // Columns without a line edit of that name are passed over; the check box for owner_dm is
        // set after the loop.
        if (auto* box = findChild<QLineEdit*>(QLatin1String(field.column)))
            box->setText(owner_record.*field.member);
    }
    owner_dm->setChecked(Flag_Is_Set(owner_record.owner_dm));
    owner_pet_number->setText(QString::number(owner_record.pet_count));
}

// Empties the boxes only. owner_record stays as it is, so callers that drop the owner clear the
// record as well.
void Form1::owner_clear()
{
    owner_color_reset();
    for (QLineEdit* box : {owner_name, owner_name_kana, owner_post, owner_addr1, owner_addr2, owner_tel1,
                           owner_tel2, owner_no})
        box->clear();
    owner_dm->setChecked(false);
    owner_pet_number->setText(QStringLiteral("0"));
}

void Form1::owner_color_reset()
{
    for (QWidget* box :
         std::initializer_list<QWidget*>{owner_name, owner_name_kana, owner_post, owner_addr1, owner_addr2,
                                         owner_tel1, owner_tel2, owner_no, owner_dm})
        Back_Color_Set(box, kColorWindow);
}

// Writes each column by the kind of widget that bears its name: line edit, pick list or memo.
// Columns with no such widget are passed over in the loop. The check box, the options and the
// category dates follow separately. Colours are left alone, so marks set by pet_diff_mark survive.
void Form1::pet_show()
{
    const PetRec& pet = pet_record;
    for (const PetField& field : kPetFields) {
        QWidget* box = findChild<QWidget*>(QLatin1String(field.column));
        if (auto* edit = qobject_cast<QLineEdit*>(box))
            edit->setText(Is_Date_Box(edit) ? Screen_Date(pet.*field.member) : pet.*field.member);
        else if (auto* list = qobject_cast<QComboBox*>(box))
            list->setCurrentText(pet.*field.member);
        else if (auto* text = qobject_cast<QPlainTextEdit*>(box))
            text->setPlainText(pet.*field.member);
    }
    // Worked out from the stored birthday and not from the box, so an edited birthday changes the
    // age only after it is stored and shown again.
    pet_age->setText(Pet_Age_Text(pet.pet_birthday, Clock_Today()));
    pet_health_insurance->setChecked(Flag_Is_Set(pet.pet_health_insurance));
    // A value that matches none of the three leaves the options as they were; after pet_clear that
    // is pet_rabies_none.
    if (pet.pet_rabies == kRabiesNone)
        pet_rabies_none->setChecked(true);
    else if (pet.pet_rabies == kRabiesNew)
        pet_rabies_new->setChecked(true);
    else if (pet.pet_rabies == kRabiesContinu)
        pet_rabies_continu->setChecked(true);
    for (int i = 0; i < kCategoryCount; ++i) {
        reservation_come[i]->setText(pet.come_day[i].isEmpty() ? kNoDate : pet.come_day[i]);
        reservation_next[i]->setText(pet.next_day[i].isEmpty() ? kNoDate : pet.next_day[i]);
    }
}

// Empties the pet's part of the screen but not pet_record. Pet_Redraw_After_Reservations depends
// on that: it clears the boxes and fills them again from the same record.
void Form1::pet_clear()
{
    pet_color_reset();
    for (const PickList& pick : pick_lists_)
        pick.list->setCurrentText(QString());
    for (QLineEdit* box : {pet_name, pet_birthday, pet_castration_day, pet_food, pet_char_phys, pet_weight,
                           pet_first_medical_day, pet_health_insurance_no, pet_health_insurance_limit,
                           pet_rabies_entry_day, pet_rabies_entry_no, pet_rabies_injection_no})
        box->clear();
    pet_memo->clear();
    pet_age->clear();
    pet_health_insurance->setChecked(false);
    // One option of an exclusive group stays checked, so an empty card shows this one.
    pet_rabies_none->setChecked(true);
    for (int i = 0; i < kCategoryCount; ++i) {
        reservation_come[i]->setText(kNoDate);
        reservation_next[i]->setText(kNoDate);
    }
}

void Form1::pet_color_reset()
{
    for (const PickList& pick : pick_lists_)
        Back_Color_Set(pick.list, kColorWindow);
    for (QWidget* box : std::initializer_list<QWidget*>{
             pet_name, pet_birthday, pet_castration_day, pet_food, pet_char_phys, pet_weight,
             pet_first_medical_day, pet_health_insurance, pet_health_insurance_no, pet_health_insurance_limit,
             pet_memo, pet_rabies_none, pet_rabies_new, pet_rabies_continu, pet_rabies_entry_day,
             pet_rabies_entry_no, pet_rabies_injection_no})
        Back_Color_Set(box, kColorWindow);
}

// Checks every box even after one has failed, so that all the faulty ones are marked in a single
// pass. For that, Input_Check has to stand left of the &&; the other way round, the first failure
// would skip the rest.
bool Form1::owner_check()
{
    owner_color_reset();
    bool passed = true;
    for (QLineEdit* box : {owner_tel1, owner_addr2, owner_addr1, owner_post, owner_name_kana, owner_name})
        passed = Input_Check(box, kRuleRequired | kRuleCp932) && passed;
    // What prints, searches and goes into text files holds only what code page 932 can.
    for (QLineEdit* box : {owner_tel2, owner_no})
        passed = Input_Check(box, kRuleCp932) && passed;
    return passed;
}

// Works like owner_check: old marks go first, then each box is tested and no failure ends the pass
// early. Kind, breed, sex, hair colour, name and doctor are required; the other fields may stay
// empty.
bool Form1::pet_check()
{
    pet_color_reset();
    bool passed = true;
    for (QWidget* box : std::initializer_list<QWidget*>{pet_animal_kind, pet_kind, pet_sex, pet_color_of_hair,
                                                        pet_name, pet_doctor})
        passed = Input_Check(box, kRuleRequired | kRuleCp932) && passed;
    // A valid date when not empty; the length bits are not asked for.
    constexpr int kDateRules = kRuleDate | 0x8;
    for (const DateBox& date : date_boxes_)
        passed = Input_Check(date.box, kDateRules) && passed;
    // Compares the birthday with today on top of the plain date check. Birthday_After gets only a
    // text and cannot mark a box, so the error colour is set here.
    if (Birthday_After(pet_birthday->text(), Clock_Today())) {
        Back_Color_Set(pet_birthday, kColorInputError);
        passed = false;
    }
    for (QWidget* box : std::initializer_list<QWidget*>{pet_food, pet_char_phys, pet_weight,
                                                        pet_health_insurance_no, pet_blood_type, pet_memo,
                                                        pet_rabies_entry_no, pet_rabies_injection_no})
        passed = Input_Check(box, kRuleCp932) && passed;
    return passed;
}

bool Form1::Is_Date_Box(const QWidget* box) const
{
    return std::any_of(date_boxes_.begin(), date_boxes_.end(),
                       [box](const DateBox& date) { return date.box == box; });
}

// Builds a record from what stands in the boxes, ready for storing or for comparing with
// owner_record. It leaves owner_record itself untouched.
OwnerRec Form1::owner_shown() const
{
    OwnerRec owner;
    for (const OwnerField& field : kOwnerFields)
        owner.*field.member = Box_Text(findChild<QWidget*>(QLatin1String(field.column)));
    // Set after the loop, since a check box gives a flag and not a text.
    owner.owner_dm = Flag_Text(owner_dm->isChecked());
    return owner;
}

QString Form1::rabies_shown() const
{
    if (pet_rabies_none->isChecked())
        return kRabiesNone;
    if (pet_rabies_new->isChecked())
        return kRabiesNew;
    if (pet_rabies_continu->isChecked())
        return kRabiesContinu;
    return QString();
}

// The counterpart of pet_show. Dates return to the stored form, 2024.03.05 to 20240305, so they
// can be written as they are and compared with pet_record; in screen form every filled date would
// count as changed.
PetRec Form1::pet_shown() const
{
    PetRec pet;
    for (const PetField& field : kPetFields) {
        const QWidget* box = findChild<QWidget*>(QLatin1String(field.column));
        pet.*field.member = Is_Date_Box(box) ? Date_Format(Box_Text(box), kStoredDate) : Box_Text(box);
    }
    pet.pet_health_insurance = Flag_Text(pet_health_insurance->isChecked());
    pet.pet_rabies = rabies_shown();
    return pet;
}

// Colours the boxes whose content differs from owner_record. The outcome depends on when it is
// called: owner_record must still hold the row as it was before storing.
bool Form1::owner_diff_mark()
{
    const QStringList changed = Owner_Changed_Fields(owner_shown(), owner_record);
    for (const QString& field : changed)
        Back_Color_Set(findChild<QWidget*>(field), kColorInputChanged);
    return !changed.isEmpty();
}

bool Form1::pet_diff_mark()
{
    const QStringList changed = Pet_Changed_Fields(pet_shown(), pet_record);
    for (const QString& field : changed) {
        // No widget is named pet_rabies, because three option buttons stand for that one column.
        // All three are coloured.
        if (field == QLatin1String("pet_rabies")) {
            for (QWidget* option :
                 std::initializer_list<QWidget*>{pet_rabies_none, pet_rabies_new, pet_rabies_continu})
                Back_Color_Set(option, kColorInputChanged);
        } else {
            Back_Color_Set(findChild<QWidget*>(field), kColorInputChanged);
        }
    }
    return !changed.isEmpty();
}

// Stores the whole card. Both sections are checked, the owner is locked, and the user is asked
// before another stored owner is overwritten. Then the pick-list entries, the owner and the pet
// are written in one transaction. The boxes are compared with the rows read just before writing,
// to mark what changed, and at last both rows are read back and shown.
void Form1::Command1_Click()
{
    const OwnerRec owner_before = owner_record;
    const PetRec pet_before = pet_record;
    owner_color_reset();
    Owner_Record_Clear(owner_record);
    pet_color_reset();
    Pet_Record_Clear(pet_record);
    // Both checks run before the test, so errors in the pet's part are marked even when the
    // owner's part has failed.
    const bool owner_passed = owner_check();
    const bool pet_passed = pet_check();
    if (!owner_passed || !pet_passed) {
        Status_Set(Message_Get(QStringLiteral("E300-000"), QString()));
        return;
    }

    // Taken once, so that the lock, the question, the writes and the final read all use the same
    // keys.
    const QString tel = owner_tel1->text();
    const QString name = pet_name->text();
    // Refused: nothing is stored; the card keeps its texts and what it had loaded.
    const auto refused = [&] {
        owner_record = owner_before;
        pet_record = pet_before;
    };
    // A new lock stays in this local holder until the rows are committed. If the action ends
    // earlier, owner_lock still holds what it held before.
    OwnerLockHolder taken;
    if (!Owner_Lock_Take(tel, taken)) {
        refused();
        return;
    }
    // Asked only once the lock is there, so a user who cannot get the lock is not troubled with
    // the question.
    if (!Owner_Overwrite_Confirmed(tel)) {
        refused();
        Status_Set(Message_Get(QStringLiteral("N000-999"), QStringLiteral("反映")));
        return;
    }
    {
        // The pick-list entries, the owner and the pet are stored together or not at all.
        Transaction transaction(main_db());
        for (const PickList& pick : pick_lists_)
            Combo_Item_Add(pick.list);
        // The old row is read before the new one is written. It is what owner_diff_mark compares
        // the boxes with; a read after the write would show no differences.
        Owner_Read(tel, QStringLiteral("="), owner_record);
        Owner_Row_Write(owner_shown());
        owner_diff_mark();
        // The same order for the pet: pet_record gets the old row here and is compared after the
        // commit.
        Pet_Read(tel, name, QStringLiteral("eq"), owner_record, pet_record);
        Pet_Row_Write(tel, pet_shown());
        transaction.commit();
    }
    // Empty when the card already held the lock for this number; then the existing lock is kept.
    if (taken.held())
        owner_lock = std::move(taken);
    // Has to happen before the reads below, which replace the old rows in both records with the
    // ones just stored. The marks then stay until the colours are reset, for example by a click on
    // the status bar.
    pet_diff_mark();
    owner_diff_mark();

    Status_Set(Owner_Read(tel, QStringLiteral("="), owner_record));
    owner_show();
    // From now on this owner can be stored again without the question. If no row came back, the
    // number is emptied and the question returns for any stored owner.
    shown_owner_tel_ = owner_record.found == -1 ? owner_record.owner_tel1 : QString();
    Status_Set(Pet_Read(tel, name, QStringLiteral("eq"), owner_record, pet_record));
    // pet_show writes the category dates along with the rest, so the schedule is read before it.
    Pet_Schedule_Read(owner_record.owner_tel1, pet_record.pet_name);
    pet_show();
    if (pet_record.found == -1)
        Saved_Pet_Parts_Enable(true);
    // The message of success appears only when the pet's read and the album have left no message
    // of their own.
    if (StatusBar1_Panel1->text().isEmpty())
        Status_Set(Message_Get(QStringLiteral("N000-000"), QStringLiteral("入力情報を反映しました。")));
}

// Makes sure the card may change the owner with this number. A lock already held for the number is
// enough, and taken then stays empty. Otherwise take() tries to get one; an empty answer means
// success, anything else ends in a status message and false.
bool Form1::Owner_Lock_Take(const QString& tel, OwnerLockHolder& taken)
{
    if (owner_lock.held() && owner_lock.owner_tel() == tel)
        return true;
    // Read into a local record, so a refused lock leaves owner_record alone.
    OwnerRec owner;
    Owner_Read(tel, QStringLiteral("="), owner);
    // The message names the stored owner when there is one, and otherwise the name typed on the
    // card.
    const QString name = owner.found == -1 ? owner.owner_name : owner_name->text();
    // Set explicitly, because a number that is not stored yet has no row to bring it along.
    owner.owner_tel1 = tel;
    if (taken.take(owner).isEmpty())
        return true;
    Status_Set(Message_Get(QStringLiteral("N000-998"), QStringLiteral("「") + name + QStringLiteral("」は")));
    return false;
}

// Guards against storing over an owner who is not the one on the card. If the card shows A and the
// user types the number of B, who is stored, the question comes up. A number without a row is a
// new owner and passes at once. No is the default button, so a quick Enter overwrites nothing.
bool Form1::Owner_Overwrite_Confirmed(const QString& tel) const
{
    if (tel == shown_owner_tel_)
        return true;
    OwnerRec stored;
    Owner_Read(tel, QStringLiteral("="), stored);
    return stored.found != -1 ||
           MsgBox(Owner_Overwrite_Question(stored.owner_name), MsgButtons::YesNo, MsgIcon::Question,
                  QStringLiteral("確認"), MsgDefault::Second) == MsgResult::Yes;
}

// Deletes the owner under the number now in the box, together with the pets. The records are read
// afresh first, since the number may have been typed after the last load; they keep the new rows
// even if the user then answers No.
void Form1::owner_delete_Click()
{
    const QString tel = owner_tel1->text();
    const QString name = owner_name->text();
    Owner_Read(tel, QStringLiteral("="), owner_record);
    Pet_Read(tel, pet_name->text(), QStringLiteral("eq"), owner_record, pet_record);
    Pet_Schedule_Read(owner_record.owner_tel1, pet_record.pet_name);
    // A number marked as faulty or changed stops the deletion without a message. Once the colours
    // are reset, it can be tried again.
    if (!Has_Normal_Back_Color(owner_tel1))
        return;
    if (MsgBox(Owner_Delete_Question(tel, name), MsgButtons::YesNo, MsgIcon::Question,
               QStringLiteral("確認")) != MsgResult::Yes) {
        Status_Set(Message_Get(QStringLiteral("N000-999"), Owner_Delete_Cancel_Context(tel, name)));
        return;
    }
    OwnerLockHolder taken;
    // Only a stored owner needs a lock. Without a row, the next test goes straight to the error
    // message, and Owner_With_Pets_Delete is not called.
    if (owner_record.found == -1 && !Owner_Lock_Take(tel, taken))
        return;
    if (owner_record.found != -1 || !Owner_With_Pets_Delete(owner_record, pet_record)) {
        Status_Set(Message_Get(QStringLiteral("E000-000"), QString()));
        return;
    }
    Status_Set(Message_Get(QStringLiteral("N000-003"), Owner_Delete_Context(tel, name)));
    // The boxes no longer stand for a stored owner, so no number may pass
    // Owner_Overwrite_Confirmed without the question on the strength of the deleted one.
    shown_owner_tel_.clear();
    Owner_Record_Clear(owner_record);
    Pet_Record_Clear(pet_record);
    owner_clear();
    pet_clear();
    Saved_Pet_Parts_Enable(false);
}

// Follows the steps of owner_delete_Click for the pet alone: read, test the mark, ask, lock,
// delete, clear. The owner stays loaded and on the screen.
void Form1::pet_delete_Click()
{
    const QString name = pet_name->text();
    Pet_Read(owner_tel1->text(), name, QStringLiteral("eq"), owner_record, pet_record);
    if (!Has_Normal_Back_Color(pet_name))
        return;
    if (MsgBox(Pet_Delete_Question(name), MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("確認")) !=
        MsgResult::Yes) {
        Status_Set(Message_Get(QStringLiteral("N000-999"), Pet_Delete_Cancel_Context(name)));
        return;
    }
    OwnerLockHolder taken;
    // Locks go by owner and not by pet, so the owner's number is locked for deleting one pet.
    if (pet_record.found == -1 && !Owner_Lock_Take(owner_tel1->text(), taken))
        return;
    if (pet_record.found != -1 || !Pet_Delete(QString(), owner_record, pet_record)) {
        Status_Set(Message_Get(QStringLiteral("E000-000"), QString()));
        return;
    }
    Status_Set(Message_Get(QStringLiteral("N000-003"), QString()));
    Pet_Record_Clear(pet_record);
    pet_clear();
    Saved_Pet_Parts_Enable(false);
}

// Switches what needs a stored pet, after one has been stored or deleted: the category buttons and
// the picture album.
void Form1::Saved_Pet_Parts_Enable(bool enabled)
{
    Category_Buttons_Enable(enabled);
    // The page is built again from the rows: store the comments typed on it first.
    Picture_Comment_Update();
    album->picture_init();
}

// The clear commands of the menu empty the records but leave the category buttons enabled, so each
// click asks here before opening a window.
bool Form1::Owner_And_Pet_Loaded() const
{
    return owner_record.found == -1 && pet_record.found == -1;
}

// Opens the reservation table for one category on today's date. The window gets its starting point
// through the shared reserve_ variables, which therefore must be set before it is shown.
void Form1::Command5_Click(int index)
{
    if (!Owner_And_Pet_Loaded())
        return;
    const QDate today = Clock_Today();
    reserve_kind = index;
    // Padded with zeros to fixed widths: 5 March 2024 gives 2024, 03 and 05.
    reserve_yyyy = QStringLiteral("%1").arg(today.year(), 4, 10, QLatin1Char('0'));
    reserve_mm = QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0'));
    reserve_dd = QStringLiteral("%1").arg(today.day(), 2, 10, QLatin1Char('0'));
    reservation_window_show(ReservationWindow::Table);
    Pet_Redraw_After_Reservations();
}

// Right click: opens the quick reservation for the category. work_date takes the last visit date
// just as the label shows it, which is the dashes of kNoDate when there is none.
void Form1::Command5_MouseUp(int index)
{
    if (!Owner_And_Pet_Loaded())
        return;
    reserve_kind = index;
    work_date = reservation_come[index]->text();
    reservation_window_show(ReservationWindow::Quick);
    Pet_Redraw_After_Reservations();
}

// Where the reservation table (Table) and the quick reservation (Quick) are
// shown modally for reserve_kind and the current owner and pet. The card
// hands neither window a lock: its own stays until the card closes.
void Form1::reservation_window_show(ReservationWindow window)
{
    if (window == ReservationWindow::Table) {
        // exec() returns only when the window is closed, so the caller's redraw sees the
        // reservations as the user left them.
        Form5 book(this);
        book.exec();
    } else {
        Form27 quick(this);
        quick.exec();
    }
}

// Reads the pet's schedule again and rebuilds the pet's part from pet_record. The pet's row itself
// is not read again, and pet texts typed but not yet stored give way to the loaded ones. The
// owner's boxes are not touched.
void Form1::Pet_Redraw_After_Reservations()
{
    Pet_Schedule_Read(owner_record.owner_tel1, pet_record.pet_name);
    pet_clear();
    pet_show();
    owner_tel1->setFocus();
}

// Forgets the loaded owner as well as the texts, so the next store counts as one for an owner not
// yet shown. A lock the card holds is not released here.
void Form1::mnu_owner_clear_Click()
{
    shown_owner_tel_.clear();
    Owner_Record_Clear(owner_record);
    owner_clear();
}

void Form1::mnu_pet_clear_Click()
{
    Pet_Record_Clear(pet_record);
    pet_clear();
}

// Clears both parts and then the message. The pick lists keep their entries; only their texts go.
void Form1::mnu_all_clear_Click()
{
    mnu_owner_clear_Click();
    mnu_pet_clear_Click();
    Status_Set(QString());
}

// Removes the message together with the colours for errors and changes, which also lifts the block
// that a marked key box puts on deleting.
void Form1::StatusBar1_PanelClick()
{
    Status_Set(QString());
    owner_color_reset();
    pet_color_reset();
}

void Form1::Date_Box_DblClick(const DateBox& date_box)
{
    // A box that holds no date opens the calendar on today.
    const QDate shown = Date_From_Text(date_box.box->text());
    MonthView1->setSelectedDate(shown.isValid() ? shown : Clock_Today());
    // Remembered for MonthView1_DateClick, which otherwise could not tell which box the one
    // calendar was opened for.
    calendar_box_ = date_box.box;
    MonthView1->move(Twips(date_box.calendar_left), Twips(date_box.calendar_top));
    // A second double click closes the calendar again, even when it is made in another date box.
    MonthView1->setVisible(!MonthView1->isVisible());
    // The frames are siblings of the calendar and could otherwise cover it.
    MonthView1->raise();
}

void Form1::MonthView1_DateClick()
{
    // Written in the same form as kScreenDate, so a picked date passes through the checks and
    // pet_shown just like a typed one.
    if (calendar_box_)
        calendar_box_->setText(MonthView1->selectedDate().toString(QStringLiteral("yyyy.MM.dd")));
    MonthView1->hide();
}

void Form1::pet_first_medical_today_Click()
{
    pet_first_medical_day->setText(Today_Get(kScreenDate));
}

// Proposes a reading from the name, but only into an empty box, so a reading corrected by hand is
// kept. It is renewed after a change of the name, because that change empties the box.
void Form1::owner_name_kana_GotFocus()
{
    if (owner_name_kana->text().isEmpty())
        owner_name_kana->setText(Kana_Reading(owner_name->text()));
    Text_Select_All(owner_name_kana);
}

// Brings the reading to one form once the user leaves the box, whether it was proposed or typed.
void Form1::owner_name_kana_LostFocus()
{
    owner_name_kana->setText(Reading_Full_Width(owner_name_kana->text()));
}

// Passes the boxes by reference, so the fill works on the address boxes and the status panel
// directly.
void Form1::owner_post_LostFocus()
{
    Owner_Post_Address_Fill(*owner_post, Check1->isChecked(), *owner_addr1, *owner_addr2, *StatusBar1_Panel1);
}

// Opens the insurance number for typing and locks it again when the pet is not insured. Read-only
// and not emptied: a number already there stays visible and is still read by pet_shown.
void Form1::pet_health_insurance_Click()
{
    pet_health_insurance_no->setReadOnly(false);
    Back_Color_Set(pet_health_insurance_no, kColorWindow);
    if (!pet_health_insurance->isChecked()) {
        pet_health_insurance_no->setReadOnly(true);
        Back_Color_Set(pet_health_insurance_no, kColorLocked);
    }
}

// Stores the typed text as an entry of its list without storing the pet. Text that code page 932
// cannot hold is refused with a message.
void Form1::Pick_List_Add_Click(const PickList& pick)
{
    if (!Input_Check(pick.list, kRuleCp932)) {
        Status_Set(Message_Get(QStringLiteral("E300-000"), QString()));
        return;
    }
    // Kept over the reload, which fills the list anew, and then put back so the pet's value stays
    // on the card.
    const QString text = pick.list->currentText();
    Combo_Item_Add(pick.list);
    Combo_Item_Load(pick.list);
    pick.list->setCurrentText(text);
}

void Form1::Pick_List_Delete_Click(const PickList& pick)
{
    Combo_Item_Delete(pick.list);
    // Reloaded from the store, so the list shows the entries that are left.
    Combo_Item_Load(pick.list);
}
