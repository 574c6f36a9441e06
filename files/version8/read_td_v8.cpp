/*
 * Loads a version-8 timetable file into the global timetable model and notes what could not be
 * carried over. OpenTDFileV8 runs one reader per table in a fixed order, since later tables refer
 * by code, number or position to records made by earlier ones. Readers whose table repeats a
 * parent record on several rows go through it twice: once to create the parents, once to attach
 * the members. They all read the current row of the shared ADOTable, and opening a student options
 * file switches that connection, so it must be set back to adoTD. Student classes come last, from
 * a second opening of the same file.
 */
#include "files/version8/read_td_v8.h"

#include <limits>

#include <QFileInfo>
#include <QUuid>
#include <exception>
#include <functional>

#include "core/messages.h"
#include "core/progress.h"
#include "core/project.h"
#include "core/text_utils.h"
#include "files/version8/files_ado.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/xml_values.h"
#include "options/model/line_so.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// Version-8 loads are a tenth of the model's, faculty limits a hundredth.
constexpr int kLoadScale = 10;
// For example, a stored limit of 5 becomes 500 in the model, where a stored load of 5 becomes 50.
constexpr int kFacultyLimitScale = 100;

// A stored value in the model's scale; one the scale would carry past the integers reads as ADefault.
int Scaled(int AValue, int AScale, int ADefault) {
  // The range is tested by division, before multiplying, because the product itself could
  // overflow. With scale 10 the largest value accepted is 214748364; 214748365 gives the default.
  constexpr int kMax = std::numeric_limits<int>::max();
  return AValue > kMax / AScale || AValue < -kMax / AScale ? ADefault : AValue * AScale;
}
// The default is scaled as well when the read returns it, so it should be 0: a default of -1 would
// come out as -10. Readers that use -1 for "no load stored" read the plain integer and scale it
// only when it is not negative.
int Load(const char* AField, int ADefault) { return Scaled(ADOIntegerRead(AField, ADefault), kLoadScale, ADefault); }
QString Str(const char* AField) { return ADOStringRead(AField); }
int Int(const char* AField, int ADefault) { return ADOIntegerRead(AField, ADefault); }
bool Flag(const char* AField) { return ADOBooleanRead(AField); }
QString Guid() { return ADOStringRead("MyGuid"); }

bool HasRows() { return ADOTable && ADOTable->RecordCount() > 0; }

// Every row of the table in turn, after the sort; a table that cannot be connected is passed over.
bool EachRow(const QString& ATable, const QString& ASort, const std::function<void()>& AVisit) {
  // Each call connects the table again and starts at the first row, which is what lets a reader
  // pass over the same table twice. The visitor must not connect another table, as the loop moves
  // ADOTable itself.
  if (!ADOConnectTable(ATable)) return false;
  if (!ASort.isEmpty()) ADOTable->SetSort(ASort);
  for (ADOTable->First(); !ADOTable->Eof(); ADOTable->Next()) AVisit();
  return true;
}

void NoteBlankLine() { slNotesAdd(QString()); }

// Rows of a table that name a record the file lacks are not carried over: each is noted, under the
// table's heading and text the first time.
class TSkippedRows {
public:
  // Only the pointers are kept, so the heading and text must outlive the object; the callers pass
  // string literals.
  TSkippedRows(const char* AHeading, const char* AText) : fHeading(AHeading), fText(AText) {}
  void Add(const QString& ARow) {
    // The heading waits for the first skipped row, so a table that is carried over completely
    // leaves nothing in the notes.
    if (!fNoted) {
      NoteBlankLine();
      slNotesAdd(QString::fromLatin1(fHeading));
      slNotesAdd(QString::fromLatin1(fText));
      fNoted = true;
    }
    slNotesAdd(ARow);
  }

private:
  const char* fHeading;
  const char* fText;
  bool fNoted = false;
};

QString Label(TTaskTD ATask) { return BranchLabelFromTaskTD(ATask); }

// A missing day or period number is looked up as 0, and the callers treat a period that is not
// found as a reason to leave out the row.
TPeriodTD* PeriodOfRow() { return PeriodObjFromDayNoAndPeriodNo(Int("Day No", 0), Int("Period No", 0)); }

TTeacherTD* TeacherFromCode(const QString& ACode) {
  TTeacherTDList* list = TeacherList();
  // An empty code is never searched for, so a row without a teacher cannot match a teacher whose
  // code is empty.
  return list && !ACode.isEmpty() ? list->ItemFromCode(ACode) : nullptr;
}

// Readers of teacher and student details ask this before storing, so the project's module must be
// set before they run.
bool TeacherModule() { return ProjectModule() == TD || ProjectModule() == DOM; }

void ReadMisc() {
  if (!ADOConnectTable("TMisc")) return;
  ADOTable->First();
  if (ADOTable->Eof()) return;
  TMiscTD* misc = GetMiscTD();
  if (!misc) return;
  auto when = [](const char* AField) { return XMLValue::DateTimeFromSerial(ADODateTimeRead(AField)); };
  // The arguments go by position, and the empty strings and the 0 fill places for which no
  // version-8 field is read. A new parameter in ReadTMisc has to be matched here at the same
  // place.
  misc->ReadTMisc(Flag("Move Between Sites"), Flag("Successive 2 Periods"), Flag("Successive 3 Periods"),
                  Flag("Lopsided"), Flag("Max Day Spread"), Int("Periods Teachers Off", 0),
                  Load("Proposed Teacher Load", 0), Int("Consecutive Periods", 1), Int("Default Suffix Length", 1),
                  Int("Load Minutes", 0), 0, Str("Timetable Notice"), QString(), QString(), QString(), QString(),
                  QString(), QString(), QString(), XMLValue::DateTimeFromSerial(ADODateRead("Date Modified")),
                  when("Allocation"), when("Blocking"), QDateTime());
}

void ReadDays() {
  EachRow("TDayNames", "Day No", [] {
    const QString code = Str("Day Code");
    // A day without a code is left out, and the other days keep their stored numbers.
    if (code.isEmpty() || !DayList()) return;
    DayList()->Add(new TDayTD(Str("Day Name"), Int("Day No", 0), 0, Guid(), code));
  });
}

