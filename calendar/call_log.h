#pragma once

#include "core/records.h"

#include <QDateTime>
#include <QString>

// The call log "arriving.log" in the program folder: one line per known
// caller, in code page 932 with CR LF.

// The log line of a call, without its line end: the date "yyyy/MM/dd", the
// time "H:mm:ss", owner_tel1 and owner_name, separated by blanks, whatever
// the system's locale.
QString Call_Log_Line(const QDateTime& now, const OwnerRec& caller);

// What "着信履歴" says when the log is not there yet, or when the desktop has
// no program to show it.
inline const QString kCallLogMissing = QStringLiteral("着信履歴はまだありません。");
QString Call_Log_Unopened_Text(const QString& path);

// Appends the line and CR LF to the log, after a CR LF of its own when the
// log's last line has no line end (an edited log). A character code page 932
// cannot hold becomes "?". The log is written whole to a temporary file and
// renamed, so a failed write keeps the old log; a log that is there but
// cannot be read is left alone. False when nothing was written.
bool Call_Log_Append(const QString& path, const QString& line);
