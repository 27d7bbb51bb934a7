/*
 * Shows one page of the current pet's photos and keeps the global picture_list and the widgets in
 * step through slot_entry_, which maps each slot to a list entry. Drops, deletions and page turns
 * end alike: Picture_Comment_Update runs first, then picture_init reloads the list and redraws the
 * page. That order matters because typed comments go into picture_list, which the reload fills
 * again. Database work started by a drop or the scroll bar goes through Db_Action, whose false
 * result leaves the scroll bar on the page still shown.
 */
#include "owners/windows/photo_album.h"

#include "core/date_helpers.h"
#include "core/picture_list.h"
#include "core/records.h"
#include "core/widgets/input_boxes.h"
#include "owners/pet_photos.h"
#include "platform/database.h"
#include "platform/widgets/shell_open.h"
#include "platform/widgets/twips.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QUrl>
#include <algorithm>

namespace {

const QString kDropPrompt = QStringLiteral("登録画像をﾄﾞﾗｯｸﾞ&ﾄﾞﾛｯﾌﾟする");

// The frame "画像" and the places in it, in twips of the frame.
constexpr int kFrameWidth = 2700;
constexpr int kFrameHeight = 7995;
constexpr int kSlotLeft = 120;
constexpr int kSlotTop = 990;
// The pitch leaves 60 twips between slots. Slot 4 starts at 990 + 4 * 1320 = 6270 and ends at
// 7530; the scroll bar follows at 7620 and ends at 7875, inside the frame's 7995.
constexpr int kSlotPitch = 1320;
constexpr int kSlotWidth = 2460;
constexpr int kSlotHeight = 1260;
// Inside a slot's frame.
constexpr int kPictureLeft = 60;
constexpr int kPictureTop = 195;
constexpr int kPictureWidth = 1155;
constexpr int kPictureHeight = 1005;
constexpr int kCommentLeft = 1275;
constexpr int kCommentWidth = 1125;

// A page holds five photos; a click beside the scroll bar's thumb turns it.
constexpr int kPageStep = PhotoAlbum::kSlots;

QString Indexed(const char* name, int i)
{
    // Gives each control of a slot its own object name: "Text2" and 3 become "Text2_3".
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i);
}

// The local files a drop carries, in its order.
QStringList Dropped_Files(const QMimeData* data)
{
    QStringList files;
    if (data == nullptr)
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

}  // namespace

PhotoAlbum::PhotoAlbum(QWidget* frame) : QWidget(frame)
{
    setObjectName(QStringLiteral("PhotoAlbum"));
    setGeometry(Twips_Rect(0, 0, kFrameWidth, kFrameHeight));

    Text1 = Place(new QLineEdit(kDropPrompt, this), QStringLiteral("Text1"), 120, 240, 2460, 300);
    Text1->setAccessibleName(kDropPrompt);
    // The album filters the events of the drop box and the thumbnails itself, so neither needs a
    // subclass of its own.
    Text1->installEventFilter(this);
    Command3 = Place(new QPushButton(QStringLiteral("登録"), this), QStringLiteral("Command3"), 1080, 600, 720, 330);
    Command3->hide();
    Command2 = Place(new QPushButton(QStringLiteral("削除"), this), QStringLiteral("Command2"), 1860, 600, 720, 330);
    connect(Command2, &QPushButton::clicked, this, Db_Slot([this] { Command2_Click(); }));

    for (int i = 0; i < kSlots; ++i)
        Slot_Build(i);

    HScroll1 = Place(new QScrollBar(Qt::Horizontal, this), QStringLiteral("HScroll1"), kSlotLeft,
                     kSlotTop + kSlots * kSlotPitch + 30, kSlotWidth, 255);
    HScroll1->setRange(0, 0);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(kPageStep);
    HScroll1->setEnabled(false);
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] {
        if (Db_Action([this] { HScroll1_Change(); }))
            return;
        // The page stays: so does the scroll bar.
        const QSignalBlocker blocker(HScroll1);
        // slot_entry_[0] still holds the first entry of the page on screen, or -1 when it is
        // empty, which max turns into 0. Signals are blocked so that moving the bar back does not
        // start another page turn.
        HScroll1->setValue(std::max(slot_entry_[0], 0));
    });
    // Value initialisation leaves zeros, and 0 is a real list entry, so the slots must be marked
    // empty explicitly.
    slot_entry_.fill(-1);
}

void PhotoAlbum::Slot_Build(int i)
{
    Frame12[i] = Place(new QGroupBox(QStringLiteral("1900/01/01 hh:mm:ss"), this), Indexed("Frame12", i),
                       kSlotLeft, kSlotTop + i * kSlotPitch, kSlotWidth, kSlotHeight);
    Frame12[i]->hide();
    Picture1[i] = Place(new QLabel(Frame12[i]), Indexed("Picture1", i), kPictureLeft, kPictureTop, kPictureWidth,
                        kPictureHeight);
    Picture1[i]->setFrameShape(QFrame::Panel);
    Picture1[i]->setFrameShadow(QFrame::Sunken);
    Picture1[i]->setScaledContents(true);
    Picture1[i]->installEventFilter(this);
    Check2[i] = Place(new QCheckBox(Frame12[i]), Indexed("Check2", i), kCommentLeft, kPictureTop, kCommentWidth, 255);
    Check2[i]->setAccessibleName(QStringLiteral("削除"));
    Text2[i] = Place(new QPlainTextEdit(Frame12[i]), Indexed("Text2", i), kCommentLeft, kPictureTop + 285,
                     kCommentWidth, kPictureHeight - 285);
    Text2[i]->setAccessibleName(QStringLiteral("コメント"));
    connect(Text2[i], &QPlainTextEdit::textChanged, this, [this, i] { Text2_Change(i); });
}

