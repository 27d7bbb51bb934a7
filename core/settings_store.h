#pragma once

#include <QString>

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
    QString com_port;
};

extern HospitalInfoRec hospital_info;
extern EnvironmentRec environment_setting;
extern DisplayStyleRec current_display_style;
extern ModemSettingRec modem_setting;

void Hospital_Info_Load();
void Environment_Path_Load();
void Schedule_Setting_Load();
void Modem_Setting_Load();
