/*
 * Drives the dialog that builds the ten regional postal databases by clicking its buttons, then
 * reads back the files, the message boxes and the look-up's answer. BuilderHome gives each test a
 * temporary program folder with a separate database folder, and installs the full list, an altered
 * one or none. Opening the dialog already puts an empty database in place for each region, so
 * snapshots to compare with are taken after it is constructed. A list that is missing or broken
 * must leave these files as they were, byte for byte.
 */
#include "owners/windows/postal_builder_dialog.h"
#include "core/app_state.h"
#include "core/ini_files.h"
#include "core/postal_db.h"
#include "owners/postal_builder.h"
#include "platform/database.h"
#include "platform/text_file.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

int Row_Count(int region)
{
    // Declared first so that it is destroyed last: the recordset and the database handle must be
    // gone before Qt can drop the connection they use.
    const SqliteConnectionCloser closer(QStringLiteral("count"));
    const QSqlDatabase db = Sqlite_Open(
        QStringLiteral("count"), db_setting.db_folder + Postal_Region_File(region), SqliteOpen::ReadOnly);
    const Recordset rs(db, QStringLiteral("SELECT count(*) FROM KEN_ALL"));
    return rs.value(0).toInt();
}

// A program folder with the list, and a database folder of its own.
struct BuilderHome {
    BuilderHome()
    {
        // Set before a test constructs its dialog. Being apart from the program folder, it shows
        // up a database written to the wrong one of the two.
        db_setting.db_folder = home.path() + QStringLiteral("Share/");
        QDir().mkpath(db_setting.db_folder);
    }
    void List_Install() const { List_Install(Read_File(kFixture)); }
    // The list goes in the program folder, not in Share/, so Databases never counts it.
    void List_Install(const QByteArray& bytes) const { Write_File(app_path + kKenAllFile, bytes); }
    // The ten databases (and anything else) in the database folder.
    QMap<QString, QByteArray> Databases() const
    {
        QMap<QString, QByteArray> files;
        const QMap<QString, QByteArray> all = home.Snapshot();
        for (auto file = all.begin(); file != all.end(); ++file) {
            // Files are picked by folder and not by name, so a temporary file left by a build
            // would be noticed as well.
            if (file.key().contains(QStringLiteral("/Share/")))
                files.insert(file.key(), file.value());
        }
        return files;
    }
    static inline const QString kFixture = QStringLiteral(ZOLVARO_TEST_DATA_DIR "/postal/KEN_ALL.csv");
    TempHome home;
};

}  // namespace

class PostalBuilderDialogTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnTheFirstRegionWithEveryDatabaseInPlace()
    {
        BuilderHome home;
        Dialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("動物病院支援ソフト「Zolvaro」 - DB切替えメニュー"));
        QVERIFY(dialog.Option3[0]->isChecked());
        QCOMPARE(dialog.Text2->text(), QStringLiteral("ken_all_hokkaido.mdb"));
        QCOMPARE(dialog.Text1[2]->toPlainText(),
                 QStringLiteral("茨城県\n栃木県\n群馬県\n埼玉県\n千葉県\n東京都\n神奈川県\n山梨県\n"));
        QVERIFY(!dialog.Text1[2]->isEnabled());
        QCOMPARE(dialog.Command1->text(), QStringLiteral("選択したものを作成"));
        QCOMPARE(dialog.Command2->text(), QStringLiteral("全て作成"));
        QCOMPARE(dialog.OKButton->text(), QStringLiteral("ｿﾌﾄ起動"));
        for (int region = 0; region < kPostalRegionCount; ++region)
            QCOMPARE(Row_Count(region), 0);
        // Region 0 was just counted in the database folder; the program folder must not have got a
        // copy.
        QVERIFY(!QFile::exists(app_path + Postal_Region_File(0)));
    }

    void buildsTheChosenRegionWhereTheLookUpReadsIt()
    {
        BuilderHome home;
        home.List_Install();
        MsgBoxRecorder boxes;
        Dialog dialog;
        dialog.show();
        // A radio button answers only to clicks on its mark or text, and the centre of a wide one
        // may lie beyond both. Six pixels from the left edge hits the mark.
        QTest::mouseClick(dialog.Option3[9], Qt::LeftButton, {}, QPoint(6, dialog.Option3[9]->height() / 2));
        QCOMPARE(dialog.Text2->text(), QStringLiteral("ken_all_okinawa.mdb"));
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QCOMPARE(boxes.prompts(),
                 QStringList{QStringLiteral(
                     "郵便番号データベースを作成しました。\n沖縄（ken_all_okinawa.mdb）　5件")});
        QCOMPARE(boxes.boxes().first().icon, MsgIcon::Information);
        QCOMPARE(Row_Count(9), 5);
        // The neighbouring region stays empty, since only the chosen one is built.
        QCOMPARE(Row_Count(8), 0);

        // Initialised again after the build, so that the look-up reads the new rows and proves
        // that both use the same folder.
        Postal_DB_Init();
        QCOMPARE(Postal_Address_Find(QStringLiteral("9000001")), QStringLiteral("沖縄県那覇市与儀"));
    }

    void buildingAllFillsTheTenAndLeavesOkinawaChosen()
    {
        BuilderHome home;
        home.List_Install();
        MsgBoxRecorder boxes;
        Dialog dialog;
        QTest::mouseClick(dialog.Command2, Qt::LeftButton);
        // Rows of the test list by region number, 17 in all. Adding a row to the list means
        // changing the count here.
        const int expected[kPostalRegionCount] = {2, 1, 1, 1, 1, 1, 1, 1, 3, 5};
        QStringList report = {QStringLiteral("郵便番号データベースを作成しました。")};
        for (int region = 0; region < kPostalRegionCount; ++region) {
            QCOMPARE(Row_Count(region), expected[region]);
            // The first arg call fills %1 and %2 together, so a percent sign in the texts cannot
            // be taken for a place marker; the second fills %3. Region 9 gives the same line as in
            // the test above, ending in 5件.
            report << QStringLiteral("%1（%2）　%3件")
                          .arg(dialog.Option3[region]->text(), Postal_Region_File(region))
                          .arg(expected[region]);
        }
        QCOMPARE(boxes.prompts(), QStringList{report.join(QLatin1Char('\n'))});
        // Building all moves the choice along to the last region, and the file name shown follows
        // it.
        QVERIFY(dialog.Option3[9]->isChecked());
        QCOMPARE(dialog.Text2->text(), QStringLiteral("ken_all_okinawa.mdb"));
    }

    void aMissingListIsToldAndChangesNothing()
    {
        BuilderHome home;
        Dialog dialog;
        // Taken after the dialog has opened, because opening creates the empty databases and would
        // itself show up as a change.
        const auto before = home.home.Snapshot();
        MsgBoxRecorder boxes;
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
        QTest::mouseClick(dialog.Command2, Qt::LeftButton);
        QCOMPARE(boxes.boxes().size(), 2);
        QVERIFY(boxes.prompts().first().contains(QStringLiteral("KEN_ALL.csv")));
        QCOMPARE(boxes.boxes().first().title, QStringLiteral("警告"));
        QCOMPARE(home.home.Snapshot(), before);
    }

    void aBrokenListChangesNoDatabaseAndNamesWhatIsWrong()
    {
        BuilderHome home;
        home.List_Install();
        Dialog dialog;
        {
            // Takes the success message of the first, good build. Its scope ends here so that each
            // case below counts only its own boxes.
            MsgBoxRecorder boxes;
            QTest::mouseClick(dialog.Command2, Qt::LeftButton);
        }
        // The databases now hold rows, so a failed build that emptied or replaced one would be
        // seen.
        const auto built = home.Databases();
        QCOMPARE(built.size(), kPostalRegionCount);

        const QByteArray fixture = Read_File(BuilderHome::kFixture);
        const QByteArray kagawa = "37201,";
        const qsizetype at = fixture.indexOf(kagawa);
        // Cuts one line out of the list, from its code 37201 to just past its line end; the 2 is
        // the length of CR LF. Region 7 has a single row in the list, so this leaves Shikoku with
        // none.
        const QByteArray no_shikoku = fixture.left(at) + fixture.mid(fixture.indexOf("\r\n", at) + 2);
        const struct {
            QByteArray list;
            const char* named;
        } cases[] = {
            {Cp932_Decode(fixture).toUtf8(), "1行目はシフトJISのテキストではありません。"},
            {fixture.left(fixture.size() / 2), "行目は項目が"},
            {QByteArray(), "に北海道（北海道）の行がありません。"},
            {no_shikoku, "に四国（徳島県、香川県、愛媛県、高知県）の行がありません。"},
        };
        // Each case breaks the list in its own way: wrong encoding, cut off half way, empty, and
        // one region missing. The half list is matched without its line number, which depends on
        // where the cut falls.
        for (const auto& c : cases) {
            home.List_Install(c.list);
            MsgBoxRecorder boxes;
            QTest::mouseClick(dialog.Command2, Qt::LeftButton);
            QCOMPARE(boxes.boxes().size(), 1);
            QCOMPARE(boxes.boxes().first().title, QStringLiteral("警告"));
            QVERIFY2(boxes.prompts().first().contains(QString::fromUtf8(c.named)),
                     qPrintable(boxes.prompts().first()));
            QVERIFY(boxes.prompts().first().endsWith(QStringLiteral("データベースは変更していません。")));
            // Building all is all or nothing: even with only Shikoku missing, the nine regions
            // that could be built are not touched.
            QCOMPARE(home.Databases(), built);
        }

        // One region is built when its own prefectures are there.
        QTest::mouseClick(dialog.Option3[9], Qt::LeftButton, {}, QPoint(6, dialog.Option3[9]->height() / 2));
        // The list of the last case, without Shikoku, is still installed, so Okinawa can be built
        // and region 7 cannot.
        MsgBoxRecorder boxes;
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
        QCOMPARE(boxes.boxes().first().icon, MsgIcon::Information);
        QTest::mouseClick(dialog.Option3[7], Qt::LeftButton, {}, QPoint(6, dialog.Option3[7]->height() / 2));
        QTest::mouseClick(dialog.Command1, Qt::LeftButton);
        QCOMPARE(boxes.boxes().last().title, QStringLiteral("警告"));
        // The row from the first full build is still there after the refused one.
        QCOMPARE(Row_Count(7), 1);
    }

    void openingRemovesWhatABuildStoppedHalfWayLeft()
    {
        BuilderHome home;
        // A leftover has the name of its database with .build- and some characters added, and may
        // have a journal beside it. Both are written before the dialog opens, as the clearing is
        // done on opening.
        const QString temp = db_setting.db_folder + Postal_Region_File(2) + QStringLiteral(".build-Ab12Cd");
        Write_File(temp, "half");
        Write_File(temp + QStringLiteral("-journal"), "half");
        Dialog dialog;
        QVERIFY(!QFile::exists(temp));
        QVERIFY(!QFile::exists(temp + QStringLiteral("-journal")));
        QCOMPARE(home.Databases().size(), kPostalRegionCount);
    }

    void theStartButtonClosesIt()
    {
        BuilderHome home;
        Dialog dialog;
        dialog.show();
        QTest::mouseClick(dialog.OKButton, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // A dialog that is merely closed ends with Rejected, so this tells the start button from
        // the close box.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(PostalBuilderDialogTest)
#include "postal_builder_dialog_test.moc"
