/*
 * Turns a plan into a filled clinic: database rows, empty receipt files, and the global schedules
 * and holidays arrays. The constructor drives it all, opening the database first and then calling
 * one helper per kind of data. Rows in different tables fit together because the helpers compute
 * telephone numbers and pet names from the owner number instead of looking them up. One seeded
 * generator passes through the helpers in turn, so their order and the number of draws in each
 * decide the data.
 */
#include "bench/support/clinic_data.h"

#include "accounting/receipt_files.h"

#include "core/data_files.h"
#include "core/db_access.h"
#include "platform/database.h"
#include "tests/support/db_fixtures.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

// Same data on every run.
constexpr quint32 kSeed = 20240301;

// The telephone number is the key that ties pets, reservations and bills to an owner, so it must
// differ for every owner. Owner 12345 gives 1000 + 12 and 345 padded to four digits:
// "03-1012-0345".
QString Owner_Tel(int owner)
{
    return QStringLiteral("03-%1-%2").arg(1000 + owner / 1000).arg(owner % 1000, 4, 10, QLatin1Char('0'));
}

// The name depends only on the two numbers, so any helper can name a pet that Owners_Insert wrote.
// Owner 7, pet 1 takes entry 8 % 6 = 2 and the suffix 2: "モモ2".
QString Pet_Name(int owner, int pet)
{
    static const QStringList names = {QStringLiteral("ポチ"), QStringLiteral("タマ"), QStringLiteral("モモ"),
                                      QStringLiteral("ハナ"), QStringLiteral("ソラ"), QStringLiteral("レオ")};
    return names[(owner + pet) % names.size()] + QString::number(pet + 1);
}

void Gage_Table_Ensure(const QSqlDatabase& db)
{
    Db_Execute(
        db, QStringLiteral("CREATE TABLE IF NOT EXISTS gage_table (seq_no INTEGER PRIMARY KEY AUTOINCREMENT, "
                           "gage_no TEXT, owner_tel1 TEXT, owner_name TEXT, pet_name TEXT, from_day TEXT, "
                           "to_day TEXT, notice TEXT, status_ TEXT)"));
}

// One insert statement prepared once for many rows.
class Inserter {
public:
    // Preparing happens here, so the connection must be open and the table must exist before an
    // Inserter is built.
    Inserter(const QSqlDatabase& db, const QString& sql) : query_(db)
    {
        if (!query_.prepare(sql))
            Sql_Fatal(query_.lastError(), sql);
    }
    // Values bind by position: the list needs one value per question mark, in the order of the
    // SQL. Every position is bound again for each row, so nothing carries over from the row
    // before.
    void insert(const QVariantList& values)
    {
        for (int i = 0; i < values.size(); ++i)
            query_.bindValue(i, values[i]);
        if (!query_.exec())
            Sql_Fatal(query_.lastError(), query_.lastQuery());
    }

private:
    QSqlQuery query_;
};

// Readings start with every row of the kana buttons.
const QString kReadingStarts = QStringLiteral("アカサタナハマヤラワイキシチニヒミリガザダバパ");

// Must agree with Reservations_Insert on who has a second pet: odd owners have two, even owners
// one.
void Owners_Insert(const QSqlDatabase& db, int owners)
{
    Inserter owner_row(db, QStringLiteral("INSERT INTO owner_table (owner_name, owner_name_kana, owner_tel1,"
                                          " owner_no, owner_dm) VALUES (?, ?, ?, ?, '1')"));
    Inserter pet_row(db, QStringLiteral("INSERT INTO pet_table (pet_owner_tel1, pet_name, pet_animal_kind)"
                                        " VALUES (?, ?, ?)"));
    for (int owner = 0; owner < owners; ++owner) {
        // The first kana walks through the 23 reading starts and begins again at owner 23. Owner
        // numbers stored in the row count from 1, while the loop counts from 0.
        owner_row.insert(
            {ClinicData::Family_Name(owner) + QStringLiteral(" %1").arg(owner),
             kReadingStarts[owner % kReadingStarts.size()] + QStringLiteral("イヌシ%1").arg(owner),
             Owner_Tel(owner), QString::number(owner + 1)});
        // The bound is inclusive, so owner 4 gets pet 0 only and owner 5 gets pets 0 and 1. This
        // makes 30,000 pets for 20,000 owners.
        for (int pet = 0; pet <= owner % 2; ++pet)
            pet_row.insert({Owner_Tel(owner), Pet_Name(owner, pet),
                            pet == 0 ? QStringLiteral("犬") : QStringLiteral("猫")});
    }
}

