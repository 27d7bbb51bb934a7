#include "calendar/windows/main_window.h"

#include "core/forms_state.h"
#include "core/owner_lock.h"
#include "core/records.h"
#include "core/startup.h"
#include "core/widgets/form_title.h"

#include <QApplication>
#include <QCloseEvent>

Form2::Form2(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form2"));
    Form_Title_Set(this);
}

void Form2::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
    QApplication::quit();
}

void Form2::Form_Unload()
{
    Owner_Lock(QStringLiteral("all_unlock"), owner_record);
    forms_state[2].open = false;
    App_End();
}
