#include "core/owner_lock_holder.h"
#include "tests/core/lock_rows.h"

#include <gtest/gtest.h>
#include <memory>

using OwnerLockHolderTest = OwnerLockTest;

TEST_F(OwnerLockHolderTest, AHolderReleasesExactlyItsOwnerWhenTheLastHolderGoes)
{
    owner_record = Owner(QStringLiteral("03-1111"));
    OwnerLockHolder card;
    ASSERT_EQ(card.take(owner_record), QString());
    ASSERT_EQ(card.take(owner_record), QString());
    EXPECT_EQ(Owner_Lock_Holder_Count(QStringLiteral("03-1111")), 1);
    {
        // A second window for the same owner, e.g. the card opened from the
        // accounting window: closing it keeps the owner locked.
        OwnerLockHolder second;
        ASSERT_EQ(second.take(owner_record), QString());
        EXPECT_EQ(Owner_Lock_Holder_Count(QStringLiteral("03-1111")), 2);
        EXPECT_EQ(Lock_Rows(), QStringList{QStringLiteral("03-1111:PC-A")});
    }
    EXPECT_EQ(Lock_Rows(), QStringList{QStringLiteral("03-1111:PC-A")});

    // The card saved under another number: the lock it holds is still the first.
    owner_record = Owner(QStringLiteral("03-2222"));
    OwnerLockHolder moved = std::move(card);
    EXPECT_FALSE(card.held());
    EXPECT_TRUE(moved.held());
    EXPECT_EQ(moved.owner_tel(), QStringLiteral("03-1111"));
    moved.release();
    EXPECT_EQ(Lock_Rows(), QStringList());
    EXPECT_EQ(Owner_Lock_Holder_Count(QStringLiteral("03-1111")), 0);
}

TEST_F(OwnerLockHolderTest, AHolderRefusedByAnotherPcHoldsNothing)
{
    Lock_As(kPcB, QStringLiteral("lock"), QStringLiteral("03-1111"));
    computer_name = kPcA;
    OwnerLockHolder holder;
    EXPECT_EQ(holder.take(Owner(QStringLiteral("03-1111"))), QStringLiteral("lock"));
    EXPECT_FALSE(holder.held());
    EXPECT_EQ(Owner_Lock_Holder_Count(QStringLiteral("03-1111")), 0);
    holder.release();
    EXPECT_EQ(Lock_Rows(), QStringList{QStringLiteral("03-1111:PC-B")});

    // Taking another owner lets go of the one held before.
    ASSERT_EQ(holder.take(Owner(QStringLiteral("03-2222"))), QString());
    ASSERT_EQ(holder.take(Owner(QStringLiteral("03-3333"))), QString());
    EXPECT_EQ(Lock_Rows(), (QStringList{"03-1111:PC-B", "03-3333:PC-A"}));
}

TEST_F(OwnerLockHolderTest, AHolderCopesWithRowsRemovedByTheNetworkMonitor)
{
    const QString tel = QStringLiteral("03-1111");
    OwnerLockHolder first;
    ASSERT_EQ(first.take(Owner(tel)), QString());
    Db_Execute(main_db(), QStringLiteral("DELETE FROM owner_lock_table"));

    // A second window of this PC writes the row again.
    OwnerLockHolder second;
    ASSERT_EQ(second.take(Owner(tel)), QString());
    EXPECT_EQ(Lock_Rows(), QStringList{QStringLiteral("03-1111:PC-A")});
    first.release();
    EXPECT_EQ(Lock_Rows(), QStringList{QStringLiteral("03-1111:PC-A")});

    // Removed again and taken by another PC meanwhile: the release leaves that row.
    Db_Execute(main_db(), QStringLiteral("DELETE FROM owner_lock_table"));
    Lock_As(kPcB, QStringLiteral("lock"), tel);
    computer_name = kPcA;
    second.release();
    EXPECT_EQ(Lock_Rows(), QStringList{QStringLiteral("03-1111:PC-B")});
    EXPECT_EQ(Owner_Lock_Holder_Count(tel), 0);
}

TEST_F(OwnerLockHolderTest, AHolderOutlivingTheDatabaseReleasesNothing)
{
    auto holder = std::make_unique<OwnerLockHolder>();
    ASSERT_EQ(holder->take(Owner(QStringLiteral("03-1111"))), QString());
    Owner_Lock(QStringLiteral("all_unlock"), owner_record);
    DB_Close();
    holder.reset();
    EXPECT_EQ(Owner_Lock_Holder_Count(QStringLiteral("03-1111")), 0);
}
