/*
 * Opens real message boxes and reads the window title each one shows. A timer queued before each
 * call finds the open box, keeps its title and closes it, so that the call returns and the title
 * can be compared.
 */
#include "platform/msgbox.h"
#include "platform/widgets/application.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

// The boxes both programs show: a box without a title of its own shows the
// program's title, never the executable's name.
class MessageBoxTitleTest : public QObject {
    Q_OBJECT
private slots:
    void aBoxShowsItsTitleOrTheProgramsTitle()
    {
        MsgBox_Widgets_Install();
        const struct {
            const char* prompt;
            const char* title;
            const char* shown;
        } cases[] = {
            {"件名、適用年開始年、適用終了年を確認して下さい。", "", "動物病院支援ソフト「Zolvaro」"},
            {"他のＰＣがデータベースを使用中です。", "", "動物病院支援ソフト「Zolvaro」"},
            {"排他情報を削除します。よろしいですか？", "確認", "確認"},
        };
        for (const auto& c : cases) {
            QString shown;
            // Queued before the call because MsgBox holds the test until its box is closed: the
            // timer fires in the box's own event loop. If no message box is active then, shown
            // stays empty.
            QTimer::singleShot(0, [&shown] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box)
                    return;
                shown = box->windowTitle();
                box->accept();
            });
            MsgBox(QString::fromUtf8(c.prompt), MsgButtons::Ok, MsgIcon::Exclamation,
                   QString::fromUtf8(c.title));
            QCOMPARE(shown, QString::fromUtf8(c.shown));
        }
        MsgBox_Handler_Set(nullptr);
    }
};

QTEST_MAIN(MessageBoxTitleTest)
#include "message_box_title_test.moc"
