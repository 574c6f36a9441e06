#pragma once
// Where a fresh user's data, backup and export folders are until the user chooses others.
#include <QString>

// The documents folder + "Timetable Data", and ASubFolder within it when given.
QString DesignedDataFolder(const QString& ASubFolder = QString());
