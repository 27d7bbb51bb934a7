/*
 * Runs the settings dialog from loading to storing. The constructor creates the tab strip, the
 * page frames and their controls, and only then lets Form_Load fill them from Options_Load and the
 * device list. The loaded values stay in loaded_, and Values_Shown starts from them and replaces
 * just what the user can edit, so that settings without a box, such as the schedule, are handed on
 * unchanged. cmdOK_Click gives the result to Options_Save within Db_Action and closes the dialog
 * only when that succeeds.
 */
#include "settings/windows/options_dialog.h"

#include "core/app_state.h"
#include "core/com_ports.h"
#include "core/ini_files.h"
#include "core/settings_store.h"
#include "core/widgets/form_title.h"
#include "core/widgets/input_boxes.h"
#include "core/widgets/print_start.h"
#include "platform/database.h"
#include "platform/msgbox.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/tab_strip.h"
#include "platform/widgets/twips.h"
#include "settings/options_save.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

// The place of every page: that of the first page's frame.
const QRect kPagePlace = Twips_Rect(270, 930, 5595, 3675);

// Both texts are UTF-8 bytes and have to go through QString::fromUtf8.
struct Tab {
    const char* caption;
    const char* tool_tip;
};
// Entry i belongs to Frame1[i], so the order must match the page builders. With fewer entries than
// kOptionsPages the rest would hold null texts.
const Tab kTabs[kOptionsPages] = {
    {"病院の情報", "証明書等の印字事項です。"},
    {"各種フォルダ、バックアップスケジュール、着信機能",
     "各種フォルダやバックアップスケジュールの設定を行います。"},
    {"表示、消費税率の設定", "表示形式などの設定を行います。"},
    {"証明書等の印字設定", "証明書等の様式を設定します。"},
    {"郵便番号の辞書", "郵便番号の辞書を設定します。"},
};

// Indexed by EnvironmentPath. Only the consent text and the logo are browsed for; the other two
// entries keep the positions aligned.
const QString kFilters[kEnvironmentPaths] = {QString(), QStringLiteral("Text Files (*.txt)"),
                                             QStringLiteral("Bmp Files (*.bmp)"), QString()};

// The hospital boxes are of two kinds behind QWidget pointers, and each kind has its own setter. A
// widget of another kind is left alone.
void Box_Text_Set(QWidget* box, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(box))
        edit->setText(text);
    else if (auto* lines = qobject_cast<QPlainTextEdit*>(box))
        lines->setPlainText(text);
}

}  // namespace

frmOptions::frmOptions(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmOptions"));
    setFixedSize(Twips_Size(6135, 5175));
    QFont font(Font_Family(QStringLiteral("ＭＳ Ｐゴシック")));
    font.setPointSize(9);
    setFont(font);

    tbsOptions = Place(new TabStrip(this), QStringLiteral("tbsOptions"), 120, 120, 5895, 4605);
    for (const Tab& tab : kTabs)
        tbsOptions->addTab(QString::fromUtf8(tab.caption), QString::fromUtf8(tab.tool_tip));
    // The frames must exist before the page builders run, which use them as parents. They all lie
    // in the same place beside the tab strip, and tbsOptions_Click decides which one shows.
    for (int i = 0; i < kOptionsPages; ++i) {
        Frame1[i] = new QWidget(this);
        Frame1[i]->setObjectName(QStringLiteral("Frame1_%1").arg(i));
        Frame1[i]->setGeometry(kPagePlace);
    }
    Page1_Build();
    Page2_Build();
    Page3_Build();
    Page4_Build();
    Page5_Build();

    cmdOK =
        Place(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("cmdOK"), 3720, 4740, 1095, 405);
    cmdCancel = Place(new QPushButton(QStringLiteral("Cancel"), this), QStringLiteral("cmdCancel"), 4920,
                      4740, 1095, 405);
    // Keeps Enter in a line edit from pressing either button.
    for (QPushButton* button : {cmdOK, cmdCancel})
        button->setAutoDefault(false);
    // Esc and the close box reject the dialog as Cancel does.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    // Connected after the pages are built, because the handler uses hospital[0] from Page1_Build.
    // Form_Load calls it once to show the first page.
    connect(tbsOptions, &TabStrip::currentChanged, this, &frmOptions::tbsOptions_Click);
    auto* next_tab = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next_tab, &QShortcut::activated, this, &frmOptions::Next_Tab);

    Form_Load();
}

void frmOptions::Form_Load()
{
    Form_Title_Set(this);
    Center_On_Screen(this);
    loaded_ = Options_Load();
    Combo1->setCurrentIndex(loaded_.weekday);
    for (int i = 0; i < kHospitalBoxes; ++i)
        Box_Text_Set(hospital[i], loaded_.hospital[i]);
    // Starts at 1 because the database path at 0 has no box and its pointer is null.
    for (int i = kDouiPath; i <= kDbVersion; ++i)
        environment_path[i]->setText(loaded_.environment_path[i]);
    tax_rate->setText(loaded_.tax_rate);
    Caller_Devices_Fill();
    tbsOptions_Click();
}

