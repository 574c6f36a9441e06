/*
 * Reconciles the records of an import source with the timetable's in-memory lists, one kind of
 * object after another, from teachers to periods. A compare pass walks the source from start to
 * end, looks each record up and reports by record number whether a match exists and whether its
 * fields agree. The import passes then take the record numbers given by ChosenRecords, go back to
 * each record and create or update objects. The read and compare helpers work on one shared
 * current record, so GoToRecord or the walk must position the source before any field is read.
 * Column names are globals such as CodeTchr, and an empty one means that the source has no column
 * for that attribute.
 */
#include "exchange/import/import_td_basic.h"

#include <QHash>
#include <QPair>
#include <QSet>

#include "core/messages.h"
#include "core/project.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/wizard_import_form.h"
#include "platform/client_data_set.h"
#include "timetable/model/methods_removal_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "platform/guid.h"

namespace {

// Compares the current source record with the teacher and stops at the first difference. The spare
// fields form a chain: the second is looked at only when SpareField1Tchr names a column, and the
// third only when the first two both do.
bool TeacherSame(const TTeacherTD* ATeacher) {
  return CompareFieldStringCheck(LastNameTchr, ATeacher->GetFamilyName()) &&
         CompareFieldStringCheck(FirstNameTchr, ATeacher->GetFirstName()) &&
         CompareFieldStringCheck(MiddleNameTchr, ATeacher->GetMiddleName()) &&
         CompareFieldStringCheck(SalutationTchr, ATeacher->GetSalutation()) &&
         CompareFieldLoad(PropLoadTchr, ATeacher->GetLoadProposed()) &&
         CompareFieldLoad(MaxYDLoadTchr, ATeacher->GetLoadMaxYD()) &&
         CompareFieldInteger(DaysUnavailTchr, ATeacher->fDaysUnavailable) &&
         CompareFieldInteger(PdsUnavailTchr, ATeacher->fPeriodsUnavailable) &&
         CompareFieldBoolean(PeriodsOffTchr, ATeacher->fPeriodsOff) &&
         CompareFieldBoolean(ConsecPrdsTchr, ATeacher->fConsecutivePeriods) &&
         CompareFieldString(EmailTchr, ATeacher->GetEmail()) &&
         CompareFieldString(SpareField1Tchr, ATeacher->fSpareField1) &&
         (SpareField1Tchr.isEmpty() || CompareFieldString(SpareField2Tchr, ATeacher->fSpareField2)) &&
         (SpareField1Tchr.isEmpty() || SpareField2Tchr.isEmpty() ||
          CompareFieldString(SpareField3Tchr, ATeacher->fSpareField3));
}

// Flags both the teacher list and the project. Each is tested on its own, so a missing project
// does not stop the list from being flagged.
void SetChanged() {
  if (TeacherTDList) TeacherTDList->SetChanged(true);
  if (Project) Project->SetDataHasChanged(true);
}

}  // namespace

// Gives each source record that has a code its status. FillCodesCurrentFile runs before the walk
// and RemoveCurrentCode after each match, which ties this pass to DeleteCurrentTeachersTDV9: that
// method deletes whatever teachers slCodesCurrentFile still names.
void CompareTDTeachers() {
  if (!TeacherTDList) return;
  FillCodesCurrentFile(*TeacherTDList);
  const TCodeIndex index(*TeacherTDList);
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const QString code = StringReadCheck(CodeTchr);
    // A record without a code cannot be matched, so it is passed over and gets no status at all.
    if (code.isEmpty()) continue;
    auto* teacher = static_cast<TTeacherTD*>(index.Find(code));
    // Stays true when no teacher matches. The first argument of RecordStatusUpdate is what marks
    // such a record as new, so the value of same tells nothing there.
    bool same = true;
    if (teacher) {
      same = TeacherSame(teacher);
      // Uses the teacher's own code and not the text from the record, so the entry is removed in
      // the spelling the list holds.
      RemoveCurrentCode(teacher->GetCode());
    }
    RecordStatusUpdate(teacher != nullptr, same, RecordNo());
  }
}

// Adds the chosen new records in two passes, so that one bad record leaves the list as it was. The
// first pass only reads and checks; the second creates the teachers. False means there is no
// teacher list or a record was refused, while an empty choice still returns true.
bool ImportNewTeachersTD() {
  if (!TeacherTDList) return false;
  const QList<int> chosen = ChosenRecords(RecordNew);
  // Every chosen record is checked before any is added.
  QSet<QString> codes;
  // Starts with the codes in use, trimmed and in lower case, so a listed "Smi " blocks an imported
  // "smi".
  for (const TBaseName* item : *TeacherTDList) codes.insert(item->GetCode().trimmed().toLower());
  for (int recNo : chosen) {
    GoToRecord(recNo);
    const QString code = StringReadCheck(CodeTchr);
    const QString key = code.toLower();
    // A record with no code is named by its record number in the message, as there is nothing else
    // to identify it by.
    if (code.isEmpty() || StringReadCheck(LastNameTchr).isEmpty() || StringReadCheck(FirstNameTchr).isEmpty() ||
        codes.contains(key)) {
      ShowInfo("The record " + (code.isEmpty() ? QString::number(recNo) : code) +
               " cannot be imported: it needs a code not yet used, a family name and a first name. Nothing was "
               "imported.");
      return false;
    }
    // Adding each accepted code makes the check cover the import itself too. If records 4 and 7
    // carry "JON" and "jon", record 4 puts "jon" in the set, record 7 finds it there and the
    // method returns before anything is created.
    codes.insert(key);
  }
  CheckForSpareFields();
  int applied = 0;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    const QString code = StringReadCheck(CodeTchr);
    // The two loads and the unavailable days and periods are not passed here. They are read and
    // stored by the four setters below, so those calls must stay with this one.
    auto* teacher = new TTeacherTD(
      StringReadCheck(LastNameTchr), StringReadCheck(FirstNameTchr), BooleanRead(ConsecPrdsTchr),
      BooleanRead(PeriodsOffTchr), 0, 0, 0, 0, 0, StringRead(SpareField1Tchr), StringRead(SpareField2Tchr),
      StringRead(SpareField3Tchr), QString(), StringRead(EmailTchr), StringReadCheck(SalutationTchr), code,
      StringReadCheck(MiddleNameTchr));
    // Without a column for the proposed load, -1 is stored in place of a read value, which keeps
    // "not supplied" distinct from a load of 0.
    teacher->SetLoadProposed(PropLoadTchr.isEmpty() ? -1 : LoadRead(PropLoadTchr));
    teacher->SetLoadMaxYD(LoadRead(MaxYDLoadTchr));
    teacher->SetDaysUnavailable(IntegerRead(DaysUnavailTchr, 0));
    teacher->SetPeriodsUnavailable(IntegerRead(PdsUnavailTchr, 0));
    TeacherTDList->AddTeacher(teacher);
    ++applied;
  }
  // Only a real addition marks the data as changed. The renumbering, the name dictionary and the
  // duplicate check below run in any case, and they come after the loop so that they cover the new
  // teachers.
  if (applied > 0) SetChanged();
  TeacherTDList->ResetOrderNo();
  TeacherTDList->ReKeyNameDictionary();
  if (TeacherTDList->IfDuplicateCodes())
    ShowInfo(QStringLiteral("There are duplicate codes. This must be changed in the relevant task display."));
  slNotesShow(true);
  return true;
}

