/*
 * Imports the parameters of a version-8 file into the daily lists in memory. ImportParametersDOV8
 * opens the file as adoDO and runs the readers for the kinds asked for; each reader empties or
 * resets its list and refills it through EachRow, whose visits take fields from the current row.
 * All of this rests on the global ADO connection and table, so a visit must not select another
 * kind or table. The day check at the end is separate and opens a timetable file under adoTemp.
 */
#include "files/version8/import_parameters_do_v8.h"

#include <algorithm>
#include <functional>

#include "core/messages.h"
#include "daily/model/calendar_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/teacher_do.h"
#include "files/version8/files_ado.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// These four read the row under the cursor of the current table, so they have meaning only while a
// table is connected, normally inside an EachRow visit.
QString Str(const char* AField) { return ADOStringRead(AField); }
int Int(const char* AField, int ADefault) { return ADOIntegerRead(AField, ADefault); }
bool Flag(const char* AField) { return ADOBooleanRead(AField); }
QString Guid() { return ADOStringRead("MyGuid"); }

// Calls AVisit once per row, with the row current. A table that cannot be connected gives no
// visits and no error to the caller, so a list emptied beforehand stays empty. An empty ASort
// keeps the file's order.
void EachRow(const QString& ATable, const QString& ASort, const std::function<void()>& AVisit) {
  if (!ADOConnectTable(ATable)) return;
  if (!ASort.isEmpty()) ADOTable->SetSort(ASort);
  for (ADOTable->First(); !ADOTable->Eof(); ADOTable->Next()) AVisit();
}

// Version 8 stores uncounted replacements and limits as a tenth; none and no limit stay as they are.
int Scaled(int AValue) { return AValue > 0 ? AValue * 10 : AValue; }

// With AScale the uncounted figure and both limits are multiplied by ten when positive: 3 becomes
// 30, while 0 and -1 stay. "Scale" itself is a plain field and is never multiplied.
void PermanentItems(TTeacherDO* ATeacher, bool AScale) {
  const auto scale = [AScale](int v) { return AScale ? Scaled(v) : v; };
  ATeacher->PermanentTeacherItems(Str("Phone"), Str("Mobile"), Str("Other Phone"), Int("Priority", 100),
                                  Int("Scale", 0), scale(Int("UnCounted", 0)), scale(Int("Cycle Limit", -1)),
                                  scale(Int("Overall Limit", -1)), Flag("Eligible"));
}

// Empties a list that owns its records.
void FreeAll(TBaseNameList* AList) {
  // The pointers are copied first because Clear leaves the list without them. Deleting after Clear
  // means the list never holds a freed record; pointers to the old records kept elsewhere are
  // invalid from here on.
  const QList<TBaseName*> records = AList->ItemList();
  AList->Clear();
  qDeleteAll(records);
}

}  // namespace

void ReadDCycleStart(const QString& ATableName) {
  if (!CalDO) return;
  // Walks a copy, since removing a date changes the list being read.
  for (const TDate date : QList<TDate>(CalDO->ListCycleStartDates())) CalDO->AddRemoveCycleStartDate(false, date);
  const TDate start = CalDO->StartDate(), end = CalDO->EndDate();
  EachRow(ATableName, QStringLiteral("DateOf"), [&] {
    const TDate date = TDate(ADODateRead("DateOf"));
    // Both ends count: in a calendar from day 100 to day 200, rows for 100 and 200 are taken and
    // one for 201 is passed over.
    if (date >= start && date <= end) CalDO->AddRemoveCycleStartDate(true, date);
  });
  // Comes last so that it works on the full set of imported dates.
  CalDO->RemoveCycleStartDatesOnUnusedDays();
}

void ReadDReasCde(const QString& ATableName) {
  if (!AbsenceReasonDOList) return;
  FreeAll(AbsenceReasonDOList);
  EachRow(ATableName, QStringLiteral("Absence No"), [] {
    // The order number is worked out before Add runs, and the list starts empty, so rows are
    // numbered 1, 2, 3 in the order of Absence No, whatever gaps that column has.
    AbsenceReasonDOList->Add(new TAbsenceReasonDO(Str("Absence Name"), Str("Absence Code"), Guid(), Flag("Counted"),
                                                  AbsenceReasonDOList->Count() + 1));
  });
}

