#include "platform/widgets/screen_place.h"

#include "platform/widgets/twips.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

void Center_On_Screen(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        window->move(area.left() + (area.width() - window->width()) / 2,
                     area.top() + (area.height() - window->height()) / 2);
    }
}

QPushButton* Button_Place(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                          int width, int height)
{
    auto* button = Place(new QPushButton(caption, parent), name, left, top, width, height);
    button->setAutoDefault(false);
    return button;
}
