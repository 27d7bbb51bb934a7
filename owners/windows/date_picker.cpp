/*
 * Lets the user pick a day in a modal calendar and passes it on through the shared calendar_date,
 * which is both the starting value and the result. The constructor reads it, done() writes it back
 * through Form_Unload, and Calendar_Date_Get returns it once exec() has ended.
 */
#include "owners/windows/date_picker.h"

#include "core/date_helpers.h"
#include "core/forms_state.h"
#include "core/handover.h"
#include "core/text_helpers.h"
#include "core/widgets/form_title.h"
#include "core/widgets/input_boxes.h"
#include "core/widgets/month_view.h"
#include "platform/clock.h"
#include "platform/widgets/screen_place.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QVBoxLayout>
#include <utility>

namespace {

const QString kDateForm = QStringLiteral("yyyy/MM/dd");

}  // namespace

Form4::Form4(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form4"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    MonthView1 = Month_View_Create(this);
    layout->addWidget(MonthView1);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();

    // Form_Load
    Form_Title_Set(this);
    Text1->setText(calendar_date);
    QDate shown = Clock_Today();
    // The check works on a text box, so Text1 must be filled first. An empty or refused text
    // leaves today as the day shown.
    if (!calendar_date.isEmpty() && Input_Check(Text1, kRuleDate))
        shown = QDate::fromString(Date_Format(std::as_const(calendar_date), QStringLiteral("yyyy/mm/dd")),
                                  kDateForm);
    MonthView1->setSelectedDate(shown);
    MonthView1->setCurrentPage(shown.year(), shown.month());
    MonthView1->setFocus();

    adjustSize();
    Center_On_Screen(this);

    // A double click on a day or Enter.
    connect(MonthView1, &QCalendarWidget::activated, this, &QDialog::accept);
}

// OK, Escape and the window's close button all end here in QDialog, so the selected day is stored
// however the dialog closes.
void Form4::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

void Form4::Form_Unload()
{
    calendar_date = MonthView1->selectedDate().toString(kDateForm);
    forms_state[4].open = false;
}

QString Calendar_Date_Get()
{
    Form4 picker(QApplication::activeWindow());
    picker.exec();
    if (calendar_date.isEmpty())
        return {};
    return Date_From_Text(calendar_date).toString(kDateForm);
}