// Writes the same number of rows for each month of whole calendar years, the last being the year
// of plan.month. With 2024 and five years the loop runs from 2020 to 2024, and 5,000 a month makes
// 5 * 12 * 5,000 = 300,000 rows.
void Reservations_Insert(const QSqlDatabase& db, const ClinicDataPlan& plan, QRandomGenerator& random)
{
    Inserter row(
        db, QStringLiteral("INSERT INTO reservation_table (reservation_owner_tel1, reservation_pet_name, "
                           "reservation_no, reservation_yyyy, reservation_mmdd, reservation_status, "
                           "reservation_notices, reservation_time) VALUES (?, ?, ?, ?, ?, ?, '', ?)"));
    for (int year = plan.month.year() - plan.reservation_years + 1; year <= plan.month.year(); ++year) {
        for (int month = 1; month <= 12; ++month) {
            // Taking the real month length keeps every drawn day valid, 29 February included.
            const int length = QDate(year, month, 1).daysInMonth();
            for (int i = 0; i < plan.reservations_per_month; ++i) {
                const int owner = random.bounded(plan.owners);
                // Draws only pets that exist: bounded(1) is 0 for an even owner, bounded(2) is 0
                // or 1 for an odd one.
                const int pet = random.bounded(owner % 2 + 1);
                const int day = random.bounded(length) + 1;
                // A braced list is evaluated left to right, so category, status and time are drawn
                // in that order; moving a value changes the generated data. Times fall on quarter
                // hours from 09:00 to 17:45.
                row.insert({Owner_Tel(owner), Pet_Name(owner, pet), QString::number(random.bounded(7)),
                            QString::number(year),
                            QStringLiteral("%1%2")
                                .arg(month, 2, 10, QLatin1Char('0'))
                                .arg(day, 2, 10, QLatin1Char('0')),
                            random.bounded(2) ? QStringLiteral("予約") : QStringLiteral("来院済"),
                            QStringLiteral("%1:%2")
                                .arg(9 + random.bounded(9), 2, 10, QLatin1Char('0'))
                                .arg(random.bounded(4) * 15, 2, 10, QLatin1Char('0'))});
            }
        }
    }
}

