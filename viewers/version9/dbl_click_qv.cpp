/*
 * Handles a double click on the main grid, choosing by the current viewer task: it opens a class
 * list in the second form, opens a document, or shows the supplementary list. InstallDblClickQV
 * registers the handler, and AsgDblClickDisplayQV does the choosing. What the second form is to
 * show travels in globals such as ClassTDListTemp, GlobalString and the task itself, so these are
 * set before the form opens. Two small guard objects put the task and the flags back on every way
 * out, including the early returns.
 */
#include "viewers/version9/dbl_click_qv.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>

#include "core/global_values.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "core/task_branches_qv.h"
#include "core/the_number.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/office/temporary_copy.h"
#include "platform/process_runner.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"
#include "ui/grid/supp_list_form.h"
#include "viewers/version9/bulletin_lists_qv.h"
#include "viewers/version9/list_dispatch_qv.h"
#include "viewers/version9/methods_qv.h"
#include "viewers/version9/select_list_view_items_unit.h"

namespace {

TTaskQV Task() { return Project ? Project->GetTaskQV() : NilG; }

bool IsTimetableTask(TTaskQV ATask) {
  return ATask == GRTeacherTimetable || ATask == GREmergencyTeacherTimetable || ATask == GRRoomTimetables;
}

// Raises GlobalBoolean for the handling of one double click and lowers it, and what the handling
// raised, however it ends.
class TDblClickGlobalsQV {
public:
  // Raised for the whole handling, though SetTheNumberTimetable lowers both flags again before it
  // works out its own values.
  TDblClickGlobalsQV() { GlobalBoolean = true; }
  ~TDblClickGlobalsQV() { GlobalBoolean = GlobalBoolean2 = false; }
  TDblClickGlobalsQV(const TDblClickGlobalsQV&) = delete;
  TDblClickGlobalsQV& operator=(const TDblClickGlobalsQV&) = delete;
};

// The second form's temporary task: switched in without a task change and put back, with the
// period's classes dropped, however the opening ends.
class TSecondFormTaskQV {
public:
  // Remembers the task at the moment it is built, so it has to be created before the task is
  // switched.
  TSecondFormTaskQV() : fTask(Project->fTaskQV) {}
  ~TSecondFormTaskQV() {
    ClassTDListTemp.clear();
    Project->fTaskQVPrevious = HPG;
    Project->fTaskQV = fTask;
  }
  TSecondFormTaskQV(const TSecondFormTaskQV&) = delete;
  TSecondFormTaskQV& operator=(const TSecondFormTaskQV&) = delete;

private:
  TTaskQV fTask;
};

// The heading cells of a class-list column as the second form's title.
QString ClassListColumnTitle(const TAdvStringGrid* asg, TTaskQV ATask, int ACol) {
  // The row numbers follow the captions of the lists: a day list starts with the period, which
  // puts the class in row 2, while a cycle list has the class in row 1. A heading row added or
  // moved in those lists has to be followed here.
  auto cell = [&](int row) { return asg->Cells(ACol, row); };
  switch (ATask) {
    case GRTeacherClassLists:
    case GRRoomClassLists:
    case GRClassLists:
    case GRRollClassClassLists:
      if (RegG->fDisplayTodaysClassLists)
        return "Class List: " + cell(2) + " " + cell(0) + "; Teacher: " + cell(3) + "; Room: " + cell(4);
      return "Class List: " + cell(1) + "; Teacher: " + cell(2) + "; Room: " + cell(3);
    // This list always has the day's layout with the period in row 0, so the option for today's
    // lists is not asked.
    case GREmergencyTeacherClassLists:
      return "Class List: " + cell(2) + " " + cell(0) + "; Emergency Teacher: " + cell(3) + "; Room: " + cell(4);
    case GRStudentsAtActivities: return "Student Activity: " + cell(0) + "; Duration " + cell(1);
    case GRActivityClassLists: return "Student Activity: " + cell(0) + "; Teacher: " + cell(2) + "; Room: " + cell(3);
    default: return GlobalString;
  }
}

// The first student's name of a class-list column names a student.
bool ColumnNamesAStudent(const TAdvStringGrid* asg, int ACol) {
  // The first row below the headings holds the first student. The day list may add a note after
  // two spaces, so "Ann  (Out)" is cut back to "Ann" before the lookup. A column without students
  // gives false, and no form opens.
  QString text = asg->Cells(ACol, asg->FixedRows());
  if (const int at = text.lastIndexOf(QStringLiteral("  ("), -1, Qt::CaseInsensitive); at >= 0)
    text = text.left(at).trimmed();
  return !text.isEmpty() && StudentList() && StudentList()->ObjectFromNameFull(text);
}

// The class's teacher and room in the period, after the day's changes or as timetabled.
QString TeacherOf(TClassTD* AClass, TPeriodTD* APeriod, bool AToday) {
  const TTeacherTT* teacher = nullptr;
  if (AToday)
    teacher = TTeacherReplacementDO::GetReplacementTeacher(TeacherReplacementObjFromClassAndPeriod(AClass, APeriod));
  // Reached for the plain timetable and also for a day on which nobody replaces the teacher.
  if (!teacher) teacher = AClass->TeacherFromPeriod(APeriod);
  return teacher ? teacher->NameListFormat() : QString();
}

QString RoomOf(TClassTD* AClass, TPeriodTD* APeriod, bool AToday) {
  // The room for the day is looked up by the day's entry rather than by the period, so the entry
  // is found first.
  TRoomTD* room = AToday ? RoomForTheDay(AClass, PeriodYardDutyObjFromPeriodObjInDAYList(APeriod), true)
                         : AClass->RoomFromPeriod(APeriod);
  return TRoomTD::NameListFormatOf(room);
}

QString ClassNameOf(const TClassTD* AClass) {
  return AClass->GetClassName() ? AClass->GetClassName()->NameListFormat() : QString();
}

// The classes of the clicked period for the task; false when the task has no list there.
bool PeriodClasses(TTaskQV ATask, TPeriodTD* APeriod, bool AActiveDate, const TDayTD* ADay, QList<TClassTD*>& AList) {
  // A timetable grid shows other days too, and the day's changes apply only to the active one. The
  // date is tested first because CalDO may be null without one.
  const bool onActiveDay = AActiveDate && APeriod->GetDay() == CalDO->ActiveDay();
  switch (ATask) {
    case GRTeacherTimetable:
      if (!RegG->fDisplayTeacherTimetableWithoutChanges && onActiveDay) {
        AList = ClassListFromTeacherReplacementAndPeriodDO(TheTeacherDOObj(), APeriod);
        // Tells SetTheNumberTimetable that the classes come from the changed day, so that the
        // title names the day's teacher and room as well.
        GlobalBoolean2 = true;
      } else {
        AList = ClassListFromTeacherAndPeriod(TheTeacherTDObj(), APeriod);
      }
      return true;
    case GREmergencyTeacherTimetable:
      // The emergency teacher's classes are looked up for the active date only. With no date or no
      // class the result is false, so the click ends without the message that an empty teacher or
      // room list brings.
      if (!AActiveDate || APeriod->GetDay() != ADay) return false;
      AList = ClassListFromTeacherReplacementAndPeriodDO(TheEmergencyTeacherDOObj(), APeriod);
      GlobalBoolean2 = !AList.isEmpty();
      return GlobalBoolean2;
    case GRRoomTimetables:
      if (!RegG->fDisplayRoomTimetableWithoutChanges && onActiveDay) {
        AList = ClassListFromRoomAndPeriodDO(TheRoomTDObj(), APeriod);
        GlobalBoolean2 = true;
      } else {
        AList = ClassListFromRoomAndPeriod(TheRoomTDObj(), APeriod);
      }
      return true;
    default: return false;
  }
}

// The student activity a timetable cell names, or null. ATeacherActivity: the cell names an activity
// that is not a student activity.
TStudentActivityDO* ActivityOfCell(const TAdvStringGrid* asg, int ACol, int ARow, bool ATodaysTimetable,
                                   bool& ATeacherActivity) {
  ATeacherActivity = false;
  const TStudentActivityDOList* activities = StudentActivityList();
  if (!activities) return nullptr;
  QString name;
  if (ATodaysTimetable) {
    // In today's timetable the last column of the row says what kind of entry it is, and the name
    // stands in another column.
    if (!asg->Cells(asg->ColCount() - 1, ARow).contains(QStringLiteral("Student activity"), Qt::CaseInsensitive))
      return nullptr;
    // The name's column has one of two headings, so both are tried, and the search stops at the
    // first text found.
    for (const QString& heading : {QStringLiteral("Class"), QStringLiteral("Class / Activity")})
      for (int col = 0; col < asg->ColCount() && name.isEmpty(); ++col)
        if (asg->Cells(col, 0) == heading) name = asg->Cells(col, ARow);
    if (name.isEmpty()) return nullptr;
  } else {
    const QString cell = asg->Cells(ACol, ARow);
    if (!cell.startsWith(QStringLiteral("Activity"), Qt::CaseInsensitive)) return nullptr;
    // The activity's name is the last line of the cell. In "Activity", a line break and "Trip",
    // the break is at 8 and the name starts at 9. Without a break the result is -1 and the whole
    // cell is taken.
    const int lastBreak = std::max(cell.lastIndexOf(QChar('\r')), cell.lastIndexOf(QChar('\n')));
    name = cell.mid(lastBreak + 1).trimmed();
    // Assumed until the lookup below finds a student activity of that name.
    ATeacherActivity = true;
  }
  // The name is matched in the format chosen for student activities, so the cell must have been
  // written in that same format.
  auto* activity = static_cast<TStudentActivityDO*>(
      activities->ObjectFromNameFormat(name, RegG->GetNameFormat(lfStudentActivityQV)));
  if (activity) ATeacherActivity = false;
  return activity;
}

// The code of the teacher, emergency teacher or room whose timetable was clicked.
QString TimetableItemCode(TTaskQV ATask) {
  switch (ATask) {
    case GRTeacherTimetable: return TBaseName::CodeOf(TheTeacherTDObj());
    case GREmergencyTeacherTimetable: return TBaseName::CodeOf(TheEmergencyTeacherDOObj());
    case GRRoomTimetables: return TBaseName::CodeOf(TheRoomTDObj());
    default: return QString();
  }
}

// A copy of the file opened with the program the desktop gives it; false after the message.
bool OpenCopy(const QString& AFile, const QString& AFailure) {
  // The desktop's program gets the copy, not the file itself. If no copy could be made nothing is
  // started, and both failures show the same message.
  const QString copy = Platform::TemporaryCopy(AFile);
  if (copy.isEmpty() || !Platform::OpenWithAssociatedProgram(copy)) {
    ShowInfo(AFailure);
    return false;
  }
  return true;
}

}  // namespace

