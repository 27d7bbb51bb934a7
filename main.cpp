/*
 * Runs the start-up steps in Main and enters the event loop if they succeed; windows outlives the
 * try block and that loop.
 */
#include "core/startup.h"
#include "platform/fatal_error.h"
#include "platform/widgets/application.h"
#include "startup_windows.h"

int main(int argc, char** argv)
{
    ZolvaroApplication app(argc, argv);
    MsgBox_Widgets_Install();
    AppStartupWindows windows;
    try {
        if (!Main(windows))
            return 0;
    } catch (const FatalError& error) {
        Fatal_Error_Exit(Fatal_Error_Text(error));
    }
    return app.exec();
}
