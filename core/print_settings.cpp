/*
 * Turns literal texts of the form file|title|paper into a fixed table of printouts, and reads a
 * paper size in millimetres back out of the wording of the third part.
 */
#include "core/print_settings.h"

#include <QStringList>

std::array<PrintSettingRec, kPrintSettingsSize> print_settings;

void Print_Settings_Init()
{
    static const QStringList entries = {
        QStringLiteral("PR_KYOKEN.PRI|狂犬病ワクチン証明書|Ｂ５縦推奨"),
        QStringLiteral("PR_SONOTA.PRI|その他ワクチン証明書|Ｂ５縦推奨"),
        QStringLiteral("PR_DOUI.PRI|同意書|Ｂ５横推奨"),
        QStringLiteral("PR_MEISAI.PRI|明細・領収書|Ａ４縦推奨"),
        QStringLiteral("PR_ICHIRAN.PRI|一覧|Ａ４縦推奨"),
        QStringLiteral("DM.PRI|ＤＭハガキ|ハガキサイズのみ"),
        QStringLiteral("DM_LABEL.PRI|ＤＭ用ラベル|Ａ４縦のみ"),
    };
    print_settings = {};
    for (int i = 0; i < entries.size(); ++i) {
        // Each literal needs both bars, as the three parts are taken without a check of their
        // number.
        const QStringList fields = entries[i].split(QLatin1Char('|'));
        print_settings[i] = PrintSettingRec{fields[0], fields[1], fields[2]};
    }
}

QSizeF Print_Setting_Paper(const PrintSettingRec& entry)
{
    static const struct {
        const char16_t* name;
        QSizeF mm;  // portrait
    } papers[] = {
        {u"Ａ４", QSizeF(210, 297)},
        {u"Ｂ５", QSizeF(182, 257)},  // Japanese B5 is the JIS size
        {u"ハガキ", QSizeF(100, 148)},
    };
    // The first name found in the text wins: "Ｂ５横推奨" matches the second row and holds 横, so 182 ×
    // 257 is turned into 257 × 182.
    for (const auto& paper : papers) {
        if (entry.paper.contains(QString::fromUtf16(paper.name)))
            return entry.paper.contains(QStringLiteral("横")) ? paper.mm.transposed() : paper.mm;
    }
    return {};
}