// Rows of every category spread over the days of the reservation years.
void Busy_Pet_Insert(const QSqlDatabase& db, const ClinicDataPlan& plan)
{
    // No random draws here, so changing busy_pet_reservations leaves the data of the later helpers
    // as it was. All rows go to owner 0, pet 0, the pair that Busy_Pet_Tel and Busy_Pet_Name
    // return.
    Inserter row(
        db,
        QStringLiteral(
            "INSERT INTO reservation_table (reservation_owner_tel1, reservation_pet_name, "
            "reservation_no, reservation_yyyy, reservation_mmdd, reservation_status, "
            "reservation_lot_no, reservation_notices, reservation_time) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // At least 1, because the loop takes a remainder by it.
    const int years = std::max(plan.reservation_years, 1);
    for (int i = 0; i < plan.busy_pet_reservations; ++i) {
        // Each row steps back one year, wrapping round, while the day moves on by seven. For row
        // 60 over five years up to 2024: 60 % 5 = 0 keeps 2024, and 420 % 365 = 55 days after 1
        // January is 25 February.
        const QDate day = QDate(plan.month.year() - i % years, 1, 1).addDays(i * 7 % 365);
        row.insert({Owner_Tel(0), Pet_Name(0, 0), QString::number(i % 7), QString::number(day.year()),
                    day.toString(QStringLiteral("MMdd")),
                    i % 3 ? QStringLiteral("来院済") : QStringLiteral("予約"), QStringLiteral("L-%1").arg(i),
                    QStringLiteral("ワクチン%1").arg(i % 5), QStringLiteral("10:00")});
    }
}

void Memos_Insert(const QSqlDatabase& db, const ClinicDataPlan& plan)
{
    // Capped at the month's length so that no memo runs into the next month. This relies on
    // plan.month being the first of its month, since the days are counted from it.
    const int days = std::min(plan.memos, plan.month.daysInMonth());
    for (int day = 1; day <= days; ++day) {
        // A memo shares the reservation table but is set apart by 'ALL' for owner and pet and by
        // category 9; the other helpers use categories 0 to 6.
        Db_Execute(
            db,
            QStringLiteral("INSERT INTO reservation_table (reservation_owner_tel1, reservation_pet_name, "
                           "reservation_no, reservation_yyyy, reservation_mmdd, reservation_status, "
                           "reservation_notices) VALUES ('ALL', 'ALL', '9', ?, ?, '', ?)"),
            {QString::number(plan.month.year()), plan.month.addDays(day - 1).toString(QStringLiteral("MMdd")),
             QStringLiteral("%1日の申し送り\r\n午後は手術").arg(day)});
    }
}

void Cage_Uses_Insert(const QSqlDatabase& db, const ClinicDataPlan& plan, QRandomGenerator& random)
{
    for (int use = 0; use < plan.cage_uses; ++use) {
        // Only the last day is sure to lie in the busy month. A use ending on 1 March 2024 starts
        // three days earlier, on 27 February.
        const QDate to = plan.month.addDays(random.bounded(plan.month.daysInMonth()));
        Db_Execute(
            db,
            QStringLiteral("INSERT INTO gage_table (gage_no, owner_tel1, owner_name, pet_name, from_day, "
                           "to_day, notice, status_) VALUES (?, ?, ?, ?, ?, ?, '', ?)"),
            {QString::number(use % 20 + 1), Owner_Tel(use), QStringLiteral("飼主%1").arg(use),
             Pet_Name(use, 0), to.addDays(-3).toString(QStringLiteral("yyyyMMdd")),
             to.toString(QStringLiteral("yyyyMMdd")),
             use % 4 == 0 ? QStringLiteral("1") : QStringLiteral("0")});
    }
}

// Lines on every day of the detail years, two in three settled a few days later.
void Detail_Lines_Insert(const QSqlDatabase& db, const ClinicDataPlan& plan, QRandomGenerator& random)
{
    constexpr int kDetailYears = 10;
    Inserter row(
        db, QStringLiteral("INSERT INTO detail_table (detail_no, owner_tel1, pet_name, detail_ymd,"
                           " detail_code, detail_contents, detail_unit_price, detail_amount, detail_unit,"
                           " detail_amount_of_money, detail_insurance_load, detail_doctor,"
                           " detail_claim_day) VALUES (?, ?, ?, ?, '', ?, ?, ?, '回', ?, '', '', ?)"));
    for (int i = 0; i < plan.detail_lines; ++i) {
        const int owner = random.bounded(plan.owners);
        // Offsets run from 0 to 364, so the day stays inside its year; in a leap year 31 December
        // gets no lines.
        const QDate day = QDate(plan.month.year() - i % kDetailYears, 1, 1).addDays(random.bounded(365));
        // Prices are multiples of 100 from 100 to 20,000, and the money column below is price
        // times amount, so the three columns agree.
        const int price = (random.bounded(200) + 1) * 100;
        const int amount = random.bounded(3) + 1;
        // Pet 0 is used because every owner has one. Lines whose number divides by three get no
        // claim day and also make no draw for it.
        row.insert(
            {QStringLiteral("%1").arg(i + 1, 8, 10, QLatin1Char('0')), Owner_Tel(owner), Pet_Name(owner, 0),
             day.toString(QStringLiteral("yyyyMMdd")), QStringLiteral("診察料%1").arg(i % 50),
             QString::number(price), QString::number(amount), QString::number(price * amount),
             i % 3 ? day.addDays(random.bounded(10)).toString(QStringLiteral("yyyyMMdd")) : QString()});
    }
}

// Empty files under receipt names, one a few minutes apart through the busy year.
void Receipt_Files_Write(const ClinicDataPlan& plan)
{
    // The folder has to exist first, as opening a file does not create it.
    QDir().mkpath(Receipt_Folder());
    const QDateTime start(QDate(plan.month.year(), 1, 1), QTime(9, 0));
    for (int i = 0; i < plan.receipt_files; ++i) {
        // 1500 seconds is 25 minutes. The LL suffix makes the product 64-bit, so a large file
        // count cannot overflow int. In 2024 the files stay in the year up to index 21,059; the
        // next one falls on 1 January 2025.
        const QDateTime issue = start.addSecs(i * 1500LL);
        QFile file(Receipt_Folder() + Receipt_File_Name(issue.toString(QStringLiteral("yyyyMMdd")),
                                                        issue.toString(QStringLiteral("HHmmss")),
                                                        issue.date().toString(QStringLiteral("yyyy.MM.dd")),
                                                        Owner_Tel(i % plan.owners),
                                                        ClinicData::Family_Name(i % plan.owners)));
        // Opening for writing is enough to create the file; the destructor closes it at the end of
        // each pass.
        file.open(QIODevice::WriteOnly);
    }
}

void Schedules_Fill(const ClinicDataPlan& plan, QRandomGenerator& random)
{
    // The array is global and may hold an earlier clinic's entries, so it is emptied before the
    // first ones are filled.
    schedules.fill(ScheduleRec{});
    for (int i = 0; i < std::min(plan.schedules, kScheduleCount); ++i) {
        ScheduleRec& s = schedules[i];
        // Starts reach a week beyond the month on both sides. For March 2024 the draw is 0 to 44,
        // less 7, which gives 23 February to 7 April.
        const QDate start = plan.month.addDays(random.bounded(plan.month.daysInMonth() + 14) - 7);
        s.pc_name = QStringLiteral("PC1");
        s.kind = QStringLiteral("9000");
        s.subject = QStringLiteral("予定%1").arg(i + 1);
        s.start_date = start.toString(QStringLiteral("yyyy/MM/dd"));
        // Every third schedule may last up to nine days longer; the others end on the day they
        // start.
        s.end_date =
            start.addDays(i % 3 == 0 ? random.bounded(10) : 0).toString(QStringLiteral("yyyy/MM/dd"));
        s.start_time = QStringLiteral("09:00");
        s.end_time = QStringLiteral("10:30");
        // Comes last because it is given the record with its dates and times already set.
        Schedule_Derived_Set(s);
    }
}

void Holidays_Fill(const ClinicDataPlan& plan)
{
    holidays.fill(HolidayRec{});
    const QString month = QStringLiteral("%1").arg(plan.month.month(), 2, 10, QLatin1Char('0'));
    // Date rules of the month, of every month, weekday rules of every shape.
    const QList<HolidayRec> shapes = {
        {month,
         QStringLiteral("01"),
         QStringLiteral("0000"),
         QStringLiteral("9999"),
         QStringLiteral("0"),
         QStringLiteral("0"),
         QStringLiteral("祝日"),
         {}},
        {QStringLiteral("00"),
         QStringLiteral("15"),
         QStringLiteral("0000"),
         QStringLiteral("9999"),
         QStringLiteral("0"),
         QStringLiteral("0"),
         QStringLiteral("2"),
         {}},
        {QStringLiteral("00"),
         QStringLiteral("00"),
         QStringLiteral("0000"),
         QStringLiteral("9999"),
         QStringLiteral("0"),
         QStringLiteral("3"),
         QStringLiteral("休日"),
         {}},
        {QStringLiteral("00"),
         QStringLiteral("00"),
         QStringLiteral("2000"),
         QStringLiteral("9999"),
         QStringLiteral("5"),
         QStringLiteral("1"),
         QStringLiteral("1"),
         {}},
        {month,
         QStringLiteral("00"),
         QStringLiteral("0000"),
         QStringLiteral("9999"),
         QStringLiteral("2"),
         QStringLiteral("1"),
         QStringLiteral("祝日"),
         {}},
    };
    // Rules beyond the fifth reuse the shapes in turn: index 7 copies shape 2. Each copy then gets
    // its own numbered name, and the count is capped at the array's size.
    for (int i = 0; i < std::min(plan.holiday_rules, kHolidayCount); ++i) {
        holidays[i] = shapes[i % shapes.size()];
        holidays[i].name = QStringLiteral("記念日%1").arg(i + 1);
    }
}

}  // namespace

ClinicDataPlan Clinic_Plan_Of_Size(int owners)
{
    constexpr int kReservationsPerOwner = 15;
    ClinicDataPlan plan;
    plan.owners = owners;
    plan.reservation_years = 5;
    // Integer division rounds down: 20,000 owners give 300,000 / 60 = 5,000 a month, while 501
    // owners give 125, the same as 500. Fields not set here keep their defaults.
    plan.reservations_per_month = owners * kReservationsPerOwner / (plan.reservation_years * 12);
    return plan;
}

ClinicDataPlan Clinic_Scale_Plan()
{
    return Clinic_Plan_Of_Size(20000);
}

QString ClinicData::Family_Name(int owner)
{
    static const QString first = QStringLiteral("山川田中木林森村石井松竹梅桜花野原島本高");
    static const QString second = QStringLiteral("田中本村井川口野原島崎藤谷沢木部岡内上下");
    // Treats the remainder as a two-digit number in base 20, one digit for each character. Owner
    // 45 gives 45 / 20 = 2 and 45 % 20 = 5, which is "田川". Changing the length of either string
    // changes how often names repeat.
    const int family = owner % (first.size() * second.size());
    return QString(first[family / second.size()]) + second[family % second.size()];
}

QString ClinicData::Busy_Pet_Tel()
{
    return Owner_Tel(0);
}

QString ClinicData::Busy_Pet_Name()
{
    return Pet_Name(0, 0);
}

QString ClinicData::db_file() const
{
    return home_->file(QStringLiteral("pet.mdb"));
}

// The database must be open before main_db() is used. One transaction spans all the inserts,
// sparing a commit per row, and is committed before the files and global arrays are filled.
ClinicData::ClinicData(const ClinicDataPlan& plan) : plan_(plan), home_(std::make_unique<TempHome>())
{
    Open_Current_Db(*home_);
    QRandomGenerator random(kSeed);
    const QSqlDatabase db = main_db();
    Transaction transaction(db);
    Owners_Insert(db, plan.owners);
    Reservations_Insert(db, plan, random);
    Busy_Pet_Insert(db, plan);
    Memos_Insert(db, plan);
    Cage_Uses_Insert(db, plan, random);
    Detail_Lines_Insert(db, plan, random);
    transaction.commit();
    Receipt_Files_Write(plan);
    Schedules_Fill(plan, random);
    Holidays_Fill(plan);
}
