#include "core/com_ports.h"

#include <QSerialPortInfo>
#include <QStringList>

QString ComPort_List_Get()
{
    QStringList names;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        names.append(port.portName());
    return names.join(QLatin1Char('|'));
}
