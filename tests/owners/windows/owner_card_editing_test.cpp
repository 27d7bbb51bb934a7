/*
 * Plays a user filling in the owner card: moving between boxes, pressing keys, opening the
 * calendar, taking proposed readings, editing pick lists and looking up an address. Before each
 * test a fresh home is opened and a new card is shown and made active, since much of this
 * behaviour hangs on focus changes. The tests set plain starting values directly and send real
 * events where the card's reaction is in question. Several results are read from the status bar,
 * which the card uses for its messages.
 */
#include "core/ini_files.h"
#include "core/message_table.h"
#include "core/postal_db.h"
#include "core/widgets/input_boxes.h"
#include "owners/postal_builder.h"
#include "owners/windows/owner_card.h"
#include "platform/clock.h"
#include "platform/kana_reading.h"
#include "platform/widgets/accessible_names.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/twips.h"
#include "tests/core/record_rows.h"
#include "tests/owners/windows/owner_card_fixture.h"
#include "tests/support/screen_reader_check.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Japanese text arrives from the input method as committed text.
void Type(QWidget* box, const QString& text)
{
    // The event is delivered at once, so the box has its new text when this returns. Committed
    // text replaces a selection, just as typed keys do.
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(box, &event);
}

QStringList Entries(const QComboBox* list)
{
    // Kept in list order, so that a comparison checks the order of the entries too.
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries << list->itemText(i);
    return entries;
}

// Where the calendar stands in the card's client area: (left, top) in twips.
QPoint Calendar_Place(int left, int top)
{
    // A widget's pos() is in pixels, so the expected place is converted before it is compared.
    return QPoint(Twips(left), Twips(top));
}

}  // namespace

class OwnerCardEditingTest : public QObject {
    Q_OBJECT
private slots:
    // As the program's start-up does, before any window is built.
    void initTestCase() { Accessible_Names_Install(); }

    void init()
    {
        home_ = std::make_unique<TempHome>();
        // The home has to be ready before the card, which reads its pick lists and settings from
        // there.
        Owner_Card_Home_Open(*home_);
        card_ = std::make_unique<Form1>();
        card_->show();
        // Focus and key events reach the boxes reliably only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(card_.get()));
    }
    void cleanup()
    {
        // The card goes first, while the home it works on still exists.
        card_.reset();
        home_.reset();
    }

    void theCardOpensWithTheFocusOnTheTelephoneNumber()
    {
        QCOMPARE(QApplication::focusWidget(), card_->owner_tel1);
        QCOMPARE(card_->size().width(), Twips(14280));
    }

    void enterInABoxPressesNoButton()
    {
        Form1& card = *card_;
        // In a dialog, Enter in a text box would normally press the default button. Making
        // Command1 the default sets up that case on purpose.
        card.Command1->setDefault(true);
        int pressed = 0;
        // Counts clicks on any push button of the card, so a press of another button than Command1
        // is noticed too.
        for (QPushButton* button : card.findChildren<QPushButton*>())
            connect(button, &QPushButton::clicked, &card, [&pressed] { ++pressed; });
        // One box of the owner's part and one of the pet's stand for the rest.
        for (QWidget* box : {static_cast<QWidget*>(card.owner_tel1), static_cast<QWidget*>(card.pet_name)}) {
            box->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(box, Qt::Key_Return);
        }
        QCOMPARE(pressed, 0);
        QVERIFY(card.isVisible());
    }

    void enteringABoxSelectsItsText()
    {
        Form1& card = *card_;
        card.pet_weight->setText(QStringLiteral("5.5"));
        card.pet_birthday->setText(QStringLiteral("2010.04.05"));
        QTest::keyClick(card.owner_tel1, Qt::Key_Tab);
        // Qt itself selects a line edit's text when Tab enters it, but not for this focus reason,
        // so the selection seen here is the card's doing.
        card.pet_weight->setFocus(Qt::OtherFocusReason);
        QCOMPARE(card.pet_weight->selectedText(), QStringLiteral("5.5"));
        card.pet_birthday->setFocus(Qt::OtherFocusReason);
        QCOMPARE(card.pet_birthday->selectedText(), QStringLiteral("2010.04.05"));

        // The chart number selects its text on a click too.
        card.owner_no->setText(QStringLiteral("77"));
        // In a plain line edit a click only places the cursor and leaves nothing selected.
        QTest::mouseClick(card.owner_no, Qt::LeftButton);
        QCOMPARE(card.owner_no->selectedText(), QStringLiteral("77"));
    }

