/*
 * Checks typed texts against a set of rules and converts texts between the forms used for input,
 * storage and output. The functions keep no state and return their result, leaving the argument
 * unchanged. Narrow_To_Wide is the one with several stages: it gathers runs of half-width katakana
 * and passes each run on as a whole.
 */
#include "core/text_helpers.h"

#include "core/date_helpers.h"
#include "core/leading_number.h"
#include "core/number_format.h"
#include "platform/text_file.h"

#include <QRegularExpression>

namespace {

const QString kKatakana = QStringLiteral(
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン"
    "ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポァィゥェォヵヶッャュョヮ　");

constexpr char16_t kFullWidthBlank = u'\u3000';
constexpr char16_t kFullWidthOffset = 0xFEE0;  // from "!" .. "~" to "！" .. "～"

bool Is_Half_Width_Kana(QChar c)
{
    // The range takes in the half-width voiced marks, which have to stay in one run with their
    // letter.
    return c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F;
}

// A run of half-width katakana in full width, voiced marks joined to their letter.
QString Half_Width_Kana_Wide(const QString& run)
{
    // The compatibility form joins "ｶ" and "ﾞ" into the single character "ガ", which works only
    // when both are in the same run.
    QString wide = run.normalized(QString::NormalizationForm_KC);
    // A mark without a letter before it stays a mark of its own.
    wide.replace(QChar(u'\u3099'), QChar(u'\u309B'));
    wide.replace(QChar(u'\u309A'), QChar(u'\u309C'));
    return wide;
}

const QString kCrLf = QStringLiteral("\r\n");
const QString kCrLfMark = QStringLiteral("~~");

}  // namespace

// The result is a count, 0 when all is well. The katakana rule adds one for each wrong character,
// so "AB" gives 2, while the other rules add one at most. The numeric and date rules pass an empty
// text, which is left to kRuleRequired.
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
    if ((rules & kRuleNumeric) && !text.isEmpty() && !Amount_Value(text))
        ++breaks;
    // The limit travels inside rules itself, in the bits of kRuleLengthMask.
    if ((rules & kRuleMaxLength) && text.size() > (rules & kRuleLengthMask))
        ++breaks;
    if ((rules & kRuleDate) && !text.isEmpty() && !Date_From_Text(text).isValid())
        ++breaks;
    if ((rules & kRuleCp932) && !Cp932_Can_Encode(text))
        ++breaks;
    return breaks;
}

bool Flag_Is_Set(const QString& stored)
{
    bool ok = false;
    // Compared as a number, so "1", " 1 " and "1.0" are set, while "-1", "2" and an empty text are
    // not.
    const double value = stored.trimmed().toDouble(&ok);
    return ok && value == 1;
}

QString Null_To_Str(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

QString Str_Remove(const QString& text, const QString& part)
{
    // A text no longer than part gives an empty result, even when part does not occur in it.
    // Otherwise only the first occurrence goes: "a-b-c" without "-" is "ab-c".
    if (text.size() - part.size() < 1)
        return {};
    const qsizetype at = text.indexOf(part);
    if (at < 0)
        return text;
    return text.left(at) + text.mid(at + part.size());
}

QString Narrow_To_Wide(const QString& text)
{
    QString result;
    result.reserve(text.size());
    QString half_width;  // a run of half-width katakana, joined as a whole
    for (const QChar c : text) {
        if (Is_Half_Width_Kana(c)) {
            half_width += c;
            continue;
        }
        // The run gathered so far has to go out before this character to keep the order; an empty
        // run adds nothing. A run at the end of the text is added by the return.
        result += Half_Width_Kana_Wide(half_width);
        half_width.clear();
        if (c == QLatin1Char(' '))
            result += QChar(kFullWidthBlank);
        else if (c.unicode() > u' ' && c.unicode() <= u'~')
            result += QChar(static_cast<char16_t>(c.unicode() + kFullWidthOffset));
        else
            result += c;
    }
    return result + Half_Width_Kana_Wide(half_width);
}

QString Post_Format(const QString& post)
{
    // "1234567" becomes "123-4567"; a code that already has its hyphen is 8 characters long and
    // passes unchanged.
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

QString CrLf_Line_Breaks(const QString& text)
{
    // "\r\n" has to be the first choice, or a pair would be taken as two breaks and doubled.
    static const QRegularExpression line_break(QStringLiteral("\r\n|\n|\r"));
    return QString(text).replace(line_break, kCrLf);
}

float Twip_To_Milli(double value)
{
    // 567 gives 10; the division is done in double and only the result is narrowed to float.
    return static_cast<float>(value / 567 * 10);
}
