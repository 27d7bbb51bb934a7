#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

struct HospitalInfoRec {
    QString name;
    QString doctor;
    QString post;
    QString addr1;
    QString addr2;
    QString tel;
    QString fax;
    QString mail;
    QString web;
};

struct EnvironmentRec {
    QString logo_path;
    QString db_version;
    QString doui_path;
};

struct DisplayStyleRec {
    int schedule_weekly = 0;
    int schedule_monthly = 0;
    QString tax_rate;
};

struct ModemSettingRec {
    QString usb_use;
    QString com_name;
    QString com_port;  // the serial device named by com_name
};

extern HospitalInfoRec hospital_info;
extern EnvironmentRec environment_setting;
extern DisplayStyleRec current_display_style;
extern ModemSettingRec modem_setting;

// One row of code_table. The fields travel apart, so any text is stored as typed.
struct CodeTableRecord {
    QString code;
    QString code_text;
    QString no;
    QString code_content;
};

// The PC argument that makes a row common to all PCs.
inline const QString kAllPcs = QStringLiteral("*");

// The schema version from which code_table has its pc_name column.
inline const QString kPcNameVersion = QStringLiteral("1.082");

// Writes one row. With pc "*" every row of the code with the record's no is
// updated, whichever PC wrote it, and stamped with this PC's name; with a
// computer name only that PC's rows are matched. Adds a row when none matched.
// pc_name is written only from schema version "1.082" on.
void Code_Table_Write(const CodeTableRecord& record, const QString& pc);
// Deletes every row of the code: of all PCs for "*", else of that PC.
void Code_Table_Delete(const QString& code, const QString& pc);
// Deletes the rows of the code (as Code_Table_Delete) and writes the records,
// which may be of other codes too, in one transaction: a failure leaves the
// old rows.
void Code_Table_Replace(const QString& code, const QList<CodeTableRecord>& records, const QString& pc);

// The no and code_text of every row of the code, ordered by no (rows of one
// no in the order they were written).
QList<std::pair<QString, QString>> Code_Table_Rows(const QString& code);
// The code_text of the rows numbered 0 to count - 1 (no read as a whole
// number); other rows are left out, of two rows with one number the later one
// counts, and a number without a row gives an empty text.
QStringList Code_Table_Numbered(const QString& code, int count);

void Hospital_Info_Load();
void Environment_Path_Load();
void Schedule_Setting_Load();
// The caller-ID rows ("usb_use", "com_name") are each PC's own, written under
// its computer name, as only the PC with the modem opens it: this PC's rows
// are read, else the rows stored for every PC ("*" or no PC name), else
// caller ID is off.
void Modem_Setting_Load();

// The serial device of a caller-ID device name: the text inside its final
// parentheses ("USB Modem (COM12)" gives "COM12"), else the whole name.
QString Com_Port_From_Name(const QString& com_name);