// Only the drop box text is reset here; the page is not redrawn, so a caller has to run
// picture_init to show the new photo.
QString PhotoAlbum::picture_entry(const QString& inFile)
{
    const QString status = Photo_Entry(inFile, owner_record, pet_record);
    Text1->setText(kDropPrompt);
    return status;
}

void PhotoAlbum::picture_init()
{
    const bool pet_loaded = owner_record.found == -1 && pet_record.found == -1;
    Text1->setEnabled(pet_loaded);
    Command2->setEnabled(pet_loaded);
    Command3->setEnabled(pet_loaded);

    Picture_List_Load();
    int count = 0;
    // The list ends at the first entry without an owner telephone number, or at kPictureListMax
    // when it is full.
    while (count < kPictureListMax && !picture_list[count].owner_tel1.isEmpty())
        ++count;

    {
        // Changing the range or value would otherwise emit valueChanged and enter picture_init
        // again through HScroll1_Change.
        const QSignalBlocker blocker(HScroll1);
        if (count <= kSlots) {
            // Every photo fits on the first page.
            HScroll1->setValue(0);
            HScroll1->setEnabled(false);
        } else {
            // The bar counts photos, not pages, so a page can start at any entry: with 7 photos
            // the range is 0 to 6, and position 5 shows entries 5 and 6 with three empty slots. If
            // deletion shortens the list, setRange also pulls the position back: from 6 to 5 when
            // 6 photos remain.
            HScroll1->setRange(0, count - 1);
            HScroll1->setEnabled(true);
        }
    }

    // Read after the range is set, since that may have moved the position.
    const int start = HScroll1->value();
    for (int i = 0; i < kSlots; ++i) {
        // Every slot is emptied first. A slot past the end of the list stays hidden with -1, so
        // its old comment text cannot be written to an entry. Ticks are cleared too, so they do
        // not carry over to another page.
        slot_entry_[i] = -1;
        Frame12[i]->hide();
        Check2[i]->setChecked(false);
        const int k = start + i;
        if (k >= count)
            continue;
        const PictureRec& photo = picture_list[k];
        slot_entry_[i] = k;  // before the comment box is filled: its change writes to this entry
        Frame12[i]->setTitle(Date_Format(photo.yyyymmdd, QStringLiteral("yyyy.mm.dd")) + QLatin1Char(' ') +
                             Time_Format(photo.hhmmss, QStringLiteral("hh:mm:ss")));
        Picture1[i]->setPixmap(QPixmap::fromImage(Photo_Thumbnail_Read(photo)));
        Text2[i]->setPlainText(photo.comment);
        Frame12[i]->show();
    }
}

bool PhotoAlbum::eventFilter(QObject* watched, QEvent* event)
{
    // A drag with local files is accepted on entering and on every move, and true keeps the line
    // edit from handling it as text. A drag without local files returns false and gets the line
    // edit's normal treatment.
    if (watched == Text1) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* drag = static_cast<QDropEvent*>(event);
            if (Dropped_Files(drag->mimeData()).isEmpty())
                return false;
            drag->acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            const QStringList files = Dropped_Files(drop->mimeData());
            if (files.isEmpty())
                return false;
            drop->acceptProposedAction();
            Db_Action([this, &files] { Text1_OLEDragDrop(files); });
            return true;
        }
        case QEvent::FocusIn:
            Text_Select_All(Text1);
            // The focus event still goes on to the line edit, which needs it for its own focus
            // handling.
            break;
        default:
            break;
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < kSlots; ++i) {
            if (watched == Picture1[i])
                Picture1_DblClick(i);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Files are taken one by one in drop order, and a failure does not stop the rest. The reasons are
// collected and sent as one message after the page is redrawn, so the photos that were stored
// already show.
void PhotoAlbum::Text1_OLEDragDrop(const QStringList& files)
{
    QStringList failures;
    for (const QString& file : files) {
        const QString status = picture_entry(file);
        if (!status.isEmpty())
            failures << status;
    }
    Picture_Comment_Update();
    picture_init();
    if (!failures.isEmpty())
        emit status_changed(failures.join(QStringLiteral("　")));
}

// Deletes the ticked photos of the visible page. The list is reloaded after the loop, not inside
// it, because the slots' entry numbers refer to the list as it was loaded for this page.
void PhotoAlbum::Command2_Click()
{
    for (int i = 0; i < kSlots; ++i) {
        if (Check2[i]->isChecked() && slot_entry_[i] >= 0)
            Photo_Delete(picture_list[slot_entry_[i]]);
    }
    Picture_Comment_Update();
    picture_init();
}

void PhotoAlbum::HScroll1_Change()
{
    // The bar has already moved, but picture_list still holds the comments typed on the page being
    // left.
    Picture_Comment_Update();
    picture_init();
}

void PhotoAlbum::Picture1_DblClick(int index)
{
    if (slot_entry_[index] >= 0)
        Shell_Open(QUrl::fromLocalFile(Photo_Copy_Path(picture_list[slot_entry_[index]])));
}

// Runs on each edit and also when picture_init fills the box; in that case the entry just gets its
// own comment back.
void PhotoAlbum::Text2_Change(int index)
{
    if (slot_entry_[index] >= 0)
        picture_list[slot_entry_[index]].comment = Text2[index]->toPlainText();
}