// Hands out a reference, so another function can be put in to open the form. While it is empty,
// OpenSecondForm is used.
std::function<bool()>& OpenSecondFormQV() {
  static std::function<bool()> open;
  return open;
}

// Turns the selected timetable cell into the globals for the second form: either a student
// activity or the classes of a period. False means there is nothing to open, in two cases after a
// message. The flags are lowered first, as PeriodClasses may raise GlobalBoolean2 and the code
// below reads it.
bool SetTheNumberTimetable(TAdvStringGrid* asg, TTaskQV ATask, bool ATodaysTimetable) {
  GlobalBoolean = GlobalBoolean2 = false;
  if (!asg || !RegG) return false;
  const int row = asg->Row();
  const int col = asg->Col();
  // Row 0 and column 0 hold the headings, and an empty cell has no class to show.
  if (row <= 0 || col <= 0 || asg->Cells(col, row).isEmpty()) return false;
  const bool transposed = RegG->fShowTranspose;
  // Today's timetable and the transposed one have the periods down column 0; the plain one has
  // them along row 0. For column 3, row 2, the plain grid means day 2 and the period heading
  // column 3, the transposed one day 3 and the period heading row 2.
  const QString periodText = ATodaysTimetable || transposed ? asg->Cells(0, row) : asg->Cells(col, 0);
  const TDayTD* day = ATodaysTimetable ? (CalDO ? CalDO->ActiveDay() : nullptr) : DayTDObj(transposed ? col : row);
  if (!day) return false;
  TPeriodTD* period = PeriodObjFromDayAndPeriodNameFormat(day, periodText, RegG->GetNameFormatTask(lfPeriodQV, ATask));
  // A yard duty session has no class list, but a student activity can stand in its row. It is
  // therefore let through here and turned away only after the activity has been looked for.
  const bool isSession =
      !period && PeriodYardDutySessionObjFromDayAndPeriodYardDutySessionNameListFormat(day, periodText);
  if (!period && !isSession) return false;
  const bool activeDate = CalDO && CalDO->GetActiveDate() > 0;
  TStudentActivityDO* activity = nullptr;
  if (activeDate) {
    GlobalString = periodText;
    bool teacherActivity = false;
    activity = ActivityOfCell(asg, col, row, ATodaysTimetable, teacherActivity);
    if (teacherActivity) {
      ShowInfo(QStringLiteral("This is a teacher activity. There is no student list to display"));
      return false;
    }
  }
  if (activity) {
    // The activity must have an entry for the active date; otherwise nothing opens.
    const TDayActivityDO* dayActivity = activity->DayActivityObjFromDate(CalDO->GetActiveDate());
    if (!dayActivity) return false;
    if (TheNumberList) TheNumberList->SetTheNumber(activity->GetOrderNo(), lnStudentActivityQV);
    GlobalBoolean = !dayActivity->ListLinkedTeacherRoomsFromType(2).isEmpty();
    // Replaces the class task the caller has just set, so the caller must switch the task before
    // calling. Its guard restores the original one later.
    Project->fTaskQV = GRClassListActivity;
    GlobalString = "Student Activity: " + activity->NameListFormat();
    GlobalString2 = TimetableItemCode(ATask);
    return true;
  }
  if (!period) return false;
  QList<TClassTD*> classes;
  if (!PeriodClasses(ATask, period, activeDate, day, classes)) return false;
  // Also protects the calls to first() below, which need at least one class.
  if (classes.isEmpty()) {
    ShowInfo(QStringLiteral("There is no class list to display."));
    return false;
  }
  // Holds the classes while the second form is open; the caller's guard empties it afterwards.
  ClassTDListTemp = classes;
  TheClassQVObj = classes.first();
  if (TheNumberList) TheNumberList->SetTheNumber(period->GetOrderNo(), lnPeriodQV);
  QStringList names;
  for (const TClassTD* aClass : classes) names << ClassNameOf(aClass);
  // One class is named with its teacher and room as the list shows them; several with the first's.
  const bool today = classes.size() > 1 || (activeDate && GlobalBoolean2);
  // Two classes MA and AR give "Class List: MA, AR", followed by the teacher and room of MA alone.
  GlobalString = "Class List: " + names.join(", ") + "; Teacher: " + TeacherOf(classes.first(), period, today) +
                 "; Room: " + RoomOf(classes.first(), period, today);
  return true;
}