void ReadYearLevels() {
  if (!ADOConnectTable("TLevel") || !HasRows()) return;
  try {
    EachRow("TLevel", "Year Level No", [] {
      if (YearLevelList())
        YearLevelList()->Add(new TYearLevelTD(QString(), Str("Year Level Code"), Guid(), Int("Year Level No", 0)));
    });
  } catch (const std::exception&) {
  }
}

void ReadRollClasses() {
  if (!ADOConnectTable("TRClass") || !HasRows()) return;
  EachRow("TRClass", "Roll Class No", [] {
    if (RollClassList())
      RollClassList()->Add(new TRollClassTD(Str("Roll Class Name"), Str("Roll Class Code"), Str("Year Level Code"),
                                            Guid(), Int("Roll Class No", 0)));
  });
}

void ReadFacultyGroups() {
  if (!ADOConnectTable("TFacultyGroup") || !HasRows()) return;
  EachRow("TFacultyGroup", "OrderNo", [] {
    if (FacultyGroupList())
      FacultyGroupList()->Add(new TFacultyGroupTD(Str("Faculty Group Name"), Int("OrderNo", 0), Guid(),
                                                  Str("Faculty Group Code")));
  });
}

void ReadFaculties() {
  // Version-8 files before faculty groups lack the column; it reads as empty (the file is not altered).
  if (!ADOConnectTable("TFaculty") || !HasRows()) return;
  EachRow("TFaculty", "Faculty No", [] {
    const QString name = Str("Faculty Name").trimmed();
    // The name is trimmed first, so a name of blanks counts as empty and its row is dropped.
    if (name.isEmpty() || !FacultyList()) return;
    FacultyList()->Add(new TFacultyTD(name, Int("Faculty No", 0), Int("Load Limit", 0) * kFacultyLimitScale, Guid(),
                                      Str("Faculty Group Code"), Str("Faculty Code")));
  });
  // The faculties hold their group's code, and the groups' own lists are filled from them here, so
  // both tables have to be read by now.
  if (TFacultyGroupTDList* groups = FacultyGroupList()) groups->UpdateFacultyLists();
}

void ReadTeachers() {
  if (!ADOConnectTable("TTeacher") || !HasRows()) return;
  EachRow("TTeacher", "Teacher No", [] {
    if (!TeacherList()) return;
    // One version-8 flag serves two settings of the model, so both start with the same value.
    const bool periodsOff = Flag("Periods Off");
    TeacherList()->AddTeacher(new TTeacherTD(
        Str("Last Name"), Str("First Name"), periodsOff, periodsOff, Int("Teacher No", 0),
        Int("Periods Unavailable", 0), Int("Days Unavailable", 0), Load("Max Yard Duty Load", 0),
        Load("Proposed Load", 0), QString(), QString(), QString(), Guid(), Str("Email"), Str("Salutation"),
        Str("Teacher Code"), Str("Middle Name")));
  });
}

void ReadUnscheduledDuties() {
  TUnscheduledDutyTDList* list = UnscheduledDutyList();
  EachRow("TUnSched", "Duty No", [list] {
    if (!list) return;
    auto* duty = new TUnscheduledDutyTD(Str("Duty Name"), Str("Duty Code"), Str("Teacher Code"), Guid(),
                                        Load("Duty Load", 0), Int("Duty No", 0));
    // The duty keeps the teacher code as text and also the teacher found by it, which is null if
    // there is none; the teachers must therefore be loaded first.
    duty->SetTeacher(TeacherFromCode(Str("Teacher Code")));
    list->Add(duty);
  });
  if (list) list->AdjustCodesForDuplicates(QStringLiteral("Unscheduled Duty"));
}

void ReadMeetings() {
  TMeetingTDList* list = MeetingList();
  if (!list) return;
  // The sort puts rows of one meeting together, so a change of number starts a new one. Since the
  // last number starts at 0, rows numbered 0 make no meeting. The meetings are renumbered without
  // gaps: rows 2, 2 and 5 give meetings 1 and 2.
  int last = 0, count = 0;
  EachRow("TMeeting", "Meeting No", [&] {
    const int number = Int("Meeting No", 0);
    if (number == last) return;
    last = number;
    list->Add(new TMeetingTD(Str("Meeting Name"), Str("Meeting Code"), Guid(), Load("Meeting Load", 0), ++count));
  });
  // Each row of a meeting names one teacher. The second pass matches by meeting code, not by
  // number, and a teacher listed twice joins once.
  EachRow("TMeeting", "Meeting No", [list] {
    auto* meeting = static_cast<TMeetingTD*>(list->ObjectFromCode(Str("Meeting Code")));
    TTeacherTD* teacher = TeacherFromCode(Str("Teacher Code"));
    if (meeting && teacher && !meeting->HasTeacher(teacher)) meeting->AddTeacher(teacher);
  });
  list->SortTeachers();
}

void ReadRooms() {
  EachRow("TRoom", "Room No", [] {
    if (RoomList())
      RoomList()->Add(new TRoomTD(Str("Room Name"), Int("Room No", 0), Int("Room Seats", 0), Int("Site No", 1), Guid(),
                                  Str("Room Notes"), Str("Room Code")));
  });
}

TFacultyTD* FacultyFromCodeOrName(const QString& ACode, const QString& AName) {
  TFacultyTDList* list = FacultyList();
  if (!list) return nullptr;
  // The code is preferred, and the name helps only when the code is empty or unknown. Class names,
  // faculty teachers and their files thus still link up when just the name was stored.
  auto* faculty = ACode.isEmpty() ? nullptr : static_cast<TFacultyTD*>(list->ObjectFromCode(ACode));
  if (!faculty && !AName.isEmpty()) faculty = static_cast<TFacultyTD*>(list->ObjectFromName(AName));
  return faculty;
}

void ReadClassNames() {
  TClassNameTDList* list = ClassNameList();
  int position = 0;
  EachRow("TClasses", "Class Code", [&] {
    // Rows that are dropped also use up a position, leaving gaps that OrderNoUpdate closes after
    // the loop.
    ++position;
    const QString code = Str("Class Code").trimmed();
    if (code.isEmpty() || !list) return;
    list->Add(new TClassNameTD(Str("Class Name"), code, Str("Subject Name"), Str("Subject Code"), Str("Class Suffix"),
                               Str("BOS Class Code"), Str("BOS Code 2"), Str("BOS Code 3"), Guid(),
                               FacultyFromCodeOrName(Str("Faculty Code"), Str("Faculty Name")), position));
  });
  if (list) list->OrderNoUpdate();
}

