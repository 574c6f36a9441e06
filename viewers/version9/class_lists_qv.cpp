/*
 * Fills a string grid with class lists, one column per class, either over the whole cycle or for
 * the active day. Both entry points run the same course: Labels clears the grid and writes the row
 * captions, the classes for the current viewer task are fetched, columns are filled from column 1
 * on, and Finish sets the final size and numbers the rows. MaxRow carries the depth of the list
 * from Put to Finish, so Labels has to run first and Finish last. The cycle list merges classes of
 * one name into a single column, while the day list gives each class and period its own.
 */
#include "viewers/version9/class_lists_qv.h"

#include <algorithm>

#include "core/grid_utils.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "daily/lists/cycle_timetables_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/cancellation_queries_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/students_at_period_do.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/frame/header_controls.h"
#include "viewers/version9/home_page_form_qv.h"
#include "viewers/version9/methods_qv.h"

// Keeps its value between builds, so Labels puts it back to 4 each time. Put raises it; a cell
// written straight through SetCells does not count. With the last student in row 8, Finish makes 9
// rows, 0 to 8.
int MaxRow = 4;

namespace {

// Separates the lines within one cell. AddLine writes it and NotInCell looks for it, so both
// depend on the same character.
const QChar kCR(13);
const QString kNoClasses = QStringLiteral("There are no classes to display.");

QString TeacherText(const TTeacherTT* ATeacher) { return ATeacher ? ATeacher->NameListFormat() : QString(); }
QString ClassNameText(const TClassNameTD* AClassName) { return AClassName ? AClassName->NameListFormat() : QString(); }
// Goes from class to class group to roll class; a gap at either step gives an empty text.
QString RollClassText(const TClassTD* AClass) {
  const TRollClassTD* rollClass = AClass->GetClassGroup() ? AClass->GetClassGroup()->GetRollClass() : nullptr;
  return rollClass ? rollClass->NameListFormat() : QString();
}

// A value on a line of its own below what the cell holds.
void AddLine(TAdvStringGrid* asg, int ACol, int ARow, const QString& AValue) {
  const QString cell = asg->Cells(ACol, ARow);
  // Drops an empty value and one that is already a line of the cell, so a teacher who takes a
  // class in three periods is named once.
  if (!NotInCell(cell, AValue)) return;
  if (cell.isEmpty()) {
    asg->SetCells(ACol, ARow, AValue);
  } else {
    asg->SetCells(ACol, ARow, cell + kCR + AValue);
    // Switched on only when a second line arrives; Finish reads it to decide whether the row
    // heights need fitting.
    asg->SetMultiLineCells(true);
  }
}

// Grows the grid to hold the cell before writing it. Student names go through here because
// FirstEmptyRow can return a row just past the end.
void Put(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText) {
  sgColCountCheck(asg, ACol);
  sgRowCountCheck(asg, ARow);
  asg->SetCells(ACol, ARow, AText);
  MaxRow = std::max(MaxRow, ARow);
}

// The row of the text in the column from the row on; -1 when absent.
int RowOf(TAdvStringGrid* asg, int ACol, int AFromRow, const QString& AText) {
  for (int row = AFromRow; row < asg->RowCount(); ++row)
    if (asg->Cells(ACol, row) == AText) return row;
  return -1;
}

// When the column is full to the last row the result equals RowCount, a row that does not exist
// until Put adds it.
int FirstEmptyRow(TAdvStringGrid* asg, int ACol, int AFromRow) {
  int row = AFromRow;
  while (row < asg->RowCount() && !asg->Cells(ACol, row).isEmpty()) ++row;
  return row;
}

void Finish(TAdvStringGrid* asg, int AColumns, int AFixedRows) {
  if (AColumns == 0) {
    sgNilData(asg, kNoClasses);
    return;
  }
  // Column 0 holds the captions, so the grid needs one column more than there are classes. The
  // size is settled before colouring, numbering and fitting, which work on the finished grid.
  asg->SetColCount(AColumns + 1);
  asg->SetRowCount(MaxRow + 1);
  sgFixedColsRowsColor(asg, 1, AFixedRows);
  sgNosFirstCol(asg);
  sgAutoSizeColumns(asg);
  if (asg->MultiLineCells()) asg->AutoSizeRows();
}

void Labels(TAdvStringGrid* asg, const QStringList& ALabels) {
  sgClear(asg);
  // An earlier list may have left this on, and Finish would then fit row heights for a list of
  // single lines.
  asg->SetMultiLineCells(false);
  sgRowCountCheck(asg, int(ALabels.size()) - 1);
  for (int row = 0; row < ALabels.size(); ++row) asg->SetCells(0, row, ALabels[row]);
  MaxRow = 4;
}

// The legends, each shown once per list.
class TLegends {
public:
  void Change() {
    // The flag is tested before the label is set, so ten changes in a list set it once. Each day
    // list starts with a new object and both flags down.
    if (!fChange) lblColour(2, "Change today", clGreenQV, clBlack);
    fChange = true;
  }
  void NotAttending() {
    if (!fNotAttending) lblColour(3, "Not attending today", clYellowQV, clBlack);
    fNotAttending = true;
  }

private:
  bool fChange = false;
  bool fNotAttending = false;
};

// The emergency teacher task has no case here and gets the empty list, which Finish turns into the
// message.
QList<TClassTD*> CycleClasses() {
  switch (Project->GetTaskQV()) {
    case GRTeacherClassLists: return ClassListFromTeacherAndAllPeriods(TheTeacherTDObj());
    case GRRoomClassLists: return ClassListFromRoomAndAllPeriods(TheRoomTDObj());
    case GRClassLists:
      return RegG->fDisplaySelectedClassListHorizontally ? ClassListFromClassNamesIncludedAndAllPeriods()
                                                         : ClassListFromClassNameAndAllPeriods(TheClassNameTDObj());
    case GRRollClassClassLists: return ClassListFromRollClassAndAllPeriods(TheRollClassTDObj());
    default: return {};
  }
}

// Asks for one period at a time, with the day's replacements taken into account for teachers. An
// emergency teacher has lessons only here, as the replacement in them.
QList<TClassTD*> ClassesToday(const TPeriodTD* APeriod) {
  switch (Project->GetTaskQV()) {
    case GRTeacherClassLists: return ClassListFromTeacherReplacementAndPeriodDO(TheTeacherDOObj(), APeriod);
    case GREmergencyTeacherClassLists:
      return ClassListFromTeacherReplacementAndPeriodDO(TheEmergencyTeacherDOObj(), APeriod);
    case GRRoomClassLists: return ClassListFromRoomAndPeriodDO(TheRoomTDObj(), APeriod);
    case GRClassLists:
      return RegG->fDisplaySelectedClassListHorizontally ? ClassListFromClassNamesIncludedAndPeriod(APeriod)
                                                         : ClassListFromClassNameAndPeriod(TheClassNameTDObj(), APeriod);
    case GRRollClassClassLists: return ClassListFromRollClassAndPeriod(TheRollClassTDObj(), APeriod);
    default: return {};
  }
}

// Heading rows of the day's list.
enum { rPeriod, rRollClass, rClass, rTeacher, rRoom, rStudents, rFirstStudent };

void ClassColumnToday(TAdvStringGrid* asg, int col, TClassTD* c, TPeriodYardDutySessionTD* entry, TLegends& legends) {
  TPeriodTD* period = entry->GetPeriod();
  sgColCountCheck(asg, col);
  // Starts on the last heading row because the row is raised before each write: 5 becomes 6 for
  // the first student. A student skipped for a clash uses up no row, so the names stay without
  // gaps.
  int row = rFirstStudent - 1;
  for (TStudentTD* student : StudentListInClass(c)) {
    if (IfStudentEClassClashAssigned(student, c, period)) continue;
    Put(asg, col, ++row, student->NameFull());
    if (const TStudentActivityDO* activity = StudentActivityObjFromStudentAndPeriodYardDutySessionToday(student, entry)) {
      asg->SetCells(col, row, asg->Cells(col, row) + "  (Activity: " + activity->NameListFormat() + ")");
      asg->SetColors(col, row, clYellowQV);
      legends.NotAttending();
    }
  }
  // The replacement is looked up once; the teacher today is its teacher, else the timetabled one.
  const TTeacherReplacementDO* replacement = TeacherReplacementObjFromClassAndPeriod(c, period);
  TTeacherTD* timetabled = c->TeacherFromPeriod(period);
  TTeacherTT* teacherToday = TTeacherReplacementDO::GetReplacementTeacher(replacement);
  if (!teacherToday) teacherToday = timetabled;
  TRoomTD* roomToday = RoomForTheDay(c, entry, true);
  asg->SetCells(col, rPeriod, period->DayAndPeriodNameListFormat());
  asg->SetCells(col, rRollClass, RollClassText(c));
  asg->SetCells(col, rClass, ClassNameText(c->ClassNameFromPeriod(period)));
  asg->SetCells(col, rTeacher, TeacherText(teacherToday));
  asg->SetCells(col, rRoom, TRoomTD::NameListFormatOf(roomToday));
  asg->SetCells(col, rStudents, "Students");
  // Compares the names as shown, so a replacement that reads the same as the timetabled teacher is
  // not marked as a change here.
  if (TeacherText(teacherToday) != TeacherText(timetabled)) {
    if (TTeacherReplacementDO::GetReplacementTeacher(replacement)) asg->SetColors(col, rClass, clGreenQV);
    asg->SetColors(col, rTeacher, clGreenQV);
    legends.Change();
  } else if (Project->GetTaskQV() != GREmergencyTeacherClassLists) {
    // Reached when the teacher shown is the timetabled one. If that teacher is absent for this
    // entry, nobody covers the class: the name is removed and the empty cell turns green.
    TTeacherDO* teacher = AsTeacherDO(timetabled);
    if (teacher && TAbsenceStatus::GetAbsenceReason(teacher->AbsenceStatus(entry).get())) {
      // Not covered: the absent teacher is not there.
      if (asg->Cells(col, rTeacher) == TeacherText(teacher)) asg->SetCells(col, rTeacher, QString());
      asg->SetColors(col, rTeacher, clGreenQV);
      legends.Change();
    }
  }
  if (TRoomTD::NameListFormatOf(roomToday) != TRoomTD::NameListFormatOf(c->RoomFromPeriod(period))) {
    asg->SetColors(col, rRoom, clGreenQV);
    legends.Change();
  }
  sgRowCountCheck(asg, MaxRow);
  for (TStudentTD* student : StudentListAttendanceChangeFromClassDO(c, period)) {
    // Looks for the plain full name. A student left out for a clash, or whose cell already carries
    // the activity text, is not found and gets no mark.
    const int at = RowOf(asg, col, 1, student->NameFull());
    if (at < 1) continue;
    asg->SetCells(col, at, asg->Cells(col, at) + "  (Out)");
    asg->SetColors(col, at, clYellowQV);
    legends.NotAttending();
  }
  for (TStudentTD* student : StudentListAttendanceChangeToClassDO(c, period)) {
    // Students moved in go below those already listed. With Ann in row 6 and Cat in row 7, Dan
    // lands in row 8, and Put takes MaxRow along.
    const int at = FirstEmptyRow(asg, col, rFirstStudent);
    Put(asg, col, at, student->NameFull() + "  (In)");
    asg->SetColors(col, at, clGreenQV);
    legends.Change();
  }
}

}  // namespace

