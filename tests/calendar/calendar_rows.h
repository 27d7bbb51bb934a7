#pragma once

#include "core/data_files.h"
#include "core/db_access.h"
#include "platform/database.h"
#include "tests/core/record_rows.h"

#include <QString>
#include <QStringList>

// Day memos and cage uses for the calendar tests, written straight into the
// open clinic database, and schedules put into the table.

inline void Add_Memo(const QString& yyyymmdd, const QString& text)
{
    Db_Execute(main_db(),
               QStringLiteral("INSERT INTO reservation_table (reservation_owner_tel1, reservation_pet_name,"
                              " reservation_no, reservation_yyyy, reservation_mmdd, reservation_status,"
                              " reservation_notices) VALUES ('ALL', 'ALL', '9', ?, ?, '', ?)"),
               {yyyymmdd.left(4), yyyymmdd.mid(4), text});
}

// A reservation at a time of day; a null QVariant stores NULL.
inline void Add_Timed_Reservation(const QString& tel, const QString& pet, const QVariant& category,
                                  const QString& yyyymmdd, const QVariant& status, const QVariant& time)
{
    Db_Execute(main_db(),
               QStringLiteral("INSERT INTO reservation_table (reservation_owner_tel1, reservation_pet_name,"
                              " reservation_no, reservation_yyyy, reservation_mmdd, reservation_status,"
                              " reservation_time) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {tel, pet, category, yyyymmdd.left(4), yyyymmdd.mid(4), status, time});
}

// 山田太郎 ("03-1111") with ポチ and タマ, booked on 2024/03/05 at 09:30
// (タマ, 混合ワクチン) and 09:00 (ポチ, 狂犬病ワクチン); on that day also a
// reservation of ハナ, a pet that no longer exists, and the memo "午後休診".
inline void Add_Booked_Day()
{
    const QString tel = QStringLiteral("03-1111");
    Add_Owner(tel);
    Add_Pet(tel, QStringLiteral("ポチ"));
    Add_Pet(tel, QStringLiteral("タマ"));
    const QString day = QStringLiteral("20240305");
    const QString booked = QStringLiteral("予約");
    Add_Timed_Reservation(tel, QStringLiteral("タマ"), QStringLiteral("1"), day, booked,
                          QStringLiteral("09:30"));
    Add_Timed_Reservation(tel, QStringLiteral("ポチ"), QStringLiteral("0"), day, booked,
                          QStringLiteral("09:00"));
    Add_Timed_Reservation(tel, QStringLiteral("ハナ"), QStringLiteral("2"), day, booked,
                          QStringLiteral("08:00"));
    Add_Memo(day, QStringLiteral("午後休診"));
}

inline void Add_Cage_Use(const QString& cage, const QString& to_day, const QString& status)
{
    Db_Execute(
        main_db(),
        QStringLiteral("INSERT INTO gage_table (gage_no, owner_tel1, owner_name, pet_name, from_day,"
                       " to_day, notice, status_) VALUES (?, '03-1', '山田', 'ポチ', '20240101', ?, '', ?)"),
        {cage, to_day, status});
}

inline void Add_Schedule(int entry, const QString& subject, const QString& start, const QString& end)
{
    ScheduleRec& s = schedules[entry];
    s = ScheduleRec{};
    s.kind = QStringLiteral("9000");
    s.subject = subject;
    s.start_date = start;
    s.end_date = end;
    s.start_time = QStringLiteral("09:00");
    s.end_time = QStringLiteral("17:00");
    Schedule_Derived_Set(s);
}

// The subjects of the used entries, in table order.
inline QStringList Schedule_Subjects()
{
    QStringList subjects;
    for (const ScheduleRec& s : schedules) {
        if (!s.subject.isEmpty())
            subjects << s.subject;
    }
    return subjects;
}
