/*
 * Checks what happens when the user leaves the postal code box of the owner card. A code that the
 * database holds puts its address in the first address box and moves the focus to the second;
 * other codes leave the card as it was. Before each run a new home gets one regional database,
 * number 2, built from three rows, and then the look-up and the message table are initialised.
 * Each run also has a small window of its own, whose address boxes already hold text, so a box
 * left alone can be told from one that was filled.
 */
#include "owners/windows/post_address_fill.h"
#include "core/ini_files.h"
#include "core/message_table.h"
#include "core/postal_db.h"
#include "owners/postal_builder.h"
#include "tests/support/temp_home.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The first field is always 13, the standard number of Tokyo, so only Tokyo rows can be made with
// this.
KenAllRow Row(const char* zip7, const char* prefecture, const char* city, const char* town)
{
    return {QStringLiteral("13"), QString::fromUtf8(zip7), QString::fromUtf8(prefecture),
            QString::fromUtf8(city), QString::fromUtf8(town)};
}

// The boxes of the owner card that the fill reads and writes.
struct OwnerBoxes {
    OwnerBoxes()
    {
        auto* layout = new QVBoxLayout(&window);
        for (QLineEdit* box : {owner_post, owner_addr1, owner_addr2, owner_tel1})
            layout->addWidget(box);
        owner_addr1->setText(QStringLiteral("前の住所"));
        owner_addr2->setText(QStringLiteral("１－２－３"));
        window.show();
        window.activateWindow();
        // The focus starts in the postal code box, so that moving it to the telephone box is a
        // real leaving.
        owner_post->setFocus();
    }
    // Declared before the boxes, because their initialisers take its address as parent. As their
    // parent it also deletes them; status has no parent and goes as a plain member.
    QWidget window;
    QLineEdit* owner_post = new QLineEdit(&window);
    QLineEdit* owner_addr1 = new QLineEdit(&window);
    QLineEdit* owner_addr2 = new QLineEdit(&window);
    QLineEdit* owner_tel1 = new QLineEdit(&window);
    QLabel status;
};

const QString kEmptyRegion =
    QStringLiteral("E000-000 この地域の郵便番号データベースが空です。該当データは存在しません。");

}  // namespace

class PostAddressFillTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        home_ = std::make_unique<TempHome>();
        Postal_DB_Build(
            2,
            {Row("1234567", "東京都", "千代田区", "千代田"), Row("1500000", "東京都", "渋谷区", ""),
             Row("1000001", "東京都", "千代田区", "千代田")},
            db_setting.db_folder);
        // Comes after the build, so that the look-up starts with the file in place. The last test
        // deletes the file and calls this again for the same reason.
        Postal_DB_Init();
        Message_Table_Init();
    }
    void cleanup() { home_.reset(); }

    void leavingThePostalCodeBox_data()
    {
        QTest::addColumn<QString>("post");
        QTest::addColumn<bool>("search_off");
        QTest::addColumn<QString>("addr1");
        QTest::addColumn<QString>("status");

        const QString before = QStringLiteral("前の住所");
        QTest::newRow("with hyphen") << QStringLiteral("123-4567") << false
                                     << QStringLiteral("東京都千代田区千代田") << QString();
        QTest::newRow("without hyphen")
            << QStringLiteral("1234567") << false << QStringLiteral("東京都千代田区千代田") << QString();
        QTest::newRow("no town") << QStringLiteral("150-0000") << false << QStringLiteral("東京都渋谷区")
                                 << QString();
        // Seven digits remain when the hyphens are taken out, yet this is no postal code: the
        // place of the hyphen counts.
        QTest::newRow("two hyphens") << QStringLiteral("12-34-567") << false << before << QString();
        QTest::newRow("six digits") << QStringLiteral("123456") << false << before << QString();
        // One digit away from a held code. The region has rows, so the miss is silent, unlike the
        // next case.
        QTest::newRow("not held") << QStringLiteral("123-4568") << false << before << QString();
        // No database was built for the region of this code, and that is told in the status bar
        // instead of passing as an unknown code.
        QTest::newRow("empty region") << QStringLiteral("900-0001") << false << before << kEmptyRegion;
        QTest::newRow("empty") << QString() << false << before << QString();
        // The same code as in the empty region, but with the search off not even the message may
        // appear.
        QTest::newRow("search off") << QStringLiteral("900-0001") << true << before << QString();
    }
    void leavingThePostalCodeBox()
    {
        QFETCH(QString, post);
        QFETCH(bool, search_off);
        QFETCH(QString, addr1);
        QFETCH(QString, status);

        OwnerBoxes boxes;
        // Focus is given only in an active window; without this wait the focus check below could
        // fail by chance.
        QVERIFY(QTest::qWaitForWindowActive(&boxes.window));
        boxes.owner_post->setText(post);
        boxes.owner_tel1->setFocus();
        const bool found = Owner_Post_Address_Fill(*boxes.owner_post, search_off, *boxes.owner_addr1,
                                                   *boxes.owner_addr2, boxes.status);

        QCOMPARE(boxes.owner_addr1->text(), addr1);
        QCOMPARE(boxes.status.text(), status);
        QCOMPARE(found, addr1 != QStringLiteral("前の住所"));
        // A fill sends the user on to the second address box; otherwise the focus stays where the
        // user put it.
        QCOMPARE(QApplication::focusWidget(), found ? boxes.owner_addr2 : boxes.owner_tel1);
        QCOMPARE(boxes.owner_addr2->text(), QStringLiteral("１－２－３"));
        QCOMPARE(boxes.owner_post->text(), post);
    }

    void withNoDatabaseNothingChangesAndTheStatusBarSaysSo()
    {
        // 123-4567 is found in the other test, so the missing file alone makes the difference
        // here.
        QFile::remove(db_setting.db_folder + Postal_Region_File(2));
        Postal_DB_Init();
        OwnerBoxes boxes;
        boxes.owner_post->setText(QStringLiteral("123-4567"));
        QVERIFY(!Owner_Post_Address_Fill(*boxes.owner_post, false, *boxes.owner_addr1, *boxes.owner_addr2,
                                         boxes.status));
        QCOMPARE(boxes.owner_addr1->text(), QStringLiteral("前の住所"));
        QCOMPARE(boxes.status.text(), kEmptyRegion);
    }

private:
    // Held by pointer so that init can make a new home for each data row and cleanup can end it.
    std::unique_ptr<TempHome> home_;
};

QTEST_MAIN(PostAddressFillTest)
#include "post_address_fill_test.moc"
