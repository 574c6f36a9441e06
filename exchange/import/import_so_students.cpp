/*
 * Matches the rows of an import with the students of the options file and with their preferences,
 * then adds, changes or deletes to suit. Students are looked up by code in an index built at the
 * start of each run, and the comparisons mark the rows that the imports later take up.
 * CompareSOStudents also leaves the unmatched codes in slCodesCurrentFile, which
 * DeleteCurrentStudentsSOV9 reads, so it has to run first. The comparison and both imports of
 * preferences walk the rows in the same order, that of PreferenceOrder. The linked fields and the
 * current record are shared state, so a record is made current before its fields are read.
 */
#include "exchange/import/import_so_students.h"

#include <QSet>
#include <algorithm>

#include "core/messages.h"
#include "core/project.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_unit.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/option_so.h"
#include "options/model/student_sets_so.h"
#include "options/model/student_so.h"
#include "platform/guid.h"

using namespace ImportUnit;

namespace {

// Ties a linked import field to the kind of student set it fills. The field is held by pointer, so
// each use sees the link as it stands then, not as it was when the table was built.
struct TSetField {
  QString* field;
  TSetType type;
};

// The order matters: StudentSame compares entries 0 to 4 and 5 to 7 by position, the latter being
// the spare fields. An entry added or moved means changing those ranges too.
const TSetField kSetFields[] = {{&RollClassStdnt, stRollClass},   {&YearLevelStdnt, stYearLevel},
                                {&HouseStdnt, stHouse},           {&HomeGroupStdnt, stHomeGroup},
                                {&WebChoicesSetStdnt, stWebChoices}, {&SpareField1Stdnt, stSpareField1},
                                {&SpareField2Stdnt, stSpareField2}, {&SpareField3Stdnt, stSpareField3}};

QString SetName(const TStudentSO* AStudent, TSetType AType) {
  return TStudentSet::NameOf(AStudent->SetFromSetType(AType));
}

// Compares the table entries from AFrom up to but not including ATo, so the calls with 0, 5 and 5,
// 8 together cover the eight entries once.
bool SetsSame(const TStudentSO* AStudent, int AFrom, int ATo) {
  for (int i = AFrom; i < ATo; ++i)
    if (!CompareFieldStringCheck(*kSetFields[i].field, SetName(AStudent, kSetFields[i].type))) return false;
  return true;
}

// The lock counts only for an ftSOF9 import; with any other file type a differing lock does not
// make the student changed. The code is left out because the student was found by it.
bool StudentSame(const TStudentSO* AStudent) {
  return CompareFieldStringCheck(FirstNameStdnt, AStudent->GetFirstName()) &&
         CompareFieldStringCheck(FamilyNameStdnt, AStudent->GetFamilyName()) &&
         CompareFieldStringCheck(PreferredNameStdnt, AStudent->fPreferredName) &&
         CompareFieldStringCheck(MiddleNameStdnt, AStudent->GetMiddleName()) &&
         CompareFieldInteger(UnitsToAssignStdnt, AStudent->GetNoUnits()) &&
         CompareFieldStringCheck(GenderStdnt, AStudent->GetGender()) && SetsSame(AStudent, 0, 5) &&
         CompareFieldStringCheck(BOSCodeStdnt, AStudent->GetBOSCode()) &&
         CompareFieldString(EmailStdnt, AStudent->GetEmail()) && SetsSame(AStudent, 5, 8) &&
         (FileTypeImport != ftSOF9 || CompareFieldBoolean(LockStdnt, AStudent->GetLock()));
}

// F or M as given (any case), anything else N.
QString StudentGender(const QString& AValue) {
  // Only the first letter after trimming decides: " female" gives "F", while "x" and an empty
  // value give "N".
  const QString first = AValue.trimmed().left(1).toUpper();
  return first == QLatin1String("F") || first == QLatin1String("M") ? first : QStringLiteral("N");
}

// The fallback for the units to assign, when a student is added and when one is changed; it is 0
// while there is no MiscSO.
int DefaultUnits() { return MiscSO ? MiscSO->StudentDefaultUnits() : 0; }

void SetChanged() {
  if (StudentSOList) StudentSOList->SetChanged(true);
  if (Project) Project->SetDataHasChanged(true);
}

}  // namespace

