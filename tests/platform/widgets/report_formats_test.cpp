/*
 * Checks the two text formats behind printing: report layouts, and printer settings stored as
 * key=value lines. Both are tested in both directions, parsing and formatting, mostly by going
 * round once and comparing. Bad input makes the parsers return no value, and the layout parser
 * also names the offending line in its error text. Layout coordinates and paper sizes are in
 * millimetres.
 */
#include "platform/widgets/printer_settings.h"
#include "platform/widgets/report_layout.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace {

QString Shipped_Text(const QString& name)
{
    return QString::fromUtf8(Read_File(Dist_File(name)));
}

}  // namespace

TEST(ReportLayoutFormat, ShippedLayoutsAreWrittenBackByteForByte)
{
    // The formatter has to reproduce item order, number style and line ends exactly, or saving an
    // unchanged layout would alter it.
    for (const QString& name : {QStringLiteral("OWNER_PET.PRP"), QStringLiteral("animal_list.PRP"),
                                QStringLiteral("dm_label.PRP"), QStringLiteral("animal_9.PRP")}) {
        const QString text = Shipped_Text(name);
        QString error;
        const auto layout = Report_Layout_Parse(text, &error);
        ASSERT_TRUE(layout) << name.toStdString() << ": " << error.toStdString();
        EXPECT_EQ(Report_Layout_Format(*layout), text) << name.toStdString();
    }
}

TEST(ReportLayoutFormat, ReadsEveryKindOfItemWithItsOptions)
{
    // One sample with a comment, a blank line, the size and font headers and five items. The
    // options of the memo field are mixed on purpose, including a text with escapes.
    const auto layout =
        Report_Layout_Parse(QStringLiteral("# a comment\r\n"
                                           "size 297 210\r\n"
                                           "font \"ＭＳ Ｐ明朝\" 12\r\n"
                                           "\r\n"
                                           "field memo 10 20.5 100 40 font \"ＭＳ ゴシック\" 9 align right "
                                           "valign bottom wrap frame hidden width 0.5 "
                                           "text \"first \\\"line\\\"\\nsecond \\\\ line\"\r\n"
                                           "text 1 2 3 4 \"固定\" align center\r\n"
                                           "line 0 0 210 0 color #E60012 with memo\r\n"
                                           "box 5 6 7 8 width 1 color #00ff00\r\n"
                                           "image 10 10 60 30 \"/clinic/logo.png\"\r\n"));
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->size, QSizeF(297, 210));
    EXPECT_EQ(layout->font.name, QStringLiteral("ＭＳ Ｐ明朝"));
    EXPECT_EQ(layout->font.points, 12);
    // The headers, the comment and the blank line do not count as items.
    ASSERT_EQ(layout->items.size(), 5);
    const ReportItem& memo = layout->items[0];
    EXPECT_EQ(memo.kind, ReportItem::Kind::Field);
    EXPECT_EQ(memo.name, QStringLiteral("memo"));
    // The four numbers are two corners, not a corner and a size: 10 20.5 100 40 is 90 mm wide and
    // 19.5 mm high.
    EXPECT_EQ(memo.rect, QRectF(QPointF(10, 20.5), QPointF(100, 40)));
    EXPECT_EQ(memo.font.name, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(memo.align, ReportAlign::Right);
    EXPECT_EQ(memo.valign, ReportVAlign::Bottom);
    EXPECT_TRUE(memo.wrap && memo.frame && !memo.visible);
    EXPECT_EQ(memo.pen, 0.5);
    EXPECT_EQ(memo.text, QStringLiteral("first \"line\"\nsecond \\ line"));
    EXPECT_EQ(layout->items[1].text, QStringLiteral("固定"));
    EXPECT_EQ(layout->items[1].align, ReportAlign::Center);
    EXPECT_EQ(layout->items[2].kind, ReportItem::Kind::Line);
    EXPECT_EQ(layout->items[2].color, QColor(0xE6, 0x00, 0x12));
    // The name after "with" ties the line to that field.
    EXPECT_EQ(layout->items[2].with_field, QStringLiteral("memo"));
    EXPECT_EQ(layout->items[3].pen, 1);
    // Lower-case hex digits are accepted as well as the upper-case ones above.
    EXPECT_EQ(layout->items[3].color, QColor(Qt::green));
    // An item without a colour option is black.
    EXPECT_EQ(memo.color, QColor(Qt::black));
    EXPECT_EQ(layout->items[4].kind, ReportItem::Kind::Image);
    // An image keeps its file path in the same member that holds the text of other items.
    EXPECT_EQ(layout->items[4].text, QStringLiteral("/clinic/logo.png"));

    // The formatted texts are compared with each other, not with the sample: formatting a layout
    // parsed from formatted text must change nothing more.
    const auto again = Report_Layout_Parse(Report_Layout_Format(*layout));
    ASSERT_TRUE(again);
    EXPECT_EQ(Report_Layout_Format(*again), Report_Layout_Format(*layout));
}

