#include "platform/widgets/screen_place.h"

#include "platform/widgets/twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// Centres the window on its screen's available area, on the size it has now;
// a window larger than the area keeps the area's top left corner.
void Center_Now(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = window->frameGeometry().size();
    window->move(std::max(area.left(), area.left() + (area.width() - frame.width()) / 2),
                 std::max(area.top(), area.top() + (area.height() - frame.height()) / 2));
}

// Centres its window when the window next shows, when its layout has given
// it its size, and goes.
class CenterAtShow : public QObject {
public:
    explicit CenterAtShow(QWidget* window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show) {
            window_->removeEventFilter(this);
            Center_Now(window_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

void Center_On_Screen(QWidget* window)
{
    if (window->isVisible())
        Center_Now(window);
    else
        new CenterAtShow(window);
}

int Label_Height_Fit(QLabel* label)
{
    const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
    const int grown = std::max(0, needed - label->height());
    label->resize(label->width(), label->height() + grown);
    return grown;
}

QPushButton* Button_Place(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                          int width, int height)
{
    auto* button = Place(new QPushButton(caption, parent), name, left, top, width, height);
    button->setAutoDefault(false);
    return button;
}
