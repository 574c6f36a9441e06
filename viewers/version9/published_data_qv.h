#pragma once
// Loading the published files of the data folder into the viewer's own lists, and freeing them.
#include <QString>

// Reads the newest published daily file, the day list and the timetable of the active date. False, with
// the designed messages shown, when the folder holds no usable data.
bool OpenQVFile(const QString& ADataLocation);
// Frees the viewer's data objects and settings; when the main window closes.
void FreeObjectsQV();
