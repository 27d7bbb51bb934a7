#pragma once

#include <QString>
#include <QStringList>

// The times a reservation can be booked at, in quarter hours from 9:00 to
// 21:45, each written as the hour with a blank in front: " 9:00", " 9:15", ...
// " 21:45" (52 entries).
QStringList Reserve_Time_List();

// A time as the list writes it (" 9:15") in the stored form "hh:mm" ("09:15");
// "" for a text that is no time.
QString Reserve_Time_Stored(const QString& time);
