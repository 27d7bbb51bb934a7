#include "calendar/windows/holiday_editor.h"
#include "platform/widgets/accessible_names.h"
#include "platform/widgets/value_label.h"
#include "tests/accounting/windows/accounting_window_fixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

namespace {

// The objects of this process as a screen reader finds them in the
// accessibility tree (role, name, description, text), one a line.
QList<QJsonObject> Accessibility_Tree()
{
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(ZOLVARO_AT_SPI_TREE), QString::number(QCoreApplication::applicationPid())});
    // The probe asks this process over the bus: its events must go on.
    if (!QTest::qWaitFor([&] { return probe.state() == QProcess::NotRunning; }, 120000))
        qFatal("the accessibility tree was not read in time");
    if (probe.exitCode() != 0)
        qFatal("the accessibility tree was not read: %s", probe.readAllStandardError().constData());
    QList<QJsonObject> objects;
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty())
            objects << QJsonDocument::fromJson(line).object();
    }
    return objects;
}

// What the objects of that role and name hold under the key.
QStringList Found(const QList<QJsonObject>& tree, const QString& role, const QString& name,
                  const QString& key)
{
    QStringList found;
    for (const QJsonObject& object : tree) {
        if (object[QStringLiteral("role")] == role && object[QStringLiteral("name")] == name)
            found << object[key].toString();
    }
    return found;
}

// The accessibility events sent while it lives, in place of the bus.
class EventLog {
public:
    EventLog() { QAccessible::installUpdateHandler(&EventLog::Record); }
    ~EventLog()
    {
        QAccessible::installUpdateHandler(nullptr);
        events().clear();
    }
    static QList<std::pair<QObject*, QAccessible::Event>>& events()
    {
        static QList<std::pair<QObject*, QAccessible::Event>> log;
        return log;
    }
    qsizetype count(QObject* object, QAccessible::Event kind) const { return events().count({object, kind}); }

private:
    static void Record(QAccessibleEvent* event) { events().append({event->object(), event->type()}); }
};

}  // namespace

// What a screen reader reads of a shown value and of a closed list, through
// the accessibility bus as it reads it, and what it is told when a value
// changes.
class ScreenReaderTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server and the accessibility bus (tests/screen_reader/at_spi_session.sh)");
        Accessible_Names_Install();
    }

    void aValueIsReadWithItsCaptionAndAListWithItsEntry()
    {
        TempHome home;
        Bill_Home_Open(home);
        auto bill = Shown_Bill();
        bill->adjust->setText(QStringLiteral("-1500"));
        Form23 editor(std::nullopt);
        editor.Combo7->setCurrentIndex(1);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));

        const QList<QJsonObject> tree = Accessibility_Tree();
        // The caption, then the value named by it.
        QCOMPARE(
            Found(tree, QStringLiteral("label"), QStringLiteral("調整後金額"), QStringLiteral("description")),
            (QStringList{QString(), QStringLiteral("-1,500")}));
        QCOMPARE(Found(tree, QStringLiteral("combo box"), QStringLiteral("分類"), QStringLiteral("text")),
                 QStringList{editor.Combo7->itemText(1)});
    }

    void aNewValueIsAnnouncedOnceItIsDrawn()
    {
        ValueLabel value;
        value.setAccessibleName(QStringLiteral("消費税"));
        value.show();
        QVERIFY(QTest::qWaitForWindowExposed(&value));
        const EventLog log;
        value.setText(QStringLiteral("1,234"));
        QTRY_COMPARE(log.count(&value, QAccessible::DescriptionChanged), 1);
        value.setText(QStringLiteral("1,234"));
        value.repaint();
        QCOMPARE(log.count(&value, QAccessible::DescriptionChanged), 1);
        QCOMPARE(QAccessible::queryAccessibleInterface(&value)->text(QAccessible::Description),
                 QStringLiteral("1,234"));
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
