#pragma once

#include "core/owner_lock_holder.h"
#include "core/records.h"

#include <QDialog>
#include <array>
#include <functional>

class QAction;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class PhotoAlbum;

// The owner and pet card: one owner and one pet of that owner, shown from
// owner_record and pet_record, checked and saved together, deleted, and the
// pet's last and next dates per reservation category. Shown modally; the
// records it leaves are read by the window that opened it.
class Form1 : public QDialog {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    // The lock of the owner the card shows: the opener's, or the one the card
    // took to store or delete an owner it did not hold; let go when the card
    // closes.
    OwnerLockHolder owner_lock;

    void done(int result) override;

    // Owner section.
    QGroupBox* Frame1 = nullptr;
    QLineEdit* owner_tel1 = nullptr;
    QLineEdit* owner_name = nullptr;
    QLineEdit* owner_name_kana = nullptr;
    QLineEdit* owner_post = nullptr;
    QCheckBox* Check1 = nullptr;  // "郵便番号検索をしない"
    QLineEdit* owner_addr1 = nullptr;
    QLineEdit* owner_addr2 = nullptr;
    QLineEdit* owner_tel2 = nullptr;
    QLineEdit* owner_no = nullptr;
    QCheckBox* owner_dm = nullptr;
    QLabel* owner_pet_number = nullptr;

    // Pet section.
    QGroupBox* Frame2 = nullptr;
    QLineEdit* pet_name = nullptr;
    QComboBox* pet_animal_kind = nullptr;
    QComboBox* pet_kind = nullptr;
    QComboBox* pet_sex = nullptr;
    QComboBox* pet_color_of_hair = nullptr;
    QComboBox* pet_blood_type = nullptr;
    QComboBox* pet_doctor = nullptr;
    QPushButton* pet_animal_kind_add = nullptr;
    QPushButton* pet_animal_kind_delete = nullptr;
    QPushButton* pet_kind_add = nullptr;
    QPushButton* pet_kind_delete = nullptr;
    QPushButton* pet_sex_add = nullptr;
    QPushButton* pet_sex_delete = nullptr;
    QPushButton* pet_color_of_hair_add = nullptr;
    QPushButton* pet_color_of_hair_delete = nullptr;
    QPushButton* pet_blood_type_add = nullptr;
    QPushButton* pet_blood_type_delete = nullptr;
    QPushButton* pet_doctor_add = nullptr;
    QPushButton* pet_doctor_delete = nullptr;
    QLineEdit* pet_birthday = nullptr;
    QLabel* pet_age = nullptr;
    QLineEdit* pet_castration_day = nullptr;
    QLineEdit* pet_first_medical_day = nullptr;
    QPushButton* pet_first_medical_today = nullptr;
    QLineEdit* pet_food = nullptr;
    QLineEdit* pet_char_phys = nullptr;
    QLineEdit* pet_weight = nullptr;
    QCheckBox* pet_health_insurance = nullptr;
    QLineEdit* pet_health_insurance_no = nullptr;
    QLineEdit* pet_health_insurance_limit = nullptr;
    QGroupBox* Frame3 = nullptr;  // "狂犬病"
    QRadioButton* pet_rabies_none = nullptr;
    QRadioButton* pet_rabies_new = nullptr;
    QRadioButton* pet_rabies_continu = nullptr;
    QLineEdit* pet_rabies_entry_day = nullptr;
    QLineEdit* pet_rabies_entry_no = nullptr;
    QLineEdit* pet_rabies_injection_no = nullptr;
    QGroupBox* Frame4 = nullptr;  // "メモ"
    QPlainTextEdit* pet_memo = nullptr;

    // Reservation categories 0 to 6.
    QGroupBox* Frame5 = nullptr;
    std::array<QPushButton*, 7> Command5{};
    std::array<QLabel*, 7> reservation_come{};
    std::array<QLabel*, 7> reservation_next{};

