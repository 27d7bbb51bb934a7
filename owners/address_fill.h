#pragma once

#include <QString>
#include <optional>

// The code the owner card searches for: the postal-code box's text with its
// first hyphen removed ("123-4567" and "1234567" give "1234567").
QString Postal_Code_From_Input(const QString& owner_post);

// The first address line for the code typed in the postal-code box: prefecture,
// city and town run together. Nothing when the look-up is switched off, the
// code is not 7 characters long or no regional database holds it.
std::optional<QString> Address_From_Postal_Input(const QString& owner_post, bool search_off);

// What the status bar says when the look-up is on and the code is 7
// characters long but no regional database holds codes around it: its
// region's database is empty (or missing) and has to be built. "" otherwise,
// also for a code that its region's database lacks.
QString Address_Fill_Notice(const QString& owner_post, bool search_off);
