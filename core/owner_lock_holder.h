#pragma once

#include "core/records.h"

#include <QString>

// The owner lock taken for one window. A window holds one for the owner it was
// opened for and lets it go when it closes: within this program the owner
// stays locked while any holder of it lives, and the last one to let go
// releases the lock row. Other PCs see one row per owner, as with Owner_Lock.
//
//   OwnerLockHolder lock;
//   if (!lock.take(owner_record).isEmpty())
//       return;  // another PC holds the owner: "N000-998"
//   window.owner_lock = std::move(lock);  // a member: let go when the window goes
class OwnerLockHolder {
public:
    OwnerLockHolder() = default;
    ~OwnerLockHolder();
    OwnerLockHolder(OwnerLockHolder&& other) noexcept;
    OwnerLockHolder& operator=(OwnerLockHolder&& other) noexcept;
    OwnerLockHolder(const OwnerLockHolder&) = delete;
    OwnerLockHolder& operator=(const OwnerLockHolder&) = delete;

    // Takes the lock of owner's owner_tel1 for this holder, then lets go of
    // the one it held before. Returns "" when held, "lock" when another PC
    // holds the owner (this holder then holds nothing). The row is written
    // again when it was removed meanwhile (network monitor).
    QString take(const OwnerRec& owner);
    // Lets go of the lock; the row goes when no other holder of this program
    // holds the owner. Nothing happens once the database has been closed.
    void release();
    // The same as its window closes: when the database stays busy it says so
    // and lets go all the same, and the row stays until this PC lets go of
    // all its locks (at its exit or next start), as after a crash.
    void release_on_close();

    bool held() const { return held_; }
    const QString& owner_tel() const { return owner_tel_; }

private:
    QString owner_tel_;
    bool held_ = false;
};

// The number of holders of this program that hold the owner.
int Owner_Lock_Holder_Count(const QString& owner_tel);
