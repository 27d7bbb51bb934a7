#include "core/settings_store.h"

HospitalInfoRec hospital_info;
EnvironmentRec environment_setting;
DisplayStyleRec current_display_style;
ModemSettingRec modem_setting;

void Hospital_Info_Load() {}
void Environment_Path_Load() {}
void Schedule_Setting_Load() {}
void Modem_Setting_Load() {}
