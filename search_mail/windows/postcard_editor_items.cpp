/*
 * Turns mouse and key events on the layout frame into changes of dm_layout and shows the result.
 * eventFilter passes mouse events to Frame_Mouse, which converts the position to twips and picks
 * the handler by the widget hit. A drag or resize runs over several events, with its state kept in
 * grab_, resized_handle_ and band_ between them. Handlers write the new place to the record first
 * and then call Item_Show. The handles are hidden while an item moves and are put back by
 * Point_Mark_Get at the release.
 */
#include "search_mail/windows/postcard_editor.h"

#include "platform/widgets/twips.h"
#include "search_mail/postcard_items.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextEdit>
#include <utility>

// Drawing, selecting, dragging and resizing the items on the layout frame,
// and the window's keys. Mouse places are pixels of 15 twips.

namespace {

// Rounds to a whole pixel before converting, so places stay multiples of 15 twips: 10.4 pixels
// become 10, then 150 twips.
float To_Twips(qreal pixels)
{
    return static_cast<float>(Pixels_To_Twips(qRound(pixels)));
}

// The attribute is tested as well because cursor() returns the parent's cursor when the widget has
// none of its own.
bool Has_Move_Pointer(const QWidget* widget)
{
    return widget->testAttribute(Qt::WA_SetCursor) && widget->cursor().shape() == Qt::SizeAllCursor;
}

}  // namespace

bool Form12::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
        // A key its control ignores travels on to the parents and could pass here again; comparing
        // with the focus widget handles it once.
        case QEvent::KeyPress:
            // The window sees every key first; the key goes on to its control.
            if (watched == QApplication::focusWidget())
                Form_KeyDown(static_cast<QKeyEvent*>(event)->key());
            break;
        case QEvent::FocusIn:
            if (std::find(owner_postal.begin(), owner_postal.end(), watched) != owner_postal.end())
                dm_item_reset();
            break;
        case QEvent::FocusOut:
            if (watched == Image1)
                Point_Mark_Lost();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            if (auto* widget = qobject_cast<QWidget*>(watched))
                return Frame_Mouse(widget, static_cast<QMouseEvent*>(event));
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, event);
}

// The mouse events of the layout frame, its items and handles, the palette
// entries and Text3; true for an event taken here.
bool Form12::Frame_Mouse(QWidget* watched, QMouseEvent* event)
{
    const QEvent::Type type = event->type();
    const QPointF inside = event->position();
    const float x = To_Twips(inside.x());
    const float y = To_Twips(inside.y());
    const bool release = type == QEvent::MouseButtonRelease;
    // A release outside the widget is no click, so a press can be abandoned by dragging away.
    const bool clicked = release && watched->rect().contains(inside.toPoint());

    // A handle is hidden while it resizes: the frame holds the mouse for it.
    if (resized_handle_ >= 0 && (type == QEvent::MouseMove || release)) {
        // The event may be relative to the frame, so the position is taken from the global one.
        // The handle is hidden but not moved during the resize, which keeps its corner a fixed
        // origin.
        const QPointF on_handle = point_mark[resized_handle_]->mapFromGlobal(event->globalPosition());
        if (type == QEvent::MouseMove && event->buttons() == Qt::LeftButton)
            point_mark_MouseMove(resized_handle_, To_Twips(on_handle.x()), To_Twips(on_handle.y()));
        else
            point_mark_MouseUp();
        return true;
    }

    for (int k = 0; k < kDmKindCount; ++k) {
        if (watched == Label1[k] && clicked)
            Label1_Click(k);
    }
    if (watched == Text3->viewport() && clicked)
        Text3_Click();

    if (watched == static_cast<QWidget*>(Frame1)) {
        // A press a child of the frame passed on is no press on the frame.
        if (type == QEvent::MouseButtonPress)
            frame_pressed_ = !Frame1->childAt(inside.toPoint());
        if (type == QEvent::MouseMove)
            Frame1_MouseMove(event->buttons(), x, y);
        // The exchange stands before clicked so that the press is forgotten even when the release
        // falls outside the frame.
        if (release && std::exchange(frame_pressed_, false) && clicked)
            Frame1_Click();
        return false;
    }
    if (watched == static_cast<QWidget*>(Image1)) {
        if (type == QEvent::MouseMove)
            Image1_MouseMove(event->buttons(), x, y);
        // Without this the next drag would start from the old grab point and the logo would jump.
        // The click after it puts the handles around the new place.
        if (release)
            grab_.reset();
        if (clicked)
            Image1_Click();
        return true;
    }
    for (int k = 0; k < kDmHandleCount; ++k) {
        if (watched == point_mark[k] && type == QEvent::MouseButtonPress) {
            resized_handle_ = k;
            Frame1->grabMouse();
            return true;
        }
    }
    const auto item = std::find(dm_item.begin(), dm_item.end(), watched);
    if (item == dm_item.end())
        return false;
    const int index = static_cast<int>(item - dm_item.begin());
    switch (type) {
        case QEvent::MouseButtonPress:
            dm_item_MouseDown(index);
            break;
        case QEvent::MouseMove:
            dm_item_MouseMove(index, event->buttons(), x, y);
            break;
        case QEvent::MouseButtonRelease:
            dm_item_MouseUp(index);
            break;
        default:
            dm_item_DblClick(index);
            break;
    }
    return true;
}

