/*
 * Fills a caller's grid with what teachers, rooms and a multi roll class group have been allotted,
 * or with the lines of the constraint report. A listing clears the grid, writes headings into row
 * 0, counts `row` up as it adds lines and passes the last row to sgFormatListing. The two listings
 * that cover many teachers or rooms let TEntryColumns spread entries to the right and onto further
 * rows, then read the row back from it. The others work on the current selection, taken from
 * TheTeacherTDObj, TheRoomTDObj or TheMRCGTDObj, or on the report lines.
 */
#include "timetable/lists/allotment_lists_td.h"

#include <QList>

#include "core/grid_utils.h"
#include "files/requirements/requirement_files.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "core/str_helpers.h"
#include "platform/colors.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/allocation_grids_td_internal.h"
#include "timetable/lists/report_lists_td_internal.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/frame/header_controls.h"

namespace {

using namespace AllocationGridsTD;
using namespace ReportListsTD;

// Loads are held as whole hundredths, so 40 is written as 0.40.
QString LoadText(int ALoad) { return DecimalWrite(ALoad); }

// Blanks legend label 1, so that text set by another listing does not stay beside a list that has
// no legend.
void ClearLabel1() { lblColour(1, QString(), clBtnFace, clBlack); }

}  // namespace

// Columns 0 to 3 describe the teacher. Entries for classes, meetings, yard duties and unscheduled
// duties follow in that order from column 4 and may take more than one row.
void ListTITeacherLoads(TAdvStringGrid* asg) {
  sgClear(asg);
  sgGridHeadings({"No", "Teacher", "PL", "AL"}, asg);
  TTeacherTDList* list = TeacherList();
  // The sort reorders the shared teacher list itself, so SortOnOrderNo has to put it back at the
  // end. The flag includes the null check on `list`, which lets that later call go without one.
  const bool underAllotted = list && RegT && RegT->fSortTeachersOnUnderAllotedLoadOrder;
  if (underAllotted) list->SortOnUnderAllotment();
  asg->SetMultiLineCells(true);
  TEntryColumns columns(asg, 4, 1);
  int row = 0;
  for (TTeacherTD* teacher : IncludedTeachers()) {
    columns.StartRow(++row);
    asg->SetCells(0, row, QString::number(teacher->GetOrderNo()));
    asg->SetCells(1, row, NameColumn(teacher));
    asg->SetCells(2, row, LoadText(teacher->GetLoadProposed()));
    asg->SetCells(3, row, LoadText(teacher->LoadInfo()));
    auto entry = [&](const QString& AText) { asg->SetCells(columns.Next(), columns.Row(), AText); };
    ForEachClass([&](TClassGroupTD* group, TClassTD* cls) {
      if (cls->GetTeacher() != teacher) return;
      entry(group->GetName() + " " + GroupTotalLoad(group) + kLineBreak +
            Str::Trim(ListFormat(cls->GetClassName()) + " " + ListFormat(cls->GetRoom())));
    });
    if (TMeetingTDList* meetings = MeetingList())
      for (TMeetingTD* meeting : meetings->Records())
        if (meeting->HasTeacher(teacher)) entry(meeting->NameListFormat() + "  " + LoadText(meeting->fLoad));
    if (TYardDutyTDList* duties = YardDutyList())
      for (TYardDutyTD* duty : *duties)
        if (duty->GetTeacher() == teacher) entry(ListFormat(duty->GetArea()) + "  " + LoadText(duty->GetLoad()));
    for (TUnscheduledDutyTD* duty : UnscheduledDutiesOf(teacher))
      entry(duty->NameListFormat() + " " + LoadText(duty->fLoad));
    // Entries may have wrapped below the row the teacher started on. Taking the row back keeps the
    // next teacher from overwriting them: with T1 on row 1 and a wrapped entry on row 2, T2 starts
    // on row 3.
    row = columns.Row();
  }
  if (underAllotted) list->SortOnOrderNo();
  // FurthestCol is an index, hence the + 1: entries reaching column 5 need six columns. The floor
  // of 4 keeps the leading columns when there are no entries.
  asg->SetColCount(std::max(4, columns.FurthestCol() + 1));
  sgFormatListing(asg, row, 4, 1);
}

