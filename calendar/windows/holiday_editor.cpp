/*
 * Edits one holiday rule, either an existing entry of the shared holidays table or a new one. The
 * constructor builds the controls, lets Form_Load fill them and then connects the signals that
 * enable lists and colour the year boxes. OK checks all input before it touches the table, then
 * stores the rule, saves the data and closes. The caller reads stored_entry() after an accepted
 * close to learn which entry was written.
 */
#include "calendar/windows/holiday_editor.h"

#include "calendar/holiday_rules.h"
#include "core/widgets/form_title.h"
#include "core/widgets/input_boxes.h"
#include "platform/msgbox.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// The lines of the window, in twips.
constexpr int kLeft = 120;
constexpr int kBoxLeft = 1080;
constexpr int kSecondLeft = 2460;
constexpr int kThirdLeft = 3540;
constexpr int kFourthLeft = 4520;
constexpr int kLineStep = 420;
constexpr int kBoxHeight = 330;
// Each line's top is derived from the one above, so a new line shifts those below and the window's
// height: 120, 540, 960, 1380 and 1800, the buttons at 2340, and a height of 2340 + 400 + 150 =
// 2890.
constexpr int kNameTop = 120;
constexpr int kPatternTop = kNameTop + kLineStep;
constexpr int kWeekdayTop = kPatternTop + kLineStep;
constexpr int kYearTop = kWeekdayTop + kLineStep;
constexpr int kKindTop = kYearTop + kLineStep;
constexpr int kButtonTop = kKindTop + 540;
constexpr int kButtonWidth = 1200;
constexpr int kButtonHeight = 400;
constexpr int kWindowWidth = 5880;
constexpr int kWindowHeight = kButtonTop + kButtonHeight + 150;
constexpr int kYearLength = 4;

// The buddy must exist already, so each caption is made after its control. The label ends where
// the box column begins.
QLabel* Caption(QWidget* parent, const QString& text, int top, QWidget* buddy)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(Twips_Rect(kLeft, top, kBoxLeft - kLeft, kBoxHeight));
    label->setBuddy(buddy);
    return label;
}

// Adding the first items makes a combo box select index 0; the constructor has no handler
// connected at that point.
QComboBox* List(QWidget* parent, const char* name, const QString& accessible, const QStringList& items,
                int left, int top, int width)
{
    auto* combo = Place(new QComboBox(parent), QLatin1String(name), left, top, width, kBoxHeight);
    combo->setAccessibleName(accessible);
    combo->addItems(items);
    return combo;
}

QLineEdit* Box(QWidget* parent, const char* name, const QString& accessible, int left, int top, int width)
{
    auto* box = Place(new QLineEdit(parent), QLatin1String(name), left, top, width, kBoxHeight);
    box->setAccessibleName(accessible);
    return box;
}

}  // namespace

