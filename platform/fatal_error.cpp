/*
 * Builds and throws the error; what_ is composed last because Fatal_Error_Text reads number_ and
 * text_ from the unfinished object.
 */
#include "platform/fatal_error.h"

FatalError::FatalError(int number, QString text)
    : number_(number), text_(std::move(text)), what_(Fatal_Error_Text(*this).toUtf8())
{
}

void Fatal_Error(int number, const QString& text)
{
    throw FatalError(number, text);
}

QString Fatal_Error_Text(const FatalError& error)
{
    return QString::number(error.number()) + QLatin1Char(' ') + error.text();
}
