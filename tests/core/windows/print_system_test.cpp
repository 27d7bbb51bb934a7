/*
 * Checks printing from set-up to finished job: Print_Start begins a job or opens the set-up,
 * PR_Output places text, and PR_EndDoc delivers the job and returns 0 on success. Tests write a
 * printer setting into a temporary home first, then look at the recorded jobs, the files, the
 * message boxes or the status bar. Some replace the printer dialog with ConfirmingDialog or the
 * printers with FakePrintSystem; others let the real dialogs open and answer them through
 * On_Next_Dialog.
 */
#include "platform/widgets/print_system.h"
#include "core/print_settings.h"
#include "core/widgets/print_start.h"
#include "platform/widgets/application.h"
#include "platform/widgets/printer_settings.h"
#include "platform/widgets/report_library.h"
#include "tests/support/msgbox_recorder.h"
#include "tests/support/print_capture.h"
#include "tests/support/temp_home.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QMainWindow>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Answers every printer dialog by confirming it as it opened.
class ConfirmingDialog {
public:
    // The handler refers to this object, so it must not be copied and must outlive each dialog it
    // answers. The destructor puts the earlier handler back.
    ConfirmingDialog()
    {
        previous_ = Printer_Dialog_Handler_Set([this](QWidget*, QPrinter&) {
            ++dialogs;
            return true;
        });
    }
    ~ConfirmingDialog() { Printer_Dialog_Handler_Set(previous_); }
    ConfirmingDialog(const ConfirmingDialog&) = delete;
    ConfirmingDialog& operator=(const ConfirmingDialog&) = delete;

    int dialogs = 0;

private:
    PrinterDialogHandler previous_;
};

// Runs the step on the next modal dialog that opens.
void On_Next_Dialog(std::function<void(QDialog&)> step)
{
    // A modal dialog blocks its caller, so the step has to be queued before the call that opens
    // it; the timer then fires inside the dialog's own event loop. While no modal dialog is up, it
    // queues itself again. The step must close the dialog, or the blocked call never returns.
    // Steps that capture a test's locals by reference must have run before the test ends.
    QTimer::singleShot(0, [step] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            On_Next_Dialog(step);
            return;
        }
        step(*dialog);
    });
}

QPushButton* Ok_Button(QDialog& dialog)
{
    // Expects the dialog to have a button box with an OK button; there is no check for null.
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

PrinterSetting Setting(const QString& printer, const QString& output_file = {})
{
    PrinterSetting setting;
    setting.printer = printer;
    setting.output_file = output_file;
    // Paper, orientation and margins are all set to particular values, including a fraction of a
    // millimetre, so that a setting lost or rounded on the way shows up in the comparisons.
    setting.paper_name = QStringLiteral("B5 (JIS)");
    setting.paper_mm = QSizeF(182, 257);
    setting.orientation = QPageLayout::Landscape;
    setting.margins_mm = QMarginsF(3, 4.5, 0, 0);
    return setting;
}

}  // namespace

class PrintSystemTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // The temporary home comes first, so that the print settings are set up with it in place.
        home = std::make_unique<TempHome>();
        Print_Settings_Init();
        // Clears the handler, so a test without a ConfirmingDialog gets the real printer dialog.
        Printer_Dialog_Handler_Set({});
    }
    void cleanup() { home.reset(); }

    void aSetUpConfirmedWithoutAChangeLeavesTheSettingsFileAsItWas()
    {
        FakePrintSystem system;
        ConfirmingDialog dialog;
        const QString file = home->file(print_settings[0].file);
        // A printer that works, one that refuses jobs, none at all, one that no longer exists, and
        // printing to a file.
        for (const PrinterSetting& setting : {Setting(QStringLiteral("PDF_A4")), Setting(kRefusingPrinter),
                                              Setting(QString()), Setting(QStringLiteral("removed")),
                                              Setting(QString(), home->file(QStringLiteral("out.pdf")))}) {
            Printer_Setting_Write(file, setting);
            const QByteArray before = Read_File(file);
            Print_Start(nullptr, print_settings[0], kPrintModeSetup);
            QCOMPARE(Read_File(file), before);
        }
        // One dialog for each setting. Without this count, a set-up that never opened would also
        // leave the files unchanged and pass.
        QCOMPARE(dialog.dialogs, 5);
    }

    void aJobThePrinterRefusesIsToldWithThePrintersName()
    {
        FakePrintSystem system;
        MsgBoxRecorder boxes;
        Printer_Setting_Write(home->file(print_settings[2].file), Setting(kRefusingPrinter));
        // These tests take a result of up to 10 as leave to go on printing.
        QVERIFY(Print_Start(nullptr, print_settings[2], kPrintModePrint) <= 10);
        PR_Output(100, 100, QStringLiteral("同意書"));
        // The refusal only comes out when the job is handed over at the end, not when printing
        // starts.
        QVERIFY(PR_EndDoc() != 0);
        QCOMPARE(
            boxes.prompts(),
            QStringList{QStringLiteral(
                "プリンター「PDF_B5」が印刷を受け付けませんでした。プリンターの設定を確認して下さい。")});
        QCOMPARE(boxes.boxes().value(0).title, QStringLiteral("警告"));
        QVERIFY(system.jobs.isEmpty());
    }

    void aRemovedPrinterPrintsOnTheDefaultOneAndTheStatusBarSaysSo()
    {
        FakePrintSystem system;
        MsgBoxRecorder boxes;
        QMainWindow window;
        // QMainWindow creates its status bar on the first call, so this gives the window one for
        // the message.
        window.statusBar();
        Printer_Setting_Write(home->file(print_settings[4].file), Setting(QStringLiteral("PDF_A4")));
        // The saved printer disappears from the list, and the new first entry is the one reported
        // as the default below.
        system.printers.removeFirst();
        system.printers.prepend(QStringLiteral("PDF_Letter"));
        QVERIFY(Print_Start(&window, print_settings[4], kPrintModePrint) <= 10);
        PR_Output(100, 100, QStringLiteral("一覧"));
        QCOMPARE(PR_EndDoc(), 0);
        QCOMPARE(system.jobs.size(), 1);
        QCOMPARE(system.jobs[0].first, QStringLiteral("PDF_Letter"));
        QVERIFY(system.jobs[0].second.contains(QStringLiteral("一覧")));
        QCOMPARE(
            window.statusBar()->currentMessage(),
            QStringLiteral(
                "プリンター「PDF_A4」が見つからないため、既定のプリンター「PDF_Letter」で印刷しました。"));
        // Printing on another printer is told in the status bar alone, without a box that has to
        // be answered.
        QVERIFY(boxes.boxes().isEmpty());
    }

    void printsToOneFileKeepEveryEarlierFileAndTheStatusBarSaysWhere()
    {
        FakePrintSystem system;
        QMainWindow window;
        window.statusBar();
        const QString list = home->file(QStringLiteral("list.pdf"));
        // An empty printer name with an output file means printing to that file.
        Printer_Setting_Write(home->file(print_settings[4].file), Setting(QString(), list));
        for (const QString& text :
             {QStringLiteral("一回目"), QStringLiteral("二回目"), QStringLiteral("三回目")}) {
            QVERIFY(Print_Start(&window, print_settings[4], kPrintModePrint) <= 10);
            PR_Output(100, 100, text);
            QCOMPARE(PR_EndDoc(), 0);
        }
        QVERIFY(Pdf_Text(list).contains(QStringLiteral("一回目")));
        // The setting names list.pdf each time. As that file exists after the first round, the
        // second goes to "list (2).pdf" and the third to "list (3).pdf".
        QVERIFY(Pdf_Text(home->file(QStringLiteral("list (2).pdf"))).contains(QStringLiteral("二回目")));
        const QString third = home->file(QStringLiteral("list (3).pdf"));
        QVERIFY(Pdf_Text(third).contains(QStringLiteral("三回目")));
        // The message names the file really written, which is not the one in the setting.
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("「") + third + QStringLiteral("」に印刷しました。"));
        QVERIFY(system.jobs.isEmpty());
    }

    // Qt's own print dialog, where the system has no printer: "Print to File (PDF)".
    void theSetUpDialogIsTitledAsASetUpAndConfirmingItChangesNothing()
    {
        const QString file = home->file(print_settings[0].file);
        Printer_Setting_Write(file, Setting(QString(), home->file(QStringLiteral("kyoken.pdf"))));
        const QByteArray before = Read_File(file);
        QString title;
        QString ok;
        // Texts are copied out while the dialog is open, because it may be gone once Print_Start
        // returns.
        On_Next_Dialog([&](QDialog& dialog) {
            title = dialog.windowTitle();
            ok = Ok_Button(dialog)->text();
            Ok_Button(dialog)->click();
        });
        Print_Start(nullptr, print_settings[0], kPrintModeSetup);
        QCOMPARE(title, QStringLiteral("狂犬病ワクチン証明書の印刷設定"));
        QCOMPARE(ok, QStringLiteral("OK"));
        QCOMPARE(Read_File(file), before);
    }

    void thePropertiesOpenOnTheSavedPaperAndKeepIt()
    {
        const QString file = home->file(print_settings[0].file);
        Printer_Setting_Write(file, Setting(QString(), home->file(QStringLiteral("kyoken.pdf"))));
        QSizeF listed;
        On_Next_Dialog([&](QDialog& dialog) {
            // Queued before the click below, since the properties dialog blocks in its turn. When
            // the inner step runs, the properties are the active modal dialog. It confirms them
            // first and then the print dialog beneath, which is still open.
            On_Next_Dialog([&](QDialog& properties) {
                const auto* sizes = properties.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
                listed = sizes->currentData().value<QPageSize>().size(QPageSize::Millimeter);
                Ok_Button(properties)->click();
                Ok_Button(dialog)->click();
            });
            dialog.findChild<QPushButton*>(QStringLiteral("properties"))->click();
        });
        Print_Start(nullptr, print_settings[0], kPrintModeSetup);
        // Half a millimetre is allowed because QPageSize keeps sizes in whole points, and the
        // conversion rounds them.
        QVERIFY2(qAbs(listed.width() - 182) < 0.5 && qAbs(listed.height() - 257) < 0.5,
                 qPrintable(QStringLiteral("%1 x %2").arg(listed.width()).arg(listed.height())));
        const auto saved = Printer_Setting_Read(file);
        QVERIFY(saved);
        // The saved size must match exactly, so the dialog's rounding may not find its way into
        // the file.
        QCOMPARE(saved->paper_mm, QSizeF(182, 257));
        QCOMPARE(saved->orientation, QPageLayout::Landscape);
        QCOMPARE(saved->output_file, home->file(QStringLiteral("kyoken.pdf")));
    }

    void theFirstPrintQuestionIsWideEnoughForItsWholeTitle()
    {
        // Real message boxes are needed to measure a width, so the current handler is set aside
        // and the widget one installed.
        const MsgBoxHandler previous = MsgBox_Handler_Set({});
        MsgBox_Widgets_Install();
        FakePrintSystem system;
        ConfirmingDialog dialog;
        QString title;
        int width = 0;
        On_Next_Dialog([&](QDialog& box) {
            title = box.windowTitle();
            width = box.width();
            box.accept();
        });
        // Nothing has been saved for this setting in the fresh home, which is why the question
        // appears. Once it is accepted, ConfirmingDialog answers the printer dialog.
        Print_Start(nullptr, print_settings[4], kPrintModePrint);
        PR_AbortDoc();
        // Put back before the checks, because a failing QCOMPARE returns from the function at once
        // and would leave the handler in place for later tests.
        MsgBox_Handler_Set(previous);
        QCOMPARE(title, QStringLiteral("印刷サイズの設定を行います。"));
        QFont bold = QApplication::font();
        bold.setBold(true);
        // The title is measured in bold, with 96 pixels on top for the rest of the title bar.
        QVERIFY2(width >= QFontMetrics(bold).horizontalAdvance(title) + 96,
                 qPrintable(QString::number(width)));
    }

    void theFirstPrintDialogStillPrints()
    {
        MsgBoxRecorder boxes;
        QString ok;
        On_Next_Dialog([&](QDialog& dialog) {
            ok = Ok_Button(dialog)->text();
            dialog.reject();
        });
        Print_Start(nullptr, print_settings[4], kPrintModePrint);
        // Outside the set-up the button keeps Qt's own label. It is compared through Qt's
        // translation, so the check holds in whatever language is loaded.
        QCOMPARE(ok, QCoreApplication::translate("QPrintDialog", "&Print"));
    }

private:
    std::unique_ptr<TempHome> home;
};

QTEST_MAIN(PrintSystemTest)
#include "print_system_test.moc"
