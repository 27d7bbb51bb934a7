#include "accounting/receipt_fields.h"
#include "tests/accounting/detail_rows.h"

#include <gtest/gtest.h>
#include <QMap>

namespace {

ReceiptInput Input(int lines)
{
    ReceiptInput input;
    input.issue_date = QStringLiteral("20240501");
    input.issue_time = QStringLiteral("140309");
    input.claim_ymd = QStringLiteral("2024.04.30");
    input.total = QStringLiteral("3,000");
    input.tax = QStringLiteral("125");
    input.payment = QStringLiteral("2,625");
    // The amounts agree with each other: 3,000 + 125 - 500 = 2,625, the payment above.
    input.adjustment = -500;
    input.owner_name = QStringLiteral("山田/太郎");
    input.hospital = Test_Clinic();
    input.lines = Meisai_Table_Empty();
    // Lines start at row 1; row 0 stays as Meisai_Table_Empty made it.
    for (int row = 1; row <= lines; ++row) {
        input.lines[row] = Shown_Line(QStringLiteral("ポチ"), QStringLiteral("2024.04.30"),
                                      QStringLiteral("項目%1").arg(row), QStringLiteral("1,500"),
                                      QStringLiteral("2"), QStringLiteral("回"), QStringLiteral("3,000"));
    }
    return input;
}

QMap<QString, QString> Fields(const ReceiptInput& input)
{
    QMap<QString, QString> fields;
    for (const auto& [name, text] : Receipt_Fields(input))
        fields.insert(name, text);
    return fields;
}

TEST(ReceiptFields, BothCopiesCarryTheHeaderTexts)
{
    const auto list = Receipt_Fields(Input(2));
    // Counted on the list, since the map would fold repeated names into one. Unused lines count
    // too: with two lines filled, each copy still has 13 header fields and four for each of its
    // kReceiptLines lines.
    EXPECT_EQ(list.size(), 2 * (13 + 4 * kReceiptLines));
    const QMap<QString, QString> fields = Fields(Input(2));
    const std::pair<const char*, const char*> expected[] = {
        {"date", "20240501-140309"},
        {"claim_date", "発行日：2024.04.30"},
        {"total", "\\3,000"},
        {"adjust", "調整割引金額 \\-500"},
        {"total1", "\\2,625－"},
        {"tax", "\\125-"},
        {"hos_name", "ゾルバロ動物病院"},
        {"main_doctor", "院長　獣医一郎"},
        {"postal", "〒123-4567"},
        {"adress1", "東京都1-2-3"},
        {"tel_no", "電話番号 03-0000-0000"},
        {"fax_no", "ＦＡＸ 03-0000-0001"},
        {"owner_name", "山田/太郎"},
        {"date1", "20240501-140309"},
        {"total2", "\\3,000"},
        {"adjust1", "調整割引金額 \\-500"},
        {"total3", "\\2,625－"},
        {"adress2", "東京都1-2-3"},
        {"tax1", "\\125-"},
        {"owner_name1", "山田/太郎"},
        {"yyyymmdd1", "2024.04.30"},
        {"contents2", "項目2"},
        {"amount1", "2回"},
        {"amo_price1", "3,000"},
        {"contents22", "項目2"},
        {"amount3", ""},
        {"contents40", ""},
    };
    // The fallback "(none)" tells a missing field from an empty one: amount3 and contents40 must
    // be there with empty text.
    for (const auto& [name, text] : expected)
        EXPECT_EQ(fields.value(QString::fromLatin1(name), QStringLiteral("(none)")), QString::fromUtf8(text))
            << name;
}

TEST(ReceiptFields, WithoutAdjustmentTheLineIsEmpty)
{
    ReceiptInput input = Input(1);
    input.adjustment = 0;
    // A post code given without the mark gets one 〒 in front.
    input.hospital.post = QStringLiteral("123-4567");
    const QMap<QString, QString> fields = Fields(input);
    EXPECT_EQ(fields.value(QStringLiteral("adjust")), QString());
    EXPECT_EQ(fields.value(QStringLiteral("adjust1")), QString());
    EXPECT_EQ(fields.value(QStringLiteral("postal")), QStringLiteral("〒123-4567"));
}

TEST(ReceiptFields, PastTwentyLinesRowTwentyCountsTheRest)
{
    // 25 lines do not fit into 20 rows, so row 20 gives up its own line for a count: 25 - 19 = 6
    // lines not shown.
    QMap<QString, QString> fields = Fields(Input(25));
    EXPECT_EQ(fields.value(QStringLiteral("contents19")), QStringLiteral("項目19"));
    EXPECT_EQ(fields.value(QStringLiteral("contents20")), QStringLiteral("他6件"));
    EXPECT_EQ(fields.value(QStringLiteral("contents40")), QStringLiteral("他6件"));
    for (const char* name :
         {"yyyymmdd20", "amount20", "amo_price20", "yyyymmdd40", "amount40", "amo_price40"})
        EXPECT_EQ(fields.value(QString::fromLatin1(name)), QString()) << name;

    // Exactly 20 lines still fit, and row 20 shows its own line.
    fields = Fields(Input(20));
    EXPECT_EQ(fields.value(QStringLiteral("contents20")), QStringLiteral("項目20"));
    EXPECT_EQ(fields.value(QStringLiteral("amo_price40")), QStringLiteral("3,000"));
}

}  // namespace
