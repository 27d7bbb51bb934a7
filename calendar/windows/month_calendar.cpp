/*
 * Creates the calendar's widgets once and refills the same widgets for every month shown. The
 * constructor builds them hidden or empty; Month_Init then settles the date, resets the controls,
 * places and fills the cells, selects a day, and lays marks, holidays and schedule bars on top.
 * Month_Init and day_label_Select both end by refreshing the tab captions, the reservations
 * (through a signal) and the schedule list. The steps share the days table, selected_day_index and
 * the date in Shape1's Tag, so the cells must be placed and a day selected before the panes are
 * filled.
 */
#include "calendar/windows/month_calendar.h"

#include "calendar/day_marks.h"
#include "calendar/day_tabs.h"
#include "calendar/holiday_marks.h"
#include "calendar/month_grid.h"
#include "calendar/schedule_bars.h"
#include "core/data_files.h"
#include "core/date_helpers.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/grid_helpers.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/twips.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>

namespace {

// Name of the dynamic property that carries a control's key: the selected date on Shape1, the cage
// number on a gage_Image, the schedule's index on a bar.
constexpr char kTag[] = "Tag";

// Design places of the templates (row 1, column 1), in twips.
constexpr QRect kDayCellPlace = Twips_Rect(270, 810, 1550, 1050);
constexpr QRect kWeekHeadingPlace = Twips_Rect(270, 540, 1550, 285);
constexpr QRect kRokuyoPlace = Twips_Rect(520, 840, 570, 210);
constexpr QRect kEventLinePlace = Twips_Rect(270, 1050, 1550, 210);
constexpr QRect kGageMarkPlace = Twips_Rect(1110, 840, 195, 195);
constexpr QRect kMemoMarkPlace = Twips_Rect(1320, 840, 195, 195);
constexpr QRect kReservationMarkPlace = Twips_Rect(1530, 1035, 195, 195);
constexpr int kScheduleBarWidth = 1490;
constexpr int kScheduleBarHeight = 195;
constexpr QRect kScheduleBarPlace = Twips_Rect(270, 990, kScheduleBarWidth, kScheduleBarHeight);
constexpr QRect kPrevMonthPlace = Twips_Rect(270, 60, 900, 360);
constexpr QRect kNextMonthPlace = Twips_Rect(10130, 60, 900, 360);
constexpr QRect kYearPlace = Twips_Rect(3900, 90, 900, 390);
constexpr QRect kMonthNumberPlace = Twips_Rect(4860, 0, 900, 510);
constexpr QRect kMonthNamePlace = Twips_Rect(5820, 90, 2400, 390);
// The day tabs take the width right of the cells, so the three captions of
// the longest dates fit without scroll arrows.
constexpr QRect kDayTabsFramePlace = Twips_Rect(11100, 540, 3660, 2670);
// Measured inside Frame7, not in the panel, as is kTodayEventPlace. The strip ends at 330 and the
// list starts at 390.
constexpr QRect kTabStripPlace = Twips_Rect(0, 0, 3660, 330);
constexpr int kTabPixels = 11;
constexpr int kTabSmallestPixels = 8;
constexpr QPoint kTodayEventPlace(0, Twips(390));
// The width is 11100 + 3660, so the frame of the day tabs ends at the panel's right edge.
constexpr QSize kPanelSize = Twips_Size(14760, 7050);

// The month's schedule list: seven columns, the first the only one shown.
struct TodayEventColumn {
    // In twips; 0 hides the column. Grid_Today_Event_Init adds these up for the outer width of the
    // list.
    int width;
    FlexGrid::Align align;
};
constexpr std::array<TodayEventColumn, 7> kTodayEventColumns = {{
    {3660, FlexGrid::Align::Left},
    {0, FlexGrid::Align::Left},
    {0, FlexGrid::Align::Left},
    {0, FlexGrid::Align::Right},
    {0, FlexGrid::Align::Center},
    {0, FlexGrid::Align::Center},
    {0, FlexGrid::Align::Center},
}};
constexpr int kTodayEventHeight = 2150;
constexpr int kTodayEventGridEdge = 30;  // the grid's frame, one pixel each side

// The grey of the flat arrows that stand in for the month buttons.
constexpr quint32 kArrowLabelColor = 0x808080;

// Offsets of the build, in twips.
constexpr int kCellOverlap = Twips(15);
// Measured from the cell's top left corner. In twips, 810 + 30 and 270 + 250 give the 840 and 520
// of kRokuyoPlace, so a change to one belongs in the other too.
constexpr int kRokuyoTop = Twips(30);
constexpr int kRokuyoLeft = Twips(250);
constexpr int kEventLineOverlap = Twips(30);
constexpr int kButtonLabelDrop = Twips(40);

// A day cell: its caption and a thin border that keeps its colour when the
// text colour marks the selected day.
class DayCellLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        QPainter painter(this);
        painter.setPen(QColor(0x80, 0x80, 0x80));
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
        // height, so without the -1 the right and bottom lines would fall outside the label.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// A template's size in twips: its design value while it keeps the design
// size in pixels, else its size in pixels.
int Template_Twips(int pixels, int design_twips)
{
    // Whole pixels lose the remainder: at 15 twips a pixel, 1490 becomes 99 pixels, which convert
    // back to 1485. Returning the design value keeps that error out of the bar layout.
    return Twips(design_twips) == pixels ? design_twips : Pixels_To_Twips(pixels);
}

QFont Calendar_Font(int pixel_size, bool bold = false)
{
    QFont font(Font_Family(QStringLiteral("ＭＳ Ｐゴシック")));
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    return font;
}

// A label of a control array, hidden, with its name and index.
template <class Label = QLabel>
Label* Array_Label(QWidget* parent, const char* name, int index, const QRect& place, const QFont& font)
{
    // The parent owns the label and deletes it; the control arrays only hold plain pointers. The
    // name joins array and index, as in "day_Label_7".
    auto* label = new Label(parent);
    label->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index));
    label->setGeometry(place);
    label->setFont(font);
    label->hide();
    return label;
}

