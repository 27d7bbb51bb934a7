#include "core/safe_file_name.h"

namespace {

// The full-width forms lie at a fixed distance from the ASCII ones.
constexpr char16_t kFullWidthShift = u'！' - u'!';

bool Is_Reserved(QChar c)
{
    return QStringView(u"/\\:*?\"<>|").contains(c);
}

}  // namespace

QString Safe_File_Name_Part(const QString& text)
{
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control)
            continue;
        safe += Is_Reserved(c) ? QChar(c.unicode() + kFullWidthShift) : c;
    }
    return safe;
}