namespace {

// True when the second form was opened (and has closed again).
bool OpenClassListInSecondForm() {
  TAdvStringGrid* asg = GetAsg();
  const TTaskQV task = Task();
  if (!asg || !RegG || asg->RowCount() <= 1 || !ListsQV::OpensClassLists(task)) return false;
  // From here on every return puts the old task back, and the classes are dropped as well. It
  // stands after the first test, which leaves without having changed anything.
  TSecondFormTaskQV secondFormTask;
  const bool today = RegG->DisplayTodaysTimetable();
  Project->fTaskQVPrevious = task;
  Project->fTaskQV = IsTimetableTask(task) ? GRClassListClass : GRClassListASG;
  // Leftovers from an earlier click would otherwise show up in the title of this one.
  GlobalString.clear();
  GlobalString2.clear();
  GlobalInteger = 0;
  // A timetable cell is resolved into classes or an activity and brings its own title. In a class
  // list it is enough that the column holds a known student, and the title is made from its
  // headings below. The column is the grid's selected one, not the one passed to the double click
  // handler.
  if (IsTimetableTask(task) ? !SetTheNumberTimetable(asg, task, today) : !ColumnNamesAStudent(asg, asg->Col()))
    return false;
  GlobalColumn = asg->Col();
  if (!IsTimetableTask(task)) GlobalString = ClassListColumnTitle(asg, task, GlobalColumn);
  if (task == GRStudentsAtActivities || task == GRActivityClassLists) GlobalBoolean2 = true;
  // A heading cell can hold several teachers or rooms on separate lines, which would break up the
  // title.
  GlobalString = ListsQV::OneLine(GlobalString);
  TheListTitleQV = GlobalString;
  // The call returns when the form has closed, so the temporary task lasts exactly as long as the
  // form is open.
  if (OpenSecondFormQV()) OpenSecondFormQV()();
  else OpenSecondForm();
  return true;
}

}  // namespace

