#pragma once

#include <QString>

// The schema version this program works with.
inline const QString kCurrentDbVersion = QStringLiteral("1.084");

// Applies the one upgrade step that belongs to the stored schema version and
// records the next version. The step and its version are written in one
// exclusive transaction that reads the version first, so a step is applied
// once even when two PCs upgrade together, and a failed step leaves the
// previous version with nothing of the step done.
void DB_Version_Up();

// Deletes owners without pets, then pets without owners together with every
// reservation of their owner's telephone number.
void DB_Orphan_Delete();
