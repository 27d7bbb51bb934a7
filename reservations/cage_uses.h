#pragma once

#include "core/cage_table.h"

#include <QList>
#include <QString>
#include <array>

// What the cage window decides about the uses of the clinic's cages 1 to 20,
// apart from its window. A use counts when its owner_tel1 is not empty; it is
// in progress while its status_ is "0".

inline constexpr int kCageCount = 20;

inline const QString kCageUseActive = QStringLiteral("0");
inline const QString kCageUseEnded = QStringLiteral("1");

// True for a use in progress: owner_tel1 not empty and status_ "0".
bool Cage_Use_Active(const GageRec& use);

// The use the status view shows for each cage (entry cage - 1): the last use
// in progress in gage_data's order, so the one with the highest seq_no; an
// empty record for a free cage. Every use of a cage is looked at.
std::array<GageRec, kCageCount> Cage_Status_Uses();

// The uses the history lists for a cage, all of them: every use with an
// owner_tel1, in progress or ended, in gage_data's order (those in progress
// first, then the ended ones from the lowest seq_no).
QList<GageRec> Cage_History_Uses(int cage);

// The cage the window opens on: the number in the opener's tag when it is a
// cage (1 to 20); for any other tag ("" from the cage button) the first free
// cage of the status uses, or cage 1 when every cage is in use.
int Cage_Open_Choice(const QString& tag, const std::array<GageRec, kCageCount>& status);

enum class CageRegister {
    Added,      // a new use of the cage, in progress
    Changed,    // the use in the entry area, rewritten
    CageInUse,  // the cage holds another use in progress: nothing written
    UseEnded,   // the use in the entry area has been ended or cancelled: nothing written
};

// Registers the entry area's use (gage_no, owner, pet, dates "yyyy.mm.dd" or
// "yyyymmdd", memo; seq_no and status_ are not read) in one immediate
// transaction. shown_seq_no is the seq_no of the cage's use in progress as
// the status view shows it ("" for a free cage), entry_seq_no the use loaded
// into the entry area.
// - Both equal and not empty: that use is rewritten while it is still in
//   progress (else UseEnded), status_ "0".
// - shown_seq_no empty: a use is added with status_ "0", unless the table now
//   holds a use in progress of the cage (another PC added it: CageInUse).
// - Otherwise the cage holds another use: CageInUse.
// Dates are stored "yyyymmdd".
CageRegister Cage_Use_Register(const GageRec& entry, const QString& shown_seq_no,
                               const QString& entry_seq_no);

// Ends the use with that seq_no (status_ "1", the row kept as history) while
// it is in progress; false when it no longer is (nothing written).
bool Cage_Use_End(const QString& seq_no);
// Deletes the use with that seq_no while it is in progress, so it leaves no
// history; false when it no longer is (nothing written).
bool Cage_Use_Cancel(const QString& seq_no);

// The questions before ending and cancelling the use of a cage, and the
// messages after a refused registration.
QString Cage_End_Question(int cage);
QString Cage_Cancel_Question(int cage);
QString Cage_In_Use_Message(int cage);
QString Cage_Use_Ended_Message(int cage);
