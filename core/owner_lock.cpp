#include "core/owner_lock.h"

QString Owner_Lock(const QString&, const OwnerRec&)
{
    return QString();
}
