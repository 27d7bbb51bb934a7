#include "core/widgets/print_start.h"

#include "core/app_state.h"
#include "platform/msgbox.h"
#include "platform/widgets/printer_settings.h"
#include "platform/widgets/report_library.h"

namespace {

// The printer dialog opens on the entry's own settings (the defaults when it
// has none) and saves them when confirmed; the result of the save, or 0.
int Setup_Dialog(QWidget* window, const QString& path)
{
    PR_LoadPrinterSetting(path);
    return PR_PrinterSetupDlg(window) != 0 ? PR_SavePrinterSetting(path) : 0;
}

}  // namespace

int Print_Start(QWidget* window, const PrintSettingRec& entry, int mode)
{
    const QString path = app_path + entry.file;
    if (mode == kPrintModeSetup)
        return Setup_Dialog(window, path);
    if (mode != kPrintModePrint && mode != kPrintModeReceipt)
        return 0;
    if (!Printer_Setting_Read(path)) {
        MsgBox(entry.title + QStringLiteral("の設定をして下さい。\r\n") + entry.title, MsgButtons::Ok,
               MsgIcon::Information, QStringLiteral("印刷サイズの設定を行います。"));
        Setup_Dialog(window, path);
    }
    PR_LoadPrinterSetting(path);
    return PR_StartDC(window, PR_GetPrinterDC(), entry.title + QStringLiteral("の印刷"), mode);
}
