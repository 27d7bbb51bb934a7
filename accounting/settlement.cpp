/*
 * Checks and stamps the receipt dates of a bill, going through the rows below the headings in row
 * 0. An empty receipt date means a line not yet settled. The stamp alone changes the table, and it
 * overwrites dates already there, so Settled_Row_Shown can tell old settlements only before it.
 */
#include "accounting/settlement.h"

#include <algorithm>

int Claim_Changed_Row(const MeisaiTable& table, const MeisaiTable& as_loaded)
{
    // Rows past the end of the shorter table have no counterpart and are not compared.
    const std::size_t rows = std::min(table.size(), as_loaded.size());
    for (std::size_t row = 1; row < rows; ++row) {
        const QString& loaded = as_loaded[row][kMeisaiColClaim];
        if (!loaded.isEmpty() && table[row][kMeisaiColClaim] != loaded &&
            table[row][kMeisaiColState] != kRowDelete)
            return static_cast<int>(row);
    }
    return 0;
}

bool Settled_Row_Shown(const MeisaiTable& table)
{
    for (std::size_t row = 1; row < table.size(); ++row) {
        if (!table[row][kMeisaiColClaim].isEmpty())
            return true;
    }
    return false;
}

void Settlement_Stamp(MeisaiTable& table, const QString& claim_ymd)
{
    for (std::size_t row = 1; row < table.size(); ++row) {
        if (!table[row][kMeisaiColYmd].isEmpty())
            table[row][kMeisaiColClaim] = claim_ymd;
    }
}

QString Receipt_Refusal(const MeisaiTable& table, const QString& claim_ymd)
{
    for (std::size_t row = 1; row < table.size(); ++row) {
        const QString& claim = table[row][kMeisaiColClaim];
        if (!claim.isEmpty() && claim != claim_ymd)
            return kOtherClaimRefusal;
    }
    // A second pass, so a row settled on another day is reported first even when an unsaved row
    // stands above it.
    for (std::size_t row = 1; row < table.size(); ++row) {
        if (table[row][kMeisaiColDetailNo].isEmpty() && !table[row][kMeisaiColYmd].isEmpty())
            return kUnsavedRefusal;
    }
    return {};
}