void frmOptions::Caller_Devices_Fill()
{
    const CallerDeviceChoice choice = Caller_Device_Choice(ComPort_List_Get(), modem_setting);
    Combo2->clear();
    Combo2->addItems(choice.devices);
    // Set after the items are added, since the index refers to them. kNoSelection is -1, which
    // QComboBox itself takes as no selection.
    Combo2->setCurrentIndex(choice.selected);
    usb_use->setChecked(choice.usb_use);
    // The casts give the list one element type; a check box and a combo box pointer would not
    // agree on one.
    for (QWidget* control : {static_cast<QWidget*>(usb_use), static_cast<QWidget*>(Combo2)})
        control->setEnabled(!choice.devices.isEmpty());
}

void frmOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    hospital[0]->setFocus();
}

// Hospital boxes select their text on gaining focus, the other watched boxes when the mouse button
// is released. The event is only observed here, and the base class decides whether it goes on.
bool frmOptions::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QWidget*>(watched);
    const bool hospital_box = std::find(hospital.cbegin(), hospital.cend(), box) != hospital.cend();
    if ((hospital_box && event->type() == QEvent::FocusIn) ||
        (!hospital_box && event->type() == QEvent::MouseButtonRelease))
        Text_Select_All(box);
    return QDialog::eventFilter(watched, event);
}

void frmOptions::Next_Tab()
{
    // The last tab wraps round to the first: with five tabs, (4 + 1) % 5 is 0.
    tbsOptions->setCurrentIndex((tbsOptions->currentIndex() + 1) % tbsOptions->count());
}

void frmOptions::tbsOptions_Click()
{
    for (int i = 0; i < kOptionsPages; ++i) {
        const bool selected = i == tbsOptions->currentIndex();
        Frame1[i]->setVisible(selected);
        Frame1[i]->setEnabled(selected);
        // Puts the page above its siblings, the tab strip among them.
        if (selected)
            Frame1[i]->raise();
    }
    if (tbsOptions->currentIndex() == 0)
        hospital[0]->setFocus();
}

void frmOptions::Command1_Click(int index)
{
    // The index must be 1 or 2, the boxes for which Page2_Build makes a browse button; box 0 is
    // null.
    QLineEdit* box = environment_path[index];
    // The folder of the path in the box; the program folder when that names none.
    const QString folder = GetPath(box->text());
    // A relative folder is refused, as it would be looked up from the current directory and not
    // from the program folder.
    const bool usable =
        !box->text().trimmed().isEmpty() && QFileInfo(folder).isAbsolute() && QDir(folder).exists();
    CommonDialog1->setDirectory(usable ? folder : app_path);
    CommonDialog1->setNameFilter(kFilters[index]);
    // Both browse buttons share this dialog object, so the choice made for the other box is
    // cleared first.
    CommonDialog1->selectFile(QString());
    if (CommonDialog1->exec() != QDialog::Accepted)
        return;
    const QStringList chosen = CommonDialog1->selectedFiles();
    if (!chosen.isEmpty() && !chosen.first().isEmpty())
        box->setText(chosen.first());
}

void frmOptions::Command2_Click(int index)
{
    // The index is the print_settings entry that Page4_Build used for the button's title.
    Print_Start(this, print_settings[index], kPrintModeSetup);
}

OptionsValues frmOptions::Values_Shown() const
{
    // The copy carries the database path, the schema version, the schedule and the hours through
    // unedited.
    OptionsValues values = loaded_;
    for (int i = 0; i < kHospitalBoxes; ++i)
        values.hospital[i] = Box_Text(hospital[i]);
    values.environment_path[kDouiPath] = environment_path[kDouiPath]->text();
    values.environment_path[kLogoPath] = environment_path[kLogoPath]->text();
    values.weekday = Combo1->currentIndex();
    values.tax_rate = tax_rate->text();
    values.usb_use = usb_use->isChecked();
    // Empty when the list has no devices, as nothing is selected then.
    values.com_name = Combo2->currentText();
    return values;
}

void frmOptions::cmdOK_Click()
{
    const OptionsValues values = Values_Shown();
    // Compared with the device in effect before the save loads the new one.
    const bool restart = Options_Restart_Needed(values.com_name, values.usb_use, modem_setting);
    QString ini_failure;
    // There are two levels of failure. A false result leaves the dialog open with everything
    // typed; a text in ini_failure is shown, but the dialog still goes on to close.
    if (!Db_Action([&values, &ini_failure] { ini_failure = Options_Save(values); }))
        return;
    if (!ini_failure.isEmpty())
        MsgBox(ini_failure, MsgButtons::Ok, MsgIcon::Exclamation);
    if (restart)
        MsgBox(kRestartNotice, MsgButtons::Ok, MsgIcon::Exclamation);
    accept();
}

int Options_Open(QWidget* parent, const std::function<int(QDialog&)>& show)
{
    // The dialog lives on the stack, so show must not return before it has finished and must not
    // delete it.
    frmOptions options(parent);
    return show(options);
}
