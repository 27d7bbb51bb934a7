#pragma once

#include "core/categories.h"
#include "core/forms_state.h"
#include "core/handover.h"
#include "core/records.h"
#include "core/widgets/flex_grid.h"
#include "platform/clock.h"
#include "platform/widgets/twips.h"
#include "reservations/windows/reservation_book.h"
#include "reservations/windows/reservation_time_picker.h"
#include "tests/reservations/book_rows.h"
#include "tests/support/grid_clicks.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <memory>

// The book's home: the clinic database with the owner 03-1111 and its pet
// ポチ current, today 2025-02-10.
inline void Book_Home_Open(TempHome& home)
{
    Open_Current_Db(home);
    Schedule_Kind_Names_Init();
    Forms_State_Clear();
    Clock_Set(QDateTime(QDate(2025, 2, 10), QTime(9, 0)));
    Add_Owner(kTel, QStringLiteral("山田"));
    Add_Pet(kTel, kPet);
    Owner_Read(kTel, QStringLiteral("="), owner_record);
    Pet_Read(kTel, kPet, QStringLiteral("eq"), owner_record, pet_record);
}

// The hand-over of an opener: category and day "yyyymmdd".
inline void Book_Hand_Over(int category, const QString& yyyymmdd)
{
    reserve_kind = category;
    reserve_yyyy = yyyymmdd.left(4);
    reserve_mm = yyyymmdd.mid(4, 2);
    reserve_dd = yyyymmdd.mid(6, 2);
}

// The book opened on the hand-over and shown.
inline std::unique_ptr<Form5> Shown_Book()
{
    auto book = std::make_unique<Form5>();
    book->show();
    if (!QTest::qWaitForWindowExposed(book.get()))
        qFatal("the reservation book is not shown");
    return book;
}

// When the time picker opens: chooses its entry (-1 closes it without a choice).
inline void Time_Picker_Answer(int entry)
{
    QTimer::singleShot(0, [entry] {
        auto* picker = qobject_cast<Form8*>(QApplication::activeModalWidget());
        if (!picker)
            qFatal("the time picker is not open");
        if (entry < 0)
            picker->close();
        else
            picker->List1->setCurrentRow(entry);
    });
}

// The calendar pop-up for a day of the shown category: a left click makes it
// the current cell, the right button opens the menu.
inline void Day_Popup(Form5& book, int month, int day)
{
    Cell_Click(*book.Grid_Meisai, month, day);
    Cell_Click(*book.Grid_Meisai, month, day, {}, Qt::RightButton);
}