void ReadFacultyTeachers() {
  EachRow("TFacTea", QString(), [] {
    TFacultyTD* faculty = FacultyFromCodeOrName(Str("Faculty Code"), Str("Faculty Name"));
    TTeacherTD* teacher = TeacherFromCode(Str("Teacher Code"));
    if (!faculty || !teacher) return;
    if (!faculty->ContainsTeacher(teacher)) faculty->AddTeacher(teacher);
    const int limit = Scaled(Int("Load Limit", 0), kFacultyLimitScale, 0);
    // The teacher's load record is reached through the faculty, so the teacher must have been
    // added first. A limit of 0, or one too large to scale, leaves the record as it is.
    if (limit > 0) faculty->TeacherLoad(teacher)->SetLoadLimitMax(limit);
  });
  if (FacultyList()) FacultyList()->SortTeachers();
}

void ReadRURs() {
  if (!RURTDList) return;
  int last = 0, count = 0;
  const QString sort = QStringLiteral("[RUR No] ASC");
  EachRow("TUseRoom", sort, [&] {
    const int number = Int("RUR No", 0);
    if (number == last) return;
    last = number;
    // An entry without a code gets one made from its number, such as "RUR 3". The second pass has
    // to build it in exactly the same way, since it is by this code that the rows are passed to
    // AddRUR.
    QString code = Str("RUR Code");
    if (code.isEmpty()) code = "RUR " + QString::number(number);
    RURTDList->Add(new TRURTD(Str("RUR Name"), code, Guid(), ++count));
  });
  EachRow("TUseRoom", sort, [] {
    QString code = Str("RUR Code");
    if (code.isEmpty()) code = "RUR " + QString::number(Int("RUR No", 0));
    RURTDList->AddRUR(Str("RUR Type"), code, Str("Teacher/Class Code"), Str("Room Code"));
  });
  SortAllTeacherAndClassLists();
}

void ReadCourses() {
  TClassGroupTDList* list = ClassGroupList();
  if (!list) return;
  // Row No stands before the block, so rows of one class group are not adjacent and comparing with
  // the previous row would not do. That is why the first pass keeps a list of the keys seen.
  const QString sort = QStringLiteral("[Roll Class Code] ASC, [Row No] ASC, [Roll Class Block] ASC");
  QStringList seen;
  int count = 0;
  EachRow("TCourse", sort, [&] {
    const QString key = Str("Roll Class Code") + Str("Roll Class Block");
    // Letter case counts: blocks "A" and "a" of one roll class are two class groups.
    if (slIndexOfCaseSensitive(&seen, key) >= 0) return;
    seen << key;
    // The -1 for "no load stored" has to survive, so negative values go through unscaled. A stored
    // 10 becomes 100, and a load too large to scale also becomes -1.
    const int load = ADOIntegerRead("Load", -1);
    AddClassGroup(Str("Roll Class Code"), Str("Roll Class Block"), Guid(), ++count, Int("ColourCode", 0),
                  load < 0 ? load : Scaled(load, kLoadScale, -1), Int("Quadruples", 0), Int("Triples", 0), Int("Doubles", 0),
                  Int("Periods", 1), NumberFromLetter(Str("Roll Class Block")));
  });
  bool nilWithStaff = false;
  EachRow("TCourse", sort, [&] {
    const QString classCode = Str("Class Code");
    QString teacher = Str("Teacher Code"), room = Str("Room Code");
    // A row without a class may not keep a teacher or room. Both are blanked before the class is
    // added, and one note at the end covers all such rows.
    if (classCode.isEmpty() && (!teacher.isEmpty() || !room.isEmpty())) {
      nilWithStaff = true;
      teacher.clear();
      room.clear();
    }
    list->AddClassV8(Str("Roll Class Code"), Str("Roll Class Block"), Guid(), Flag("Room Share"), Flag("Teacher Share"),
                     Int("Row No", 1), Str("Faculty Name"), classCode, room, teacher);
  });
  list->SortList();
  if (nilWithStaff) {
    NoteBlankLine();
    slNotesAdd(
        "In Version 9 classes with a <Nil> class cannot have a teacher or a room assigned to it. Teachers and rooms "
        "have been removed from these classes.");
  }
}

// The code under which class groups are looked up: roll class "10A" and block "B" give "10A B".
// The searches that use it respect letter case.
QString ClassGroupCodeOfRow() { return Str("Roll Class Code") + " " + Str("Roll Class Block"); }

void ReadMRCGs() {
  TMRCGTDList* list = MRCGList();
  if (!list) return;
  const QString sort = QStringLiteral("[MRCG No] ASC, [Roll Class No] ASC");
  int last = 0;
  EachRow("TMCGroup", sort, [&] {
    const int number = Int("MRCG No", 0);
    // The first row of each number creates the record and the following ones are passed over. The
    // test relies on the sort by MRCG No.
    if (number <= 0 || number == last) return;
    last = number;
    AddMRCGTD(ClassGroupCodeOfRow(), Str("MRCG Name"), Str("MRCG Code"), Guid());
  });
  EachRow("TMCGroup", sort, [] {
    const int number = Int("MRCG No", 0);
    if (number <= 0) return;
    TMRCGTD* mrcg = MRCGTDObj(number);
    auto* classGroup = ClassGroupList() ? static_cast<TClassGroupTD*>(
                                              ClassGroupList()->ObjectFromCodeCaseSensitive(ClassGroupCodeOfRow()))
                                        : nullptr;
    // A class group already in the list is not added again. The list entry and the class group's
    // pointer back to the MRCG are set together, so that each can be reached from the other.
    if (!mrcg || !classGroup || mrcg->ListClassGroups().Contains(classGroup)) return;
    mrcg->AddClassGroup(classGroup);
    classGroup->SetMRCG(mrcg);
  });
  // Runs after all class groups have been attached, as only then is it known what each MRCG holds.
  list->DeleteCheck();
  list->SortList();
}

