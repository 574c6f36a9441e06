/*
 * Shows one table of the saved timetable file in a grid, picked by its display name. The name is
 * looked up in a fixed table that gives the function to read it, the file is opened, and the data
 * read is passed on to the grid. Failures to open or read end as text in the grid, not as an
 * exception to the caller.
 */
#include "timetable/lists/file_view_td.h"

#include <QString>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/project.h"
#include "files/version8/compare_file.h"
#include "files/version8/compare_tables.h"
#include "files/xml/xml_errors.h"
#include "platform/client_data_set.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/list_methods.h"

namespace {

struct TFileTable {
  const char* name;
  // Reads the table from the file that is open for comparison, so that file must be opened first.
  TCompareTable (*read)(bool);
  // Passed to the read function as its argument; it differs from table to table.
  bool loadsAsText;
};

// The names are lookup keys and must match the wanted text exactly, upper and lower case included.
// A new table needs only a line here.
const TFileTable kTables[] = {
    {"Settings", ReadTDParameters, false},
    {"Days", ReadTDDayNames, false},
    {"Periods", ReadTDPeriodDetails, true},
    {"Year Levels", ReadTDYearLevels, false},
    {"Roll Classes", ReadTDRollClasses, false},
    {"Faculties", ReadTDFaculties, true},
    {"Faculty Groups", ReadTDFacultyGroups, false},
    {"Teachers", ReadTDTeachers, true},
    {"Unscheduled Duties", ReadTDUnscheduledDuties, true},
    {"Rooms", ReadTDRooms, false},
    {"Class Groups", ReadTDClassGroups, true},
    {"Courses", ReadTDCourses, true},
    {"Class Names", ReadTDClassNames, false},
    {"Faculty Teachers", ReadTDFacultyTeachers, true},
    {"Yard Duty Areas", ReadTDYardDutyAreas, false},
    {"Yard Duty Sessions and Loads", ReadTDYardDuties, true},
    {"Yard Duty Session Names and Codes", ReadTDYardDutySessionNamesAndCodes, false},
    {"Teachers Unavailable", ReadTDTeachersUnavailable, false},
    {"Yard Duty Areas Teachers Unavailable", ReadTDYardDutyAreasTeachersUnavailable, false},
    {"Yard Duty Sessions Teachers Unavailable", ReadTDYardDutySessionsTeachersUnavailable, false},
    {"Rooms Unavailable", ReadTDRoomsUnavailable, false},
    {"Allocations", ReadTDAllocations, false},
    {"Students", ReadTDStudents, false},
    {"Student Lessons", ReadTDStudentLessons, false},
    {"Timetable", ReadTDTimetable, false},
};

}  // namespace

bool ListFileViewTableTD(const QString& ATableName, TAdvStringGrid* asg) {
  const TFileTable* table = nullptr;
  for (const TFileTable& entry : kTables)
    if (ATableName == QLatin1String(entry.name)) table = &entry;
  // False means that nothing was done and the grid is as it was. Once the name is known the result
  // is true, even if the file cannot be read.
  if (!table || !asg) return false;
  const QString file = Project ? Project->GetFileTD() : QString();
  // Declared outside the try block, so it lasts through reading, listing and the error handling
  // and is released on every way out.
  TCompareFileGuard guard;
  try {
    if (!OpenXmlCompareFile(file, true)) {
      sgNilData(asg, "The file " + file + " cannot be read.");
      return true;
    }
    // The table is held here because the grid is filled through a plain pointer to it.
    const TCompareTable data = table->read(table->loadsAsText);
    ListCDS(asg, data.get());
  } catch (const EXMLError& error) {
    // The file could be opened but its content failed to read. The user gets the reason in a
    // message, and the grid is reset so that no earlier table seems to be the answer.
    ShowError("The table " + ATableName + " of " + file + " cannot be read: " + error.Message());
    sgNilData(asg, "No data");
  }
  return true;
}

void ListFileViewTD(TAdvStringGrid* asg) {
  TSelectItemF* select = GetSelect();
  // Without a select pane the name is empty, matches no table and leaves the grid alone. The
  // result is not used.
  ListFileViewTableTD(select ? select->Text() : QString(), asg);
}
