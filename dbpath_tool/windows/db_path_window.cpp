/*
 * Builds the window, fills it from the ini file and writes the path back on OK. The constructor
 * creates the widgets and connects the buttons, then calls Form_Load, so the path is in Text3
 * before the window is shown. Command3_Click changes nothing but Text3; Command1_Click checks and
 * stores that text, whether it was typed or picked. The icon, the reading, the file dialog's start
 * folder and the writing all depend on program_folder_.
 */
#include "dbpath_tool/windows/db_path_window.h"

#include "dbpath_tool/config_ini.h"
#include "platform/msgbox.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"
#include "platform/widgets/window_icon.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace dbpath_tool {

namespace {

const QString kCaption = QStringLiteral("動物病院支援ソフト「Zolvaro」 - pet.mdbを指定して下さい。");
const QString kFilter = QStringLiteral("Access Files (*.mdb)");

QPushButton* Button(const QString& name, const QString& caption, QWidget* parent, const QRect& place)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setAutoDefault(false);  // Enter in the path box presses no button
    return button;
}

}  // namespace

Form1::Form1(const QString& program_folder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      program_folder_(program_folder)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kCaption);
    setFixedSize(Twips_Size(6795, 1635));
    QFont font(Font_Family(QStringLiteral("ＭＳ Ｐゴシック")));
    font.setPointSize(9);
    setFont(font);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(Twips_Rect(120, 60, 6555, 915));

    Label1 = new QLabel(QStringLiteral("使用する pet.mdb"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(Twips_Rect(390, 390, 1395, 255));

    Text3 = new QLineEdit(Frame1);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setGeometry(Twips_Rect(2010, 360, 3375, 270));
    Label1->setBuddy(Text3);
    Text3->setAccessibleName(Label1->text());
    // The label may be wider than its designed width, up to the box.
    const int label_width = std::min(Label1->sizeHint().width(), Text3->x() - Label1->x());
    // Widens the label for a long text or a wide font but never narrows it: the result lies
    // between the designed width and the gap to Text3. In design units that is 1395 to 2010 - 390
    // = 1620, so the label cannot cover the path box.
    Label1->resize(std::max(Label1->width(), label_width), Label1->height());

    Command3 =
        Button(QStringLiteral("Command3"), QStringLiteral("参照"), Frame1, Twips_Rect(5400, 360, 885, 285));
    Command1 =
        Button(QStringLiteral("Command1"), QStringLiteral("OK"), this, Twips_Rect(4650, 1050, 975, 345));
    Command2 =
        Button(QStringLiteral("Command2"), QStringLiteral("Cancel"), this, Twips_Rect(5700, 1050, 975, 345));

    // Made once and reused at each press of Command3, so Command3_Click sets folder, selection and
    // filter again before opening it.
    CommonDialog1 = new QFileDialog(this);
    CommonDialog1->setObjectName(QStringLiteral("CommonDialog1"));
    CommonDialog1->setFileMode(QFileDialog::ExistingFile);
    CommonDialog1->setAcceptMode(QFileDialog::AcceptOpen);

    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);

    // Comes last because Form_Load writes into Text3; its message box may open while the
    // constructor is still running.
    Form_Load();
}

void Form1::Form_Load()
{
    Window_Icon_Set(this, program_folder_ + kProgramIcon);
    const ConfigIniRecord ini = Config_Ini_Read(program_folder_);
    // The path is shown even when error is set; the message follows once the window is filled and
    // placed.
    Text3->setText(ini.path);
    Center_On_Screen(this);
    if (!ini.error.isEmpty())
        MsgBox(ini.error, MsgButtons::Ok, MsgIcon::Exclamation);
}

void Form1::Command3_Click()
{
    // Works on a copy, so program_folder_ keeps its form for the other calls. "/data/app/" becomes
    // "/data/app", while a lone "/" stays because of the size test.
    QString folder = program_folder_;
    if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    CommonDialog1->setDirectory(folder);
    // Clears the file picked in an earlier run of the dialog.
    CommonDialog1->selectFile(QString());
    CommonDialog1->setNameFilter(kFilter);
    if (CommonDialog1->exec() != QDialog::Accepted)
        return;
    const QStringList chosen = CommonDialog1->selectedFiles();
    if (!chosen.isEmpty() && !chosen.first().isEmpty())
        Text3->setText(chosen.first());
}

void Form1::Command1_Click()
{
    const QString path = Text3->text();
    if (const QString refusal = Config_Path_Check(path); !refusal.isEmpty()) {
        MsgBox(refusal, MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    // The answer is an error text, empty on success. After a refusal or a failure the window stays
    // open with the typed text; accept is reached once the path is stored.
    if (const QString failure = Config_Ini_Write(program_folder_, path); !failure.isEmpty()) {
        MsgBox(failure, MsgButtons::Ok, MsgIcon::Stop);
        return;
    }
    accept();
}

}  // namespace dbpath_tool
