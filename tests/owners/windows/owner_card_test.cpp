/*
 * Drives the owner card as a user would, with clicks, typed text and menus, and checks the status
 * bar, the painted boxes, the shared records and the rows of the database. Every test gets a fresh
 * home with the clock at 2021/01/01; to show a stored owner it adds the rows, reads them into
 * owner_record and pet_record, and only then builds the card, which takes its contents from those
 * records. Saves and deletions are checked on both sides: what the card shows, and what the tables
 * hold. Modal windows and questions are answered by something set up before the click, since the
 * click does not return until they close.
 */
#include "owners/windows/owner_card.h"
#include "core/categories.h"
#include "core/forms_state.h"
#include "core/handover.h"
#include "core/message_table.h"
#include "core/owner_lock.h"
#include "core/owner_lock_holder.h"
#include "core/print_settings.h"
#include "core/visit_dates.h"
#include "core/widgets/flex_grid.h"
#include "core/widgets/input_boxes.h"
#include "platform/clock.h"
#include "platform/fatal_error.h"
#include "platform/widgets/colors.h"
#include "reservations/windows/quick_reservation.h"
#include "reservations/windows/reservation_book.h"
#include "tests/core/record_rows.h"
#include "tests/owners/windows/owner_card_fixture.h"
#include "tests/support/input_method.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/print_capture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>

namespace {

// The same number that Fill_New_Card types, so a card filled by it meets the rows stored under
// this key.
const QString kTel = QStringLiteral("03-1234-5678");
const QString kNote =
    QStringLiteral("N000-101 ｢各種予防、診断内容、画像｣欄は、ペット情報入力し反映ボタン押下後に利用可能。");
const QString kRefused = QStringLiteral("E300-000 入力値不正、または未入力です。");
const QString kSaved = QStringLiteral("N000-000 入力情報を反映しました。正常終了。");
const QString kNoDate = QStringLiteral("----.--.--");

// The constants are colour values that go through Ole_Color before they can be compared with what
// the box reports.
bool Painted(const QWidget* box, quint32 color)
{
    return Box_Back_Color(box) == Ole_Color(color);
}

// The names of the boxes of the card painted in a colour.
QStringList Painted_Boxes(const Form1& card, quint32 color)
{
    QStringList names;
    for (QWidget* box : card.findChildren<QWidget*>()) {
        // Limited to the kinds of box a user fills in, so labels and buttons that happen to have
        // the colour do not turn up. Unnamed children are left out too, as they could not be told
        // apart in the result.
        const bool input = qobject_cast<QLineEdit*>(box) || qobject_cast<QComboBox*>(box) ||
                           qobject_cast<QPlainTextEdit*>(box) || qobject_cast<QCheckBox*>(box) ||
                           qobject_cast<QRadioButton*>(box);
        if (input && !box->objectName().isEmpty() && Painted(box, color))
            names << box->objectName();
    }
    // Children come in the order of the widget tree; sorting makes the result independent of it.
    // Expected lists therefore go through Sorted().
    names.sort();
    return names;
}

QStringList Sorted(QStringList names)
{
    names.sort();
    return names;
}

// Gives the first column of the first row found. Table, column and condition become part of the
// SQL text, while the values are bound through params, one for each "?" in the condition.
QString Stored(const QString& table, const QString& column, const QString& where, const QVariantList& params)
{
    const Recordset rs(main_db(),
                       QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table +
                           QStringLiteral(" WHERE ") + where,
                       params);
    // A missing row gives "(no row)", so it cannot be taken for a row whose column is empty.
    return rs.eof() ? QStringLiteral("(no row)") : rs.text(0);
}

// A pet is found by its owner's number and its name together; the same name under another number
// is a different row.
QString Stored_Pet(const QString& column, const QString& tel = kTel,
                   const QString& pet = QStringLiteral("ポチ"))
{
    return Stored(QStringLiteral("pet_table"), column, QStringLiteral("pet_owner_tel1 = ? AND pet_name = ?"),
                  {tel, pet});
}

// What the main window does before it opens the card for a row of its list.
void Current_Owner_And_Pet(const QString& tel, const QString& pet)
{
    // The order matters: the pet is read with the owner's record at hand, and the schedule with
    // the keys of both records. Call this after the rows are in place and before the card is
    // built, or the card shows the earlier state.
    Owner_Read(tel, QStringLiteral("="), owner_record);
    Pet_Read(tel, pet, QStringLiteral("eq"), owner_record, pet_record);
    Pet_Schedule_Read(owner_record.owner_tel1, pet_record.pet_name);
}

// An owner with a full pet row and reservations.
void Add_Stored_Owner_With_Pet()
{
    // The owner must not be missing when the pet is shown, so both are stored. The values are
    // picked for the tests that follow: the birthday makes the pet exactly 16 on the fixed day,
    // and the weight 5 is what a redraw brings back after an edit.
    Add_Owner(kTel, QStringLiteral("山田"));
    Db_Execute(
        main_db(),
        QStringLiteral("INSERT INTO pet_table (pet_owner_tel1, pet_name, pet_no, pet_animal_kind, pet_kind,"
                       " pet_sex, pet_color_of_hair, pet_blood_type, pet_birthday, pet_weight,"
                       " pet_health_insurance, pet_health_insurance_no, pet_doctor, pet_rabies,"
                       " pet_rabies_entry_day, pet_memo)"
                       " VALUES (?, 'ポチ', '0', '犬', '柴', 'オス', '茶', 'A', '20050101', '5', '1', 'H-1',"
                       " '佐藤', 'continu', '20100405', 'よく吠える')"),
        {kTel});
    // Both rows are of category 1, on either side of the fixed day: the visit of 2020/11/20
    // becomes the last visit on the card, the booking of 2021/03/01 the next reservation. The
    // other categories stay without dates.
    Add_Reservation(kTel, QStringLiteral("ポチ"), QStringLiteral("1"), QStringLiteral("20201120"),
                    QStringLiteral("来院済"));
    Add_Reservation(kTel, QStringLiteral("ポチ"), QStringLiteral("1"), QStringLiteral("20210301"),
                    QStringLiteral("予約"));
}

}  // namespace

class OwnerCardTest : public QObject {
    Q_OBJECT
private slots:
    // The home is made anew for each test, so rows, records and locks of one test do not reach the
    // next.
    void init()
    {
        home_ = std::make_unique<TempHome>();
        Owner_Card_Home_Open(*home_);
    }
    void cleanup() { home_.reset(); }