void CompareSOStudents() {
  if (!StudentSOList) return;
  FillCodesCurrentFile(*StudentSOList);
  const TCodeIndex index(*StudentSOList);
  QSet<QString> matched;
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const QString code = StringReadCheck(CodeStdnt);
    // A row without a code cannot be matched, so it is marked neither new nor changed.
    if (code.isEmpty()) continue;
    auto* student = static_cast<TStudentSO*>(index.Find(code));
    bool same = true;
    if (student) {
      same = StudentSame(student);
      // Records the student's own code, the form in which the file's codes were gathered for
      // KeepUnmatchedCodes.
      matched.insert(student->GetCode());
    }
    RecordStatusUpdate(student != nullptr, same, RecordNo());
  }
  // One pass over the candidates keeps thousands of students quick.
  KeepUnmatchedCodes(matched);
}

bool ImportNewStudentsSO() {
  if (!StudentSOList) return false;
  // A row without a family or first name creates nothing, as designed; a repeated code is refused.
  QList<int> creatable;
  if (!NewRecordsToCreate(*StudentSOList, CodeStdnt, QStringLiteral("student"), [] {
        return !StringReadCheck(FamilyNameStdnt).isEmpty() && !StringReadCheck(FirstNameStdnt).isEmpty();
      }, creatable))
    return false;
  // With nothing to create the function ends before anything is touched, and the file is not
  // marked as changed.
  if (creatable.isEmpty()) return false;
  CheckForSpareFields();
  for (int recNo : creatable) {
    GoToRecord(recNo);
    // Only an ftSOF9 import has its lock read; new students from other file types are added with
    // the lock set.
    const bool lock = FileTypeImport == ftSOF9 ? BooleanRead(LockStdnt) : true;
    AddStudentSO(StringReadCheck(FamilyNameStdnt), StringReadCheck(FirstNameStdnt),
                 StringReadCheck(PreferredNameStdnt), StringReadCheck(MiddleNameStdnt), StringReadCheck(CodeStdnt),
                 StringReadCheck(BOSCodeStdnt), StudentGender(StringReadCheck(GenderStdnt)),
                 StringReadCheck(RollClassStdnt), StringReadCheck(YearLevelStdnt), StringReadCheck(HouseStdnt),
                 StringReadCheck(HomeGroupStdnt), StringReadCheck(WebChoicesSetStdnt), StringReadCheck(EmailStdnt),
                 Platform::NewGuidText(), StringReadCheck(SpareField1Stdnt), StringReadCheck(SpareField2Stdnt),
                 StringReadCheck(SpareField3Stdnt), 0, 0, IntegerRead(UnitsToAssignStdnt, DefaultUnits()), 0, lock);
  }
  SetChanged();
  StudentSOList->ResetOrderNo();
  if (StudentSOList->IfDuplicateCodes())
    ShowInfo(QStringLiteral("There are duplicate codes. This must be changed in the relevant task display."));
  slNotesShow(true);
  return true;
}

