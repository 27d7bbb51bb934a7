/*
 * Pins the schema of the database that Open_Empty_Db provides, so that a changed column name or
 * order shows up as a failed comparison. Columns reads the field names of one table from SQLite
 * itself, and the first test compares them with the expected lists. The second test checks the
 * counter row that comes with the database, then adds pets and reads them back through
 * owner_pet_query.
 */
#include "core/db_access.h"
#include "platform/database.h"
#include "tests/support/temp_home.h"

#include <gtest/gtest.h>

namespace {

QStringList Columns(const QString& table)
{
    QStringList columns;
    Recordset rs(main_db(), QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {table});
    for (; !rs.eof(); rs.move_next())
        columns << rs.text(0);
    return columns;
}

}  // namespace

TEST(ShippedSchema, TablesHoldTheirFieldsInOrder)
{
    TempHome home;
    home.Open_Empty_Db();
    const struct {
        const char* table;
        const char* fields;
    } cases[] = {
        {"owner_table", "owner_name owner_post owner_addr1 owner_addr2 owner_tel1 owner_tel2 owner_no owner_dm"},
        {"pet_table",
         "pet_no pet_animal_kind pet_kind pet_sex pet_color_of_hair pet_name pet_birthday pet_castration_day "
         "pet_food pet_char_phys pet_weight pet_first_medical_day pet_health_insurance pet_health_insurance_no "
         "pet_health_insurance_limit pet_doctor pet_owner_tel1 pet_memo pet_image_file pet_rabies "
         "pet_rabies_entry_day pet_rabies_entry_no pet_rabies_injection_no"},
        {"reservation_table",
         "reservation_owner_tel1 reservation_pet_name reservation_no reservation_yyyy reservation_mmdd "
         "reservation_status reservation_lot_no reservation_notices reservation_time"},
        {"detail_table",
         "detail_no owner_tel1 pet_name detail_ymd detail_code detail_contents detail_unit_price detail_amount "
         "detail_unit detail_amount_of_money detail_insurance_load detail_doctor detail_claim_day"},
        {"code_table", "code no code_text code_content"},
        {"numbering_table", "key_name current_number Increment"},
        {"medicine_item_table", "class1 product_name company price display no_delete"},
    };
    // Joining the names into one string lets a single comparison cover names, number and order of
    // the fields.
    for (const auto& c : cases)
        EXPECT_EQ(Columns(QString::fromUtf8(c.table)).join(QLatin1Char(' ')), QString::fromUtf8(c.fields)) << c.table;
    // These tables must be absent here, which Columns reports as an empty list.
    for (const char* later : {"gage_table", "owner_lock_table", "picture_table"})
        EXPECT_TRUE(Columns(QString::fromUtf8(later)).isEmpty()) << later;
}

TEST(ShippedSchema, ShipsTheDetailCounterAndThePetQuery)
{
    TempHome home;
    home.Open_Empty_Db();
    {
        // The inner block destroys this Recordset before the INSERT below runs.
        Recordset rs(main_db(), QStringLiteral("SELECT current_number, Increment FROM numbering_table "
                                               "WHERE key_name = '明細No'"));
        ASSERT_FALSE(rs.eof());
        // The counter is text of eight digits, so it is compared as text to keep the leading zeros
        // in the check.
        EXPECT_EQ(rs.text(0), QStringLiteral("00000000"));
        EXPECT_EQ(rs.value(1).toInt(), 1);
    }
    Db_Execute(main_db(), QStringLiteral("INSERT INTO pet_table (pet_owner_tel1, pet_name, pet_animal_kind) "
                                         "VALUES ('03-1', 'ポチ', '犬'), ('03-1', 'タマ', '猫'), ('03-2', 'ミケ', '猫')"));
    // タ (U+30BF) sorts before ポ (U+30DD), so タマ is the first row although ポチ was inserted first.
    // ミケ belongs to 03-2 and must not appear.
    Recordset rs(main_db(), QStringLiteral("SELECT pet_name, pet_animal_kind FROM owner_pet_query "
                                           "WHERE pet_owner_tel1 = ? ORDER BY pet_name"),
                 {QStringLiteral("03-1")});
    // Field names are matched without regard to case.
    EXPECT_EQ(rs.text(QStringLiteral("PET_NAME")), QStringLiteral("タマ"));
    EXPECT_EQ(rs.text(QStringLiteral("Pet_Animal_Kind")), QStringLiteral("猫"));
    rs.move_next();
    EXPECT_EQ(rs.text(QStringLiteral("pet_name")), QStringLiteral("ポチ"));
    rs.move_next();
    EXPECT_TRUE(rs.eof());
}