void Form12::Frame1_MouseMove(Qt::MouseButtons buttons, float x, float y)
{
    // A move over an item is the item's, even while the frame holds the mouse.
    if (Frame1->childAt(QPoint(qRound(x / kTwipsPerPixel), qRound(y / kTwipsPerPixel))))
        return;
    // The pointer is decided afresh at each move; the crosshair set below then doubles as the sign
    // that drawing is allowed here.
    Frame1->unsetCursor();
    const bool armed = std::any_of(Label1.begin(), Label1.end(), [](const QLabel* entry) {
        return entry->frameShape() != QFrame::NoFrame;
    });
    if (armed && Dm_In_Drawing_Area(x, y))
        Frame1->setCursor(Qt::CrossCursor);
    const bool crosshair = Frame1->testAttribute(Qt::WA_SetCursor);
    if (!crosshair)
        return;
    if (buttons == Qt::LeftButton) {
        system_message->clear();
        if (!Palette_Armed(draw_kind))
            return;
        // A visible Shape2 means a drawing is under way. The first move with the left button
        // starts an empty band at the pointer, y before x as DmRect has it; later moves grow it.
        if (Shape2->isHidden()) {
            band_ = {y, x, 0, 0};
            Shape2->show();
        }
        band_ = Dm_Band_Grow(band_, x, y);
        Shape2->setGeometry(Pixel_Rect(band_));
    } else if (buttons == Qt::NoButton && !Shape2->isHidden()) {
        Drawn_Item_Create();
    }
}

void Form12::Drawn_Item_Create()
{
    // The reserved record, unless a layout read since has filled it.
    if (reserved_item_ == kDmNoItem || dm_layout[reserved_item_].used)
        reserved_item_ = Dm_First_Free();
    // The entry is disarmed and the band hidden before the check for a free record. Otherwise a
    // full card would leave the band visible and each further move would try again.
    Frame1->unsetCursor();
    Label1[draw_kind]->setFrameShape(QFrame::NoFrame);
    Shape2->hide();
    if (reserved_item_ == kDmNoItem) {
        system_message->setText(QStringLiteral("これ以上、文字を追加できません。"));
        return;
    }
    DmLayoutRec& rec = dm_layout[reserved_item_];
    // Set before Load_dm_item, which ends in Item_Show and so needs the record's side and use
    // already in place.
    rec.used = true;
    rec.side = edit_side;
    Load_dm_item(reserved_item_, draw_kind, Label1[draw_kind]->toolTip());
    select_item = reserved_item_;
}

void Form12::Frame1_Click()
{
    dm_item_reset();
}

void Form12::Point_Mark_Get(int index)
{
    // This pointer is also what dm_item_MouseMove tests, so a label can be dragged only after it
    // has been set.
    dm_item[index]->setCursor(Qt::SizeAllCursor);
    // Kept beyond this call: point_mark_MouseMove measures the pointer from these corners.
    handle_places_ = Dm_Handle_Places(dm_layout[index].place);
    for (int k = 0; k < kDmHandleCount; ++k) {
        const QPointF& corner = handle_places_[k];
        point_mark[k]->setGeometry(Pixel_Rect(
            {static_cast<float>(corner.y()), static_cast<float>(corner.x()), kDmHandleSize, kDmHandleSize}));
        point_mark[k]->show();
    }
    select_item = index;
}

