/*
 * Shows a borderless dialog of fixed width that closes with accept() after three seconds, on a key
 * that yields text, or on a mouse release on the frame itself. The constructor places the labels
 * by twips, lets the texts grow to fit, then starts the timer and centres the window. Both label
 * helpers make the dialog the event filter of each label, so mouse clicks on the frame and the
 * labels pass through eventFilter(), which decides whether they count.
 */
#include "settings/windows/splash_window.h"

#include "core/app_state.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/screen_place.h"
#include "platform/widgets/twips.h"
#include "settings/product_info.h"

#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <algorithm>

namespace {

// The title picture, 206 x 32.
QPixmap Title_Picture()
{
    QPixmap picture(206, 32);
    // A new pixmap has undefined content; without this fill the corners outside the rounded
    // rectangle would show garbage.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 206, 0);
    gradient.setColorAt(0, QColor(0x2e, 0x7d, 0x32));
    gradient.setColorAt(1, QColor(0x81, 0xc7, 0x84));
    painter.setBrush(gradient);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0, 0, 206, 32), 6, 6);
    QFont font(Font_Family(QStringLiteral("ＭＳ Ｐゴシック")));
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    // The pen was switched off to leave the rectangle without an outline; drawText() paints with
    // the pen, so it is set again here.
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 206, 32), Qt::AlignCenter, QStringLiteral("Zolvaro"));
    return picture;
}

// The picture under the title, 105 x 60: a paw print.
QPixmap Paw_Picture()
{
    QPixmap picture(105, 60);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8d, 0x6e, 0x63));
    // The wide ellipse is the pad; the four others are the toes, placed on either side of about x
    // = 53.
    painter.drawEllipse(QRectF(36, 28, 34, 26));
    painter.drawEllipse(QRectF(26, 14, 13, 16));
    painter.drawEllipse(QRectF(40, 4, 12, 16));
    painter.drawEllipse(QRectF(55, 4, 12, 16));
    painter.drawEllipse(QRectF(68, 14, 13, 16));
    return picture;
}

// The parent must already sit inside the splash, as window() climbs from it to the dialog that is
// to filter the label's events. The picture is stretched to the label, so its pixel size need not
// match the twips.
QLabel* Picture_Label(QWidget* parent, const QRect& place, const QPixmap& picture)
{
    auto* label = new QLabel(parent);
    label->setGeometry(place);
    label->setScaledContents(true);
    label->setPixmap(picture);
    label->installEventFilter(parent->window());
    return label;
}

QLabel* Text_Label(QWidget* parent, const QRect& place, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setWordWrap(true);
    label->installEventFilter(parent->window());
    return label;
}

}  // namespace

frmSplash::frmSplash(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(Twips_Size(3825, 2910));
    setFocusPolicy(Qt::StrongFocus);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setGeometry(Twips_Rect(90, 90, 3660, 2250));
    Frame1->installEventFilter(this);

    Image1 = Picture_Label(Frame1, Twips_Rect(300, 180, 3030, 435), Title_Picture());
    Image2 = Picture_Label(Frame1, Twips_Rect(1230, 750, 1590, 915), Paw_Picture());
    // app_path is joined without a separator, so it has to end in one. If the icon file is missing
    // the pixmap is null and the label stays blank.
    imgLogo = Picture_Label(Frame1, Twips_Rect(570, 960, 585, 525),
                            QIcon(app_path + QStringLiteral("zolvaro.ico")).pixmap(32, 32));

    // Splash start: the version, the maker's line and the warning.
    Label5 = Text_Label(Frame1, Twips_Rect(2670, 1500, 915, 165), kProgramVersion);
    QFont font(Font_Family(QStringLiteral("ＭＳ Ｐゴシック")));
    font.setPointSize(9);
    Label5->setFont(font);
    Label2 = Text_Label(Frame1, Twips_Rect(90, 2040, 2805, 165), kMakerLine);
    Label1 = Text_Label(this, Twips_Rect(120, 2370, 3615, 465), kWarning);
    // The texts take the room they need: the maker's line one line as wide as
    // the frame lets it, the warning its lines below the frame.
    Label2->setWordWrap(false);
    // Wrapping is off first, so the hint is the width of the whole line. The label never gets
    // narrower than laid out, nor wider than leaves the same margin right as left.
    Label2->resize(std::clamp(Label2->sizeHint().width(), Label2->width(), Frame1->width() - 2 * Label2->x()),
                   Label2->height());
    for (QLabel* label : {Label5, Label2})
        Label_Height_Fit(label);
    // The warning lies below the frame, so the dialog grows by what the fit returns. Centring
    // comes later because it needs this final height.
    setFixedHeight(height() + Label_Height_Fit(Label1));

    Timer1 = new QTimer(this);
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &QDialog::accept);
    // The three seconds run from construction, not from the moment the dialog appears.
    Timer1->start();

    Center_On_Screen(this);
}

// Keys without text, such as Shift alone, do not close the splash and go on to QDialog.
void frmSplash::keyPressEvent(QKeyEvent* event)
{
    if (!event->text().isEmpty()) {
        Timer1->stop();
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
        // Only a click on the frame's own area closes; labels and pictures keep theirs.
        if (watched == Frame1 && event->type() == QEvent::MouseButtonRelease) {
            Timer1->stop();
            accept();
        }
        // Swallowing the event also keeps a click on a label from passing up to Frame1, where its
        // release would close the splash.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