void ClassListsDblClick() {
  // Opening the second form empties the main display's supplementary list: build it again for the task
  // shown once more.
  if (OpenClassListInSecondForm()) DisplaySuppList();
}

void ShowBulletinInWord() {
  const QString path = BulletinDocumentPathQV();
  // Covers both a bulletin without a path and a path whose file is no longer there.
  if (path.isEmpty() || !QFileInfo::exists(path)) {
    ShowInfo(QStringLiteral("There is no published bulletin to view today."));
    return;
  }
  WordFileShow(path);
}

void ViewFilesDblClick(int ARow) {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !RegG || ARow <= 0) return;
  // Only a file of the data folder itself is opened.
  const QString name = asg->Cells(1, ARow);
  // A name with a folder in it, such as "sub/a.doc", differs from its last part "a.doc" and is
  // refused. Two dots come through that comparison unchanged and need a test of their own.
  if (name.isEmpty() || QFileInfo(name).fileName() != name || name == QStringLiteral("..")) return;
  const QString path = QDir(RegG->fDataLocation).filePath(name);
  // A folder, or a file deleted since the list was built, is passed over without a message.
  if (!QFileInfo(path).isFile()) return;
  // The picker's choice decides which message a failure brings; the program itself comes from the
  // desktop's setting for the file.
  switch (PickerItems().Selected()) {
    case 0: WordFileShow(path); break;
    case 1: ExcelFileShow(path); break;
    case 2: PDFFileShow(path); break;
    default: break;
  }
}