    // With empty records the card opens for a new owner: the category buttons are off and the note
    // in the status bar tells why.
    void aNewCardShowsTheNoteAndNoCategories()
    {
        Form1 card;
        QVERIFY(forms_state[1].open);
        QVERIFY(card.windowTitle().endsWith(QStringLiteral(" - 飼主とペットの情報")));
        QCOMPARE(card.StatusBar1_Panel1->text(), kNote);
        QCOMPARE(card.owner_pet_number->text(), QStringLiteral("0"));
        QVERIFY(card.pet_rabies_none->isChecked());
        // Seven categories, each with a button, a last visit and a next reservation under the same
        // index.
        for (int i = 0; i < 7; ++i) {
            QVERIFY(!card.Command5[i]->isEnabled());
            QCOMPARE(card.reservation_come[i]->text(), kNoDate);
            QCOMPARE(card.reservation_next[i]->text(), kNoDate);
        }
        // Looks through all line edits by the prefix of their names, so a box added later under
        // the same naming is covered without a change here.
        for (QLineEdit* box : card.findChildren<QLineEdit*>()) {
            if (box->objectName().startsWith(QLatin1String("owner_")) ||
                box->objectName().startsWith(QLatin1String("pet_")))
                QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        }

        // done() ends the card without an event loop. The open flag must fall at this point, while
        // the object itself still exists.
        card.done(QDialog::Rejected);
        QVERIFY(!forms_state[1].open);
    }

    // Follows the stored rows to the screen: dates kept as eight digits appear with points, and
    // flags and words become checked buttons, such as 'continu' for pet_rabies_continu.
    void anOwnerWithAPetShowsThePetAndItsDates()
    {
        Add_Stored_Owner_With_Pet();
        Current_Owner_And_Pet(kTel, QStringLiteral("ポチ"));
        Form1 card;

        QCOMPARE(card.StatusBar1_Panel1->text(), QString());
        for (QPushButton* button : card.Command5)
            QVERIFY(button->isEnabled());
        QCOMPARE(card.owner_tel1->text(), kTel);
        QCOMPARE(card.owner_name_kana->text(),
                 QStringLiteral("ヤマダ"));  // not emptied by the name written first
        QVERIFY(card.owner_dm->isChecked());
        QCOMPARE(card.owner_pet_number->text(), QStringLiteral("1"));
        QCOMPARE(card.pet_kind->currentText(), QStringLiteral("柴"));
        QCOMPARE(card.pet_birthday->text(), QStringLiteral("2005.01.01"));
        // From January 2005 to January 2021 are 192 months, which make 16 full years.
        QCOMPARE(card.pet_age->text(), QStringLiteral("( 16才 )"));
        QCOMPARE(card.pet_rabies_entry_day->text(), QStringLiteral("2010.04.05"));
        QVERIFY(card.pet_rabies_continu->isChecked());
        QVERIFY(card.pet_health_insurance->isChecked());
        QCOMPARE(card.pet_memo->toPlainText(), QStringLiteral("よく吠える"));
        QCOMPARE(card.reservation_come[1]->text(), QStringLiteral("2020.11.20"));
        QCOMPARE(card.reservation_next[1]->text(), QStringLiteral("2021.03.01"));
        QCOMPARE(card.reservation_come[0]->text(), kNoDate);
        QCOMPARE(card.reservation_next[0]->text(), kNoDate);
    }

    // The age comes from the difference in calendar months divided by 12, without the day. Born on
    // 2020/01/31 the pet is 12 months old on 2021/01/01 and shown as 1, although its birthday is
    // still 30 days off; born on 2020/12/31 it is 1 month old and shown as 0.
    void theAgeCountsCalendarMonths_data()
    {
        QTest::addColumn<QString>("birthday");
        QTest::addColumn<QString>("age");
        QTest::newRow("twelve months") << QStringLiteral("20200131") << QStringLiteral("( 1才 )");
        QTest::newRow("one month") << QStringLiteral("20201231") << QStringLiteral("( 0才 )");
        QTest::newRow("no birthday") << QString() << QString();
    }
    void theAgeCountsCalendarMonths()
    {
        QFETCH(QString, birthday);
        QFETCH(QString, age);
        Add_Owner(kTel);
        Add_Pet(kTel, QStringLiteral("ポチ"));
        // Needs no condition, as the pet just added is the sole row. It has to come before the
        // record is read.
        Db_Execute(main_db(), QStringLiteral("UPDATE pet_table SET pet_birthday = ?"), {birthday});
        Current_Owner_And_Pet(kTel, QStringLiteral("ポチ"));
        Form1 card;
        QCOMPARE(card.pet_age->text(), age);
    }

    // Puts three mistakes of two kinds on one card: an empty line edit, an empty pick list and a
    // day that does not exist. All three must be marked by one click, not one after the other.
    void aSaveWithMissingBoxesIsRefusedAndWritesNothing()
    {
        Form1 card;
        Fill_New_Card(card);
        card.owner_addr2->clear();
        card.pet_doctor->setCurrentText(QString());
        card.pet_castration_day->setText(QStringLiteral("2024.02.30"));

        QTest::mouseClick(card.Command1, Qt::LeftButton);
        QCOMPARE(card.StatusBar1_Panel1->text(), kRefused);
        QCOMPARE(Painted_Boxes(card, kColorInputError),
                 Sorted({QStringLiteral("owner_addr2"), QStringLiteral("pet_doctor"),
                         QStringLiteral("pet_castration_day")}));
        QCOMPARE(Row_Count(QStringLiteral("owner_table")), 0);
        QCOMPARE(Row_Count(QStringLiteral("pet_table")), 0);
        // Texts typed into the pick lists are kept in code_table under the name of their box. A
        // refused save must not leave them there either.
        QCOMPARE(Row_Count(QStringLiteral("code_table"), QStringLiteral("code LIKE 'pet_%'")), 0);
        QCOMPARE(owner_record.found, 0);
        QCOMPARE(pet_record.found, 0);
        // The user's typing survives the refusal, so that the marked boxes alone need correcting.
        QCOMPARE(card.owner_tel1->text(), kTel);

        // A click on the status bar takes the marks away and keeps the texts.
        QTest::mouseClick(card.StatusBar1_Panel1, Qt::LeftButton);
        QCOMPARE(card.StatusBar1_Panel1->text(), QString());
        QVERIFY(Painted_Boxes(card, kColorInputError).isEmpty());
        QCOMPARE(card.pet_castration_day->text(), QStringLiteral("2024.02.30"));
    }