// A further element of a control array, made like its template.
template <class Label = QLabel>
Label* Element_Copy(QWidget* parent, const QLabel* source, const char* name, int index)
{
    // Takes over only the properties set below, as they are at this moment. A later change to the
    // template does not reach its copies, and the frame shape is not among them, so the schedule
    // bars set theirs again.
    auto* label = Array_Label<Label>(parent, name, index, source->geometry(), source->font());
    label->setPalette(source->palette());
    label->setAutoFillBackground(source->autoFillBackground());
    label->setAlignment(source->alignment());
    label->setIndent(source->indent());
    label->setToolTip(source->toolTip());
    if (const QPixmap picture = source->pixmap(); !picture.isNull())
        label->setPixmap(picture);
    return label;
}

// The small pictures of the day marks.
QPixmap Mark_Picture(const QColor& color, bool bars)
{
    const QSize size = kGageMarkPlace.size();
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(color.darker(150));
    painter.setBrush(color);
    const QRectF box(1, 1, size.width() - 2, size.height() - 2);
    if (bars) {
        painter.drawRect(box);
        // The bars stop short of the box's right edge: in a picture 13 pixels wide they fall at x
        // = 4, 7 and 10.
        for (int x = 4; x < size.width() - 2; x += 3)
            painter.drawLine(QPointF(x, 1), QPointF(x, size.height() - 1));
    } else {
        painter.drawEllipse(box);
    }
    return picture;
}

}  // namespace

// Day_Tabs_Create makes Frame7 before the panes that belong in it, and the mouse routes come last
// because they refer to controls made by the earlier steps. No month is filled in here; that takes
// a call of Month_Init.
MonthCalendar::MonthCalendar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MonthCalendar"));
    resize(kPanelSize);
    Controls_Create();
    Day_Tabs_Create();
    Day_Panes_Create();
    Popup_Menu_Create();
    Hover_Controls_Create();
    Mouse_Routes_Set();
}

