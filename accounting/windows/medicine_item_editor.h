#pragma once

#include <QDialog>

class FlexGrid;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The medicine item editor: the classes of medicine_item_table at the top
// left, the items of the chosen class in the middle, and one item's boxes
// at the bottom to add, update or delete it. The chosen class is Text1.
class Form14 : public QDialog {
    Q_OBJECT
public:
    explicit Form14(QWidget* parent = nullptr);

    // Lists the items of the class chosen in MSFlexGrid1.
    void medicine_item_grid();

    FlexGrid* MSFlexGrid1 = nullptr;  // the classes

    QGroupBox* Frame1 = nullptr;  // "検索条件": the boxes besides Text1 and the buttons do nothing
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;  // "大分類"
    QLabel* Label2 = nullptr;
    QLineEdit* Text2 = nullptr;  // "品名"
    QLabel* Label3 = nullptr;
    QLineEdit* Text3 = nullptr;  // "会社名"
    QLabel* Label4 = nullptr;
    QLineEdit* Text4 = nullptr;  // "診断単価"
    QLabel* Label5 = nullptr;
    QLineEdit* Text5 = nullptr;       // "ﾒﾆｭｰ表示"
    QPushButton* Command1 = nullptr;  // "検索"
    QPushButton* Command2 = nullptr;  // "クリア"

    FlexGrid* MSFlexGrid2 = nullptr;  // the items of the class

    QGroupBox* Frame2 = nullptr;  // "各項目を編集（追加、更新、削除）"
    QLabel* Label6 = nullptr;
    QLineEdit* Text6 = nullptr;  // "品名"
    QLabel* Label7 = nullptr;
    QLineEdit* Text7 = nullptr;  // "会社名"
    QLabel* Label8 = nullptr;
    QLineEdit* Text8 = nullptr;  // "診断単価"
    QLabel* Label9 = nullptr;
    QComboBox* Combo1 = nullptr;      // "ﾒﾆｭｰ表示": "Yes" or "No"
    QPushButton* Command4 = nullptr;  // "追加、更新"
    QPushButton* Command5 = nullptr;  // "削除"

private:
    void Layout_Build();
    void Search_Build();
    void Edit_Build();
    void Form_Load();
    void MSFlexGrid1_Click();
    void MSFlexGrid2_Click();
    void Command4_Click();
    void Command5_Click();
    // Lists the items again, highlights the current one and shows it in the boxes.
    void Items_Show();
};
