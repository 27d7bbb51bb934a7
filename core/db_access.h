#pragma once

#include <QSqlDatabase>
#include <QString>

// The one connection to the clinic database for the whole run.
inline const QString kMainDbConnection = QStringLiteral("main_db");

// The open clinic database. Every query of the program runs on it.
QSqlDatabase main_db();

// Opens the file db_setting names (database folder and file). A missing or
// unreadable file ends the program with the engine's error.
void DB_Open();
// Releases the connection.
void DB_Close();
// True between DB_Open and DB_Close.
bool DB_Is_Open();