// Each control array gets a finished element 0 first and its copies after that, since Element_Copy
// reads the template's look when it is called.
void MonthCalendar::Controls_Create()
{
    prevMonth_cmd = new QPushButton(QStringLiteral("←"), this);
    prevMonth_cmd->setObjectName(QStringLiteral("prevMonth_cmd"));
    prevMonth_cmd->setGeometry(kPrevMonthPlace);
    prevMonth_cmd->setToolTip(QStringLiteral("前月"));
    nextMonth_cmd = new QPushButton(QStringLiteral("→"), this);
    nextMonth_cmd->setObjectName(QStringLiteral("nextMonth_cmd"));
    nextMonth_cmd->setGeometry(kNextMonthPlace);
    nextMonth_cmd->setToolTip(QStringLiteral("次月"));

    const auto header = [this](const char* name, const QRect& place, int pixel_size,
                               Qt::Alignment alignment) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(place);
        label->setFont(Calendar_Font(pixel_size, true));
        label->setAlignment(alignment);
        return label;
    };
    // Both arrow labels stay hidden and without text until Month_Init gives them the place and
    // caption of the buttons and swaps them in.
    Label14 = header("Label14", kPrevMonthPlace, 14, Qt::AlignCenter);
    Label15 = header("Label15", kNextMonthPlace, 14, Qt::AlignCenter);
    Label14->hide();
    Label15->hide();
    for (QLabel* arrow : {Label14, Label15})
        Label_Fore_Color_Set(arrow, kArrowLabelColor);
    Label17 = header("Label17", kYearPlace, 18, Qt::AlignRight | Qt::AlignBottom);
    Label18 = header("Label18", kMonthNumberPlace, 30, Qt::AlignCenter);
    Label18->setToolTip(QStringLiteral("今日へ移動"));
    Label16 = header("Label16", kMonthNamePlace, 18, Qt::AlignLeft | Qt::AlignBottom);

    week_Label[0] = Array_Label(this, "week_Label", 0, kWeekHeadingPlace, Calendar_Font(13, true));
    week_Label[0]->setAlignment(Qt::AlignCenter);
    Label_Back_Color_Set(week_Label[0], kWeekdayHeadingColor);
    Label_Fore_Color_Set(week_Label[0], kDayTextColor);
    for (int i = 1; i < static_cast<int>(week_Label.size()); ++i)
        week_Label[i] = Element_Copy(this, week_Label[0], "week_Label", i);

    day_Label[0] = Array_Label<DayCellLabel>(this, "day_Label", 0, kDayCellPlace, Calendar_Font(13, true));
    day_Label[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    day_Label[0]->setIndent(Twips(30));
    Label_Back_Color_Set(day_Label[0], kWeekdayCellColor);
    Label_Fore_Color_Set(day_Label[0], kDayTextColor);

    // Centred in its place, clear of a two-digit day number.
    rokuyo_Label[0] = Array_Label(this, "rokuyo_Label", 0, kRokuyoPlace, Calendar_Font(11));
    rokuyo_Label[0]->setAlignment(Qt::AlignCenter);
    // The three templates share one place; Cells_Place stacks the lines of cells 1 to 42 below
    // each other.
    const auto event_template = [this](const char* name) {
        QLabel* label = Array_Label(this, name, 0, kEventLinePlace, Calendar_Font(11));
        label->setIndent(Twips(45));
        Label_Fore_Color_Set(label, 0x0000C0);
        return label;
    };
    event_lbl0[0] = event_template("event_lbl0");
    event_lbl1[0] = event_template("event_lbl1");
    event_lbl2[0] = event_template("event_lbl2");

    gage_Image[0] = Array_Label(this, "gage_Image", 0, kGageMarkPlace, font());
    gage_Image[0]->setPixmap(Mark_Picture(QColor(0x9e, 0x9e, 0x9e), true));
    // General wording only; Month_Marks_Set replaces it with a tip for the cage number on the
    // cells that show the mark.
    gage_Image[0]->setToolTip(QStringLiteral("ｹﾞｰｼﾞの利用終了日です。"));
    memo_Image[0] = Array_Label(this, "memo_Image", 0, kMemoMarkPlace, font());
    memo_Image[0]->setPixmap(Mark_Picture(QColor(0xff, 0xd5, 0x4f), true));
    schedule_Image[0] = Array_Label(this, "schedule_Image", 0, kReservationMarkPlace, font());
    schedule_Image[0]->setPixmap(Mark_Picture(QColor(0xe5, 0x39, 0x35), false));
    schedule_Image[0]->setToolTip(QStringLiteral("予約等があります。"));

    for (int n = 1; n <= kCells; ++n) {
        day_Label[n] = Element_Copy<DayCellLabel>(this, day_Label[0], "day_Label", n);
        rokuyo_Label[n] = Element_Copy(this, rokuyo_Label[0], "rokuyo_Label", n);
        event_lbl0[n] = Element_Copy(this, event_lbl0[0], "event_lbl0", n);
        event_lbl1[n] = Element_Copy(this, event_lbl1[0], "event_lbl1", n);
        event_lbl2[n] = Element_Copy(this, event_lbl2[0], "event_lbl2", n);
        gage_Image[n] = Element_Copy(this, gage_Image[0], "gage_Image", n);
        memo_Image[n] = Element_Copy(this, memo_Image[0], "memo_Image", n);
        schedule_Image[n] = Element_Copy(this, schedule_Image[0], "schedule_Image", n);
    }

    schedule_lbl[0] = Array_Label(this, "schedule_lbl", 0, kScheduleBarPlace, Calendar_Font(11));
    schedule_lbl[0]->setFrameShape(QFrame::Box);
    Label_Back_Color_Set(schedule_lbl[0], kColorWindow);
    Label_Fore_Color_Set(schedule_lbl[0], kColorWindowText);
    for (int i = 1; i <= kBars; ++i) {
        schedule_lbl[i] = Element_Copy(this, schedule_lbl[0], "schedule_lbl", i);
        schedule_lbl[i]->setFrameShape(QFrame::Box);
    }

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setLineWidth(2);
    // The frame is raised over the selected cell, so without this it would take the clicks and
    // pointer moves meant for that cell.
    Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    Shape1->setGeometry(kDayCellPlace);
    Shape1->hide();
}