void ReadPeriods() {
  TPeriodTDList* list = PeriodList();
  int position = 0;
  EachRow("TParam", QStringLiteral("[Day No] ASC, [Period No] ASC"), [&] {
    // Counts every row, including those without a valid day that are left out, so a period's order
    // number is its row's place in the sorted table.
    ++position;
    if (Int("Day No", 0) <= 0 || !list) return;
    const int load = ADOIntegerRead("Period Load", -1);
    list->Add(new TPeriodTD(Str("Period Name"), position, load < 0 ? load : Scaled(load, kLoadScale, -1), Int("Period Index", 0),
                            Int("Period No", 0), Int("Day No", 0), Flag("Site Move"), Flag("Quadruples"),
                            Flag("Triples"), Flag("Doubles"), QString(), QString(), Guid(), Str("Period Code")));
  });
  if (list) list->SortList();
}

// Version 8 stores no code for an area, so one is made from its position. The first 26 have a
// letter alone; from the 27th on, a "2" follows the letter so that it differs from the
// single-letter codes.
QString AreaCode(int n) {
  const QString letter = QString(LetterFromNumber(n));
  return n > 26 ? letter + "2" : letter;
}

void ReadYardDutyAreas() {
  TYardDutyAreaTDList* list = YardDutyAreaList();
  int position = 0;
  EachRow("TYDNames", "Yard Duty No", [&] {
    ++position;
    if (list) list->Add(new TYardDutyAreaTD(Str("Yard Duty Name"), AreaCode(position), Guid(), Int("Site No", 1), position));
  });
}

void ReadYardDuties() {
  if (!ADOConnectTable("TYarDuty")) return;
  // Remembered because the sorting and the note on session names apply only when the file has
  // duties; a file without them gets no such message.
  const bool rows = HasRows();
  EachRow("TYarDuty", QStringLiteral("[Day No] ASC, [Period No] ASC,  [Area No] ASC"), [] {
    TYardDutyAreaTD* area = YardDutyAreaTDObj(Int("Area No", 0));
    // Duties are tied to their area by number, so ReadYardDutyAreas must have run; a duty in an
    // unknown area is dropped.
    if (!area) return;
    const int load = ADOIntegerRead("Load Fraction", -1);
    AddYardDuty(area, Int("Day No", 0), Int("Period No", 0), load < 0 ? load : Scaled(load, kLoadScale, -1), Int("Session No", 1),
                Flag("Precedes Y/N"), QString(), QString(), Str("Teacher Code"), Guid());
  });
  if (!rows) return;
  if (YardDutySessionList()) YardDutySessionList()->SortList();
  if (YardDutyList()) YardDutyList()->SortList();
  NoteBlankLine();
  slNotesAdd(QStringLiteral("YARD DUTY SESSION NAMES"));
  slNotesAdd("Yard duty session names have been removed from the converted file and have reverted to the default.  "
             "Refer to " +
             Label(TIYardDutySessionNames) +
             " to change yard duty session names.  Note day names/codes are automatically added to the session name "
             "in Version 9 Reports.");
}

void ReadBands() {
  TBandTDList* bands = BandList();
  if (!bands) return;
  if (!ADOConnectTable("TBand")) return;
  // Files differ in whether they have the RollClassNo column, and a sort may only name a column
  // that exists. NumberOf leads either way, and the grouping below depends on that.
  const QString sort = ADOTable->HasField("RollClassNo") ? QStringLiteral("NumberOf ASC, RollClassNo ASC, [Set No] ASC")
                                                         : QStringLiteral("NumberOf ASC, [Roll Class Code] ASC, [Set No] ASC");
  int last = 0;
  EachRow("TBand", sort, [&] {
    const int number = Int("NumberOf", 0);
    if (number <= 0 || number == last) return;
    last = number;
    bands->Add(new TBandTD(QString::number(number), Guid(), number));
  });
  EachRow("TBand", sort, [bands] {
    // Only the first letter of the block is used, so a stored "AB" is taken as block "A".
    const QString block = Str("Roll Class Block").left(1);
    if (block.isEmpty()) return;  // no class group without a block
    bands->AddBandSet(Int("NumberOf", 0), Int("Set No", 0), Str("Roll Class Code"), block, Guid());
  });
  bands->SortBandSetListClassGroups();
}

void ReadAdjacentAllocations() {
  TAdjacentAllocationTDList* list = AdjacentAllocationTDList;
  if (!list || !ADOConnectTable("TAdjacentAlloc") || !HasRows()) return;
  int last = 0;
  EachRow("TAdjacentAlloc", "AdjacentAlloc No", [&] {
    const int number = Int("AdjacentAlloc No", 0);
    // Same pattern as for the bands: one parent for each number above 0, made from its first row,
    // with the members added in the second pass by that number.
    if (number <= 0 || number == last) return;
    last = number;
    list->Add(new TAdjacentAllocationTD(Str("AA Name"), QString(), Guid(), 0, 0, 0, 0, 0, 0, 0, number, true));
  });
  EachRow("TAdjacentAlloc", "AdjacentAlloc No", [list] {
    list->AddAdjacentAllocation(Int("AdjacentAlloc No", 0), Str("Roll Class"), ADOStringRead("Block"),
                                Int("Size Allocation", 0), Int("Total Allocation", 0), true);
  });
  list->SortGroupLists();
}

void ReadSameTeachers() {
  TSameTeacherTDList* list = SameTeacherTDList;
  if (!list || !ADOConnectTable("TSameTeach") || !HasRows()) return;
  int last = 0;
  EachRow("TSameTeach", "Same Number", [&] {
    const int number = Int("Same Number", 0);
    if (number <= 0 || number == last) return;
    last = number;
    const QString text = QString::number(number);
    // The faculty comes from the first row of the number and is looked up by code only; it may be
    // null.
    TFacultyTD* faculty = FacultyList() ? static_cast<TFacultyTD*>(FacultyList()->ObjectFromCode(Str("Faculty"))) : nullptr;
    list->Add(new TSameTeacherTD(text, text, Guid(), number, faculty));
  });
  // Each row adds a class through its codes, so class groups, class names, faculties and teachers
  // must be loaded. The teacher list is worked out once at the end, when all classes are known.
  EachRow("TSameTeach", "Same Number", [list] {
    list->AddClassByCodes(Int("Same Number", 0), Str("Roll Class"), Str("Class Code"), Str("Faculty"), Str("Teacher"));
  });
  list->TeacherListUpdate();
}

