/*
 * Finds the program's folder: a non-empty environment variable overrides the executable's own
 * folder.
 */
#include "platform/program_folder.h"

#include <QCoreApplication>

QString Folder_With_Slash(const QString& folder)
{
    // Empty stays empty, since a lone slash would mean the root.
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

QString Program_Folder_Get()
{
    const QString home = qEnvironmentVariable("ZOLVARO_HOME");
    if (!home.isEmpty())
        return Folder_With_Slash(home);
    return Folder_With_Slash(QCoreApplication::applicationDirPath());
}
