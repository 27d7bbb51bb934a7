#pragma once

#include <QString>
#include <array>

struct MessageRec {
    QString code;
    QString text;
};

inline constexpr int kMessageTableSize = 51;
extern std::array<MessageRec, kMessageTableSize> message_table;

// Fills rows 0 to 19 with the coded messages; the other rows stay empty.
void Message_Table_Init();
// Code, a blank, the context and the text of the first row with that code.
QString Message_Get(const QString& code, const QString& context);
