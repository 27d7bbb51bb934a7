#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The program's text files are in code page 932 with CR LF line ends.

// The code page's own stand-in "〓", which takes the place of what it cannot
// read and is written back as it is.
inline constexpr char16_t kCp932StandIn = u'\u3013';

// Decodes the bytes; every byte sequence that is no code page 932 character
// (a pair the code page leaves unassigned, a byte no character starts with, a
// lead byte without its trail byte) becomes kCp932StandIn. stood_in (when
// given) tells whether one did.
QString Cp932_Decode(const QByteArray& bytes, bool* stood_in = nullptr);
// Decodes strictly: nothing when a byte sequence is no code page 932 character.
std::optional<QString> Cp932_Decode_Strict(const QByteArray& bytes);
// Turns the look-alikes that input methods type into the code page's own forms:
// 〜 − — ‖ ¢ £ ¬ ¥ become ～ － ― ∥ ￠ ￡ ￢ ￥. Other characters stay.
QString Cp932_Map(const QString& text);
// Encodes the mapped text; ok (when given) is false if a character still has
// no code page 932 form.
QByteArray Cp932_Encode(const QString& text, bool* ok = nullptr);
bool Cp932_Can_Encode(const QString& text);
// The first character of the mapped text that code page 932 cannot hold, or
// an empty text when there is none.
QString Cp932_First_Unencodable(const QString& text);
// The text as a code page 932 file gives it back: mapped, encoded and decoded.
QString Cp932_Round_Trip(const QString& text);

// The lines of a file, split at CR LF, CR or LF; a final line end adds no line.
// Empty when the file is missing or cannot be read; error (when given) then
// gets the reason. stand_in_line (when given) gets the number (from 1) of the
// first line that held a byte sequence read as kCp932StandIn, or 0.
std::optional<QStringList> Text_File_Read_Lines(const QString& path, QString* error = nullptr,
                                                qsizetype* stand_in_line = nullptr);
// Tells the user once, unless line is 0, that the file's line held a byte
// sequence that was read as kCp932StandIn.
void Cp932_Stand_In_Tell(const QString& path, qsizetype line);
// The same lines as they are in the file, not decoded.
std::optional<QList<QByteArray>> Text_File_Read_Raw_Lines(const QString& path, QString* error = nullptr);

// The error of a text that code page 932 cannot hold.
constexpr int kUnencodableText = 5;

// Ends the program with the file-access error (75) of a file that is there
// but cannot be read.
[[noreturn]] void File_Access_Error(const QString& path);

// Writes every line followed by CR LF through a temporary file renamed over the
// target, so a failed write leaves the old file whole. Ends the program with
// the file error when the file cannot be written, and with kUnencodableText
// (nothing written) when a line holds a character code page 932 cannot hold.
void Text_File_Write_Lines(const QString& path, const QStringList& lines);

// Writes bytes the same way.
void File_Write_Atomic(const QString& path, const QByteArray& bytes);
// Writes bytes the same way but reports a failure (false, with the file error
// in error when given) instead of ending the program; the old file stays whole
// and no temporary file is left.
bool File_Try_Write_Atomic(const QString& path, const QByteArray& bytes, QString* error = nullptr);