bool ImportChangesStudentsSO() {
  if (!StudentSOList) return false;
  const QList<int> chosen = ChosenRecords(RecordChanged);
  const TCodeIndex index(*StudentSOList);
  // Parallel to chosen, and filled completely before the first write, so a row that fails the test
  // below leaves every student unchanged.
  QList<TStudentSO*> students;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    auto* student = static_cast<TStudentSO*>(index.Find(StringReadCheck(CodeStdnt)));
    // A student whose code is not found is looked for by first, middle and family name, which lets
    // a row bring a new code for a known student.
    if (!student)
      student = StudentSOList->ObjectFromNames(StringReadCheck(FirstNameStdnt), StringReadCheck(MiddleNameStdnt),
                                               StringReadCheck(FamilyNameStdnt));
    // Both names must be present because the loop below writes them without testing for blanks.
    if (!student || StringReadCheck(FirstNameStdnt).isEmpty() || StringReadCheck(FamilyNameStdnt).isEmpty()) {
      ShowInfo("The record " + StringReadCheck(CodeStdnt) +
               " cannot be imported: its student is not in the file or a name is blank. Nothing was imported.");
      return false;
    }
    students += student;
  }
  CheckForSpareFields();
  for (int i = 0; i < chosen.size(); ++i) {
    GoToRecord(chosen[i]);
    TStudentSO* student = students[i];
    student->SetFirstName(StringReadCheck(FirstNameStdnt));
    student->SetFamilyName(StringReadCheck(FamilyNameStdnt));
    student->SetCode(StringReadCheck(CodeStdnt));
    if (!PreferredNameStdnt.isEmpty()) student->SetPreferredName(StringReadCheck(PreferredNameStdnt));
    if (!MiddleNameStdnt.isEmpty()) student->SetMiddleName(StringReadCheck(MiddleNameStdnt));
    if (!UnitsToAssignStdnt.isEmpty()) student->SetNoUnits(IntegerRead(UnitsToAssignStdnt, DefaultUnits()));
    for (const TSetField& set : kSetFields) {
      if (set.field->isEmpty()) continue;
      const QString name = StringReadCheck(*set.field);
      TStudentSetList* sets = SetList(set.type);
      // A linked field with a blank value passes a null set, whereas a field that is not linked
      // was skipped above and leaves the student's set as it is.
      PutIntoSet(student, set.type, sets && !name.isEmpty() ? sets->FindSet(name, true) : nullptr);
    }
    if (!GenderStdnt.isEmpty()) student->SetGender(StudentGender(StringReadCheck(GenderStdnt)));
    if (!BOSCodeStdnt.isEmpty()) student->SetBOSCode(StringReadCheck(BOSCodeStdnt));
    if (!EmailStdnt.isEmpty()) student->SetEmail(StringReadCheck(EmailStdnt));
    if (FileTypeImport == ftSOF9 && !LockStdnt.isEmpty()) student->SetLock(BooleanRead(LockStdnt));
    // Comes after the setters so that it works from the new name parts.
    student->ResetName();
  }
  // Having no chosen rows still returns true here, but the file is then not marked as changed.
  if (!chosen.isEmpty()) SetChanged();
  return true;
}

bool DeleteCurrentStudentsSOV9() {
  if (!StudentSOList) return false;
  slNotesClear();
  slNotesAdd(QStringLiteral("Students to be deleted from file\r"));
  const TCodeIndex index(*StudentSOList);
  // The students are gathered first and deleted only after the question, so a refusal leaves the
  // file whole.
  QList<TStudentSO*> doomed;
  for (const QString& code : slCodesCurrentFile)
    if (auto* student = static_cast<TStudentSO*>(index.Find(code))) {
      doomed += student;
      slNotesAdd(student->NameFull());
    }
  // Without a student to delete, the heading added above is cleared again and no question is
  // asked.
  if (doomed.isEmpty()) {
    slNotesClear();
    return false;
  }
  slNotesShow(false);
  if (!ShowQuestion(QStringLiteral("The students listed are not in the import file and will be permanently deleted "
                                   "from the current file.  Do you wish to continue?"))) {
    // Both this exit and the one above return false; the flag tells a refusal by the user from
    // having nothing to delete.
    ImportDeleteAborted = true;
    return false;
  }
  // Works from the gathered pointers, so no lookup is needed while the lists are shrinking.
  for (int i = int(doomed.size()) - 1; i >= 0; --i) DeleteStudentObjFromLists(doomed[i]);
  slCodesCurrentFile.clear();
  NoRecordsDelete = 0;
  SetChanged();
  StudentSOList->ResetOrderNo();
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// Preferences.

namespace {

// The record numbers in the order of the preference-number field when it is linked, else as they are.
QList<int> PreferenceOrder() {
  // Pairs of preference number and record number. Records 1, 2 and 3 with the numbers 2, 1 and 2
  // come out as 2, 1, 3: the sort is stable, so equal numbers keep their file order. Without a
  // linked number every key is 0 and the file order stands. The walk ends past the last record, so
  // callers must go to each record again.
  QList<QPair<int, int>> order;
  for (FirstRecord(); !IfEOF(); NextRecord())
    order.append({PrefNoPrefs.isEmpty() ? 0 : IntegerRead(PrefNoPrefs, 0), RecordNo()});
  std::stable_sort(order.begin(), order.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
  QList<int> records;
  for (const auto& entry : order) records += entry.second;
  return records;
}

// Tries the value as the code of an option on a sub-grid, then as an option code joined with the
// linked sub-grid number, and last as a name. The most exact reading comes first; null means that
// none fitted or the value was blank.
TOptionSbSO* PreferenceOption() {
  if (!OptionSbSOList) return nullptr;
  const QString option = StringReadCheck(OptnCodePrefs);
  if (option.isEmpty()) return nullptr;
  if (auto* found = static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromCode(option))) return found;
  if (!OptnSubGridNoPrefs.isEmpty())
    if (TOptionSbSO* found =
          OptionSbSOList->OptnSbObjFromOptnRwCodeAndSubGridNo(option, IntegerRead(OptnSubGridNoPrefs, 1)))
      return found;
  return static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromName(option));
}

TStudentSO* PreferenceStudent(const TCodeIndex& AIndex) {
  return static_cast<TStudentSO*>(AIndex.Find(StringReadCheck(StdntCodePrefs)));
}

}  // namespace