    void theCalendarOpensOnTheBoxsDateAndFillsIt()
    {
        Form1& card = *card_;
        card.pet_birthday->setText(QStringLiteral("2010.04.05"));
        QTest::mouseDClick(card.pet_birthday, Qt::LeftButton);
        QVERIFY(card.MonthView1->isVisible());
        QCOMPARE(card.MonthView1->selectedDate(), QDate(2010, 4, 5));
        // The calendar stands at a place that belongs to the box clicked; the rabies box below
        // gives another one.
        QCOMPARE(card.MonthView1->pos(), Calendar_Place(1680, 4890));

        // A second double-click hides it, set for the box clicked last.
        QTest::mouseDClick(card.pet_rabies_entry_day, Qt::LeftButton);
        // The calendar is closed by this double-click but already set for the new box; it takes a
        // third one to show it there.
        QVERIFY(!card.MonthView1->isVisible());
        QCOMPARE(card.MonthView1->selectedDate(), QDate(2021, 1, 1));  // an empty box: today
        QTest::mouseDClick(card.pet_rabies_entry_day, Qt::LeftButton);
        QVERIFY(card.MonthView1->isVisible());
        QCOMPARE(card.MonthView1->pos(), Calendar_Place(7680, 3690));

        // Setting the date from code does not send the clicked signal, so it is sent by hand,
        // after the selection as with a real click.
        card.MonthView1->setSelectedDate(QDate(2011, 3, 3));
        emit card.MonthView1->clicked(QDate(2011, 3, 3));
        // The date goes to the box double-clicked last, in the dotted form of the screen, and the
        // birthday keeps its own.
        QCOMPARE(card.pet_rabies_entry_day->text(), QStringLiteral("2011.03.03"));
        QCOMPARE(card.pet_birthday->text(), QStringLiteral("2010.04.05"));
        QVERIFY(!card.MonthView1->isVisible());
    }

    void escapeHidesTheCalendarAndNoKeyClosesOrSavesTheCard()
    {
        Form1& card = *card_;
        // Taken before any key is pressed. A save reports in this panel, so an unchanged text at
        // the end shows that none was tried.
        const QString note = card.StatusBar1_Panel1->text();
        QTest::mouseDClick(card.pet_castration_day, Qt::LeftButton);
        QVERIFY(card.MonthView1->isVisible());
        // The focus is moved off the calendar first: Escape has to hide it from any other box too.
        card.owner_name->setFocus();
        QTest::keyClick(card.owner_name, Qt::Key_Escape);
        QVERIFY(!card.MonthView1->isVisible());
        QVERIFY(card.isVisible());

        QTest::keyClick(card.owner_name, Qt::Key_Return);
        // With no calendar left to hide, Escape must do nothing, although a dialog would normally
        // close on it.
        QTest::keyClick(card.owner_name, Qt::Key_Escape);
        QVERIFY(card.isVisible());
        QCOMPARE(card.StatusBar1_Panel1->text(), note);
    }

    void todayReplacesTheFirstVisit()
    {
        // Starts with another date, to show that the button overwrites a filled box. Today is 1
        // January 2021 in these tests.
        card_->pet_first_medical_day->setText(QStringLiteral("2019.05.05"));
        QTest::mouseClick(card_->pet_first_medical_today, Qt::LeftButton);
        QCOMPARE(card_->pet_first_medical_day->text(), QStringLiteral("2021.01.01"));
    }

