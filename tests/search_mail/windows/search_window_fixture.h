/*
 * Sets up what the search window tests share: a temporary clinic database with a fixed date,
 * helpers that insert owners, pets and reservations, and readers for the state of the grid.
 * SearchHome has to exist before the other helpers are used, because they write to main_db(). Rows
 * are inserted before a search is run, since the window shows them only through its search
 * buttons. Owners, pets and reservations are tied together by the owner's telephone number, so the
 * same number has to be passed to each helper.
 */
#pragma once

#include "core/categories.h"
#include "core/forms_state.h"
#include "core/widgets/flex_grid.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/widgets/colors.h"
#include "search_mail/windows/search_window.h"
#include "tests/core/record_rows.h"
#include "tests/support/grid_clicks.h"
#include "tests/support/msgbox_recorder.h"

#include <QTest>
#include <memory>

// The search window's home: the clinic database, today 2024-03-15.
inline void Search_Home_Open(TempHome& home)
{
    Open_Current_Db(home);
    Schedule_Kind_Names_Init();
    // The open flags are global; one left set by an earlier test would change how the next window
    // behaves.
    Forms_State_Clear();
    // Fixes today, so that searches and titles that depend on the date give the same result on any
    // day.
    Clock_Set(QDateTime(QDate(2024, 3, 15), QTime(9, 0)));
}

// The home with its message boxes recorded, for one test.
struct SearchHome {
    // Both members are constructed before this body runs, so a box raised while the home opens is
    // already recorded.
    SearchHome() { Search_Home_Open(home); }
    TempHome home;
    MsgBoxRecorder boxes;
};

// An owner with a postal code, address and direct-mail flag.
inline void Add_Search_Owner(const QString& tel, const QString& name,
                             const QString& post = QStringLiteral("1050011"),
                             const QString& dm = QStringLiteral("1"))
{
    Db_Execute(main_db(),
               QStringLiteral(
                   "INSERT INTO owner_table (owner_tel1, owner_name, owner_post, owner_addr1, owner_addr2,"
                   " owner_dm) VALUES (?, ?, ?, '東京都港区', '芝公園1-2', ?)"),
               {tel, name, post, dm});
}

inline void Add_Search_Pet(const QString& tel, const QString& name,
                           const QString& kind = QStringLiteral("犬"))
{
    Db_Execute(
        main_db(),
        QStringLiteral("INSERT INTO pet_table (pet_owner_tel1, pet_name, pet_animal_kind) VALUES (?, ?, ?)"),
        {tel, name, kind});
}

// n owners "03-0001" … with one dog each, in one transaction.
inline void Add_Owners_With_Dogs(int n, const QString& dm = QStringLiteral("1"))
{
    // One transaction for all rows keeps large sets quick; the two helpers write to the same
    // database and so take part in it.
    Transaction transaction(main_db());
    for (int i = 1; i <= n; ++i) {
        // Pads the number to four digits, so 7 gives "03-0007" and sorting by text matches sorting
        // by number.
        const QString tel = QStringLiteral("03-%1").arg(i, 4, 10, QLatin1Char('0'));
        Add_Search_Owner(tel, QStringLiteral("飼主%1").arg(i), QStringLiteral("1050011"), dm);
        Add_Search_Pet(tel, QStringLiteral("ポチ%1").arg(i));
    }
    transaction.commit();
}

// A reservation of a pet; time null for an untimed one.
inline void Add_Search_Reservation(const QString& tel, const QString& pet, const QString& no,
                                   const QString& yyyymmdd, const QString& status,
                                   const QString& time = QString())
{
    // The date is split into two columns: "20240420" is stored as "2024" and "0420". A null time
    // becomes SQL NULL, while an empty but non-null string would be stored as text.
    Db_Execute(main_db(),
               QStringLiteral("INSERT INTO reservation_table (reservation_owner_tel1, reservation_pet_name,"
                              " reservation_no, reservation_yyyy, reservation_mmdd, reservation_status,"
                              " reservation_time) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {tel, pet, no, yyyymmdd.left(4), yyyymmdd.mid(4), status,
                time.isNull() ? QVariant() : QVariant(time)});
}

inline std::unique_ptr<Form10> Shown_Search_Window()
{
    auto window = std::make_unique<Form10>();
    window->show();
    // Clicks need a window that is really on screen. A QVERIFY cannot leave a function that
    // returns a value, so a failure ends the program through qFatal.
    if (!QTest::qWaitForWindowExposed(window.get()))
        qFatal("the search window is not shown");
    return window;
}

// The rows carrying the print flag.
inline QList<int> Flagged_Rows(const FlexGrid& grid)
{
    QList<int> rows;
    // Row 0 is the heading, so the rows returned count from 1 as they do on screen.
    for (int row = 1; row < grid.rows(); ++row) {
        if (grid.textMatrix(row, kColPrintFlag) == kPrintFlag)
            rows.append(row);
    }
    return rows;
}

// The rows painted in the highlight colours.
inline QList<int> Highlighted_Rows(const FlexGrid& grid)
{
    QList<int> rows;
    for (int row = 1; row < grid.rows(); ++row) {
        // Only column 1 is looked at and taken to speak for the whole row.
        if (grid.cellBackColor(row, 1) == Ole_Color(kColorHighlight))
            rows.append(row);
    }
    return rows;
}
