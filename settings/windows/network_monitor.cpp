/*
 * Keeps a polled list of the owner locks and removes a chosen one on request. The timer calls
 * Refresh, which empties the row boxes and fills them from Lock_Monitor_Lines. The boxes are also
 * the source for a removal: Command1_Click takes the displayed line apart again with
 * Lock_Monitor_Tel and Lock_Monitor_Pc. A FatalError from either database call ends in a message
 * box and leaves the window open, and error_shown_ keeps a lasting read failure from opening a box
 * at every tick.
 */
#include "settings/windows/network_monitor.h"

#include "core/ini_files.h"
#include "core/widgets/form_title.h"
#include "core/widgets/input_boxes.h"
#include "platform/database.h"
#include "platform/fatal_error.h"
#include "platform/msgbox.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

namespace {

constexpr int kRefreshMs = 3000;
constexpr int kRowsTop = 720;  // in Frame4
constexpr int kRowStep = 300;

// A busy database is said as every window says it; any other error with its number and text.
void Database_Error_Box(const FatalError& error)
{
    // The cast gives null for any other kind of error. It depends on the handlers catching by
    // reference, which keeps the derived type.
    if (dynamic_cast<const DbBusyError*>(&error))
        MsgBox(kDbBusyMessage, MsgButtons::Ok, MsgIcon::Exclamation);
    else
        MsgBox(Fatal_Error_Text(error), MsgButtons::Ok, MsgIcon::Stop);
}

}  // namespace

Form21::Form21(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form21"));
    setFixedSize(Twips_Size(8535, 5220));

    Frame2 =
        Place(new QGroupBox(QStringLiteral("ini情報"), this), QStringLiteral("Frame2"), 120, 60, 8295, 1080);
    Label1 = Place(new QLabel(QStringLiteral("利用中のＤＢ"), Frame2), QStringLiteral("Label1"), 120, 270,
                   2000, 180);
    text_db_name = Place(new QPlainTextEdit(Frame2), QStringLiteral("text_db_name"), 120, 480, 8055, 450);
    text_db_name->setReadOnly(true);
    text_db_name->setTabChangesFocus(true);
    Box_Back_Color_Set(text_db_name, kColorScrollBar);
    Label1->setBuddy(text_db_name);

    Frame4 = Place(new QGroupBox(QStringLiteral("「飼主情報」 排他状況"), this), QStringLiteral("Frame4"),
                   120, 1260, 8295, 3840);
    Command1 = Place(new QPushButton(QStringLiteral("削除"), Frame4), QStringLiteral("Command1"), 120, 270,
                     1095, 345);
    Command1->setToolTip(QStringLiteral("選択した情報を削除します。"));
    // Otherwise Enter in the dialog could press the delete button.
    Command1->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &Form21::Command1_Click);

    options_ = new QButtonGroup(this);
    for (int row = 0; row < kLockMonitorRows; ++row) {
        // Row 2 starts at 720 + 2 * 300 = 1320. Its radio button sits 45 lower, which centres 180
        // twips of height beside a box of 270.
        const int top = kRowsTop + row * kRowStep;
        const QString name = QStringLiteral("排他情報 %1").arg(row + 1);
        Option1[row] =
            Place(new QRadioButton(Frame4), QStringLiteral("Option1_%1").arg(row), 180, top + 45, 225, 180);
        Option1[row]->setAccessibleName(name + QStringLiteral(" を選択"));
        // The id is the row index, so checkedId can be used directly to index lock_no.
        options_->addButton(Option1[row], row);
        lock_no[row] =
            Place(new QLineEdit(Frame4), QStringLiteral("lock_no_%1").arg(row), 480, top, 2685, 270);
        lock_no[row]->setAccessibleName(name);
        // Display only, but readable: not greyed out as a disabled box.
        lock_no[row]->setReadOnly(true);
        lock_no[row]->setFocusPolicy(Qt::NoFocus);
        Box_Back_Color_Set(lock_no[row], kColorScrollBar);
    }
    Option1[0]->setChecked(true);

    Timer1 = new QTimer(this);
    Timer1->setInterval(kRefreshMs);
    connect(Timer1, &QTimer::timeout, this, &Form21::Refresh);

    // Form_Load
    Form_Title_Set(this);
    // The first read happens inside the constructor, so its error box can appear before the window
    // does.
    Refresh_Restart();
    Center_On_Screen(this);
}

void Form21::Refresh()
{
    text_db_name->setPlainText(db_setting.db_folder + db_setting.db_file);
    // Emptied before the read, so that a failed read leaves no outdated lock to be chosen for
    // deletion.
    for (QLineEdit* box : lock_no)
        box->clear();
    QStringList lines;
    try {
        lines = Lock_Monitor_Lines();
    } catch (const FatalError& error) {
        if (!error_shown_) {
            error_shown_ = true;  // before the box: ticks while it is open say nothing
            Database_Error_Box(error);
        }
        return;
    }
    error_shown_ = false;
    // Lines beyond the last box are dropped, and boxes beyond the last line stay empty.
    for (int row = 0; row < kLockMonitorRows && row < lines.size(); ++row)
        lock_no[row]->setText(lines[row]);
}

void Form21::Command1_Click()
{
    const int row = std::max(options_->checkedId(), 0);
    // Copied before the question opens. The timer keeps running meanwhile and may put another lock
    // in this row, but the one named in the question is the one removed.
    const QString line = lock_no[row]->text();
    if (line.isEmpty())
        return;
    if (MsgBox(Lock_Monitor_Delete_Question(line), MsgButtons::YesNo, MsgIcon::Question,
               QStringLiteral("確認")) != MsgResult::Yes)
        return;
    try {
        Lock_Monitor_Delete(Lock_Monitor_Tel(line), Lock_Monitor_Pc(line));
    } catch (const FatalError& error) {
        Database_Error_Box(error);
    }
    // Also done after an error, so the list shows what the database now holds.
    Refresh_Restart();
}

void Form21::Refresh_Restart()
{
    // Stopped first, so no tick arrives while Refresh has an error box open; the next one comes a
    // full period after Refresh returns.
    Timer1->stop();
    Refresh();
    Timer1->start();
}