void Form12::dm_item_MouseDown(int index)
{
    dm_item_reset();
    for (QLabel* label : dm_item)
        label->setFrameShape(QFrame::NoFrame);
    dm_item[index]->setFrameShape(QFrame::Box);
    Point_Mark_Get(index);
    Font_Size_Link(dm_item[index]);
}

void Form12::dm_item_MouseMove(int index, Qt::MouseButtons buttons, float x, float y)
{
    if (Has_Move_Pointer(dm_item[index]) && buttons == Qt::LeftButton)
        Item_Drag(index, x, y);
}

void Form12::Item_Drag(int index, float x, float y)
{
    // The position is relative to the item, which follows the pointer. With a grab point of (300,
    // 150), a move reported at (375, 150) means the item must go 75 twips right; after that the
    // pointer is over the grab point again.
    if (!grab_) {
        Point_Mark_Lost();
        grab_ = QPointF(x, y);
    }
    Dm_Place_Set(index, Dm_Drag(dm_layout[index].place, x, y, *grab_));
    Item_Show(index);
}

void Form12::dm_item_MouseUp(int index)
{
    // Only a dragged item snaps to the guide grid: a click selects.
    if (std::exchange(grab_, std::nullopt))
        Relocation_Grid(index);
    // Comes after the snap, so the handles surround the final place.
    Point_Mark_Get(index);
}

void Form12::dm_item_DblClick(int index)
{
    Point_Mark_Lost();
    const DmLayoutRec& rec = dm_layout[index];
    if (rec.kind != kDmKindFreeText)
        return;
    input_text->setGeometry(dm_item[index]->geometry());
    {
        // setPlainText emits textChanged; blocked, filling the editor does not count as typing.
        const QSignalBlocker block(input_text);
        input_text->setPlainText(rec.text);
    }
    // Only the font name and size are taken over; the editor ignores the item's style and
    // alignment.
    QFont font(Look_Font({rec.look.font_name, rec.look.font_size, false, false, kDmAlignLeft}));
    input_text->setFont(font);
    input_text->show();
    input_text->raise();
    input_text->setFocus();
}

void Form12::input_text_Change()
{
    if (select_item < 0 || select_item >= kDmLayoutSize)
        return;
    // Each change goes straight into the record, so closing the editor needs no step to commit the
    // text.
    dm_layout[select_item].text = input_text->toPlainText();
    Item_Show(select_item);
}

void Form12::Image1_Click()
{
    // Image1 is not in dm_item, so the index of its record is carried in its tag property.
    Point_Mark_Get(Image1->property("tag").toInt());
}

void Form12::Image1_MouseMove(Qt::MouseButtons buttons, float x, float y)
{
    // The logo always shows the move pointer.
    if (buttons == Qt::LeftButton)
        Item_Drag(Image1->property("tag").toInt(), x, y);
}

void Form12::point_mark_MouseMove(int handle, float x, float y)
{
    // Corner plus offset gives the pointer's place on the frame: a corner at 1500 twips and a
    // pointer 4 pixels to its right give 1560.
    const QPointF& corner = handle_places_[handle];
    const float px = static_cast<float>(corner.x()) + x;
    const float py = static_cast<float>(corner.y()) + y;
    Point_Mark_Lost();
    Dm_Place_Set(select_item, Dm_Handle_Resize(handle, dm_layout[select_item].place, px, py, handle_places_));
    Item_Show(select_item);
}

void Form12::point_mark_MouseUp()
{
    // Ends the state begun by the press on the handle: while the index is set, Frame_Mouse treats
    // moves and releases as part of the resize. Unlike a drag, this does not call Relocation_Grid.
    resized_handle_ = -1;
    Frame1->releaseMouse();
    Point_Mark_Get(select_item);
}

void Form12::Form_KeyDown(int key)
{
    system_message->clear();
    if (key == Qt::Key_Escape) {
        dm_item_reset();
    } else if (key == Qt::Key_Delete && !point_mark[0]->isHidden()) {
        // Deleting only frees the record for a later item; its other fields stay until they are
        // overwritten. The visible handles are the proof that select_item is really selected, as
        // the index alone survives a deselection.
        dm_layout[select_item].used = false;
        (dm_layout[select_item].kind == kDmKindLogo ? static_cast<QWidget*>(Image1) : dm_item[select_item])
            ->hide();
        Point_Mark_Lost();
    }
    // Any key disarms the palette, including one typed into a text box.
    for (QLabel* entry : Label1)
        entry->setFrameShape(QFrame::NoFrame);
}
