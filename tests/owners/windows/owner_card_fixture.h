#pragma once

#include "core/message_table.h"
#include "core/records.h"
#include "platform/clock.h"
#include "tests/support/db_fixtures.h"

// What the owner card finds when it opens: the clinic database at the
// current version, the messages, today 2021/01/01 and no current owner or pet.
inline void Owner_Card_Home_Open(TempHome& home)
{
    Open_Current_Db(home);
    Message_Table_Init();
    Clock_Set(QDateTime(QDate(2021, 1, 1), QTime(9, 0)));
    Owner_Record_Clear(owner_record);
    Pet_Record_Clear(pet_record);
}
