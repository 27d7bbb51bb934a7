#pragma once

class QWidget;

// The owner card printout ("印刷開始" of the owner card) of owner_record and
// pet_record on "OWNER_PET.PRP", with print-setting entry 4. Nothing is
// printed, and nothing said, when the document does not start or the layout
// cannot be loaded.
void Owner_Card_Print(QWidget* card);

// The printer set-up of that printout ("用紙設定").
void Owner_Card_Print_Setup(QWidget* card);
