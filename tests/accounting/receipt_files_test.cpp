/*
 * Covers receipt files by their names: listing those a filter picks, building a name from issue
 * time, receipt date, telephone and owner, and finding an issue time whose name is not taken yet.
 * Each test works in its own TempHome and writes the files it needs there. The file contents play
 * no part; a single "x" will do.
 */
#include "accounting/receipt_files.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace {

TEST(ReceiptFiles, TheFilterHoldsANameAsPlainText)
{
    TempHome home;
    const QStringList names{
        "20240501_140309_20240430_03-1234-5678_山田太郎_Meisai.emf",
        "20240502_090000_20240502_03-1_猫田_Meisai.emf",
        "20240503_090000_20240503_03-2_[猫]_Meisai.emf",
        "20240504_090000_20240504_03-3_山田／太郎_Meisai.emf",
        "20240505_090000_20240505_03-4_Meisai.emf",  // four parts
        "20240506_090000_20240506_03-5_山田_Meisai.pdf",
    };
    for (const QString& name : names)
        Write_File(Receipt_Folder() + name, "x");

    // The newest issue comes first. The name with four parts and the .pdf are left out.
    const QStringList all{names[3], names[2], names[1], names[0]};
    EXPECT_EQ(Receipt_Files(QStringLiteral("*")), all);
    EXPECT_EQ(Receipt_Files(QStringLiteral("**")), all);
    // Between the stars the text is literal: [猫] matches its own brackets and ? finds no name. A /
    // in the filter finds the ／ that stands for it in file names.
    EXPECT_EQ(Receipt_Files(QStringLiteral("*山田太郎*")), QStringList{names[0]});
    EXPECT_EQ(Receipt_Files(QStringLiteral("*[猫]*")), QStringList{names[2]});
    EXPECT_EQ(Receipt_Files(QStringLiteral("*猫*")), (QStringList{names[2], names[1]}));
    EXPECT_EQ(Receipt_Files(QStringLiteral("*山田/太郎*")), QStringList{names[3]});
    EXPECT_EQ(Receipt_Files(QStringLiteral("*?*")), QStringList());
}

TEST(ReceiptFiles, ANameIsFreeOrMovesOnToTheNextSecond)
{
    TempHome home;
    const QString claim = QStringLiteral("2024.04.30");
    const QString tel = QStringLiteral("03-1234-5678");
    EXPECT_EQ(Receipt_File_Name(QStringLiteral("20240501"), QStringLiteral("140309"), claim, tel,
                                QStringLiteral("山田/太郎")),
              QStringLiteral("20240501_140309_20240430_03-1234-5678_山田／太郎_Meisai.emf"));

    const QString name = QStringLiteral("山田太郎");
    const QDateTime issue(QDate(2024, 5, 1), QTime(14, 3, 9));
    EXPECT_EQ(Receipt_Issue_Free(issue, claim, tel, name), issue);
    Write_File(Receipt_Folder() + QStringLiteral("20240501_140309_20240430_03-1234-5678_山田太郎_Meisai.emf"),
               "x");
    Write_File(Receipt_Folder() + QStringLiteral("20240501_140310_20240430_03-1234-5678_山田太郎_Meisai.emf"),
               "x");
    // 14:03:09 and 14:03:10 are both taken, so the first free second is 14:03:11. The owner's name
    // is part of the file name, so another owner can still use 14:03:09.
    EXPECT_EQ(Receipt_Issue_Free(issue, claim, tel, name), issue.addSecs(2));
    EXPECT_EQ(Receipt_Issue_Free(issue, claim, tel, QStringLiteral("山田花子")), issue);

    const QDateTime late(QDate(2024, 5, 1), QTime(23, 59, 59));
    Write_File(Receipt_Folder() + QStringLiteral("20240501_235959_20240430_03-1234-5678_山田太郎_Meisai.emf"),
               "x");
    // Moving on from 23:59:59 must carry into the date as well.
    EXPECT_EQ(Receipt_Issue_Free(late, claim, tel, name), QDateTime(QDate(2024, 5, 2), QTime(0, 0, 0)));
}

TEST(ReceiptFiles, NoFolderNoFiles)
{
    TempHome home;
    EXPECT_EQ(Receipt_Files(QStringLiteral("*")), QStringList());
}

}  // namespace