// Resolves every chosen record to its teacher before changing any, so a refusal leaves all
// teachers untouched. The code is the lookup key and is therefore never rewritten here.
bool ImportChangesTeachersTD() {
  if (!TeacherTDList) return false;
  const QList<int> chosen = ChosenRecords(RecordChanged);
  const TCodeIndex index(*TeacherTDList);
  QList<TTeacherTD*> teachers;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    auto* teacher = static_cast<TTeacherTD*>(index.Find(StringReadCheck(CodeTchr)));
    // A blank name is refused only when the source has a column for it. Without the column the
    // present name is kept, so there is nothing to refuse.
    if (!teacher || (!LastNameTchr.isEmpty() && StringReadCheck(LastNameTchr).isEmpty()) ||
        (!FirstNameTchr.isEmpty() && StringReadCheck(FirstNameTchr).isEmpty())) {
      ShowInfo("The record " + StringReadCheck(CodeTchr) +
               " cannot be imported: its teacher is not in the file or a name is blank. Nothing was imported.");
      return false;
    }
    // Each pass of this loop either appends one teacher or leaves the method, so teachers[i]
    // belongs to chosen[i]. The second loop relies on that pairing; a record skipped here without
    // leaving would shift all the later ones.
    teachers += teacher;
  }
  CheckForSpareFields();
  for (int i = 0; i < chosen.size(); ++i) {
    GoToRecord(chosen[i]);
    TTeacherTD* teacher = teachers[i];
    // From here on, an attribute is written only if its column exists. The test is on the column
    // and not on the cell, so a mapped e-mail column with a blank cell still overwrites the stored
    // address.
    if (!LastNameTchr.isEmpty()) teacher->SetFamilyName(StringReadCheck(LastNameTchr));
    if (!FirstNameTchr.isEmpty()) teacher->SetFirstName(StringReadCheck(FirstNameTchr));
    if (!MiddleNameTchr.isEmpty()) teacher->SetMiddleName(StringReadCheck(MiddleNameTchr));
    if (!SalutationTchr.isEmpty()) teacher->SetSalutation(StringReadCheck(SalutationTchr));
    if (!PropLoadTchr.isEmpty()) teacher->SetLoadProposed(LoadRead(PropLoadTchr));
    if (!MaxYDLoadTchr.isEmpty()) teacher->SetLoadMaxYD(LoadRead(MaxYDLoadTchr));
    if (!DaysUnavailTchr.isEmpty()) teacher->SetDaysUnavailable(IntegerRead(DaysUnavailTchr, 0));
    if (!PdsUnavailTchr.isEmpty()) teacher->SetPeriodsUnavailable(IntegerRead(PdsUnavailTchr, 0));
    if (!PeriodsOffTchr.isEmpty()) teacher->SetPeriodsOff(BooleanRead(PeriodsOffTchr));
    if (!ConsecPrdsTchr.isEmpty()) teacher->SetConsecutivePeriods(BooleanRead(ConsecPrdsTchr));
    if (!EmailTchr.isEmpty()) teacher->SetEmail(StringRead(EmailTchr));
    if (!SpareField1Tchr.isEmpty()) teacher->fSpareField1 = StringRead(SpareField1Tchr);
    if (!SpareField2Tchr.isEmpty()) teacher->fSpareField2 = StringRead(SpareField2Tchr);
    if (!SpareField3Tchr.isEmpty()) teacher->fSpareField3 = StringRead(SpareField3Tchr);
    // Must follow the setters for the name parts, so that it works from their final values.
    teacher->ResetName();
  }
  if (!chosen.isEmpty()) SetChanged();
  // Family and first names may have changed above, so the name dictionary is rebuilt once after
  // the last teacher.
  TeacherTDList->ReKeyNameDictionary();
  return true;
}

