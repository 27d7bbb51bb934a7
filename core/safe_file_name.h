#pragma once

#include <QString>

// One part of a file name built from data (a telephone number, a name): the
// characters that a Windows share cannot hold in a name become their
// full-width forms (／ ＼ ： ＊ ？ ＂ ＜ ＞ ｜) and control characters are
// dropped, so the part never leaves its folder. Everything else is kept,
// "_" included.
QString Safe_File_Name_Part(const QString& text);
