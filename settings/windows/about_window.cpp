/*
 * Builds the version window at fixed twip coordinates and then adapts it to the length of its
 * texts. The constructor does all the set-up in order: it places the controls, fills in the
 * product texts, measures the labels, moves down what lies below the notices and centres the
 * finished window. The two link buttons show the same strings that their click handlers put
 * together again from the product constants and pass to Shell_Open.
 */
#include "settings/windows/about_window.h"

#include "core/app_state.h"
#include "core/widgets/form_title.h"
#include "platform/widgets/colors.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/shell_open.h"
#include "platform/widgets/twips.h"
#include "settings/product_info.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace {

const QString kVersionCaption = QStringLiteral("ﾊﾞｰｼﾞｮﾝ ");
const QString kMailto = QStringLiteral("mailto:");
const QString kDescription = QStringLiteral(
    "動物病院の顧客管理や各種証書の\n"
    "印刷等をサポートします。\n"
    "\n");
const QString kRequests = QStringLiteral(
    "バグを発見された方は、連絡していただけますようお願いいたします。"
    "また、こんな機能があればいいなという希望がありましたらご連絡ください。\n"
    "\n");

constexpr quint32 kRuleGrey = 0x808080;
constexpr quint32 kRuleWhite = 0xFFFFFF;

// Changes the text colour in a copy of the label's palette and leaves the other roles alone. The
// label is returned so that the call can wrap Place in one expression.
QLabel* Black_Label(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

// One line of the etched rule, in its colour.
QFrame* Rule_Line(QFrame* line, quint32 color)
{
    // Without this the frame would let its parent's background show through, and the Window colour
    // set below would not be painted.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, Ole_Color(color));
    line->setPalette(palette);
    return line;
}

}  // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    // Twips are 1440 to the inch, so the window starts at about 3.98 by 2.95 inches and grows
    // below if the notices need it.
    setFixedSize(Twips_Size(5730, 4245));

    picIcon = Place(new QLabel(this), QStringLiteral("picIcon"), 240, 240, 540, 540);
    picIcon->setPixmap(QIcon(app_path + QStringLiteral("zolvaro.ico")).pixmap(Twips_Size(540, 540)));
    lblTitle = Black_Label(Place(new QLabel(this), QStringLiteral("lblTitle"), 1050, 240, 3885, 240));
    lblVersion = Black_Label(Place(new QLabel(this), QStringLiteral("lblVersion"), 1050, 510, 3885, 225));
    lblDescription =
        Black_Label(Place(new QLabel(this), QStringLiteral("lblDescription"), 1050, 780, 3885, 1635));
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The white line covers 2790 to 2820 and the grey one 2805 to 2820. The grey frame is created
    // later and so lies on top, leaving white above and grey below.
    Line1[0] = Rule_Line(Place(new QFrame(this), QStringLiteral("Line1_0"), 105, 2790, 5549, 30), kRuleWhite);
    Line1[1] = Rule_Line(Place(new QFrame(this), QStringLiteral("Line1_1"), 90, 2805, 5564, 15), kRuleGrey);
    lblDisclaimer =
        Black_Label(Place(new QLabel(this), QStringLiteral("lblDisclaimer"), 255, 2985, 3870, 615));
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    cmdOK =
        Place(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("cmdOK"), 4230, 2985, 1380, 345);
    // Enter presses OK and closes the window.
    cmdOK->setDefault(true);
    Command2 = Place(new QPushButton(this), QStringLiteral("Command2"), 270, 3630, 3885, 255);
    Command3 = Place(new QPushButton(this), QStringLiteral("Command3"), 270, 3900, 3885, 255);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Command2, &QPushButton::clicked, this, &frmAbout::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmAbout::Command3_Click);

    // Form_Load
    Form_Title_Set(this);
    // The texts must be in place before Label_Height_Fit runs, since the heights needed depend on
    // them.
    lblVersion->setText(kVersionCaption + kProgramVersion);
    lblDescription->setText(kDescription + kRequests);
    lblDisclaimer->setText(kMakerLine + QLatin1Char('\n') + kWarning + QLatin1Char('\n'));
    lblTitle->setText(kProductTitle);
    Command2->setText(kMailto + kContactMail);
    Command3->setText(kWebPage);
    // The texts take the height they need; the buttons below the notices move down with them.
    Label_Height_Fit(lblDescription);
    // Only the growth of the notices is kept; fitting the description moves no other control.
    const int grown = Label_Height_Fit(lblDisclaimer);
    for (QPushButton* button : {Command2, Command3})
        button->move(button->x(), button->y() + grown);
    // A fixed size is both minimum and maximum, so it has to be set anew for the window to grow.
    // If the notices gain 30, the buttons and the lower edge both go down by 30 and the gap
    // between them stays.
    setFixedSize(width(), height() + grown);
    cmdOK->setFocus();
    // Centred last, when the height is final.
    Center_On_Screen(this);
}

void frmAbout::Command2_Click()
{
    Shell_Open(QUrl(kMailto + kContactMail));
}

void frmAbout::Command3_Click()
{
    Shell_Open(QUrl(kWebPage));
}