void ReadGroupUnavailables() {
  EachRow("TGUnAvail", QString(), [] {
    TPeriodTD* period = PeriodOfRow();
    auto* classGroup = ClassGroupList() ? static_cast<TClassGroupTD*>(
                                              ClassGroupList()->ObjectFromCodeCaseSensitive(ClassGroupCodeOfRow()))
                                        : nullptr;
    // The period is recorded on the group behind the class group, not on the class group itself.
    // These groups come from GroupList()->CreateList(), so this reader runs after that call.
    TGroupTD* group = classGroup ? classGroup->GetGroup() : nullptr;
    if (period && group) group->ListPeriodsUnavailableAdd(period, Str("Reason"));
  });
}

void ReadMeetingUnavailables() {
  if (!ADOConnectTable("TMUnAvail") || !HasRows()) return;
  EachRow("TMUnAvail", QString(), [] {
    TPeriodTD* period = PeriodOfRow();
    auto* meeting = MeetingList() ? static_cast<TMeetingTD*>(MeetingList()->ObjectFromCode(Str("Meeting Code"))) : nullptr;
    if (!period || !meeting) return;
    // A period already listed keeps its first reason; a second row for it is ignored.
    for (const TPeriodUnavailableTD* u : meeting->_ListPeriodsUnavailable)
      if (u->fPeriod == period) return;
    meeting->_ListPeriodsUnavailable.Add(new TPeriodUnavailableTD(period, false, Str("Reason")));
  });
}

void ReadUnavailables() {
  EachRow("TUnAvail", QString(), [] {
    TPeriodTD* period = PeriodOfRow();
    if (!period) return;
    const QString type = Str("TypeOf"), code = Str("Teacher/Room Code");
    // One table serves rooms and teachers. Type "R" is a room; any other type is taken as a
    // teacher, and "N" is passed on as a separate flag. The code alone could not tell them apart,
    // as a room and a teacher may share one.
    if (type == QLatin1String("R")) {
      if (TRoomTD* room = RoomList() ? RoomList()->ItemFromCode(code) : nullptr)
        room->ListPeriodsUnavailableAdd(period, Str("Reason"));
    } else if (TeacherModule()) {
      if (TTeacherTD* teacher = TeacherFromCode(code))
        teacher->ListPeriodsUnavailableAdd(period, Str("Reason"), type == QLatin1String("N"));
    }
  });
}

void ReadNotYardDuty() {
  if (!ADOConnectTable("TNotYardDuty") || !HasRows()) return;
  EachRow("TNotYardDuty", QStringLiteral("[Day No] ASC, [Period No] ASC"), [] {
    TPeriodTD* period = PeriodOfRow();
    TTeacherTD* teacher = TeacherFromCode(Str("Teacher Code"));
    if (!period || !teacher || !TeacherModule()) return;
    TYardDutySessionTD* session =
        YardDutySessionObjFromPeriodSessionNoPrecedes(period, Int("Session No", 1), Flag("Precedes Y/N"));
    // The stored flag is turned round for the constructor: "Unavailable Y/N" set gives false, not
    // set gives true.
    if (session)
      teacher->_ListYardDutySessionsUnavailable.Add(new TYardDutySessionUnavailableTD(session, !Flag("Unavailable Y/N")));
  });
}

void ReadYardDutyAreaUnavailables() {
  EachRow("TYDAreaUnAv", QString(), [] {
    TTeacherTD* teacher = TeacherFromCode(Str("Teacher Code"));
    // The table holds the area's name, since the codes are made up during loading and do not exist
    // in version 8.
    auto* area = YardDutyAreaList() ? static_cast<TYardDutyAreaTD*>(YardDutyAreaList()->ObjectFromName(Str("Area Name")))
                                    : nullptr;
    if (teacher && area && TeacherModule() && !teacher->_ListUnavailableYardDutyAreas.Contains(area))
      teacher->_ListUnavailableYardDutyAreas.Add(area);
  });
}

TGroupTD* GroupOfRow() {
  // The block letter is turned into a number for this lookup, whereas class groups are found by
  // the text of their code.
  return GroupObjFromRollClassAndBlockNo(RollClassList() ? RollClassList()->ItemFromCode(Str("Roll Class Code")) : nullptr,
                                         NumberFromLetter(Str("Roll Class Block")));
}

void ReadAllocations() {
  TSkippedRows skipped("ROLL CLASS ALLOCATIONS",
                       "Allocations that name a day, period, roll class or group that is not in the file have not been "
                       "carried over:");
  EachRow("TAlloc", QStringLiteral("[Day No] ASC, [Period No] ASC"), [&] {
    TPeriodTD* period = PeriodOfRow();
    TGroupTD* group = GroupOfRow();
    // Rows whose period or group is missing are noted with the stored values, because there is no
    // record to take names from. Several class groups can share one group, so their rows may
    // repeat a period; the check below adds it once.
    if (!period || !group)
      skipped.Add(QStringLiteral("Day %1 Period %2 Roll Class: %3 Group: %4")
                      .arg(Str("Day No"), Str("Period No"), Str("Roll Class Code"), Str("Roll Class Block")));
    else if (!group->IfPeriodAllocated(period))
      group->ListPeriodsAllocatedAdd(period, Flag("Manual"), Guid());
  });
  if (GroupList()) GroupList()->SortListPeriodsAllocated();
}

void ReadMeetingAllocations() {
  EachRow("TMTAlloc", QString(), [] {
    TPeriodTD* period = PeriodOfRow();
    TMeetingTD* meeting = MeetingTDObj(Int("Meeting No", 0));
    if (!period || !meeting) return;
    meeting->SetPeriod(period);
    meeting->fManualAllocation = Flag("Manual");
  });
}

void ReadPreAllocations() {
  EachRow("TPreAlloc", QStringLiteral("[Column No] ASC"), [] {
    const int column = Int("Column No", 0);
    if (column <= 0) return;
    // A pre-allocation names a column rather than a day and period, so the period is looked up by
    // that number.
    TPeriodTD* period = PeriodTDObj(column);
    TGroupTD* group = GroupOfRow();
    if (!period || !group || !group->_ListBlockPeriodsAllocated) return;
    TRollClassTD* rollClass = RollClassList() ? RollClassList()->ItemFromCode(Str("Roll Class Code")) : nullptr;
    bool ofRollClass = false;
    // The group must really contain a class group of the row's roll class; otherwise the
    // pre-allocation is not added.
    for (const TClassGroupTD* cg : group->GetListClassGroups())
      if (cg->fRollClass == rollClass) ofRollClass = true;
    if (ofRollClass) group->_ListBlockPeriodsAllocated->Add(new TPeriodAllocatedTD(period, Guid(), Flag("Manual")));
  });
}

