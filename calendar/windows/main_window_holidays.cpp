#include "calendar/windows/holiday_list.h"
#include "calendar/windows/main_window.h"

void Form2::mnuHoliday_Click()
{
    Form22 list(this);
    Modal_Show(list);
}
