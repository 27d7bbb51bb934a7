/*
 * Fills a fixed table of coded messages and builds display texts from it. Message_Table_Init must
 * run before Message_Get, which searches the rows in order and otherwise finds no text to add.
 */
#include "core/message_table.h"

#include <QStringList>

std::array<MessageRec, kMessageTableSize> message_table;

void Message_Table_Init()
{
    static const QStringList entries = {
        QStringLiteral("N000-000 正常終了。"),
        QStringLiteral("E000-000 該当データは存在しません。"),
        QStringLiteral("E000-001 飼主､動物が選択されていません。"),
        QStringLiteral("E000-999 未反映のデータが存在します。反映後、操作をして下さい。"),
        QStringLiteral("E100-000 数字を入力してください。"),
        QStringLiteral("E200-000 これ以上、データは存在しません。"),
        QStringLiteral("E300-000 入力値不正、または未入力です。"),
        QStringLiteral("E400-000 入力値が既に存在します。"),
        QStringLiteral("E500-000 ｢飼主No｣、又は｢動物No｣が入力されていません。"),
        QStringLiteral("N000-001 データは追加されました。"),
        QStringLiteral("N000-002 データは更新されました。"),
        QStringLiteral("N000-003 データは削除されました。"),
        QStringLiteral("N000-001 データは追加されました。"),
        QStringLiteral("N000-004 データは既に存在します。"),
        QStringLiteral("N000-004 データは既に存在します。"),
        QStringLiteral("N000-005 領収書を履歴に出力、領収書リストを印刷しました。"),
        QStringLiteral("N000-006 領収書を履歴に出力しました。"),
        QStringLiteral("N000-101 ｢各種予防、診断内容、画像｣欄は、ペット情報入力し反映ボタン押下後に利用可能。"),
        QStringLiteral("N000-999 処理を中断しました。"),
        QStringLiteral("N000-998 他のＰＣで処理中です。"),
    };
    // Emptied first, so a repeated call gives the same table and rows past the list stay blank.
    message_table = {};
    for (int i = 0; i < entries.size(); ++i) {
        // Splits at the first blank only, so a text may hold blanks itself; a code may not. The
        // list must not outgrow kMessageTableSize, as the index is not checked.
        const qsizetype blank = entries[i].indexOf(QLatin1Char(' '));
        message_table[i] = MessageRec{entries[i].left(blank), entries[i].mid(blank + 1)};
    }
}

QString Message_Get(const QString& code, const QString& context)
{
    for (const MessageRec& row : message_table) {
        if (row.code == code)
            return code + QLatin1Char(' ') + context + row.text;
    }
    // An unknown code still shows, with its context but no text.
    return code + QLatin1Char(' ') + context;
}
