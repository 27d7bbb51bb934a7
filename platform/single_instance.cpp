#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

// Tries the lock in the temporary folder named after a hash of what it guards.
std::unique_ptr<QLockFile> Lock_Try(const QString& kind, const QString& key)
{
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
    auto lock = std::make_unique<QLockFile>(QDir::temp().filePath(
        QStringLiteral("zolvaro-") + kind + QString::fromLatin1(hash.left(16)) + QStringLiteral(".lock")));
    lock->setStaleLockTime(0);  // stale only when the holding process is gone
    lock->tryLock(0);
    return lock;
}

}  // namespace

SingleInstance::SingleInstance(const QString& program_folder, const QString& computer_name)
{
    QString folder = QFileInfo(program_folder).canonicalFilePath();
    if (folder.isEmpty())
        folder = QFileInfo(program_folder).absoluteFilePath();
    folder_lock_ = Lock_Try(QString(), folder);
    name_lock_ = Lock_Try(QStringLiteral("pc-"), computer_name);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::already_running() const
{
    return !folder_lock_->isLocked() || !name_lock_->isLocked();
}
