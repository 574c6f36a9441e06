/*
 * Fills the two grids used to allocate replacement teachers. The upper grid collects, session by
 * session, the lessons, yard duties and activity places of the active day that need cover, then
 * sorts them; the lower grid lists the teachers free at one session with their figures and a rank.
 * Cells hold text, and hidden columns carry the ids and sort numbers that later steps read back.
 * The lower grid takes the yard duty area and the class from the selected row of the upper one, so
 * the column layout and texts of the upper grid matter to both. CalculateIndex() must run before
 * the lower rows are written.
 */
#include "daily/lists/replacement_grids_do.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/the_number.h"
#include "daily/lists/session_header_rows_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/activity_queries_do.h"
#include "daily/model/calendar_activity_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/room_status_do.h"
#include "daily/model/students_at_period_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/cell_look_common_td.h"
#include "timetable/lists/list_methods_students.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/frame/task_routines.h"

// Offset from the current session number to the session the lower grid shows; 0 shows the current
// session itself.
int DPReplacementsPeriodIndex = 0;

// Calls AVisit for each additional teacher of the activities that run on the active date and cover
// the session, in list order. Without an activity list or calendar nothing is visited. The lists
// are being walked during the call, so AVisit must not add to them or remove from them.
void ForEachActivityPlaceholder(TPeriodYardDutySessionTD* ASession,
                                const std::function<void(TStudentActivityDO*, TDayActivityDO*, TTeacherTT*)>& AVisit) {
  const TStudentActivityDOList* activities = StudentActivityList();
  if (!activities || !CalDO) return;
  for (int k = 0; k < activities->Count(); ++k) {
    auto* activity = static_cast<TStudentActivityDO*>(activities->Items(k));
    if (!activity->IfOnActiveDate()) continue;
    TDayActivityDO* day = activity->DayActivityObjFromDate(CalDO->GetActiveDate());
    // A count below 1 skips the activity even if its list of additional teachers still holds
    // entries.
    if (!day || day->fAddTeachers < 1 || !day->HasPeriodYarddutySession(ASession)) continue;
    for (TTeacherTT* placeholder : day->_ListAdditionalTeachers) AVisit(activity, day, placeholder);
  }
}

namespace {

// Also serves as a marker: the upper grid's final colouring recognises a composite row by finding
// this colour in the replacement teacher's cell.
constexpr TColor kComposite = 0xA0AEC2;
constexpr TColor kAllocated = 0xA99BE1;

// Negative order numbers become "0" as well, so the key columns hold a plain number that sorts
// before any real position.
QString OrderNoText(const TBaseName* ARecord) {
  const int no = TBaseName::OrderNoOf(ARecord);
  return QString::number(no > 0 ? no : 0);
}

QString TeacherText(const TTeacherTT* ATeacher) { return ATeacher ? ATeacher->NameListFormat() : QString(); }

// A dynamic_cast of null yields null, so a replacement without a teacher counts as not being an
// emergency teacher.
bool IsEmergencyTeacher(const TTeacherTT* ATeacher) { return dynamic_cast<const TEmergencyTeacherDO*>(ATeacher) != nullptr; }

// Keeps the order of the teacher list and drops records that are not daily teachers. The result is
// a new list on each call, so code that pairs it with values by position must hold on to one copy.
QList<TTeacherDO*> DailyTeachers() {
  QList<TTeacherDO*> teachers;
  if (const TTeacherTDList* list = TeacherList())
    for (TTeacherTD* t : list->Records())
      if (TTeacherDO* teacher = AsTeacherDO(t)) teachers << teacher;
  return teachers;
}

// ---- the upper grid ------------------------------------------------------------------------------------

struct TTopRows {
  TAdvStringGrid* asg;
  // Number of the last row written. Row 0 holds the headings, so 0 also means that nothing has
  // been listed.
  int last = 0;
  bool sites = false;
  bool showComposites = true;

