/*
 * Converts text to and from code page 932 and reads and writes files of such text. Reading splits
 * the raw bytes into lines first and decodes each line strictly, going character by character only
 * through a line that fails. Writing maps look-alikes, encodes the lines into one buffer and
 * passes that to an atomic save, so the disk is not touched until every line has encoded. A failed
 * save ends the program, except through File_Try_Write_Atomic, which reports it.
 */
#include "platform/text_file.h"

#include "platform/fatal_error.h"
#include "platform/msgbox.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <utility>

namespace {

constexpr const char* kCodePage = "windows-31j";

// Writes through a temporary file renamed over the target; on failure the
// error text names the file.
QFileDevice::FileError Save_Atomic(const QString& path, const QByteArray& bytes, QString& error)
{
    // Leaving this function without a successful commit() makes the destructor discard the
    // temporary file, so the target keeps its old content.
    QSaveFile file(path);
    // commit() would not see a failure of its own final flush and rename a cut
    // file over the old one, so the bytes are flushed first.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush() && file.commit())
        return QFileDevice::NoError;
    error = file.errorString() + QStringLiteral(" (") + path + QLatin1Char(')');
    // Callers take NoError as success, so a failure that set no code of its own, such as a short
    // write, is given WriteError.
    return file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error();
}

}  // namespace

QString Cp932_Decode(const QByteArray& bytes, bool* stood_in)
{
    if (stood_in)
        *stood_in = false;
    // The whole text is tried first; the pass below runs only for bytes known to hold an error.
    if (std::optional<QString> text = Cp932_Decode_Strict(bytes))
        return *text;
    // Character by character: a lead byte and a trail byte are one character.
    auto in = [](char byte, uint8_t first, uint8_t last) {
        // char may be signed, and 0x81 would then compare as a negative number; the cast keeps the
        // ranges right.
        return static_cast<uint8_t>(byte) >= first && static_cast<uint8_t>(byte) <= last;
    };
    QString text;
    for (qsizetype i = 0; i < bytes.size();) {
        const bool lead = in(bytes[i], 0x81, 0x9F) || in(bytes[i], 0xE0, 0xFC);
        const bool pair =
            lead && i + 1 < bytes.size() && (in(bytes[i + 1], 0x40, 0x7E) || in(bytes[i + 1], 0x80, 0xFC));
        const qsizetype length = pair ? 2 : 1;
        if (const std::optional<QString> character = Cp932_Decode_Strict(bytes.mid(i, length))) {
            text += *character;
        } else {
            text += QChar(kCp932StandIn);
            if (stood_in)
                *stood_in = true;
        }
        i += length;
    }
    return text;
}