// Removes the teachers whose codes are still in slCodesCurrentFile, so the list's content must
// come from a teacher comparison and not from one of another kind. Codes that no longer lead to a
// teacher are passed over.
bool DeleteCurrentTeachersTDV9() {
  if (!TeacherTDList) return false;
  const TCodeIndex index(*TeacherTDList);
  QList<TTeacherTD*> doomed;
  for (const QString& code : slCodesCurrentFile)
    if (auto* teacher = static_cast<TTeacherTD*>(index.Find(code))) doomed += teacher;
  // Deletion starts only after every lookup is done. The index was built from the full list and
  // must not be asked again once teachers have gone.
  for (TTeacherTD* teacher : doomed) DeleteTeacherObjFromLists(teacher);
  // Emptying the codes together with the count keeps the two in step and makes a second call find
  // nothing to delete.
  slCodesCurrentFile.clear();
  NoRecordsDelete = 0;
  if (!doomed.isEmpty()) SetChanged();
  TeacherTDList->ResetOrderNo();
  TeacherTDList->ReKeyNameDictionary();
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// Rooms and year levels.

namespace {

// Finishing work after objects were added to a list: flag the change, renumber, warn of duplicate
// codes and show the notes. The list must not be null, which the callers check on entry. It is a
// template so that each list is used through its own type.
template <class TList>
void Renew(TList* AList) {
  AList->SetChanged(true);
  if (Project) Project->SetDataHasChanged(true);
  AList->ResetOrderNo();
  if (AList->IfDuplicateCodes())
    ShowInfo(QStringLiteral("There are duplicate codes. This must be changed in the relevant task display."));
  slNotesShow(true);
}

// The codes of the chosen records are checked before any record is added: none empty, none in use.
bool NewCodesFree(const TBaseNameList& AList, const QList<int>& AChosen, const QString& ACodeField) {
  // The set holds lower-case codes, so "R1" and "r1" count as the same code.
  QSet<QString> codes;
  for (const TBaseName* item : AList) codes.insert(item->GetCode().trimmed().toLower());
  for (int recNo : AChosen) {
    GoToRecord(recNo);
    const QString code = StringReadCheck(ACodeField);
    if (code.isEmpty() || codes.contains(code.toLower())) {
      ShowInfo("The record " + (code.isEmpty() ? QString::number(recNo) : code) +
               " cannot be imported: its code is empty or used already. Nothing was imported.");
      return false;
    }
    // Later records are thus checked against earlier ones as well as against the list. Two chosen
    // records with the code "LAB" fail at the second one.
    codes.insert(code.toLower());
  }
  // The source is now left on the last chosen record, so the caller has to position it again
  // before reading any fields.
  return true;
}

}  // namespace

// Works like the teacher comparison: rooms are matched by code alone, and a matched room's code is
// taken out of the codes that DeleteCurrentRoomsTDV9 works through.
void CompareTDRooms() {
  if (!RoomTDList) return;
  FillCodesCurrentFile(*RoomTDList);
  const TCodeIndex index(*RoomTDList);
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const QString code = StringReadCheck(CodeRm);
    if (code.isEmpty()) continue;
    auto* room = static_cast<TRoomTD*>(index.Find(code));
    bool same = true;
    if (room) {
      same = CompareFieldStringCheck(NameRm, room->GetName()) && CompareFieldInteger(SeatsRm, room->GetSeats()) &&
             CompareFieldString(NotesRm, room->fNote) && CompareFieldInteger(SiteNoRm, room->GetSiteNo());
      RemoveCurrentCode(room->GetCode());
    }
    RecordStatusUpdate(room != nullptr, same, RecordNo());
  }
}

// Leaves all checking to NewCodesFree, which reads every chosen record before the first room is
// created. Only the code is checked; a room may come in with an empty name.
bool ImportNewRoomsTD() {
  if (!RoomTDList) return false;
  const QList<int> chosen = ChosenRecords(RecordNew);
  if (!NewCodesFree(*RoomTDList, chosen, CodeRm)) return false;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    RoomTDList->Add(new TRoomTD(StringReadCheck(NameRm), 0, IntegerRead(SeatsRm, 0), IntegerRead(SiteNoRm, 1),
                                QString(), StringRead(NotesRm), StringReadCheck(CodeRm)));
  }
  if (!chosen.isEmpty()) Renew(RoomTDList);
  return true;
}

// Applies each record on its own. One whose code finds no room is skipped and the rest go ahead,
// unlike the teacher import, which refuses the whole choice.
bool ImportChangesRoomsTD() {
  if (!RoomTDList) return false;
  const QList<int> chosen = ChosenRecords(RecordChanged);
  const TCodeIndex index(*RoomTDList);
  for (int recNo : chosen) {
    GoToRecord(recNo);
    auto* room = static_cast<TRoomTD*>(index.Find(StringReadCheck(CodeRm)));
    if (!room) continue;
    if (!NameRm.isEmpty()) room->SetName(StringReadCheck(NameRm));
    if (!SeatsRm.isEmpty()) room->SetSeats(IntegerRead(SeatsRm, 0));
    if (!NotesRm.isEmpty()) room->SetNote(StringRead(NotesRm));
    if (!SiteNoRm.isEmpty()) room->SetSiteNo(IntegerRead(SiteNoRm, 1));
  }
  if (!chosen.isEmpty()) {
    RoomTDList->SetChanged(true);
    if (Project) Project->SetDataHasChanged(true);
  }
  slNotesShow(true);
  return true;
}

bool DeleteCurrentRoomsTDV9() {
  if (!RoomTDList) return false;
  const TCodeIndex index(*RoomTDList);
  QList<TRoomTD*> doomed;
  for (const QString& code : slCodesCurrentFile)
    if (auto* room = static_cast<TRoomTD*>(index.Find(code))) doomed += room;
  // Runs from the last room to the first. The index has to be signed, as the loop ends when it
  // drops below 0; with no rooms to delete it starts at -1 and the body never runs.
  for (int i = int(doomed.size()) - 1; i >= 0; --i) DeleteRoomObjFromLists(doomed[i]);
  slCodesCurrentFile.clear();
  NoRecordsDelete = 0;
  if (!doomed.isEmpty()) {
    RoomTDList->SetChanged(true);
    if (Project) Project->SetDataHasChanged(true);
  }
  RoomTDList->ResetOrderNo();
  return true;
}

