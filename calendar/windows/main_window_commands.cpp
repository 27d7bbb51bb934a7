// The main window's command column and menus: what each command checks,
// which owner lock it takes and what it sets before the window it opens.
#include "calendar/windows/main_window.h"

#include "accounting/receipt_files.h"
#include "calendar/windows/consent_print.h"
#include "calendar/windows/month_calendar.h"
#include "calendar/windows/schedule_list.h"
#include "core/date_helpers.h"
#include "core/handover.h"
#include "core/owner_lock_holder.h"
#include "core/records.h"
#include "core/settings_store.h"
#include "core/widgets/flex_grid.h"
#include "platform/database.h"
#include "platform/msgbox.h"
#include "platform/widgets/screen_place.h"
#include "search_mail/windows/postcard_editor_open.h"
#include "search_mail/windows/search_window_open.h"
#include "settings/windows/about_window.h"
#include "settings/windows/network_monitor.h"
#include "settings/windows/options_dialog.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QTabBar>

namespace {

// The command column, in twips: two columns of buttons under the captions
// of their groups. One place stays free for the call log button (beside
// "ＤＭ連続印刷").
constexpr int kCommandLeft = 11160;
constexpr int kCommandTop = 3300;
constexpr int kCommandWidth = 1710;
constexpr int kCommandGap = 60;
constexpr int kCaptionHeight = 300;
constexpr int kNewButtonHeight = 360;
constexpr int kButtonHeight = 330;
constexpr int kRowGap = 45;
constexpr int kSecondColumn = kCommandLeft + kCommandWidth + kCommandGap;
constexpr int kGroupWidth = 2 * kCommandWidth + kCommandGap;

const QString kListTip = QStringLiteral("飼主、来院予定などの一覧を出力します。");

// True when a receipt file passes the filter; else the box that says there is none.
bool Receipts_Found(const QString& filter)
{
    if (!Receipt_Files(filter).isEmpty())
        return true;
    MsgBox(QStringLiteral("決済履歴は存在しません。"), MsgButtons::Ok, MsgIcon::Information,
           QStringLiteral("確認"));
    return false;
}

bool Owner_Found()
{
    return owner_record.found == -1;
}

bool Pet_Found()
{
    return pet_record.found == -1;
}

}  // namespace

void Form2::Commands_Build(QWidget* client)
{
    const auto caption = [client](const char* name, const QString& text, int top) {
        QPushButton* group = Button_Place(client, name, text, kCommandLeft, top, kGroupWidth, kCaptionHeight);
        group->setEnabled(false);
        return group;
    };
    Command13 = caption("Command13", QStringLiteral("新　規　作　成"), kCommandTop);
    const int new_row = kCommandTop + kCaptionHeight + kCommandGap;
    Command1 = Button_Place(client, "Command1", QStringLiteral("飼主とペット"), kCommandLeft, new_row,
                            kCommandWidth, kNewButtonHeight);
    Command2 = Button_Place(client, "Command2", QStringLiteral("ペット"), kSecondColumn, new_row,
                            kCommandWidth, kNewButtonHeight);
    Command2->setToolTip(QStringLiteral("検索結果で選択されている飼主にペットを登録します。"));

    // Each group: its caption, then rows of two buttons.
    int top = new_row + kNewButtonHeight + kCommandGap;
    const auto group = [&](QPushButton*& heading, const char* name, const QString& text) {
        heading = caption(name, text, top);
        top += kCaptionHeight + kRowGap;
    };
    const auto row = [&](QPushButton*& left, const char* left_name, const QString& left_text,
                         QPushButton** right, const char* right_name, const QString& right_text) {
        left = Button_Place(client, left_name, left_text, kCommandLeft, top, kCommandWidth, kButtonHeight);
        if (right)
            *right = Button_Place(client, right_name, right_text, kSecondColumn, top, kCommandWidth,
                                  kButtonHeight);
        top += kButtonHeight + kRowGap;
    };
    group(Command15, "Command15", QStringLiteral("経　常　処　理"));
    row(Command21, "Command21", QStringLiteral("証明書、予約"), &Command5, "Command5",
        QStringLiteral("同意書の印刷"));
    row(Command4, "Command4", QStringLiteral("会計画面"), &Command12, "Command12",
        QStringLiteral("ＤＭ編集"));
    row(Command17, "Command17", QStringLiteral("領収書再発行"), &Command25, "Command25",
        QStringLiteral("ゲージ"));
    top += kCommandGap - kRowGap;
    group(Command3, "Command3", QStringLiteral("全員を対象"));
    row(Command22, "Command22", QStringLiteral("会計管理"), &Command23, "Command23",
        QStringLiteral("領収書再発行"));
    row(Command24, "Command24", QStringLiteral("宛名ラベル印刷"), &Command26, "Command26",
        QStringLiteral("一覧印刷"));
    row(Command27, "Command27", QStringLiteral("ＤＭ連続印刷"), nullptr, nullptr, QString());
    Command22->setToolTip(QStringLiteral("年月で集計を行います。"));
    Command23->setToolTip(QStringLiteral("領収書の履歴です。再発行も可能です。"));
    Command26->setToolTip(kListTip);
    Command27->setToolTip(kListTip);

    const std::pair<QPushButton*, void (Form2::*)()> commands[] = {
        {Command1, &Form2::Command1_Click},   {Command2, &Form2::Command2_Click},
        {Command21, &Form2::Command21_Click}, {Command5, &Form2::Command5_Click},
        {Command4, &Form2::Command4_Click},   {Command12, &Form2::Command12_Click},
        {Command17, &Form2::Command17_Click}, {Command25, &Form2::Command25_Click},
        {Command22, &Form2::Command22_Click}, {Command23, &Form2::Command23_Click},
        {Command24, &Form2::Command24_Click}, {Command26, &Form2::Command26_Click},
        {Command27, &Form2::Command27_Click},
    };
    for (const auto& [button, handler] : commands)
        connect(button, &QPushButton::clicked, this, Db_Slot([this, handler] { (this->*handler)(); }));
}

