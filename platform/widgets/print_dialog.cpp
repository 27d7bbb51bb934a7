#include "platform/widgets/print_dialog.h"

#include <QChildEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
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
    // The layout and output file as they were before the dialog was made:
    // making it puts the printer on a printer of the system.
    DialogWatch(QPrintDialog& dialog, const QPageLayout& layout, const QString& output_file,
                const QString& setup_title)
        : dialog_(dialog), layout_(layout), output_file_(output_file), setup_title_(setup_title)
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
            if (auto* buttons = dialog_.findChild<QDialogButtonBox*>();
                buttons && buttons->button(QDialogButtonBox::Ok))
                buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
        }
        if (output_file_.isEmpty())
            return;
        auto* printers = dialog_.findChild<QComboBox*>(QStringLiteral("printers"));
        const int to_file =
            printers ? printers->findText(QCoreApplication::translate("QPrintDialog", "Print to File (PDF)"))
                     : -1;
        if (to_file < 0)
            return;
        printers->setCurrentIndex(to_file);
        if (auto* file = dialog_.findChild<QLineEdit*>(QStringLiteral("filename")))
            file->setText(output_file_);
    }

    // Puts the properties' paper list on the paper the dialog opened on: its
    // entry, or a custom size of its width and height when it lists none.
    void Select_Paper()
    {
        auto* sizes = properties_->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        if (!sizes)
            return;
        const QSizeF paper = layout_.pageSize().size(QPageSize::Millimeter);
        int custom = -1;
        for (int i = 0; i < sizes->count(); ++i) {
            if (!sizes->itemData(i).canConvert<QPageSize>()) {
                custom = i;
                continue;
            }
            const QSizeF size = sizes->itemData(i).value<QPageSize>().size(QPageSize::Millimeter);
            if (qAbs(size.width() - paper.width()) < kSamePaperMm &&
                qAbs(size.height() - paper.height()) < kSamePaperMm) {
                sizes->setCurrentIndex(i);
                return;
            }
        }
        auto* units = properties_->findChild<QComboBox*>(QStringLiteral("unitCombo"));
        auto* width = properties_->findChild<QDoubleSpinBox*>(QStringLiteral("pageWidth"));
        auto* height = properties_->findChild<QDoubleSpinBox*>(QStringLiteral("pageHeight"));
        if (custom < 0 || !units || !width || !height)
            return;
        sizes->setCurrentIndex(custom);
        const QRectF shown = layout_.fullRect(units->currentData().value<QPageLayout::Unit>());
        width->setValue(shown.width());
        height->setValue(shown.height());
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
    const QPageLayout layout = printer.pageLayout();
    const QString output_file =
        printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    QPrintDialog dialog(&printer, window);
    DialogWatch watch(dialog, layout, output_file, setup_title);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (!watch.paper_confirmed())
        printer.setPageLayout(watch.layout());
    return true;
}
