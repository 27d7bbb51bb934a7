#pragma once

#include "core/owner_lock_holder.h"
#include "search_mail/postcard_layout.h"

#include <QDialog>
#include <QPointF>
#include <array>
#include <optional>

class QAction;
class QComboBox;
class QFont;
class QFrame;
class QGroupBox;
class QKeyEvent;
class QMouseEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QRect;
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
// texts, the widgets only show them. A palette entry armed, the user draws
// an item with the left button on the layout frame; it is created at the
// first move after the release. A selected label is dragged and snapped to
// the guide grid when dropped, the logo dragged as it is; the eight handles
// resize the selected item. The window sees every key before its controls.
// Notices go to the status line system_message; Esc never closes the window.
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
    // Selects the record's item: its label's move pointer, the eight handles
    // around its place and select_item; the border is the caller's.
    void Point_Mark_Get(int index);
    // Shows the target's font, size, style and alignment in the font boxes
    // and options (target: an item label or Text3); the target keeps its own
    // until a box is chosen, so an item of 10.5 pt shown as "11" stays 10.5.
    void Font_Size_Link(QWidget* target);

    // The palette (postcard_editor_palette.cpp).
    void Command3_Click(int page);
    void Label1_Click(int kind);
    void Command5_Click();
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Option1_Click(int index);
    void mnuStamp_Click();
    void mnuPostal_Click();
    void Text3_Click();
    // The font of Text3, the target of the font boxes while no item is selected.
    const DmLook& Text3_Look() const { return text3_look_; }
    // Whether the palette entry of the kind is armed (has its border).
    bool Palette_Armed(int kind) const;

    // The display of the edited side (the click of "表を編集"/"裏を編集").
    void Option2_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    // "用紙設定": the printer set-up of the postcards.
    void mnuEnvSetting_Click();

    // Printing (postcard_editor_print.cpp). "印刷ﾌﾟﾚﾋﾞｭｰ": the edited side of
    // one card for the current owner and pet, or, while the search window is
    // open, of one card for every flagged result row, its owner and pet read
    // first; all in one document of the postcard print setting. A card layout
    // that cannot be loaded abandons the document.
    void Command1_Click();
    // Fills the loaded card layout for the current owner (the frame switches,
    // the postal digits in the boxes' fonts; nothing of it on the back) and
    // draws the edited side's items over it.
    void edit_dm();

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
    bool eventFilter(QObject* watched, QEvent* event) override;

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

    // Arms the drawing: the first free record reserved; false when none is free.
    bool Record_Reserve();
    // The selected label whose font the boxes change; -1 for Text3.
    int Font_Target() const;
    // Changes the target's look and shows it.
    template <class Change>
    void Target_Look_Change(Change change);
    void Text3_Look_Show();
    void Palette_Place();

    // The layout frame's mouse and keys (postcard_editor_items.cpp).
    bool Frame_Mouse(QWidget* watched, QMouseEvent* event);
    void Frame1_MouseMove(Qt::MouseButtons buttons, float x, float y);
    void Frame1_Click();
    void dm_item_MouseDown(int index);
    void dm_item_MouseMove(int index, Qt::MouseButtons buttons, float x, float y);
    void dm_item_MouseUp(int index);
    void dm_item_DblClick(int index);
    void Image1_Click();
    void Image1_MouseMove(Qt::MouseButtons buttons, float x, float y);
    void point_mark_MouseMove(int handle, float x, float y);
    void point_mark_MouseUp();
    void input_text_Change();
    void Form_KeyDown(int key);
    // Moves the item so that its grab point (taken at the first move of a
    // drag, the handles hidden then) stays under the pointer at (x, y).
    void Item_Drag(int index, float x, float y);
    // Creates the drawn item in the reserved record.
    void Drawn_Item_Create();

    // The font of a look: the mapped family at 20 twips a point.
    static QFont Look_Font(const DmLook& look);
    // A place in twips as pixels of the layout frame.
    static QRect Pixel_Rect(const DmRect& place);
    // The palette's data texts by kind (their tooltips).
    std::array<QString, kDmKindCount> Data_Texts() const;

    QWidget* client_ = nullptr;
    DmRect band_;  // the place of Shape2
    std::array<bool, 3> page_open_{true, true, true};
    DmLook text3_look_;
    int reserved_item_ = kDmNoItem;         // the record the next drawn item takes
    std::optional<QPointF> grab_;           // the grab point of a drag (Text2, Text1)
    std::array<QPointF, 8> handle_places_;  // twips, as last shown
    int resized_handle_ = -1;               // the handle being dragged
    bool frame_pressed_ = false;
    QString layout_file_;  // the tag of mnuOpen
    QString dialog_file_;  // the file name both file dialogs propose
};
