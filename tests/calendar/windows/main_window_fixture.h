#pragma once

#include "calendar/windows/main_window.h"
#include "core/categories.h"
#include "core/db_access.h"
#include "core/forms_state.h"
#include "core/message_table.h"
#include "core/records.h"
#include "core/settings_store.h"
#include "core/widgets/flex_grid.h"
#include "platform/clock.h"
#include "tests/core/record_rows.h"
#include "tests/support/msgbox_recorder.h"

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

// A program folder with an open clinic database, a clinic name and a
// Saturday (2024/01/06) as today; message boxes are recorded.
struct Clinic {
    Clinic()
    {
        Open_Current_Db(home);
        Clock_Set(QDateTime(QDate(2024, 1, 6), QTime(9, 0)));
        Schedule_Kind_Names_Init();
        Message_Table_Init();
        Forms_State_Clear();
        hospital_info = {};
        hospital_info.name = QStringLiteral("さくら動物病院");
        modem_setting = {};
        modem_setting.usb_use = QStringLiteral("0");
        current_display_style = {};
        current_display_style.schedule_monthly = 1;
        Owner_Record_Clear(owner_record);
        Pet_Record_Clear(pet_record);
    }
    TempHome home;
    MsgBoxRecorder boxes;
};

// Three owners, five pets: 山田 without pets, 佐藤 with three, 田中 with two.
inline void Three_Owners()
{
    Add_Owner_Kana(QStringLiteral("03-2222"), QStringLiteral("佐藤"), QStringLiteral("サトウ"));
    Add_Owner_Kana(QStringLiteral("03-1111"), QStringLiteral("山田"), QStringLiteral("ヤマダ"));
    Add_Owner_Kana(QStringLiteral("0612"), QStringLiteral("田中"), QStringLiteral("タナカ"));
    for (const char* pet : {"ポチ", "タマ", "モモ"})
        Add_Pet(QStringLiteral("03-2222"), QString::fromUtf8(pet));
    Add_Pet(QStringLiteral("0612"), QStringLiteral("ハナ"));
    Add_Pet(QStringLiteral("0612"), QStringLiteral("ソラ"));
}

// The texts of a grid's column, data rows only.
inline QStringList Column(const FlexGrid* grid, int col)
{
    QStringList texts;
    for (int row = 1; row < grid->rows(); ++row)
        texts.append(grid->textMatrix(row, col));
    return texts;
}

// The window as start-up leaves it: loaded, shown and refreshed once.
inline std::unique_ptr<Form2> Started()
{
    auto window = std::make_unique<Form2>();
    window->show();
    window->Form_Activate();
    return window;
}

// Runs the check and closes the modal window that is open once events run.
inline void When_Modal_Opens(const std::function<void(QWidget*)>& check)
{
    QTimer::singleShot(0, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        check(modal);
        if (modal)
            modal->close();
    });
}

// The object name of the modal window the action opens; "" for none.
inline QString Modal_Opened_By(const std::function<void()>& action)
{
    QString opened;
    bool checked = false;
    When_Modal_Opens([&](QWidget* modal) {
        opened = modal ? modal->objectName() : QString();
        checked = true;
    });
    action();
    if (!checked)
        QApplication::processEvents();
    return opened;
}
