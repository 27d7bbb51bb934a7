#pragma once

#include "core/owner_lock_holder.h"
#include "search_mail/postcard_layout.h"

#include <QDialog>
#include <array>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

// The postcard editor: the items of dm_layout on the front and back of a
// card, laid out on the layout frame from the palette and free texts, read
// from and saved to layout files; "default.dm" is read on opening. Opened
// from the main window's "ＤＭ編集" holding the owner lock the main window
// hands it in owner_lock, and from the search window's "ＤＭ連続" (continuous
// mode, decided by the search window's open flag) holding none.
//
// Every record of dm_layout is shown by the label dm_item of its index, the
// logo by the one picture Image1; the records hold the places, fonts and
// texts, the widgets only show them. Notices go to the status line
// system_message; Esc never closes the window.
class Form12 : public QDialog {
    Q_OBJECT
public:
    explicit Form12(QWidget* parent = nullptr);

    // The side edited: 0 front, 1 back.
    int edit_side = 0;
    // The record selected, or the one the next drawn item fills; kDmNoItem
    // when none is free.
    int select_item = 0;
    // The kind of the next drawn item.
    int draw_kind = 0;

    // Every record free and every item hidden.
    void dm_item_clear();
    // Reads the layout file: the records, the two frame switches, the
    // remembered file and the side display. A file that cannot be read
    // changes nothing (false).
    bool Load_Layout(const QString& path);
    // Gives the record slot the kind, the text (a logo: the picture file) and
    // the place of the rubber band Shape2, snapped to the guide grid for a
    // label, and shows it. used, side and the font are the caller's.
    void Load_dm_item(int slot, int kind, const QString& text);
    // Snaps the item of the record onto the guide grid (a logo too).
    void Relocation_Grid(int index);
    // Deselects: the handles and the in-place editor hidden, the selected
    // label's border and move pointer removed; select_item stays.
    void dm_item_reset();
    // Hides the eight resize handles.
    void Point_Mark_Lost();

    // The display of the edited side (the click of "表を編集"/"裏を編集").
    void Option2_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    // "用紙設定": the printer set-up of the postcards.
    void mnuEnvSetting_Click();

    // The layout file read last; saving does not change it.
    const QString& layout_file() const { return layout_file_; }
    // Shows the record's item as the record says, on the edited side only.
    void Item_Show(int index);

    OwnerLockHolder owner_lock;

    // The palette.
    QGroupBox* Frame3 = nullptr;                 // "印刷項目"
    std::array<QPushButton*, 3> Command3{};      // the page buttons
    std::array<QFrame*, 3> Frame4{};             // the pages
    std::array<QLabel*, kDmKindCount> Label1{};  // the entries by kind

    // Text tools.
    QGroupBox* Frame2 = nullptr;
    QTextEdit* Text3 = nullptr;       // the free text
    QPushButton* Command5 = nullptr;  // "新規に貼り付ける =>"
    QGroupBox* Frame5 = nullptr;      // "フォント設定"
    QLabel* Label2 = nullptr;
    QComboBox* Combo1 = nullptr;  // font name
    QLabel* Label3 = nullptr;
    QComboBox* Combo2 = nullptr;  // size
    QLabel* Label4 = nullptr;
    QComboBox* Combo3 = nullptr;             // style
    QGroupBox* Frame6 = nullptr;             // "文字揃え"
    std::array<QRadioButton*, 3> Option1{};  // "左", "中央", "右"

    QGroupBox* Frame7 = nullptr;
    QPushButton* Command1 = nullptr;         // "印刷ﾌﾟﾚﾋﾞｭｰ"
    std::array<QRadioButton*, 2> Option2{};  // "表を編集", "裏を編集"

    // The layout frame: the face of the card.
    QGroupBox* Frame1 = nullptr;
    std::array<QFrame*, kDmGridRows> Line1{};  // horizontal guide lines
    std::array<QFrame*, kDmGridCols> Line2{};  // vertical guide lines
    QFrame* dm_postal = nullptr;               // the postal-code frame
    std::array<QLineEdit*, 7> owner_postal{};
    QFrame* Shape1 = nullptr;  // the stamp frame
    QFrame* Shape2 = nullptr;  // the rubber band of a drawn item
    std::array<QLabel*, 8> point_mark{};
    QPlainTextEdit* input_text = nullptr;  // the in-place editor of a free text
    QLabel* Image1 = nullptr;              // the logo
    std::array<QLabel*, kDmLayoutSize> dm_item{};

    QLabel* system_message = nullptr;

    QMenu* mnuFile = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuSave = nullptr;
    QMenu* mnuPrintSetting = nullptr;
    QAction* mnuStamp = nullptr;
    QAction* mnuPostal = nullptr;
    QAction* mnuLine = nullptr;
    QAction* mnuEnvSetting = nullptr;

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Layout_Build();
    void Palette_Build(QWidget* client);
    void Tools_Build(QWidget* client);
    void Layout_Frame_Build(QWidget* client);
    QMenuBar* Menus_Build();
    void Form_Load();
    void Item_Labels_Create();
    void Guide_Grid_Create();
    void Form_Unload();

    // The palette's data texts by kind (their tooltips).
    std::array<QString, kDmKindCount> Data_Texts() const;

    QWidget* client_ = nullptr;
    DmRect band_;          // the place of Shape2
    QString layout_file_;  // the tag of mnuOpen
    QString dialog_file_;  // the file name both file dialogs propose
};
