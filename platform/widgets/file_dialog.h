#pragma once

#include <QString>
#include <functional>

class QWidget;

// The toolkit's file open or save dialog as the windows ask for it: a
// title, one filter ("DMﾊｶﾞｷﾚｲｱｳﾄ(*.dm)", the pattern in parentheses at
// its end) and the file name proposed. Neither dialog requires the file to
// exist, asks before replacing one or adds an extension.
struct FileDialogRequest {
    QString title;
    QString filter;
    QString file;  // proposed; "" for none
    bool save = false;
};

// The chosen path, "" when the user cancelled.
QString File_Dialog_Ask(QWidget* parent, const FileDialogRequest& request);

// Tests replace the dialog; returns the handler it replaces.
using FileDialogHandler = std::function<QString(const FileDialogRequest&)>;
FileDialogHandler File_Dialog_Handler_Set(FileDialogHandler handler);
