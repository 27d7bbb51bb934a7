/*
 * Answers translation requests from a fixed table, matching both the context and the source text
 * exactly.
 */
#include "platform/widgets/print_dialog_texts.h"

#include <cstring>

namespace {

// The first two members are the lookup key and must equal Qt's strings byte for byte, punctuation
// included; a differing text is simply not found.
const struct {
    const char* context;
    const char* source;
    const char* japanese;
} kTexts[] = {
    {"QPrintSettingsOutput", "Pages", "ページ指定"},
    {"QPrintSettingsOutput",
     "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated by a "
     "hyphen. "
     "E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
     "ページまたは範囲をカンマで区切って指定します。範囲は二つの番号をハイフンでつなぎます。"
     "例: 3,5-7,9 は 3、5、6、7、9 ページを印刷します。"},
    {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
    {"QPrintSettingsOutput", "Off", "オフ"},
    {"QPrintSettingsOutput", "Long side binding", "長辺綴じ"},
    {"QPrintSettingsOutput", "Short side binding", "短辺綴じ"},
    {"QPrintPropertiesWidget", "Advanced", "詳細設定"},
    {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
     "一部のオプションが競合しています。修正して下さい。"},
    {"QAbstractFileIconProvider", "Drive", "ドライブ"},
    {"QAbstractFileIconProvider", "Folder", "フォルダー"},
};

}  // namespace

QString PrintDialogTexts::translate(const char* context, const char* source_text, const char*, int) const
{
    for (const auto& text : kTexts) {
        if (std::strcmp(text.context, context) == 0 && std::strcmp(text.source, source_text) == 0)
            return QString::fromUtf8(text.japanese);
    }
    // A null string tells Qt that this translator has no entry, so the search goes on to the
    // translators installed earlier.
    return {};
}