void ReadDCancelR(const QString& ATableName) {
  if (!CancelReasonDOList) return;
  FreeAll(CancelReasonDOList);
  EachRow(ATableName, QStringLiteral("Cancel No"), [] {
    CancelReasonDOList->Add(
        new TCancelReasonDO(Str("Cancel Name"), Str("Cancel Code"), Guid(), CancelReasonDOList->Count() + 1));
  });
}

void ReadDNonSup(const QString& ATableName) {
  TUnsupervisedClassDOList* list = UnsupervisedClassDOList;
  if (!list) return;
  // Cleared without deleting, unlike the reason lists: the classes come from the timetable and are
  // only referred to here.
  list->Clear();
  EachRow(ATableName, QString(), [list] {
    TRollClassTD* rollClass = RollClassList() ? RollClassList()->ItemFromCode(Str("Roll Class Code")) : nullptr;
    if (!rollClass) return;
    const QString code = Str("Class Code");
    // A row names a class by roll class and class code together. Every class of the roll class
    // with that code is added, and Contains keeps repeated rows from adding one twice.
    for (TClassTD* c : ClassListFromRollClass(rollClass))
      if (c->GetClassName() && c->GetClassName()->GetCode() == code && !list->Contains(c)) list->Add(c);
  });
  // A class without a class group or roll class counts as order 0.
  auto rollOrder = [](const TClassTD* c) {
    const TClassGroupTD* g = c->GetClassGroup();
    return g && g->GetRollClass() ? g->GetRollClass()->GetOrderNo() : 0;
  };
  QList<TClassTD*> sorted;
  for (TClassTD* c : *list) sorted << c;
  // Orders by roll class, then by class code; classes equal in both keep the order in which they
  // were added.
  std::stable_sort(sorted.begin(), sorted.end(), [&](const TClassTD* a, const TClassTD* b) {
    if (rollOrder(a) != rollOrder(b)) return rollOrder(a) < rollOrder(b);
    return TBaseName::CodeOf(a->GetClassName()) < TBaseName::CodeOf(b->GetClassName());
  });
  list->Clear();
  for (TClassTD* c : sorted) list->Add(c);
}

void ReadDTeachers(const QString& ATableName) {
  TTeacherTDList* teachers = TeacherList();
  if (PreviousTeacherDOList) PreviousTeacherDOList->Clear();
  // With no timetable teachers to match, every row would otherwise be taken for a previous
  // teacher. The previous list has already been emptied by then.
  if (!teachers || teachers->Count() == 0) return;
  EachRow(ATableName, QString(), [teachers] {
    // A code found in the timetable updates that teacher in place, and only with the permanent
    // items; names and loads are left alone. Any other row becomes a new previous teacher, whose
    // figures are kept as stored.
    if (TTeacherDO* teacher = AsTeacherDO(teachers->ItemFromCode(Str("Teacher Code")))) {
      PermanentItems(teacher, true);
      return;
    }
    if (!PreviousTeacherDOList) return;
    // One stored flag fills both of the last two constructor arguments.
    const bool periodsOff = Flag("Periods Off");
    auto* previous = new TTeacherDO(Str("Last Name"), Str("First Name"), Str("Middle Name"), Str("Teacher Code"),
                                    Str("Salutation"), Str("Email"), Guid(), QString(), QString(), QString(),
                                    Int("Proposed Load", 0), Int("Actual Load", 0), Int("Final Load", 0),
                                    Int("Max Yard Duty Load", 0), Int("Days Unavailable", 0),
                                    Int("Periods Unavailable", 0), Int("Teacher No", 0), periodsOff, periodsOff);
    PermanentItems(previous, false);
    PreviousTeacherDOList->AddTeacher(previous);
  });
  if (PreviousTeacherDOList) PreviousTeacherDOList->OrderNoUpdate();
}

