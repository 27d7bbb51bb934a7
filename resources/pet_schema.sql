-- The clinic database as it ships, before any upgrade step has run.
-- Values are text; keys are found by query, so indexes are not unique.
PRAGMA journal_mode = DELETE;

CREATE TABLE owner_table (
  owner_name TEXT,
  owner_post TEXT,
  owner_addr1 TEXT,
  owner_addr2 TEXT,
  owner_tel1 TEXT,
  owner_tel2 TEXT,
  owner_no TEXT,
  owner_dm TEXT
);
CREATE INDEX owner_table_tel1 ON owner_table (owner_tel1);

CREATE TABLE pet_table (
  pet_no TEXT,
  pet_animal_kind TEXT,
  pet_kind TEXT,
  pet_sex TEXT,
  pet_color_of_hair TEXT,
  pet_name TEXT,
  pet_birthday TEXT,
  pet_castration_day TEXT,
  pet_food TEXT,
  pet_char_phys TEXT,
  pet_weight TEXT,
  pet_first_medical_day TEXT,
  pet_health_insurance TEXT,
  pet_health_insurance_no TEXT,
  pet_health_insurance_limit TEXT,
  pet_doctor TEXT,
  pet_owner_tel1 TEXT,
  pet_memo TEXT,
  pet_image_file TEXT,
  pet_rabies TEXT,
  pet_rabies_entry_day TEXT,
  pet_rabies_entry_no TEXT,
  pet_rabies_injection_no TEXT
);
CREATE INDEX pet_table_owner ON pet_table (pet_owner_tel1, pet_name);

CREATE TABLE reservation_table (
  reservation_owner_tel1 TEXT,
  reservation_pet_name TEXT,
  reservation_no TEXT,
  reservation_yyyy TEXT,
  reservation_mmdd TEXT,
  reservation_status TEXT,
  reservation_lot_no TEXT,
  reservation_notices TEXT,
  reservation_time TEXT
);
CREATE INDEX reservation_table_pet ON reservation_table
  (reservation_owner_tel1, reservation_pet_name, reservation_no);
CREATE INDEX reservation_table_day ON reservation_table (reservation_yyyy, reservation_mmdd);

CREATE TABLE detail_table (
  detail_no TEXT,
  owner_tel1 TEXT,
  pet_name TEXT,
  detail_ymd TEXT,
  detail_code TEXT,
  detail_contents TEXT,
  detail_unit_price TEXT,
  detail_amount TEXT,
  detail_unit TEXT,
  detail_amount_of_money TEXT,
  detail_insurance_load TEXT,
  detail_doctor TEXT,
  detail_claim_day TEXT
);
CREATE INDEX detail_table_no ON detail_table (detail_no);
CREATE INDEX detail_table_owner ON detail_table (owner_tel1, pet_name);

CREATE TABLE code_table (
  code TEXT,
  no TEXT,
  code_text TEXT,
  code_content TEXT
);
CREATE INDEX code_table_code ON code_table (code, no);

CREATE TABLE numbering_table (
  key_name TEXT,
  current_number TEXT,
  Increment INTEGER
);
INSERT INTO numbering_table (key_name, current_number, Increment) VALUES ('明細No', '00000000', 1);

CREATE TABLE medicine_item_table (
  class1 TEXT,
  product_name TEXT,
  company TEXT,
  price TEXT,
  display INTEGER NOT NULL DEFAULT 0,
  no_delete INTEGER NOT NULL DEFAULT 0
);

CREATE VIEW owner_pet_query AS SELECT * FROM pet_table;