void MonthCalendar::Day_Tabs_Create()
{
    Frame7 = new QFrame(this);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    Frame7->setGeometry(kDayTabsFramePlace);

    TabStrip1 = new QTabBar(Frame7);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setGeometry(kTabStripPlace);
    TabStrip1->setExpanding(false);
    // Slightly condensed, so the longest captions ("12月31日の予約") fit side by side.
    QFont tab_font = Calendar_Font(kTabPixels);
    tab_font.setStretch(90);
    TabStrip1->setFont(tab_font);
    TabStrip1->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 3px 5px; }"));
    // Tab_Init only sets the text of tabs 0 to 2 and adds none, so all three must exist from here
    // on.
    for (int tab = 0; tab < 3; ++tab)
        TabStrip1->addTab(QString());

    Grid_Today_Event = new FlexGrid(Frame7);
    Grid_Today_Event->setObjectName(QStringLiteral("Grid_Today_Event"));
    Grid_Today_Event->view()->setAccessibleName(QStringLiteral("ｽｹｼﾞｭｰﾙ"));
    Grid_Today_Event->move(kTodayEventPlace);
    // Column 0 holds the summaries and is the only one visible, so it must be an ordinary column,
    // not a heading one.
    Grid_Today_Event->setFixedCols(0);
    Grid_Today_Event->setToolTip(QStringLiteral("ﾀﾞﾌﾞﾙｸﾘｯｸでｽｹｼﾞｭｰﾙを再表示します。"));
}

// Empty until a day has been selected for the first time, because an unset property reads as an
// empty text. Month_Init then falls back to today.
QString MonthCalendar::Shape1_Tag() const
{
    return Shape1->property(kTag).toString();
}

