/*
 * Checks the window that edits the accounting menus: twenty rows of item, price and unit for the
 * page on screen, with buttons to change page, move or delete rows and copy another PC's menus.
 * Edits live in the boxes until a page change or OK stores them in the global kaikei_menu_pages,
 * and Kaikei_Menu_Write then puts those pages into code_table. Cancel drops only what is still in
 * the boxes. Tests therefore add their stored rows first, call Shown_Settings, which reads them,
 * and look at the pages or the table afterwards.
 */
#include "accounting/windows/menu_settings_window.h"
#include "core/app_state.h"
#include "core/forms_state.h"
#include "core/kaikei_menu.h"
#include "core/widgets/input_boxes.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/twips.h"
#include "tests/accounting/windows/accounting_window_fixture.h"
#include "tests/support/input_method.h"
#include "tests/support/other_pc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The window on this PC's menus as the accounting window loaded them.
std::unique_ptr<Form28> Shown_Settings()
{
    // Reads the table anew for each window, so rows a test needs must be stored before this call,
    // and what an earlier window left in memory does not count.
    Kaikei_Menu_Read(computer_name);
    auto settings = std::make_unique<Form28>();
    settings->show();
    if (!QTest::qWaitForWindowExposed(settings.get()))
        qFatal("the menu settings are not shown");
    return settings;
}

void Row_Type(Form28& settings, int row, const QString& item, const QString& price, const QString& unit)
{
    // The boxes are filled one after another, so the row passes through half-filled states.
    // Setting the text is enough for the red marking to follow, without key presses.
    settings.init_kaikei_item[row]->setText(item);
    settings.init_kaikei_price[row]->setText(price);
    settings.init_kaikei_unit[row]->setText(unit);
}

QString Row_Text(const Form28& settings, int row)
{
    return settings.init_kaikei_item[row]->text() + QLatin1Char('|') +
           settings.init_kaikei_price[row]->text() + QLatin1Char('|') +
           settings.init_kaikei_unit[row]->text();
}

bool Row_Red(const Form28& settings, int row)
{
    // True only when all three boxes are red. A false result therefore proves no more than that
    // one of them is not.
    const QColor red = Ole_Color(kColorInputError);
    return Box_Back_Color(settings.init_kaikei_item[row]) == red &&
           Box_Back_Color(settings.init_kaikei_price[row]) == red &&
           Box_Back_Color(settings.init_kaikei_unit[row]) == red;
}

// Rows 0 to 19 filled "item0|0|unit0" and so on.
void Rows_Number(Form28& settings)
{
    // Each text carries its row number, so after a move or a deletion it tells which row it came
    // from.
    for (int row = 0; row < kMenuSettingsRows; ++row)
        Row_Type(settings, row, QStringLiteral("item%1").arg(row), QString::number(row),
                 QStringLiteral("unit%1").arg(row));
}

// Every page's first-display flag, pages 0 to 100.
QString Flags()
{
    QString flags;
    // The position in the string is the page number, so one comparison covers all pages and also
    // catches a flag set on a page the test did not touch.
    for (const KaikeiMenuRec& page : kaikei_menu_pages)
        flags += page.first_display;
    return flags;
}

QString Flags_With(int page)
{
    // Flags_With(4) has its only "1" at position 4. A page below zero gives a string with no flag
    // set.
    QString flags(kKaikeiMenuPageCount, QLatin1Char('0'));
    if (page >= 0)
        flags[page] = QLatin1Char('1');
    return flags;
}

// The stored menu rows of a PC as "no code_text", in order.
QStringList Stored_Rows(const QString& pc)
{
    QStringList rows;
    // The order of rowid shows the order in which the rows were written, and the PC name keeps the
    // menus of other PCs out.
    Recordset rs(
        main_db(),
        QStringLiteral("SELECT no, code_text FROM code_table WHERE code = 'kaikei_menu' AND pc_name = ?"
                       " ORDER BY rowid"),
        {pc});
    for (; !rs.eof(); rs.move_next())
        rows << rs.text(0) + QLatin1Char(' ') + rs.text(1);
    return rows;
}

}  // namespace

class MenuSettingsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        home = std::make_unique<TempHome>();
        // The menus are not read here, because each test first adds its own rows and
        // Shown_Settings reads them.
        Bill_Home_Open(*home);
    }
    void cleanup() { home.reset(); }

    void opensOnPageZeroWithThisPcAlone()
    {
        // The number is "page,line". The text holds the page name, the first-display flag, item,
        // price, quantity and unit, each ended by a comma. Here page 0 has an empty name, and page
        // 4 is named 検査 with its flag set.
        Add_Menu_Row(QStringLiteral("0,0"), QStringLiteral(",0,注射,1500,1,回,"));
        Add_Menu_Row(QStringLiteral("4,0"), QStringLiteral("検査,1,血液,3000,1,回,"));
        {
            auto settings = Shown_Settings();
            QCOMPARE(settings->windowTitle(),
                     QStringLiteral("動物病院支援ソフト「Zolvaro」 - 会計メニュー内容の設定"));
            QVERIFY(forms_state[28].open);
            QCOMPARE(settings->size(), Twips_Size(7110, 8820));
            QCOMPARE(settings->Command4[0]->geometry(), Twips_Rect(120, 150, 915, 285));
            // The page buttons stand seven to a line, 930 twips apart across and 300 down. Button
            // 8 is 7 + 1, so second line and second column; button 19 is 2 × 7 + 5, so third line
            // and sixth column.
            QCOMPARE(settings->Command4[8]->geometry(), Twips_Rect(120 + 930, 150 + 300, 915, 285));
            QCOMPARE(settings->Command4[19]->geometry(), Twips_Rect(120 + 5 * 930, 150 + 600, 915, 285));
            QCOMPARE(settings->init_kaikei_item[0]->geometry().size(), Twips_Size(2625, 285));
            QCOMPARE(settings->init_kaikei_price[1]->geometry().size(), Twips_Size(795, 285));
            QCOMPARE(settings->init_kaikei_unit[19]->geometry().top(), Twips(1920 + 19 * 300));
            QCOMPARE(settings->Check1[7]->toolTip(),
                     QStringLiteral("ｼﾌﾄｷｰを押しながらﾁｪｯｸすると全てが対象。"));
            QCOMPARE(settings->Label1->buddy(), settings->Text4);

            // With no other PC in the table there is nothing to choose or to copy, so both the
            // list and the copy button are off.
            QCOMPARE(settings->Combo1->count(), 1);
            QCOMPARE(settings->Combo1->currentText(), QStringLiteral("PC1"));
            QVERIFY(!settings->Combo1->isEnabled());
            QVERIFY(!settings->Command7->isEnabled());

            QCOMPARE(settings->page_on_screen(), 0);
            QCOMPARE(settings->Text4->text(), QString());
            // Page 0 has a stored row with an empty name, and its button falls back to the index
            // "0". Page 1 has no row at all and was given the name "2", its index plus one.
            QCOMPARE(settings->Command4[0]->text(), QStringLiteral("0"));
            QCOMPARE(settings->Command4[1]->text(), QStringLiteral("2"));
            QCOMPARE(settings->Command4[4]->text(), QStringLiteral("検査"));
            QCOMPARE(Row_Text(*settings, 0), QStringLiteral("注射|1500|回"));
            QCOMPARE(Row_Text(*settings, 1), QStringLiteral("||"));
            QVERIFY(!settings->Check6->isChecked());

            QTest::mouseClick(settings->Command4[4], Qt::LeftButton);
            QCOMPARE(settings->Text4->text(), QStringLiteral("検査"));
            QVERIFY(settings->Check6->isChecked());
            QCOMPARE(Row_Text(*settings, 0), QStringLiteral("血液|3000|回"));
            // Leaving page 0 stored it without a flag, and page 4 kept the one it was read with.
            QCOMPARE(Flags(), Flags_With(4));
        }
        QVERIFY(!forms_state[28].open);
    }

    void otherPcsAreListedAfterThisOne()
    {
        // The two PCs are added in the opposite order to the one expected in the list, so the
        // order of insertion cannot make this pass. This PC keeps place 0.
        Add_Menu_Row(QStringLiteral("0,0"), QStringLiteral("A,0,B,1,1,C,"), QStringLiteral("受付"));
        Add_Menu_Row(QStringLiteral("0,0"), QStringLiteral("A,0,B,1,1,C,"), QStringLiteral("PC0"));
        auto settings = Shown_Settings();
        QCOMPARE(settings->Combo1->count(), 3);
        QCOMPARE(settings->Combo1->itemText(1), QStringLiteral("PC0"));
        QCOMPARE(settings->Combo1->itemText(2), QStringLiteral("受付"));
        QVERIFY(settings->Combo1->isEnabled());
        QVERIFY(settings->Command7->isEnabled());
    }

    void aRowFilledInPartIsRedAndBlocksOk()
    {
        auto settings = Shown_Settings();
        // Item and price without a unit make a partly filled row. OK then neither closes the
        // window nor stores the row.
        Row_Type(*settings, 3, QStringLiteral("注射"), QStringLiteral("1500"), QString());
        QVERIFY(Row_Red(*settings, 3));
        QVERIFY(!Row_Red(*settings, 2));
        QTest::mouseClick(settings->Command2, Qt::LeftButton);
        QVERIFY(settings->isVisible());
        QCOMPARE(kaikei_menu_pages[0].kaikei_item[3], QString());

        settings->init_kaikei_unit[3]->setText(QStringLiteral("回"));
        QVERIFY(!Row_Red(*settings, 3));
        QCOMPARE(Box_Back_Color(settings->init_kaikei_item[3]), Ole_Color(kColorWindow));
        // Any part left over makes the row red again, here price and unit without an item. Only
        // when all three are empty is it a plain blank row.
        settings->init_kaikei_item[3]->clear();
        QVERIFY(Row_Red(*settings, 3));
        settings->init_kaikei_price[3]->clear();
        settings->init_kaikei_unit[3]->clear();
        QVERIFY(!Row_Red(*settings, 3));
    }

    void theFirstDisplayTickClearsEveryOtherPage()
    {
        // Three pages carry the flag at once, a state that the tick box itself does not produce.
        for (int page : {1, 3, 50})
            Add_Menu_Row(QStringLiteral("%1,0").arg(page), QStringLiteral("P,1,A,1,1,B,"));
        {
            auto settings = Shown_Settings();
            QTest::mouseClick(settings->Command4[3], Qt::LeftButton);
            // Only showing page 3 changes no flag: 1, 3 and 50 are still set.
            QCOMPARE(Flags(), Flags_With(1).replace(3, 1, QLatin1Char('1')).replace(50, 1, QLatin1Char('1')));
            // The click takes the flag from the other pages at once, even though it removes the
            // tick. Cancel does not bring those flags back, but it also does not store the missing
            // tick, so page 3 alone keeps its flag.
            QTest::mouseClick(settings->Check6, Qt::LeftButton);
            QVERIFY(!settings->Check6->isChecked());
            QTest::mouseClick(settings->Command3, Qt::LeftButton);
            QVERIFY(!settings->isVisible());
        }
        QCOMPARE(Flags(), Flags_With(3));

        {
            // The menus are read again here, so this part starts from the stored flags and not
            // from the result above.
            auto settings = Shown_Settings();
            QTest::mouseClick(settings->Command4[2], Qt::LeftButton);
            QTest::mouseClick(settings->Check6, Qt::LeftButton);
            // The page change stores the tick of page 2. OK on page 5, which has no tick, must not
            // take it away.
            QTest::mouseClick(settings->Command4[5], Qt::LeftButton);
            QCOMPARE(Flags(), Flags_With(2));
            QTest::mouseClick(settings->Command2, Qt::LeftButton);
        }
        QCOMPARE(Flags(), Flags_With(2));
    }

    void aPageChangeStoresAndCancelKeepsWhatWasStored()
    {
        auto settings = Shown_Settings();
        QTest::mouseClick(settings->Command4[2], Qt::LeftButton);
        settings->Text4->setText(QStringLiteral("手術"));
        QCOMPARE(settings->Command4[2]->text(), QStringLiteral("手術"));
        Row_Type(*settings, 0, QStringLiteral("縫合"), QStringLiteral("8000"), QStringLiteral("回"));
        // This page change is what stores page 2. The row typed on page 5 afterwards is still only
        // in the boxes when the window closes, and it is lost.
        QTest::mouseClick(settings->Command4[5], Qt::LeftButton);
        Row_Type(*settings, 0, QStringLiteral("消える"), QStringLiteral("1"), QStringLiteral("回"));
        settings->close();

        QCOMPARE(kaikei_menu_pages[2].menu_name, QStringLiteral("手術"));
        QCOMPARE(kaikei_menu_pages[2].kaikei_item[0], QStringLiteral("縫合"));
        QCOMPARE(kaikei_menu_pages[5].kaikei_item[0], QString());
    }

    void anEmptiedNameComesBackOnAPageChangeAndOkStoresIt()
    {
        Add_Menu_Row(QStringLiteral("1,0"), QStringLiteral("検査,0,血液,3000,1,回,"));
        auto settings = Shown_Settings();
        QTest::mouseClick(settings->Command4[1], Qt::LeftButton);
        settings->Text4->clear();
        // While the name is empty the button shows the index "1". Changing the page puts the old
        // name back on the button and in the page.
        QCOMPARE(settings->Command4[1]->text(), QStringLiteral("1"));
        QTest::mouseClick(settings->Command4[0], Qt::LeftButton);
        QCOMPARE(settings->Command4[1]->text(), QStringLiteral("検査"));
        QCOMPARE(kaikei_menu_pages[1].menu_name, QStringLiteral("検査"));

        QTest::mouseClick(settings->Command4[1], Qt::LeftButton);
        settings->Text4->clear();
        // OK takes the empty name as it is, unlike the page change above.
        QTest::mouseClick(settings->Command2, Qt::LeftButton);
        QCOMPARE(kaikei_menu_pages[1].menu_name, QString());
    }

    void aShiftClickOnAMarkActsOnAllTwenty()
    {
        auto settings = Shown_Settings();
        // A shift click gives all twenty rows the state of the clicked one. More than one mark
        // turns both move buttons off, because they act on a single row.
        QTest::mouseClick(settings->Check1[3], Qt::LeftButton, Qt::ShiftModifier);
        for (QCheckBox* mark : settings->Check1)
            QVERIFY(mark->isChecked());
        QVERIFY(!settings->Command5->isEnabled());
        QVERIFY(!settings->Command6->isEnabled());

        QTest::mouseClick(settings->Check1[9], Qt::LeftButton, Qt::ShiftModifier);
        for (QCheckBox* mark : settings->Check1)
            QVERIFY(!mark->isChecked());
        QVERIFY(settings->Command5->isEnabled());

        QTest::mouseClick(settings->Check1[1], Qt::LeftButton);
        // With Ctrl held as well the click acts on its own row only. That makes two marks, so
        // moving is off until one of them is removed.
        QTest::mouseClick(settings->Check1[2], Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
        QVERIFY(settings->Check1[1]->isChecked() && settings->Check1[2]->isChecked());
        QVERIFY(!settings->Check1[3]->isChecked());
        QVERIFY(!settings->Command6->isEnabled());
        QTest::mouseClick(settings->Check1[2], Qt::LeftButton);
        QVERIFY(settings->Command6->isEnabled());
    }

    void movingAMarkedRow()
    {
        auto settings = Shown_Settings();
        Rows_Number(*settings);
        // With no row marked, both move buttons can be pressed but change nothing.
        QTest::mouseClick(settings->Command5, Qt::LeftButton);
        QTest::mouseClick(settings->Command6, Qt::LeftButton);
        QCOMPARE(Row_Text(*settings, 0), QStringLiteral("item0|0|unit0"));

        // Command5 moves up and Command6 down. Row 0 cannot go higher and row 19 cannot go lower,
        // so the texts stay, and row 19 also keeps its mark.
        settings->Check1[0]->setChecked(true);
        QTest::mouseClick(settings->Command5, Qt::LeftButton);
        QCOMPARE(Row_Text(*settings, 0), QStringLiteral("item0|0|unit0"));
        settings->Check1[0]->setChecked(false);
        settings->Check1[19]->setChecked(true);
        QTest::mouseClick(settings->Command6, Qt::LeftButton);
        QCOMPARE(Row_Text(*settings, 19), QStringLiteral("item19|19|unit19"));
        QVERIFY(settings->Check1[19]->isChecked());

        settings->Check1[19]->setChecked(false);
        QTest::mouseClick(settings->Check1[4], Qt::LeftButton);
        // Rows 4 and 5 change places and the mark goes along with its text, so a second press
        // would move the same item on.
        QTest::mouseClick(settings->Command6, Qt::LeftButton);
        QCOMPARE(Row_Text(*settings, 4), QStringLiteral("item5|5|unit5"));
        QCOMPARE(Row_Text(*settings, 5), QStringLiteral("item4|4|unit4"));
        QVERIFY(!settings->Check1[4]->isChecked());
        QVERIFY(settings->Check1[5]->isChecked());
    }

    void deletingMarkedRowsMovesTheRestUp()
    {
        auto settings = Shown_Settings();
        Rows_Number(*settings);
        QTest::mouseClick(settings->Check1[2], Qt::LeftButton);
        QTest::mouseClick(settings->Check1[5], Qt::LeftButton);
        QVERIFY(!settings->Command5->isEnabled());
        // Without rows 2 and 5, old row 3 lands on 2, row 6 on 4 and row 19 on 17, which leaves
        // two blank rows at the end. The marks are cleared, and with them the reason for the move
        // buttons to be off.
        QTest::mouseClick(settings->Command1, Qt::LeftButton);
        QCOMPARE(Row_Text(*settings, 1), QStringLiteral("item1|1|unit1"));
        QCOMPARE(Row_Text(*settings, 2), QStringLiteral("item3|3|unit3"));
        QCOMPARE(Row_Text(*settings, 4), QStringLiteral("item6|6|unit6"));
        QCOMPARE(Row_Text(*settings, 17), QStringLiteral("item19|19|unit19"));
        QCOMPARE(Row_Text(*settings, 18), QStringLiteral("||"));
        QCOMPARE(Row_Text(*settings, 19), QStringLiteral("||"));
        for (QCheckBox* mark : settings->Check1)
            QVERIFY(!mark->isChecked());
        QVERIFY(settings->Command5->isEnabled());
    }

    void storedLinesHaveQuantityOneAndTheLinesBeyondStay()
    {
        Add_Menu_Row(QStringLiteral("0,0"), QStringLiteral("P,0,A,1,5,B,"));
        Add_Menu_Row(QStringLiteral("0,25"), QStringLiteral("P,0,遠く,1,7,B,"));
        auto settings = Shown_Settings();
        Row_Type(*settings, 1, QStringLiteral("注射"), QStringLiteral("1,500"), QStringLiteral("回"));
        QTest::mouseClick(settings->Command2, Qt::LeftButton);
        QVERIFY(!settings->isVisible());
        for (int line = 0; line < kMenuSettingsRows; ++line)
            QCOMPARE(kaikei_menu_pages[0].kaikei_amount[line], QStringLiteral("1"));
        QCOMPARE(kaikei_menu_pages[0].kaikei_amount[25], QStringLiteral("7"));
        QCOMPARE(kaikei_menu_pages[0].kaikei_price[1], QStringLiteral("1500"));

        // OK has changed only the pages in memory, and this call writes them to the table. Blank
        // lines also have quantity 1 by now, yet only the three filled lines become rows.
        Kaikei_Menu_Write();
        QCOMPARE(Stored_Rows(QStringLiteral("PC1")),
                 (QStringList{"0,0 P,0,A,1,1,B,", "0,1 P,0,注射,1500,1,回,", "0,25 P,0,遠く,1,7,B,"}));
    }

    void aPriceTypedInFullWidthIsStoredAsANumber()
    {
        const struct {
            QString typed;
            QString stored;
        } cases[] = {
            {QStringLiteral("１５００"), QStringLiteral("1500")},
            {QStringLiteral("１，５００"), QStringLiteral("1500")},
        };
        for (const auto& c : cases) {
            auto settings = Shown_Settings();
            // The price starts empty so that it comes from the input method alone. Item and unit
            // are filled because a partly filled row would block OK.
            Row_Type(*settings, 0, QStringLiteral("注射"), QString(), QStringLiteral("回"));
            Input_Method_Type(settings->init_kaikei_price[0], c.typed);
            QTest::mouseClick(settings->Command2, Qt::LeftButton);
            QCOMPARE(kaikei_menu_pages[0].kaikei_price[0], c.stored);
        }
    }

    void commasAreStoredSoTheRowsReadBackWhole()
    {
        auto settings = Shown_Settings();
        // Commas separate the fields of a stored row, so one inside a text would shift all the
        // fields after it. In names, items and units it becomes the full-width comma. "1,500" is a
        // number and simply loses it, while "1,5x" is not a number and is treated as text.
        settings->Text4->setText(QStringLiteral("A,B"));
        Row_Type(*settings, 0, QStringLiteral("C,D"), QStringLiteral("1,500"), QStringLiteral("E,F"));
        Row_Type(*settings, 1, QStringLiteral("G"), QStringLiteral("1,5x"), QStringLiteral("H"));
        QTest::mouseClick(settings->Command2, Qt::LeftButton);
        Kaikei_Menu_Write();
        Kaikei_Menu_Read(computer_name);
        const KaikeiMenuRec& page = kaikei_menu_pages[0];
        QCOMPARE(page.menu_name, QStringLiteral("A，B"));
        QCOMPARE(page.kaikei_item[0], QStringLiteral("C，D"));
        QCOMPARE(page.kaikei_price[0], QStringLiteral("1500"));
        QCOMPARE(page.kaikei_unit[0], QStringLiteral("E，F"));
        // The quantity stands between price and unit, so finding "1" here shows that no field has
        // shifted.
        QCOMPARE(page.kaikei_amount[0], QStringLiteral("1"));
        QCOMPARE(page.kaikei_price[1], QStringLiteral("1，5x"));
        QCOMPARE(page.kaikei_unit[1], QStringLiteral("H"));
    }

    void anotherPcsMenusBecomeThisPcsAlsoAfterCancel()
    {
        Add_Menu_Row(QStringLiteral("0,0"), QStringLiteral("自分,0,A,1,1,B,"));
        Add_Menu_Row(QStringLiteral("2,0"), QStringLiteral("他,1,C,2,1,D,"), QStringLiteral("PC2"));
        Add_Menu_Row(QStringLiteral("99,0"), QStringLiteral("履歴,0,E,3,1,F,"), QStringLiteral("PC2"));
        {
            auto settings = Shown_Settings();
            settings->Combo1->setCurrentIndex(1);
            // The copy starts from page 2, so that its return to page 0 can be seen.
            QTest::mouseClick(settings->Command4[2], Qt::LeftButton);
            QTest::mouseClick(settings->Command7, Qt::LeftButton);
            QCOMPARE(settings->page_on_screen(), 0);
            // PC2 has nothing stored for page 0, so this page gets the name "1" and blank rows,
            // and the menu this PC had there is gone.
            QCOMPARE(settings->Command4[0]->text(), QStringLiteral("1"));
            QCOMPARE(settings->Command4[2]->text(), QStringLiteral("他"));
            QCOMPARE(settings->Text4->text(), QStringLiteral("1"));
            QCOMPARE(Row_Text(*settings, 0), QStringLiteral("||"));
            // The copy went straight into the pages in memory, and Cancel does not undo it.
            QTest::mouseClick(settings->Command3, Qt::LeftButton);
        }
        Kaikei_Menu_Write();
        // The old row of page 0 is gone from the table. The page has no filled line now and is not
        // written. PC2 keeps its own two rows.
        QCOMPARE(Stored_Rows(QStringLiteral("PC1")),
                 (QStringList{"2,0 他,1,C,2,1,D,", "99,0 履歴,0,E,3,1,F,"}));
        QCOMPARE(Stored_Rows(QStringLiteral("PC2")).size(), 2);
    }

    void aBusyDatabaseWhileLoadingKeepsTheMenus()
    {
        MsgBoxRecorder boxes;
        Add_Menu_Row(QStringLiteral("0,0"), QStringLiteral("自分,0,A,1,1,B,"));
        Add_Menu_Row(QStringLiteral("2,0"), QStringLiteral("他,1,C,2,1,D,"), QStringLiteral("PC2"));
        auto settings = Shown_Settings();
        settings->Combo1->setCurrentIndex(1);
        {
            // The database is held exclusively only inside this block, so the copy fails, and the
            // checks below run once it is free again. The failed read must leave both the pages
            // and the screen on this PC's own menu.
            OtherPcHolding other(OtherPcHolding::Hold::Exclusive);
            QTest::mouseClick(settings->Command7, Qt::LeftButton);
        }
        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.boxes()[0].prompt, kDbBusyMessage);
        QCOMPARE(kaikei_menu_pages[0].menu_name, QStringLiteral("自分"));
        QCOMPARE(kaikei_menu_pages[0].kaikei_item[0], QStringLiteral("A"));
        QCOMPARE(settings->Text4->text(), QStringLiteral("自分"));
    }

    void theAccountingWindowOpensItAndStoresTheMenusWhenItCloses()
    {
        auto bill = Shown_Bill();
        QString opened;
        // The timer has to be set before the click, because the window opens as a modal one and
        // mouseClick does not return until it closes. The function runs inside that window's event
        // loop and ends it by pressing OK.
        QTimer::singleShot(0, [&opened] {
            auto* settings = qobject_cast<Form28*>(QApplication::activeModalWidget());
            if (!settings)
                qFatal("the menu settings did not open");
            opened = settings->objectName();
            Row_Type(*settings, 0, QStringLiteral("初診料"), QStringLiteral("2000"), QStringLiteral("回"));
            settings->Command2->click();
        });
        QTest::mouseClick(bill->Command6, Qt::LeftButton);
        QCOMPARE(opened, QStringLiteral("Form28"));
        // Closing the accounting window writes the menus to the table. Page 0 had no stored row,
        // so it is written under the name "1" that it got when it was read.
        bill->close();
        QCOMPARE(Stored_Rows(QStringLiteral("PC1")), QStringList{"0,0 1,0,初診料,2000,1,回,"});
    }

private:
    std::unique_ptr<TempHome> home;
};

QTEST_MAIN(MenuSettingsWindowTest)
#include "menu_settings_window_test.moc"
