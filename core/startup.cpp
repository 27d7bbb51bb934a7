/*
 * Brings the program up and takes it down in a fixed order. Main first settles whether this
 * instance may run at all, then opens and upgrades the database, loads the settings and shows the
 * windows through the StartupWindows it is given. The single-instance guard is local to Main until
 * start-up is nearly done and then moves to instance_guard, which App_End releases after its
 * closing steps.
 */
#include "core/startup.h"

#include "core/app_state.h"
#include "core/categories.h"
#include "core/data_files.h"
#include "core/db_access.h"
#include "core/db_file_lock.h"
#include "core/db_version.h"
#include "core/forms_state.h"
#include "core/handover.h"
#include "core/ini_files.h"
#include "core/message_table.h"
#include "core/owner_lock.h"
#include "core/postal_db.h"
#include "core/print_settings.h"
#include "core/records.h"
#include "core/settings_store.h"
#include "platform/clock.h"
#include "platform/database.h"
#include "platform/fatal_error.h"
#include "platform/msgbox.h"
#include "platform/program_folder.h"
#include "platform/single_instance.h"
#include "platform/text_file.h"

#include <QFileInfo>
#include <QStringList>
#include <memory>
#include <optional>

namespace {

// Held from the end of start-up to the end of App_End.
std::unique_ptr<SingleInstance> instance_guard;

}  // namespace

void Log_Write(const QString&) {}

bool Developer_Marker_Exists()
{
    return QFileInfo(app_path + kDeveloperMarkerFile).isFile();
}

// The list runs from the oldest version to the newest that still needs a step, so its order is the
// order of the upgrades. An empty version is at index 0 and gives 12 - 0 = 12 steps, "1.082" is at
// index 11 and gives 1. A version not listed, such as one already up to date, gives 0.
int DB_Version_Up_Count(const QString& db_version)
{
    static const QStringList versions = {
        QString(),           QStringLiteral("1.04"),   QStringLiteral("1.05"),
        QStringLiteral("1.06"), QStringLiteral("1.06-3"), QStringLiteral("1.06-4"),
        QStringLiteral("1.06-5"), QStringLiteral("1.06-8"), QStringLiteral("1.06-9"),
        QStringLiteral("1.07"), QStringLiteral("1.071"), QStringLiteral("1.082"),
    };
    for (int i = 0; i < versions.size(); ++i) {
        if (versions[i] == db_version)
            return static_cast<int>(versions.size()) - i;
    }
    return 0;
}

bool Main(StartupWindows& windows)
{
    Log_Write(QStringLiteral("reset"));

    const QString folder = Program_Folder_Get();
    const QString name = Computer_Name_Get();
    // The name is checked before the guard is made, because the guard is built from it.
    if (const QString refusal = Computer_Name_Check(name); !refusal.isEmpty()) {
        MsgBox(refusal, MsgButtons::Ok, MsgIcon::Stop);
        return false;
    }
    // The lock file gives the name back through code page 932.
    auto guard = std::make_unique<SingleInstance>(folder, Cp932_Round_Trip(name));
    // Until it is moved to instance_guard the guard belongs to this call, so leaving early gives
    // it up again.
    if (guard->already_running()) {
        MsgBox(kAlreadyRunningMessage, MsgButtons::Ok, MsgIcon::Stop);
        return false;
    }

    // Set only once both refusals are passed, and before Developer_Marker_Exists, which builds its
    // path from app_path.
    app_path = folder;
    default_db_file = QStringLiteral("pet.mdb");
    computer_name = name;

    DB_Ini_Read();
    DB_File_Lock(QStringLiteral("delete"), QStringLiteral("pet.mdb"), db_lock_wait_seconds);
    if (Developer_Marker_Exists())
        windows.Postal_Builder_Show();
    DB_Backup();
    DB_Open();
    Environment_Path_Load();
    // The number is fixed before the loop, so a change of db_version during the upgrades does not
    // shorten it.
    const int steps = DB_Version_Up_Count(environment_setting.db_version);
    for (int i = 0; i < steps; ++i)
        DB_Version_Up();
    // A busy database says so and start-up goes on: the locks go at the exit.
    Db_Action([] { Owner_Lock(QStringLiteral("all_unlock"), owner_record); });
    // Loaded after the upgrades, so the rows come from the upgraded database.
    Hospital_Info_Load();
    windows.Splash_Show();
    Globals_Init();
    instance_guard = std::move(guard);
    windows.Main_Window_Show();
    return true;
}

void Globals_Init()
{
    // Relies on the db_version that Environment_Path_Load has set, so Main must call that first.
    Modem_Setting_Load();
    Schedule_Setting_Load();
    Holiday_Data_Read();
    calendar_date = Clock_Today().toString(QStringLiteral("yyyy/MM/dd"));
    Forms_State_Clear();
    Print_Settings_Init();
    Postal_DB_Init();
    Schedule_Kind_Names_Init();
    Message_Table_Init();
    Owner_Record_Clear(arriving_owner);
    Owner_Record_Clear(owner_record);
    // Not a mere repeat of the empty start state: it puts "----.--.--" into the day arrays, which
    // a new PetRec leaves empty.
    Pet_Record_Clear(pet_record);
}

void App_End()
{
    // A step that fails does not keep the later ones from running; the
    // failures are reported together at the end.
    std::optional<FatalError> failure;
    // DB_Close stands last so that the database is still open while the other steps run.
    for (void (*step)() : {Schedule_Data_Write, Holiday_Data_Write, DB_Ini_Write, DB_Close}) {
        try {
            step();
        } catch (const FatalError& error) {
            // The first failure keeps its number and text; each later one adds a line to the text.
            failure = failure ? FatalError(failure->number(),
                                           failure->text() + QLatin1Char('\n') + Fatal_Error_Text(error))
                              : error;
        }
    }
    // Released only after the files are written, so a new instance cannot start in the middle of
    // that, and before the throw, which would skip it.
    instance_guard.reset();
    if (failure)
        throw *failure;
}