// The order of the steps matters. Resetting comes before anything is shown, placing before
// Day_Select copies the cell's geometry, and selecting before the panes are filled from the
// selected day.
void MonthCalendar::Month_Init(QString& strDate)
{
    // Holds back repainting so the half-built month is not seen. A return added before the
    // matching call at the end would leave the calendar frozen.
    setUpdatesEnabled(false);

    // The date to show.
    if (strDate.isEmpty())
        strDate = Shape1_Tag();
    if (Date_From_Text(strDate).isValid())
        strDate = Date_Format(strDate, QStringLiteral("yyyy/mm/dd"));
    else
        strDate = Today_Get(QStringLiteral("yyyy/mm/dd"));
    // Relies on the fixed form set above: in "2024/03/05" the two characters from position 5 are
    // "03", giving month 3, and the first four are the year.
    const int month = strDate.mid(5, 2).toInt();

    // Header and the labels that stand in for the month buttons.
    Label17->setText(strDate.left(4));
    Label18->setText(QString::number(month));
    Label16->setText(Month_Name(month));
    for (const auto& [label, button] :
         {std::pair{Label14, prevMonth_cmd}, std::pair{Label15, nextMonth_cmd}}) {
        // A hidden button keeps its geometry and text, so this works on every later build as well.
        // The drop lowers the label without changing its height.
        label->setGeometry(button->x(), button->y() + kButtonLabelDrop, button->width(), button->height());
        label->setText(button->text());
        label->show();
        button->hide();
    }

    Month_Days_Fill(strDate);
    Controls_Reset();
    Week_Headings_Place();
    Cells_Place();
    Cells_Fill();

    // A plain frame is drawn in the palette's foreground colour, so the helper for label text also
    // colours the selection frame.
    Label_Fore_Color_Set(Shape1, kSelectionFrameColor);
    // Element 0 is the template, so 0 can mean that no cell has this date. The previous selection
    // index then stays as it was.
    if (const int cell = Day_Cell_Find(strDate))
        Day_Select(cell);

    // These steps raise what they show, so the schedule bars, drawn last, lie above the marks, the
    // event lines and the selection frame.
    Month_Marks_Set(strDate);
    Month_Holidays_Apply(strDate);
    Month_Schedules_Draw(strDate);

    // From here on the date is that of the selected cell, which also goes back to the caller
    // through the reference.
    strDate = days[selected_day_index].cell_date;
    Tab_Init(strDate);
    emit todayPlanRequested(strDate);
    Grid_Today_Event_Init(strDate);

    setUpdatesEnabled(true);
}

// The later steps only show what the new month needs and do not hide anything left over in the
// cells, so marks and event lines of the old month would remain without this. Element 0 is
// included and stays hidden.
void MonthCalendar::Controls_Reset()
{
    for (int n = 0; n <= kCells; ++n) {
        day_Label[n]->hide();
        day_Label[n]->clear();
        // Undoes the text colour of the selected day as well as the cell's own background;
        // Cells_Fill sets the background afresh.
        day_Label[n]->setPalette(day_Label[0]->palette());
        rokuyo_Label[n]->hide();
        gage_Image[n]->hide();
        memo_Image[n]->hide();
        schedule_Image[n]->hide();
        for (QLabel* line : {event_lbl0[n], event_lbl1[n], event_lbl2[n]}) {
            line->clear();
            line->hide();
        }
    }
    for (QLabel* bar : schedule_lbl) {
        bar->clear();
        bar->hide();
    }
}

void MonthCalendar::Week_Headings_Place()
{
    const QRect first = week_Label[0]->geometry();
    for (int i = 0; i < static_cast<int>(week_Label.size()); ++i) {
        week_Label[i]->setText(Week_Heading(i));
        if (i == 0)
            continue;
        // Counting from i - 1 puts heading 1 exactly on the template. With a width of 103 pixels
        // and an overlap of 1, heading 3 stands 2 * 102 = 204 pixels further right.
        week_Label[i]->move(first.left() + (i - 1) * (first.width() - kCellOverlap), first.top());
        Label_Back_Color_Set(week_Label[i], Week_Heading_Color(i));
        week_Label[i]->show();
    }
}

void MonthCalendar::Cells_Place()
{
    const QRect first = day_Label[0]->geometry();
    for (int n = 1; n <= kCells; ++n) {
        // The integer division is done first and yields the row. For cell 10 in a week of seven, 9
        // / 7 = 1 row down and 9 % 7 = 2 columns right. The overlap lets neighbouring cells share
        // one border line.
        const int down = (n - 1) / kWeekColumns * (first.height() - kCellOverlap);
        const int right = (n - 1) % kWeekColumns * (first.width() - kCellOverlap);
        day_Label[n]->setGeometry(first.translated(right, down));
        // Marks move by the same distance as their cell, so they keep the offset they have in the
        // template cell.
        for (const auto* marks : {&gage_Image, &memo_Image, &schedule_Image})
            (*marks)[n]->move((*marks)[0]->pos() + QPoint(right, down));

        const QPoint cell = day_Label[n]->pos();
        rokuyo_Label[n]->move(cell.x() + kRokuyoLeft, cell.y() + kRokuyoTop);
        // Each line hangs from the one above. In twips, the first cell's lines start at 840 + 210
        // = 1050, then 1050 + 210 - 30 = 1230, then 1410, and end at 1620, inside the cell that
        // reaches to 1860.
        event_lbl0[n]->move(cell.x(), rokuyo_Label[n]->y() + rokuyo_Label[n]->height());
        event_lbl1[n]->move(cell.x(), event_lbl0[n]->y() + event_lbl0[n]->height() - kEventLineOverlap);
        event_lbl2[n]->move(cell.x(), event_lbl1[n]->y() + event_lbl1[n]->height() - kEventLineOverlap);
    }
}

