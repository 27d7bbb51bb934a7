#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The direct-mail flag of owners ("1" send, "0" do not).

// Sets owner_dm of the owner of every telephone number to value, all in one
// transaction, and tells per number whether its owner exists (a number
// without an owner changes nothing). A database error rolls every change
// back and passes on.
std::vector<bool> Owners_Dm_Set(const QStringList& tels, const QString& value);