    void theReadingIsProposedFromTheName()
    {
        // Readings come from a dictionary that a machine may lack; the test is then skipped and
        // not failed.
        if (!KanaReader().available())
            QSKIP("MeCab's dictionary is not installed");
        Form1& card = *card_;
        Type(card.owner_name, QStringLiteral("山田太郎"));
        // Entering the reading box is what makes the proposal. It arrives selected, so that typing
        // replaces a wrong one.
        card.owner_name_kana->setFocus();
        QCOMPARE(card.owner_name_kana->text(), QStringLiteral("ヤマダタロウ"));
        QCOMPARE(card.owner_name_kana->selectedText(), QStringLiteral("ヤマダタロウ"));

        // A reading already there is only selected.
        card.owner_name->setFocus();
        // Differs on purpose from ヤマダタロウ, which the name would give, so a second proposal would be
        // noticed.
        card.owner_name_kana->setText(QStringLiteral("ヤマダ"));
        card.owner_name_kana->setFocus();
        QCOMPARE(card.owner_name_kana->text(), QStringLiteral("ヤマダ"));

        // A change of the name empties the reading; the next entry proposes it anew.
        card.owner_name->setFocus();
        // The name's text is selected on entry, so 花子 replaces 山田太郎 and does not follow it; the
        // new reading is therefore ハナコ alone.
        Type(card.owner_name, QStringLiteral("花子"));
        QCOMPARE(card.owner_name_kana->text(), QString());
        card.owner_name_kana->setFocus();
        QCOMPARE(card.owner_name_kana->text(), QStringLiteral("ハナコ"));
    }