bool NotInCell(const QString& ACell, const QString& AValue) {
  if (AValue.isEmpty()) return false;
  // Tests for a whole line: alone, first, last or in the middle. The separator is part of the last
  // three tests, so AL is not found in a cell holding ALF.
  const QString cell = ACell.toUpper(), value = AValue.toUpper();
  return !(cell == value || cell.startsWith(value + kCR) || cell.endsWith(kCR + value) ||
           cell.contains(kCR + value + kCR));
}

void ListGRClassLists(TAdvStringGrid* asg) {
  if (!asg) return;
  Labels(asg, {"Roll Class", "Class", "Teacher", "Room", "No"});
  constexpr int rFirst = 5;
  int columns = 0;
  const QList<TClassTD*> classes = CycleClasses();
  TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  for (TClassTD* c : classes) {
    // The name shown in row 1 is the key that joins classes. The first class finds no column and
    // opens column 1; a later class of the same name stops at that column, and any other name
    // opens the next.
    const QString name = ClassNameText(c->GetClassName());
    int col = 1;
    while (col <= columns && asg->Cells(col, 1) != name) ++col;
    if (col > columns) {
      columns = col;
      sgColCountCheck(asg, col);
    }
    // A student who is in two of the merged classes is listed once, matched by full name.
    for (TStudentTD* student : StudentListInClass(c))
      if (RowOf(asg, col, rFirst, student->NameFull()) < 0)
        Put(asg, col, FirstEmptyRow(asg, col, rFirst), student->NameFull());
    // Stays open until a class with a roll class comes along, so the first one found is shown. For
    // maths of 7A and 7B merged in that order, the cell reads 7A.
    if (asg->Cells(col, 0).isEmpty()) {
      asg->SetCells(col, 0, RollClassText(c));
      asg->SetCells(col, 1, name);
      asg->SetCells(col, 4, "Students");
    }
    const TGroupTD* group = c->GetClassGroup() ? c->GetClassGroup()->GetGroup() : nullptr;
    for (int i = 0; timeline && group && i < timeline->Count(); ++i) {
      const TPeriodTD* period = timeline->Items(i)->GetPeriod();
      // Yard duty sessions and periods the class's group does not meet in have no teacher or room
      // to add. A class without a group adds none at all.
      if (timeline->Items(i)->GetYardDutySession() || !period || !group->IfPeriodAllocated(period)) continue;
      AddLine(asg, col, 2, TeacherText(c->TeacherFromPeriod(period)));
      AddLine(asg, col, 3, TRoomTD::NameListFormatOf(c->RoomFromPeriod(period)));
    }
  }
  Finish(asg, columns, rFirst);
}

void ListGRClassListsToday(TAdvStringGrid* asg) {
  if (!asg) return;
  Labels(asg, {"Period", "Roll Class", "Class", "Teacher", "Room", "No"});
  TLegends legends;
  int columns = 0;
  // The lessons a teacher takes today come without the cancelled ones already.
  const bool uncancelled = Project->GetTaskQV() == GRTeacherClassLists || Project->GetTaskQV() == GREmergencyTeacherClassLists;
  // Without a day list no column is made and the message appears. Otherwise the columns follow the
  // order of the day's entries.
  if (TPeriodYardDutySessionDODAYList* today = PeriodYardDutySessionDAYList())
    for (TPeriodYardDutySessionTD* entry : *today) {
      TPeriodTD* period = entry->GetPeriod();
      if (entry->GetYardDutySession() || !period) continue;
      for (TClassTD* c : ClassesToday(period)) {
        // For rooms, class names and roll classes the cancelled lessons are taken out here, before
        // the column number is raised, so they leave no empty column.
        if (!uncancelled && ClassCancelReasonObjFromClassAndPeriod(c, period, true)) continue;
        ClassColumnToday(asg, ++columns, c, entry, legends);
      }
    }
  Finish(asg, columns, rFirstStudent);
}
