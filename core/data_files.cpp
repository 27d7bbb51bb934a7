#include "core/data_files.h"

void Schedule_Data_Read() {}
void Schedule_Data_Write() {}
void Holiday_Data_Read() {}
void Holiday_Data_Write() {}