void ReadMeetingPreAllocations() {
  if (!ADOConnectTable("TMPreTAlloc")) return;
  // Where the file has a code column, the code identifies the meeting. Otherwise Meeting No is a
  // one-based position in the meeting list: 3 means the item at index 2, and numbers outside the
  // list find nothing.
  const bool byCode = ADOTable->HasField("Meeting Code");
  EachRow("TMPreTAlloc", QString(), [byCode] {
    const int column = Int("Column No", 0);
    if (column <= 0 || !MeetingList()) return;
    TMeetingTD* meeting = nullptr;
    if (byCode) {
      meeting = static_cast<TMeetingTD*>(MeetingList()->ObjectFromCode(Str("Meeting Code")));
    } else {
      const int position = Int("Meeting No", 0);
      if (position >= 1 && position <= MeetingList()->Count()) meeting = MeetingList()->Item(position - 1);
    }
    if (meeting) meeting->fColPeriod = PeriodTDObj(column);
  });
}

// The timetable edits: each must fall on a class of an allocated class group.
void ReadEdits() {
  if (!ADOConnectTable("TEdit") || !HasRows()) return;
  const QString classInformation = Label(TIClassInformation), editTimetable = Label(TPEditTimetable),
                rollClassAllocations = Label(TPRollClassAllocations);
  bool warned = false, nilAdded = false;
  // Describes the current row, so it must be called while ADOTable still stands on the rejected
  // edit. The first call also writes the heading; later calls add one line each.
  auto removed = [&] {
    if (!warned) {
      warned = true;
      NoteBlankLine();
      slNotesAdd(QStringLiteral("EDIT TIMETABLE"));
      slNotesAdd("Timetable edits that do not correspond to an allocation in " + rollClassAllocations +
                 " have been removed from the converted file.  In Version 9, it is not possible to add classes in " +
                 editTimetable + ". All entries must correspond to a cell where there is a class in " +
                 classInformation + " that has been allocated to the timetable on the " + rollClassAllocations +
                 " screen.");
      NoteBlankLine();
      slNotesAdd(QStringLiteral("The following timetable edits have been removed:"));
    }
    TPeriodTD* period = PeriodOfRow();
    const QString type = Str("Item Type"), code = Str("Item Code");
    QString line = (period && period->GetDay() ? period->GetDay()->GetName() : QString()) + " " +
                   (period ? period->GetName() : QString()) + " Roll Class: " + Str("Roll Class Code") +
                   " Group: " + Str("Roll Class Block") + " Row: " + QString::number(Int("Row", 0));
    if (type == QLatin1String("T"))
      line += " Teacher: " + code;
    else if (type == QLatin1String("R") || type == QLatin1String("A"))
      line += " Room: " + code;
    else
      line += " Class: " + code;
    slNotesAdd(line);
  };
  // The upper limit for a roll class: in a cycle of 30 periods, one that already has 30 cannot get
  // another, and an edit that needs it is removed.
  const int cyclePeriods = PeriodList() ? PeriodList()->Count() : 0;
  QString previousKey;
  EachRow("TEdit", QStringLiteral("[Day No] ASC, [Period No] ASC, [Roll Class Code] ASC, Row ASC, [Item Type] ASC"), [&] {
    const int row = Int("Row", 0);
    // The key names one cell: day, period, roll class and row. Its teacher, room and class edits
    // follow each other in the sort and share the key, which is how a cell is kept from being
    // counted more than once.
    const QString key = QString::number(Int("Day No", 0)) + " " + QString::number(Int("Period No", 0)) + " " +
                        Str("Roll Class Code") + " " + QString::number(row);
    TPeriodTD* period = PeriodOfRow();
    TClassGroupTDList* classGroups = ClassGroupList();
    auto* classGroup = classGroups ? static_cast<TClassGroupTD*>(classGroups->ObjectFromCodeCaseSensitive(ClassGroupCodeOfRow()))
                                   : nullptr;
    TRollClassTD* rollClass = RollClassList() ? RollClassList()->ItemFromCode(Str("Roll Class Code")) : nullptr;
    if (!classGroup && period && rollClass && classGroups) {
      // An edit whose class group is unknown goes to a class group of the same roll class that has
      // only nil classes and the period's load. Only when there is none is a new one made.
      classGroup = classGroups->ClassGroupNilClassesFromRollClassAndPeriodLoad(rollClass, period->GetLoad());
      if (!classGroup) {
        if (rollClass->GetPeriods() < cyclePeriods) {
          const int blockNo = rollClass->GetBlocks() + 1;
          // The new class group has one period and the load of the period being edited. Its block
          // is the next one: a roll class with 3 blocks gets block 4 and the letter for 4.
          classGroup = new TClassGroupTD(rollClass, classGroups->Count() + 1, 0, period->GetLoad(), 0, 0, 0, 1, blockNo,
                                         QString(), QString(LetterFromNumber(blockNo)));
          classGroups->Add(classGroup);
          classGroups->SortList();
          // The new class group has no group of its own until the list is built again, and the
          // allocation on the next line needs that group.
          if (GroupList()) GroupList()->CreateList();
          if (TGroupTD* group = classGroup->GetGroup()) group->ListPeriodsAllocatedAdd(period, true, QString());
          // The totals are refreshed at once, because the next row compares GetPeriods() with the
          // cycle again.
          rollClass->ResetTotals();
          nilAdded = true;
        } else {
          removed();
        }
      } else if (row == 1 && key != previousKey && rollClass->GetPeriods() < cyclePeriods) {
        // The existing nil class group gets one more period, but only for the first item of a cell
        // in row 1. If a teacher and a room edit follow for the same cell, the key has not changed
        // and the count stays.
        classGroup->SetPeriods(classGroup->GetPeriods() + 1);
        if (TGroupTD* group = classGroup->GetGroup()) group->ListPeriodsAllocatedAdd(period, true, QString());
        rollClass->ResetTotals();
      }
    }
    // Set before the early returns below, so a rejected row also counts as the previous one.
    previousKey = key;
    if (!period || !classGroup) return;
    if (row < 1) {
      removed();
      return;
    }
    TClassTD* theClass = nullptr;
    // Rows are one-based: row 2 is the class at index 1. A row beyond the end adds a single class
    // right after the last, so with 2 classes both row 3 and row 5 would give class 3.
    if (row <= classGroup->ListClasses().Count())
      theClass = classGroup->ListClasses().Items(row - 1);
    else
      theClass = classGroup->AddClass(nullptr, nullptr, QString(), 1, classGroup->ListClasses().Count() + 1, nullptr, nullptr);
    if (!theClass) return;
    const QString type = Str("Item Type"), code = Str("Item Code");
    if (type == QLatin1String("T")) {
      // An empty code is an edit in its own right, one that blanks the teacher, and is stored with
      // the blank record. An unknown code adds no edit. Rooms and class names below work the same
      // way.
      TTeacherTD* teacher = code.isEmpty() ? TchrBlank : TeacherFromCode(code);
      if (teacher) theClass->ListClassTeacherEditsAdd(period, teacher, Guid());
    } else if (type == QLatin1String("R") || type == QLatin1String("A")) {
      TRoomTD* room = code.isEmpty() ? RmBlank : (RoomList() ? RoomList()->ItemFromCode(code) : nullptr);
      // "A" is stored as a room edit like "R", told apart by the flag, and the code is passed
      // along as well.
      if (room) theClass->ListClassRoomEditsAdd(period, room, type == QLatin1String("A"), Guid(), code);
    } else if (type == QLatin1String("S") || type == QLatin1String("C")) {
      TClassNameTD* name = code.isEmpty() ? ClssNmBlank
                                          : (ClassNameList() ? static_cast<TClassNameTD*>(
                                                                   ClassNameList()->ObjectFromCodeCaseSensitive(code))
                                                             : nullptr);
      if (name) theClass->ListClassNameEditsAdd(period, name, Guid());
    }
  });
  if (nilAdded) {
    NoteBlankLine();
    slNotesAdd(QStringLiteral("CLASS INFORMATION AND EDIT TIMETABLE"));
    slNotesAdd("<Nil> classes have been added to the converted file in " + classInformation +
               " to correspond to classes added in " + editTimetable + ". In Version 9, it is not possible to add classes in " +
               editTimetable + ".  All entries must correspond to a cell where there is a class in " + classInformation +
               " that has been allocated to the timetable on the " + rollClassAllocations + " screen.");
  }
}

