/*
 * Checks the texts, layout, keys and links of the version window. Each test builds the window in a
 * temporary home. The links go through a replaceable opener, which one test swaps for a recorder
 * and puts back at the end, and the window's open flag lives in the global about_state from
 * construction to destruction.
 */
#include "settings/windows/about_window.h"
#include "core/forms_state.h"
#include "platform/widgets/shell_open.h"
#include "tests/support/temp_home.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class AboutWindowTest : public QObject {
    Q_OBJECT
private slots:
    void showsTitleVersionAndNotices()
    {
        TempHome home;
        frmAbout about;
        QCOMPARE(about.windowTitle(), QStringLiteral("動物病院支援ソフト「Zolvaro」 - ﾊﾞｰｼﾞｮﾝ情報"));
        QVERIFY(about_state.open);
        QCOMPARE(about.lblTitle->text(), QStringLiteral("動物病院支援ソフト「Zolvaro」"));
        QCOMPARE(about.lblVersion->text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ ver1.086v7"));
        QCOMPARE(
            about.lblDescription->text(),
            QStringLiteral("動物病院の顧客管理や各種証書の\n印刷等をサポートします。\n\n"
                           "バグを発見された方は、連絡していただけますようお願いいたします。"
                           "また、こんな機能があればいいなという希望がありましたらご連絡ください。\n\n"));
        QVERIFY(about.lblDisclaimer->text().startsWith(QStringLiteral("Copyright")));
        QVERIFY(about.lblDisclaimer->text().contains(QStringLiteral("\n警告：")));
        QCOMPARE(about.Command2->text(), QStringLiteral("mailto:support@zolvaro.example"));
        QCOMPARE(about.Command3->text(), QStringLiteral("https://zolvaro.example/"));
        QCOMPARE(about.width(), 382);
        // The button's place is fixed, whereas the checks that follow are relative, because text
        // heights vary with the fonts installed.
        QCOMPARE(about.cmdOK->geometry(), QRect(282, 199, 92, 23));
        // The texts take the lines they need; the buttons stand below them.
        for (const QLabel* text : {about.lblDescription, about.lblDisclaimer})
            QVERIFY2(text->height() >= text->heightForWidth(text->width()), qPrintable(text->objectName()));
        QVERIFY(about.lblDescription->geometry().bottom() < about.Line1[0]->y());
        QVERIFY(about.lblDisclaimer->geometry().bottom() < about.Command2->y());
        QVERIFY(about.rect().contains(about.Command3->geometry()));
    }

    void escClosesItFromAnyControlAndEnterPressesTheFocusedButton()
    {
        TempHome home;
        QList<QUrl> opened;
        // Collects the addresses instead of starting a mail program or browser. Returning true
        // reports the opening as successful.
        const ShellOpener previous = Shell_Opener_Set([&opened](const QUrl& url) {
            opened << url;
            return true;
        });
        // Escape closes the window, so each control needs a new one. The finished signal must come
        // exactly once, whichever control had the focus.
        for (const int focused : {0, 1, 2}) {
            frmAbout about;
            about.show();
            // Focus and key events need an active window, so the test waits for it before asking
            // for the focus widget.
            QVERIFY(QTest::qWaitForWindowActive(&about));
            QCOMPARE(QApplication::focusWidget(), about.cmdOK);
            QSignalSpy finished(&about, &QDialog::finished);
            QPushButton* button = focused == 0 ? about.cmdOK : focused == 1 ? about.Command2 : about.Command3;
            button->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QCOMPARE(finished.size(), 1);
        }
        frmAbout about;
        about.show();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        about.Command2->setFocus();
        // Return has to press the focused link button and not OK: the address is recorded and the
        // window stays open. Only with the focus on OK does the same key close it.
        QTest::keyClick(about.Command2, Qt::Key_Return);
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("mailto:support@zolvaro.example"))});
        QVERIFY(about.isVisible());
        QTest::mouseClick(about.Command3, Qt::LeftButton);
        QCOMPARE(opened.value(1), QUrl(QStringLiteral("https://zolvaro.example/")));
        about.cmdOK->setFocus();
        QTest::keyClick(about.cmdOK, Qt::Key_Return);
        QVERIFY(!about.isVisible());
        Shell_Opener_Set(previous);
    }

    void closingClearsTheOpenFlag()
    {
        TempHome home;
        {
            // The inner block destroys the window before the flag is read; it was never shown, so
            // destruction alone must clear the flag.
            frmAbout about;
        }
        QVERIFY(!about_state.open);
    }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
