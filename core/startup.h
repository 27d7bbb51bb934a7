#pragma once

#include <QString>

// The windows that start-up shows; the executable supplies them.
class StartupWindows {
public:
    virtual ~StartupWindows() = default;
    virtual void Postal_Builder_Show() = 0;  // modal, only with the developer marker file
    virtual void Splash_Show() = 0;          // modal
    virtual void Main_Window_Show() = 0;     // modeless; lives for the run
};

// Name of the developer marker file in the program folder.
inline const QString kDeveloperMarkerFile = QStringLiteral("4812736059203847");

// The message that refuses a second start.
inline const QString kAlreadyRunningMessage = QStringLiteral("既に起動されています。");

// The start-up sequence. Returns false when another instance runs on this host
// on the same program folder or under the same computer name, or when the
// computer name cannot be written to the lock file (nothing is read or written
// then).
bool Main(StartupWindows& windows);
void Globals_Init();
// Writes the data files and "DB.ini", releases the database and lets another
// instance start. Every step runs even when one before it fails; the failures
// are then thrown as one FatalError (the first one's number, each one's text
// on a line of its own).
void App_End();
// The program's trace point; it keeps no log.
void Log_Write(const QString& text);

// True when the developer marker file is in the program folder.
bool Developer_Marker_Exists();
// Number of upgrade steps that lead from the stored version to the current one.
int DB_Version_Up_Count(const QString& db_version);
