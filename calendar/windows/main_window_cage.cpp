// The main window's openers of the cage window: the command "ゲージ" and a
// double-click on a cage end-day mark.
#include "calendar/windows/main_window.h"
#include "calendar/windows/month_calendar.h"
#include "core/records.h"
#include "platform/database.h"
#include "reservations/windows/cage_window.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr char kTag[] = "Tag";

// Passes a double-click on a cage end-day mark to the main window.
class CageMarkWatcher : public QObject {
public:
    explicit CageMarkWatcher(Form2* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick) {
            const auto& marks = window_->month_calendar->gage_Image;
            for (int n = 1; n <= MonthCalendar::kCells; ++n) {
                if (watched == marks[n])
                    Db_Action([this, n] { window_->gage_Image_DblClick(n); });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Form2* window_;
};

}  // namespace

void Form2::Cage_Marks_Watch()
{
    auto* watcher = new CageMarkWatcher(this);
    for (int n = 1; n <= MonthCalendar::kCells; ++n)
        month_calendar->gage_Image[n]->installEventFilter(watcher);
}

void Form2::Command25_Click()
{
    StatusBar1_Panel1->clear();
    Command25->setProperty(kTag, QString());
    Current_Owner_Pet_Set();
    if (owner_record.found && pet_record.found)
        Cage_Window_Show();
}

void Form2::gage_Image_DblClick(int index)
{
    StatusBar1_Panel1->clear();
    Command25->setProperty(kTag, month_calendar->gage_Image[index]->property(kTag));
    Cage_Window_Show();
}

void Form2::Cage_Window_Show()
{
    Form19 window(Command25->property(kTag).toString(), this);
    Modal_Show(window);
}
