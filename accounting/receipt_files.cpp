/*
 * Names, looks up and lists the receipt picture files. The search for a free name rebuilds the
 * whole name second by second until no such file exists. Listing relies on the same layout,
 * cutting the suffix, counting the parts and sorting on the leading dates, so a change to the
 * layout must reach both sides.
 */
#include "accounting/receipt_files.h"

#include "core/app_state.h"
#include "core/safe_file_name.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

constexpr int kNameParts = 5;

// The name a filter "*name*" asks for; "" for every file.
QString Filter_Name(const QString& filter)
{
    QString name = filter;
    if (name.startsWith(QLatin1Char('*')))
        name.remove(0, 1);
    // A lone "*" is used up by the step before, so it ends as an empty name just as "**" does.
    if (name.endsWith(QLatin1Char('*')))
        name.chop(1);
    return Safe_File_Name_Part(name);
}

}  // namespace

QString Receipt_Folder()
{
    return app_path + kReceiptFolder + QLatin1Char('/');
}

QString Receipt_File_Name(const QString& issue_date, const QString& issue_time, const QString& claim_ymd,
                          const QString& tel, const QString& name)
{
    // Takes the digits around the two dots: "2024.05.07" gives "20240507".
    const QString claim = claim_ymd.left(4) + claim_ymd.mid(5, 2) + claim_ymd.right(2);
    return QStringList{issue_date, issue_time, claim, Safe_File_Name_Part(tel), Safe_File_Name_Part(name)}
               .join(QLatin1Char('_')) +
           kReceiptSuffix;
}

QDateTime Receipt_Issue_Free(const QDateTime& issue, const QString& claim_ymd, const QString& tel,
                             const QString& name)
{
    QDateTime free = issue;
    // Date and time are both formatted anew on each pass, so a clash at 23:59:59 is retried as
    // 00:00:00 of the next day.
    while (QFileInfo::exists(Receipt_Folder() + Receipt_File_Name(free.toString(QStringLiteral("yyyyMMdd")),
                                                                  free.toString(QStringLiteral("HHmmss")),
                                                                  claim_ymd, tel, name)))
        free = free.addSecs(1);
    return free;
}

QStringList Receipt_Files(const QString& filter)
{
    const QString name = Filter_Name(filter);
    QStringList files;
    const QDir folder(Receipt_Folder());
    for (const QString& file : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (!file.endsWith(kReceiptSuffix))
            continue;
        const QString base = file.chopped(kReceiptSuffix.size());
        // Four underscores make five parts; an owner's name with underscores makes more and still
        // passes.
        if (base.count(QLatin1Char('_')) + 1 < kNameParts)
            continue;
        if (name.isEmpty() || base.contains(name))
            files.append(file);
    }
    std::sort(files.begin(), files.end(), std::greater<>());
    return files;
}
