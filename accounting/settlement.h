#pragma once

#include "accounting/meisai_table.h"

#include <QString>

// The checks and the stamp of a settlement: every line shown gets the
// receipt date, then the bill is saved and the receipt issued.

inline const QString kClaimChangedQuestion = QStringLiteral("領収日が変更されています。処理を続行しますか？");
inline const QString kSettledRefusal = QStringLiteral("領収済の明細が存在します。領収日を確認して下さい。");
inline const QString kOtherClaimRefusal =
    QStringLiteral("領収済みの明細が存在します。明細行の領収日を見直して下さい。");
inline const QString kUnsavedRefusal =
    QStringLiteral("未計算の明細があります。再計算ボタンを押してください。");

// The first row whose receipt date was loaded and has been changed, unless
// the row is to be deleted; 0 when there is none.
int Claim_Changed_Row(const MeisaiTable& table, const MeisaiTable& as_loaded);

// True when a shown row already carries a receipt date: the bill is refused.
bool Settled_Row_Shown(const MeisaiTable& table);

// The receipt date "yyyy.mm.dd" into every row with a detail date.
void Settlement_Stamp(MeisaiTable& table, const QString& claim_ymd);

// Why the receipt of a settled bill cannot be issued: a row settled on
// another day (kOtherClaimRefusal), or a dated row without a detail number
// (kUnsavedRefusal); "" when it can.
QString Receipt_Refusal(const MeisaiTable& table, const QString& claim_ymd);
