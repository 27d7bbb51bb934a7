#pragma once

#include "core/owner_lock_holder.h"
#include "reservations/book_calendar.h"
#include "reservations/book_list.h"

#include <QDialog>
#include <vector>

class FlexGrid;
class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabBar;

// The reservation book of the current owner and pet (owner_record,
// pet_record): a year calendar of one category and a list of every
// reservation and visit. The opener sets reserve_kind, reserve_yyyy,
// reserve_mm and reserve_dd first and shows it modally.
//
// Form_Activate runs once the window is built and again after each window
// it opens (Modal_Show). The book holds the owner lock its opener hands it in
// owner_lock and lets it go when it closes.
class Form5 : public QDialog {
    Q_OBJECT
public:
    explicit Form5(QWidget* parent = nullptr);

    // Rebuilds the calendar and the list, highlights the calendar's current
    // cell and shows the owner's and the pet's names.
    void Form_Activate();
    // Shows a window modally, then runs Form_Activate.
    int Modal_Show(QDialog& window);

    // Fill the loaded certificate layout from the current owner and pet, the
    // clinic and vacc_certificate: the combination-vaccine certificate (with
    // the pet's next day of that category read again) and the rabies one.
    void List_YOBO_SESSHU();
    void List_KYOKEN_SHOMEI();

    void done(int result) override;

    OwnerLockHolder owner_lock;

    QGroupBox* Frame1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* owner_name = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* pet_name = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;       // the year shown
    QPushButton* Command1 = nullptr;   // "今日へ移動"
    QTabBar* TabStrip1 = nullptr;      // tab i is category i
    FlexGrid* Grid_Meisai = nullptr;   // the year calendar
    FlexGrid* Grid_Meisai2 = nullptr;  // the list
    QLineEdit* input_text = nullptr;   // the list's in-place editor

    QMenu* mnuEnvSetting = nullptr;
    QAction* mnuPrintEnv = nullptr;
    QMenu* mnuPopup = nullptr;
    QAction* reservation = nullptr;
    QAction* come = nullptr;
    QAction* certificate_issue = nullptr;
    QAction* cancel = nullptr;

    // The day statuses of the calendar and the selected day, the day the
    // calendar's commands act on.
    BookDays Grid_Meisai3;
    // The working year, the year of every write.
    const QString& yyyy() const { return yyyy_; }
    // The entries the list shows, row r being entry r - 1.
    const std::vector<BookEntry>& entries() const { return entries_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout_Build();
    void Header_Build(QWidget* client);
    QMenuBar* Menus_Build();
    void Form_Load();
    void Form_Unload();

    void Grid_Calendar_Init();
    void Grid_Reserve_Rireki_Init();
    void Calendar_Highlight();
    // The selected day becomes the calendar's current cell.
    void Calendar_Day_Select();
    void Book_Rebuild();
    // Makes year the working year and the selector's entry.
    void Year_Select(const QString& year);
    void yyyy_Set(const QString& year);

    void Combo1_Click();
    void TabStrip1_Click();
    void Command1_Click();
    void Grid_Meisai_Click();
    void Grid_Meisai_MouseDown(Qt::MouseButton button);
    void Grid_Meisai_GotFocus();
    void Grid_Meisai_KeyDown(QKeyEvent* event);
    void Grid_Meisai2_Click();
    void Grid_Meisai2_DblClick();
    void Grid_Meisai2_MouseDown(Qt::MouseButton button);
    void Grid_Meisai2_Scroll();
    void Entry_Jump(const BookEntry& entry);
    void Entry_Edit();

    // The commands (reservation_book_actions.cpp).
    void reservation_Click();
    void List1_DblClick();  // the reservation writer
    void come_Click();
    void cancel_Click();
    void certificate_issue_Click();
    void mnuPrintEnv_Click();
    void input_text_Enter();
    void input_text_LostFocus();
    // The key of the selected day in the current category and working year.
    ReservationKey Selected_Day_Key() const;
    void Popup_Show();

    QWidget* client_ = nullptr;
    QFrame* tab_page_ = nullptr;  // the tab strip's page, under the calendar
    int list_row_height_ = 0;     // twips
    QString yyyy_;
    std::vector<BookEntry> entries_;
    bool loaded_ = false;
};
