#pragma once

#include "core/settings_store.h"
#include "settings/options_values.h"

#include <QList>
#include <QString>

// What the environment settings dialog stores on OK.

// One group of settings rows: the code whose rows of every PC go first (empty:
// none) and the rows then written for pc (Code_Table_Write): "*" matches
// them whatever PC wrote them, a computer name only that PC's.
struct OptionsRowGroup {
    QString deleted_code;
    QList<CodeTableRecord> rows;
    QString pc = kAllPcs;
};

// The rows in the order they are written: the environment paths, the clinic,
// the schedule switches (each group after the delete of its code), then
// time_from, time_to and tax_rate, then usb_use and com_name, this PC's own.
// Every text is stored as typed; an hour list without a selection gives an
// empty text.
QList<OptionsRowGroup> Options_Rows(const OptionsValues& values);

inline const QString kRestartNotice =
    QStringLiteral("ナンバーディスプレ着信機能の設定が変更されました。\r\nZolvaroの再起動が必要です。");

// True when the caller-ID settings chosen differ from the ones in effect in a
// way that needs the restart (the modem is opened only at start-up): another
// device with caller ID ticked or switched, or the same device, present, with
// caller ID switched.
bool Options_Restart_Needed(const QString& chosen_device, bool usb_use, const ModemSettingRec& in_effect);

// The lead of the message when "DB.ini" could not be written; the error's
// number and text follow.
inline const QString kDbIniNotWritten = QStringLiteral("「DB.ini」に書き込めませんでした。");

// Stores the values: every row in one transaction (a failure leaves all rows
// as they were and passes on), then the backup weekday in db_setting and
// "DB.ini", then the settings globals loaded again. Returns "" when "DB.ini"
// was written, else kDbIniNotWritten and why; the rows and the globals are
// stored and loaded all the same.
QString Options_Save(const OptionsValues& values);
