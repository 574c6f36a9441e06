/*
 * Puts the name of each changed kind of data into the notes and asks for them to be shown. A table
 * pairs each name with a flag, taken either from the fChanged mark of a list or from the save
 * predicates. The flags are only read here: nothing is saved and no mark is reset.
 */
#include "timetable/model/save_test_td.h"

#include "core/base_name_list.h"
#include "core/messages.h"
#include "timetable/model/timetable_save_predicates.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// A list that does not exist counts as unchanged, so the table can be built whichever lists are
// present.
bool Changed(const TBaseNameList* list) { return list && list->fChanged; }

}  // namespace

void SaveTestAllTD() {
  // Clearing first keeps the lines of an earlier run out of this result.
  slNotesClear();
  const TTimetableSavePredicates& file = TimetableSavePredicates();
  // All flags are read while the table is built, before any line is written. The rows also fix the
  // order of the notes: with rooms and bands changed, "Rooms" comes before "Bands", whichever was
  // changed first.
  const struct {
    const char* line;
    bool changed;
  } kinds[] = {
      {"Settings", file.IfSaveSettings()},
      {"Teachers", Changed(TeacherList())},
      {"Faculty Groups", Changed(FacultyGroupList())},
      {"Faculties", Changed(FacultyList())},
      {"Year Levels", Changed(YearLevelList())},
      {"Rooms", Changed(RoomList())},
      {"Roll Classes", Changed(RollClassList())},
      {"Days", Changed(DayList())},
      {"Yard Duty Area", Changed(YardDutyAreaList())},
      {"Compare Files", Changed(TeacherFileTDList)},
      {"Periods", Changed(PeriodList())},
      {"Meetings", Changed(MeetingList())},
      {"Unscheduled Duties", Changed(UnscheduledDutyList())},
      {"Class Names", Changed(ClassNameList())},
      {"MRCGs", Changed(MRCGList())},
      {"RURs", Changed(RURTDList)},
      {"Bands", Changed(BandList())},
      {"Yard Duty Sessions", Changed(YardDutySessionList())},
      {"Yard Duties", file.IfSaveYardDuties()},
      {"Class Groups", Changed(ClassGroupList())},
      {"Group data", Changed(GroupList())},
      {"Meeting Allocations", file.IfSaveMeetingAllocations()},
      {"UMeeting Blocked Allocations", file.IfSaveMeetingPreallocations()},
      {"Timetable Edits", file.IfSaveTimetableEdit()},
      {"Same Teachers", Changed(SameTeacherTDList)},
      {"Adjacent Allocations", Changed(AdjacentAllocationTDList)},
      {"Student Files", Changed(StudentFileTDList)},
      {"Students", Changed(StudentList())},
  };
  // The loop below appends to the string list directly, so it has to exist by then.
  if (!slNotes) slNotes = new QStringList;
  for (const auto& kind : kinds)
    if (kind.changed) slNotes->append(kind.line);
  // Called even when no line was added; the empty case is left to slNotesShow.
  slNotesShow(false);
}
