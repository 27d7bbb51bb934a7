#pragma once

// Screen readers and test tools find an input by its accessible name. Qt on
// Linux names a combo box by its current value; once this is installed a
// combo box is named like any other input (its accessible name, else its
// buddy label's text) and hands its current entry on as its text and value,
// and a ValueLabel is named by its caption and describes itself by the value
// it shows (and its tool tip). Install after the application object exists;
// a second call changes nothing.
void Accessible_Names_Install();
