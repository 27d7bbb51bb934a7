/*
 * Ties an owner's lock row in the database to the life of an object. Several holders in this
 * program can share one owner, so a count per telephone number decides when the row goes: with the
 * last holder. take and release keep the held flag, the number and the count in step, while a move
 * hands the claim over and leaves the count alone.
 */
#include "core/owner_lock_holder.h"

#include "core/db_access.h"
#include "core/owner_lock.h"
#include "platform/database.h"
#include "platform/fatal_error.h"
#include "platform/msgbox.h"

#include <QHash>
#include <cstdlib>
#include <utility>

namespace {

// Holders per owner telephone number within this program.
QHash<QString, int>& Holder_Counts()
{
    static QHash<QString, int> counts;
    return counts;
}

void Holder_Count_Drop(const QString& tel)
{
    // The entry is removed at zero, so the table lists only owners that are held.
    if (--Holder_Counts()[tel] <= 0)
        Holder_Counts().remove(tel);
}

}  // namespace

OwnerLockHolder::~OwnerLockHolder()
{
    try {
        release_on_close();
    } catch (const FatalError& error) {
        // A destructor cannot pass the error on: end the program as for any
        // unhandled error.
        MsgBox(Fatal_Error_Text(error), MsgButtons::Ok, MsgIcon::Stop);
        std::exit(1);
    }
}

OwnerLockHolder::OwnerLockHolder(OwnerLockHolder&& other) noexcept
    : owner_tel_(std::exchange(other.owner_tel_, QString())), held_(std::exchange(other.held_, false))
{
}

OwnerLockHolder& OwnerLockHolder::operator=(OwnerLockHolder&& other) noexcept
{
    if (this != &other) {
        // Takes over this object's present claim and releases it at the end of the block, once the
        // new one is in place.
        OwnerLockHolder old(std::move(*this));
        owner_tel_ = std::exchange(other.owner_tel_, QString());
        held_ = std::exchange(other.held_, false);
    }
    return *this;
}

QString OwnerLockHolder::take(const OwnerRec& owner)
{
    const QString result = Owner_Lock(QStringLiteral("lock"), owner);
    // Taking the same owner again must not raise the count, or one release would no longer free
    // the row.
    if (held_ && owner_tel_ == owner.owner_tel1 && result.isEmpty())
        return result;
    // The earlier owner is given up even when the new one is refused, leaving the holder empty.
    release();
    if (result.isEmpty()) {
        owner_tel_ = owner.owner_tel1;
        held_ = true;
        ++Holder_Counts()[owner_tel_];
    }
    return result;
}

void OwnerLockHolder::release()
{
    if (!held_)
        return;
    // The row goes first: when the database is busy the holder still holds.
    if (Holder_Counts().value(owner_tel_) == 1 && DB_Is_Open()) {
        // Reached by the last holder with the database open; otherwise only the count falls.
        OwnerRec owner;
        owner.owner_tel1 = owner_tel_;
        Owner_Lock(QStringLiteral("unlock"), owner);
    }
    held_ = false;
    Holder_Count_Drop(std::exchange(owner_tel_, QString()));
}

void OwnerLockHolder::release_on_close()
{
    try {
        release();
    } catch (const DbBusyError&) {
        // Closing goes on although the row could not be deleted, so the claim is dropped in
        // memory; the destructor then has nothing left to release.
        held_ = false;
        Holder_Count_Drop(std::exchange(owner_tel_, QString()));
        MsgBox(kDbBusyMessage, MsgButtons::Ok, MsgIcon::Exclamation);
    }
}

int Owner_Lock_Holder_Count(const QString& owner_tel)
{
    // value() gives 0 for an unknown number without adding an entry.
    return Holder_Counts().value(owner_tel);
}
