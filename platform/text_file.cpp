#include "platform/text_file.h"

#include "platform/fatal_error.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {
constexpr const char* kCodePage = "windows-31j";
}

QString Cp932_Decode(const QByteArray& bytes)
{
    QStringDecoder decoder(kCodePage);
    return decoder.decode(bytes);
}

QByteArray Cp932_Encode(const QString& text, bool* ok)
{
    QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (ok)
        *ok = !encoder.hasError();
    return bytes;
}

bool Cp932_Can_Encode(const QString& text)
{
    bool ok = false;
    Cp932_Encode(text, &ok);
    return ok;
}

std::optional<QStringList> Text_File_Read_Lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;

    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        lines << Cp932_Decode(bytes.mid(start, i - start));
        if (c == '\r' && i + 1 < size && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines << Cp932_Decode(bytes.mid(start));
    return lines;
}

void File_Access_Error(const QString& path)
{
    Fatal_Error(75, QStringLiteral("Path/File access error (") + path + QLatin1Char(')'));
}

void Text_File_Write_Lines(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += Cp932_Encode(line);
        bytes += "\r\n";
    }
    File_Write_Atomic(path, bytes);
}

void File_Write_Atomic(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        Fatal_Error(static_cast<int>(file.error()), file.errorString() + QStringLiteral(" (") + path + QLatin1Char(')'));
}
