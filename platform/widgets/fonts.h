#pragma once

#include <QString>
#include <QStringList>

// The installed family that stands in for a Windows font name: the IPA fonts
// for "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝" and "ＭＳ Ｐ明朝".
// Other names are returned as they are.
QString Font_Family(const QString& windows_name);
// The Windows font names that Font_Family maps: "ＭＳ ゴシック",
// "ＭＳ Ｐゴシック", "ＭＳ 明朝", "ＭＳ Ｐ明朝".
QStringList Font_Mapped_Names();
