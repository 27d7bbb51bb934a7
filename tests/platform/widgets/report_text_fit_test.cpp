#include "platform/widgets/report_text_fit.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

namespace {

const ReportFont kMincho{QStringLiteral("ＭＳ 明朝"), 10.5};

QString Repeat(const QString& text, int times)
{
    return text.repeated(times);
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
