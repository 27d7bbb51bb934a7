/*
 * Supplies Qt's accessibility layer with descriptions of combo boxes and value labels.
 * Accessible_Names_Install registers a factory, which Qt calls with a class name and an object
 * when it needs an interface. The adapters it returns keep no copy of the shown text: each answer
 * is read from the widget when asked for, and what they do not override is left to
 * QAccessibleWidget.
 */
#include "platform/widgets/accessible_names.h"

#include "platform/widgets/value_label.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace {

// A combo box: the list (child 0) and, when it can be typed into, the
// typing box (child 1). Its text is the current entry, read-only: screen
// readers read a closed list's entry there.
class AccessibleComboBox : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The text interface is a second base class with its own address, so the cast must come
        // before the pointer turns into void*. Without this branch Qt would find no text interface
        // here.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(t);
    }
    // This count, child() and indexOfChild() must agree on the numbering, since clients walk the
    // tree through all three.
    int childCount() const override { return box()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && box()->isEditable())
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child->object() == box()->view())
            return 0;
        if (box()->isEditable() && child->object() == box()->lineEdit())
            return 1;
        return -1;
    }
    // A box that cannot be typed into has no child 1, so this is null and the focus belongs to the
    // box itself.
    QAccessibleInterface* focusChild() const override { return child(1); }
    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << showMenuAction() << pressAction();
    }
    void doAction(const QString& action) override
    {
        // Both added actions open the list; the base class handles its own.
        if (action == showMenuAction() || action == pressAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

    // The current entry as text.
    QString text(int start, int end) const override { return box()->currentText().mid(start, end - start); }
    // Counted in UTF-16 units, like the offsets text() takes.
    int characterCount() const override { return static_cast<int>(box()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // Equal ends mean an empty selection, matching the count of 0 below.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    // The cast holds because Interface_Create builds this class only for a QComboBox.
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

// A label showing a value: named by its caption, described by the value and
// the tool tip, one a line.
class AccessibleValueLabel : public QAccessibleWidget {
public:
    explicit AccessibleValueLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        // A description set on the widget itself takes precedence over the composed one.
        if (t != QAccessible::Description || !widget()->accessibleDescription().isEmpty())
            return QAccessibleWidget::text(t);
        QStringList lines = {static_cast<const QLabel*>(widget())->text(), widget()->toolTip()};
        // Drops whichever part is empty, so a value without a tool tip gives one line and no
        // trailing line break.
        lines.removeAll(QString());
        return lines.join(QLatin1Char('\n'));
    }
};

QAccessibleInterface* Interface_Create(const QString& class_name, QObject* object)
{
    // Qt asks again with the name of each base class until a factory answers, so classes derived
    // from QComboBox come here too.
    if (class_name == QLatin1String("QComboBox"))
        return new AccessibleComboBox(static_cast<QComboBox*>(object));
    if (class_name == QLatin1String("ValueLabel"))
        return new AccessibleValueLabel(static_cast<ValueLabel*>(object));
    // Null passes the question on to the other factories.
    return nullptr;
}

}  // namespace

void Accessible_Names_Install()
{
    static bool installed = false;
    if (installed)
        return;
    // The last factory installed is asked first, before Qt's own.
    QAccessible::installFactory(Interface_Create);
    installed = true;
}
