#pragma once

#include "search_mail/postcard_layout.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The postcard layout file (".dm", "default.dm" in the program folder): code
// page 932 lines with CR LF, fields split at "," without quoting.
//
//   stampline,True            the stamp frame is printed
//   postalline,False          the postal-code frame is printed
//   2,0,960,960,600,1500,ＭＳ Ｐゴシック,10.5,0,
//   18,1,360,60,525,1515,ＭＳ 明朝,9.75,2,free text, commas included~~line 2
//   17,0,210,3960,900,1200,,,/path/logo.png
//
// An item line holds kind, side, top, left, height, width (twips), then for
// a label font name, size (points), alignment and, for a free text, the text
// up to the end of the line; a logo line ends with its picture file.

inline const QString kDmStampLine = QStringLiteral("stampline");
inline const QString kDmPostalLine = QStringLiteral("postalline");

struct DmFileItem {
    int kind = 0;
    int side = 0;
    DmRect place;
    DmLook look;           // a label's font name, size and alignment
    QString picture_path;  // a logo line's picture file
    QString text;          // a free text, its "~~" read as CR LF

    bool operator==(const DmFileItem&) const = default;
};

struct DmFile {
    std::optional<bool> stamp;  // absent when the file has no such line
    std::optional<bool> postal;
    QList<DmFileItem> items;      // in file order
    qsizetype stand_in_line = 0;  // the first line read with "〓" for bytes the code page cannot read
};

// The switch and item lines of a file's lines. A switch is on only when the
// second field is "True" (exact case); a switch line without it turns it off,
// and a later switch line overrides an earlier one. Lines the writer never
// writes are skipped: empty ones, other first fields, a kind that is not a
// whole number 0 to 23, too few fields (a label line has ten, a logo line
// nine), fields that are no numbers (read in the C locale), a side or
// alignment that is no whole number, an alignment other than 0 to 2, a place
// or size beyond kDmLargestTwips and a font size that is not above 0 in
// single precision or is above kDmLargestFontSize. So a saved file reads back
// whole.
DmFile Dm_File_Parse(const QStringList& lines);
// The file read and parsed; nothing when it is missing or cannot be read.
std::optional<DmFile> Dm_File_Read(const QString& path);

// Load_Layout's records: dm_layout cleared, then each item line in the
// highest free record (the first line in record 50), items beyond the 51st
// dropped. Items take the place, font, size and alignment the file gives,
// without snapping (and neither bold nor italic); a free text keeps its
// text, every other item shows data_texts of its kind (Dm_Item_Text), and a
// logo the current logo of data_texts, whatever file its line names. Logo
// records share the one logo: two logo lines leave both at the later place.
void Dm_Layout_Load(const DmFile& file, const std::array<QString, kDmKindCount>& data_texts);

// A number as the file writes it: the single-precision value in plain
// decimals, at most 7 significant digits, without exponent or trailing
// zeros ("960", "10.5", "9.75", "-37.5").
QString Dm_Number_Text(float value);
// A free text as its field: every line break (CR LF, LF or CR) as "~~", and
// a "~" next to another "~" or to a line break as "～", so that the field
// holds no line break and reads back with its line breaks alone.
QString Dm_Free_Text_Field(const QString& text);

// The lines of the layout: the two switch lines, then every used record of
// dm_layout from record 0 up.
QStringList Dm_File_Lines(bool stamp, bool postal);
// Writes the lines to the file through a temporary file renamed over it;
// false with the reason in error when it cannot be written (a character code
// page 932 cannot hold, a folder that refuses it): the old file stays whole.
bool Dm_File_Write(const QString& path, const QStringList& lines, QString& error);
