#include "dbpath_tool/windows/db_path_window.h"
#include "platform/program_folder.h"
#include "platform/widgets/application.h"

// The database-path configuration tool: shows and rewrites the database path
// in "zolvaro.ini" of the program folder, which the main program reads at its
// next start.
int main(int argc, char** argv)
{
    ZolvaroApplication app(argc, argv);
    MsgBox_Widgets_Install();
    dbpath_tool::Form1 window(Program_Folder_Get());
    window.exec();
    return 0;
}
