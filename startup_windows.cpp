/*
 * Runs the postal builder and the splash as modal dialogs that block until closed, and keeps the
 * main window alive after its call returns.
 */
#include "startup_windows.h"

#include "calendar/windows/main_window.h"
#include "owners/windows/postal_builder_dialog.h"
#include "settings/windows/splash_window.h"

// Defined here, where Form2 is complete, as unique_ptr needs to delete it.
AppStartupWindows::AppStartupWindows() = default;
AppStartupWindows::~AppStartupWindows() = default;

void AppStartupWindows::Postal_Builder_Show()
{
    Dialog builder;
    builder.exec();
}

void AppStartupWindows::Splash_Show()
{
    frmSplash splash;
    splash.exec();
}

void AppStartupWindows::Main_Window_Show()
{
    main_window_ = std::make_unique<Form2>();
    main_window_->show();
    main_window_->Form_Activate();
}
