#pragma once

#include <QString>

// The program's title: every window's caption begins with it, and a message
// box without a title of its own shows it.
inline const QString kProgramTitle = QStringLiteral("動物病院支援ソフト「Zolvaro」");