void ListTIRoomAllotmentsAll(TAdvStringGrid* asg) {
  sgClear(asg);
  sgGridHeadings({"No", "Room", "Pds"}, asg);
  asg->SetMultiLineCells(true);
  TEntryColumns columns(asg, 3, 1);
  int row = 0;
  for (TRoomTD* room : IncludedRooms()) {
    columns.StartRow(++row);
    asg->SetCells(0, row, QString::number(room->GetOrderNo()));
    asg->SetCells(1, row, NameColumn(room));
    // The total comes from the room, not from adding up the entries, so two classes of 2 periods
    // that share a room can still show 2.
    asg->SetCells(2, row, QString::number(room->GetPeriods()));
    ForEachClass([&](TClassGroupTD* group, TClassTD* cls) {
      if (cls->GetRoom() != room) return;
      asg->SetCells(columns.Next(), columns.Row(),
                    group->GetName() + " " + ListFormat(cls->GetClassName()) + " " + ListFormat(cls->GetTeacher()) +
                        " " + QString::number(group->GetPeriods()));
    });
    row = columns.Row();
  }
  asg->SetColCount(std::max(3, columns.FurthestCol() + 1));
  sgFormatListing(asg, row, 3, 1);
  for (int col = 0; col < asg->ColCount(); ++col) asg->SetColWidths(col, asg->ColWidths(col) + 2);
}

void ListTITeacherAllotments(TAdvStringGrid* asg) {
  // Without teachers or a selected teacher the grid keeps what it showed, since sgClear has not
  // run yet.
  if (!TeacherList() || TeacherList()->Count() == 0) return;
  TTeacherTD* teacher = TheTeacherTDObj();
  if (!teacher) return;
  sgClear(asg);
  sgGridHeadings({"Roll Class", "Group (Row)", "Class", "Faculty", "Room", "Periods", "Load"}, asg);
  if (Project && Project->GetTaskTD() == TITeacherNames) asg->AddComment(4, 0, "Double click cell to change class room");
  const bool sites = TMiscTD::NoSitesOf(MiscTD) > 1;
  int row = 0;
  // Grows the grid if needed and returns the new row. `row` stays 0 until something is listed,
  // which the "no allotments" check relies on.
  auto next = [&] {
    sgRowCountCheck(asg, ++row);
    return row;
  };
  ForEachClass([&](TClassGroupTD* group, TClassTD* cls) {
    if (cls->GetTeacher() != teacher) return;
    const int r = next();
    asg->SetCells(0, r, CodeOf(group->GetRollClass()));
    asg->SetCells(1, r, cls->GroupRowID());
    asg->SetCells(2, r, ListFormat(cls->GetClassName()));
    asg->SetCells(3, r, cls->GetClassName() ? ListFormat(cls->GetClassName()->GetFaculty()) : QString());
    // A class without a room shows its site number instead, but only when there is more than one
    // site to tell apart.
    asg->SetCells(4, r, cls->GetRoom() ? cls->GetRoom()->NameListFormat()
                        : sites       ? "Site #" + QString::number(cls->GetSiteNo())
                                      : QString());
    asg->SetCells(5, r, QString::number(group->GetPeriods()));
    asg->SetCells(6, r, GroupTotalLoad(group) + (cls->TeacherShare() ? " (composite)" : ""));
  });
  if (TMeetingTDList* meetings = MeetingList())
    for (TMeetingTD* meeting : meetings->Records()) {
      if (!meeting->HasTeacher(teacher)) continue;
      const int r = next();
      asg->SetCells(0, r, "Meeting " + QString::number(meeting->GetOrderNo()));
      asg->SetCells(1, r, meeting->NameListFormat());
      // A meeting counts as one period, as does a yard duty. Unscheduled duties leave this column
      // blank and add nothing to the period total.
      asg->SetCells(5, r, "1");
      asg->SetCells(6, r, LoadText(meeting->fLoad));
    }
  if (TYardDutyTDList* duties = YardDutyList())
    for (TYardDutyTD* duty : *duties) {
      if (duty->GetTeacher() != teacher) continue;
      const int r = next();
      asg->SetCells(0, r, "Yard Duty");
      asg->SetCells(4, r, ListFormat(duty->GetArea()));
      asg->SetCells(5, r, "1");
      asg->SetCells(6, r, LoadText(duty->GetLoad()));
    }
  for (TUnscheduledDutyTD* duty : UnscheduledDutiesOf(teacher)) {
    const int r = next();
    asg->SetCells(0, r, "Unsch Duty " + QString::number(duty->GetOrderNo()));
    asg->SetCells(1, r, duty->NameListFormat());
    asg->SetCells(6, r, LoadText(duty->fLoad));
  }
  if (TFacultyTDList* faculties = FacultyList())
    for (TFacultyTD* faculty : faculties->Records()) {
      if (!faculty->_ListTeachers.Contains(teacher)) continue;
      const int r = next();
      asg->SetCells(0, r, "Faculty");
      asg->SetCells(1, r, faculty->GetName());
      const TTeacherLoad* record = faculty->FindTeacherLoad(teacher);
      // A teacher's own limit in the faculty is used when its maximum is above zero; otherwise the
      // faculty's limit is shown. A minimum of 0 is left out: 0 and 1000 give "10.00", 500 and
      // 1000 give "5.00 - 10.00". The texts go into columns 2 and 3 and so stay out of the totals.
      if (record && record->GetLoadLimitMax() > 0) {
        const int minimum = record->GetLoadLimitMin();
        asg->SetCells(2, r, "Load Limit: " + (minimum > 0 ? DecimalWrite(minimum) + " - " : QString()) +
                                DecimalWrite(record->GetLoadLimitMax()));
        asg->SetCells(3, r, "Actual Load: " + DecimalWrite(record->GetLoad()));
      } else {
        asg->SetCells(2, r, "Load Limit: " + faculty->LoadLimitStr());
        asg->SetCells(3, r, "Actual Load: " + DecimalWrite(int(LoadFromTeacherAndFaculty(teacher, faculty))));
      }
    }
  // Must come before the total row, which would make `row` non-zero. Membership of a faculty is a
  // row too, so it alone brings up the total instead of this message.
  if (row == 0) {
    sgNilData(asg, teacher->NameListFormat() + " has no allotments");
    return;
  }
  // A composite's load does not read as a number and stays out of the total.
  qint64 load = 0;
  for (int r = 1; r <= row; ++r)
    if (!asg->Cells(6, r).contains('(')) load += DecimalRead(asg->Cells(6, r));
  const int total = next();
  asg->SetCells(0, total, "Total");
  // Composite classes do count here, unlike in the load: two classes of 2 periods give 4, while
  // loads of 2.00, 2.00 (composite) and 0.40 give 2.40.
  asg->SetCells(5, total, QString::number(sgSumColumn(asg, 5, 1, total - 1)));
  asg->SetCells(6, total, DecimalWrite(int(load)));
  sgFormatListing(asg, total, 1, 1);
}

