#pragma once

#include <QString>

// The installed family that stands in for a Windows font name: the IPA fonts
// for "ＭＳ ゴシック", "ＭＳ Ｐゴシック", "ＭＳ 明朝" and "ＭＳ Ｐ明朝".
// Other names are returned as they are.
QString Font_Family(const QString& windows_name);
