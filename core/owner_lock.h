#pragma once

#include "core/records.h"

#include <QString>

// The owner locks between PCs, rows of owner_lock_table under this PC's
// computer name; only owner.owner_tel1 is used.
//   "lock"       reserves the owner for this PC: "" when this PC holds it now,
//                "lock" when another PC does (nothing written then)
//   "unlock"     releases this PC's row of the owner: ""
//   "all_unlock" releases every row of this PC, whatever the owner: ""
//   "check"      "lock" when another PC holds the owner, else ""
// Any other command does nothing and gives "". Windows take their locks through
// OwnerLockHolder (core/owner_lock_holder.h), which calls this.
QString Owner_Lock(const QString& command, const OwnerRec& owner);