TEST(ReportLayoutFormat, AFontWithoutANameKeepsItsSize)
{
    for (const QString& line : {QStringLiteral("field a 1 2 3 4 font \"\" 20"),
                                QStringLiteral("text 1 2 3 4 \"a\" font \"\" 7.5")}) {
        const auto layout = Report_Layout_Parse(line);
        ASSERT_TRUE(layout) << line.toStdString();
        const auto again = Report_Layout_Parse(Report_Layout_Format(*layout));
        ASSERT_TRUE(again) << line.toStdString();
        // An empty name is a valid value of its own and must not cost the item its size on the way
        // through the formatter.
        EXPECT_EQ(again->items[0].font.name, QString()) << line.toStdString();
        EXPECT_EQ(again->items[0].font.points, layout->items[0].font.points) << line.toStdString();
        // Guards against both sides agreeing on zero.
        EXPECT_GT(again->items[0].font.points, 0) << line.toStdString();
    }
}

TEST(ReportLayoutFormat, RefusesALineThatDoesNotFitAndNamesIt)
{
    const QStringList bad = {
        QStringLiteral("page 1 2 3 4"),                             // unknown item
        QStringLiteral("field a 1 2 3"),                            // a corner short
        QStringLiteral("field a 1 2 3 x"),                          // not a number
        QStringLiteral("field \"a\" 1 2 3 4"),                      // quoted name
        QStringLiteral("text 1 2 3 4 \"open"),                      // unterminated text
        QStringLiteral("text 1 2 3 4"),                             // text missing
        QStringLiteral("field a 1 2 3 4 align middle"),             // not a horizontal alignment
        QStringLiteral("field a 1 2 3 4 font \"ＭＳ 明朝\""),       // font without size
        QStringLiteral("field a 1 2 3 4 bold"),                     // unknown option
        QStringLiteral("font \"ＭＳ 明朝\" 0"),                     // no size
        QStringLiteral("font \"ＭＳ 明朝\" 1000000"),               // larger than the largest
        QStringLiteral("field a 1 2 3 4 font \"x\" 1000.5"),        // the same in a field
        QStringLiteral("font \"ＭＳ 明朝\" nan"),                   // no number
        QStringLiteral("size 297"),                                 // no height
        QStringLiteral("image 1 2 3 4"),                            // no file
        QStringLiteral("field a 1 2 3 4\nfield a 5 6 7 8"),         // the same field twice
        QStringLiteral("line 1 2 3 4 color red"),                   // not #rrggbb
        QStringLiteral("line 1 2 3 4 color #12345"),                // a digit short
        QStringLiteral("line 1 2 3 4 with nothing"),                // no such field
        QStringLiteral("field a 1 2 3 4\nfield b 1 2 3 4 with a"),  // a field with a field
        QStringLiteral("line 1 2 3 4 text \"a\""),                  // a text on anything but a field
        QStringLiteral("box 1 2 3 4 text \"a\""),
        QStringLiteral("text 1 2 3 4 \"a\" text \"b\""),
        QStringLiteral("image 1 2 3 4 \"a.png\" text \"b\""),
    };
    for (const QString& text : bad) {
        QString error;
        EXPECT_FALSE(Report_Layout_Parse(QStringLiteral("font \"ＭＳ 明朝\" 10\n") + text, &error))
            << text.toStdString();
        EXPECT_TRUE(error.startsWith(QStringLiteral("line "))) << error.toStdString();
    }
    QString error;
    EXPECT_FALSE(
        Report_Layout_Parse(QStringLiteral("line 1 2 3 4\nline 1 2 3 4 with b\nfield a 1 2 3 4"), &error));
    EXPECT_EQ(error, QStringLiteral("line 2: line 1 2 3 4 with b"));
    EXPECT_TRUE(
        Report_Layout_Parse(QStringLiteral("line 1 2 3 4 with a\nfield a 1 2 3 4")));  // field after the line
    // The limit is inclusive: 1000 points pass, while 1000.5 was refused above.
    EXPECT_TRUE(Report_Layout_Parse(QStringLiteral("font \"ＭＳ 明朝\" 1000")));
}

