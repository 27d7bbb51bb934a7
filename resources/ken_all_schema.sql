-- One regional postal-code database, empty as it ships and as the builder
-- starts it: one row per postal code, all values text.
PRAGMA journal_mode = DELETE;

CREATE TABLE KEN_ALL (
  zenkoku_dantai_code TEXT,
  zip7 TEXT NOT NULL,
  todofuken_kanji TEXT,
  shikuchoson_kanji TEXT,
  chomei_kanji TEXT
);
CREATE UNIQUE INDEX KEN_ALL_zip7 ON KEN_ALL (zip7);
