#include "core/text_helpers.h"

#include "core/date_helpers.h"
#include "core/leading_number.h"
#include "core/number_format.h"

namespace {

const QString kKatakana = QStringLiteral(
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン"
    "ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポァィゥェォヵヶッャュョヮ　");

const QString kCrLf = QStringLiteral("\r\n");
const QString kCrLfMark = QStringLiteral("~~");

}  // namespace

int Input_Rule_Breaks(const QString& text, int rules)
{
    int breaks = 0;
    if (rules & kRuleKatakana) {
        for (const QChar c : text) {
            if (!kKatakana.contains(c))
                ++breaks;
        }
    }
    if ((rules & kRuleRequired) && text.isEmpty())
        ++breaks;
    if ((rules & kRuleNumeric) && !text.isEmpty() && !Number_Value(text))
        ++breaks;
    if ((rules & kRuleMaxLength) && text.size() > (rules & kRuleLengthMask))
        ++breaks;
    if ((rules & kRuleDate) && !text.isEmpty() && !Date_From_Text(text).isValid())
        ++breaks;
    return breaks;
}

QString Null_To_Str(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

QString Str_Remove(const QString& text, const QString& part)
{
    if (text.size() - part.size() < 1)
        return {};
    const qsizetype at = text.indexOf(part);
    if (at < 0)
        return text;
    return text.left(at) + text.mid(at + part.size());
}

QString Post_Format(const QString& post)
{
    if (post.size() == 7 && Is_Numeric(post))
        return post.left(3) + QLatin1Char('-') + post.right(4);
    return post;
}

QString CrLf_Convert(const QString& text)
{
    // A text holding both only has its marks turned back into line breaks.
    if (text.contains(kCrLfMark))
        return QString(text).replace(kCrLfMark, kCrLf);
    if (text.contains(kCrLf))
        return QString(text).replace(kCrLf, kCrLfMark);
    return text;
}

float Twip_To_Milli(double value)
{
    return static_cast<float>(value / 567 * 10);
}
