/*
 * Checks the main window's command buttons and menus: which window they open, what they hand over
 * in shared state such as pet_record, reserve_kind and remeisai_filter, and how this PC's row in
 * owner_lock_table comes and goes with the window. A click that opens a modal window returns after
 * that window has closed, so the helpers queue a callback first, and the callback reads the state
 * while the window is open. Locks are then counted again after the click. Rows and receipt files
 * are put in place before the search that has to find them.
 */
#include "accounting/receipt_files.h"
#include "accounting/windows/receipt_history.h"
#include "calendar/month_grid.h"
#include "calendar/windows/month_calendar.h"
#include "core/handover.h"
#include "platform/widgets/twips.h"
#include "search_mail/windows/search_window.h"
#include "tests/calendar/calendar_rows.h"
#include "tests/calendar/windows/main_window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

namespace {

const QString kYamada = QStringLiteral("03-1111");
const QString kLocks = QStringLiteral("owner_lock_table");
const QString kHeldElsewhere = QStringLiteral("N000-998 「山田太郎」は他のＰＣで処理中です。");
const QString kNoReceipts = QStringLiteral("決済履歴は存在しません。");

// PC1 is the name this PC locks under here. Rows held as PC2 are left out, so the count can be 0
// while the table is not empty.
int This_Pcs_Locks()
{
    return Row_Count(kLocks, QStringLiteral("pc_name = 'PC1'"));
}

// The callers vary the name part alone. 猫田 gives 20240501_140309_20240430_03-9_猫田_Meisai.emf,
// which the filter * takes, and which *[猫]* must not take when it is read as plain text.
void Receipt_File(const QString& name)
{
    Write_File(Receipt_Folder() + QStringLiteral("20240501_140309_20240430_03-9_") + name +
                   QStringLiteral("_Meisai.emf"),
               "x");
}

// The main window with the first row of its search selected.
std::unique_ptr<Form2> Selected()
{
    // The owners must already be in the database, because the search runs inside Started(). Row 0
    // holds the headings, so row 1 is the first result, and calling the click handler directly
    // needs no exposed window.
    auto window = Started();
    window->Grid_DB->setRow(1);
    window->Grid_DB_Click();
    return window;
}

}  // namespace

class MainWindowCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clinic_ = std::make_unique<Clinic>(); }
    void cleanup() { clinic_.reset(); }

    // The table pins captions, tips and the enabled state; the positions are checked by their
    // relation to the neighbouring panels, so the buttons may move within their column.
    void theCommandColumnHoldsEveryButtonInItsPlace()
    {
        const auto window = Started();
        const struct {
            QPushButton* button;
            const char* caption;
            const char* tip;
        } buttons[] = {
            {window->Command13, "新　規　作　成", ""},
            {window->Command1, "飼主とペット", ""},
            {window->Command2, "ペット", "検索結果で選択されている飼主にペットを登録します。"},
            {window->Command15, "経　常　処　理", ""},
            {window->Command21, "証明書、予約", ""},
            {window->Command5, "同意書の印刷", ""},
            {window->Command4, "会計画面", ""},
            {window->Command12, "ＤＭ編集", ""},
            {window->Command17, "領収書再発行", ""},
            {window->Command25, "ゲージ", ""},
            {window->Command3, "全員を対象", ""},
            {window->Command22, "会計管理", "年月で集計を行います。"},
            {window->Command23, "領収書再発行", "領収書の履歴です。再発行も可能です。"},
            {window->Command24, "宛名ラベル印刷", ""},
            {window->Command26, "一覧印刷", "飼主、来院予定などの一覧を出力します。"},
            {window->Command27, "ＤＭ連続印刷", "飼主、来院予定などの一覧を出力します。"},
        };
        QList<QRect> places;
        for (const auto& b : buttons) {
            QCOMPARE(b.button->text(), QString::fromUtf8(b.caption));
            QCOMPARE(b.button->toolTip(), QString::fromUtf8(b.tip));
            // These three buttons serve as headings for the groups below them and must stay
            // disabled.
            const bool caption = b.button == window->Command13 || b.button == window->Command15 ||
                                 b.button == window->Command3;
            QCOMPARE(b.button->isEnabled(), !caption);
            const QRect place = b.button->geometry();
            // Right of the calendar, below the day tabs, above the search panel.
            QVERIFY(place.left() >= window->month_calendar->Frame7->x());
            QVERIFY(place.top() >= window->month_calendar->Frame7->geometry().bottom());
            QVERIFY(place.bottom() < window->search_area->y());
            // Each button is compared with the ones before it, which covers every pair once.
            for (const QRect& other : places)
                QVERIFY2(!place.intersects(other), b.caption);
            places << place;
        }
    }

    // PC2 holds the selected owner. The five commands that work on this owner must stop with a
    // message in panel 1, while the others open their windows as usual.
    void anotherPcsOwnerStopsTheOwnersCommandsAlone()
    {
        Add_Booked_Day();  // 山田太郎 with ポチ and タマ
        // With a receipt for this owner on disk, Command17 can be stopped by the lock alone and
        // not by an empty history, and Command23 has something to list.
        Receipt_File(QStringLiteral("山田太郎"));
        Db_Execute(main_db(), QStringLiteral("INSERT INTO owner_lock_table VALUES (?, '', 'PC2', '')"),
                   {kYamada});
        const auto window = Selected();
        for (QPushButton* command :
             {window->Command2, window->Command21, window->Command4, window->Command12, window->Command17}) {
            // Cleared before each click, so a message left by the previous command cannot pass for
            // this one's.
            window->StatusBar1_Panel1->clear();
            QCOMPARE(Modal_Opened_By([&] { QTest::mouseClick(command, Qt::LeftButton); }), QString());
            QCOMPARE(window->StatusBar1_Panel1->text(), kHeldElsewhere);
        }
        QVERIFY(clinic_->boxes.boxes().isEmpty());

        const struct {
            QPushButton* command;
            const char* opens;
        } free_commands[] = {
            {window->Command1, "Form1"},   {window->Command22, "Form11"}, {window->Command23, "Form9"},
            {window->Command24, "Form10"}, {window->Command26, "Form10"}, {window->Command27, "Form10"},
            {window->Command25, "Form19"},
        };
        for (const auto& c : free_commands) {
            window->StatusBar1_Panel1->clear();
            QCOMPARE(Modal_Opened_By([&] { QTest::mouseClick(c.command, Qt::LeftButton); }),
                     QString::fromLatin1(c.opens));
            QCOMPARE(window->StatusBar1_Panel1->text(), QString());
        }
        // Neither the refused commands nor the free ones may leave a lock of this PC behind.
        QCOMPARE(This_Pcs_Locks(), 0);
    }

    // Without a pet the command must stop before it takes a lock or touches reserve_kind; with one
    // it opens the book on today.
    void theBookOpensOnTodayForAPetAndNothingLocksWithoutOne()
    {
        Add_Owner(kYamada);  // no pets
        const auto window = Selected();
        // A value the command would overwrite with 0, so finding 5 afterwards shows that nothing
        // was handed over.
        reserve_kind = 5;
        QCOMPARE(Modal_Opened_By([&] { window->Command21_Click(); }), QString());
        QCOMPARE(Row_Count(kLocks), 0);
        QCOMPARE(reserve_kind, 5);

        Add_Pet(kYamada, QStringLiteral("ポチ"));
        // The pet was added behind the window's back, so the list has to be searched again and the
        // row clicked before the command can see it.
        window->Command6_Click();
        window->Grid_DB_Click();
        QStringList handed;
        int locks = 0;
        When_Modal_Opens([&](QWidget* modal) {
            handed = {modal ? modal->objectName() : QString(), QString::number(reserve_kind), reserve_yyyy,
                      reserve_mm, reserve_dd};
            locks = This_Pcs_Locks();
        });
        window->Command21_Click();
        // Kind goes from 5 to 0, and the Clinic's day, 2024/01/06, is handed over as text with
        // two-digit month and day.
        QCOMPARE(handed, (QStringList{"Form5", "0", "2024", "01", "06"}));
        QCOMPARE(locks, 1);
        QCOMPARE(Row_Count(kLocks), 0);
    }

    // The row is set without a click, so the command itself must make that row's pet current
    // before the window opens.
    void theAccountingWindowOpensOnTheChosenPetUnderTheLock()
    {
        Add_Booked_Day();  // 山田太郎 with ポチ and タマ
        const auto window = Started();
        window->Grid_DB->setRow(2);  // タマ
        QString opened;
        QString pet;
        int locks = 0;
        When_Modal_Opens([&](QWidget* modal) {
            opened = modal ? modal->objectName() : QString();
            pet = pet_record.pet_name;
            locks = This_Pcs_Locks();
        });
        QTest::mouseClick(window->Command4, Qt::LeftButton);
        // This object name begins with a small f, and the comparison is case-sensitive.
        QCOMPARE(opened, QStringLiteral("form3"));
        QCOMPARE(pet, QStringLiteral("タマ"));
        QCOMPARE(locks, 1);
        QCOMPARE(Row_Count(kLocks), 0);

        // An empty list: nothing.
        window->tel_no->setText(QStringLiteral("nobody"));
        window->Command6_Click();
        QCOMPARE(Modal_Opened_By([&] { window->Command4_Click(); }), QString());
        QCOMPARE(Row_Count(kLocks), 0);
    }

    // The owner is named [猫]. As a wildcard pattern that would mean the single character 猫 and
    // would match 猫田's file, so the box saying there are no receipts proves that the name is
    // compared literally.
    void theReceiptHistoryCountsTheOwnersFilesByTheirPlainName()
    {
        Add_Owner(kYamada, QStringLiteral("[猫]"));
        Receipt_File(QStringLiteral("猫田"));
        const auto window = Selected();
        window->Command17_Click();
        QCOMPARE(remeisai_filter, QStringLiteral("*[猫]*"));
        QCOMPARE(clinic_->boxes.prompts(), QStringList{kNoReceipts});
        const MsgBoxRequest& box = clinic_->boxes.boxes().first();
        QCOMPARE(box.title, QStringLiteral("確認"));
        QCOMPARE(box.icon, MsgIcon::Information);
        QCOMPARE(Row_Count(kLocks), 0);

        // Every receipt: 猫田's file is there, so no box; no lock.
        int locks = -1;
        int rows = 0;
        // Used for the three histories below. locks starts at -1, so a 0 after the first one shows
        // that the callback ran; rows leaves out the heading row.
        const auto history_shown = [&](QWidget* modal) {
            locks = This_Pcs_Locks();
            if (auto* history = qobject_cast<Form9*>(modal))
                rows = history->Grid_ReMeisai->rows() - 1;
        };
        When_Modal_Opens(history_shown);
        window->Command23_Click();
        QCOMPARE(remeisai_filter, QStringLiteral("*"));
        QCOMPARE(clinic_->boxes.prompts().size(), 1);
        QCOMPARE(rows, 1);
        QCOMPARE(locks, 0);

        // The owner's own file: no box; the lock goes with the history.
        Receipt_File(QStringLiteral("[猫]"));
        When_Modal_Opens(history_shown);
        window->Command17_Click();
        QCOMPARE(clinic_->boxes.prompts().size(), 1);
        // Two files are on disk by now, and the one whose name holds [猫] is the one listed.
        QCOMPARE(rows, 1);
        QCOMPARE(locks, 1);
        QCOMPARE(Row_Count(kLocks), 0);

        // No owner found: every receipt.
        Db_Execute(main_db(), QStringLiteral("DELETE FROM owner_table"));
        window->Command6_Click();
        When_Modal_Opens(history_shown);
        window->Command17_Click();
        // With no current owner the name between the two stars is empty, which gives ** and lists
        // both files.
        QCOMPARE(remeisai_filter, QStringLiteral("**"));
        QCOMPARE(clinic_->boxes.prompts().size(), 1);
        QCOMPARE(rows, 2);
    }

    // The three commands open the same window, and its title and the Command5 button tell the
    // modes apart.
    void theSearchWindowOpensInTheCommandsMode()
    {
        const auto window = Started();
        const struct {
            QPushButton* command;
            const char* suffix;
            bool dm_button;
        } modes[] = {
            {window->Command24, " - 宛名ラベル印刷", false},
            {window->Command26, " - 一覧印刷", false},
            {window->Command27, " - ＤＭ連続印刷", true},
        };
        for (const auto& m : modes) {
            QString caption;
            // Starts as the opposite of what is expected, so the check fails if the search window
            // never opens.
            bool dm_button = !m.dm_button;
            When_Modal_Opens([&](QWidget* modal) {
                if (auto* search = qobject_cast<Form10*>(modal)) {
                    caption = search->windowTitle();
                    dm_button = !search->Command5->isHidden();
                }
            });
            QTest::mouseClick(m.command, Qt::LeftButton);
            QCOMPARE(caption,
                     QStringLiteral("動物病院支援ソフト「Zolvaro」 - 検索") + QString::fromUtf8(m.suffix));
            QCOMPARE(dm_button, m.dm_button);
        }
    }

    // trigger() runs the menu's handler directly and returns after the queued callback has closed
    // the window it opened.
    void theMenusOpenTheirWindows()
    {
        const auto window = Started();
        QCOMPARE(Modal_Opened_By([&] { window->mnuDebugMonitor->trigger(); }), QStringLiteral("Form21"));
        QCOMPARE(Modal_Opened_By([&] { window->mnuSchedule->trigger(); }), QStringLiteral("Form24"));
        QCOMPARE(Modal_Opened_By([&] { window->mnuVersionInfo->trigger(); }), QStringLiteral("frmAbout"));
        QCOMPARE(Modal_Opened_By([&] { window->mnuHoliday->trigger(); }), QStringLiteral("Form22"));
    }

    // The settings window is opened and closed without any input. The display switches are changed
    // beforehand, so what is seen afterwards comes from the steps that follow its closing.
    void afterTheSettingsTheDaysPaneAndTheViewSwitchesAreApplied()
    {
        Add_Booked_Day();
        const auto window = Started();
        QString day = QStringLiteral("2024/03/05");
        window->month_calendar->Month_Init(day);
        current_display_style.schedule_monthly = 0;
        current_display_style.schedule_weekly = 1;
        // The switches' step fills the pane for the week view's empty date;
        // only a refresh after it lists the selected day again.
        QCOMPARE(Modal_Opened_By([&] { window->mnuEnvSetting->trigger(); }), QStringLiteral("frmOptions"));
        QCOMPARE(Column(window->month_calendar->Grid_Today_Plan, 2).size(), 2);
        QVERIFY(window->Grid_Month->isHidden());
        QVERIFY(!window->Grid_Week->isHidden());
        QVERIFY(window->Frame5->isHidden());
        // With the month grid switched off, the frame takes the width of the week grid.
        QCOMPARE(window->Frame8->width(), window->Grid_Week->width());
    }

    // The pet is deleted after the search, so the list still shows a row whose pet no longer
    // exists. The double-click must report that, open nothing and leave no lock.
    void aReservationRowWhosePetIsGoneOpensNoBook()
    {
        Add_Booked_Day();
        const auto window = Started();
        // The double-click is aimed at a pixel position, so the window has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->key_kind->setCurrentIndex(4);
        window->Command6_Click();
        QCOMPARE(Column(window->Grid_DB, 13).size(), 3);  // ハナ's row too: the search lists every row
        // indexOf counts data rows from 0 and the grid counts its heading as row 0, hence + 1. The
        // view's model has no heading row, so the click below subtracts it again: the first result
        // is 0 here, grid row 1 and model row 0.
        const int row = static_cast<int>(Column(window->Grid_DB, 4).indexOf(QStringLiteral("ポチ"))) + 1;
        Db_Execute(main_db(), QStringLiteral("DELETE FROM pet_table WHERE pet_name = 'ポチ'"));
        auto* view = static_cast<QTableView*>(window->Grid_DB->view());
        QCOMPARE(Modal_Opened_By([&] {
                     QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                                        view->visualRect(view->model()->index(row - 1, 13)).center());
                 }),
                 QString());
        QCOMPARE(window->StatusBar1_Panel1->text(), QStringLiteral("E000-000 該当データは存在しません。"));
        QCOMPARE(Row_Count(kLocks), 0);
    }

private:
    std::unique_ptr<Clinic> clinic_;
};

QTEST_MAIN(MainWindowCommandsTest)
#include "main_window_commands_test.moc"