void MonthCalendar::Cells_Fill()
{
    for (int n = 1; n <= kCells; ++n) {
        Label_Back_Color_Set(day_Label[n], Day_Cell_Back_Color(n));
        day_Label[n]->setText(Day_Cell_Number(n));
        day_Label[n]->show();
    }
    for (int n = 1; n <= kCells; ++n) {
        rokuyo_Label[n]->setText(days[n].rokuyo);
        // The day cells have a filled background, so the label has to be lifted above them to be
        // seen.
        rokuyo_Label[n]->raise();
        rokuyo_Label[n]->show();
    }
}

// Expects a cell from 1 to 42 and does not check it. The colour of the cell selected before is not
// restored here: day_label_Select does that itself, and Month_Init has already reset all cells.
void MonthCalendar::Day_Select(int cell)
{
    Label_Fore_Color_Set(day_Label[cell], kSelectedDayTextColor);
    Shape1->setGeometry(day_Label[cell]->geometry());
    // Keeps the date apart from the cell number, so that a rebuild with an empty text can find the
    // same day again.
    Shape1->setProperty(kTag, days[cell].cell_date);
    Shape1->raise();
    Shape1->show();
    selected_day_index = cell;
}

void MonthCalendar::day_label_Select(int cell)
{
    if (cell < 1 || cell > kCells)
        return;
    // The index may lie outside the cells while no day is selected, and it would then address the
    // template or run past the array.
    if (selected_day_index >= 1 && selected_day_index <= kCells)
        Label_Fore_Color_Set(day_Label[selected_day_index], kDayTextColor);
    // Has to come before the signal: the slot that fills the reservations reads the memo through
    // selected_day_index.
    Day_Select(cell);
    const QString date = days[cell].cell_date;
    Tab_Init(date);
    emit todayPlanRequested(date);
    Grid_Today_Event_Init(date);
}

void MonthCalendar::Month_Event_Set(int cell, const QString& text)
{
    const int entry = Day_Event_Add(cell, text);
    // The text has already gone to Day_Event_Add at this point; an entry outside 0 to 2 merely has
    // no line in the cell to appear on.
    if (entry < 0 || entry > 2)
        return;
    QLabel* line = std::array{event_lbl0[cell], event_lbl1[cell], event_lbl2[cell]}[entry];
    line->setText(text);
    line->setToolTip(Day_Event_Tip(cell, text));
    line->raise();
    line->show();
}

// Shows marks but hides none, so it depends on Controls_Reset having run for this month.
void MonthCalendar::Month_Marks_Set(const QString& strDate)
{
    const DayMarks marks = Month_Marks_Read(strDate);
    const auto show = [](QLabel* mark) {
        mark->raise();
        mark->show();
    };
    for (int n = 1; n <= kCells; ++n) {
        if (marks.cage[n]) {
            gage_Image[n]->setToolTip(Cage_Mark_Tip(marks.cage_no[n]));
            gage_Image[n]->setProperty(kTag, marks.cage_no[n]);
            show(gage_Image[n]);
        }
        if (marks.memo[n])
            show(memo_Image[n]);
        if (marks.reservation[n])
            show(schedule_Image[n]);
    }
}

void MonthCalendar::Month_Holidays_Apply(const QString& strDate)
{
    // The rule is an index into holidays. The holiday's name goes through Month_Event_Set like
    // other events and so takes up one of the cell's three lines.
    for (const auto& [cell, rule] : Month_Holiday_Marks(strDate)) {
        Month_Holiday_Set(cell, rule);
        Month_Event_Set(cell, holidays[rule].name);
    }
}

