#pragma once

#include <QStringList>
#include <QWidget>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

// The photo album of the current pet (owner_record, pet_record) in the owner
// card's frame "画像": files dropped on the drop box become photos, shown five
// to a page with their date, thumbnail and comment; ticked photos are deleted
// and a double-click opens the stored copy. It fills the frame and places its
// controls in the frame's coordinates.
class PhotoAlbum : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSlots = 5;

    explicit PhotoAlbum(QWidget* frame);

    // Adds the file as a photo of the current pet. Returns "" when stored or
    // not taken, else why it was not stored.
    QString picture_entry(const QString& inFile);
    // Rebuilds the page from the database at the scroll bar's position.
    void picture_init();

    QLineEdit* Text1 = nullptr;      // the drop box
    QPushButton* Command2 = nullptr;  // "削除"
    QPushButton* Command3 = nullptr;  // "登録": hidden, no action
    std::array<QGroupBox*, kSlots> Frame12{};
    std::array<QCheckBox*, kSlots> Check2{};
    std::array<QLabel*, kSlots> Picture1{};
    std::array<QPlainTextEdit*, kSlots> Text2{};
    QScrollBar* HScroll1 = nullptr;

signals:
    // Why dropped files were not stored, for the card's status bar.
    void status_changed(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Slot_Build(int i);
    void Text1_OLEDragDrop(const QStringList& files);
    void Command2_Click();
    void HScroll1_Change();
    void Picture1_DblClick(int index);
    void Text2_Change(int index);

    // The picture_list entry shown in each slot, -1 for an empty slot.
    std::array<int, kSlots> slot_entry_{};
};
