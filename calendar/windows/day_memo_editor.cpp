/*
 * Lets the user edit the memo of one calendar day in a modal window. The constructor takes the
 * date from the selected day, loads that day's memo and places the window; OK writes the text back
 * under the same date. The window closes as accepted after a successful store, and a failed one
 * leaves it open for another try.
 */
#include "calendar/windows/day_memo_editor.h"

#include "calendar/day_memo.h"
#include "calendar/editor_errors.h"
#include "calendar/month_grid.h"
#include "core/widgets/form_title.h"
#include "core/widgets/input_boxes.h"
#include "platform/database.h"
#include "platform/fatal_error.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr quint32 kMemoBackColor = 0xC0FFC0;

QPushButton* Button(QWidget* parent, const QString& name, const QString& text, int left)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(Twips_Rect(left, 1950, 1035, 345));
    button->setAutoDefault(false);  // Enter breaks the memo's line
    return button;
}

}  // namespace

Form15::Form15(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form15"));
    setFixedSize(Twips_Size(3855, 2310));
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("メモ"));
    Text1->setGeometry(Twips_Rect(30, 30, 3795, 1875));
    // Tab moves on to the buttons instead of putting a tab character into the memo.
    Text1->setTabChangesFocus(true);
    Box_Back_Color_Set(Text1, kMemoBackColor);
    Command1 = Button(this, QStringLiteral("Command1"), QStringLiteral("OK"), 1710);
    Command2 = Button(this, QStringLiteral("Command2"), QStringLiteral("ｷｬﾝｾﾙ"), 2790);
    connect(Command1, &QPushButton::clicked, this, &Form15::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form15::Command2_Click);

    // Form_Load
    Form_Title_Set(this);
    // Kept as a copy, so OK stores under the day that was loaded whatever selected_day_index is by
    // then. The index must name a valid day when the window is created.
    date_ = days[selected_day_index].cell_date;
    setWindowTitle(Day_Memo_Caption(date_));
    Text1->setPlainText(Day_Memo_Read(date_));
    Text1->setFocus();
    Center_On_Screen(this);
}

void Form15::Command1_Click()
{
    // A busy database says so like every window; any other error is shown
    // with its number. The text stays in the editor either way.
    try {
        // A false result means the store did not go through, so accept() is passed over just as
        // after a FatalError.
        if (!Db_Action([this] { Day_Memo_Store(date_, Text1->toPlainText()); }))
            return;
    } catch (const FatalError& error) {
        Caught_Error_Box(error);
        return;
    }
    accept();
}

void Form15::Command2_Click()
{
    reject();
}