void ReadCompareFiles() {
  TTeacherFileTDList* list = TeacherFileTDList;
  if (!list || !ADOConnectTable("TCompare") || !HasRows()) return;
  EachRow("TCompare", "File No", [list] {
    const QString name = Str("File Name");
    if (name.endsWith(QLatin1String(".tdfx"))) return;  // letter case respected
    list->Add(new TTeacherFileTD(name, QString(), Guid(), Int("Weight", 0), Int("File No", 0)));
  });
  SetTheNumberFromFileExists();
}

void ReadStudentFiles() {
  TStudentFileTDList* list = StudentFileTDList;
  if (!list) return;
  EachRow("TSOFiles", "File No", [list] {
    list->Add(new TStudentFileTD(Str("File Name"), QString(), Str("Line Numbers"), Guid(), Int("File No", 0)));
  });
  // The files are opened only after all rows of TSOFiles have been read, because opening one moves
  // the current connection away from the table being looped over.
  for (int i = 0; i < list->Count(); ++i) {
    TStudentFileTD* file = list->Item(i);
    if (!file->fFilePresent) continue;
    // The format is chosen by the extension of the file actually found, which need not be the
    // stored name.
    if (file->GetFileNamePresent().endsWith(QLatin1String(".sofx"), Qt::CaseInsensitive))
      ReadGridLines(file, QStringLiteral("SubGrid"));
    else
      TReadTDControl::ReadGridLines(file);
  }
  // The remaining tables come from the timetable file again.
  SetADOConnections(adoTD);
}

void ReadStudents() {
  TStudentTDList* list = StudentList();
  if (!list) return;
  list->Clear();
  if (!ADOConnectTable("CDetail")) return;
  const bool hasGuid = ADOTable->HasField("Student Guid");
  const bool rows = HasRows();
  int position = 0;
  EachRow("CDetail", "Student Name", [&] {
    ++position;
    // Files without the "Student Guid" column fall back on the row's own GUID. If that is empty
    // too, a new one is made, so that no student is left without one.
    QString guid = hasGuid ? Str("Student Guid") : Guid();
    if (guid.isEmpty()) guid = QUuid::createUuid().toString().toUpper();
    if (!TeacherModule()) return;
    list->Add(new TStudentTD(Str("Last Name"), Str("First Name"), QString(), Str("Middle Name"), Str("Student Code"),
                             Str("BOS Code"), Str("Gender"), Str("Roll Class Code"), Str("Year Level"), Str("House"),
                             Str("Home Group"), Str("WC Set"), Str("Email"), guid, QString(), QString(), QString(),
                             position));
  });
  list->OrderNoUpdate();
  if (rows && !hasGuid)
    ShowInfo(QStringLiteral(
        "You must save the data in this timetable file using a recent update of V8 to ensure the classes assigned to "
        "students in the timetable module are included in the converted file."));
}