void MonthCalendar::Month_Schedules_Draw(const QString& strDate)
{
    const QLabel* template_bar = schedule_lbl[0];
    // Clearing the Tag matters as much as hiding: bars are looked up by it, and one left from the
    // last build would still count as part of a schedule.
    for (QLabel* bar : schedule_lbl) {
        bar->setGeometry(template_bar->x(), template_bar->y(), template_bar->width(), bar->height());
        bar->clear();
        bar->setProperty(kTag, QString());
        bar->setToolTip(QString());
        Label_Back_Color_Set(bar, kColorWindow);
        Label_Fore_Color_Set(bar, kColorWindowText);
        bar->hide();
    }

    BarGeometry geometry;
    // The bar layout works in twips while widgets are placed in pixels, so the origins are
    // converted here and the finished places back again below. The cells must already stand in
    // their places.
    for (int n = 1; n <= kCells; ++n)
        geometry.cell_origin[n] = day_Label[n]->pos() * kTwipsPerPixel;
    geometry.bar_size = QSize(Template_Twips(template_bar->width(), kScheduleBarWidth),
                              Template_Twips(template_bar->height(), kScheduleBarHeight));
    const ScheduleBarLayout layout = Month_Schedule_Bars(strDate, geometry);
    for (int i = 1; i <= kBars; ++i) {
        const ScheduleBar& placed = layout.bars[i];
        // A negative number marks a bar without a schedule. It is skipped rather than ending the
        // loop, so a gap does not hide the bars after it.
        if (placed.schedule < 0)
            continue;
        const ScheduleRec& schedule = schedules[placed.schedule];
        QLabel* bar = schedule_lbl[i];
        bar->setText(schedule.subject);
        // The index into schedules as text. Bars that belong to the same schedule carry the same
        // value, which is how they are found together.
        bar->setProperty(kTag, QString::number(placed.schedule));
        bar->setToolTip(schedule.display_text);
        bar->setGeometry(
            Twips_Rect(placed.place.x(), placed.place.y(), placed.place.width(), placed.place.height()));
        bar->show();
        bar->raise();
    }
}

void MonthCalendar::Tab_Init(const QString& date)
{
    const std::array<QString, 3> captions = Day_Tab_Captions(date);
    for (int tab = 0; tab < static_cast<int>(captions.size()); ++tab)
        TabStrip1->setTabText(tab, captions[tab]);
    // Where the font draws them wider than the strip (it has no condensed
    // width), the captions take a smaller size until they fit.
    QFont font = TabStrip1->font();
    // Starts again from 11 pixels each time, so short captions regain the full size after a date
    // that needed smaller ones.
    font.setPixelSize(kTabPixels);
    TabStrip1->setFont(font);
    // Measures again after each step down, trying 10, 9 and 8. At 8 it stops even if the captions
    // are still too wide.
    while (TabStrip1->sizeHint().width() > TabStrip1->width() && font.pixelSize() > kTabSmallestPixels) {
        font.setPixelSize(font.pixelSize() - 1);
        TabStrip1->setFont(font);
    }
}

void MonthCalendar::Grid_Today_Event_Init(const QString& date)
{
    FlexGrid* grid = Grid_Today_Event;
    grid->setRedraw(false);
    grid->setRows(1);
    grid->setCols(static_cast<int>(kTodayEventColumns.size()));
    int width = 0;
    for (int col = 0; col < grid->cols(); ++col) {
        grid->setColWidth(col, kTodayEventColumns[col].width);
        grid->setTextMatrix(0, col, col == 0 ? QStringLiteral("内　容") : QString());
        width += kTodayEventColumns[col].width;
    }
    // The list's column leaves room for the frame and a vertical scroll bar,
    // so the list never scrolls sideways.
    grid->setColWidth(0, width - kTodayEventGridEdge -
                             Pixels_To_Twips(grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    // Uses the full sum of 3660, not the reduced column. With a frame of 30 and a scroll bar of
    // 240 twips, column 0 gets 3390 and the rest stays free for them.
    grid->resize(Twips(width), Twips(kTodayEventHeight));
    for (int col = 0; col < grid->cols(); ++col) {
        grid->setColAlignment(col, kTodayEventColumns[col].align);
        grid->setFixedAlignment(col, FlexGrid::Align::Center);
    }
    for (const ScheduleListRow& row : Month_Schedule_List(date)) {
        // The row count before the addition is the index of the new row: with only the heading
        // present, r is 1.
        const int r = grid->rows();
        grid->setRows(r + 1);
        grid->setTextArray(Grid_Index(grid, 0, r), row.summary);
        // Column 2 has width 0, so the schedule's index travels with the row without being seen.
        grid->setTextArray(Grid_Index(grid, 2, r), QString::number(row.schedule));
    }
    grid->setRedraw(true);
}
