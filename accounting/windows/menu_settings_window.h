#pragma once

#include "accounting/menu_settings.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The accounting-menu settings: pages 0 to 19 of kaikei_menu_pages, one at a
// time, edited in memory (the accounting window stores the table when it
// closes). It can replace the whole table by another PC's stored menus.
// Opened modally by the accounting window once the table is loaded.
class Form28 : public QDialog {
    Q_OBJECT
public:
    explicit Form28(QWidget* parent = nullptr);

    // Shows page 0 and makes it the page on screen.
    void Kaikei_Menu_Init();

    QGroupBox* Frame1 = nullptr;
    std::array<QPushButton*, kMenuSettingsPages> Command4{};  // page buttons
    QLabel* Label1 = nullptr;                                 // "メニュー名"
    QLineEdit* Text4 = nullptr;
    QCheckBox* Check6 = nullptr;  // "この内容を会計画面で最初に表示する"
    QLabel* Label17 = nullptr;    // "内容"
    QLabel* Label18 = nullptr;    // "単価"
    QLabel* Label21 = nullptr;    // "単位"
    std::array<QCheckBox*, kMenuSettingsRows> Check1{};  // row marks
    std::array<QLineEdit*, kMenuSettingsRows> init_kaikei_item{};
    std::array<QLineEdit*, kMenuSettingsRows> init_kaikei_price{};
    std::array<QLineEdit*, kMenuSettingsRows> init_kaikei_unit{};
    QPushButton* Command2 = nullptr;  // "OK"
    QPushButton* Command3 = nullptr;  // "Cancel"
    QPushButton* Command5 = nullptr;  // "上に移動"
    QPushButton* Command6 = nullptr;  // "下に移動"
    QPushButton* Command1 = nullptr;  // "削除"
    QLabel* Label2 = nullptr;         // "他ＰＣの会計メニューを読み込む（履歴含む）"
    QComboBox* Combo1 = nullptr;
    QPushButton* Command7 = nullptr;  // "読込開始"

    // The page the boxes show (0 to 19).
    int page_on_screen() const { return page_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout_Build();
    void Rows_Build();
    void Buttons_Build();
    void Events_Connect();
    void Form_Load();

    void Command4_Click(int page);
    void Text4_Change();
    void Check6_Click();
    void Row_Recolor(int row);
    void Check1_Click(int row);
    void Command1_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command2_Click();

    void Page_Show(int page);
    void Page_Store(MenuNameStore rule);
    void Page_Captions_Set();
    MenuSettingsRows Rows() const;
    void Rows_Show(const MenuSettingsRows& rows);
    MenuSettingsMarks Marks() const;
    void Marks_Show(const MenuSettingsMarks& marks);
    void Move_Buttons_Enable();

    int page_ = 0;
    // The keys held at the last click or key on a row mark.
    Qt::KeyboardModifiers mark_modifiers_;
};
