/*
 * Lists serial port names through a replaceable function, or from Qt when none is set.
 */
#include "core/com_ports.h"

#include <QSerialPortInfo>
#include <QStringList>
#include <utility>

namespace {

ComPortLister& Lister()
{
    // Built on first use, so it exists before either function below touches it.
    static ComPortLister lister;
    return lister;
}

}  // namespace

QString ComPort_List_Get()
{
    if (Lister())
        return Lister()();
    QStringList names;
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        names.append(port.portName());
    return names.join(QLatin1Char('|'));
}

ComPortLister ComPort_Lister_Set(ComPortLister lister)
{
    return std::exchange(Lister(), std::move(lister));
}
