#include "platform/widgets/application.h"

#include "platform/database.h"
#include "platform/fatal_error.h"
#include "platform/msgbox.h"
#include "platform/program_title.h"
#include "platform/widgets/accessible_names.h"
#include "platform/widgets/lock_keys.h"
#include "platform/widgets/print_dialog_texts.h"

#include <QGridLayout>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kTitleBarButtons = 120;  // the window icon and three buttons beside a title

QMessageBox::Icon Box_Icon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Stop:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton Standard_Button(MsgResult answer)
{
    switch (answer) {
    case MsgResult::Yes:
        return QMessageBox::Yes;
    case MsgResult::No:
        return QMessageBox::No;
    case MsgResult::Cancel:
        return QMessageBox::Cancel;
    case MsgResult::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// A title bar cuts a title wider than its box ("印刷サイズ…います。"): the box
// is made as wide as its title in a bold title-bar font.
void Fit_Title(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont title_font = box.font();
    title_font.setBold(true);
    const int width = QFontMetrics(title_font).horizontalAdvance(box.windowTitle()) + kTitleBarButtons;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                  1, grid->columnCount());
}

MsgResult Show_Box(const MsgBoxRequest& request)
{
    // Texts break their lines with CR LF; the box takes LF.
    QString prompt = request.prompt;
    prompt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(Box_Icon(request.icon),
                    request.title.isEmpty() ? kProgramTitle : request.title, prompt);
    switch (request.buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    box.setDefaultButton(Standard_Button(MsgBox_Default_Answer(request)));
    Fit_Title(box);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    case QMessageBox::Cancel:
        return MsgResult::Cancel;
    default:
        return MsgResult::Ok;
    }
}

}  // namespace

ZolvaroApplication::ZolvaroApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("zolvaro"));
    Qt_Japanese_Install();
    Accessible_Names_Install();
    LockKeys::instance();  // counts the Insert presses from the start
}

bool ZolvaroApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const DbBusyError&) {
        // An action that did not run through Db_Action: its transaction has
        // rolled back on the way here, so the program can go on.
        MsgBox(kDbBusyMessage, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    } catch (const FatalError& error) {
        Fatal_Error_Exit(Fatal_Error_Text(error));
    } catch (const std::exception& error) {
        Fatal_Error_Exit(QString::fromLocal8Bit(error.what()));
    }
}

void Fatal_Error_Exit(const QString& text)
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Stop);
    std::exit(1);
}

void MsgBox_Widgets_Install()
{
    MsgBox_Handler_Set(Show_Box);
}

bool Qt_Japanese_Install()
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator.get()))
        return false;
    translator.release()->setParent(QCoreApplication::instance());  // lives as long as the application
    QCoreApplication::installTranslator(new PrintDialogTexts(QCoreApplication::instance()));
    return true;
}