// Year levels are compared by code only, so a match is reported as the same in every case. That is
// why there is a method for new year levels but none for changed ones.
void CompareTDYearLevels() {
  if (!YearLevelTDList) return;
  FillCodesCurrentFile(*YearLevelTDList);
  const TCodeIndex index(*YearLevelTDList);
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const QString code = StringReadCheck(CodeYL);
    if (code.isEmpty()) continue;
    TBaseName* level = index.Find(code);
    if (level) RemoveCurrentCode(level->GetCode());
    RecordStatusUpdate(level != nullptr, true, RecordNo());
  }
}

bool ImportNewYearLevelsTD() {
  if (!YearLevelTDList) return false;
  const QList<int> chosen = ChosenRecords(RecordNew);
  if (!NewCodesFree(*YearLevelTDList, chosen, CodeYL)) return false;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    const QString code = StringReadCheck(CodeYL);
    // The code is the only thing taken from the record; the other arguments are empty or 0.
    YearLevelTDList->Add(new TYearLevelTD(QString(), code, QString(), 0));
  }
  if (!chosen.isEmpty()) Renew(YearLevelTDList);
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// Day names, roll classes and faculties.

namespace {

// Does less than Renew: it flags the change but neither renumbers nor looks for duplicate codes.
// The methods that add faculties, meetings and faculty groups do those steps themselves, to give a
// message that names the place to correct.
void MarkChanged(TBaseNameList* AList) {
  AList->SetChanged(true);
  if (Project) Project->SetDataHasChanged(true);
}

// The faculty of the record: by code, or by name when the code is empty.
TFacultyTD* FacultyOfRecord(const TCodeIndex& AIndex) {
  const QString code = StringReadCheck(CodeFclty);
  // A code, once present, decides alone. If the record has the code "MAT" and the name "Maths"
  // while the list holds "Maths" under "MA", the result is null and the record counts as new; the
  // name is not tried.
  if (!code.isEmpty()) return static_cast<TFacultyTD*>(AIndex.Find(code));
  const QString name = StringReadCheck(NameFclty);
  // Uses FacultyTDList directly, so callers must have checked that it exists.
  return name.isEmpty() ? nullptr : static_cast<TFacultyTD*>(FacultyTDList->ObjectFromName(name));
}

}  // namespace

// Does not touch slCodesCurrentFile, so comparing days prepares no deletions and leaves in that
// list whatever an earlier comparison put there.
void CompareTDDayNames() {
  if (!DayTDList) return;
  const TCodeIndex index(*DayTDList);
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const QString code = StringReadCheck(CodeDy);
    if (code.isEmpty()) continue;
    TBaseName* day = index.Find(code);
    // An unmatched record counts as the same, and the test for null also keeps the comparison from
    // using a missing day.
    const bool same = !day || (CompareFieldStringCheck(NameDy, day->GetName()) &&
                               CompareFieldStringCheck(CodeDy, day->GetCode()));
    RecordStatusUpdate(day != nullptr, same, RecordNo());
  }
}

bool ImportNewDayNamesTD() {
  if (!DayTDList) return false;
  const QList<int> chosen = ChosenRecords(RecordNew);
  if (!NewCodesFree(*DayTDList, chosen, CodeDy)) return false;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    // The list builds the day itself from the name and code, where the other imports create the
    // object and hand it over.
    DayTDList->AddToList(StringReadCheck(NameDy), StringReadCheck(CodeDy), 0, 0, QString());
  }
  if (!chosen.isEmpty()) Renew(DayTDList);
  return true;
}

// The name is the only attribute a changed record can alter, since the code serves to find the
// day.
bool ImportChangesDayNamesTD() {
  if (!DayTDList) return false;
  const QList<int> chosen = ChosenRecords(RecordChanged);
  const TCodeIndex index(*DayTDList);
  for (int recNo : chosen) {
    GoToRecord(recNo);
    TBaseName* day = index.Find(StringReadCheck(CodeDy));
    if (day && !NameDy.isEmpty()) day->SetName(StringReadCheck(NameDy));
  }
  if (!chosen.isEmpty()) MarkChanged(DayTDList);
  slNotesShow(true);
  return true;
}

void CompareTDRollClasses() {
  if (!RollClassTDList) return;
  FillCodesCurrentFile(*RollClassTDList);
  const TCodeIndex index(*RollClassTDList);
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const QString code = StringReadCheck(CodeRC);
    if (code.isEmpty()) continue;
    auto* rollClass = static_cast<TRollClassTD*>(index.Find(code));
    bool same = true;
    if (rollClass) {
      // A roll class may have no year level. It is then compared as an empty code, so a record
      // that gives a year level shows up as a difference.
      const TYearLevelTD* level = rollClass->GetYearLevel();
      same = CompareFieldStringCheck(NameRC, rollClass->GetName()) &&
             CompareFieldStringCheck(YearLevelRC, level ? level->GetCode() : QString());
      RemoveCurrentCode(rollClass->GetCode());
    }
    RecordStatusUpdate(rollClass != nullptr, same, RecordNo());
  }
}

bool ImportNewRollClassesTD() {
  if (!RollClassTDList) return false;
  const QList<int> chosen = ChosenRecords(RecordNew);
  if (!NewCodesFree(*RollClassTDList, chosen, CodeRC)) return false;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    // The year level is handed over as the code text from the record; it is not looked up here, so
    // an unknown code does not hold up the import.
    RollClassTDList->Add(new TRollClassTD(StringReadCheck(NameRC), StringReadCheck(CodeRC),
                                          StringReadCheck(YearLevelRC), QString(), 0));
  }
  if (!chosen.isEmpty()) Renew(RollClassTDList);
  return true;
}

