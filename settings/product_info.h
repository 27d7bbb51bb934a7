/*
 * Holds the fixed product texts as inline variables, so that every source file including them
 * shares one object and a change here reaches both labels and links.
 */
#pragma once

#include "platform/program_title.h"

#include <QString>

// The product's identity, shown by the splash and version windows.
inline const QString kProgramVersion = QStringLiteral("ver1.086v7");
inline const QString kProductTitle = kProgramTitle;
inline const QString kMakerLine = QStringLiteral("Copyright (C) Zolvaro 開発チーム");
inline const QString kWarning = QStringLiteral(
    "警告：このソフトウェアは著作権法により保護されています。無断で複製・配布することを禁じます。");
inline const QString kContactMail = QStringLiteral("support@zolvaro.example");
inline const QString kWebPage = QStringLiteral("https://zolvaro.example/");