void Form2::Menus_Connect()
{
    const std::pair<QAction*, void (Form2::*)()> items[] = {
        {mnuEnvSetting, &Form2::mnuEnvSetting_Click},   {mnuDebugMonitor, &Form2::mnuDebugMonitor_Click},
        {mnuSchedule, &Form2::mnuSchedule_Click},       {mnuHoliday, &Form2::mnuHoliday_Click},
        {mnuVersionInfo, &Form2::mnuVersionInfo_Click},
    };
    for (const auto& [item, handler] : items)
        connect(item, &QAction::triggered, this, Db_Slot([this, handler] { (this->*handler)(); }));
}

std::function<int(QDialog&)> Form2::Modal_Shower()
{
    return [this](QDialog& window) { return Modal_Show(window); };
}

bool Form2::Selected_Owner_Lock(OwnerLockHolder& lock, bool pet_needed)
{
    Current_Owner_Pet_Set();
    if (!Owner_Found() || !Owner_Lock_Take(lock))
        return false;
    if (!pet_needed || Pet_Found())
        return true;
    lock.release();
    return false;
}

void Form2::Command21_Click()
{
    OwnerLockHolder lock;
    if (!Selected_Owner_Lock(lock, true))
        return;
    reserve_kind = 0;
    Reserve_Day_Set(Today_Get(QString()));
    Reservation_Book_Show(std::move(lock));
}

void Form2::Command5_Click()
{
    Current_Owner_Pet_Set();
    if (Owner_Found() && Pet_Found())
        Consent_Form_Print(this);
}

void Form2::Command4_Click()
{
    if (Grid_DB->rows() <= 1)
        return;
    OwnerLockHolder lock;
    if (Selected_Owner_Lock(lock, false))
        Accounting_Window_Show(std::move(lock));
}

void Form2::Command12_Click()
{
    OwnerLockHolder lock;
    if (Selected_Owner_Lock(lock, true))
        Postcard_Editor_Open(this, std::move(lock), Modal_Shower());
}

void Form2::Command17_Click()
{
    // The row is read before the lock, so the lock falls on its owner.
    Current_Owner_Pet_Set();
    OwnerLockHolder lock;
    if (Owner_Found() && !Owner_Lock_Take(lock))
        return;
    remeisai_filter = QStringLiteral("*") + owner_record.owner_name + QStringLiteral("*");
    if (Receipts_Found(remeisai_filter))
        Receipt_History_Show(std::move(lock));
}

void Form2::Command22_Click()
{
    Monthly_Totals_Show();
}

void Form2::Command23_Click()
{
    remeisai_filter = QStringLiteral("*");
    if (Receipts_Found(remeisai_filter))
        Receipt_History_Show({});
}

void Form2::Command24_Click()
{
    Search_Window_Open(this, SearchMode::Labels, Modal_Shower());
}

void Form2::Command26_Click()
{
    Search_Window_Open(this, SearchMode::List, Modal_Shower());
}

void Form2::Command27_Click()
{
    Search_Window_Open(this, SearchMode::DirectMail, Modal_Shower());
}

void Form2::mnuEnvSetting_Click()
{
    Options_Open(
        this, [this](QDialog& options) { return Modal_Show(options, [this] { Display_Settings_Apply(); }); });
}

void Form2::Display_Settings_Apply()
{
    Grid_Today_Plan_Init(shown_date);
    Grid_Month->hide();
    Grid_Week->hide();
    if (current_display_style.schedule_monthly == 1)
        Grid_Month->show();
    if (current_display_style.schedule_weekly == 1)
        Grid_Week->show();
    Form_Relocation();
}

void Form2::mnuDebugMonitor_Click()
{
    Form21 monitor(this);
    Modal_Show(monitor);
}

void Form2::mnuSchedule_Click()
{
    Form24 list(this);
    Modal_Show(list);
}

void Form2::mnuVersionInfo_Click()
{
    frmAbout about(this);
    Modal_Show(about);
}