    // One click stores the owner, the pet and the new entries of the pick lists, then turns the
    // card from a new one into that of a stored owner, with the category buttons on.
    void aNewOwnerAndPetAreSavedTogether()
    {
        Form1 card;
        Fill_New_Card(card);
        card.pet_blood_type->setCurrentText(QStringLiteral("A"));
        // A leap day, which must pass as a real date. From February 2020 to January 2021 are 11
        // months, hence the age 0 below.
        card.pet_birthday->setText(QStringLiteral("2020.02.29"));
        card.pet_rabies_continu->setChecked(true);

        QTest::mouseClick(card.Command1, Qt::LeftButton);
        QCOMPARE(card.StatusBar1_Panel1->text(), kSaved);
        QCOMPARE(Stored(QStringLiteral("owner_table"), QStringLiteral("owner_dm"),
                        QStringLiteral("owner_tel1 = ?"), {kTel}),
                 QStringLiteral("0"));
        QCOMPARE(Stored_Pet(QStringLiteral("pet_no")), QStringLiteral("0"));
        QCOMPARE(Stored_Pet(QStringLiteral("pet_birthday")), QStringLiteral("20200229"));
        QCOMPARE(Stored_Pet(QStringLiteral("pet_rabies")), QStringLiteral("continu"));
        QCOMPARE(Stored_Pet(QStringLiteral("pet_health_insurance")), QStringLiteral("0"));
        QCOMPARE(Stored_Pet(QStringLiteral("pet_image_file")), QString());
        // A kind typed by hand becomes an entry of the pick list for later cards.
        QCOMPARE(
            Row_Count(QStringLiteral("code_table"), QStringLiteral("code = 'pet_kind' AND code_text = '柴'")),
            1);

        // Every filled box and the mail flag; not the blood type, not the insurance flag.
        QCOMPARE(
            Painted_Boxes(card, kColorInputChanged),
            Sorted({QStringLiteral("owner_tel1"), QStringLiteral("owner_name"),
                    QStringLiteral("owner_name_kana"), QStringLiteral("owner_post"),
                    QStringLiteral("owner_addr1"), QStringLiteral("owner_addr2"), QStringLiteral("owner_dm"),
                    QStringLiteral("pet_name"), QStringLiteral("pet_animal_kind"), QStringLiteral("pet_kind"),
                    QStringLiteral("pet_sex"), QStringLiteral("pet_color_of_hair"),
                    QStringLiteral("pet_doctor"), QStringLiteral("pet_birthday")}));
        QCOMPARE(owner_record.found, -1);
        QCOMPARE(pet_record.found, -1);
        QCOMPARE(card.owner_pet_number->text(), QStringLiteral("1"));
        QCOMPARE(card.pet_age->text(), QStringLiteral("( 0才 )"));
        for (QPushButton* button : card.Command5)
            QVERIFY(button->isEnabled());

        // Saved again unchanged: nothing painted, the same status.
        QTest::mouseClick(card.Command1, Qt::LeftButton);
        QCOMPARE(card.StatusBar1_Panel1->text(), kSaved);
        QVERIFY(Painted_Boxes(card, kColorInputChanged).isEmpty());
        QCOMPARE(Row_Count(QStringLiteral("owner_table")), 1);
        QCOMPARE(Row_Count(QStringLiteral("pet_table")), 1);
    }