bool ImportChangesRollClassesTD() {
  if (!RollClassTDList) return false;
  const QList<int> chosen = ChosenRecords(RecordChanged);
  const TCodeIndex index(*RollClassTDList);
  for (int recNo : chosen) {
    GoToRecord(recNo);
    auto* rollClass = static_cast<TRollClassTD*>(index.Find(StringReadCheck(CodeRC)));
    if (!rollClass) continue;
    if (!NameRC.isEmpty()) rollClass->SetName(StringReadCheck(NameRC));
    // The year level changes only if the code in the record leads to one. A blank or unknown code
    // leaves the class in its present year level.
    if (!YearLevelRC.isEmpty() && YearLevelTDList)
      if (auto* level = static_cast<TYearLevelTD*>(YearLevelTDList->ObjectFromCode(StringReadCheck(YearLevelRC))))
        rollClass->SetYearLevel(level);
  }
  if (!chosen.isEmpty()) MarkChanged(RollClassTDList);
  slNotesShow(true);
  return true;
}

void CompareTDFaculties() {
  if (!FacultyTDList) return;
  FillCodesCurrentFile(*FacultyTDList);
  const TCodeIndex index(*FacultyTDList);
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    // Either a code or a name is enough to identify a faculty, so a record is passed over only
    // when both are blank.
    if (StringReadCheck(CodeFclty).isEmpty() && StringReadCheck(NameFclty).isEmpty()) continue;
    TFacultyTD* faculty = FacultyOfRecord(index);
    bool same = true;
    if (faculty) {
      same = CompareFieldStringCheck(NameFclty, faculty->GetName()) &&
             CompareFieldStringCheck(CodeFclty, faculty->GetCode()) &&
             CompareFieldLoad(LoadLimitFclty, faculty->GetLoadLimit());
      // Needed in this form because the record may have matched by name and carry no code of its
      // own.
      RemoveCurrentCode(faculty->GetCode());
    }
    RecordStatusUpdate(faculty != nullptr, same, RecordNo());
  }
}

// Unlike the imports that use NewCodesFree, this one adds a faculty even if its code is taken, and
// reports duplicates afterwards. The user then has to resolve them in the task display.
bool ImportNewFacultiesTD() {
  if (!FacultyTDList) return false;
  const QList<int> chosen = ChosenRecords(RecordNew);
  for (int recNo : chosen) {
    GoToRecord(recNo);
    if (StringReadCheck(CodeFclty).isEmpty() && StringReadCheck(NameFclty).isEmpty()) continue;
    FacultyTDList->Add(new TFacultyTD(StringReadCheck(NameFclty), 0, LoadRead(LoadLimitFclty), QString(), QString(),
                                      StringReadCheck(CodeFclty)));
  }
  // Nothing was chosen, so the list is neither flagged nor renumbered, and the result still counts
  // as success.
  if (chosen.isEmpty()) return true;
  MarkChanged(FacultyTDList);
  FacultyTDList->ResetOrderNo();
  if (FacultyTDList->IfDuplicateCodes())
    ShowInfo("There are duplicate faculty codes. This must be changed in " + BranchLabelFromTaskTD(TIFacultyNames));
  slNotesShow(true);
  return true;
}

bool ImportChangesFacultiesTD() {
  if (!FacultyTDList) return false;
  const QList<int> chosen = ChosenRecords(RecordChanged);
  const TCodeIndex index(*FacultyTDList);
  for (int recNo : chosen) {
    GoToRecord(recNo);
    TFacultyTD* faculty = FacultyOfRecord(index);
    if (!faculty) continue;
    // Code and name are written only from cells that hold text. A record found by its name has a
    // blank code, and without this test it would wipe the faculty's code. The load limit is tested
    // by column only.
    if (!StringReadCheck(CodeFclty).isEmpty()) faculty->SetCode(StringReadCheck(CodeFclty));
    if (!StringReadCheck(NameFclty).isEmpty()) faculty->SetName(StringReadCheck(NameFclty));
    if (!LoadLimitFclty.isEmpty()) faculty->SetLoadLimit(LoadRead(LoadLimitFclty));
  }
  if (!chosen.isEmpty()) MarkChanged(FacultyTDList);
  slNotesShow(true);
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// Meetings.

namespace {

// Same rule as FacultyOfRecord: the code decides if there is one, and the name is used only when
// the code is blank. MeetingTDList must exist.
TMeetingTD* MeetingOfRecord(const TCodeIndex& AIndex) {
  const QString code = StringReadCheck(CodeMtng);
  if (!code.isEmpty()) return static_cast<TMeetingTD*>(AIndex.Find(code));
  const QString name = StringReadCheck(NameMtng);
  return name.isEmpty() ? nullptr : static_cast<TMeetingTD*>(MeetingTDList->ObjectFromName(name));
}

}  // namespace

void CompareTDMeetings() {
  if (!MeetingTDList) return;
  FillCodesCurrentFile(*MeetingTDList);
  const TCodeIndex index(*MeetingTDList);
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    if (StringReadCheck(CodeMtng).isEmpty() && StringReadCheck(NameMtng).isEmpty()) continue;
    TMeetingTD* meeting = MeetingOfRecord(index);
    bool same = true;
    if (meeting) {
      same = CompareFieldStringCheck(NameMtng, meeting->GetName()) &&
             CompareFieldStringCheck(CodeMtng, meeting->GetCode()) && CompareFieldLoad(LoadMtng, meeting->fLoad);
      // Takes the code from the meeting, as a record matched by name has none to offer.
      RemoveCurrentCode(meeting->GetCode());
    }
    RecordStatusUpdate(meeting != nullptr, same, RecordNo());
  }
}

