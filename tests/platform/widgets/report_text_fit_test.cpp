#include "platform/widgets/report_text_fit.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QSet>

namespace {

const ReportFont kMincho{QStringLiteral("ＭＳ 明朝"), 10.5};

QString Repeat(const QString& text, int times)
{
    return text.repeated(times);
}

// The fit as the font shrank one step at a time, each size laid out in turn:
// the first size whose text fits whole is kept (a size the function keeps
// is one at which the text fits, or the smallest).
FittedText Step_By_Step_Fit(const QString& text, const ReportFont& font, const QSizeF& size, bool wrap)
{
    for (double points = font.points;; points = std::max(kFitSmallestPoints, points - kFitStepPoints)) {
        const FittedText at = Report_Text_Fit(text, {font.name, points}, size, wrap);
        if (at.points == points)
            return at;
    }
}

}  // namespace

TEST(ReportTextFit, ATextThatFitsStaysAsItIs)
{
    for (const bool wrap : {false, true}) {
        const FittedText fitted = Report_Text_Fit(QStringLiteral("山田太郎"), kMincho, QSizeF(60, 8), wrap);
        EXPECT_EQ(fitted.text, QStringLiteral("山田太郎"));
        EXPECT_EQ(fitted.points, 10.5);
    }
    const FittedText lines =
        Report_Text_Fit(QStringLiteral("一行目\r\n二行目"), kMincho, QSizeF(60, 20), true);
    EXPECT_EQ(lines.text, QStringLiteral("一行目\n二行目"));
    EXPECT_EQ(lines.points, 10.5);
    EXPECT_EQ(Report_Text_Fit(QString(), kMincho, QSizeF(60, 8), false).text, QString());
}

TEST(ReportTextFit, ATooLongTextShrinksStepByStepAndIsCutOnlyAtTheSmallestSize)
{
    // 10.5 pt characters are 3.7 mm wide: 16 of them need 59 mm.
    const QString sixteen = Repeat(QStringLiteral("住"), 16);
    const FittedText shrunk = Report_Text_Fit(sixteen, kMincho, QSizeF(50, 8), false);
    EXPECT_EQ(shrunk.text, sixteen);
    EXPECT_LT(shrunk.points, 10.5);
    EXPECT_GE(shrunk.points, 8.5);  // 16 × 8.5 pt = 48 mm fits
    EXPECT_EQ(std::fmod(10.5 - shrunk.points, kFitStepPoints), 0);

    // At 6 pt (2.1 mm) a 50 mm field holds 23 characters: the rest is cut.
    const QString long_one = Repeat(QStringLiteral("所"), 200);
    const FittedText cut = Report_Text_Fit(long_one, kMincho, QSizeF(50, 8), false);
    EXPECT_EQ(cut.points, kFitSmallestPoints);
    EXPECT_EQ(cut.text, Repeat(QStringLiteral("所"), 23));

    // Each line of a one-line field is cut at the right edge; lines below the
    // rectangle go.
    const FittedText lines =
        Report_Text_Fit(long_one + QStringLiteral("\n短い\n") + long_one, kMincho, QSizeF(50, 5), false);
    EXPECT_EQ(lines.points, kFitSmallestPoints);
    EXPECT_EQ(lines.text, Repeat(QStringLiteral("所"), 23) + QStringLiteral("\n短い"));

    // A font already below the smallest size does not shrink.
    const FittedText small = Report_Text_Fit(long_one, {kMincho.name, 5}, QSizeF(50, 8), false);
    EXPECT_EQ(small.points, 5);
    EXPECT_TRUE(long_one.startsWith(small.text));
}

TEST(ReportTextFit, AWrappedTextShrinksUntilItsLinesFitThenLosesTheLinesBelow)
{
    QStringList six;
    for (int line = 1; line <= 6; ++line)
        six << QStringLiteral("%1行目のメモ").arg(line);
    // 21 mm hold five lines of 10.5 pt, six of a smaller size.
    const FittedText shrunk =
        Report_Text_Fit(six.join(QStringLiteral("\r\n")), kMincho, QSizeF(147, 21), true);
    EXPECT_EQ(shrunk.text, six.join(QLatin1Char('\n')));
    EXPECT_LT(shrunk.points, 10.5);
    EXPECT_GT(shrunk.points, kFitSmallestPoints);

    // Broken at the right edge, at any character of a Japanese text.
    const QString memo = Repeat(QStringLiteral("散歩が好きでよく吠える。"), 400);
    const FittedText cut = Report_Text_Fit(memo, kMincho, QSizeF(147, 21), true);
    EXPECT_EQ(cut.points, kFitSmallestPoints);
    const QStringList lines = cut.text.split(QLatin1Char('\n'));
    EXPECT_GE(lines.size(), 8);
    EXPECT_LE(lines.size(), 10);
    EXPECT_TRUE(memo.startsWith(lines.join(QString())));
    EXPECT_EQ(lines[0].size(), lines[1].size());
}

TEST(ReportTextFit, AFieldTooSmallForOneCharacterShowsNothing)
{
    for (const bool wrap : {false, true}) {
        EXPECT_EQ(Report_Text_Fit(QStringLiteral("山田"), kMincho, QSizeF(1, 8), wrap).text, QString())
            << wrap;
        EXPECT_EQ(Report_Text_Fit(QStringLiteral("山田"), kMincho, QSizeF(50, 1), wrap).text, QString())
            << wrap;
    }
}

TEST(ReportTextFit, TheShippedFieldsGetTheSizeTheyGotStepByStep)
{
    QStringList texts;
    for (int times = 1; times <= 40; times += 1 + times / 8)
        texts << Repeat(QStringLiteral("院"), 2 * times) << Repeat(QStringLiteral("1,234 "), times);
    texts << QStringLiteral("東京都千代田区\n霞が関一丁目1-1\n中央合同庁舎")
          << Repeat(QStringLiteral("散歩が好き。\n"), 9);

    const QDir dist(Dist_File(QString()));
    QSet<QString> seen;  // fields of the same font, size and wrapping are tried once
    int tried = 0;
    for (const QString& name : dist.entryList({QStringLiteral("*.PRP")})) {
        const auto layout = Report_Layout_Read(dist.filePath(name));
        ASSERT_TRUE(layout) << name.toStdString();
        for (const ReportItem& item : layout->items) {
            const ReportFont font{item.font.name.isEmpty() ? layout->font.name : item.font.name,
                                  item.font.points > 0 ? item.font.points : layout->font.points};
            const QSizeF size = item.rect.normalized().size();
            const QString key = QStringLiteral("%1 %2 %3 %4 %5")
                                    .arg(font.name)
                                    .arg(font.points)
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(item.wrap);
            if (item.kind != ReportItem::Kind::Field || size.isEmpty() || seen.contains(key))
                continue;
            seen.insert(key);
            for (const QString& text : texts) {
                const FittedText fitted = Report_Text_Fit(text, font, size, item.wrap);
                const FittedText stepped = Step_By_Step_Fit(text, font, size, item.wrap);
                EXPECT_EQ(fitted.points, stepped.points)
                    << name.toStdString() << " " << item.name.toStdString();
                EXPECT_EQ(fitted.text, stepped.text) << name.toStdString() << " " << item.name.toStdString();
                ++tried;
            }
        }
    }
    EXPECT_GT(tried, 300);
}