bool WordFileShow(const QString& AFile) { return OpenCopy(AFile, QStringLiteral("You require Word to use this feature.")); }

bool ExcelFileShow(const QString& AFile) {
  return OpenCopy(AFile, QStringLiteral("You require Excel to use this feature."));
}

bool PDFFileShow(const QString& AFile) {
  return OpenCopy(AFile, QStringLiteral("You require an Acrobat Reader to use this feature."));
}

void AsgDblClickDisplayQV(int ACol, int ARow) {
  TDblClickGlobalsQV globals;
  const TTaskQV task = Task();
  // The second form runs under GRClassListClass or GRClassListASG, and a double click under those
  // two tasks does nothing. Without their branch it would fall through to the supplementary list.
  if (ListsQV::OpensClassLists(task)) {
    ClassListsDblClick();
  } else if (task == GRClassListClass || task == GRClassListASG) {
  } else if (task == GRBulletinsInWord) {
    if (ARow > 0) ShowBulletinInWord();
  } else if (task == GRViewFiles) {
    if (ARow > 0) ViewFilesDblClick(ARow);
  } else {
    GlobalColumn = ACol;
    SuppList();
    // The pane may not exist even after the call, so it is tested before being brought to the
    // front.
    if (TSuppListF* pane = GetSuppList()) pane->raise();
  }
}

// Has to run before the first double click on the grid, as it puts the handler into the rules the
// grid uses for the QV viewer.
void InstallDblClickQV() {
  GridRules(QV).AsgDblClickDisplay = [](int ACol, int ARow) { AsgDblClickDisplayQV(ACol, ARow); };
}
