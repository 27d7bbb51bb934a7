#pragma once

#include <QString>
#include <exception>

// An error that the program does not handle: it is shown with its number and
// text and the program ends. Thrown so that open queries and transactions are
// released on the way out; caught by the application's event dispatch and by
// the start-up sequence.
class FatalError : public std::exception {
public:
    FatalError(int number, QString text);
    int number() const { return number_; }
    const QString& text() const { return text_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    int number_;
    QString text_;
    QByteArray what_;
};

[[noreturn]] void Fatal_Error(int number, const QString& text);

// The line shown to the user: number, blank, text.
QString Fatal_Error_Text(const FatalError& error);
