#pragma once
// The import preview of the current student file: one row per grid class with whether it can be
// imported as a timetable class and why not; fills the import records the Import action carries out.
#include <memory>

class QString;
class TAdvStringGrid;
class TClientDataSet;

void ListTIStudentFilesImport(TAdvStringGrid* asg);
// The grid classes of a linked student file: a ".sof9" file is opened as the options comparison file
// (the caller closes it), another name goes to the older reader. None, after a message, when the file
// cannot be read.
std::unique_ptr<TClientDataSet> GridClassesOfFile(const QString& AName);