// Accepts records with a code, a name or both, and like the faculty import warns of duplicate
// codes only after adding.
bool ImportNewMeetingsTD() {
  if (!MeetingTDList) return false;
  const QList<int> chosen = ChosenRecords(RecordNew);
  // The last constructor argument is worked out anew for each meeting from the growing list: with
  // 12 meetings present, the first one added gets 13 and the second 14.
  for (int recNo : chosen) {
    GoToRecord(recNo);
    if (StringReadCheck(CodeMtng).isEmpty() && StringReadCheck(NameMtng).isEmpty()) continue;
    // The meeting makes its own name and code where the record has none.
    MeetingTDList->Add(new TMeetingTD(StringReadCheck(NameMtng), StringReadCheck(CodeMtng), QString(),
                                      LoadRead(LoadMtng), MeetingTDList->Count() + 1));
  }
  if (chosen.isEmpty()) return true;
  MarkChanged(MeetingTDList);
  MeetingTDList->ResetOrderNo();
  if (MeetingTDList->IfDuplicateCodes())
    ShowInfo("There are duplicate meeting codes. This must be changed in " + BranchLabelFromTaskTD(TIMeetings));
  slNotesShow(true);
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// Unscheduled duties.

void CompareTDUnscheduledDuties() {
  if (!UnscheduledDutyTDList) return;
  // Old notes are dropped first, so that the report at the end speaks only of this comparison.
  slNotesClear();
  FillCodesCurrentFile(*UnscheduledDutyTDList);
  const TCodeIndex index(*UnscheduledDutyTDList);
  const TCodeIndex teachers(*TeacherTDList);
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const QString code = StringReadCheck(CodeNonTTDty);
    if (code.isEmpty()) continue;
    const QString teacherCode = StringReadCheck(TeacherCodeNonTTDty);
    // An unknown teacher is only noted. The duty is still compared and given its status, so the
    // user may choose to import it.
    if (!teacherCode.isEmpty() && !teachers.Find(teacherCode))
      slNotesAdd("Teacher  " + teacherCode + " is not recorded in the current file");
    auto* duty = static_cast<TUnscheduledDutyTD*>(index.Find(code));
    bool same = true;
    if (duty) {
      // Null when the duty has no teacher; it is then compared as an empty teacher code.
      const TTeacherTD* teacher = TUnscheduledDutyTD::GetTeacher(duty);
      same = CompareFieldStringCheck(NameNonTTDty, duty->GetName()) && CompareFieldLoad(LoadNonTTDty, duty->fLoad) &&
             CompareFieldStringCheck(TeacherCodeNonTTDty, teacher ? teacher->GetCode() : QString());
      RemoveCurrentCode(duty->GetCode());
    }
    RecordStatusUpdate(duty != nullptr, same, RecordNo());
  }
  // The heading goes in after the walk, at the front, so an empty list still means that no
  // inconsistency was found and nothing is shown.
  if (slNotes && !slNotes->isEmpty()) {
    slNotes->prepend(QStringLiteral("UNSCHEDULED DUTY INCONSISTENCIES"));
    slNotesShow(true);
  }
}

bool ImportNewUnscheduledDutiesTD() {
  if (!UnscheduledDutyTDList) return false;
  const QList<int> chosen = ChosenRecords(RecordNew);
  if (!NewCodesFree(*UnscheduledDutyTDList, chosen, CodeNonTTDty)) return false;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    auto* duty = new TUnscheduledDutyTD(StringReadCheck(NameNonTTDty), StringReadCheck(CodeNonTTDty),
                                        StringReadCheck(TeacherCodeNonTTDty), QString(), LoadRead(LoadNonTTDty), 0);
    UnscheduledDutyTDList->Add(duty);
    // The teacher is resolved from the duty just built, not from the record, and may be null. The
    // duty is already in the list when the teacher's figure is set to -1.
    if (TTeacherTD* teacher = TUnscheduledDutyTD::GetTeacher(duty)) teacher->SetUnscheduledDutyLoad(-1);
  }
  if (!chosen.isEmpty()) Renew(UnscheduledDutyTDList);
  return true;
}

bool ImportChangesUnscheduledDutiesTD() {
  if (!UnscheduledDutyTDList) return false;
  const QList<int> chosen = ChosenRecords(RecordChanged);
  const TCodeIndex index(*UnscheduledDutyTDList);
  const TCodeIndex teachers(*TeacherTDList);
  for (int recNo : chosen) {
    GoToRecord(recNo);
    auto* duty = static_cast<TUnscheduledDutyTD*>(index.Find(StringReadCheck(CodeNonTTDty)));
    if (!duty) continue;
    if (!NameNonTTDty.isEmpty()) duty->SetName(StringReadCheck(NameNonTTDty));
    if (!LoadNonTTDty.isEmpty()) duty->SetLoad(LoadRead(LoadNonTTDty));
    // With a teacher column present, the duty's teacher is replaced in every case. A blank or
    // unknown code gives SetTeacher a null pointer, whereas an unknown year level leaves a roll
    // class as it was.
    if (!TeacherCodeNonTTDty.isEmpty())
      duty->SetTeacher(static_cast<TTeacherTD*>(teachers.Find(StringReadCheck(TeacherCodeNonTTDty))));
  }
  if (!chosen.isEmpty()) MarkChanged(UnscheduledDutyTDList);
  slNotesShow(true);
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// Faculty groups.

namespace {

// The code takes precedence and a code that finds nothing is not followed by a search by name, as
// for faculties and meetings. FacultyGroupTDList must exist.
TFacultyGroupTD* FacultyGroupOfRecord(const TCodeIndex& AIndex) {
  const QString code = StringReadCheck(CodeFcltyGroups);
  if (!code.isEmpty()) return static_cast<TFacultyGroupTD*>(AIndex.Find(code));
  const QString name = StringReadCheck(NameFcltyGroups);
  return name.isEmpty() ? nullptr : static_cast<TFacultyGroupTD*>(FacultyGroupTDList->ObjectFromName(name));
}

}  // namespace

// Matches by code or name and, like the comparison of days, leaves slCodesCurrentFile alone.
void CompareTDFacultyGroups() {
  if (!FacultyGroupTDList) return;
  const TCodeIndex index(*FacultyGroupTDList);
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    if (StringReadCheck(CodeFcltyGroups).isEmpty() && StringReadCheck(NameFcltyGroups).isEmpty()) continue;
    TFacultyGroupTD* group = FacultyGroupOfRecord(index);
    const bool same = !group || (CompareFieldStringCheck(NameFcltyGroups, group->GetName()) &&
                                 CompareFieldStringCheck(CodeFcltyGroups, group->GetCode()));
    RecordStatusUpdate(group != nullptr, same, RecordNo());
  }
}