void AddCLessonV8(bool AReadOLessons, TSkippedRows& ASkipped) {
  const QString type = Str("Lesson Type");
  // Unwanted "O" lessons are turned away first, so they never appear among the skipped rows.
  if (type == QLatin1String("O") && !AReadOLessons) return;
  TStudentTDList* students = StudentList();
  auto* student = students ? static_cast<TStudentTD*>(students->ObjectFromCode(Str("Student Code"))) : nullptr;
  TRollClassTD* rollClass = RollClassList() ? RollClassList()->ItemFromCode(Str("Lesson Roll Class Code")) : nullptr;
  // Must precede the test against "CES" below: an empty type or one such as "CE" is contained in
  // that text and would pass.
  if (type.size() != 1) return;
  // One code can stand for several classes, and the student is added to each of them.
  const QList<TClassTD*> classes =
      rollClass ? ClassListFromRollClassCodeAndClassNameCodeValue(rollClass->GetCode() + " " + Str("Class Code")).Copy()
                : QList<TClassTD*>();
  if (!student || classes.isEmpty()) {
    if (students && TeacherModule())
      ASkipped.Add(QStringLiteral("Student: %1 Roll Class: %2 Class: %3")
                       .arg(Str("Student Code"), Str("Lesson Roll Class Code"), Str("Class Code")));
    return;
  }
  const TBandTDList* bands = BandList();
  for (TClassTD* c : classes) {
    if (QStringLiteral("CES").contains(type) || (type == QLatin1String("O") && AReadOLessons)) {
      student->AddClass(c, type);
    } else if (type != QLatin1String("O") && bands && !bands->IsEmpty()) {
      bool number = false;
      // A digit is a band number and is stored as "B", provided that band exists: with 2 bands,
      // type "2" is accepted and type "3" adds nothing.
      const int n = type.toInt(&number);
      if (number && n >= 1 && n <= bands->Count()) student->AddClass(c, QStringLiteral("B"));
    }
  }
}

}  // namespace

int slIndexOfCaseSensitive(const QStringList* AList, const QString& AText) {
  // Gives -1 for a null list as well as for a text that is not found, so callers need only test
  // for 0 or more.
  if (!AList) return -1;
  return int(AList->indexOf(AText));
}

bool ReadGridLines(TStudentFileTD* StudentFile, const QString& TableName) {
  bool result = false;
  try {
    if (StudentFile && StudentFile->fFilePresent &&
        StudentFile->GetFileNamePresent().endsWith(QLatin1String(".sofx"), Qt::CaseInsensitive) &&
        ADOConnectFile(StudentFile->GetFileNamePresent(), adoTemp)) {
      if (ADOConnectTable(TableName)) {
        ADOTable->SetSort(QStringLiteral("[Line No] ASC"));
        for (ADOTable->First(); !ADOTable->Eof(); ADOTable->Next()) {
          const int lineNo = Int("Line No", 1);
          StudentFile->_ListLines.Add(
              new TLineSO(QString::number(lineNo), Str("Line Name"), lineNo, 0, Int("SubGrid No", 1), Guid()));
        }
        // Needs the lines to be in _ListLines already, since it picks the included ones from them
        // by the line numbers stored with the file.
        StudentFile->SetLinesIncludedFromLineNumbers();
        result = true;
      }
    }
  } catch (const std::exception&) {
    result = false;
  }
  // Runs on every way out, including a failed opening, and leaves adoTD current for the caller.
  // Lines read before a failure stay in the file's list.
  SetADOConnections(adoTemp);
  ADOCloseConnection();
  SetADOConnections(adoTD);
  return result;
}

bool ReadCLessonV8(const QString& TableName, bool ReadOLessons) {
  bool result = false;
  // Opens the file anew under the project's file name, so that must be set. Students, roll
  // classes, classes and bands must be loaded, as every row is matched against them. An empty
  // table gives false, the same as a failed opening.
  if (Project && ADOConnectFile(Project->GetFileTD(), adoTD) && ADOConnectTable(TableName) && HasRows()) {
    result = true;
    ADOTable->SetSort(QStringLiteral("[Student Code] ASC"));
    TSkippedRows skipped("STUDENT CLASSES",
                         "Student classes that name a student, roll class or class that is not in the file have not "
                         "been carried over:");
    for (ADOTable->First(); !ADOTable->Eof(); ADOTable->Next()) AddCLessonV8(ReadOLessons, skipped);
  }
  // The connection is closed here in all cases, so OpenTDFileV8 can read no further table after
  // this call.
  ADOCloseConnection();
  return result;
}

bool OpenTDFileV8(const QString& FileName) {
  bool result = false;
  ADOForgetDamage(adoTD);  // the lessons open the file again: what either opening meets counts
  if (ADOConnectFile(FileName, adoTD)) {
    try {
      Progress().PBarPosUp();
      if (Project) {
        // Set before the readers run, because several of them store teacher and student data only
        // when TeacherModule() holds.
        Project->SetModule(TD);
        Project->SetFileTD(FileName);
      }
      ReadMisc();
      ReadDays();
      ReadYearLevels();
      ReadRollClasses();
      ReadFacultyGroups();
      ReadFaculties();
      ReadTeachers();
      ReadUnscheduledDuties();
      ReadMeetings();
      ReadRooms();
      ReadClassNames();
      ReadFacultyTeachers();
      ReadRURs();
      ReadCourses();
      ReadMRCGs();
      ReadPeriods();
      Progress().PBarPosUp();
      ReadYardDutyAreas();
      ReadYardDuties();
      ReadBands();
      // Builds the groups from the class groups and bands just read. The allocation and
      // unavailability readers below look for groups, so they cannot come before it.
      if (GroupList()) GroupList()->CreateList();
      ReadAdjacentAllocations();
      ReadSameTeachers();
      ReadGroupUnavailables();
      ReadMeetingUnavailables();
      ReadUnavailables();
      Progress().PBarPosUp();
      ReadNotYardDuty();
      ReadYardDutyAreaUnavailables();
      ReadAllocations();
      ReadMeetingAllocations();
      ReadPreAllocations();
      ReadMeetingPreAllocations();
      if (ClassGroupList()) ClassGroupList()->ClassRowUpdate();
      ReadEdits();
      ReadCompareFiles();
      ReadStudentFiles();
      Progress().PBarPosUp();
      // Set before the students are read, so a file without student classes still counts as
      // loaded; the answer of ReadCLessonV8 is not used. An exception from here on still turns the
      // result to false.
      result = true;
      ReadStudents();
      ReadCLessonV8(QStringLiteral("CLesson"), true);
      StudentCheckAlertActiveTD = true;
    } catch (const std::exception&) {
      result = false;
      slNotesClear();
      if (Project) Project->SetFileTD(QString());
    }
  }
  // An exception can come while another connection is current, so the timetable's own is selected
  // before closing.
  SetADOConnections(adoTD);
  ADOCloseConnection();
  if (result && ADOFileDamaged(adoTD)) {  // a damaged table is never taken as an empty one
    result = false;
    if (Project) Project->SetFileTD(QString());
  }
  if (slNotes && !slNotes->isEmpty()) {
    slNotes->insert(0, FileName);
    slNotesShow(true);
  }
  return result;
}
