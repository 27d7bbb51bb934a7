/*
 * Sets the direct-mail value of the flagged rows' owners. The rows and telephone numbers are
 * collected first, and the cells change only after the database call has returned.
 */
#include "core/owner_search.h"
#include "core/widgets/flex_grid.h"
#include "search_mail/direct_mail.h"
#include "search_mail/windows/search_window.h"

// The direct-mail switch of the result grid's pop-up menu.

void Form10::mnu_dm_update(const QString& value)
{
    const SearchResults results = Results();
    const int dm_col = Result_Columns(results.kind()).dm;
    if (dm_col < 0)
        return;
    QList<int> rows;
    QStringList tels;
    for (int row = 1; row <= results.rows(); ++row) {
        if (results.flagged(row)) {
            rows.append(row);
            tels.append(results.owner_tel(row));
        }
    }
    Db_Run([&] {
        const std::vector<bool> found = Owners_Dm_Set(tels, value);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // rows and tels are filled in step, so found[i], the answer for tels[i], belongs to
            // grid row rows[i].
            if (found[i])
                Grid_DB->setTextMatrix(rows[i], dm_col, Dm_Mark(value));
        }
    });
}
