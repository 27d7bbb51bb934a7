#pragma once

#include <QApplication>

// The application object, with Qt's Japanese translation loaded. An unhandled
// error thrown from an event handler is shown with its number and text, and
// the program ends; a busy database (DbBusyError) only says so, as Db_Action
// does, and the program goes on.
class ZolvaroApplication : public QApplication {
public:
    ZolvaroApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows the error's number and text and ends the process.
[[noreturn]] void Fatal_Error_Exit(const QString& text);

// Message boxes of the logic layer become real windows.
void MsgBox_Widgets_Install();

// Loads Qt's own Japanese translation, so that its standard dialogs and buttons
// speak Japanese like the rest of the program, and the print dialog's texts it
// lacks. False when it is not installed.
bool Qt_Japanese_Install();
