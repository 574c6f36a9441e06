#include "exchange/import/import_so_students.h"

#include <QSet>

#include "core/messages.h"
#include "core/project.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_unit.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/student_sets_so.h"
#include "options/model/student_so.h"
#include "platform/guid.h"

using namespace ImportUnit;

namespace {

struct TSetField {
  QString* field;
  TSetType type;
};

const TSetField kSetFields[] = {{&RollClassStdnt, stRollClass},   {&YearLevelStdnt, stYearLevel},
                                {&HouseStdnt, stHouse},           {&HomeGroupStdnt, stHomeGroup},
                                {&WebChoicesSetStdnt, stWebChoices}, {&SpareField1Stdnt, stSpareField1},
                                {&SpareField2Stdnt, stSpareField2}, {&SpareField3Stdnt, stSpareField3}};

QString SetName(const TStudentSO* AStudent, TSetType AType) {
  return TStudentSet::NameOf(AStudent->SetFromSetType(AType));
}

bool SetsSame(const TStudentSO* AStudent, int AFrom, int ATo) {
  for (int i = AFrom; i < ATo; ++i)
    if (!CompareFieldStringCheck(*kSetFields[i].field, SetName(AStudent, kSetFields[i].type))) return false;
  return true;
}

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
  const QString first = AValue.trimmed().left(1).toUpper();
  return first == QLatin1String("F") || first == QLatin1String("M") ? first : QStringLiteral("N");
}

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
    if (code.isEmpty()) continue;
    auto* student = static_cast<TStudentSO*>(index.Find(code));
    bool same = true;
    if (student) {
      same = StudentSame(student);
      matched.insert(student->GetCode());
    }
    RecordStatusUpdate(student != nullptr, same, RecordNo());
  }
  // One pass over the candidates keeps thousands of students quick.
  QStringList left;
  for (const QString& code : slCodesCurrentFile)
    if (!matched.contains(code)) left += code;
  slCodesCurrentFile = left;
}

bool ImportNewStudentsSO() {
  if (!StudentSOList) return false;
  const QList<int> chosen = ChosenRecords(RecordNew);
  QSet<QString> codes;
  for (const TBaseName* item : *StudentSOList) codes.insert(item->GetCode().trimmed().toLower());
  QList<int> creatable;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    const QString code = StringReadCheck(CodeStdnt);
    // A row without a family or first name creates nothing, as designed; a repeated code is refused.
    if (StringReadCheck(FamilyNameStdnt).isEmpty() || StringReadCheck(FirstNameStdnt).isEmpty()) continue;
    if (codes.contains(code.toLower())) {
      ShowInfo("The student code " + code + " is used more than once. Nothing was imported.");
      return false;
    }
    codes.insert(code.toLower());
    creatable += recNo;
  }
  if (creatable.isEmpty()) return false;
  CheckForSpareFields();
  for (int recNo : creatable) {
    GoToRecord(recNo);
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
  QList<TStudentSO*> students;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    auto* student = static_cast<TStudentSO*>(index.Find(StringReadCheck(CodeStdnt)));
    if (!student)
      student = StudentSOList->ObjectFromNames(StringReadCheck(FirstNameStdnt), StringReadCheck(MiddleNameStdnt),
                                               StringReadCheck(FamilyNameStdnt));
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
      PutIntoSet(student, set.type, sets && !name.isEmpty() ? sets->FindSet(name, true) : nullptr);
    }
    if (!GenderStdnt.isEmpty()) student->SetGender(StudentGender(StringReadCheck(GenderStdnt)));
    if (!BOSCodeStdnt.isEmpty()) student->SetBOSCode(StringReadCheck(BOSCodeStdnt));
    if (!EmailStdnt.isEmpty()) student->SetEmail(StringReadCheck(EmailStdnt));
    if (FileTypeImport == ftSOF9 && !LockStdnt.isEmpty()) student->SetLock(BooleanRead(LockStdnt));
    student->ResetName();
  }
  if (!chosen.isEmpty()) SetChanged();
  return true;
}

bool DeleteCurrentStudentsSOV9() {
  if (!StudentSOList) return false;
  slNotesClear();
  slNotesAdd(QStringLiteral("Students to be deleted from file\r"));
  const TCodeIndex index(*StudentSOList);
  QList<TStudentSO*> doomed;
  for (const QString& code : slCodesCurrentFile)
    if (auto* student = static_cast<TStudentSO*>(index.Find(code))) {
      doomed += student;
      slNotesAdd(student->NameFull());
    }
  if (doomed.isEmpty()) {
    slNotesClear();
    return false;
  }
  slNotesShow(false);
  if (!ShowQuestion(QStringLiteral("The students listed are not in the import file and will be permanently deleted "
                                   "from the current file.  Do you wish to continue?"))) {
    ImportDeleteAborted = true;
    return false;
  }
  for (int i = int(doomed.size()) - 1; i >= 0; --i) DeleteStudentObjFromLists(doomed[i]);
  slCodesCurrentFile.clear();
  NoRecordsDelete = 0;
  SetChanged();
  StudentSOList->ResetOrderNo();
  return true;
}
