#pragma once

#include <QString>
#include <QWidget>
#include <array>

class FlexGrid;
class QFrame;
class QLabel;
class QPushButton;
class QTabBar;

// The month calendar of the main window: six week rows of day cells under the
// month's name and the weekday headings, with the tabs of the selected day
// beside them. Every control array keeps element 0 as the hidden template
// that fixes size, colours and the place of row 1, column 1; the cells are
// placed relative to it on every build.
class MonthCalendar : public QWidget {
    Q_OBJECT
public:
    explicit MonthCalendar(QWidget* parent = nullptr);

    // Builds the month of strDate ("yyyy/mm/dd") and selects that day; an
    // empty text rebuilds the month shown, from the selected date in
    // Shape1's Tag. A text that is no date shows today. On return strDate
    // holds the selected cell's date.
    void Month_Init(QString& strDate);
    // Stores the text as the cell's next event and shows it in the cell's
    // line for that entry (the first three).
    void Month_Event_Set(int cell, const QString& text);
    // Moves the selection to a cell and refreshes what shows the selected day.
    void day_label_Select(int cell);
    // Captions of the day tabs for the date ("yyyy/mm/dd").
    void Tab_Init(const QString& date);
    // The month's schedule list: the schedules that start in the date's month.
    void Grid_Today_Event_Init(const QString& date);

    // The selected date kept by the selection frame.
    QString Shape1_Tag() const;

    static constexpr int kCells = 42;
    static constexpr int kBars = 100;

    std::array<QLabel*, kCells + 1> day_Label{};
    std::array<QLabel*, kCells + 1> rokuyo_Label{};
    std::array<QLabel*, kCells + 1> event_lbl0{};
    std::array<QLabel*, kCells + 1> event_lbl1{};
    std::array<QLabel*, kCells + 1> event_lbl2{};
    std::array<QLabel*, kCells + 1> gage_Image{};
    std::array<QLabel*, kCells + 1> memo_Image{};
    std::array<QLabel*, kCells + 1> schedule_Image{};
    std::array<QLabel*, 8> week_Label{};
    std::array<QLabel*, kBars + 1> schedule_lbl{};
    QFrame* Shape1 = nullptr;
    QPushButton* prevMonth_cmd = nullptr;
    QPushButton* nextMonth_cmd = nullptr;
    QLabel* Label14 = nullptr;  // stands in for prevMonth_cmd
    QLabel* Label15 = nullptr;  // stands in for nextMonth_cmd
    QLabel* Label16 = nullptr;  // English month name
    QLabel* Label17 = nullptr;  // year
    QLabel* Label18 = nullptr;  // month number
    QFrame* Frame7 = nullptr;   // holds the day tabs and their panes
    QTabBar* TabStrip1 = nullptr;
    FlexGrid* Grid_Today_Event = nullptr;

signals:
    // The selected day changed: the main window fills the day's reservations.
    void todayPlanRequested(const QString& date);

private:
    void Controls_Create();
    void Day_Tabs_Create();
    void Controls_Reset();
    void Week_Headings_Place();
    void Cells_Place();
    void Cells_Fill();
    void Day_Select(int cell);
    // Later steps of the build.
    void Month_Marks_Set(const QString& strDate);
    void Month_Holidays_Apply(const QString& strDate);
    void Month_Schedules_Draw(const QString& strDate);
};
