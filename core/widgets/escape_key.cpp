#include "core/widgets/escape_key.h"

#include <QDialog>
#include <QKeyEvent>

namespace {

// Takes the Esc that reaches the window itself, which would reject it.
class EscapeSwallower : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void Escape_Close_Off(QDialog* window)
{
    window->installEventFilter(new EscapeSwallower(window));
}