std::optional<QString> Cp932_Decode_Strict(const QByteArray& bytes)
{
    // Stateless: a lead byte without its trail byte at the end is an error too.
    QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
    // decode() returns a lazy result that runs when it is converted to QString, so hasError()
    // tells nothing before this line.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString Cp932_Map(const QString& text)
{
    // Both sides of each pair are single UTF-16 units, so mapping changes neither the length nor
    // the position of a character.
    static constexpr std::pair<char16_t, char16_t> kLookAlikes[] = {
        {u'\u301C', u'\uFF5E'}, {u'\u2212', u'\uFF0D'}, {u'\u2014', u'\u2015'}, {u'\u2016', u'\u2225'},
        {u'\u00A2', u'\uFFE0'}, {u'\u00A3', u'\uFFE1'}, {u'\u00AC', u'\uFFE2'}, {u'\u00A5', u'\uFFE5'},
    };
    QString mapped = text;
    for (QChar& c : mapped) {
        for (const auto& [from, to] : kLookAlikes) {
            if (c.unicode() == from) {
                c = QChar(to);
                break;
            }
        }
    }
    return mapped;
}

QByteArray Cp932_Encode(const QString& text, bool* ok)
{
    QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
    // As in decoding, the conversion to QByteArray runs the encoder, so the error is asked for
    // afterwards.
    QByteArray bytes = encoder.encode(Cp932_Map(text));
    if (ok)
        *ok = !encoder.hasError();
    return bytes;
}

bool Cp932_Can_Encode(const QString& text)
{
    return Cp932_First_Unencodable(text).isEmpty();
}

QString Cp932_First_Unencodable(const QString& text)
{
    const QString mapped = Cp932_Map(text);
    for (qsizetype i = 0; i < mapped.size();) {
        // A surrogate pair is tested as one character, so that the caller can show it whole; a
        // high surrogate at the very end is taken alone.
        const qsizetype length = mapped[i].isHighSurrogate() && i + 1 < mapped.size() ? 2 : 1;
        const QString character = mapped.mid(i, length);
        bool ok = false;
        Cp932_Encode(character, &ok);
        if (!ok)
            return character;
        i += length;
    }
    return {};
}

QString Cp932_Round_Trip(const QString& text)
{
    return Cp932_Decode(Cp932_Encode(text));
}

std::optional<QStringList> Text_File_Read_Lines(const QString& path, QString* error, qsizetype* stand_in_line)
{
    const auto raw_lines = Text_File_Read_Raw_Lines(path, error);
    if (!raw_lines)
        return std::nullopt;
    // Set only once the file has been read: after a failed read the caller's value is unchanged.
    if (stand_in_line)
        *stand_in_line = 0;
    QStringList lines;
    lines.reserve(raw_lines->size());
    for (const QByteArray& line : *raw_lines) {
        bool stood_in = false;
        lines << Cp932_Decode(line, &stood_in);
        // The line is already appended, so the size is its number counted from 1; the test for 0
        // keeps the first one found.
        if (stood_in && stand_in_line && *stand_in_line == 0)
            *stand_in_line = lines.size();
    }
    return lines;
}

void Cp932_Stand_In_Tell(const QString& path, qsizetype line)
{
    if (line == 0)
        return;
    // arg() applies to the middle literal alone, so a "%1" inside the path is not replaced.
    MsgBox(QStringLiteral("「") + path +
               QStringLiteral("」の%1行目に読めない文字があったため、「").arg(line) + QChar(kCp932StandIn) +
               QStringLiteral("」に置き換えました。"),
           MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("警告"));
}

// Splitting before decoding cannot cut a character in two, because trail bytes start at 0x40,
// above CR and LF. The bytes "a", CR LF, CR LF, "b" give three lines: "a", an empty one and "b".
std::optional<QList<QByteArray>> Text_File_Read_Raw_Lines(const QString& path, QString* error)
{
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // One test covers a failed open and a failed read. An empty file passes it and gives an empty
    // list, which is not the same as no result.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }

    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        lines << bytes.mid(start, i - start);
        // The LF of a CR LF pair is skipped here, or it would end a second, empty line.
        if (c == '\r' && i + 1 < size && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines << bytes.mid(start);
    return lines;
}

void File_Access_Error(const QString& path)
{
    Fatal_Error(75, QStringLiteral("Path/File access error (") + path + QLatin1Char(')'));
}

void Text_File_Write_Lines(const QString& path, const QStringList& lines)
{
    // An empty list leaves this empty and so writes a file of no bytes.
    QByteArray bytes;
    for (const QString& line : lines) {
        bool ok = false;
        bytes += Cp932_Encode(line, &ok);
        if (!ok)
            Fatal_Error(kUnencodableText, QStringLiteral("「") + Cp932_First_Unencodable(line) +
                                              QStringLiteral("」はファイルに保存できない文字です。 (") +
                                              path + QLatin1Char(')'));
        bytes += "\r\n";
    }
    File_Write_Atomic(path, bytes);
}

void File_Write_Atomic(const QString& path, const QByteArray& bytes)
{
    QString error;
    // The number shown with the fatal error is Qt's FileError value.
    if (const QFileDevice::FileError code = Save_Atomic(path, bytes, error); code != QFileDevice::NoError)
        Fatal_Error(static_cast<int>(code), error);
}

bool File_Try_Write_Atomic(const QString& path, const QByteArray& bytes, QString* error)
{
    QString text;
    if (Save_Atomic(path, bytes, text) == QFileDevice::NoError)
        return true;
    if (error)
        *error = text;
    return false;
}
