#pragma once
// The families of the options comparison file (compare_file.h) as flat tables, each a new table owned by
// the caller, in file order; empty (with its columns) when no options comparison file is open. A field
// that holds no value of its type fails with EXMLConversionError.
#include <QString>
#include <QStringList>
#include <memory>

class TClientDataSet;

std::unique_ptr<TClientDataSet> ReadSOStudents();
std::unique_ptr<TClientDataSet> ReadSOOptions();
// The "Option Code" of a preference and a tally is the code of the open options model's option of the
// subject's code (on the same sub-grid, else on any).
std::unique_ptr<TClientDataSet> ReadSOPreferences();
std::unique_ptr<TClientDataSet> ReadSOTallies();
std::unique_ptr<TClientDataSet> ReadSOGrids();
std::unique_ptr<TClientDataSet> ReadSOLInes();  // indexed on "Line No"
// The paths of the linked timetables ("T" files), in file order.
QStringList ReadSOFiles();

// The spare-field column names as last read: the file's titles, "Spare Field 1"... where empty, and a
// title equal to another column's name of its table with " (2)" after it.
extern QString StudentSpareField1Name, StudentSpareField2Name, StudentSpareField3Name, OptionSpareFieldName;
