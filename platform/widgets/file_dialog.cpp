/*
 * Asks for one file path, either through a handler that has been installed or through a modal
 * QFileDialog built from the request.
 */
#include "platform/widgets/file_dialog.h"

#include <QFileDialog>
#include <utility>

namespace {

FileDialogHandler& Handler()
{
    static FileDialogHandler handler;
    return handler;
}

QString Toolkit_Dialog(QWidget* parent, const FileDialogRequest& request)
{
    QFileDialog dialog(parent, request.title, QString(), request.filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    // AnyFile accepts new names, but the save dialog would still ask before replacing an existing
    // file without this option.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.file.isEmpty())
        dialog.selectFile(request.file);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

}  // namespace

QString File_Dialog_Ask(QWidget* parent, const FileDialogRequest& request)
{
    if (Handler())
        return Handler()(request);
    return Toolkit_Dialog(parent, request);
}

FileDialogHandler File_Dialog_Handler_Set(FileDialogHandler handler)
{
    // Installing an empty function brings the toolkit dialog back, because File_Dialog_Ask tests
    // the handler first.
    return std::exchange(Handler(), std::move(handler));
}
