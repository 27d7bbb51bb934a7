#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

class QLineEdit;
class QWidget;

// Input boxes: line edits, combo boxes and text edits, reached through their
// text and their background colour as the windows' checks use them.

QString Box_Text(const QWidget* box);
// The background as an &HBBGGRR value or system colour (see platform/widgets/colors.h).
void Box_Back_Color_Set(QWidget* box, quint32 color);
QColor Box_Back_Color(const QWidget* box);

// Checks the box's text by the rule bits of core/text_helpers.h. A box that
// breaks a rule is painted red and false comes back; a box that passes keeps
// its colour, so callers restore the normal colour before they check again.
// With kRuleCp932 the box's text is first written in the code page's own
// forms (Cp932_Map), which raises no change signal of the box.
bool Input_Check(QWidget* box, int rules);

// Makes the box a number box (number true) or an ordinary one again: what
// enters it, typed with the input method on, pasted or set, comes in narrow
// characters (Number_Narrow), so "１０００" is read as 1000.
void Number_Box_Set(QLineEdit* box, bool number = true);

// Selects the whole text, so that typing replaces it.
void Text_Select_All(QWidget* box);

// Gives second the focus when first is enabled.
void Focus_Next(const QWidget* first, QWidget* second);
