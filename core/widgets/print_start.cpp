#include "core/widgets/print_start.h"

#include "core/app_state.h"
#include "platform/msgbox.h"
#include "platform/widgets/printer_settings.h"
#include "platform/widgets/report_library.h"

#include <optional>

namespace {

constexpr int kNotStarted = 11;

// The printer dialog opens on the entry's own settings (without them, the
// defaults on the entry's paper) and saves them when confirmed; the result
// of the save, or nullopt when the dialog was cancelled.
std::optional<int> Setup_Dialog(QWidget* window, const PrintSettingRec& entry, const QString& path,
                                const QString& setup_title)
{
    if (PR_LoadPrinterSetting(path) != 0) {
        if (const QSizeF paper = Print_Setting_Paper(entry); !paper.isEmpty())
            PR_SetPaper(paper.width(), paper.height());
    }
    if (PR_PrinterSetupDlg(window, setup_title) == 0)
        return std::nullopt;
    return PR_SavePrinterSetting(path);
}

}  // namespace

int Print_Start(QWidget* window, const PrintSettingRec& entry, int mode)
{
    const QString path = app_path + entry.file;
    if (mode == kPrintModeSetup)
        return Setup_Dialog(window, entry, path, entry.title + QStringLiteral("の印刷設定")).value_or(0);
    if (mode != kPrintModePrint && mode != kPrintModeReceipt)
        return 0;
    if (!Printer_Setting_Read(path)) {
        MsgBox(entry.title + QStringLiteral("の設定をして下さい。\r\n") + entry.title, MsgButtons::Ok,
               MsgIcon::Information, QStringLiteral("印刷サイズの設定を行います。"));
        if (!Setup_Dialog(window, entry, path, QString()))
            return kNotStarted;
    }
    PR_LoadPrinterSetting(path);
    return PR_StartDC(window, PR_GetPrinterDC(), entry.title + QStringLiteral("の印刷"), mode);
}