bool ImportNewFacultyGroupsTD() {
  if (!FacultyGroupTDList) return false;
  const QList<int> chosen = ChosenRecords(RecordNew);
  // Records what was really added, since chosen rows can be skipped as blank or already present.
  // If all are skipped, the list is not flagged as changed.
  bool added = false;
  // The code index is a snapshot of the list, so it is built anew for each row. With two rows
  // "SCI", the first adds the group and the second finds it and is skipped without a message.
  for (int recNo : chosen) {
    GoToRecord(recNo);
    if (StringReadCheck(CodeFcltyGroups).isEmpty() && StringReadCheck(NameFcltyGroups).isEmpty()) continue;
    // Looked up again: an earlier row of the import may have added it.
    if (FacultyGroupOfRecord(TCodeIndex(*FacultyGroupTDList))) continue;
    // This column has a fixed name, unlike the others, which come from globals. An identifier
    // supplied by the source is kept, and a new one is made only where it is blank.
    QString guid = StringReadCheck(QStringLiteral("FacultyGroupID"));
    if (guid.isEmpty()) guid = Platform::NewGuidText();
    FacultyGroupTDList->Add(new TFacultyGroupTD(StringReadCheck(NameFcltyGroups), 0, guid, StringReadCheck(CodeFcltyGroups)));
    added = true;
  }
  if (!added) return true;
  MarkChanged(FacultyGroupTDList);
  FacultyGroupTDList->ResetOrderNo();
  if (FacultyGroupTDList->IfDuplicateCodes())
    ShowInfo("There are duplicate faculty group codes. This must be changed in " +
             BranchLabelFromTaskTD(TIFacultyGroups));
  slNotesShow(true);
  return true;
}

bool ImportChangesFacultyGroupsTD() {
  if (!FacultyGroupTDList) return false;
  const QList<int> chosen = ChosenRecords(RecordChanged);
  const TCodeIndex index(*FacultyGroupTDList);
  for (int recNo : chosen) {
    GoToRecord(recNo);
    TFacultyGroupTD* group = FacultyGroupOfRecord(index);
    if (!group) continue;
    // Both the column and the cell must have content, so a blank cell cannot erase a name or,
    // below, a code.
    if (!NameFcltyGroups.isEmpty() && !StringReadCheck(NameFcltyGroups).isEmpty())
      group->SetName(StringReadCheck(NameFcltyGroups));
    if (!CodeFcltyGroups.isEmpty() && !StringReadCheck(CodeFcltyGroups).isEmpty())
      group->SetCode(StringReadCheck(CodeFcltyGroups));
  }
  if (!chosen.isEmpty()) MarkChanged(FacultyGroupTDList);
  slNotesShow(true);
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// Period details: a period is known by its day number and its number in the day.

namespace {

using TPeriodKey = QPair<const TDayTD*, int>;

// Maps day and period number to the period, so that each record needs one lookup instead of a walk
// through the list. The key holds the day's address, so it fits only the day objects now in
// DayTDList.
QHash<TPeriodKey, TPeriodTD*> PeriodsByDayAndNumber() {
  QHash<TPeriodKey, TPeriodTD*> index;
  if (!PeriodTDList) return index;
  for (TBaseName* item : *PeriodTDList) {
    auto* period = static_cast<TPeriodTD*>(item);
    const TPeriodKey key{period->GetDay(), period->GetPeriodNo()};
    // The first period in list order wins if two share a day and number; later ones cannot be
    // reached through this index.
    if (!index.contains(key)) index.insert(key, period);
  }
  return index;
}

// The record's day and period number; the day null when the timetable has no day of that number or the
// period number is not above 0.
TPeriodKey PeriodKeyOfRecord() {
  const int dayNo = IntegerRead(PrdDyNo, 0), periodNo = IntegerRead(PrdPrdNo, 0);
  // Day numbers in the source start at 1 and list positions at 0. With 5 days, day 5 becomes
  // Item(4), while 0 and 6 give a null day. The list is tested for null first, as the range check
  // needs its count.
  const TDayTD* day = DayTDList && dayNo >= 1 && dayNo <= DayTDList->Count() && periodNo > 0
                          ? DayTDList->Item(dayNo - 1)
                          : nullptr;
  return {day, periodNo};
}

// Compares with the current source record, which must be the one whose key led to this period.
bool PeriodSame(const TPeriodTD* APeriod) {
  return CompareFieldBoolean(PrdDbls, APeriod->GetDoubles()) && CompareFieldBoolean(PrdTrpls, APeriod->GetTriples()) &&
         CompareFieldBoolean(PrdQdrs, APeriod->GetQuadruples()) && CompareFieldLoad(PrdLd, APeriod->GetLoad()) &&
         CompareFieldBoolean(PrdSiteM, APeriod->GetSiteMove()) && CompareFieldStringCheck(PrdNme, APeriod->GetName()) &&
         CompareFieldStringCheck(PrdCde, APeriod->GetCode()) &&
         CompareFieldStringCheck(PrdStartTime, APeriod->GetStartTime()) &&
         CompareFieldStringCheck(PrdFinishTime, APeriod->GetFinishTime());
}

// Reads the current record, so it must be called while the record to be reported is still current.
// The values are shown as text, not as converted numbers.
QString DayAndPeriodText() { return "day " + StringRead(PrdDyNo) + ", period " + StringRead(PrdPrdNo); }

void PeriodsChanged() {
  PeriodTDList->SetChanged(true);
  if (Project) Project->SetDataHasChanged(true);
}

}  // namespace

void CompareTDPeriodDetails() {
  if (!PeriodTDList || !DayTDList) return;
  // A source table is read in day and period order.
  if (!IfCDS && ADOTableWiz) ADOTableWiz->SetIndexFieldNames(PrdDyNo + QLatin1Char(';') + PrdPrdNo);
  // One index serves the whole walk, because comparing neither adds nor removes periods.
  const QHash<TPeriodKey, TPeriodTD*> periods = PeriodsByDayAndNumber();
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const TPeriodKey key = PeriodKeyOfRecord();
    // A record with an unusable day or period number gets no status.
    if (!key.first) continue;
    const TPeriodTD* period = periods.value(key, nullptr);
    RecordStatusUpdate(period != nullptr, !period || PeriodSame(period), RecordNo());
  }
}

