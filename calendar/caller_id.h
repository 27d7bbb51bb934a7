#pragma once

#include "core/records.h"

#include <QDateTime>
#include <QString>
#include <optional>

class QByteArray;

// What caller identification decides: when the modem's text or a "Com.txt"
// line is a complete message and whose number it carries, when the line of
// "Com.txt" is a new one, and what the main window says about a call.

inline const QString kCallerEndMarker = QStringLiteral("[FSKEND]");
// The receive buffer keeps at most this many characters while no message ends.
inline constexpr qsizetype kCallerBufferLimit = 4096;
// The repeat mark of the search for a call noted while another window was open.
inline const QString kArrivingMark = QStringLiteral("arriving");
// The question's title follows the program caption.
inline const QString kCallerQuestionTitleTail = QStringLiteral(" 着信...");

// True when the text holds the end marker "[FSKEND]" in any letter case.
bool Caller_Message_Complete(const QString& text);

// The caller's number of a complete message: its second field, between the
// first and the second ":" or to the end. Nothing when the message is not
// complete or holds no ":".
std::optional<QString> Caller_Number(const QString& message);

// The modem's receive buffer.
class CallerBuffer {
public:
    // Appends what the port received, one character per byte. When the
    // buffer then holds a complete message, returns its whole text (what
    // follows the marker too) and empties it; else keeps its last
    // kCallerBufferLimit characters and returns nothing.
    std::optional<QString> Append(const QByteArray& bytes);
    const QString& text() const { return text_; }

private:
    QString text_;
};

// The first line of "Com.txt" and the file's modification time.
struct ComFileLine {
    QString line;
    QDateTime modified;
};

// Reads the first line (code page 932) and the modification time; nothing
// when the file is missing, cannot be read or holds no line.
std::optional<ComFileLine> Com_File_Read(const QString& path);

// True when the line differs from the last one handled, in its text or in
// its file's modification time; last then becomes it. A line left in the file
// is so handled once, and what the file holds at start (the first last) never.
bool Com_Line_Is_New(const ComFileLine& line, std::optional<ComFileLine>& last);

// True when the question about a call may be asked: no question is open, the
// settings dialog and the version window are closed and no window but the
// main window (number 2) is marked open.
bool Caller_Question_Allowed(bool question_open);

// The question about a known caller: owner_tel1, " ", owner_name, "さん",
// four blanks, CR LF, "から着信です。飼主情報を開きますか？".
QString Caller_Question_Text(const OwnerRec& caller);

// Panel 1's note of a call while another window is open: "着信...", two
// blanks, owner_tel1, " ", owner_name.
QString Caller_Status_Text(const OwnerRec& caller);

// The warning at start when the modem's port cannot be opened: the port,
// the cause, and that the program runs without caller identification.
QString Caller_Port_Failure_Text(const QString& port, const QString& cause);