    // Digits and separators from a Japanese input method must end up as the same eight digits as
    // plain ones.
    void datesTypedInFullWidthAreReadAsDigits_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("digits") << QStringLiteral("pet_birthday") << QStringLiteral("２０２００２２９")
                                << QStringLiteral("20200229");
        QTest::newRow("with separators")
            << QStringLiteral("pet_first_medical_day") << QStringLiteral("２０２０／１２／０１")
            << QStringLiteral("20201201");
    }
    void datesTypedInFullWidthAreReadAsDigits()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        Form1 card;
        Fill_New_Card(card);
        // The text arrives through the input method and not through setText(), so it takes the way
        // of real typing into the box.
        Input_Method_Type(card.findChild<QLineEdit*>(box), typed);
        QTest::mouseClick(card.Command1, Qt::LeftButton);
        QCOMPARE(card.StatusBar1_Panel1->text(), kSaved);
        // The boxes carry the names of their columns, so one string serves to find the box and to
        // read the row.
        QCOMPARE(Stored_Pet(box), stored);
    }

    // The limit is the fixed day itself: 2021.01.01 is accepted, 2021.01.02 refused.
    void aBirthdayAfterTodayIsRefused_data()
    {
        QTest::addColumn<QString>("birthday");
        QTest::addColumn<bool>("saved");
        QTest::newRow("tomorrow") << QStringLiteral("2021.01.02") << false;
        QTest::newRow("in 73 years") << QStringLiteral("2094.01.01") << false;
        QTest::newRow("today") << QStringLiteral("2021.01.01") << true;
    }
    void aBirthdayAfterTodayIsRefused()
    {
        QFETCH(QString, birthday);
        QFETCH(bool, saved);
        Form1 card;
        Fill_New_Card(card);
        card.pet_birthday->setText(birthday);
        QTest::mouseClick(card.Command1, Qt::LeftButton);
        QCOMPARE(card.StatusBar1_Panel1->text(), saved ? kSaved : kRefused);
        QCOMPARE(Painted(card.pet_birthday, kColorInputError), !saved);
        QCOMPARE(Row_Count(QStringLiteral("pet_table")), saved ? 1 : 0);
    }

    // Typed characters are replaced by those the code page uses: the wave dash U+301C becomes
    // U+FF5E, the minus sign U+2212 becomes U+FF0D. The records, the tables, the pick list and the
    // boxes must all hold the new form, or a later comparison would see a change where there is
    // none.
    void theBoxesAreSavedInTheCodePagesForms()
    {
        Form1 card;
        Fill_New_Card(card);
        card.owner_name->setText(QStringLiteral("山田〜"));
        // Set after the name, because a change of the name empties the reading.
        card.owner_name_kana->setText(QStringLiteral("ヤマダ"));
        card.owner_addr1->setText(QStringLiteral("東京都千代田区1−2−3"));
        card.pet_kind->setCurrentText(QStringLiteral("柴−ミックス"));
        card.pet_memo->setPlainText(QStringLiteral("健診〜予約"));

        QTest::mouseClick(card.Command1, Qt::LeftButton);
        QCOMPARE(card.StatusBar1_Panel1->text(), kSaved);
        QCOMPARE(owner_record.owner_name, QStringLiteral("山田～"));
        QCOMPARE(owner_record.owner_name_kana,
                 QStringLiteral("ヤマダ"));  // not emptied by the name's new form
        QCOMPARE(owner_record.owner_addr1, QStringLiteral("東京都千代田区1－2－3"));
        QCOMPARE(Stored_Pet(QStringLiteral("pet_memo")), QStringLiteral("健診～予約"));
        QCOMPARE(Stored_Pet(QStringLiteral("pet_kind")), QStringLiteral("柴－ミックス"));
        QCOMPARE(Row_Count(QStringLiteral("code_table"), QStringLiteral("code_text = ?"),
                           {QStringLiteral("柴－ミックス")}),
                 1);
        QCOMPARE(card.owner_addr1->text(), QStringLiteral("東京都千代田区1－2－3"));
    }

    // The rows go across the three kinds of text box, and include boxes that may stay empty. An
    // optional box can thus still stop the save when it holds something the code page lacks.
    void aTextTheCodePageCannotHoldIsRefused_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("kanji outside the code page")
            << QStringLiteral("owner_name") << QStringLiteral("𠮷田");
        QTest::newRow("emoji in the memo") << QStringLiteral("pet_memo") << QStringLiteral("元気😀");
        QTest::newRow("hangul") << QStringLiteral("pet_food") << QStringLiteral("사료");
        QTest::newRow("emoji in the mobile number") << QStringLiteral("owner_tel2") << QStringLiteral("📱090");
        QTest::newRow("emoji in a pick list") << QStringLiteral("pet_kind") << QStringLiteral("柴🐕");
    }
    void aTextTheCodePageCannotHoldIsRefused()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        Form1 card;
        Fill_New_Card(card);
        QWidget* widget = card.findChild<QWidget*>(box);
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setText(text);
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget))
            memo->setPlainText(text);
        else
            qobject_cast<QComboBox*>(widget)->setCurrentText(text);
        card.owner_name_kana->setText(QStringLiteral("ヤマダ"));  // a new name empties it

        QTest::mouseClick(card.Command1, Qt::LeftButton);
        QCOMPARE(card.StatusBar1_Panel1->text(), kRefused);
        // The one box with the foreign character is marked; the rest of the card is valid, which
        // shows that nothing else caused the refusal.
        QCOMPARE(Painted_Boxes(card, kColorInputError), QStringList{box});
        QCOMPARE(Row_Count(QStringLiteral("owner_table")), 0);
        QCOMPARE(Row_Count(QStringLiteral("code_table"), QStringLiteral("code LIKE 'pet_%'")), 0);
    }

    // The question comes up when the typed number belongs to a stored owner other than the one the
    // card was opened for. Saving the owner it was opened for is an ordinary update and asks
    // nothing.
    void aNumberTakenByAnotherOwnerIsOverwrittenOnlyWhenAgreed_data()
    {
        QTest::addColumn<QString>("opened");  // the owner the card was opened for; "" for a new owner
        QTest::addColumn<bool>("asked");
        QTest::newRow("new owner") << QString() << true;
        QTest::newRow("another owner") << QStringLiteral("03-9999-0000") << true;
        QTest::newRow("the stored owner") << kTel << false;
    }
    void aNumberTakenByAnotherOwnerIsOverwrittenOnlyWhenAgreed()
    {
        QFETCH(QString, opened);
        QFETCH(bool, asked);
        Add_Owner(kTel, QStringLiteral("山田太郎"));
        Add_Owner(QStringLiteral("03-9999-0000"), QStringLiteral("鈴木"));
        if (!opened.isEmpty())
            Owner_Read(opened, QStringLiteral("="), owner_record);
        Form1 card;
        // keyClicks adds to the text already in the box, so for an opened owner the number would
        // come out doubled up. That is why the number is set whole right after, and the reading
        // last.
        Fill_New_Card(card);  // types 03-1234-5678 after what the card shows
        card.owner_tel1->setText(kTel);
        card.owner_name->setText(QStringLiteral("山田花子"));
        card.owner_name_kana->setText(QStringLiteral("ヤマダ"));
        const QString stored_name = QStringLiteral("owner_name");

        // Nobody answers: No is the default, and nothing is stored.
        MsgBoxRecorder boxes;
        QTest::mouseClick(card.Command1, Qt::LeftButton);
        if (asked) {
            QCOMPARE(
                boxes.prompts(),
                QStringList{QStringLiteral("この電話番号は「山田太郎」様で登録済みです。上書きしますか？")});
            QCOMPARE(boxes.boxes()[0].buttons, MsgButtons::YesNo);
            // The second button is No, so pressing Enter without reading does not overwrite an
            // owner.
            QCOMPARE(boxes.boxes()[0].default_button, MsgDefault::Second);
            QCOMPARE(card.StatusBar1_Panel1->text(), QStringLiteral("N000-999 反映処理を中断しました。"));
            QCOMPARE(
                Stored(QStringLiteral("owner_table"), stored_name, QStringLiteral("owner_tel1 = ?"), {kTel}),
                QStringLiteral("山田太郎"));
            QCOMPARE(Row_Count(QStringLiteral("pet_table")), 0);
            QCOMPARE(Row_Count(QStringLiteral("code_table"), QStringLiteral("code LIKE 'pet_%'")), 0);
            QCOMPARE(card.owner_name->text(), QStringLiteral("山田花子"));
            // After No the record still stands for what the card was opened with: empty for a new
            // owner, otherwise the other owner's number.
            QCOMPARE(owner_record.found, opened.isEmpty() ? 0 : -1);
            QCOMPARE(owner_record.owner_tel1, opened);

            // The same card is saved again with nothing typed anew. The question appears a second
            // time, which shows that the first No was not remembered as an answer.
            boxes.answer(MsgResult::Yes);
            QTest::mouseClick(card.Command1, Qt::LeftButton);
            QCOMPARE(boxes.boxes().size(), 2);
        } else {
            QVERIFY(boxes.boxes().isEmpty());
        }
        QCOMPARE(card.StatusBar1_Panel1->text(), kSaved);
        QCOMPARE(Stored(QStringLiteral("owner_table"), stored_name, QStringLiteral("owner_tel1 = ?"), {kTel}),
                 QStringLiteral("山田花子"));

        // The card now shows the stored owner: saving again asks nothing.
        QTest::mouseClick(card.Command1, Qt::LeftButton);
        QCOMPARE(boxes.boxes().size(), asked ? 2 : 0);
    }

    // The trigger lets the save fail at the pet. The owner and the entries of the pick lists must
    // then be gone as well, so the three tables can only change together.
    void aSaveThatFailsHalfWayStoresNothing()
    {
        Db_Execute(main_db(), QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON pet_table"
                                             " BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        Form1 card;
        Fill_New_Card(card);
        // click() raises the signal directly from this call. A simulated mouse click would send
        // the exception through Qt's event delivery, which is not made to carry one.
        QVERIFY_THROWS_EXCEPTION(FatalError, card.Command1->click());
        QCOMPARE(Row_Count(QStringLiteral("owner_table")), 0);
        QCOMPARE(Row_Count(QStringLiteral("code_table"), QStringLiteral("code LIKE 'pet_%'")), 0);
    }

    // After a save the boxes that differ from the stored row are painted. The blood type is the
    // exception among these rows: it is stored but not painted.
    void aChangedBoxIsStoredAndPainted_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("painted");
        QTest::addColumn<int>("pets");  // of the owner, after the save
        QTest::newRow("weight") << QStringLiteral("pet_weight") << QStringLiteral("6.5")
                                << QStringList{QStringLiteral("pet_weight")} << 1;
        QTest::newRow("blood type") << QStringLiteral("pet_blood_type") << QStringLiteral("B")
                                    << QStringList{} << 1;
        QTest::newRow("mobile number") << QStringLiteral("owner_tel2") << QStringLiteral("090-1111-2222")
                                       << QStringList{QStringLiteral("owner_tel2")} << 1;
        // A new name is a further pet of the owner: every box of it is new.
        QTest::newRow("pet name")
            << QStringLiteral("pet_name") << QStringLiteral("タロウ")
            << Sorted({QStringLiteral("pet_name"), QStringLiteral("pet_animal_kind"),
                       QStringLiteral("pet_kind"), QStringLiteral("pet_sex"),
                       QStringLiteral("pet_color_of_hair"), QStringLiteral("pet_birthday"),
                       QStringLiteral("pet_weight"), QStringLiteral("pet_health_insurance"),
                       QStringLiteral("pet_health_insurance_no"), QStringLiteral("pet_doctor"),
                       QStringLiteral("pet_rabies_entry_day"), QStringLiteral("pet_memo")})
            << 2;
    }
    // Changes one box of a stored card and compares three things: the painted boxes, the number of
    // rows, and the value in the column of the same name.
    void aChangedBoxIsStoredAndPainted()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QStringList, painted);
        QFETCH(int, pets);
        Add_Stored_Owner_With_Pet();
        Current_Owner_And_Pet(kTel, QStringLiteral("ポチ"));
        Form1 card;
        QWidget* widget = card.findChild<QWidget*>(box);
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setText(text);
        else
            qobject_cast<QComboBox*>(widget)->setCurrentText(text);

        QTest::mouseClick(card.Command1, Qt::LeftButton);
        QCOMPARE(card.StatusBar1_Panel1->text(), kSaved);
        QCOMPARE(Painted_Boxes(card, kColorInputChanged), painted);
        QCOMPARE(Row_Count(QStringLiteral("owner_table")), 1);
        QCOMPARE(Row_Count(QStringLiteral("pet_table")), pets);
        QCOMPARE(card.owner_pet_number->text(), QString::number(pets));
        // The prefix of the box's name decides the table. The pet is looked up under the name now
        // on the card, since in the case of the new name the row to be read is that of タロウ, not of
        // ポチ.
        const QString stored =
            box.startsWith(QLatin1String("owner"))
                ? Stored(QStringLiteral("owner_table"), box, QStringLiteral("owner_tel1 = ?"), {kTel})
                : Stored_Pet(box, kTel, card.pet_name->text());
        QCOMPARE(stored, text);
    }

    // The number is the owner's key, so changing it does not rename anything. The save adds a
    // second owner with a copy of the pet shown, and the first owner keeps its own pet and both
    // reservations.
    void aChangedTelephoneNumberIsANewOwner()
    {
        Add_Stored_Owner_With_Pet();
        Current_Owner_And_Pet(kTel, QStringLiteral("ポチ"));
        Form1 card;
        card.owner_tel1->setText(QStringLiteral("03-9999-0000"));

        QTest::mouseClick(card.Command1, Qt::LeftButton);
        QCOMPARE(card.StatusBar1_Panel1->text(), kSaved);
        QCOMPARE(Row_Count(QStringLiteral("owner_table")), 2);
        QCOMPARE(Stored_Pet(QStringLiteral("pet_kind"), QStringLiteral("03-9999-0000")),
                 QStringLiteral("柴"));
        QCOMPARE(Stored_Pet(QStringLiteral("pet_kind")), QStringLiteral("柴"));
        QCOMPARE(Row_Count(QStringLiteral("reservation_table"), QStringLiteral("reservation_owner_tel1 = ?"),
                           {kTel}),
                 2);
        // From here on the card belongs to the new number, and a further save would go to that
        // owner.
        QCOMPARE(owner_record.owner_tel1, QStringLiteral("03-9999-0000"));
        QVERIFY(Painted(card.owner_tel1, kColorInputChanged));
        QVERIFY(Painted(card.pet_name, kColorInputChanged));
    }

    // Deletion reaches all that hangs on the number, including タマ, which the card does not show.
    // The row under "ALL" has no pet and another key and must stay.
    void deletingAnOwnerTakesItsPetsAndReservations()
    {
        Add_Stored_Owner_With_Pet();
        Add_Pet(kTel, QStringLiteral("タマ"));
        Add_Reservation(kTel, QStringLiteral("タマ"), QStringLiteral("5"), QStringLiteral("20210110"),
                        QStringLiteral("予約"));
        Add_Reservation(QStringLiteral("ALL"), QString(), QStringLiteral("9"), QStringLiteral("20210110"),
                        QString());
        Current_Owner_And_Pet(kTel, QStringLiteral("ポチ"));
        Form1 card;

        MsgBoxRecorder boxes;
        // First No, then Yes on the same card: the first click must leave both pets in place, and
        // the second must find the card still fit for deleting.
        boxes.answer(MsgResult::No);
        QTest::mouseClick(card.owner_delete, Qt::LeftButton);
        QCOMPARE(boxes.prompts(),
                 QStringList{QStringLiteral("電話番号｢03-1234-5678｣｢山田｣さんの\r\n"
                                            "飼主情報と全てのペット情報を削除します。よろしいですか？")});
        QCOMPARE(boxes.boxes()[0].title, QStringLiteral("確認"));
        QCOMPARE(card.StatusBar1_Panel1->text(),
                 QStringLiteral("N000-999 電話番号｢03-1234-5678｣｢山田｣さんの削除処理を中断しました。"));
        QCOMPARE(Row_Count(QStringLiteral("pet_table")), 2);

        boxes.answer(MsgResult::Yes);
        QTest::mouseClick(card.owner_delete, Qt::LeftButton);
        QCOMPARE(card.StatusBar1_Panel1->text(),
                 QStringLiteral("N000-003 電話番号｢03-1234-5678｣｢山田｣さんのデータは削除されました。"));
        QCOMPARE(Row_Count(QStringLiteral("owner_table")), 0);
        QCOMPARE(Row_Count(QStringLiteral("pet_table")), 0);
        // Of the four rows three belong to the owner: two of ポチ and one of タマ.
        QCOMPARE(Row_Count(QStringLiteral("reservation_table")), 1);  // the day memo
        // With the owner gone both records and the boxes are emptied and the category buttons go
        // off, as on a new card.
        QCOMPARE(card.owner_tel1->text(), QString());
        QCOMPARE(card.pet_name->text(), QString());
        QCOMPARE(owner_record.found, 0);
        QCOMPARE(pet_record.found, 0);
        for (QPushButton* button : card.Command5)
            QVERIFY(!button->isEnabled());
    }

    // The question is asked before anyone looks for the row, so Yes can still end in "no such
    // data". The typed number stays in its box in that case.
    void deletingAnOwnerThatIsNotStoredSaysSo()
    {
        Form1 card;
        card.owner_tel1->setText(kTel);
        card.owner_name->setText(QStringLiteral("山田"));
        MsgBoxRecorder boxes;
        boxes.answer(MsgResult::Yes);
        QTest::mouseClick(card.owner_delete, Qt::LeftButton);
        QCOMPARE(card.StatusBar1_Panel1->text(), QStringLiteral("E000-000 該当データは存在しません。"));
        QCOMPARE(card.owner_tel1->text(), kTel);
    }

    // Narrower than deleting the owner: the pet shown goes with its two reservations, while タマ,
    // its reservation and the owner remain.
    void deletingAPetKeepsTheOwnersOtherPets()
    {
        Add_Stored_Owner_With_Pet();
        Add_Pet(kTel, QStringLiteral("タマ"));
        Add_Reservation(kTel, QStringLiteral("タマ"), QStringLiteral("5"), QStringLiteral("20210110"),
                        QStringLiteral("予約"));
        Current_Owner_And_Pet(kTel, QStringLiteral("ポチ"));
        Form1 card;

        MsgBoxRecorder boxes;
        boxes.answer(MsgResult::No);
        QTest::mouseClick(card.pet_delete, Qt::LeftButton);
        QCOMPARE(boxes.prompts(),
                 QStringList{QStringLiteral("｢ポチ｣ちゃんのペット情報を削除します。\r\nよろしいですか？")});
        QCOMPARE(card.StatusBar1_Panel1->text(),
                 QStringLiteral("N000-999 「ポチ｣ちゃんの削除処理を中断しました。"));
        QCOMPARE(Row_Count(QStringLiteral("pet_table")), 2);

        boxes.answer(MsgResult::Yes);
        QTest::mouseClick(card.pet_delete, Qt::LeftButton);
        QCOMPARE(card.StatusBar1_Panel1->text(), QStringLiteral("N000-003 データは削除されました。"));
        QCOMPARE(Row_Count(QStringLiteral("pet_table")), 1);
        QCOMPARE(Row_Count(QStringLiteral("reservation_table")), 1);
        QCOMPARE(Stored_Pet(QStringLiteral("pet_name"), kTel, QStringLiteral("タマ")),
                 QStringLiteral("タマ"));
        // The pet half of the card becomes empty and the owner half stays, so another pet can be
        // entered for the same owner at once.
        QCOMPARE(card.pet_name->text(), QString());
        QCOMPARE(card.owner_tel1->text(), kTel);
        QCOMPARE(card.owner_pet_number->text(), QStringLiteral("2"));
        QCOMPARE(owner_record.found, -1);
        QCOMPARE(pet_record.found, 0);
        for (QPushButton* button : card.Command5)
            QVERIFY(!button->isEnabled());

        // A pet that is not stored is reported, not "deleted".
        card.pet_name->setText(QStringLiteral("ミケ"));
        boxes.answer(MsgResult::Yes);
        QTest::mouseClick(card.pet_delete, Qt::LeftButton);
        QCOMPARE(card.StatusBar1_Panel1->text(), QStringLiteral("E000-000 該当データは存在しません。"));
    }

    // While the boxes are painted after a save, a click on a delete button does nothing, not even
    // ask. A click on the status bar takes the paint away, and the same buttons work again.
    void theDeleteButtonsWaitForTheMarksToGo()
    {
        Add_Stored_Owner_With_Pet();
        Current_Owner_And_Pet(kTel, QStringLiteral("ポチ"));
        Form1 card;
        card.owner_tel1->setText(QStringLiteral("03-9999-0000"));
        card.pet_name->setText(QStringLiteral("タロウ"));
        QTest::mouseClick(card.Command1, Qt::LeftButton);
        QVERIFY(Painted(card.owner_tel1, kColorInputChanged));

        MsgBoxRecorder boxes;
        // The answers are laid ready although no question is expected at first; should one appear,
        // it ends in No and shows up in the list of prompts.
        boxes.answer(MsgResult::No);
        boxes.answer(MsgResult::No);
        QTest::mouseClick(card.owner_delete, Qt::LeftButton);
        QTest::mouseClick(card.pet_delete, Qt::LeftButton);
        QVERIFY(boxes.prompts().isEmpty());

        // This click goes to the bar itself, while the test of the refused save clicks the panel
        // in it; both have to clear the marks.
        QTest::mouseClick(card.StatusBar1, Qt::LeftButton);
        QTest::mouseClick(card.owner_delete, Qt::LeftButton);
        QTest::mouseClick(card.pet_delete, Qt::LeftButton);
        QCOMPARE(boxes.prompts().size(), 2);
    }

    // The smaller menu empties the pet and its record and leaves the owner; the larger one empties
    // both. The order of the two calls lets the owner be seen untouched in between.
    void theClearMenusEmptyBoxesAndRecords()
    {
        Add_Stored_Owner_With_Pet();
        Current_Owner_And_Pet(kTel, QStringLiteral("ポチ"));
        Form1 card;

        card.mnu_pet_clear->trigger();
        QCOMPARE(pet_record.found, 0);
        QCOMPARE(owner_record.found, -1);
        QCOMPARE(card.pet_name->text(), QString());
        QCOMPARE(card.pet_age->text(), QString());
        QCOMPARE(card.owner_tel1->text(), kTel);

        card.mnu_all_clear->trigger();
        QCOMPARE(owner_record.found, 0);
        QCOMPARE(card.owner_tel1->text(), QString());
        QCOMPARE(card.StatusBar1_Panel1->text(), QString());

        // With both records empty a category button does nothing.
        reserve_kind = -1;
        QTest::mouseClick(card.Command5[2], Qt::LeftButton);
        QCOMPARE(reserve_kind, -1);
    }

    // Goes through both windows a category button can open, on one card and in one run: the right
    // button leads to the quick reservation, the left to the reservation book. Each step builds on
    // the rows and dates left by the one before, so the order cannot be changed freely.
    void theCategoryButtonsHandOverAndRedrawOnlyAfterAWindow()
    {
        // Fills the names of the categories, which appear in the window title and on the tabs
        // compared below.
        Schedule_Kind_Names_Init();
        Add_Stored_Owner_With_Pet();
        Current_Owner_And_Pet(kTel, QStringLiteral("ポチ"));
        OwnerLockHolder lock;  // as the main window hands it to the card
        // An empty text means the lock was obtained. The owner must have been read before, as the
        // lock is taken for the record.
        QCOMPARE(lock.take(owner_record), QString());
        Form1 card;
        card.owner_lock = std::move(lock);
        // An edit that is never saved, used as a probe: when the stored 5 is back in the box, the
        // pet has been drawn again from its record.
        card.pet_weight->setText(QStringLiteral("99"));

        // The right button: the quick reservation from the category's last
        // visit; it books a week on with OK, nothing with Cancel, and the pet
        // is drawn again from its record once it has closed.
        QString quick_opened;
        // Must be called before the click that opens the window: the zero timer waits for the
        // window's event loop and answers it from inside. The title and the date boxes are noted
        // first, as they are gone once the window has closed.
        auto quick_answer = [&quick_opened](bool ok) {
            QTimer::singleShot(0, [&quick_opened, ok] {
                auto* quick = qobject_cast<Form27*>(QApplication::activeModalWidget());
                if (!quick)
                    return;
                quick_opened = quick->windowTitle() + QLatin1Char(' ') + quick->Text1[0]->text() +
                               quick->Text1[1]->text() + quick->Text1[2]->text();
                // Moves the date on by a week. From 20210101 it gives 2021.01.08, the day expected
                // further down.
                quick->Command1[0]->click();
                (ok ? quick->Command2 : quick->Command3)->click();
            });
        };
        const int rows = Row_Count(QStringLiteral("reservation_table"));
        quick_answer(false);
        QTest::mouseClick(card.Command5[1], Qt::RightButton);
        QCOMPARE(quick_opened, QStringLiteral("混合ワクチン 20201120"));
        QCOMPARE(reserve_kind, 1);
        // The day handed over is the category's last visit, not today.
        QCOMPARE(work_date, QStringLiteral("2020.11.20"));
        QVERIFY(!forms_state[27].open);
        QCOMPARE(card.pet_weight->text(), QStringLiteral("5"));
        // Category 0 has no visit, so the placeholder for a missing date is handed over in place
        // of a day.
        quick_answer(false);
        QTest::mouseClick(card.Command5[0], Qt::RightButton);
        QCOMPARE(work_date, kNoDate);
        // Both windows were left with Cancel, the second one included, so no row may have been
        // added.
        QCOMPARE(Row_Count(QStringLiteral("reservation_table")), rows);
        card.pet_weight->setText(QStringLiteral("99"));

        // The book opens on the button's category and today; a visit marked
        // there is the last visit on the card once the book has closed.
        QString opened;
        // The noted text is the tab, the year, and the row and column of the grid, in which 1/1
        // stands for January 1st. Closing the book at the end lets the click below return.
        QTimer::singleShot(0, [&opened] {
            auto* book = qobject_cast<Form5*>(QApplication::activeModalWidget());
            if (!book)
                return;
            opened = book->TabStrip1->tabText(book->TabStrip1->currentIndex()) + QLatin1Char(' ') +
                     book->yyyy() +
                     QStringLiteral("/%1/%2").arg(book->Grid_Meisai->row()).arg(book->Grid_Meisai->col());
            book->come->trigger();
            book->close();
        });
        QTest::mouseClick(card.Command5[1], Qt::LeftButton);
        QCOMPARE(opened, QStringLiteral("混合ワクチン 2021/1/1"));
        QCOMPARE(reserve_kind, 1);
        QCOMPARE(reserve_yyyy + reserve_mm + reserve_dd, QStringLiteral("20210101"));
        // The visit marked in the book takes the place of 2020.11.20, as it is the later one.
        QCOMPARE(card.reservation_come[1]->text(), QStringLiteral("2021.01.01"));
        QCOMPARE(card.pet_weight->text(), QStringLiteral("5"));  // the stored pet again
        // The book was handed no lock: the card's stays until the card closes.
        QCOMPARE(Row_Count(QStringLiteral("owner_lock_table")), 1);

        // From today on, the booked day is the next reservation.
        quick_answer(true);
        QTest::mouseClick(card.Command5[1], Qt::RightButton);
        QCOMPARE(quick_opened, QStringLiteral("混合ワクチン 20210101"));
        QCOMPARE(card.reservation_next[1]->text(), QStringLiteral("2021.01.08"));

        // A refused save empties the records: the right click then does nothing either.
        card.owner_addr2->clear();
        QTest::mouseClick(card.Command1, Qt::LeftButton);
        QCOMPARE(card.StatusBar1_Panel1->text(), kRefused);
        reserve_kind = -1;
        QTest::mouseClick(card.Command5[1], Qt::RightButton);
        QCOMPARE(reserve_kind, -1);
        // Only the records are emptied by the refusal; the boxes and dates on the card stay for
        // the user to go on with.
        QCOMPARE(card.pet_name->text(), QStringLiteral("ポチ"));
        QCOMPARE(card.reservation_come[1]->text(), QStringLiteral("2021.01.01"));
        // Closing the card gives back the lock that was moved into it at the start.
        card.done(QDialog::Rejected);
        QCOMPARE(Row_Count(QStringLiteral("owner_lock_table")), 0);
    }

    // The card gives back a lock that it owns, even if its records no longer name the owner, and
    // has no part in a lock held by its caller.
    void closingReleasesTheLockTakenForTheCard()
    {
        Add_Stored_Owner_With_Pet();
        Current_Owner_And_Pet(kTel, QStringLiteral("ポチ"));
        OwnerLockHolder lock;
        QCOMPARE(lock.take(owner_record), QString());
        {
            Form1 card;
            // Moving hands over the ownership: the local holder has nothing left to release, and
            // the row's end depends on the card alone.
            card.owner_lock = std::move(lock);
            card.mnu_all_clear->trigger();  // the card no longer shows the owner it was opened for
            card.done(QDialog::Rejected);
        }
        QCOMPARE(Row_Count(QStringLiteral("owner_lock_table")), 0);

        // A card opened by a window that holds the lock leaves that lock alone.
        OwnerLockHolder accounting;
        QCOMPARE(accounting.take(owner_record), QString());
        {
            // No lock is moved into this card, so its closing must leave the row of the other
            // holder in the table.
            Form1 card;
            card.done(QDialog::Rejected);
        }
        QCOMPARE(Row_Count(QStringLiteral("owner_lock_table")), 1);
    }

    // A card opened for a new owner ("飼主とペット") typed with the number of the
    // stored 山田 and its pet ポチ; every question is answered Yes.
    void aStoredOwnerIsStoredOrDeletedOnlyUnderItsLock_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("elsewhere");  // PC2 holds 山田
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("rows");  // owner name, pet name or "-"
        const QString held = QStringLiteral("N000-998 「山田」は他のＰＣで処理中です。");
        QTest::newRow("save, held elsewhere") << "save" << true << held << QStringList{"山田", "ポチ"};
        QTest::newRow("owner delete, held elsewhere")
            << "owner" << true << held << QStringList{"山田", "ポチ"};
        QTest::newRow("pet delete, held elsewhere") << "pet" << true << held << QStringList{"山田", "ポチ"};
        QTest::newRow("save") << "save" << false << kSaved << QStringList{"山田花子", "ポチ"};
        // The message names the owner as typed on the card, 山田花子, whereas the refusal for a held
        // lock names the stored owner, 山田.
        QTest::newRow("owner delete") << "owner" << false
                                      << QStringLiteral(
                                             "N000-003 電話番号｢03-1234-5678｣｢山田花子｣さんの"
                                             "データは削除されました。")
                                      << QStringList{"-", "-"};
        QTest::newRow("pet delete") << "pet" << false << QStringLiteral("N000-003 データは削除されました。")
                                    << QStringList{"山田", "-"};
    }

    // The card comes without a lock, so it has to take one itself when it finds that the typed
    // number is a stored owner. If another PC holds that owner, nothing is written and the status
    // names the owner.
    void aStoredOwnerIsStoredOrDeletedOnlyUnderItsLock()
    {
        QFETCH(QString, action);
        QFETCH(bool, elsewhere);
        QFETCH(QString, status);
        QFETCH(QStringList, rows);
        Add_Stored_Owner_With_Pet();
        // A row under another PC's name is all it takes to look held; the card's own rows carry
        // PC1.
        if (elsewhere)
            Db_Execute(main_db(), QStringLiteral("INSERT INTO owner_lock_table VALUES (?, '', 'PC2', '')"),
                       {kTel});
        MsgBoxRecorder boxes;
        // Covers the question before an overwrite in the case of the save, and the question before
        // a deletion in the other two.
        boxes.answer(MsgResult::Yes);
        {
            Form1 card;
            Fill_New_Card(card);
            card.pet_blood_type->setCurrentText(QStringLiteral("A"));
            card.pet_birthday->setText(QStringLiteral("2020.02.29"));
            card.owner_name->setText(QStringLiteral("山田花子"));
            card.owner_name_kana->setText(QStringLiteral("ヤマダハナコ"));
            QPushButton* button = action == QLatin1String("save")    ? card.Command1
                                  : action == QLatin1String("owner") ? card.owner_delete
                                                                     : card.pet_delete;
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(card.StatusBar1_Panel1->text(), status);
            QCOMPARE(Stored(QStringLiteral("owner_table"), QStringLiteral("owner_name"),
                            QStringLiteral("owner_tel1 = ?"), {kTel}),
                     rows[0] == QLatin1String("-") ? QStringLiteral("(no row)") : rows[0]);
            QCOMPARE(Stored_Pet(QStringLiteral("pet_name")),
                     rows[1] == QLatin1String("-") ? QStringLiteral("(no row)") : rows[1]);
            // A stored owner stays held by the card while it shows it.
            QCOMPARE(Row_Count(QStringLiteral("owner_lock_table"), QStringLiteral("pc_name = 'PC1'")),
                     action == QLatin1String("save") && !elsewhere ? 1 : 0);
            card.done(QDialog::Rejected);
        }
        // Closing removes the card's own row and no other: the row of PC2 has to be there still.
        QCOMPARE(Row_Count(QStringLiteral("owner_lock_table"), QStringLiteral("pc_name = 'PC1'")), 0);
        QCOMPARE(Row_Count(QStringLiteral("owner_lock_table")), elsewhere ? 1 : 0);
    }

    // The printout is made from the records, so a name typed but not saved must not reach the
    // paper.
    void printingTakesTheStoredOwnerNotTheEdits()
    {
        // A local object, so it is gone before cleanup() takes the home away. It must exist before
        // the key is pressed, as it receives the printout.
        PrintCapture capture;
        Print_Settings_Init();
        QFile::copy(Dist_File(QStringLiteral("OWNER_PET.PRP")), home_->file(QStringLiteral("OWNER_PET.PRP")));
        Add_Stored_Owner_With_Pet();
        Current_Owner_And_Pet(kTel, QStringLiteral("ポチ"));
        Form1 card;
        // The print command is reached by its shortcut, and Qt passes shortcuts to the active
        // window only; on a card that is not shown Ctrl+P would do nothing.
        card.show();
        QVERIFY(QTest::qWaitForWindowActive(&card));
        card.owner_name->setText(QStringLiteral("鈴木"));

        // Besides recording, it answers the box about the set-up, which would otherwise wait for a
        // user and hold up the test.
        MsgBoxRecorder boxes;  // the first printout asks for the set-up
        QTest::keyClick(&card, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(capture.files().size(), 1);
        const QString text = Pdf_Text(capture.files()[0]);
        QVERIFY(text.contains(QStringLiteral("山田")));
        QVERIFY(!text.contains(QStringLiteral("鈴木")));
    }

private:
    std::unique_ptr<TempHome> home_;
};

QTEST_MAIN(OwnerCardTest)
#include "owner_card_test.moc"
