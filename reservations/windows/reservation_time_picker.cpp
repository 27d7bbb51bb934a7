/*
 * Builds a small fixed-size dialog whose list closes it on the first selection. List1_Click stores
 * the chosen text in reserve_time before accept(), so the caller finds it there once the modal
 * call returns. Closing then passes through done, which clears the open flag this dialog has in
 * forms_state.
 */
#include "reservations/windows/reservation_time_picker.h"

#include "core/forms_state.h"
#include "core/handover.h"
#include "core/widgets/form_title.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"
#include "reservations/reserve_times.h"

#include <QCursor>
#include <QLabel>
#include <QListWidget>

namespace {

constexpr int kPickerFormNumber = 8;
constexpr quint32 kColorLabel = 0xC0C0C0;

}  // namespace

Form8::Form8(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Form8"));
    setFixedSize(Twips_Size(990, 2520));

    Label1 = Place(new QLabel(QStringLiteral("予約時間"), this), QStringLiteral("Label1"), 30, 30, 915, 180);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAutoFillBackground(true);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::Window, Ole_Color(kColorLabel));
    Label1->setPalette(palette);

    List1 = Place(new QListWidget(this), QStringLiteral("List1"), 30, 240, 915, 2190);
    Label1->setBuddy(List1);
    List1->setAccessibleName(Label1->text());

    // Form_Load
    Form_Title_Set(this);
    // Filled before the selection signal is connected, so filling the list cannot choose a time.
    List1->addItems(Reserve_Time_List());
    move(QCursor::pos());

    // A click or an arrow key: any change of the selection chooses.
    connect(List1, &QListWidget::itemSelectionChanged, this, &Form8::List1_Click);
}

void Form8::List1_Click()
{
    const QList<QListWidgetItem*> chosen = List1->selectedItems();
    // The signal also fires when a selection is cleared, which must not close the dialog.
    if (chosen.isEmpty())
        return;
    reserve_time = chosen.first()->text();
    accept();
}

// Both accept() and reject() end here, so the flag is cleared with or without a choice.
void Form8::done(int result)
{
    forms_state[kPickerFormNumber].open = false;
    QDialog::done(result);
}
