/*
 * Checks the texts that Qt's accessibility layer hands on for a ValueLabel and a QComboBox, asking
 * through QAccessibleInterface as a screen reader would. Accessible_Names_Install runs once before
 * the tests. Each test then fills a widget, without showing it, and reads back its name and its
 * content.
 */
#include "platform/widgets/accessible_names.h"
#include "platform/widgets/value_label.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

QAccessibleInterface* Interface(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

}  // namespace

// What screen readers are handed for a shown value and for a list.
class ScreenReaderNamesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Accessible_Names_Install(); }

    void aValueIsNamedByItsCaptionAndDescribedByWhatItShows()
    {
        // Text and tip are joined by a line break when both are set. With one of them empty the
        // other stands alone, without a stray line break.
        const struct {
            QString text, tip, description;
        } cases[] = {
            {QStringLiteral("12,345"), QString(), QStringLiteral("12,345")},
            {QStringLiteral("2024.05.01"), QStringLiteral("ﾀﾞﾌﾞﾙｸﾘｯｸでｶﾚﾝﾀﾞｰ表示。"),
             QStringLiteral("2024.05.01\nﾀﾞﾌﾞﾙｸﾘｯｸでｶﾚﾝﾀﾞｰ表示。")},
            {QString(), QStringLiteral("ﾀﾞﾌﾞﾙｸﾘｯｸでｶﾚﾝﾀﾞｰ表示。"), QStringLiteral("ﾀﾞﾌﾞﾙｸﾘｯｸでｶﾚﾝﾀﾞｰ表示。")},
        };
        for (const auto& c : cases) {
            ValueLabel value;
            value.setAccessibleName(QStringLiteral("金額合計"));
            value.setText(c.text);
            value.setToolTip(c.tip);
            QCOMPARE(Interface(&value)->text(QAccessible::Name), QStringLiteral("金額合計"));
            QCOMPARE(Interface(&value)->text(QAccessible::Description), c.description);
            QCOMPARE(Interface(&value)->role(), QAccessible::StaticText);
        }
    }

    void aListHandsItsCurrentEntryOnAsItsTextUnderItsOwnName()
    {
        // An editable list holds a line edit and a plain one does not, yet both must offer a text
        // interface.
        for (const bool editable : {false, true}) {
            QComboBox list;
            list.setEditable(editable);
            list.addItems({QStringLiteral("電話番号"), QStringLiteral("飼主名")});
            list.setAccessibleName(QStringLiteral("検索項目"));
            list.setCurrentIndex(1);
            // Fetched once and used again after the index changes, so it has to give the entry
            // current at the time of asking: 飼主名 first, then 電話番号.
            QAccessibleTextInterface* text = Interface(&list)->textInterface();
            QVERIFY(text);
            QCOMPARE(Interface(&list)->text(QAccessible::Name), QStringLiteral("検索項目"));
            QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("飼主名"));
            list.setCurrentIndex(0);
            QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("電話番号"));
            QCOMPARE(Interface(&list)->text(QAccessible::Value), QStringLiteral("電話番号"));
        }
    }
};

QTEST_MAIN(ScreenReaderNamesTest)
#include "screen_reader_names_test.moc"
