#pragma once

#include "core/records.h"

#include <QString>

class QWidget;

// Lists on "animal_list.PRP", 65 lines a page, and address labels on A4
// sheets of 12 ("dm_label.PRP"), each driven by "open", one "output" per line
// or label, and "close". The result is empty when done, and the message
// "N000-999" when the printout was not started or a page layout could not be
// loaded: the printout is then abandoned and further "output" and "close" do
// nothing until the next "open". Other commands do nothing.
QString List_Print(const QString& command, QWidget* window, const QString& title, const QString& header,
                   const QString& text);
// frame 1 draws a box round every label. The postal code prints as "000-0000"
// when it is seven digits, else as stored; a line too long for its label is
// shrunk, then cut, inside the label.
QString Label_Print(const QString& command, int frame, QWidget* window, const OwnerRec& owner, const PetRec& pet);

// Label geometry in millimetres from the sheet margins.
inline constexpr double kLabelWidth = 86.4;
inline constexpr double kLabelHeight = 42.3;
inline constexpr double kLabelMarginLeft = 18.6;
inline constexpr double kLabelMarginTop = 21.2;
inline constexpr double kLabelInset =
    2;  // a label's text keeps this far from the cell's right and bottom edges
inline constexpr int kListLinesPerPage = 65;
inline constexpr int kLabelsPerSheet = 12;
