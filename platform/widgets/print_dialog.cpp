#include "platform/widgets/print_dialog.h"

#include <QChildEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

constexpr double kSamePaperMm = 0.5;

// Watches the dialog and its properties dialog, which Qt opens on the
// printer's default paper.
class DialogWatch : public QObject {
public:
    DialogWatch(QPrintDialog& dialog, const QPrinter& printer, const QString& setup_title)
        : dialog_(dialog),
          layout_(printer.pageLayout()),
          output_file_(printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString()),
          setup_title_(setup_title)
    {
        dialog.installEventFilter(this);
    }

    // The paper, orientation and margins the dialog opened on.
    const QPageLayout& layout() const { return layout_; }
    // True when the user confirmed the properties of the printer chosen last.
    bool paper_confirmed() const { return properties_ && properties_confirmed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &dialog_ && event->type() == QEvent::ChildAdded) {
            if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType())
                child->installEventFilter(this);
        } else if (event->type() == QEvent::Show && watched == &dialog_ && !shown_) {
            shown_ = true;
            Dialog_Shown();
        } else if (event->type() == QEvent::Show && watched != properties_ &&
                   watched->inherits("QPrintPropertiesDialog")) {
            properties_ = static_cast<QDialog*>(watched);
            properties_confirmed_ = false;
            Select_Paper();
            connect(properties_, &QDialog::accepted, this, [this] { properties_confirmed_ = true; });
        }
        return false;
    }

private:
    // Qt adds "Print to File (PDF)" to the printers as the dialog shows.
    void Dialog_Shown()
    {
        if (!setup_title_.isEmpty()) {
            dialog_.setWindowTitle(setup_title_);
            if (auto* buttons = dialog_.findChild<QDialogButtonBox*>(); buttons && buttons->button(QDialogButtonBox::Ok))
                buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
        }
        if (output_file_.isEmpty())
            return;
        auto* printers = dialog_.findChild<QComboBox*>(QStringLiteral("printers"));
        const int to_file =
            printers ? printers->findText(QCoreApplication::translate("QPrintDialog", "Print to File (PDF)")) : -1;
        if (to_file < 0)
            return;
        printers->setCurrentIndex(to_file);
        if (auto* file = dialog_.findChild<QLineEdit*>(QStringLiteral("filename")))
            file->setText(output_file_);
    }

    // Puts the properties' paper list on the paper the dialog opened on.
    void Select_Paper()
    {
        auto* sizes = properties_->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        if (!sizes)
            return;
        const QSizeF paper = layout_.pageSize().size(QPageSize::Millimeter);
        for (int i = 0; i < sizes->count(); ++i) {
            const QSizeF size = sizes->itemData(i).value<QPageSize>().size(QPageSize::Millimeter);
            if (qAbs(size.width() - paper.width()) < kSamePaperMm &&
                qAbs(size.height() - paper.height()) < kSamePaperMm) {
                sizes->setCurrentIndex(i);
                return;
            }
        }
    }

    QPrintDialog& dialog_;
    const QPageLayout layout_;
    const QString output_file_;
    const QString setup_title_;
    bool shown_ = false;
    QPointer<QDialog> properties_;
    bool properties_confirmed_ = false;
};

}  // namespace

bool Print_Dialog_Exec(QWidget* window, QPrinter& printer, const QString& setup_title)
{
    QPrintDialog dialog(&printer, window);
    DialogWatch watch(dialog, printer, setup_title);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (!watch.paper_confirmed())
        printer.setPageLayout(watch.layout());
    return true;
}
