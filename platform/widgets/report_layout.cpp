/*
 * Reads report layouts from a line-based text and writes them back in the same form.
 * Report_Layout_Parse takes the text line by line; Tokens splits a line, and a LineReader hands
 * out its tokens in order, first for the keyword and then to Read_Item and Read_Options. A line
 * that does not fit ends the whole parse, so there is no partial layout. When writing, Item_Line
 * leaves out options that hold their default, which relies on Read_Item starting from an equally
 * fresh ReportItem.
 */
#include "platform/widgets/report_layout.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <utility>

namespace {

// The flag keeps a quoted "font" apart from the option word font, and lets an empty quoted text
// count as a token.
struct Token {
    QString text;
    bool quoted = false;
};

// Splits a line at blanks; "…" is one token with \" \\ and \n inside.
std::optional<QList<Token>> Tokens(const QString& line)
{
    QList<Token> tokens;
    qsizetype i = 0;
    while (i < line.size()) {
        if (line[i].isSpace()) {
            ++i;
            continue;
        }
        Token token;
        if (line[i] == QLatin1Char('"')) {
            token.quoted = true;
            for (++i;; ++i) {
                // The line ended before the closing quote, so all of it is refused.
                if (i >= line.size())
                    return std::nullopt;
                if (line[i] == QLatin1Char('"'))
                    break;
                // After a backslash the next character is taken literally, apart from n, which
                // becomes a line break. This is what lets \" pass without ending the token.
                if (line[i] == QLatin1Char('\\') && i + 1 < line.size()) {
                    ++i;
                    token.text += line[i] == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : line[i];
                } else {
                    token.text += line[i];
                }
            }
            // Steps over the closing quote. No blank is needed after it: "a"b gives the quoted
            // token a and then the bare token b.
            ++i;
        } else {
            while (i < line.size() && !line[i].isSpace())
                token.text += line[i++];
        }
        tokens.append(token);
    }
    return tokens;
}

QString Quoted(QString text)
{
    // Backslashes have to be doubled first; done later, this would also double the ones added for
    // quotes and line breaks. The text a"b comes out as "a\"b".
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('"'), QLatin1String("\\\""));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString Number(double value)
{
    return QString::number(value, 'g', 10);
}

// The place of a word in these three lists is the value of its enumerator: reading casts the index
// to the enum, and writing uses the enum as the index. The lists and the enums must keep the same
// order.
const QStringList kAlignWords = {QStringLiteral("left"), QStringLiteral("center"), QStringLiteral("right")};
const QStringList kKindWords = {QStringLiteral("field"), QStringLiteral("text"), QStringLiteral("line"),
                                QStringLiteral("box"), QStringLiteral("image")};
const QStringList kVAlignWords = {QStringLiteral("top"), QStringLiteral("middle"), QStringLiteral("bottom")};

// Texts and images give their text or file right after their places.
bool Text_Follows_Places(ReportItem::Kind kind)
{
    return kind == ReportItem::Kind::Text || kind == ReportItem::Kind::Image;
}

// Reads the tokens of one line from a position on.
class LineReader {
public:
    // Only a reference is kept, so the token list must outlive the reader.
    explicit LineReader(const QList<Token>& tokens) : tokens_(tokens) {}