Form23::Form23(std::optional<int> rule, QWidget* parent) : QDialog(parent), rule_(rule)
{
    setObjectName(QStringLiteral("Form23"));
    setFixedSize(Twips_Size(kWindowWidth, kWindowHeight));

    // Reaches to the same margin on the right as the captions have on the left: 5880 - 1080 - 120
    // = 4680 twips wide.
    Text1 = Box(this, "Text1", QStringLiteral("件名"), kBoxLeft, kNameTop, kWindowWidth - kBoxLeft - kLeft);
    Caption(this, QStringLiteral("件名"), kNameTop, Text1);
    Combo1 =
        List(this, "Combo1", QStringLiteral("パターン"), kHolidayPatternItems, kBoxLeft, kPatternTop, 1300);
    Caption(this, QStringLiteral("パターン"), kPatternTop, Combo1);
    Combo2 = List(this, "Combo2", QStringLiteral("日付指定の月"), kHolidayMonthItems, kSecondLeft,
                  kPatternTop, 1000);
    Combo3 =
        List(this, "Combo3", QStringLiteral("日付指定の日"), kHolidayDayItems, kThirdLeft, kPatternTop, 900);
    Combo4 = List(this, "Combo4", QStringLiteral("曜日指定の期間"), kHolidayPeriodItems, kSecondLeft,
                  kWeekdayTop, 1000);
    Combo5 =
        List(this, "Combo5", QStringLiteral("曜日指定の週"), kHolidayWeekItems, kThirdLeft, kWeekdayTop, 900);
    Combo6 = List(this, "Combo6", QStringLiteral("曜日指定の曜日"), kHolidayWeekdayItems, kFourthLeft,
                  kWeekdayTop, 1240);
    Text2 = Box(this, "Text2", QStringLiteral("適用開始年"), kBoxLeft, kYearTop, 700);
    Caption(this, QStringLiteral("適用年"), kYearTop, Text2);
    Text3 = Box(this, "Text3", QStringLiteral("適用終了年"), kBoxLeft + 780, kYearTop, 700);
    Combo7 = List(this, "Combo7", QStringLiteral("分類"), kHolidayKindItems, kBoxLeft, kKindTop, 1300);
    Caption(this, QStringLiteral("分類"), kKindTop, Combo7);
    // Both years take at most four characters, the length of the preset "0000" and "9999".
    for (QLineEdit* year : {Text2, Text3}) {
        year->setMaxLength(kYearLength);
        Number_Box_Set(year);
    }

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // The buttons stand either side of the middle at 2940: this one from 1680 to 2880, the other
    // from 3000, which leaves a gap of 120.
    Command1->setGeometry(
        Twips_Rect(kWindowWidth / 2 - kButtonWidth - 60, kButtonTop, kButtonWidth, kButtonHeight));
    // Keeps Enter in an input box from pressing the button.
    Command1->setAutoDefault(false);
    Command2 = new QPushButton(QStringLiteral("キャンセル"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(Twips_Rect(kWindowWidth / 2 + 60, kButtonTop, kButtonWidth, kButtonHeight));
    Command2->setAutoDefault(false);

    // Tab visits the controls in this sequence, linked pair by pair; a new control needs its place
    // here.
    QWidget* order[] = {Text1,  Combo1, Combo2, Combo3, Combo4,   Combo5,
                        Combo6, Text2,  Text3,  Combo7, Command1, Command2};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Runs before the signals are connected, so filling the controls sets off no handler.
    // Form_Load calls the handlers itself once everything is set.
    Form_Load();

    connect(Combo1, &QComboBox::currentIndexChanged, this, &Form23::Combo1_Click);
    // The period decides whether the week list is usable, so Combo4 shares the handler of the
    // pattern list.
    connect(Combo4, &QComboBox::currentIndexChanged, this, &Form23::Combo1_Click);
    connect(Text2, &QLineEdit::textChanged, this, [this] { Year_Change(Text2); });
    connect(Text3, &QLineEdit::textChanged, this, [this] { Year_Change(Text3); });
    // Only line edits may be given this filter, because eventFilter casts the watched object
    // without a check.
    for (QLineEdit* box : {Text1, Text2, Text3})
        box->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, &Form23::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void Form23::Form_Load()
{
    Form_Title_Set(this);
    HolidayChoice choice;
    // A new rule keeps the default HolidayChoice for its lists and starts with the full span of
    // years, 0000 to 9999.
    if (!rule_) {
        setWindowTitle(windowTitle() + QStringLiteral("（追加）"));
        Text2->setText(QStringLiteral("0000"));
        Text3->setText(QStringLiteral("9999"));
    } else {
        setWindowTitle(windowTitle() + QStringLiteral("（訂正）"));
        const HolidayRec& rule = holidays.at(*rule_);
        Text1->setText(rule.name);
        Text2->setText(rule.valid_from);
        Text3->setText(rule.valid_to);
        choice = Holiday_Choice_Of(rule);
    }
    // The fields of the choice are list indexes and go into the boxes directly.
    Combo1->setCurrentIndex(choice.pattern);
    Combo2->setCurrentIndex(choice.month);
    Combo3->setCurrentIndex(choice.day);
    Combo4->setCurrentIndex(choice.period);
    Combo5->setCurrentIndex(choice.week);
    Combo6->setCurrentIndex(choice.weekday);
    Combo7->setCurrentIndex(choice.kind);
    // Brings the enabled lists and the year colours into line with the values just loaded.
    Combo1_Click();
    Year_Change(Text2);
    Year_Change(Text3);
    Center_On_Screen(this);
}

void Form23::Combo1_Click()
{
    // Index 0 of the pattern list is the fixed date, which uses month and day; any other index
    // uses period, week and weekday.
    const bool date = Combo1->currentIndex() == 0;
    Combo2->setEnabled(date);
    Combo3->setEnabled(date);
    Combo4->setEnabled(!date);
    // The week needs a weekday pattern and also a period other than the first item.
    Combo5->setEnabled(!date && Combo4->currentIndex() != 0);
    Combo6->setEnabled(!date);
}

void Form23::Year_Change(QLineEdit* box)
{
    // This is the test OK applies, so a box in the error colour is one that OK refuses.
    Box_Back_Color_Set(box, Holiday_Year_Valid(box->text()) ? kColorWindow : kColorInputError);
}

void Form23::Command1_Click()
{
    if (Text1->text().isEmpty() || !Holiday_Year_Valid(Text2->text()) || !Holiday_Year_Valid(Text3->text())) {
        MsgBox(kHolidayCheckWarning, MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    if (const QString refusal = Holiday_Name_Refusal(Text1->text()); !refusal.isEmpty()) {
        MsgBox(refusal, MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    // A new rule gets its entry here, at OK, so cancelling takes up no place in the table. A
    // negative number means that none is free.
    const int entry = rule_ ? *rule_ : Holiday_Free_Entry();
    if (entry < 0) {
        MsgBox(kHolidayTableFull, MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    // A reference into the table itself: the lines below change the live rule, which is why every
    // refusal comes before this.
    HolidayRec& rule = holidays.at(entry);
    rule.name = Holiday_Name_Stored(Text1->text());
    rule.valid_from = Holiday_Year_Stored(Text2->text());
    rule.valid_to = Holiday_Year_Stored(Text3->text());
    // The values are matched to the fields by position, so their order must follow HolidayChoice.
    // Disabled lists hand over their index as well.
    const HolidayChoice choice{Combo1->currentIndex(), Combo2->currentIndex(), Combo3->currentIndex(),
                               Combo4->currentIndex(), Combo5->currentIndex(), Combo6->currentIndex(),
                               Combo7->currentIndex()};
    Holiday_Choice_Store(choice, rule);
    // Set before the window closes, since the list asks for it as soon as exec() returns.
    stored_entry_ = entry;
    Holiday_Data_Save();
    accept();
}

bool Form23::eventFilter(QObject* watched, QEvent* event)
{
    // After the click that gave the focus, so the whole text stays selected.
    if (event->type() == QEvent::FocusIn) {
        auto* box = static_cast<QLineEdit*>(watched);
        // A zero timer fires once the events at hand are done. With the box as its context, the
        // call is dropped if the box is destroyed first.
        QTimer::singleShot(0, box, [box] { Text_Select_All(box); });
    }
    // The event is passed on, so the box still handles its focus as usual.
    return QDialog::eventFilter(watched, event);
}
