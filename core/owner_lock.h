#pragma once

#include "core/records.h"

#include <QString>

// "lock", "unlock" or "all_unlock" the owner between PCs. Returns "" when
// done, "lock" when another PC holds the owner.
QString Owner_Lock(const QString& command, const OwnerRec& owner);
