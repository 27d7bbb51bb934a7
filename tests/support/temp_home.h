#pragma once

#include "tests/support/qt_print.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

// A program folder of its own for one test: ZOLVARO_HOME and the computer
// name point at it, the globals of start-up are set as Main sets them, and
// everything is undone (database closed, clock reset) when it goes.
class TempHome {
public:
    explicit TempHome(const QString& computer = QStringLiteral("PC1"));
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    // The folder, ending in "/".
    QString path() const { return path_; }
    QString file(const QString& name) const { return path_ + name; }

    // Copies the empty clinic database that ships into the folder.
    void Install_Empty_Db(const QString& name = QStringLiteral("pet.mdb")) const;
    // Installs the empty database and opens it as the main connection.
    void Open_Empty_Db();

    // Every file under the folder with its bytes, to see that nothing changed.
    QMap<QString, QByteArray> Snapshot() const;

private:
    QTemporaryDir dir_;
    QString path_;
};

// The path of a file that the build ships into the program folder.
QString Dist_File(const QString& name);
// Writes bytes to a file, creating its folder.
void Write_File(const QString& path, const QByteArray& bytes);
QByteArray Read_File(const QString& path);