TEST(PrinterSettingFormat, WritesAndReadsEveryValue)
{
    TempHome home;
    PrinterSetting setting;
    setting.printer = QStringLiteral("Office Laser");
    setting.output_file = QStringLiteral("/tmp/受付 list.pdf");
    setting.paper_name = QStringLiteral("B5 (JIS)");
    setting.paper_mm = QSizeF(182, 257);
    setting.orientation = QPageLayout::Landscape;
    // Left, top, right and bottom, in the order they are written; four different values would show
    // a swap.
    setting.margins_mm = QMarginsF(1.5, 2, 0, 3.25);
    Printer_Setting_Write(home.file(QStringLiteral("PR_DOUI.PRI")), setting);

    // The bytes fix the key order, the UTF-8 text, the bare line feeds and the numbers without
    // trailing zeros. The paper size stays 182 by 257 although the orientation is landscape.
    EXPECT_EQ(
        Read_File(home.file(QStringLiteral("PR_DOUI.PRI"))),
        QByteArray("printer=Office Laser\noutput=/tmp/受付 list.pdf\npaper=B5 (JIS)\npaper_size=182 257\n"
                   "orientation=landscape\nmargins=1.5 2 0 3.25\n"));
    EXPECT_EQ(Printer_Setting_Read(home.file(QStringLiteral("PR_DOUI.PRI"))), setting);
}

// QString::arg replaces the lowest-numbered marker in the text so far, including one that came in
// with an earlier value. If the file were built by chained arg calls, "receipt%1.pdf" would
// swallow a later value.
TEST(PrinterSettingFormat, NamesHoldingPlaceholdersAreWrittenAsTheyAre)
{
    TempHome home;
    const QString path = home.file(QStringLiteral("PR_MEISAI.PRI"));
    const struct {
        const char* printer;
        const char* output;
        const char* paper;
    } cases[] = {
        {"", "/tmp/receipt%1.pdf", "A4"},
        {"Laser %9", "", "A4"},
        {"", "", "%10 %1%2"},
        {"100%", "/tmp/%L1.pdf", "%%1"},
    };
    for (const auto& c : cases) {
        // Size and orientation stay at their defaults, which must be readable themselves because a
        // setting without a paper size is refused.
        PrinterSetting setting;
        setting.printer = QString::fromUtf8(c.printer);
        setting.output_file = QString::fromUtf8(c.output);
        setting.paper_name = QString::fromUtf8(c.paper);
        setting.margins_mm = QMarginsF(7.5, 0, 0, 10);
        Printer_Setting_Write(path, setting);
        EXPECT_EQ(Printer_Setting_Read(path), setting) << c.printer << c.output << c.paper;
        // The margins come last in the file, so a marker in a name that had taken a later value
        // would show here.
        EXPECT_TRUE(Read_File(path).endsWith("\nmargins=7.5 0 0 10\n")) << c.printer << c.output << c.paper;
    }
}

TEST(PrinterSettingFormat, AFileThatCannotBeReadIsNoSetting)
{
    const QStringList bad = {
        QString(),
        QStringLiteral("\x01\x02garbage"),
        QStringLiteral("paper=A4\norientation=portrait"),                              // no size
        QStringLiteral("paper_size=210\norientation=portrait"),                        // one side
        QStringLiteral("paper_size=210 297\norientation=upright"),                     // unknown orientation
        QStringLiteral("paper_size=210 297\norientation=portrait\nmargins=1 2 3"),     // three margins
        QStringLiteral("paper_size=210 297\norientation=portrait\nmargins=1 2 3 -4"),  // negative margin
        QStringLiteral("paper_size=0 297\norientation=portrait"),                      // no width
    };
    // One bad value refuses the whole text; no setting comes back half filled.
    for (const QString& text : bad)
        EXPECT_FALSE(Printer_Setting_Parse(text)) << text.toStdString();
    EXPECT_FALSE(Printer_Setting_Read(QStringLiteral("/nonexistent/DM.PRI")));

    // Paper size and orientation are enough. Margins fall back to zero and the names to empty, and
    // CR LF line ends are accepted too.
    const auto minimal =
        Printer_Setting_Parse(QStringLiteral("paper_size=210 297\r\norientation=portrait\r\n"));
    ASSERT_TRUE(minimal);
    EXPECT_EQ(minimal->margins_mm, QMarginsF());
    EXPECT_TRUE(minimal->printer.isEmpty() && minimal->output_file.isEmpty());
}