void CompareSOPreferences() {
  if (!StudentSOList) return;
  const TCodeIndex students(*StudentSOList);
  // Flags rather than messages in the loop, so that each warning appears once however many rows
  // lack their student or option.
  bool studentMissing = false, optionMissing = false;
  for (int recNo : PreferenceOrder()) {
    GoToRecord(recNo);
    if (StringReadCheck(StdntCodePrefs).isEmpty()) continue;
    TStudentSO* student = PreferenceStudent(students);
    if (!student) {
      studentMissing = true;
      continue;
    }
    TOptionSbSO* option = PreferenceOption();
    if (!option) {
      optionMissing = true;
      continue;
    }
    // An option the student has not nominated makes a new row; one nominated at another number
    // makes a changed row. Without a linked number the position is not compared, and a row that
    // agrees is not reported at all.
    if (!student->IfOptionSbNominated(option, true)) {
      RecordStatusUpdate(false, true, recNo);
    } else if (!PrefNoPrefs.isEmpty() &&
               !student->IfOptionSbNominatedAtPrefNo(option, IntegerRead(PrefNoPrefs, 0))) {
      RecordStatusUpdate(true, false, recNo);
    }
  }
  if (studentMissing)
    ShowInfo(QStringLiteral("One or more students in the import file are not recorded in the current file."));
  if (optionMissing)
    ShowInfo(QStringLiteral("One or more option codes in the import file are not recorded in the current file.  "
                            "Check that options in the import file match those in the current file, including the "
                            "number of sub-grids each option can be placed on."));
}

bool ImportNewPreferencesSO() {
  if (!StudentSOList) return false;
  const TCodeIndex students(*StudentSOList);
  bool any = false;
  for (int recNo : PreferenceOrder()) {
    // The marks are indexed by record number, so the bound is tested before the array is read.
    if (recNo >= RecordNew.size() || !RecordNew[recNo]) continue;
    GoToRecord(recNo);
    TStudentSO* student = PreferenceStudent(students);
    TOptionSbSO* option = PreferenceOption();
    // The nomination is tested again because an earlier row of this same loop may have just
    // inserted it; a repeated row therefore adds nothing.
    if (!student || !option || student->IfOptionSbNominated(option, true)) continue;
    student->InsertPref(option, PrefNoPrefs.isEmpty() ? 0 : IntegerRead(PrefNoPrefs, 0));
    any = true;
  }
  if (any) SetChanged();
  return any;
}

bool ImportChangesPreferencesSO() {
  if (!StudentSOList) return false;
  const TCodeIndex students(*StudentSOList);
  bool any = false;
  for (int recNo : PreferenceOrder()) {
    if (recNo >= RecordChanged.size() || !RecordChanged[recNo]) continue;
    GoToRecord(recNo);
    TStudentSO* student = PreferenceStudent(students);
    TOptionSbSO* option = PreferenceOption();
    const int prefNo = IntegerRead(PrefNoPrefs, 0);
    // Preference numbers count from 1 and must name an existing place: a student with 4
    // preferences accepts 1 to 4, and number 4 is item 3. Anything else is skipped without a
    // message.
    if (!student || !option || prefNo < 1 || prefNo > student->Preferences().Count()) continue;
    // Replaces the option at that place, so the number of preferences stays the same; the units
    // are reset afterwards because they follow from the options held.
    student->Preferences().Items(prefNo - 1)->fOptionSb = option;
    student->ResetUnits();
    any = true;
  }
  if (any) SetChanged();
  return any;
}