  // Moves on before returning, so the first call gives row 1, and has the grid's row count checked
  // before the caller writes into the new row.
  int Next() {
    ++last;
    sgRowCountCheck(asg, last);
    return last;
  }
};

// The replacement's cells: teacher (or "Not Required"), load, count, note, key columns.
void WriteReplacement(TAdvStringGrid* asg, int row, const TTeacherReplacementDO* rep, int ANoRepLoad, bool AYardDuty,
                      bool AActivity) {
  using namespace ReplacementsTop;
  // Without a replacement record the teacher cell stays as it is and the load falls back to that
  // of the session or duty. Activities also get "0" in the two key cells, since nothing below is
  // reached.
  if (!rep) {
    asg->SetCells(Load, row, DecimalWrite(ANoRepLoad));
    if (AActivity) {
      asg->SetCells(13, row, "0");
      asg->SetCells(IsEmergency, row, "0");
    }
    return;
  }
  const bool notRequired = rep->fNotRequired;
  asg->SetCells(ReplacementTeacher, row, notRequired ? QStringLiteral("Not Required") : TeacherText(rep->fReplacementTeacher));
  // A yard duty or activity marked as not required shows its own load and no count. A lesson so
  // marked still shows the load and count stored in its replacement.
  const bool plain = (AYardDuty || AActivity) && notRequired;
  asg->SetCells(Load, row, DecimalWrite(plain ? ANoRepLoad : rep->fLoad));
  if (!plain) asg->SetCells(Count, row, DecimalWrite(rep->fCount));
  asg->SetCells(Notes, row, rep->fNote);
  // A replacement marked as not required gets "0" even when it still has a teacher, so the key
  // agrees with the "Not Required" text.
  asg->SetCells(13, row, notRequired ? QStringLiteral("0") : OrderNoText(rep->fReplacementTeacher));
  // The id is written for any replacement record, with or without a teacher; an empty cell later
  // means that there is no record and so no count to edit.
  asg->SetCells(RepId, row, rep->GetGuid());
  if (AYardDuty && notRequired)
    asg->SetCells(IsEmergency, row, QString());
  else
    asg->SetCells(IsEmergency, row, IsEmergencyTeacher(rep->fReplacementTeacher) && !notRequired ? "1" : "0");
}

void WriteSessionKeys(TAdvStringGrid* asg, int row, const TPeriodYardDutySessionTD* session, int ASessionNo) {
  using namespace ReplacementsTop;
  // Writes the visible session name and two hidden numbers: the 1-based place of the session in
  // the day, and its order number, which the sort by period uses.
  asg->SetCells(Period, row, PeriodYardDutyNameAndLoad(session));
  asg->SetCells(SessionPos, row, QString::number(ASessionNo));
  asg->SetCells(PeriodOrderNo, row, QString::number(session->GetOrderNo()));
  if (asg->BalloonEnable()) asg->AddBalloon(Period, row, QString(), session->NameFormat(1));
}

// The room text of a room at a lesson or activity place, with its seat check; blue when not the timetabled room.
void WriteRoom(TTopRows& rows, int row, const TRoomTD* room, bool AOriginal, int AStudents, bool ASite) {
  TAdvStringGrid* asg = rows.asg;
  QString text = TRoomTD::NameListFormatOf(room);
  // The site is added only when the caller asks for it and there is more than one site, as in a
  // room text followed by " #2".
  if (room && ASite && rows.sites) text += " #" + QString::number(room->GetSiteNo());
  // Without a room there is no deficit. A positive one is shown three ways: an asterisk, bold type
  // and a comment with the number of missing seats.
  const int deficit = room ? room->SeatDeficit(AStudents) : 0;
  if (deficit > 0) {
    text += "  *";
    asg->SetFontStyles(ReplacementsTop::Room, row, TFontStyles(fsBold));
    asg->AddComment(ReplacementsTop::Room, row, "Seat deficit: " + QString::number(deficit));
  }
  asg->SetCells(ReplacementsTop::Room, row, text);
  asg->SetFontColors(ReplacementsTop::Room, row, AOriginal ? clBlack : clBlue);
}

// Writes one row for either a lesson or a yard duty and returns its number. A null classStatus
// selects the yard duty, in which case yardStatus and its duty must be set. The status needs a
// teacher in both cases, because the code is read from it directly.
int SetClassReplacementListing2(TTopRows& rows, TChangeStatus* status, TClassChangeStatus* classStatus,
                                bool AComposite, int ASessionNo, TYardDutyChangeStatus* yardStatus) {
  using namespace ReplacementsTop;
  TAdvStringGrid* asg = rows.asg;
  TPeriodYardDutySessionTD* session = status->fPeriodYardDutySession;
  const int row = rows.Next();
  WriteSessionKeys(asg, row, session, ASessionNo);
  TTeacherDO* teacher = status->fTeacher;
  asg->SetCells(AbsentTeacher, row, TeacherText(teacher));
  asg->SetCells(11, row, OrderNoText(teacher));
  asg->SetCells(ActTchrCode, row, teacher->GetCode());
  asg->SetCells(21, row, "0");
  if (classStatus) {
    TClassTD* cls = classStatus->fClass;
    const TPeriodTD* period = session->GetPeriod();
    const TRollClassTD* roll = cls->GetClassGroup() ? cls->GetClassGroup()->GetRollClass() : nullptr;
    const TRoomStatusList* rooms = RoomStatusList();
    // A room status for the class and session takes precedence, as it knows of room changes;
    // without one the room comes from the class's timetable.
    TRoomStatusDO* roomStatus = rooms ? rooms->RoomStatusFromClassAndPeriod(cls, session) : nullptr;
    bool original = false;
    TRoomTD* room = roomStatus ? TRoomStatusDO::CurrentRoom(roomStatus, cls, false, false, original)
                               : cls->RoomFromPeriod(period);
    WriteRoom(rows, row, room, roomStatus && original, cls->GetNoStudentsTimetabledLesson(), true);
    asg->SetCells(Class, row, TClassNameTD::NameListFormatOf(cls->ClassNameFromPeriod(period)));
    asg->SetCells(RollClass, row, TBaseName::CodeOf(roll));
    asg->SetCells(Students, row, QString::number(NoStudentsInClassAtPeriod(cls, period)));
    asg->SetCells(ClassNo, row, cls->GroupRowID());
    asg->SetCells(12, row, QString::number(cls->GetClassRow()));
    asg->SetCells(ActId, row, classStatus->fDayActivityID);
    asg->SetCells(19, row, OrderNoText(roll));
    const TTeacherReplacementDO* rep = classStatus->fReplacement;
    WriteReplacement(asg, row, rep, session->Load(), false, false);
    // Set only when a composite class has a replacement record. Rows without a record are kept
    // from count editing by their empty RepId.
    asg->SetCells(IsComposite, row, rep && AComposite ? "1" : "0");
    // The shading from Room to AbsentTeacher marks all lessons of a teacher whose session has
    // composite classes, the main class included. The replacement cell is shaded only in the rows
    // of the composite classes themselves.
    const bool shaded = rows.showComposites && status->fActiveCompositeClassList &&
                        !status->fActiveCompositeClassList->IsEmpty();
    for (int col = Room; col <= AbsentTeacher; ++col) asg->SetColors(col, row, shaded ? kComposite : clWindow);
    asg->SetColors(ReplacementTeacher, row, AComposite ? kComposite : clMoneyGreen);
  } else {
    const TYardDutyTD* duty = yardStatus->fYardDuty;
    // Must stay the plain list name of the area, without additions: the lower grid finds the area
    // again by this text.
    asg->SetCells(Room, row, duty->GetArea() ? duty->GetArea()->NameListFormat() : QString());
    asg->SetCells(ClassNo, row, duty->GetGuid());
    asg->SetCells(12, row, QString::number(session->GetOrderNo()));
    // Takes the place of a roll class order number. Yard duties get 10000 and activities 1000, so
    // within a period lessons with smaller numbers come first, then activities, then yard duties.
    asg->SetCells(19, row, "10000");
    asg->SetCells(IsComposite, row, "0");
    WriteReplacement(asg, row, yardStatus->fReplacement, duty->GetLoad(), true, false);
  }
  return rows.last;
}

// Writes one row for an activity place that needs a teacher. A null rep is looked up here from the
// codes of placeholder and activity and the session; if none is found the row is still written, as
// an open place.
int SetActivityReplacementListing(TTopRows& rows, TStudentActivityDO* activity, TDayActivityDO* day,
                                  TTeacherTT* placeholder, TTeacherReplacementDO* rep,
                                  TPeriodYardDutySessionTD* session, int ASessionNo) {
  using namespace ReplacementsTop;
  TAdvStringGrid* asg = rows.asg;
  if (!rep)
    rep = TeacherReplacementObjFromRefTeacherCodePeriodYardDutySessionAndActivityCode(placeholder->GetCode(),
                                                                                      activity->GetCode(), session);
  const int row = rows.Next();
  WriteSessionKeys(asg, row, session, ASessionNo);
  // A placeholder linked to a room brings its own room and students. Otherwise the day's default
  // room is used with all students of the day, so the seat check and the Students cell follow the
  // same choice.
  const TLinkedTeacherRoomsDO* link = day->LinkedTeacherRoomsDOobjFromTeacher(placeholder);
  bool original = false;
  TRoomTD* room = nullptr;
  int students = int(day->_ListStudents.size());
  if (link) {
    room = link->RoomFromPeriodYardDutySession(session, original);
    students = int(link->_ListStudents.size());
  } else {
    room = day->GetDefaultRoom(placeholder, session, original);
  }
  WriteRoom(rows, row, room, room && original, students, false);
  asg->SetCells(Class, row, activity->NameListFormat());
  asg->SetCells(RollClass, row, "Student Activity");
  asg->SetCells(AbsentTeacher, row, TeacherText(placeholder));
  asg->SetCells(Students, row, QString::number(students));
  asg->SetCells(11, row, OrderNoText(placeholder));
  asg->SetCells(12, row, "1000");
  asg->SetCells(ActId, row, activity->GetGuid());
  asg->SetCells(ActTchrCode, row, placeholder->GetCode());
  asg->SetCells(19, row, "1000");
  asg->SetCells(21, row, day->GetGuid());
  WriteReplacement(asg, row, rep, session->Load(), false, true);
  // WriteReplacement returns before the RepId cell when there is no record, so it is emptied here.
  if (!rep) asg->SetCells(RepId, row, QString());
  return rows.last;
}

// A record alone is not enough: one that holds just a note, or is marked as not required without a
// teacher, still counts as open.
bool HasTeacher(const TTeacherReplacementDO* rep) { return rep && rep->fReplacementTeacher; }

// Adds the rows of one session: for each teacher the lessons, then the composite classes, then the
// yard duty, and after all teachers the activity places. With the setting for open places only,
// those that already have a replacement teacher are left out.
void CollectSession(TTopRows& rows, TPeriodYardDutySessionTD* session, int ASessionNo) {
  const TRegD* reg = RegD();
  const bool onlyOpen = reg->fDPReplacementsNoReplacementsOnly;
  const TPeriodTD* period = session->GetPeriod();
  for (TTeacherDO* teacher : DailyTeachers()) {
    TChangeStatus* status = teacher->ChangeStatus(session, true);
    // A teacher's duties need cover for one of three reasons: an absence, an activity that day, or
    // a replacement being taken elsewhere. A status with none of them is passed over.
    if (!status || !(status->fAbsenceReason || !status->fDayActivityID.isEmpty() || status->IsTakingAReplacement()))
      continue;
    auto listClasses = [&](const TClassStatusDictionary* list, bool AComposite) {
      if (!list) return;
      for (TClassChangeStatus* classStatus : list->Values()) {
        if (onlyOpen && HasTeacher(classStatus->fReplacement)) continue;
        // Unsupervised classes need no teacher at this period, so they are left out whether
        // composite or not.
        if (TUnsupervisedClassDOList::ContainsClass(UnsupervisedClassList(), classStatus->fClass, period)) continue;
        // A class that is itself at an activity has no lesson to cover. The test applies to the
        // main classes only.
        if (!AComposite && !DayActivityIDFromClassToday(classStatus->fClass, session).isEmpty()) continue;
        SetClassReplacementListing2(rows, status, classStatus, AComposite, ASessionNo, nullptr);
      }
    };
    listClasses(status->fActiveClassList.get(), false);
    if (rows.showComposites) listClasses(status->fActiveCompositeClassList.get(), true);
    if (TYardDutyChangeStatus* yard = status->fYardDuty.get())
      if (yard->fYardDuty && !yard->fYardDutyCancellation && !(onlyOpen && HasTeacher(yard->fReplacement)))
        SetClassReplacementListing2(rows, status, nullptr, false, ASessionNo, yard);
  }
  ForEachActivityPlaceholder(session, [&](TStudentActivityDO* activity, TDayActivityDO* day, TTeacherTT* placeholder) {
    TTeacherReplacementDO* rep = TeacherReplacementObjFromRefTeacherCodePeriodYardDutySessionAndActivityCode(
        placeholder->GetCode(), activity->GetCode(), session);
    if (onlyOpen && HasTeacher(rep)) return;
    SetActivityReplacementListing(rows, activity, day, placeholder, rep, session, ASessionNo);
  });
}

// Sort keys of the upper grid for the chooser's text.
std::vector<TSortIndex> TopSortKeys(const TAdvStringGrid* asg, const QString& AChoice) {
  // Sorting by period orders by session, then roll class, then class row, with the class and
  // absent teacher as tie breakers. The numbers are grid columns, so moving a column means
  // changing these keys too.
  if (AChoice == QLatin1String("1. Sort by Period")) return {{18}, {19}, {12}, {2}, {4}};
  if (AChoice == QLatin1String("4. Sort by Roll Class")) return {{19}, {18}, {4}};
  std::vector<TSortIndex> keys;
  // Other choices are matched by the heading after "Sort by ", which is 8 characters long. "Sort
  // by Room" leaves "Room", found in column 1, so the keys become 1, 18 and 4. The headings must
  // therefore be in row 0 before this is called.
  const int at = AChoice.indexOf(QLatin1String("Sort by "));
  const QString name = at >= 0 ? AChoice.mid(at + 8).trimmed() : QString();
  for (int col = 0; col < ReplacementsTop::ColCount && !name.isEmpty(); ++col)
    if (asg->Cells(col, 0) == name) {
      keys.push_back({col});
      break;
    }
  // These keys are added whether or not a heading matched, so an unknown choice still sorts by
  // period and absent teacher.
  keys.push_back({18});
  keys.push_back({4});
  return keys;
}

// ---- the lower grid ------------------------------------------------------------------------------------

QString Hundredths(int AValue) { return DecimalWrite(AValue); }

// Only a number above 0 is coloured. "0", "-1", "NA" and an empty cell stay white, because they
// are either not positive or not numbers.
TColor NumericCellColour(const QString& AText, TColor AColour) {
  bool ok = false;
  const double value = AText.toDouble(&ok);
  return !AText.isEmpty() && AText != QLatin1String("Nil") && ok && value > 0 ? AColour : clWhite;
}

// With AFaculty true only the faculty of the class counts. With false the teacher may belong to
// any faculty of the same group, and a faculty without a group is judged alone. A class without a
// faculty matches nobody.
bool TeacherInFacultyOf(const TTeacherTD* ATeacher, const TClassTD* AClass, const TPeriodTD* APeriod, bool AFaculty) {
  const TClassNameTD* name = AClass ? const_cast<TClassTD*>(AClass)->ClassNameFromPeriod(APeriod) : nullptr;
  const TFacultyTD* faculty = name ? name->GetFaculty() : nullptr;
  if (!faculty) return false;
  if (AFaculty) return faculty->ContainsTeacher(ATeacher);
  const TFacultyGroupTD* group = faculty->GetFacultyGroup();
  if (!group) return faculty->ContainsTeacher(ATeacher);
  if (const TFacultyTDList* faculties = FacultyList())
    for (const TFacultyTD* other : faculties->Records())
      if (other->GetFacultyGroup() == group && other->ContainsTeacher(ATeacher)) return true;
  return false;
}

}  // namespace

