/*
 * Lets callers treat line edits, combo boxes and both kinds of multi-line edit alike when they
 * read, check, colour or select their text. Each function finds the kind of box by qobject_cast,
 * and other widgets yield an empty text or are left unselected. Input_Check ties the parts
 * together: it reads the text, may write back a mapped form of it, and colours the box when a rule
 * is broken.
 */
#include "core/widgets/input_boxes.h"

#include "core/number_format.h"
#include "core/text_helpers.h"
#include "platform/text_file.h"
#include "platform/widgets/colors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QValidator>

namespace {

// Writes a text that means the same as the box's own, so its change signals stay quiet.
void Box_Text_Set(QWidget* box, const QString& text)
{
    const QSignalBlocker blocker(box);
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(box))
        combo->setEditText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(box))
        rich->setPlainText(text);
}

// Lets every text in, in narrow characters.
class NumberNarrowing : public QValidator {
public:
    explicit NumberNarrowing(QObject* parent) : QValidator(parent)
    {
        setObjectName(QStringLiteral("NumberNarrowing"));
    }
    State validate(QString& input, int&) const override
    {
        // A line edit takes over the text as changed here, so the narrowing shows while the user
        // types. Returning Acceptable throughout means that no key is refused and editingFinished
        // is not held back; judging the text is left to Input_Check.
        input = Number_Narrow(input);
        return Acceptable;
    }
};

}  // namespace

QString Box_Text(const QWidget* box)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(box))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->currentText();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(box))
        return text->toPlainText();
    if (const auto* text = qobject_cast<const QTextEdit*>(box))
        return text->toPlainText();
    return {};
}

void Box_Back_Color_Set(QWidget* box, quint32 color)
{
    const QColor back = Ole_Color(color);
    // Starts from the box's present palette so that its other colours are kept.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, back);
    // A drop-down list without an edit field paints its face with the button colour.
    if (const auto* combo = qobject_cast<const QComboBox*>(box); combo && !combo->isEditable())
        palette.setColor(QPalette::Button, back);
    box->setPalette(palette);
}

QColor Box_Back_Color(const QWidget* box)
{
    return box->palette().color(QPalette::Base);
}

bool Input_Check(QWidget* box, int rules)
{
    if (rules & kRuleCp932) {
        // Mapping comes before the rule check, so the rules judge the text that the box will
        // really hold. It is written back only when it differs, because setting the text of a line
        // edit moves its cursor and drops its undo history.
        const QString mapped = Cp932_Map(Box_Text(box));
        if (mapped != Box_Text(box))
            Box_Text_Set(box, mapped);
    }
    // A text that passes leaves the background alone, so an error colour from an earlier check
    // stays until the caller resets it.
    if (Input_Rule_Breaks(Box_Text(box), rules) == 0)
        return true;
    Box_Back_Color_Set(box, kColorInputError);
    return false;
}

void Number_Box_Set(QLineEdit* box, bool number)
{
    if (!number) {
        // This only detaches the validator. It remains a child of the box and is found again by
        // its name below, so switching back and forth does not pile up validators.
        box->setValidator(nullptr);
        return;
    }
    auto* narrowing =
        box->findChild<QValidator*>(QStringLiteral("NumberNarrowing"), Qt::FindDirectChildrenOnly);
    box->setValidator(narrowing ? narrowing : new NumberNarrowing(box));
}

void Text_Select_All(QWidget* box)
{
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    else if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        text->selectAll();
    else if (auto* text = qobject_cast<QTextEdit*>(box))
        text->selectAll();
}

void Focus_Next(const QWidget* first, QWidget* second)
{
    // A disabled first box leaves the focus where it is.
    if (first->isEnabled())
        second->setFocus();
}
