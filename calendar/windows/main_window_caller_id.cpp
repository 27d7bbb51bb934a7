// The main window's caller identification: the modem port and "Com.txt"
// give complete messages, a known caller is logged and asked about, and the
// card of an accepted caller opens at the next tick of Timer2.
#include "calendar/call_log.h"
#include "calendar/caller_id.h"
#include "calendar/windows/main_window.h"
#include "core/app_state.h"
#include "core/owner_lock_holder.h"
#include "core/records.h"
#include "core/settings_store.h"
#include "core/tel_match.h"
#include "core/visit_dates.h"
#include "core/widgets/form_title.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/msgbox.h"
#include "platform/widgets/shell_open.h"
#include "platform/widgets/twips.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSerialPort>
#include <QTimer>
#include <QUrl>
#include <utility>

namespace {

const QString kComFile = QStringLiteral("Com.txt");
const QString kCallLog = QStringLiteral("arriving.log");

// In the command column, beside "ＤＭ連続印刷", in twips.
constexpr int kCommand28Left = 12930;
constexpr int kCommand28Top = 6660;
constexpr int kCommand28Width = 1710;
constexpr int kCommand28Height = 330;

}  // namespace

void Form2::Caller_Id_Build(QWidget* client)
{
    Command28 = Place(new QPushButton(QStringLiteral("着信履歴"), client), QStringLiteral("Command28"),
                      kCommand28Left, kCommand28Top, kCommand28Width, kCommand28Height);
    Command28->setAutoDefault(false);
    connect(Command28, &QPushButton::clicked, this, &Form2::Command28_Click);
    connect(MSComm1, &QSerialPort::readyRead, this, Db_Slot([this] { MSComm1_OnComm(); }));
    connect(Timer1, &QTimer::timeout, this, Db_Slot([this] { Timer1_Timer(); }));
    connect(Timer2, &QTimer::timeout, this, Db_Slot([this] { Timer2_Timer(); }));
    com_line_ = Com_File_Read(app_path + kComFile);
}

void Form2::MSComm1_OnComm()
{
    const std::optional<QString> message = tmp_.Append(MSComm1->readAll());
    if (!message)
        return;
    if (const std::optional<QString> number = Caller_Number(*message))
        Arriving_Call_Post(*number);
}

void Form2::Timer1_Timer()
{
    const std::optional<ComFileLine> line = Com_File_Read(app_path + kComFile);
    if (!line || !Com_Line_Is_New(*line, com_line_))
        return;
    if (const std::optional<QString> number = Caller_Number(line->line))
        Arriving_Call_Post(*number);
}

void Form2::Arriving_Call_Post(const QString& number)
{
    // A timer or a port whose slot waits for an open question takes in
    // nothing more, so the call is taken up once the slot has returned.
    QMetaObject::invokeMethod(this, Db_Slot([this, number] { Arriving_Call(number); }), Qt::QueuedConnection);
}

void Form2::Arriving_Call(const QString& number)
{
    StatusBar1_Panel1->clear();
    const bool ask = Caller_Question_Allowed(caller_question_open_);
    OwnerRec caller;
    if (number.isEmpty() || !Owner_Tel_Match(number, caller))
        return;
    Call_Log_Append(app_path + kCallLog, Call_Log_Line(Clock_Now(), caller));
    if (ask) {
        // A call completing while the box is open is noted as with another window open.
        const QScopedValueRollback<bool> asking(caller_question_open_, true);
        if (MsgBox(Caller_Question_Text(caller), MsgButtons::YesNo, MsgIcon::Question,
                   kProgramCaption + kCallerQuestionTitleTail) == MsgResult::Yes)
            arriving_owner = caller;
        return;
    }
    StatusBar1_Panel1->setText(Caller_Status_Text(caller));
    tel_no->setText(caller.owner_tel1);
    Command14_Tag_Set(kArrivingMark);
}

void Form2::Caller_Port_Failure_Show()
{
    QString cause;
    switch (MSComm1->error()) {
        case QSerialPort::DeviceNotFoundError:
            cause = QStringLiteral("装置が見つかりません。");
            break;
        case QSerialPort::PermissionError:
            cause = QStringLiteral("他のプログラムが使っているか、使う権限がありません。");
            break;
        default:
            cause = MSComm1->errorString();
            break;
    }
    MsgBox(Caller_Port_Failure_Text(modem_setting.com_name, cause), MsgButtons::Ok, MsgIcon::Exclamation,
           QStringLiteral("警告"));
}

void Form2::Timer2_Timer()
{
    if (arriving_owner.found == 0)
        return;
    owner_record = arriving_owner;
    Owner_Record_Clear(arriving_owner);
    OwnerLockHolder lock;
    if (!Owner_Lock_Take(lock))
        return;
    Timer2->stop();
    Pet_Record_Clear(pet_record);
    // The caller's first pet: the one after an empty name (a null one binds as NULL).
    Pet_Read(owner_record.owner_tel1, QStringLiteral(""), QStringLiteral("next"), owner_record, pet_record);
    if (pet_record.found != 0)
        Pet_Schedule_Read(owner_record.owner_tel1, pet_record.pet_name);
    Owner_Card_Show(std::move(lock));
}

void Form2::Command28_Click()
{
    const QString log = app_path + kCallLog;
    if (!QFileInfo::exists(log))
        MsgBox(kCallLogMissing, MsgButtons::Ok, MsgIcon::Information);
    else if (!Shell_Open(QUrl::fromLocalFile(log)))
        MsgBox(Call_Log_Unopened_Text(log), MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("警告"));
}
