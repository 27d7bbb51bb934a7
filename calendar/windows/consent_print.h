#pragma once

class QWidget;

// Prints the consent form for owner_record and pet_record through the print
// setting "同意書" and the layout "animal_9.PRP". A print that does not start
// or a layout that cannot be loaded ends without a message.
void Consent_Form_Print(QWidget* window);
