/*
 * Gives a window its caption, icon and open flag, all chosen by its objectName. Form_Title_Set
 * looks the name up in a fixed table, turns the flag of the row found into a state record, and
 * hangs a guard object on the window that resets this record when the window is destroyed. A
 * window whose name is not in the table still gets the program caption and the icon, but no open
 * flag.
 */
#include "core/widgets/form_title.h"

#include "core/app_state.h"
#include "core/forms_state.h"
#include "platform/widgets/window_icon.h"

#include <QWidget>

namespace {

// Open flags that are not a forms_state entry.
constexpr int kNoFlag = -1;
// Negative, so that neither can coincide with an index into forms_state.
constexpr int kOptionsFlag = -2;
constexpr int kAboutFlag = -3;

struct CaptionRow {
    QString window;
    int flag;       // forms_state entry or one of the flags above
    QString title;  // null: the window keeps its own caption
};

const CaptionRow* Caption_Row(const QString& window)
{
    // Built at the first call and kept until the program ends, so the pointers handed out stay
    // valid. Letter case counts in the comparison below: "form3" finds its row, "Form3" does not.
    static const CaptionRow rows[] = {
        {QStringLiteral("Form1"), 1, QStringLiteral("飼主とペットの情報")},
        {QStringLiteral("Form2"), 2, QStringLiteral("メイン")},
        {QStringLiteral("form3"), 3, QStringLiteral("会計")},
        {QStringLiteral("Form4"), 4, QStringLiteral("カレンダー")},
        {QStringLiteral("Form5"), 5, QStringLiteral("予約表")},
        {QStringLiteral("Form7"), 7, QStringLiteral("選択")},
        {QStringLiteral("Form8"), 8, QString()},
        {QStringLiteral("Form9"), 9, QStringLiteral("決済履歴の確認")},
        {QStringLiteral("Form10"), 10, QStringLiteral("検索")},
        {QStringLiteral("Form11"), 11, QStringLiteral("会計一括管理")},
        {QStringLiteral("Form12"), 12, QStringLiteral("ＤＭ印刷")},
        {QStringLiteral("Form14"), 14, QStringLiteral("入力用データの編集")},
        {QStringLiteral("Form15"), 15, QStringLiteral("メモの編集")},
        {QStringLiteral("Form17"), 17, QLatin1String("")},
        {QStringLiteral("Form19"), 19, QStringLiteral("ゲージ利用状況")},
        {QStringLiteral("Form21"), 21, QStringLiteral("ネットワークモニター")},
        {QStringLiteral("Form22"), 22, QStringLiteral("祝日・休日・記念日一覧")},
        {QStringLiteral("Form23"), 23, QStringLiteral("祝日・休日・記念日")},
        {QStringLiteral("Form24"), 24, QStringLiteral("スケジュール一覧")},
        {QStringLiteral("Form25"), 25, QStringLiteral("着信あり")},
        {QStringLiteral("Form26"), 26, QStringLiteral("会計メニュー")},
        {QStringLiteral("Form27"), 27, QString()},
        {QStringLiteral("Form28"), 28, QStringLiteral("会計メニュー内容の設定")},
        {QStringLiteral("frmOptions"), kOptionsFlag, QStringLiteral("環境設定")},
        {QStringLiteral("frmAbout"), kAboutFlag, QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報")},
        {QStringLiteral("Dialog1"), kNoFlag, QStringLiteral("検索結果画面表示項目の設定")},
    };
    for (const CaptionRow& row : rows) {
        if (row.window == window)
            return &row;
    }
    return nullptr;
}

// Null only for kNoFlag. A value without a case of its own is taken as an index into forms_state,
// so another negative flag needs its own case here.
FormStateRec* Open_Flag(int flag)
{
    switch (flag) {
    case kNoFlag:
        return nullptr;
    case kOptionsFlag:
        return &options_state;
    case kAboutFlag:
        return &about_state;
    default:
        return &forms_state[flag];
    }
}

const QString kGuardName = QStringLiteral("open_flag_guard");

// Clears its window's open flag when the window goes.
class OpenFlagGuard : public QObject {
public:
    // As a child of the window the guard is deleted with it. The record is not owned: it must not
    // be null and has to outlive the window, because the destructor writes to it.
    OpenFlagGuard(QWidget* window, FormStateRec* flag) : QObject(window), flag_(flag)
    {
        setObjectName(kGuardName);
    }
    ~OpenFlagGuard() override { flag_->open = false; }
    OpenFlagGuard(const OpenFlagGuard&) = delete;
    OpenFlagGuard& operator=(const OpenFlagGuard&) = delete;

private:
    FormStateRec* flag_;
};

}  // namespace

void Form_Title_Set(QWidget* window)
{
    const CaptionRow* row = Caption_Row(window->objectName());
    if (FormStateRec* flag = row ? Open_Flag(row->flag) : nullptr) {
        flag->open = true;
        // The guard class has no Q_OBJECT, so it is recognised by its name. A repeated call sets
        // the flag again but adds no second guard.
        if (!window->findChild<QObject*>(kGuardName, Qt::FindDirectChildrenOnly))
            new OpenFlagGuard(window, flag);
    }
    const QString title = row && !row->title.isNull() ? row->title : window->windowTitle();
    window->setWindowTitle(kProgramCaption + QStringLiteral(" - ") + title);

    Window_Icon_Set(window, app_path + kProgramIcon);
}