// Works in a fixed order: headings first, as the sort choice is matched against them, then the
// rows, the sort, the column widths and at last the colours that depend on the finished cells.
void ListDPAllocateTeacherReplacementsTop(TAdvStringGrid* asg) {
  using namespace ReplacementsTop;
  if (!asg) return;
  const TRegD* reg = RegD();
  sgClear(asg);
  asg->SetColCount(ColCount);
  asg->SetRowCount(2);
  const QStringList headings = {"Period",   "Room",       "Class",       "Roll Class", "Absent Teacher", "Replacement Teacher",
                                "Load",     "Count",      "Students",    "Notes",      "ClassNo10",      "ClssNmNo11",
                                "TchrNoA12", "TchrNoR13", "PrdYD14",     "RepID",      "ActID",          "ActTchrCode",
                                "PeriodOrderNo", "RCOrderNo", "IsEmergency", "IsExtra", "IsComposite"};
  for (int col = 0; col < ColCount; ++col) asg->SetCells(col, 0, headings[col]);
  TTopRows rows{asg};
  rows.showComposites = TRegD::GetDOShowCompositeClasses(reg);
  const TRoomTDList* roomList = RoomList();
  rows.sites = roomList && roomList->NoSites() > 1;
  asg->SetBalloonEnable(reg->fDPAllocateTeacherReplacementsShowBalloon);
  const QList<TPeriodYardDutySessionTD*> sessions = DaySessions();
  for (int k = 0; k < sessions.size(); ++k) CollectSession(rows, sessions[k], k + 1);
  // Nothing was collected, so the legend goes and the message replaces the rows; sorting and
  // sizing are skipped.
  if (rows.last == 0) {
    LookTD::LegendRemove(1);
    sgNilData(asg, "There are no absent teachers requiring replacement teachers to be assigned.");
    return;
  }
  asg->SetFixedRows(1);
  asg->SetFixedCols(1);
  asg->SetRowCount(rows.last + 1);
  // The listed columns are compared as numbers; as text "10" would come before "9".
  SortNumeric(asg, TopSortKeys(asg, reg->fDPReplacementsSortTeacherTop), {6, 7, 8, 11, 12, 13, 14, 18, 19});
  sgAutoSizeColumns(asg);
  // Width 0 hides the key columns but leaves their cells readable for the sort and the lower grid.
  // It has to follow the automatic sizing, which would otherwise set the widths again.
  for (int col = ClassNo; col < ColCount; ++col) asg->SetColWidths(col, 0);
  if (!reg->fIncludeRollClasses) asg->SetColWidths(RollClass, 0);
  const TColor fixed = asg->FixedColor();
  for (int row = 1; row <= rows.last; ++row) {
    // Yard duty and activity rows were not coloured when written and get their colour here, while
    // composite rows keep theirs.
    if (asg->Colors(ReplacementTeacher, row) != kComposite) asg->SetColors(ReplacementTeacher, row, clMoneyGreen);
    // The count can be edited only when a replacement record exists, its cell shows a text and the
    // row is not composite. The colour tells the two cases apart.
    const bool countEditable = !asg->Cells(RepId, row).isEmpty() && !asg->Cells(ReplacementTeacher, row).isEmpty() &&
                               asg->Cells(IsComposite, row) != QLatin1String("1");
    asg->SetColors(Count, row, countEditable ? clInfoBk : fixed);
    asg->SetColors(Notes, row, clInfoBk);
    asg->SetColors(Load, row, fixed);
    asg->SetColors(Students, row, fixed);
  }
  if (rows.showComposites)
    LookTD::Legend(1, QStringLiteral("Composite class"), kComposite, clBlack);
  else
    LookTD::LegendRemove(1);
}

