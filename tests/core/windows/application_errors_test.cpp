#include "platform/database.h"
#include "platform/widgets/application.h"
#include "tests/core/record_rows.h"
#include "tests/support/db_fixtures.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/other_pc.h"

#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace {

// Set for the copy of this program that plays the program ended by an error.
const char* const kChildVariable = "ZOLVARO_ERROR_CHILD";

}  // namespace

// What the application object does with an error that an event handler did
// not catch: a busy database is said and the program goes on; any other error
// is shown with its number and text and ends the program.
class ApplicationErrorsTest : public QObject {
    Q_OBJECT
private slots:
    void aBusyDatabaseNoActionCaughtIsSaidAndTheProgramGoesOn()
    {
        TempHome home;
        Open_Current_Db(home);
        QPushButton button;
        // Connected without Db_Slot, as a window might still be.
        connect(&button, &QPushButton::clicked, [] {
            Transaction transaction(main_db());
            Db_Execute(main_db(), QStringLiteral("INSERT INTO owner_lock_table VALUES ('03-1', '', 'PC1', '')"));
            transaction.commit();
        });
        button.show();
        MsgBoxRecorder boxes;
        {
            OtherPcHolding other_pc;
            QTest::mouseClick(&button, Qt::LeftButton);
            QCOMPARE(boxes.prompts(), QStringList{kDbBusyMessage});
            QCOMPARE(boxes.boxes().first().icon, MsgIcon::Exclamation);
        }
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(Row_Count(QStringLiteral("owner_lock_table")), 1);
        QCOMPARE(boxes.prompts().size(), 1);
    }

    void anyOtherErrorEndsTheProgramWithItsNumberAndText()
    {
        if (qEnvironmentVariableIsSet(kChildVariable)) {
            QPushButton button;
            connect(&button, &QPushButton::clicked,
                    [] { Fatal_Error(3265, QStringLiteral("Item not found in this collection: x")); });
            button.show();
            QTest::mouseClick(&button, Qt::LeftButton);
            QFAIL("the program went on");
        }
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("anyOtherErrorEndsTheProgramWithItsNumberAndText")});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1);
        QVERIFY(QString::fromLocal8Bit(child.readAllStandardError())
                    .contains(QStringLiteral("3265 Item not found in this collection: x")));
    }
};

int main(int argc, char** argv)
{
    ZolvaroApplication app(argc, argv);
    ApplicationErrorsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "application_errors_test.moc"