    void leavingTheReadingMakesItFullWidthKatakana_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("hiragana") << QStringLiteral("やまだ") << QStringLiteral("ヤマダ");
        // Four half-width characters become three: the separate voicing mark joins its ﾀ to make
        // ダ.
        QTest::newRow("half-width kana") << QStringLiteral("ﾔﾏﾀﾞ") << QStringLiteral("ヤマダ");
        // The space is widened along with the letters and the digit.
        QTest::newRow("narrow") << QStringLiteral("ABC 1") << QStringLiteral("ＡＢＣ　１");
    }
    void leavingTheReadingMakesItFullWidthKatakana()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Form1& card = *card_;
        card.owner_name->setText(QStringLiteral("山田"));
        card.owner_name_kana->setFocus();
        // Entering the box may already have proposed a reading for 山田. It is cleared, so that the
        // result comes from the typed text alone, with or without a dictionary.
        card.owner_name_kana->clear();
        Type(card.owner_name_kana, typed);
        // The text is converted when the focus leaves the box, not while typing.
        QTest::keyClick(card.owner_name_kana, Qt::Key_Tab);
        QCOMPARE(card.owner_name_kana->text(), kept);
    }

    void untickingTheInsuranceLocksItsNumber()
    {
        Form1& card = *card_;
        card.pet_health_insurance_no->setText(QStringLiteral("H-1"));
        QVERIFY(!card.pet_health_insurance_no->isReadOnly());  // no change of the box yet

        // The first click ticks the insurance and the second unticks it; only the unticking locks
        // the number.
        QTest::mouseClick(card.pet_health_insurance, Qt::LeftButton);
        QVERIFY(card.pet_health_insurance->isChecked());
        QVERIFY(!card.pet_health_insurance_no->isReadOnly());
        QTest::mouseClick(card.pet_health_insurance, Qt::LeftButton);
        QVERIFY(card.pet_health_insurance_no->isReadOnly());
        QCOMPARE(Box_Back_Color(card.pet_health_insurance_no), Ole_Color(0xC0C0C0));
        // Locking keeps the number and only bars changes to it: the key typed next must not add
        // its 9.
        QCOMPARE(card.pet_health_insurance_no->text(), QStringLiteral("H-1"));
        QTest::keyClicks(card.pet_health_insurance_no, QStringLiteral("9"));
        QCOMPARE(card.pet_health_insurance_no->text(), QStringLiteral("H-1"));

        QTest::mouseClick(card.pet_health_insurance, Qt::LeftButton);
        QVERIFY(!card.pet_health_insurance_no->isReadOnly());
        // Ticking again undoes both signs of the lock, the read-only state and the grey
        // background.
        QCOMPARE(Box_Back_Color(card.pet_health_insurance_no), Ole_Color(kColorWindow));
    }

    void thePickListButtonsAddAndDeleteEntries()
    {
        Form1& card = *card_;
        card.pet_kind->setCurrentText(QStringLiteral("柴"));
        QTest::mouseClick(card.pet_kind_add, Qt::LeftButton);
        card.pet_kind->setCurrentText(QStringLiteral("秋田"));
        QTest::mouseClick(card.pet_kind_add, Qt::LeftButton);
        // The second click for 秋田 adds nothing: the list and the table both stay at two entries.
        QTest::mouseClick(card.pet_kind_add, Qt::LeftButton);
        QCOMPARE(Entries(card.pet_kind), (QStringList{QStringLiteral("柴"), QStringLiteral("秋田")}));
        QCOMPARE(Row_Count(QStringLiteral("code_table"), QStringLiteral("code = 'pet_kind'")), 2);
        QCOMPARE(card.pet_kind->currentText(), QStringLiteral("秋田"));

        // The button deletes the entry that stands in the box, here 秋田. The box is then left empty
        // and does not jump to 柴.
        QTest::mouseClick(card.pet_kind_delete, Qt::LeftButton);
        QCOMPARE(Entries(card.pet_kind), QStringList{QStringLiteral("柴")});
        QCOMPARE(card.pet_kind->currentText(), QString());
        // The pick lists share code_table and are told apart by its code column, so another list
        // must not change.
        QCOMPARE(Entries(card.pet_sex), QStringList{});
    }

    void aPickListEntryIsAddedInTheCodePagesFormsOrNotAtAll()
    {
        Form1& card = *card_;
        card.pet_kind->setCurrentText(QStringLiteral("柴〜"));
        QTest::mouseClick(card.pet_kind_add, Qt::LeftButton);
        // The typed wave dash is stored as the full-width tilde, the form that the Japanese
        // Windows code page uses.
        QCOMPARE(Entries(card.pet_kind), QStringList{QStringLiteral("柴～")});

        // The dog sign has no counterpart in the code page. The whole entry is refused and the box
        // marked, and nothing is stored with the sign left out.
        card.pet_kind->setCurrentText(QStringLiteral("柴🐕"));
        QTest::mouseClick(card.pet_kind_add, Qt::LeftButton);
        QCOMPARE(card.StatusBar1_Panel1->text(), QStringLiteral("E300-000 入力値不正、または未入力です。"));
        QCOMPARE(Box_Back_Color(card.pet_kind), Ole_Color(kColorInputError));
        QCOMPARE(Row_Count(QStringLiteral("code_table"), QStringLiteral("code = 'pet_kind'")), 1);
    }

    void everyInputHasANameOfItsOwn()
    {
        Form1& card = *card_;
        card.pet_kind->setCurrentText(QStringLiteral("柴"));  // a value is no name
        // Asks through Qt's accessibility interface, as a screen reader would, and so also gets
        // names that are not set on the widget itself.
        const auto name = [](QWidget* box) {
            return QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
        };
        QStringList names;
        for (QWidget* box : card.findChildren<QWidget*>()) {
            const bool input = qobject_cast<QAbstractButton*>(box) || qobject_cast<QLineEdit*>(box) ||
                               qobject_cast<QComboBox*>(box) || qobject_cast<QPlainTextEdit*>(box);
            // Hidden inputs are left out, since a user cannot reach them.
            if (!input || !box->isVisibleTo(&card))
                continue;
            // A pick list's typing box is named as its list.
            if (auto* list = qobject_cast<QComboBox*>(box->parentWidget()); list && list->lineEdit() == box) {
                QCOMPARE(name(box), name(list));
                continue;
            }
            QVERIFY2(!name(box).isEmpty(), qPrintable(box->objectName()));
            // Names must differ within the card: two buttons both called 登録 could not be told
            // apart by ear.
            QVERIFY2(!names.contains(name(box)), qPrintable(name(box)));
            names << name(box);
        }
        QCOMPARE(name(card.pet_kind), QStringLiteral("品種"));
        // A button beside a list carries the list's caption before its own text, which keeps the
        // add and delete buttons of different lists apart.
        QCOMPARE(name(card.pet_kind_add), QStringLiteral("品種 登録"));
        QCOMPARE(name(card.pet_kind_delete), QStringLiteral("品種 削除"));
        QCOMPARE(name(card.owner_name), QStringLiteral("名前"));
        QCOMPARE(name(card.owner_name_kana), QStringLiteral("ﾌﾘｶﾞﾅ"));
        QCOMPARE(name(card.pet_health_insurance_no), QStringLiteral("保険番号"));
        QCOMPARE(name(card.pet_health_insurance_limit), QStringLiteral("保険期限"));
        // The chosen entry is given as the value, separate from the name.
        QCOMPARE(QAccessible::queryAccessibleInterface(card.pet_kind)->text(QAccessible::Value),
                 QStringLiteral("柴"));
        // A shown value is named by its caption too.
        QCOMPARE(Values_Unread(card), QStringList());
        QCOMPARE(card.owner_pet_number->accessibleName(), QStringLiteral("ペット数"));
    }

    void leavingThePostalCodeFillsTheAddress()
    {
        // Builds a postal database with a single address for one region and leaves the others
        // empty. It has to be in place before Postal_DB_Init runs.
        Postal_DB_Build(2,
                        {{QStringLiteral("13"), QStringLiteral("1234567"), QStringLiteral("東京都"),
                          QStringLiteral("千代田区"), QStringLiteral("千代田")}},
                        db_setting.db_folder);
        Postal_DB_Init();
        Form1& card = *card_;
        card.owner_post->setFocus();
        // Typed with a hyphen while the database holds seven plain digits, so the card has to
        // match the two forms.
        QTest::keyClicks(card.owner_post, QStringLiteral("123-4567"));
        QTest::keyClick(card.owner_post, Qt::Key_Tab);
        // The address arrives after the Tab has been handled, so the check repeats until it is
        // there. It joins prefecture, city and town; the focus then moves on to the second address
        // line.
        QTRY_COMPARE(card.owner_addr1->text(), QStringLiteral("東京都千代田区千代田"));
        QCOMPARE(QApplication::focusWidget(), card.owner_addr2);

        // Switched off, leaving the box changes nothing.
        card.owner_addr1->setText(QStringLiteral("前の住所"));
        card.Check1->setChecked(true);
        card.owner_post->setFocus();
        QTest::keyClick(card.owner_post, Qt::Key_Tab);
        // A lookup would come only after the Tab, so the event loop gets a moment to run; without
        // it the next check would pass too early.
        QTest::qWait(10);
        QCOMPARE(card.owner_addr1->text(), QStringLiteral("前の住所"));

        // A code of a region whose database is empty is named in the status bar.
        card.Check1->setChecked(false);
        card.owner_post->setText(QStringLiteral("900-0001"));
        card.owner_post->setFocus();
        QTest::keyClick(card.owner_post, Qt::Key_Tab);
        QTRY_COMPARE(
            card.StatusBar1_Panel1->text(),
            QStringLiteral("E000-000 この地域の郵便番号データベースが空です。該当データは存在しません。"));
        // A failed lookup reports itself but leaves the address already entered alone.
        QCOMPARE(card.owner_addr1->text(), QStringLiteral("前の住所"));
    }

private:
    // Declared before the card, so that the card is destroyed first even where cleanup has not
    // run.
    std::unique_ptr<TempHome> home_;
    std::unique_ptr<Form1> card_;
};

QTEST_MAIN(OwnerCardEditingTest)
#include "owner_card_editing_test.moc"
