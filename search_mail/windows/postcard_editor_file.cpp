/*
 * Moves card layouts between dm_layout and files, and fills single records for newly drawn items.
 * Opening replaces all the records at once, takes over the two frame switches and ends by
 * displaying the edited side; saving writes the records together with the state of those switches.
 * The records are changed first and the widgets then shown from them, so a new load step belongs
 * before the final display.
 */
#include "search_mail/windows/postcard_editor.h"

#include "platform/text_file.h"
#include "platform/widgets/file_dialog.h"
#include "search_mail/postcard_layout_file.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>

// The layout file and its menu "ﾌｧｲﾙ(&F)".

namespace {

const QString kLayoutFilter = QStringLiteral("DMﾊｶﾞｷﾚｲｱｳﾄ(*.dm)");

}  // namespace

void Form12::dm_item_clear()
{
    Dm_Layout_Clear();
    for (QLabel* item : dm_item)
        item->hide();
    Image1->hide();
}

std::array<QString, kDmKindCount> Form12::Data_Texts() const
{
    std::array<QString, kDmKindCount> texts;
    for (int kind = 0; kind < kDmKindCount; ++kind)
        texts[kind] = Label1[kind]->toolTip();
    return texts;
}

bool Form12::Load_Layout(const QString& path)
{
    // Reading comes before dm_item_clear so that a failed read still finds the current card whole.
    const std::optional<DmFile> file = Dm_File_Read(path);
    if (!file)
        return false;
    dm_item_clear();
    Dm_Layout_Load(*file, Data_Texts());
    // Each switch is optional in the file; one that is absent leaves its menu entry as the
    // previous card had it.
    if (file->stamp)
        mnuStamp->setChecked(*file->stamp);
    if (file->postal)
        mnuPostal->setChecked(*file->postal);
    layout_file_ = path;
    Option2_Click();
    Cp932_Stand_In_Tell(path, file->stand_in_line);
    return true;
}

void Form12::Load_dm_item(int slot, int kind, const QString& text)
{
    if (kind < 0 || kind >= kDmKindCount)
        return;
    DmLayoutRec& rec = dm_layout[slot];
    rec.kind = kind;
    if (kind == kDmKindLogo) {
        rec.picture_path = text;
        rec.text = text;
        Dm_Place_Set(slot, band_);
    } else {
        rec.text = Dm_Item_Text(kind, text);
        Dm_Place_Set(slot, Dm_Grid_Snap(band_));
    }
    Item_Show(slot);
}

void Form12::mnuOpen_Click()
{
    const QString path = File_Dialog_Ask(
        this, {QStringLiteral("ＤＭハガキレイアウトを開く"), kLayoutFilter, dialog_file_, false});
    if (path.isEmpty())
        return;
    // Remembered even when the load then fails, so the next dialog proposes this name again;
    // layout_file_ changes only on success.
    dialog_file_ = path;
    if (!Load_Layout(path))
        system_message->setText(QStringLiteral("「") + path + QStringLiteral("」を読み込めませんでした。"));
}

void Form12::mnuSave_Click()
{
    QString path = File_Dialog_Ask(
        this, {QStringLiteral("ＤＭハガキレイアウトの保存"), kLayoutFilter, dialog_file_, true});
    if (path.isEmpty())
        return;
    // A name without an extension gets the layout's, so the open dialog lists it.
    if (QFileInfo(path).suffix().isEmpty())
        path += path.endsWith(QLatin1Char('.')) ? QStringLiteral("dm") : QStringLiteral(".dm");
    dialog_file_ = path;
    QString error;
    if (!Dm_File_Write(path, Dm_File_Lines(mnuStamp->isChecked(), mnuPostal->isChecked()), error))
        system_message->setText(QStringLiteral("「") + path + QStringLiteral("」に保存できませんでした。") +
                                error);
}
