/*
 * Shows the display items of the search result in a list whose order can be changed with two arrow
 * buttons. The constructor builds the widgets and fills the list from Display_Items; after that
 * the list itself holds the order, and Command1_Click moves entries within it.
 */
#include "search_mail/windows/display_items_dialog.h"

#include "core/widgets/form_title.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"
#include "search_mail/display_items.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

QPushButton* Button(QDialog* parent, const QString& name, const QString& text, int left, int top, int width)
{
    auto* button = Place(new QPushButton(text, parent), name, left, top, width, 375);
    // Buttons in a QDialog are auto-default otherwise, and Enter in the width box would press one
    // of them.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

Dialog1::Dialog1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Dialog1"));
    setFixedSize(Twips_Size(4845, 3285));

    Label1 =
        Place(new QLabel(QStringLiteral("表示項目"), this), QStringLiteral("Label1"), 120, 120, 2400, 255);
    List1 = Place(new QListWidget(this), QStringLiteral("List1"), 120, 390, 2400, 2265);
    Label1->setBuddy(List1);

    Label2 = Place(new QLabel(QStringLiteral("移動"), this), QStringLiteral("Label2"), 2640, 390, 600, 255);
    const QString arrows[] = {QStringLiteral("↑"), QStringLiteral("↓")};
    for (int i = 0; i < 2; ++i) {
        Command1[i] = Button(this, QStringLiteral("Command1_%1").arg(i), arrows[i], 2640, 690 + i * 450, 495);
        Command1[i]->setAccessibleName(QStringLiteral("移動 ") + arrows[i]);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    Label3 = Place(new QLabel(QStringLiteral("列幅："), this), QStringLiteral("Label3"), 120, 2790, 600, 255);
    Text1 = Place(new QLineEdit(QStringLiteral("0.00"), this), QStringLiteral("Text1"), 780, 2760, 900, 315);
    Label3->setBuddy(Text1);

    OKButton = Button(this, QStringLiteral("OKButton"), QStringLiteral("OK"), 3480, 120, 1215);
    CancelButton = Button(this, QStringLiteral("CancelButton"), QStringLiteral("ｷｬﾝｾﾙ"), 3480, 600, 1215);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);

    // Load
    Form_Title_Set(this);
    List1->clear();
    for (const DisplayItem& item : Display_Items()) {
        // Passing List1 as the parent appends the entry and gives the list its ownership.
        auto* entry = new QListWidgetItem(item.name, List1);
        // The switch is stored in the entry itself, so it moves along with the text.
        entry->setData(Qt::UserRole, item.shown);
    }
    // Gives the arrows an entry to act on from the start.
    List1->setCurrentRow(0);
    Center_On_Screen(this);
}

void Dialog1::Command1_Click(int index)
{
    const int row = List1->currentRow();
    const int neighbour = Display_Item_Neighbour(row, index == 0 ? -1 : 1, List1->count());
    // A negative neighbour means there is no place to move to, and the list stays untouched.
    if (neighbour < 0)
        return;
    // takeItem hands ownership to the caller until insertItem gives it back, so nothing may return
    // between the two.
    QListWidgetItem* taken = List1->takeItem(row);
    List1->insertItem(neighbour, taken);
    // Taking the entry out moved the selection elsewhere; setting it again lets repeated clicks
    // carry the same entry further.
    List1->setCurrentRow(neighbour);
}
