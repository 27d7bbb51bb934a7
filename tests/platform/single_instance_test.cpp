#include "platform/single_instance.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

TEST(SingleInstance, OneHolderPerProgramFolder)
{
    TempHome a;
    TempHome b;
    auto first = std::make_unique<SingleInstance>(a.path());
    EXPECT_FALSE(first->already_running());
    EXPECT_TRUE(SingleInstance(a.path()).already_running());
    EXPECT_FALSE(SingleInstance(b.path()).already_running());
    first.reset();
    EXPECT_FALSE(SingleInstance(a.path()).already_running());
}
