/*
 * Drives the splash dialog through its public widgets and its timer, checking the layout right
 * after construction and then the closing by a key, by a click on the frame and by the timer. Each
 * test builds its own frmSplash, so no state passes from one to the next.
 */
#include "settings/windows/splash_window.h"

#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class SplashWindowTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheVersionWithoutATitleBar()
    {
        frmSplash splash;
        QCOMPARE(splash.Label5->text(), QStringLiteral("ver1.086v7"));
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash.width(), 255);
        // The maker's line whole on one line in the frame, the warning's lines whole below it.
        QVERIFY(splash.Label2->width() >= splash.Label2->sizeHint().width());
        QVERIFY(splash.Label2->height() >= splash.Label2->sizeHint().height());
        QVERIFY(splash.Frame1->rect().contains(splash.Label2->geometry()));
        QVERIFY(splash.Label1->height() >= splash.Label1->heightForWidth(splash.Label1->width()));
        QVERIFY(splash.rect().contains(splash.Label1->geometry()));
        QCOMPARE(splash.Timer1->interval(), 3000);
    }

    void aKeyClosesItAtOnce()
    {
        frmSplash splash;
        splash.show();
        QTest::keyClick(&splash, Qt::Key_A);
        QVERIFY(!splash.isVisible());
        // Closing by key must leave no countdown running behind the hidden dialog.
        QVERIFY(!splash.Timer1->isActive());
    }

    void aClickOnTheFrameClosesItAndOneOnTheVersionDoesNot()
    {
        frmSplash splash;
        splash.show();
        // The clicks that must leave the dialog open come first, because the last one closes it.
        QTest::mouseClick(splash.Label5, Qt::LeftButton);
        QVERIFY(splash.isVisible());
        QTest::mouseClick(splash.Image1, Qt::LeftButton);
        QVERIFY(splash.isVisible());
        // Without a point mouseClick aims at the widget's centre; this one lies 3 pixels from the
        // left and bottom edges of the frame.
        QTest::mouseClick(splash.Frame1, Qt::LeftButton, {}, QPoint(3, splash.Frame1->height() - 3));
        QVERIFY(!splash.isVisible());
    }

    void theTimerClosesIt()
    {
        frmSplash splash;
        splash.Timer1->setInterval(10);
        splash.Timer1->start();
        // The spy is connected before wait() runs the event loop that delivers the 10 ms timeout;
        // 2000 ms is only the upper limit.
        QSignalSpy finished(&splash, &QDialog::finished);
        splash.show();
        QVERIFY(finished.wait(2000));
    }
};

QTEST_MAIN(SplashWindowTest)
#include "splash_window_test.moc"
