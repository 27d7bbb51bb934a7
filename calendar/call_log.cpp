/*
 * Builds the log line of a call and appends it to a log that is read whole, extended in memory and
 * written back in one piece. The line goes through the code page 932 substitution before it is
 * encoded.
 */
#include "calendar/call_log.h"

#include "platform/text_file.h"

#include <QFile>

namespace {

// The text with every character that code page 932 cannot hold as "?".
QString Cp932_Or_Question_Mark(const QString& line)
{
    QString text = Cp932_Map(line);
    // A pass replaces all occurrences of the character it found, so the loop ends once the text
    // can be encoded.
    for (QString lost = Cp932_First_Unencodable(text); !lost.isEmpty(); lost = Cp932_First_Unencodable(text))
        text.replace(lost, QStringLiteral("?"));
    return text;
}

}  // namespace

QString Call_Log_Line(const QDateTime& now, const OwnerRec& caller)
{
    return now.toString(QStringLiteral("yyyy/MM/dd H:mm:ss")) + QLatin1Char(' ') + caller.owner_tel1 +
           QLatin1Char(' ') + caller.owner_name;
}

QString Call_Log_Unopened_Text(const QString& path)
{
    return QStringLiteral("着信履歴「") + path + QStringLiteral("」を開くプログラムが見つかりません。");
}

bool Call_Log_Append(const QString& path, const QString& line)
{
    QByteArray bytes;
    QFile log(path);
    if (log.exists()) {
        if (!log.open(QIODevice::ReadOnly))
            return false;
        bytes = log.readAll();
        if (log.error() != QFileDevice::NoError)
            return false;
        log.close();
    }
    // An empty or missing log gets no CR LF in front, so it does not begin with a blank line.
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes += "\r\n";
    bytes += Cp932_Encode(Cp932_Or_Question_Mark(line)) + "\r\n";
    return File_Try_Write_Atomic(path, bytes);
}
