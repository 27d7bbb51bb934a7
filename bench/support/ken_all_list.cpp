/*
 * Builds a synthetic postal-code list as CSV text and encodes it line by line. Code turns a
 * running number into a postal code, Line wraps it into a record, and Ken_All_Generate repeats
 * this until enough lines exist. Look-ups use the same Code function, so they find codes from the
 * list.
 */
#include "bench/support/ken_all_list.h"

#include "core/postal_db.h"
#include "platform/text_file.h"

#include <QString>
#include <QStringList>

namespace {

constexpr int kFirstCode = 100000;
constexpr int kCodeStep = 73;
constexpr int kTwoLineEvery = 10;     // a second town on the same code
constexpr int kContinuedEvery = 500;  // a town name over three lines

// Number 0 gives "0100000" and number 1 "0100073". Codes stay at seven digits up to number
// 135,616.
QString Code(int n)
{
    return QStringLiteral("%1").arg(kFirstCode + n * kCodeStep, 7, 10, QLatin1Char('0'));
}

// Nothing is escaped, so the prefecture and town must not contain a double quote.
QString Line(const QString& prefecture, int prefecture_no, const QString& code, const QString& town)
{
    const QString q = QStringLiteral("\"");
    const QStringList fields = {
        QStringLiteral("%1").arg(prefecture_no, 2, 10, QLatin1Char('0')) + QStringLiteral("201"),
        q + code.left(3) + QStringLiteral("  ") + q,
        q + code + q,
        QStringLiteral("\"ｹﾝ\",\"ｼ\",\"ﾁｮｳ\""),
        q + prefecture + q,
        q + prefecture.left(2) + QStringLiteral("市") + q,
        q + town + q,
        QStringLiteral("0,0,1,0,0,0"),
    };
    return fields.join(QLatin1Char(','));
}

}  // namespace

QByteArray Ken_All_Generate(int lines)
{
    QStringList prefectures;
    for (int region = 0; region < kPostalRegionCount; ++region)
        prefectures += Postal_Region_Prefectures(region);

    QStringList list;
    list.reserve(lines + 4);
    // Here n counts codes, not lines, as some codes add two or three. The last code may overshoot
    // the request by up to two lines.
    for (int n = 0; list.size() < lines; ++n) {
        const int prefecture_no = static_cast<int>(n * prefectures.size() / (lines * 0.9));
        // n can pass lines * 0.9 near the end, so the index is held to the last prefecture.
        const QString& prefecture =
            prefectures.at(qMin(prefecture_no, static_cast<int>(prefectures.size()) - 1));
        const QString code = Code(n);
        if (n % kContinuedEvery == 0) {
            list << Line(prefecture, prefecture_no + 1, code, QStringLiteral("本町（１～３番地、１０番地、"))
                 << Line(prefecture, prefecture_no + 1, code, QStringLiteral("２０番地、３０番地、"))
                 << Line(prefecture, prefecture_no + 1, code, QStringLiteral("４０番地）"));
            continue;
        }
        list << Line(prefecture, prefecture_no + 1, code, QStringLiteral("中町%1丁目").arg(n % 9 + 1));
        if (n % kTwoLineEvery == 0)
            list << Line(prefecture, prefecture_no + 1, code, QStringLiteral("北町"));
    }
    QByteArray bytes;
    for (const QString& line : list) {
        bytes += Cp932_Encode(line);
        bytes += "\r\n";
    }
    return bytes;
}

QString Ken_All_Generated_Code(int n)
{
    return Code(n);
}