    // Actions.
    QGroupBox* Frame6 = nullptr;
    QPushButton* Command1 = nullptr;  // "反映"
    QPushButton* owner_delete = nullptr;
    QPushButton* pet_delete = nullptr;

    QGroupBox* Frame10 = nullptr;  // "画像": the pet's photo album
    PhotoAlbum* album = nullptr;
    QCalendarWidget* MonthView1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusBar1_Panel1 = nullptr;  // the panel the card writes its messages into

    QAction* mnu_all_clear = nullptr;
    QAction* mnu_owner_clear = nullptr;
    QAction* mnu_pet_clear = nullptr;
    QAction* mnuPrintStart = nullptr;
    QAction* mnuEnvSetting = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // A pick list with its add ("登") and delete ("削") buttons.
    struct PickList {
        QComboBox* list;
        QPushButton* add;
        QPushButton* remove;
    };
    // A date box and where the calendar opens for it, in twips of the card.
    struct DateBox {
        QLineEdit* box;
        int calendar_top;
        int calendar_left;
    };
    enum class ReservationWindow { Table, Quick };

    void Layout_Build();
    void Owner_Section_Build(QWidget* client);
    void Pet_Section_Build(QWidget* client);
    void Category_Section_Build(QWidget* client);
    QMenuBar* Menus_Build();
    void Form_Load();
    void Form_Unload();

    void owner_show();
    void owner_clear();
    void owner_color_reset();
    void pet_show();
    void pet_clear();
    void pet_color_reset();
    bool owner_check();
    bool pet_check();
    bool owner_diff_mark();
    bool pet_diff_mark();
    OwnerRec owner_shown() const;
    PetRec pet_shown() const;
    QString rabies_shown() const;
    bool Is_Date_Box(const QWidget* box) const;
    void Category_Buttons_Enable(bool enabled);
    // What needs a saved pet: the category buttons, and the photo album, whose
    // page is rebuilt for the current records (enabled only with a saved pet).
    void Saved_Pet_Parts_Enable(bool enabled);
    void Status_Set(const QString& text);
    // Runs an action of the card on the database. When the database stays
    // busy, the current records return to what they were and the boxes keep
    // what was typed.
    bool Card_Action(const std::function<void()>& action);

    void Command1_Click();
    // True when the save may write the owner row of tel: the card shows that
    // stored owner, no owner has the number yet, or the user agrees to overwrite.
    bool Owner_Overwrite_Confirmed(const QString& tel) const;
    // Takes into `taken` the lock of the owner with the telephone number,
    // unless the card holds it already. Another PC holding it: "N000-998"
    // with the owner's name in the status bar, and false.
    bool Owner_Lock_Take(const QString& tel, OwnerLockHolder& taken);
    void owner_delete_Click();
    void pet_delete_Click();
    void Command5_Click(int index);
    void Command5_MouseUp(int index);
    bool Owner_And_Pet_Loaded() const;
    void reservation_window_show(ReservationWindow window);
    void Pet_Redraw_After_Reservations();
    void mnu_all_clear_Click();
    void mnu_owner_clear_Click();
    void mnu_pet_clear_Click();
    void StatusBar1_PanelClick();

    void Date_Box_DblClick(const DateBox& date_box);
    void MonthView1_DateClick();
    void pet_first_medical_today_Click();
    void owner_name_kana_GotFocus();
    void owner_name_kana_LostFocus();
    void owner_post_LostFocus();
    void pet_health_insurance_Click();
    void Pick_List_Add_Click(const PickList& pick);
    void Pick_List_Delete_Click(const PickList& pick);

    std::array<PickList, 6> pick_lists_{};
    std::array<DateBox, 5> date_boxes_{};
    QList<QWidget*> select_all_boxes_;
    QLineEdit* calendar_box_ = nullptr;  // the date box the calendar was last opened for
    QString shown_owner_tel_;            // the stored owner the boxes show; "" for a new owner
};
