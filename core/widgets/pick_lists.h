#pragma once

class QComboBox;

// The pick lists of code_table: a list is named after its combo box
// (objectName, e.g. "pet_kind"); its entries are the rows' code_text, which
// compare and sort with their case folded ("Shiba" and "SHIBA" are one entry).

// Fills the box with the list's entries in text order; its text is empty after.
void Combo_Item_Load(QComboBox* combo);
// Adds the box's text to its list unless it is empty or already an entry.
void Combo_Item_Add(QComboBox* combo);
// Removes the oldest entry equal to the box's text.
void Combo_Item_Delete(QComboBox* combo);
