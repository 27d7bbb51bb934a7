/*
 * Checks that Form_Title_Set gives a window its caption and icon, and marks it as open in the
 * global form states for as long as the window object lives. It recognises a window by its object
 * name, so Window() sets name and caption before the call. The flags are shared by all tests, so
 * init() clears them before each test and each data row.
 */
#include "core/forms_state.h"
#include "core/widgets/form_title.h"
#include "tests/support/temp_home.h"

#include <QDialog>
#include <QFile>
#include <QTest>
#include <memory>

namespace {

std::unique_ptr<QDialog> Window(const QString& name, const QString& caption = QString())
{
    auto window = std::make_unique<QDialog>();
    window->setObjectName(name);
    window->setWindowTitle(caption);
    return window;
}

// The settings and version windows keep their flags outside the forms_state array and have to be
// asked separately.
bool Any_Flag_Open()
{
    for (const FormStateRec& state : forms_state) {
        if (state.open)
            return true;
    }
    return options_state.open || about_state.open;
}

}  // namespace

class FormTitleTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Forms_State_Clear(); }

    void captionAndFlag_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("designed");
        QTest::addColumn<QString>("caption");
        // An index into forms_state, or -2 for options_state, -3 for about_state and -1 for a
        // window that sets no flag.
        QTest::addColumn<int>("flag");
        const QString prefix = QStringLiteral("動物病院支援ソフト「Zolvaro」 - ");
        QTest::newRow("owner card") << "Form1" << "" << prefix + "飼主とペットの情報" << 1;
        QTest::newRow("main window") << "Form2" << "" << prefix + "メイン" << 2;
        // The name is in lower case here and the designed caption, Form3, is replaced.
        QTest::newRow("accounting") << "form3" << "Form3" << prefix + "会計" << 3;
        QTest::newRow("date picker") << "Form4" << "" << prefix + "カレンダー" << 4;
        QTest::newRow("time picker") << "Form8" << "予約時間" << prefix + "予約時間" << 8;
        QTest::newRow("search") << "Form10" << "" << prefix + "検索" << 10;
        // This window gets the bare prefix: its designed caption is dropped and nothing takes its
        // place.
        QTest::newRow("schedule editor") << "Form17" << "スケジュール" << prefix << 17;
        QTest::newRow("quick reservation") << "Form27" << "簡易予約" << prefix + "簡易予約" << 27;
        QTest::newRow("menu settings") << "Form28" << "" << prefix + "会計メニュー内容の設定" << 28;
        QTest::newRow("settings") << "frmOptions" << "" << prefix + "環境設定" << -2;
        QTest::newRow("version") << "frmAbout" << "" << prefix + "ﾊﾞｰｼﾞｮﾝ情報" << -3;
        QTest::newRow("display settings") << "Dialog1" << "" << prefix + "検索結果画面表示項目の設定" << -1;
        QTest::newRow("postal builder") << "Dialog" << "郵便番号DB作成" << prefix + "郵便番号DB作成" << -1;
        // With a capital F the name is not that of the accounting window, so the designed caption
        // stays behind the prefix and no flag is set.
        QTest::newRow("names compare exactly") << "Form3" << "Form3" << prefix + "Form3" << -1;
    }

    void captionAndFlag()
    {
        QFETCH(QString, name);
        QFETCH(QString, designed);
        QFETCH(QString, caption);
        QFETCH(int, flag);
        TempHome home;
        {
            // Lives only to the end of this block, so the check after it sees the state once the
            // window is destroyed.
            const auto window = Window(name, designed);
            Form_Title_Set(window.get());
            QCOMPARE(window->windowTitle(), caption);
            if (flag >= 0)
                QVERIFY(forms_state[flag].open);
            else if (flag == -2)
                QVERIFY(options_state.open);
            else if (flag == -3)
                QVERIFY(about_state.open);
            else
                QVERIFY(!Any_Flag_Open());
        }
        // Unloading the window clears its flag.
        QVERIFY(!Any_Flag_Open());
    }

    void aSecondCallKeepsTheCaptionAndTheFlagHoldsTillTheWindowGoes()
    {
        TempHome home;
        auto main_window = Window(QStringLiteral("Form2"));
        Form_Title_Set(main_window.get());
        // A second call must not put the prefix in front a second time.
        Form_Title_Set(main_window.get());
        QCOMPARE(main_window->windowTitle(), QStringLiteral("動物病院支援ソフト「Zolvaro」 - メイン"));
        {
            const auto accounting = Window(QStringLiteral("form3"));
            Form_Title_Set(accounting.get());
            accounting->show();
            // Closing only hides the dialog; it is destroyed at the end of the block, and that is
            // what clears its flag.
            accounting->close();
        }
        // The flag of one window is not touched when another one goes.
        QVERIFY(forms_state[2].open);
        QVERIFY(!forms_state[3].open);
        main_window.reset();
        QVERIFY(!forms_state[2].open);
    }

    void theIconComesFromTheProgramFolderAndMayBeMissing()
    {
        TempHome home;
        const auto without = Window(QStringLiteral("Form5"));
        Form_Title_Set(without.get());
        QVERIFY(without->windowIcon().isNull());

        QVERIFY(QFile::copy(Dist_File(QStringLiteral("zolvaro.ico")), home.file(QStringLiteral("zolvaro.ico"))));
        const auto with = Window(QStringLiteral("Form5"));
        Form_Title_Set(with.get());
        QVERIFY(!with->windowIcon().isNull());

        // Replaces the icon with bytes that are no image: the window must end up without an icon,
        // as if the file were missing.
        Write_File(home.file(QStringLiteral("zolvaro.ico")), "not an icon");
        const auto broken = Window(QStringLiteral("Form5"));
        Form_Title_Set(broken.get());
        QVERIFY(broken->windowIcon().isNull());
    }
};

QTEST_MAIN(FormTitleTest)
#include "form_title_test.moc"
