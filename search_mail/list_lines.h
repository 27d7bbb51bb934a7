#pragma once

#include <QString>
#include <QStringList>

// The lines of the list printout: one fixed-width line a result row under a
// header that names its fields. Widths count characters, so a line keeps its
// columns in a fixed-pitch font where a full-width character takes two.

// The text cut or padded to exactly width characters: the fill is appended
// while the text is shorter (an empty fill pads with " "), then the first
// width characters are kept.
QString Umeji(const QString& text, int width, const QString& fill);

// The header of the lines of a search kind ("reserve", "owner",
// "owner_pet"); 130 blanks for another kind.
QString List_Header(const QString& kind);

// The line of a result row from its cells (cells[c] is column c of the
// kind's layout): the row number as four digits, then each field cut or
// padded to its width, names and addresses in full-width characters
// (Narrow_To_Wide). 130 blanks for another kind.
QString List_Line(const QString& kind, const QStringList& cells);
