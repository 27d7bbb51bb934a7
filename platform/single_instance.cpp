#include "platform/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

SingleInstance::SingleInstance(const QString& program_folder)
{
    QString key = QFileInfo(program_folder).canonicalFilePath();
    if (key.isEmpty())
        key = QFileInfo(program_folder).absoluteFilePath();
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex();
    lock_ = std::make_unique<QLockFile>(QDir::temp().filePath(
        QStringLiteral("zolvaro-") + QString::fromLatin1(hash.left(16)) + QStringLiteral(".lock")));
    lock_->setStaleLockTime(0);  // stale only when the holding process is gone
    held_ = lock_->tryLock(0);
}

SingleInstance::~SingleInstance() = default;