    bool at_end() const { return pos_ >= tokens_.size(); }
    std::optional<Token> next()
    {
        if (at_end())
            return std::nullopt;
        return tokens_[pos_++];
    }
    std::optional<QString> word()
    {
        auto token = next();
        // The token is used up even when it is of the wrong kind; callers then give up the line
        // instead of trying it as something else.
        if (!token || token->quoted)
            return std::nullopt;
        return token->text;
    }
    std::optional<QString> quoted()
    {
        auto token = next();
        if (!token || !token->quoted)
            return std::nullopt;
        return token->text;
    }
    std::optional<double> number()
    {
        auto text = word();
        // ok stays false when there is no bare word, so a missing number and a malformed one both
        // end as nullopt.
        bool ok = false;
        const double value = text ? text->toDouble(&ok) : 0;
        return ok ? std::optional<double>(value) : std::nullopt;
    }
    std::optional<QRectF> rect()
    {
        // The declarators are evaluated from left to right, which takes the tokens in the order
        // written. They are two corners, not a corner and a size: 10 20 110 50 is 100 wide and 30
        // high. The corners are not sorted, so width or height can be negative.
        auto x1 = number(), y1 = number(), x2 = number(), y2 = number();
        if (!x1 || !y1 || !x2 || !y2)
            return std::nullopt;
        return QRectF(QPointF(*x1, *y1), QPointF(*x2, *y2));
    }
    std::optional<ReportFont> font()
    {
        auto name = quoted();
        auto points = number();
        if (!name || !points || !(*points > 0 && *points <= kReportLargestPoints))
            return std::nullopt;
        return ReportFont{*name, *points};
    }

private:
    const QList<Token>& tokens_;
    qsizetype pos_ = 0;
};

// The options after an item's places; false when one does not fit.
bool Read_Options(LineReader& reader, ReportItem& item)
{
    // Options may come in any order, and one given twice keeps its last value.
    while (!reader.at_end()) {
        const auto option = reader.word();
        if (!option)
            return false;
        if (*option == QLatin1String("font")) {
            auto font = reader.font();
            if (!font)
                return false;
            item.font = *font;
        } else if (*option == QLatin1String("align") || *option == QLatin1String("valign")) {
            const QStringList& words = *option == QLatin1String("align") ? kAlignWords : kVAlignWords;
            // A missing or quoted word becomes an empty string, which is in neither list and so
            // fails like an unknown word.
            const qsizetype index = words.indexOf(reader.word().value_or(QString()));
            if (index < 0)
                return false;
            if (*option == QLatin1String("align"))
                item.align = static_cast<ReportAlign>(index);
            else
                item.valign = static_cast<ReportVAlign>(index);
        } else if (*option == QLatin1String("width")) {
            auto width = reader.number();
            if (!width || *width < 0)
                return false;
            item.pen = *width;
        } else if (*option == QLatin1String("color")) {
            // QColor alone would also take colour names and other digit counts, so the form is
            // checked first.
            static const QRegularExpression hex(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
            const QString value = reader.word().value_or(QString());
            if (!hex.match(value).hasMatch())
                return false;
            item.color = QColor::fromString(value);
        } else if (*option == QLatin1String("with")) {
            auto name = reader.word();
            // A field cannot be tied to another field. Whether the named field exists can only be
            // told once all lines are read, so Report_Layout_Parse checks that.
            if (!name || item.kind == ReportItem::Kind::Field)
                return false;
            item.with_field = *name;
        } else if (*option == QLatin1String("text")) {
            auto text = reader.quoted();
            // Texts and images already have their text from right after their places, so this
            // option is left to fields.
            if (!text || item.kind != ReportItem::Kind::Field)
                return false;
            item.text = *text;
        } else if (*option == QLatin1String("wrap")) {
            item.wrap = true;
        } else if (*option == QLatin1String("frame")) {
            item.frame = true;
        } else if (*option == QLatin1String("hidden")) {
            item.visible = false;
        } else {
            return false;
        }
    }
    return true;
}

// One item line; nullopt when it does not fit.
std::optional<ReportItem> Read_Item(const QString& keyword, LineReader& reader)
{
    const qsizetype kind = kKindWords.indexOf(keyword);
    if (kind < 0)
        return std::nullopt;
    ReportItem item;
    item.kind = static_cast<ReportItem::Kind>(kind);
    if (item.kind == ReportItem::Kind::Field) {
        auto name = reader.word();
        if (!name)
            return std::nullopt;
        item.name = *name;
    }
    auto rect = reader.rect();
    if (!rect)
        return std::nullopt;
    item.rect = *rect;
    if (Text_Follows_Places(item.kind)) {
        auto text = reader.quoted();
        if (!text)
            return std::nullopt;
        item.text = *text;
    }
    if (!Read_Options(reader, item))
        return std::nullopt;
    return item;
}

QString Item_Line(const ReportItem& item)
{
    const ReportItem defaults;
    QStringList parts{kKindWords[static_cast<int>(item.kind)]};
    if (item.kind == ReportItem::Kind::Field)
        parts << item.name;
    // For a QRectF, right() is exactly left plus width, so the corners come out as they were read.
    parts << Number(item.rect.left()) << Number(item.rect.top()) << Number(item.rect.right())
          << Number(item.rect.bottom());
    if (Text_Follows_Places(item.kind))
        parts << Quoted(item.text);
    if (!item.font.name.isEmpty() || item.font.points > 0)
        parts << QStringLiteral("font") << Quoted(item.font.name) << Number(item.font.points);
    if (item.align != defaults.align)
        parts << QStringLiteral("align") << kAlignWords[static_cast<int>(item.align)];
    if (item.valign != defaults.valign)
        parts << QStringLiteral("valign") << kVAlignWords[static_cast<int>(item.valign)];
    if (item.wrap)
        parts << QStringLiteral("wrap");
    if (item.frame)
        parts << QStringLiteral("frame");
    if (!item.visible)
        parts << QStringLiteral("hidden");
    if (item.pen != defaults.pen)
        parts << QStringLiteral("width") << Number(item.pen);
    // name() gives the #rrggbb form, the one that Read_Options accepts.
    if (item.color != defaults.color)
        parts << QStringLiteral("color") << item.color.name();
    if (!item.with_field.isEmpty())
        parts << QStringLiteral("with") << item.with_field;
    if (item.kind == ReportItem::Kind::Field && !item.text.isEmpty())
        parts << QStringLiteral("text") << Quoted(item.text);
    return parts.join(QLatin1Char(' '));
}

}  // namespace

// The pointer leads into items and holds only until that list changes. Items of other kinds are
// passed over, and an unknown name gives nullptr.
ReportItem* ReportLayout::field(const QString& name)
{
    for (ReportItem& item : items) {
        if (item.kind == ReportItem::Kind::Field && item.name == name)
            return &item;
    }
    return nullptr;
}

const ReportItem* ReportLayout::field(const QString& name) const
{
    return const_cast<ReportLayout*>(this)->field(name);
}

std::optional<ReportLayout> Report_Layout_Parse(const QString& text, QString* error)
{
    ReportLayout layout;
    const QStringList lines = text.split(QLatin1Char('\n'));
    QList<std::pair<qsizetype, QString>> tied;  // line and field of the items shown with a field
    auto fail_at = [&](qsizetype n) -> std::optional<ReportLayout> {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(n + 1).arg(lines[n].trimmed());
        return std::nullopt;
    };
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        // Only a # at the start makes a comment; further on it belongs to the line, as in color
        // #FF0000.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        auto fail = [&] { return fail_at(n); };
        const auto tokens = Tokens(line);
        if (!tokens)
            return fail();
        LineReader reader(*tokens);
        // A line that starts with a quoted token gets an empty keyword, which Read_Item then
        // refuses.
        const QString keyword = reader.word().value_or(QString());
        if (keyword == QLatin1String("font")) {
            auto font = reader.font();
            // Tokens left over after the font make the line invalid, as they do for the size
            // below. A second font or size line replaces the first.
            if (!font || !reader.at_end())
                return fail();
            layout.font = *font;
            continue;
        }
        if (keyword == QLatin1String("size")) {
            auto width = reader.number(), height = reader.number();
            if (!width || !height || *width <= 0 || *height <= 0 || !reader.at_end())
                return fail();
            layout.size = QSizeF(*width, *height);
            continue;
        }
        auto item = Read_Item(keyword, reader);
        // Field names must be unique. The layout holds just the items read so far, so the later of
        // two equal names is the line reported.
        if (!item || (item->kind == ReportItem::Kind::Field && layout.field(item->name)))
            return fail();
        if (!item->with_field.isEmpty())
            tied.append({n, item->with_field});
        layout.items.append(*item);
    }
    // Done after the loop because an item may be tied to a field that is defined further down.
    for (const auto& [n, name] : tied) {
        if (!layout.field(name))
            return fail_at(n);
    }
    return layout;
}

QString Report_Layout_Format(const ReportLayout& layout)
{
    QString text;
    // The parser refuses a size that is not positive, so an unset one is left out; a text without
    // that line still parses.
    if (!layout.size.isEmpty())
        text += QStringLiteral("size ") + Number(layout.size.width()) + QLatin1Char(' ') +
                Number(layout.size.height()) + QLatin1Char('\n');
    text += QStringLiteral("font ") + Quoted(layout.font.name) + QLatin1Char(' ') +
            Number(layout.font.points) + QLatin1Char('\n');
    for (const ReportItem& item : layout.items)
        text += Item_Line(item) + QLatin1Char('\n');
    return text;
}

std::optional<ReportLayout> Report_Layout_Read(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // This message is the system's and has no line number, unlike those of the parser. Callers
        // that pass a null error just get nullopt.
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return Report_Layout_Parse(QString::fromUtf8(file.readAll()), error);
}