void ListTIRoomAllotments(TAdvStringGrid* asg) {
  if (!ClassGroupList() || ClassGroupList()->Count() == 0) {
    sgNilData(asg, "No class details have been entered.");
    return;
  }
  TRoomTD* room = TheRoomTDObj();
  if (!room) return;
  sgClear(asg);
  sgGridHeadings({"Roll Class", "Group (Row)", "Class", "Teacher", "Periods"}, asg);
  int row = 0;
  ForEachClass([&](TClassGroupTD* group, TClassTD* cls) {
    if (cls->GetRoom() != room) return;
    sgRowCountCheck(asg, ++row);
    asg->SetCells(0, row, CodeOf(group->GetRollClass()));
    asg->SetCells(1, row, cls->GroupRowID());
    asg->SetCells(2, row, ListFormat(cls->GetClassName()));
    asg->SetCells(3, row, ListFormat(cls->GetTeacher()));
    asg->SetCells(4, row, QString::number(group->GetPeriods()) + (cls->RoomShare() ? " (shared)" : ""));
  });
  if (row == 0) {
    sgNilData(asg, room->NameFormatFull() + " has no allotments.");
    return;
  }
  sgFormatListing(asg, row, 1, 1);
}

void ListTIMRCGClasses(TAdvStringGrid* asg) {
  sgClear(asg);
  sgGridHeadings({"Roll Class", "Group", "Teacher", "Faculty", "Room", "Class"}, asg);
  ClearLabel1();
  int row = 0;
  // Walks the selected group's own class groups instead of filtering the whole timetable. With
  // none selected, `row` stays 0 and only the headings are written.
  if (const TMRCGTD* mrcg = TheMRCGTDObj())
    for (const TClassGroupTD* group : mrcg->ListClassGroups())
      for (TClassTD* cls : group->ListClasses()) {
        sgRowCountCheck(asg, ++row);
        asg->SetCells(0, row, CodeOf(group->GetRollClass()));
        asg->SetCells(1, row, group->Block());
        asg->SetCells(2, row, ListFormat(cls->GetTeacher()));
        asg->SetCells(3, row, ListFormat(cls->GetFaculty()));
        asg->SetCells(4, row, ListFormat(cls->GetRoom()));
        asg->SetCells(5, row, ListFormat(cls->GetClassName()));
      }
  sgFormatListing(asg, row, 2, 1);
}

void ListTRequireConstraints(TAdvStringGrid* asg) {
  sgClear(asg);
  sgGridHeadings({"Code", "Pri", "Constraint"}, asg);
  ClearLabel1();
  asg->SetColCount(3);
  const QList<TRequireRow>& lines = ConstraintReport();
  // Stops at the smaller of the two counts, so a noLns() above the list's size cannot index past
  // its end.
  const int count = std::min(noLns(), int(lines.size()));
  for (int r = 1; r <= count; ++r) {
    sgRowCountCheck(asg, r);
    // Require is read from index 1 to 3, which lands in columns 0 to 2.
    for (int k = 1; k <= 3; ++k) asg->SetCells(k - 1, r, lines[r - 1].Require[k]);
  }
  sgFormatListing(asg, std::max(count, 1), 1, 1);
}
