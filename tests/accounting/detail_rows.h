#pragma once

#include "accounting/meisai_table.h"
#include "core/db_access.h"
#include "core/settings_store.h"
#include "platform/database.h"
#include "tests/core/record_rows.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

// Detail lines of the accounting tests, written and read straight in the
// open clinic database.

inline const QString kBillTel = QStringLiteral("03-1234-5678");

// A stored line: number, pet, date and receipt date "yyyymmdd", contents,
// price, quantity, unit and amount as stored.
struct StoredLine {
    QString no{};
    QString pet = QStringLiteral("ポチ");
    QString ymd = QStringLiteral("20240501");
    QString claim{};
    QString contents = QStringLiteral("診察料");
    QString price = QStringLiteral("1500");
    QString amount = QStringLiteral("1");
    QString unit = QStringLiteral("回");
    QString money = QStringLiteral("1500");
    QString tel = kBillTel;
};

inline void Add_Line(const StoredLine& line)
{
    Db_Execute(
        main_db(),
        QStringLiteral("INSERT INTO detail_table (detail_no, owner_tel1, pet_name, detail_ymd, detail_code,"
                       " detail_contents, detail_unit_price, detail_amount, detail_unit,"
                       " detail_amount_of_money, detail_insurance_load, detail_doctor, detail_claim_day)"
                       " VALUES (?, ?, ?, ?, '', ?, ?, ?, ?, ?, '', '', ?)"),
        {line.no, line.tel, line.pet, line.ymd, line.contents, line.price, line.amount, line.unit, line.money,
         line.claim});
}

// Every stored line in rowid order as "no tel pet ymd contents price amount unit money claim".
inline QStringList Stored_Lines()
{
    QStringList lines;
    for (Recordset rs(main_db(),
                      QStringLiteral("SELECT detail_no, owner_tel1, pet_name, detail_ymd, detail_contents,"
                                     " detail_unit_price, detail_amount, detail_unit, detail_amount_of_money,"
                                     " detail_claim_day FROM detail_table ORDER BY rowid"));
         !rs.eof(); rs.move_next()) {
        QStringList fields;
        for (int i = 0; i < 10; ++i)
            fields.append(rs.text(i));
        lines.append(fields.join(QLatin1Char(' ')));
    }
    return lines;
}

inline void Counter_Set(const QString& current, const QString& step = QStringLiteral("1"))
{
    Db_Execute(main_db(),
               QStringLiteral("UPDATE numbering_table SET current_number = ?, Increment = ?"
                              " WHERE key_name = '明細No'"),
               {current, step});
}

inline QString Counter()
{
    const Recordset rs(
        main_db(), QStringLiteral("SELECT current_number FROM numbering_table WHERE key_name = '明細No'"));
    return rs.text(0);
}

// A grid row as the window shows a line: pet, date, contents, price,
// quantity, unit, amount, receipt date "yyyy.mm.dd" or empty, detail number.
inline MeisaiRow Shown_Line(const QString& pet, const QString& ymd, const QString& contents,
                            const QString& price, const QString& amount, const QString& unit,
                            const QString& money, const QString& claim = QString(),
                            const QString& no = QString())
{
    MeisaiRow row;
    row[kMeisaiColPet] = pet;
    row[kMeisaiColYmd] = ymd;
    row[kMeisaiColContents] = contents;
    row[kMeisaiColPrice] = price;
    row[kMeisaiColAmount] = amount;
    row[kMeisaiColUnit] = unit;
    row[kMeisaiColMoney] = money;
    row[kMeisaiColClaim] = claim;
    row[kMeisaiColDetailNo] = no;
    return row;
}

inline MeisaiRow Shown_Line_Default(const QString& contents = QStringLiteral("診察料"),
                                    const QString& no = QString())
{
    return Shown_Line(QStringLiteral("ポチ"), QStringLiteral("2024.05.01"), contents, QStringLiteral("1,500"),
                      QStringLiteral("1"), QStringLiteral("回"), QStringLiteral("1,500"), QString(), no);
}

// A row of the monthly totals as texts: year, kind, the twelve months (those
// not given empty) and the total.
inline QStringList Total_Row(const char* year, const char* kind,
                             std::initializer_list<std::pair<int, const char*>> months, const char* total)
{
    QStringList texts{QString::fromUtf8(year), QString::fromUtf8(kind)};
    for (int month = 1; month <= 12; ++month)
        texts.append(QString());
    for (const auto& [month, sum] : months)
        texts[1 + month] = QString::fromUtf8(sum);
    texts.append(QString::fromUtf8(total));
    return texts;
}

// The clinic a receipt names.
inline HospitalInfoRec Test_Clinic()
{
    return {QStringLiteral("ゾルバロ動物病院"),
            QStringLiteral("獣医一郎"),
            QStringLiteral("1234567"),
            QStringLiteral("東京都"),
            QStringLiteral("1-2-3"),
            QStringLiteral("03-0000-0000"),
            QStringLiteral("03-0000-0001"),
            QString(),
            QString()};
}
