/*
 * Turns a bill into a flat list of field names and texts for a receipt in two copies. Both copies
 * carry the same content under different names: the header names come from kCopies, and the line
 * fields share a name stem with numbers running on from the first copy to the second. Bill lines
 * that do not fit are summed up as a count on the last line of each copy.
 */
#include "accounting/receipt_fields.h"

#include "core/number_format.h"
#include "core/text_helpers.h"

#include <array>

namespace {

// A single backslash, which Japanese fonts commonly draw as a yen sign.
const QString kYen = QStringLiteral("\\");

// The names of one copy's header fields, in the order they are set.
struct HeaderNames {
    const char* date;
    const char* claim_date;
    const char* total;
    const char* adjust;
    const char* payment;
    const char* hos_name;
    const char* main_doctor;
    const char* postal;
    const char* address;
    const char* tel_no;
    const char* fax_no;
    const char* tax;
    const char* owner_name;
};

// The names are matched to HeaderNames by position alone, so both lists must keep the member
// order. The numbering is not uniform: total and payment are "total" and "total1" in the first
// copy, "total2" and "total3" in the second.
constexpr std::array<HeaderNames, 2> kCopies = {{
    {"date", "claim_date", "total", "adjust", "total1", "hos_name", "main_doctor", "postal", "adress1",
     "tel_no", "fax_no", "tax", "owner_name"},
    {"date1", "claim_date1", "total2", "adjust1", "total3", "hos_name1", "main_doctor1", "postal1", "adress2",
     "tel_no1", "fax_no1", "tax1", "owner_name1"},
}};

// The lines the bill holds from row `from` on.
int Lines_From(const MeisaiTable& lines, int from)
{
    // Empty rows between filled ones are not counted, so this is a number of lines and not a
    // distance between rows.
    int count = 0;
    for (std::size_t row = from; row < lines.size(); ++row) {
        if (!Meisai_Row_Empty(lines[row]))
            ++count;
    }
    return count;
}

}  // namespace

QList<QPair<QString, QString>> Receipt_Fields(const ReceiptInput& input)
{
    const QString& claim = input.claim_ymd;
    // Month and day are cut out by position, which expects one separator after the year and one
    // after the month: "2024/05/17" becomes "2024.05.17".
    const QString claim_shown =
        claim.left(4) + QLatin1Char('.') + claim.mid(5, 2) + QLatin1Char('.') + claim.right(2);
    // Without an adjustment the field is still set, with an empty text.
    const QString adjust = input.adjustment == 0 ? QString()
                                                 : QStringLiteral("調整割引金額 ") + kYen +
                                                       Number_Format(static_cast<double>(input.adjustment),
                                                                     QStringLiteral("#,0"));
    const HospitalInfoRec& hospital = input.hospital;
    // The last line turns into a count only when something follows it; a bill that just fits shows
    // its last line normally. The count then includes the row that gives up its place: if that row
    // and two later ones are filled, later_lines is 2 and the receipt says 3.
    const int later_lines = Lines_From(input.lines, kReceiptLines + 1);
    const int last_row_lines = later_lines > 0 ? Lines_From(input.lines, kReceiptLines) : 0;

    QList<QPair<QString, QString>> fields;
    for (int copy = 0; copy < 2; ++copy) {
        const HeaderNames& names = kCopies[copy];
        const auto set = [&fields](const char* name, const QString& text) {
            fields.append({QString::fromLatin1(name), text});
        };
        set(names.date, input.issue_date + QLatin1Char('-') + input.issue_time);
        set(names.claim_date, QStringLiteral("発行日：") + claim_shown);
        set(names.total, kYen + input.total);
        set(names.adjust, adjust);
        set(names.payment, kYen + input.payment + QStringLiteral("－"));
        set(names.hos_name, hospital.name);
        set(names.main_doctor, QStringLiteral("院長　") + hospital.doctor);
        set(names.postal, QStringLiteral("〒") + Post_Format(hospital.post));
        set(names.address, hospital.addr1 + hospital.addr2);
        set(names.tel_no, QStringLiteral("電話番号 ") + hospital.tel);
        set(names.fax_no, QStringLiteral("ＦＡＸ ") + hospital.fax);
        set(names.tax, kYen + input.tax + QLatin1Char('-'));
        set(names.owner_name, input.owner_name);

        // Only the field number is shifted for the second copy; the rows read from the bill are
        // the same 1 to kReceiptLines.
        const int first = copy * kReceiptLines;
        const auto cell = [&input, last_row_lines](int row, int col) {
            // Rows past the end of the table give empty texts, so every line field is set even for
            // a short table. On a last line used for the count, date, quantity and money stay
            // blank.
            if (row >= static_cast<int>(input.lines.size()) || (row == kReceiptLines && last_row_lines > 0))
                return QString();
            return input.lines[row][col];
        };
        const auto line_fields = [&](const char* name, const auto& text) {
            for (int row = 1; row <= kReceiptLines; ++row)
                fields.append({QString::fromLatin1(name) + QString::number(first + row), text(row)});
        };
        line_fields("yyyymmdd", [&](int row) { return cell(row, kMeisaiColYmd); });
        // The contents column carries the count text, so it tests for that case before asking
        // cell, which would return an empty text.
        line_fields("contents", [&](int row) {
            if (row == kReceiptLines && last_row_lines > 0)
                return QStringLiteral("他%1件").arg(last_row_lines);
            return cell(row, kMeisaiColContents);
        });
        line_fields("amount",
                    [&](int row) { return cell(row, kMeisaiColAmount) + cell(row, kMeisaiColUnit); });
        line_fields("amo_price", [&](int row) { return cell(row, kMeisaiColMoney); });
    }
    return fields;
}
