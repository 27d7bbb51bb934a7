#pragma once

#include "accounting/windows/accounting_window.h"
#include "core/categories.h"
#include "core/forms_state.h"
#include "core/message_table.h"
#include "core/print_settings.h"
#include "core/records.h"
#include "core/settings_store.h"
#include "core/widgets/flex_grid.h"
#include "platform/clock.h"
#include "platform/widgets/printer_settings.h"
#include "tests/accounting/detail_rows.h"
#include "tests/support/db_fixtures.h"
#include "tests/support/msgbox_recorder.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <memory>

// The bill's home: the clinic database with the owner 03-1234-5678 山田太郎
// and his pet ポチ current, now 2024-05-01 14:03:09.
inline void Bill_Home_Open(TempHome& home)
{
    Open_Current_Db(home);
    Message_Table_Init();
    Schedule_Kind_Names_Init();
    Forms_State_Clear();
    Clock_Set(QDateTime(QDate(2024, 5, 1), QTime(14, 3, 9)));
    Add_Owner(kBillTel, QStringLiteral("山田太郎"));
    Add_Pet(kBillTel, QStringLiteral("ポチ"));
    Owner_Read(kBillTel, QStringLiteral("="), owner_record);
    Pet_Read(kBillTel, QStringLiteral("ポチ"), QStringLiteral("eq"), owner_record, pet_record);
}

// The receipt's printing: the print settings, a tax rate of 5, the test
// clinic, "MEISAI.PRP" and a "PR_MEISAI.PRI" whose paper is portrait, as the
// entry recommends (the receipt is landscape all the same).
inline void Receipt_Printing_Prepare(TempHome& home)
{
    Print_Settings_Init();
    current_display_style.tax_rate = QStringLiteral("5");
    hospital_info = Test_Clinic();
    QFile::copy(Dist_File(QStringLiteral("MEISAI.PRP")), home.file(QStringLiteral("MEISAI.PRP")));
    Printer_Setting_Write(home.file(QStringLiteral("PR_MEISAI.PRI")), Printer_Setting_Default());
}

// A stored menu line of this PC: page and line, and the code text.
inline void Add_Menu_Row(const QString& no, const QString& code_text,
                         const QString& pc = QStringLiteral("PC1"))
{
    Db_Execute(main_db(),
               QStringLiteral("INSERT INTO code_table (code, no, code_text, code_content, pc_name)"
                              " VALUES ('kaikei_menu', ?, ?, '会計メニュー', ?)"),
               {no, code_text, pc});
}

// The window opened for the chosen pet and shown.
inline std::unique_ptr<Form3> Shown_Bill(const QString& chosen_pet = QStringLiteral("ポチ"))
{
    auto bill = std::make_unique<Form3>(chosen_pet);
    bill->show();
    if (!QTest::qWaitForWindowExposed(bill.get()))
        qFatal("the accounting window is not shown");
    return bill;
}

// The grid's cells of a row joined by "|", columns 2 to 12.
inline QString Bill_Row(const Form3& bill, int row)
{
    QStringList cells;
    for (int col = kMeisaiColPet; col < kMeisaiCols; ++col)
        cells.append(bill.Grid_Meisai->textMatrix(row, col));
    return cells.join(QLatin1Char('|'));
}

// Types a line into a grid row as the in-cell editor leaves it.
inline void Bill_Row_Set(Form3& bill, int row, const MeisaiRow& cells)
{
    for (int col = kMeisaiColPet; col < kMeisaiCols; ++col)
        bill.Grid_Meisai->setTextMatrix(row, col, cells[col]);
}

// When the next modal window opens: records its object name and closes it.
inline void Close_Next_Modal(QString* name)
{
    QTimer::singleShot(0, [name] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window)
            qFatal("no modal window is open");
        *name = window->objectName();
        window->close();
    });
}
