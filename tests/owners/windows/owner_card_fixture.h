#pragma once

#include "core/message_table.h"
#include "core/records.h"
#include "owners/windows/owner_card.h"
#include "platform/clock.h"
#include "tests/support/db_fixtures.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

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

// A new owner 03-1234-5678 with a pet, every required box filled.
inline void Fill_New_Card(Form1& card)
{
    QTest::keyClicks(card.owner_tel1, QStringLiteral("03-1234-5678"));
    card.owner_name->setText(QStringLiteral("山田"));
    card.owner_name_kana->setText(QStringLiteral("ヤマダ"));
    card.owner_post->setText(QStringLiteral("123-4567"));
    card.owner_addr1->setText(QStringLiteral("東京都千代田区"));
    card.owner_addr2->setText(QStringLiteral("1-2-3"));
    card.pet_name->setText(QStringLiteral("ポチ"));
    card.pet_animal_kind->setCurrentText(QStringLiteral("犬"));
    card.pet_kind->setCurrentText(QStringLiteral("柴"));
    card.pet_sex->setCurrentText(QStringLiteral("オス"));
    card.pet_color_of_hair->setCurrentText(QStringLiteral("茶"));
    card.pet_doctor->setCurrentText(QStringLiteral("佐藤"));
}