void ListCurrentClassStudents(TAdvStringGrid* asg, const TPeriodYardDutySessionTD* ASession) {
  // Without a grid, a current class or a session the grid is left as it was.
  if (!asg || !TheClassDOObj || !ASession) return;
  auto* list = new QList<TStudentTT*>;
  for (TStudentTD* student : StudentListInClassDO(TheClassDOObj, ASession->GetPeriod())) list->append(student);
  ListStudentList(asg, list, RegD()->fStudentNamesSeparateColumns, true);
}

// Sorts with the given columns compared as numbers and leaves other columns in the style the grid
// passes in.
void SortNumeric(TAdvStringGrid* asg, const std::vector<TSortIndex>& AKeys, const QSet<int>& ANumeric) {
  // The temporary handler refers to ANumeric, which may not outlive this call, so the previous
  // handler has to be put back after sorting.
  const auto previous = asg->OnGetFormat;
  asg->OnGetFormat = [&ANumeric](int col, TSortStyle& style) {
    if (ANumeric.contains(col)) style = ssNumeric;
  };
  asg->SortByColumns(AKeys);
  asg->OnGetFormat = previous;
}

// Rounds to the nearest whole number and a half to the even neighbour: 2.5 gives 2, 3.5 gives 4
// and -2.5 gives -2.
int RoundHalfEven(double AValue) {
  const double floor = std::floor(AValue);
  const double fraction = AValue - floor;
  if (fraction > 0.5) return int(floor) + 1;
  if (fraction < 0.5) return int(floor);
  return std::fmod(floor, 2.0) == 0 ? int(floor) : int(floor) + 1;
}

