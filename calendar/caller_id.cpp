/*
 * Recognises finished caller messages, takes the number out of them and words the notices about a
 * call. Modem bytes gather in CallerBuffer until the end marker arrives; a text file instead gives
 * its first line with a modification time, which Com_Line_Is_New compares with the last one
 * handled.
 */
#include "calendar/caller_id.h"

#include "core/forms_state.h"
#include "platform/text_file.h"

#include <QByteArray>
#include <QFileInfo>
#include <QStringList>
#include <utility>

bool Caller_Message_Complete(const QString& text)
{
    return text.contains(kCallerEndMarker, Qt::CaseInsensitive);
}

std::optional<QString> Caller_Number(const QString& message)
{
    if (!Caller_Message_Complete(message))
        return std::nullopt;
    // "x:0312345678:[FSKEND]" splits into three fields and gives "0312345678"; a marker without a
    // colon leaves one field and no number.
    const QStringList fields = message.split(QLatin1Char(':'));
    if (fields.size() < 2)
        return std::nullopt;
    return fields[1];
}

std::optional<QString> CallerBuffer::Append(const QByteArray& bytes)
{
    text_ += QString::fromLatin1(bytes);
    // The search covers the whole buffer, so a marker split over two calls is still found.
    if (Caller_Message_Complete(text_))
        return std::exchange(text_, QString());
    // Trimming drops the oldest characters, so the beginning of a marker that has just arrived
    // survives.
    if (text_.size() > kCallerBufferLimit)
        text_ = text_.right(kCallerBufferLimit);
    return std::nullopt;
}

std::optional<ComFileLine> Com_File_Read(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    const std::optional<QStringList> lines = Text_File_Read_Lines(path);
    if (!lines || lines->isEmpty())
        return std::nullopt;
    return ComFileLine{lines->first(), info.lastModified()};
}

bool Com_Line_Is_New(const ComFileLine& line, std::optional<ComFileLine>& last)
{
    // With no last line yet, the line counts as new and becomes the last one.
    if (last && last->line == line.line && last->modified == line.modified)
        return false;
    last = line;
    return true;
}

bool Caller_Question_Allowed(bool question_open)
{
    if (question_open || options_state.open || about_state.open)
        return false;
    for (int form = 0; form < kFormsStateSize; ++form) {
        if (form != 2 && forms_state[form].open)
            return false;
    }
    return true;
}

QString Caller_Question_Text(const OwnerRec& caller)
{
    return caller.owner_tel1 + QLatin1Char(' ') + caller.owner_name + QStringLiteral("さん    \r\n") +
           QStringLiteral("から着信です。飼主情報を開きますか？");
}

QString Caller_Status_Text(const OwnerRec& caller)
{
    return QStringLiteral("着信...  ") + caller.owner_tel1 + QLatin1Char(' ') + caller.owner_name;
}

QString Caller_Port_Failure_Text(const QString& port, const QString& cause)
{
    return QStringLiteral("ナンバーディスプレイ着信機能のポート「") + port +
           QStringLiteral("」を開けませんでした。\r\n") + cause + QStringLiteral("\r\n着信Offで起動します。");
}
