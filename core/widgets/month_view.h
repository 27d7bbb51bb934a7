#pragma once

class QCalendarWidget;
class QWidget;

// The month calendar of the windows (MonthView1): Japanese names, weeks from
// Sunday, no week numbers. The caller sizes, places and shows it.
QCalendarWidget* Month_View_Create(QWidget* parent);