// Gives a teacher's claim to the next replacement; higher means sooner. With priority 1, load 200
// and nothing else the result is 1/21, about 0.048. In lieu 100 adds 10 * 10000, so replacements
// still owed far outweigh load and priority.
double RankingValue(const TRankingFigures& f) {
  const int loadTenths = RoundHalfEven(f.load / 10.0);
  const int inLieuTenths = RoundHalfEven(f.inLieu / 10.0);
  const int cycleLeft = RoundHalfEven((f.cycleLimit - f.cycleCount) / 10.0);
  const int overallLeft = RoundHalfEven((f.overallLimit - f.totalCount) / 10.0);
  const int uncountedTenths = RoundHalfEven(f.uncountedLeft / 10.0);
  // A zero priority or a used-up limit lowers the priority to 0.1 instead of removing the teacher.
  // Rounding comes first: with a limit of 500 and a count of 496, 0.4 rounds to 0 and the limit
  // counts as reached.
  double priority = f.priority;
  // A limit below 0 is no limit.
  if (priority == 0 || (f.cycleLimit >= 0 && cycleLeft <= 0) || (f.overallLimit >= 0 && overallLeft <= 0))
    priority = 0.1;
  const qint32 bracket = qint32(inLieuTenths) * 10000 + qint32(uncountedTenths) * 10;
  // One is added so that a load of 0 divides by 1; a rounded load of -1 would give 0 and is
  // replaced by 1.
  const int divisor = loadTenths + 1 == 0 ? 1 : loadTenths + 1;
  return (1.0 / divisor) * priority + bracket;
}

// Turns the ranking values into fIndex, where a smaller number is better. The best value must be
// known first, hence two passes over the same list. Values of 100000.5 and 0.05 become 1 and
// 100001.45.
void CalculateIndex() {
  const TTeacherStatistics* stats = TeacherStatistics();
  const QList<TTeacherDO*> teachers = DailyTeachers();
  std::vector<double> values;
  values.reserve(size_t(teachers.size()));
  double best = 0;
  for (TTeacherDO* teacher : teachers) {
    const QString code = teacher->GetCode();
    TRankingFigures f;
    f.load = stats->GetTeachersLoad(code);
    f.inLieu = stats->GetTeachersInLieu(code);
    f.uncountedLeft = stats->GetTeachersCycleUncount(code);
    f.cycleLimit = teacher->GetCycleLimit();
    f.cycleCount = stats->GetTeacherCycleCount(code);
    f.overallLimit = teacher->GetOverallLimit();
    f.totalCount = stats->GetTeachersTotalCount(code);
    f.priority = teacher->fPriority;
    values.push_back(RankingValue(f));
    best = std::max(best, values.back());
  }
  for (int k = 0; k < teachers.size(); ++k) teachers[k]->fIndex = best - values[size_t(k)] + 1;
}

// Finds a column by its exact heading, since the positions shift with the number of sessions and
// the last ten days. Gives -1 for a null grid or an unknown heading.
int BtmColumn(const TAdvStringGrid* asg, const QString& AHeading) {
  if (!asg) return -1;
  for (int col = 0; col < asg->ColCount(); ++col)
    if (asg->Cells(col, 0) == AHeading) return col;
  return -1;
}

// Has the one-parameter form that the routine lookup needs, and fills the grid for the session
// offset kept in DPReplacementsPeriodIndex.
void ListDPAllocateTeacherReplacementsBtm(TAdvStringGrid* asg) {
  ListDPAllocateTeacherReplacementsBtm(asg, DPReplacementsPeriodIndex, true);
}

