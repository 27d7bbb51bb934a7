#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Temporary files, and the locks that refuse a second start, in a folder of
    // this process: test programs running side by side on one host never meet.
    const QTemporaryDir temp;
    qputenv("TMPDIR", temp.path().toUtf8());
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
