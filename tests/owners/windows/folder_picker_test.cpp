/*
 * Tests the folder dialog, which writes the folder picked in it into one of its opener's path
 * boxes. The dialog gets the boxes as a list of pointers and finds its target by the number in its
 * index field. The tests set that number and a folder, press a button and compare the boxes.
 */
#include "core/forms_state.h"
#include "owners/windows/folder_picker.h"
#include "tests/support/temp_home.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <memory>

namespace {

// Create it before the dialog, which is handed pointers to these boxes. The three starting texts
// differ, so a write into a wrong box shows.
struct PathBoxes {
    QLineEdit box0{QStringLiteral("/srv/db/")};
    QLineEdit box1{QStringLiteral("/srv/consent.txt")};
    QLineEdit box2{QStringLiteral("/srv/logo.bmp")};
    QList<QLineEdit*> all() { return {&box0, &box1, &box2}; }
};

}  // namespace

class FolderPickerTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Forms_State_Clear(); }

    void okWritesTheFolderIntoTheNumberedPathBox()
    {
        TempHome home;
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("写真")));
        PathBoxes boxes;
        Form7 picker(boxes.all());
        QCOMPARE(picker.windowTitle(), QStringLiteral("動物病院支援ソフト「Zolvaro」 - 選択"));
        QVERIFY(forms_state[7].open);
        // The number counts from zero: "2" means box2, the third one, and the other two must keep
        // their texts.
        picker.index->setText(QStringLiteral("2"));
        picker.Dir1_Path_Set(home.file(QStringLiteral("写真")));
        picker.show();
        QTest::mouseClick(picker.Command1, Qt::LeftButton);
        QVERIFY(!picker.isVisible());
        QCOMPARE(boxes.box2.text(), home.file(QStringLiteral("写真")));
        QCOMPARE(boxes.box0.text(), QStringLiteral("/srv/db/"));
        QCOMPARE(boxes.box1.text(), QStringLiteral("/srv/consent.txt"));
    }

    void cancelOrAnIndexThatIsNoBoxWritesNothing()
    {
        TempHome home;
        // "1" is a valid box but is cancelled; "Text1" is no number and "3" is one past the last
        // box, and both are confirmed with OK. The dialog closes in all three cases.
        for (const QString& number : {QStringLiteral("1"), QStringLiteral("Text1"), QStringLiteral("3")}) {
            PathBoxes boxes;
            Form7 picker(boxes.all());
            picker.index->setText(number);
            picker.Dir1_Path_Set(home.path());
            picker.show();
            QTest::mouseClick(number == QLatin1String("1") ? picker.Command2 : picker.Command1,
                              Qt::LeftButton);
            QVERIFY(!picker.isVisible());
            QCOMPARE(boxes.box1.text(), QStringLiteral("/srv/consent.txt"));
            QCOMPARE(boxes.box2.text(), QStringLiteral("/srv/logo.bmp"));
        }
    }

    void anotherDriveMovesTheFolderList()
    {
        TempHome home;
        PathBoxes boxes;
        Form7 picker(boxes.all());
        QVERIFY(picker.Drive1->count() > 0);
        picker.Dir1_Path_Set(home.path());
        const QString drive = picker.Drive1->itemText(picker.Drive1->count() - 1);
        // A combo box signals only a change of its index; with a single drive, choosing it again
        // would otherwise change nothing.
        picker.Drive1->setCurrentIndex(-1);
        picker.Drive1->setCurrentText(drive);
        // Compared as QDir, so that a trailing slash makes no difference.
        QCOMPARE(QDir(picker.Dir1_Path()), QDir(drive));
    }
};

QTEST_MAIN(FolderPickerTest)
#include "folder_picker_test.moc"
