/*
 * Holds one SingleInstance while building others, to show that sharing either the folder or the
 * computer name is enough to be refused, and that destroying the holder frees both.
 */
#include "platform/single_instance.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

TEST(SingleInstance, OneHolderPerProgramFolderAndPerComputerName)
{
    TempHome a;
    TempHome b;
    const QString pc1 = QStringLiteral("受付PC");
    auto first = std::make_unique<SingleInstance>(a.path(), pc1);
    EXPECT_FALSE(first->already_running());
    EXPECT_TRUE(SingleInstance(a.path(), QStringLiteral("診察室")).already_running());
    EXPECT_TRUE(SingleInstance(b.path(), pc1).already_running());
    EXPECT_FALSE(SingleInstance(b.path(), QStringLiteral("受付pc")).already_running());  // the case counts
    first.reset();
    EXPECT_FALSE(SingleInstance(a.path(), pc1).already_running());
}