// Treats two kinds of unsuitable record differently: one without a usable day or period number is
// left out quietly, while one that clashes stops the whole import before anything is added. It
// also returns false when no record remains to be created.
bool ImportNewPeriodDetailsTD() {
  if (!PeriodTDList || !DayTDList) return false;
  const QList<int> chosen = ChosenRecords(RecordNew);
  QHash<TPeriodKey, TPeriodTD*> periods = PeriodsByDayAndNumber();
  QList<int> creatable;
  QSet<TPeriodKey> seen;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    const TPeriodKey key = PeriodKeyOfRecord();
    if (!key.first) continue;
    // The index covers periods in the file, and seen covers earlier rows of this import. If rows 3
    // and 9 both give Monday, period 7, row 3 is accepted and row 9 ends the import.
    if (periods.contains(key) || seen.contains(key)) {
      ShowInfo("The period of " + DayAndPeriodText() +
               " is in the file already or more than once in the import. Nothing was imported.");
      return false;
    }
    seen.insert(key);
    // Only the record numbers are kept, so the next loop has to go to each record again for its
    // fields.
    creatable += recNo;
  }
  if (creatable.isEmpty()) return false;
  for (int recNo : creatable) {
    GoToRecord(recNo);
    // With no load column the period gets -1, so that it differs from one whose load is 0.
    PeriodTDList->Add(new TPeriodTD(StringReadCheck(PrdNme), 0, PrdLd.isEmpty() ? -1 : LoadRead(PrdLd),
                                    IntegerRead(PrdIndx, 0), IntegerRead(PrdPrdNo, 0), IntegerRead(PrdDyNo, 0),
                                    BooleanRead(PrdSiteM), BooleanRead(PrdQdrs), BooleanRead(PrdTrpls),
                                    BooleanRead(PrdDbls), StringReadCheck(PrdFinishTime),
                                    StringReadCheck(PrdStartTime), QString(), StringReadCheck(PrdCde)));
  }
  // Sorting once after the loop puts all new periods in place together. The hook below comes later
  // still, so it works on the sorted list.
  PeriodTDList->SortList();
  PeriodsChanged();
  ImportHooks().PeriodDetailsCheckOnClose();
  slNotesShow(true);
  return true;
}

// Finds every period first and changes them only if all were found. The day and period number form
// the key and are never written. An empty choice returns false here, unlike in the other change
// imports.
bool ImportChangesPeriodDetailsTD() {
  if (!PeriodTDList || !DayTDList) return false;
  const QList<int> chosen = ChosenRecords(RecordChanged);
  const QHash<TPeriodKey, TPeriodTD*> periods = PeriodsByDayAndNumber();
  QList<TPeriodTD*> found;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    TPeriodTD* period = periods.value(PeriodKeyOfRecord(), nullptr);
    if (!period) {
      ShowInfo("The period of " + DayAndPeriodText() + " is no longer in the file. Nothing was imported.");
      return false;
    }
    // Grows by one for each chosen record, so found[i] and chosen[i] belong together in the loop
    // below.
    found += period;
  }
  if (chosen.isEmpty()) return false;
  for (int i = 0; i < chosen.size(); ++i) {
    GoToRecord(chosen[i]);
    TPeriodTD* period = found[i];
    // As for teachers, the test is for the column: a missing one keeps the stored value, while a
    // blank cell under an existing one is still written.
    if (!PrdNme.isEmpty()) period->SetName(StringReadCheck(PrdNme));
    if (!PrdCde.isEmpty()) period->SetCode(StringReadCheck(PrdCde));
    if (!PrdDbls.isEmpty()) period->SetDoubles(BooleanRead(PrdDbls));
    if (!PrdTrpls.isEmpty()) period->SetTriples(BooleanRead(PrdTrpls));
    if (!PrdQdrs.isEmpty()) period->SetQuadruples(BooleanRead(PrdQdrs));
    if (!PrdSiteM.isEmpty()) period->SetSiteMove(BooleanRead(PrdSiteM));
    if (!PrdLd.isEmpty()) period->SetLoad(LoadRead(PrdLd));
    if (!PrdIndx.isEmpty()) period->SetPeriodIndex(IntegerRead(PrdIndx, 0));
    if (!PrdStartTime.isEmpty()) period->SetStartTime(StringReadCheck(PrdStartTime));
    if (!PrdFinishTime.isEmpty()) period->SetFinishTime(StringReadCheck(PrdFinishTime));
  }
  PeriodsChanged();
  slNotesShow(true);
  return true;
}