void ReadDEmTeachers(const QString& ATableName) {
  TEmergencyTeacherDOList* list = EmergencyTeacherDOList;
  if (!list) return;
  FreeAll(list);
  list->fCodeList.clear();
  if (!ADOConnectTable(ATableName) || ADOTable->RecordCount() == 0) return;
  int refused = 0, position = 0;
  EachRow(ATableName, QStringLiteral("Teacher No"), [&] {
    // Counts refused rows too: if the second of three is refused, the others are created with
    // positions 1 and 3.
    ++position;
    auto* teacher = new TEmergencyTeacherDO(
        Str("Last Name"), Str("First Name"), Str("Middle Name"), Str("Teacher Code"), Str("Salutation"), Str("Email"),
        Guid(), Str("Address"), Str("Suburb"), Str("State"), Str("Notes"), Str("Phone"), Str("Mobile"),
        Str("Other Phone"), QString::number(Int("Post Code", 0)), Int("Priority", 0), position);
    // A refused teacher was not taken over by the list, so it is deleted here. Refusals are only
    // counted, which gives one message after the loop instead of one per row.
    if (!list->AddEmergencyTeacher(teacher)) {
      delete teacher;
      ++refused;
    }
  });
  list->OrderNoUpdate();
  if (refused == 1)
    ShowInfo(QStringLiteral("1 emergency teacher was not imported as they had an identical code to an existing teacher."));
  else if (refused > 1)
    ShowInfo(QString::number(refused) +
             " emergency teachers were not imported as they had identical codes to existing teachers.");
}

QStringList ImportParametersDOV8(const QString& AFileName, const QStringList& AKinds) {
  QStringList imported;
  if (!ADOConnectFile(AFileName, adoDO)) {
    ShowInfo("The file " + AFileName + " could not be read.");
    return imported;
  }
  const struct {
    const char* kind;
    void (*read)(const QString&);
    const char* table;
  } readers[] = {{"Calendar Settings", ReadDCycleStart, "DCycleStart"},
                 {"Unsupervised Classes", ReadDNonSup, "DNonSup"},
                 {"Teacher Absence Reasons", ReadDReasCde, "DReasCde"},
                 {"Lesson Cancellation Reasons", ReadDCancelR, "DCancelR"},
                 {"Teacher Details", ReadDTeachers, "DTeachers"},
                 {"Emergency Teacher Details", ReadDEmTeachers, "DEmTeachers"}};
  // Runs in the order of the table above, not that of AKinds, and the answer lists the kinds in
  // that same order. Kinds must match the text exactly; unknown ones are passed over.
  for (const auto& reader : readers)
    if (AKinds.contains(QString::fromLatin1(reader.kind))) {
      reader.read(QString::fromLatin1(reader.table));
      imported << QString::fromLatin1(reader.kind);
    }
  // ADOCloseConnection closes whichever kind is selected, so adoDO is selected again first.
  SetADOConnections(adoDO);
  ADOCloseConnection();
  return imported;
}

// Uses adoTemp so that files open under the other kinds stay connected. A file with exactly NoDays
// rows is enough: for 10 days, 10 rows pass and 9 do not. A file or table that cannot be connected
// answers false.
bool IfSufficientDays(const QString& FileName, int NoDays) {
  bool result = false;
  if (ADOConnectFile(FileName, adoTemp) && ADOConnectTable(QStringLiteral("TDayNames")))
    result = ADOTable->RecordCount() >= NoDays;
  // Reached on success and failure alike, so the temporary connection does not stay open.
  SetADOConnections(adoTemp);
  ADOCloseConnection();
  return result;
}

bool CheckTimetableFileDOV8(const QString& FileName) {
  // Without a day list the requirement is 0, which any file with a readable day table meets.
  const int days = DayList() ? DayList()->Count() : 0;
  if (IfSufficientDays(FileName, days)) return true;
  ShowInfo(QStringLiteral(
      "This Dazer Ovurududo file cannot be linked to the nominated Timetable file because the number of days is less "
      "than the previous Timetable file.\r\rTo use the new Timetable file, create a new Dazer Ovurududo file and "
      "import Parameters from the previous Dazer Ovurududo file."));
  return false;
}