void ListDPAllocateTeacherReplacementsBtm(TAdvStringGrid* asg, int AOffset, bool) {
  if (!asg) return;
  const QList<TPeriodYardDutySessionTD*> sessions = DaySessions();
  // A day without sessions leaves the grid as it is, and the index arithmetic below can rely on n
  // being at least 1.
  if (sessions.isEmpty()) return;
  const TRegD* reg = RegD();
  const int n = int(sessions.size());
  const int L = reg->fShowLast10 ? 10 : 0;
  // Sessions take columns 1 to n and the figures follow. With 6 sessions and the last ten days
  // shown, colCU is 15, the days take 16 to 25, colTC is 26 and colCount 36; without them colTC is
  // 16 and colCount 26.
  const int colTotal = n + 1, colTeacher = n + 2, colIndex = n + 3, colInLieu = n + 4, colCycle = n + 5,
            colUR = n + 6, colC = n + 7, colU = n + 8, colCU = n + 9, colTC = n + L + 10, colCL = n + L + 11,
            colOL = n + L + 12, colEmerg = n + L + 13, colNo = n + L + 14, colIndexTotal = n + L + 15,
            colIsEmergency = n + L + 16, colOrder = n + L + 17, colCategory = n + L + 18, colSubIndex = n + L + 19;
  const int colCount = n + L + 20;

  sgClear(asg);
  asg->SetColCount(colCount);
  asg->SetRowCount(2);
  asg->SetFixedRows(1);
  asg->SetFixedCols(1);
  asg->SetCells(0, 0, "Period");
  const bool balloons = reg->fDPAllocateTeacherReplacementsShowBalloon;
  asg->SetBalloonEnable(balloons);
  // Adds a balloon only when its text differs from the cell and the cell has none yet. The first
  // balloon therefore wins, and the later general passes only fill gaps.
  auto AddBalloon = [asg, balloons](int col, int row, const QString& text) {
    if (balloons && text != asg->Cells(col, row) && !asg->HasBalloon(col, row)) asg->AddBalloon(col, row, QString(), text);
  };
  sgPeriodYardDutySessionTopRow(asg, 1);
  // Set again after the session headings, so the figure columns exist whatever width that call
  // leaves.
  asg->SetColCount(colCount);
  const struct {
    int col;
    const char* heading;
    const char* balloon;
  } headings[] = {
      {colTotal, "Total", "Total timetabled load for the selected date"},
      {colTeacher, "Available Teacher", "Teacher available to take replacement for the selected period"},
      {colIndex, "Index", "Prioritised ranking for this period"},
      {colInLieu, "In Lieu", "Replacements remaining due to cancelled lessons for the selected date"},
      {colCycle, "U/Cy", "Uncounted replacements remaining for the cycle"},
      {colUR, "UR", "Total uncounted replacements remaining for the selected date (In Lieu + U/Cy)"},
      {colC, "C", "Counted replacements allocated for the selected date"},
      {colU, "U", "Uncounted replacements allocated for the selected date"},
      {colCU, "C+U", "Total replacements allocated for the selected date"},
      {colTC, "TC", "Total counted replacements allocated in this file"},
      {colCL, "CL", "Counted replacements remaining for the current cycle"},
      {colOL, "OL", "Counted replacements remaining in this file"},
      {colEmerg, "Emerg", nullptr},
      {colNo, "TchrNo", nullptr},
      {colIndexTotal, "IndexTotal", nullptr},
      {colIsEmergency, "IsEmergency", nullptr},
      {colOrder, "OrderNo", nullptr},
      {colCategory, "Category", nullptr},
      {colSubIndex, "SubIndex", nullptr},
  };
  for (const auto& h : headings) {
    asg->SetCells(h.col, 0, h.heading);
    if (h.balloon) AddBalloon(h.col, 0, h.balloon);
  }
  const QString kind = reg->fShowLast10Uncounted ? "Last 10 Days (Uncounted)" : "Last 10 Days (Counted)";
  if (L) {
    for (int k = 0; k < 10; ++k) {
      asg->SetCells(colCU + 1 + k, 0, reg->fShowLast10Uncounted ? "Last 10 Days (Uncounted)" : "Last 10 Days");
      AddBalloon(colCU + 1 + k, 0, kind);
    }
    // The ten day columns share one merged heading; each still has its own cells and balloons.
    asg->MergeCells(colCU + 1, 0, 10, 1);
  }

  const int number = std::max(1, GetTheNumber(lnPeriodYardDutySessionDayDO));
  // The session number counts from 1 and the index from 0. With number 3, offset 1 and 6 sessions
  // the index is 3; an offset of 9 would give 11 and is held at 5.
  const int index = std::clamp(number - 1 + AOffset, 0, n - 1);
  TPeriodYardDutySessionTD* selected = sessions[index];
  const QString caption = PeriodYardDutyNameAndLoad(selected);
  const TRoomTDList* roomList = RoomList();
  const bool sites = roomList && roomList->NoSites() > 1;

  // The upper grid's selected row: its yard-duty area and its lesson's class.
  TAdvStringGrid* top = nullptr;
  // The upper grid is reached through a registered routine. If that is not there, top stays null
  // and the area filter and faculty colours are simply not applied.
  if (const auto grid = TaskRoutine<TAdvStringGrid*()>(QStringLiteral("TDPReplacementsF.asgTop"))) top = grid();
  const TYardDutyAreaTD* area = nullptr;
  const TClassTD* topClass = nullptr;
  // Row 0 is the heading, and the selection may lie outside the rows, so both ends are checked
  // before any cell is read.
  if (top && top->Row() > 0 && top->Row() < top->RowCount()) {
    if (const TYardDutyAreaTDList* areas = YardDutyAreaList())
      area = static_cast<const TYardDutyAreaTD*>(
          areas->ObjectFromNameListFormat(top->Cells(ReplacementsTop::Room, top->Row())));
    // This cell holds the class key for lessons but the duty's id for yard duties, and activities
    // leave it unwritten.
    const QString key = top->Cells(ReplacementsTop::ClassNo, top->Row());
    if (!key.isEmpty()) topClass = ClassObjFromClassGroupRowID(key);
  }

  // Must come before the teacher rows, which write fIndex into IndexTotal.
  CalculateIndex();
  const TTeacherStatistics* stats = TeacherStatistics();
  int row = 0;
  int highestEmergency = 0;
  // Emergency teachers are passed with a null teacher. AEmergency must then be true, since the
  // other branch reads the limits from the teacher.
  auto WriteStatistics = [&](int r, const QString& code, bool AEmergency, const TTeacherDO* teacher) {
    const int inLieu = stats->GetTeachersInLieu(code), cycle = stats->GetTeachersCycleUncount(code);
    const int c = stats->GetTeachersCurrentCount(code), u = stats->GetTeachersCurrentUncount(code);
    asg->SetCells(colTotal, r, Hundredths(stats->GetTeachersLoad(code)));
    asg->SetCells(colInLieu, r, Hundredths(inLieu));
    asg->SetCells(colCycle, r, Hundredths(cycle));
    asg->SetCells(colUR, r, Hundredths(inLieu + cycle));
    asg->SetCells(colC, r, Hundredths(c));
    asg->SetCells(colU, r, Hundredths(u));
    asg->SetCells(colCU, r, Hundredths(c + u));
    if (L) {
      const QList<int> last = reg->fShowLast10Uncounted ? stats->GetTeachersLast10UnCount(code)
                                                        : stats->GetTeachersLast10Count(code);
      // A shorter history is filled up with 0, so all ten cells are written.
      for (int k = 0; k < 10; ++k) asg->SetCells(colCU + 1 + k, r, Hundredths(k < last.size() ? last[k] : 0));
    }
    asg->SetCells(colTC, r, Hundredths(stats->GetTeachersTotalCount(code)));
    if (AEmergency) {
      asg->SetCells(colCL, r, "NA");
      asg->SetCells(colOL, r, "NA");
    } else {
      auto* t = const_cast<TTeacherDO*>(teacher);
      const int cl = t->GetCycleLimit(), ol = t->GetOverallLimit();
      // A limit of -1 means no limit. It stays "-1" until the sort is done, so that the column
      // holds a number to compare, and becomes "NA" afterwards.
      asg->SetCells(colCL, r, cl == -1 ? "-1" : Hundredths(cl - stats->GetTeacherCycleCount(code)));
      asg->SetCells(colOL, r, ol == -1 ? "-1" : Hundredths(ol - stats->GetTeachersTotalCount(code)));
    }
  };
  auto ColourStatistics = [&](int r, bool AEmergency) {
    // Reads the cell texts back, so it has to run after WriteStatistics for the same row.
    for (int col : {colInLieu, colCycle, colUR}) asg->SetColors(col, r, NumericCellColour(asg->Cells(col, r), clMoneyGreen));
    if (!AEmergency)
      for (int col : {colCL, colOL}) asg->SetColors(col, r, NumericCellColour(asg->Cells(col, r), clMoneyGreen));
    QList<int> allocated = {colC, colU, colCU, colTC};
    for (int k = 0; k < L; ++k) allocated << colCU + 1 + k;
    for (int col : allocated) asg->SetColors(col, r, NumericCellColour(asg->Cells(col, r), kAllocated));
  };

  if (TEmergencyTeacherDOList* emergency = EmergencyTeacherList())
    for (int k = 0; k < emergency->Count(); ++k) {
      TEmergencyTeacherDO* teacher = emergency->Item(k);
      if (!teacher->IsFree(selected)) continue;
      ++row;
      sgRowCountCheck(asg, row);
      asg->SetCells(0, row, caption);
      for (int s = 0; s < n; ++s) {
        const QString text = teacher->TeacherStatusDOStr(false, sessions[s]);
        asg->SetCells(s + 1, row, text);
        if (sessions[s]->GetYardDutySession()) asg->SetColors(s + 1, row, clCream);
        // Set after the yard duty colour, so the selected session stands out even when it is a
        // yard duty.
        if (s == index) asg->SetColors(s + 1, row, clMoneyGreen);
        if (balloons && !text.isEmpty()) AddBalloon(s + 1, row, teacher->TeacherStatusDOStr(true, sessions[s]));
      }
      asg->SetCells(colTeacher, row, TeacherText(teacher) + " (Emerg)");
      WriteStatistics(row, teacher->GetCode(), true, nullptr);
      asg->SetCells(colEmerg, row, "True");
      asg->SetCells(colNo, row, teacher->GetGuid());
      // Lies below any fIndex, which is at least 1, so emergency teachers all share rank 1 and the
      // best other teacher then gets 2.
      asg->SetCells(colIndexTotal, row, "0");
      asg->SetCells(colIsEmergency, row, OrderNoText(teacher));
      asg->SetCells(colOrder, row, QString::number(row));
      asg->SetCells(colCategory, row, "0");
      ColourStatistics(row, true);
      highestEmergency = std::max(highestEmergency, teacher->GetOrderNo());
    }

  const bool faculty = reg->fDPShowInFaculty;
  for (TTeacherDO* teacher : DailyTeachers()) {
    if (teacher->IfFree(selected) != TTeacherStatusState::Free) continue;
    // Only for a yard duty session, and only when the upper row names a known area, are teachers
    // dropped who cannot take duty there.
    if (selected->GetYardDutySession() && area && teacher->UnavailableAtYardDutyArea(area)) continue;
    ++row;
    sgRowCountCheck(asg, row);
    asg->SetCells(0, row, caption);
    for (int s = 0; s < n; ++s) {
      TPeriodYardDutySessionTD* session = sessions[s];
      TChangeStatus* status = teacher->ChangeStatus(session, true);
      const QString text = teacher->TeacherStatusDOStr(false, false, false, session, status);
      asg->SetCells(s + 1, row, text);
      // Later assignments win: composite, yard duty, selected session, cancellation, and last an
      // activity or an absence. A selected session with a cancelled lesson is thus yellow, not
      // green. An activity also hides an absence reason.
      TColor colour = clWindow;
      if (status && status->fActiveCompositeClassList && !status->fActiveCompositeClassList->IsEmpty())
        colour = kComposite;
      if (session->GetYardDutySession()) colour = clCream;
      if (s == index) colour = clMoneyGreen;
      if (status && status->HasACancellation()) colour = clYellow;
      if (status && !status->fDayActivityID.isEmpty())
        colour = clSkyBlue;
      else if (status && status->fAbsenceReason)
        colour = TAbsenceReasonDO::GetCounted(status->fAbsenceReason) ? clBlue : clAqua;
      if (colour != clWindow) asg->SetColors(s + 1, row, colour);
      if (!text.isEmpty()) {
        // The long text walks the teacher's classes: made only when balloons show.
        if (balloons) AddBalloon(s + 1, row, teacher->TeacherStatusDOStr(true, true, true, session, status));
        // With several sites the site number follows the text directly, taken from the room of the
        // primary class or, without one, from the yard duty area.
        if (sites) {
          const TRoomTD* room = status && status->fPrimaryClass
                                    ? status->fPrimaryClass->fClass->RoomFromPeriod(session->GetPeriod())
                                    : nullptr;
          const TYardDutyAreaTD* duty = status && status->fYardDuty && status->fYardDuty->fYardDuty
                                            ? status->fYardDuty->fYardDuty->GetArea()
                                            : nullptr;
          if (room) asg->SetCells(s + 1, row, text + QString::number(room->GetSiteNo()));
          else if (duty) asg->SetCells(s + 1, row, text + QString::number(duty->fSiteNo));
        }
      }
    }
    asg->SetCells(colTeacher, row, TeacherText(teacher));
    // The teacher's name is lime when the faculty fits the class selected above and white when
    // not; without such a class it is not coloured.
    if (topClass)
      asg->SetColors(colTeacher, row,
                     TeacherInFacultyOf(teacher, topClass, selected->GetPeriod(), faculty) ? clLime : clWhite);
    WriteStatistics(row, teacher->GetCode(), false, teacher);
    asg->SetCells(colEmerg, row, "False");
    asg->SetCells(colNo, row, teacher->GetGuid());
    // Written with five decimals, and the rank is worked out from this text, so teachers who
    // differ only beyond that share a rank.
    asg->SetCells(colIndexTotal, row, QString::number(teacher->fIndex, 'f', 5));
    asg->SetCells(colOrder, row, QString::number(row));
    asg->SetCells(colCategory, row, "1");
    ColourStatistics(row, false);
  }
  if (row == 0) {
    sgNilData(asg, "There are no teachers available to be assigned.");
    return;
  }
  // Other teachers get a number one above the highest emergency order number, so the first sort
  // key puts them last. With a highest of 4 they get 5; with no emergency teachers all get 1.
  for (int r = 1; r <= row; ++r)
    if (asg->Cells(colEmerg, r) == QLatin1String("False"))
      asg->SetCells(colIsEmergency, r, QString::number(highestEmergency + 1));

  // Dense rank of the index values.
  std::vector<double> distinct;
  // The values come from the cells of both groups. Totals of 0, 0, 1 and 3.5 leave three distinct
  // values and give the ranks 1, 1, 2 and 3, with no gap after the tie.
  for (int r = 1; r <= row; ++r) distinct.push_back(asg->Cells(colIndexTotal, r).toDouble());
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  for (int r = 1; r <= row; ++r) {
    const double value = asg->Cells(colIndexTotal, r).toDouble();
    const auto at = std::lower_bound(distinct.begin(), distinct.end(), value);
    asg->SetCells(colIndex, r, QString::number(int(at - distinct.begin()) + 1));
  }
  asg->SetRowCount(row + 1);
  sgAutoSizeColumns(asg);

  if (L)
    for (int r = 1; r <= row; ++r)
      for (int k = 0; k < 10; ++k) {
        const QString tail = k == 0   ? QStringLiteral(" replacements allocated on selected day")
                             : k == 1 ? QStringLiteral(" replacements allocated 1 day prior to selected day")
                                      : " replacements allocated " + QString::number(k) + " days prior to selected day";
        AddBalloon(colCU + 1 + k, r,
                   asg->Cells(colCU + 1 + k, r) + (reg->fShowLast10Uncounted ? " uncounted" : " counted") + tail);
      }
  for (int r = 1; r <= row; ++r) {
    for (int col = colTotal; col <= colCU; ++col) AddBalloon(col, r, QString());
    if (L)
      for (int col : {colTC, colCL, colOL, colEmerg}) AddBalloon(col, r, QString());
  }
  const struct {
    int col;
    bool shown;
  } optional[] = {{colTotal, reg->fShowTotal}, {colIndex, reg->fShowIndex}, {colInLieu, reg->fShowInLieu},
                  {colU, reg->fShowUC},        {colUR, reg->fShowUCT},      {colCU, reg->fShowCUC},
                  {colCycle, reg->fShowCycle}, {colC, reg->fShowCount},     {colTC, reg->fShowTC},
                  {colCL, reg->fShowCL},       {colOL, reg->fShowOL}};
  // Width 0 hides a figure that is switched off while its cells stay available for sorting. This
  // follows the automatic sizing for the same reason as in the upper grid.
  for (const auto& o : optional)
    if (!o.shown) asg->SetColWidths(o.col, 0);
  for (int col = colEmerg; col <= colSubIndex; ++col) asg->SetColWidths(col, 0);

  // Emergency teachers first, then the chosen column, then insertion order.
  std::vector<TSortIndex> keys = {{colIsEmergency}};
  QString choice = reg->fDPReplacementsSortTeacherBtm;
  // Sorting by teachers adds no column of its own, since the insertion order already follows the
  // teacher list.
  if (!choice.startsWith(QLatin1String("1. Sort by Teachers"))) {
    const int at = choice.indexOf(QLatin1String("Sort by "));
    // "Sort by Index (default)" becomes "Index" once the 8 leading and 10 trailing characters are
    // gone. The name "Teachers" has to be mapped, because the column is headed differently.
    QString name = at >= 0 ? choice.mid(at + 8) : QString();
    if (name.endsWith(QLatin1String(" (default)"))) name.chop(10);
    if (name == QLatin1String("Teachers")) name = QStringLiteral("Available Teacher");
    const int col = name.isEmpty() ? -1 : BtmColumn(asg, name);
    if (col >= 0) {
      // These columns show what a teacher has left to take, so the largest amounts come first; the
      // others sort upwards.
      const bool descending = QStringList{"In Lieu", "U/Cy", "UR", "CL", "OL"}.contains(name);
      keys.push_back({col, descending ? sdDescending : sdAscending});
    }
  }
  // The row number comes last, so rows that are equal in the other keys keep the order in which
  // they were added.
  keys.push_back({colOrder});
  QSet<int> numeric = {colIsEmergency, colOrder, colIndex, colTotal, colInLieu, colCycle, colUR,
                       colC,           colU,     colCU,    colTC,    colCL,     colOL};
  SortNumeric(asg, keys, numeric);
  // Done after sorting, as "NA" could not be compared as a number.
  for (int r = 1; r <= row; ++r)
    for (int col : {colCL, colOL})
      if (asg->Cells(col, r) == QLatin1String("-1")) asg->SetCells(col, r, "NA");
  // Calls the grid directly, because the helper above would refuse an empty balloon on an empty
  // cell: there the text equals the cell.
  if (balloons)
    for (int r = 0; r <= row; ++r)
      for (int col = 0; col < colCount; ++col)
        if ((col <= 1 || r <= 1 || asg->Cells(col, r).isEmpty()) && !asg->HasBalloon(col, r))
          asg->AddBalloon(col, r, QString(), QString());
}
