#pragma once

#include "core/records.h"

#include <QString>

// Reads into rec the first owner, in ascending order of the stored owner_tel1,
// whose number with every "-" removed equals tel. False, rec untouched, when
// no owner matches.
bool Owner_Tel_Match(const QString& tel, OwnerRec& rec);
