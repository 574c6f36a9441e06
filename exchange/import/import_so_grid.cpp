#include "exchange/import/import_so_grid.h"

#include <QHash>

#include "core/frame_hooks.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/str_helpers.h"
#include "core/task_names.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_unit.h"
#include "options/model/class_so.h"
#include "options/model/student_so.h"

using namespace ImportUnit;

namespace {

const QString kStudentsMissing =
  QStringLiteral("One or more students in the import file are not recorded in the current file.");

void SetChanged() {
  if (StudentSOList) StudentSOList->SetChanged(true);
  if (Project) Project->SetDataHasChanged(true);
}

// The students by family and first name (A-Z folded), in list order, for the look-up by names: the first
// whose middle name matches too, any middle name when none is given.
class TStudentNameIndex {
public:
  TStudentNameIndex() {
    if (!StudentSOList) return;
    fIndex.reserve(StudentSOList->Count());
    for (int i = 0; i < StudentSOList->Count(); ++i) {
      TStudentSO* student = StudentSOList->Student(i);
      fIndex[Key(student->GetFamilyName(), student->GetFirstName())].append(student);
    }
  }
  TStudentSO* Find(const QString& AFirstName, const QString& AMiddleName, const QString& AFamilyName) const {
    for (TStudentSO* student : fIndex.value(Key(AFamilyName, AFirstName)))
      if (AMiddleName.isEmpty() || Str::SameTextAscii(student->GetMiddleName(), AMiddleName)) return student;
    return nullptr;
  }

private:
  static QString Key(const QString& AFamily, const QString& AFirst) {
    return Str::LowerAscii(AFamily) + QLatin1Char('\n') + Str::LowerAscii(AFirst);
  }
  QHash<QString, QList<TStudentSO*>> fIndex;
};

TStudentSO* StudentFromCodeRecord(const TStudentNameIndex& AIndex) {
  return AIndex.Find(StringReadCheck(StdntFirstNameCode), StringReadCheck(StdntMiddleNameCode),
                     StringReadCheck(StdntLastNameCode));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Student codes: students found by their names take the import's code.

void CompareSOStudentCodes() {
  slCodesCurrentFile.clear();
  if (!StudentSOList) return;
  const TStudentNameIndex names;
  bool missing = false;
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const QString code = StringReadCheck(StdntCodeCode);
    if (code.isEmpty()) continue;
    TStudentSO* student = StudentFromCodeRecord(names);
    if (!student) {
      missing = true;
      continue;
    }
    if (code != student->GetCode()) RecordStatusUpdate(true, false, RecordNo());
  }
  if (missing) ShowInfo(kStudentsMissing);
}

bool ImportChangesStudentCodeSO() {
  if (!StudentSOList) return false;
  const TStudentNameIndex names;
  const QList<int> chosen = ChosenRecords(RecordChanged);
  QList<TStudentSO*> students;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    TStudentSO* student = StudentFromCodeRecord(names);
    if (!student) {
      ShowInfo("The student " + StringReadCheck(StdntFirstNameCode) + " " + StringReadCheck(StdntLastNameCode) +
               " is no longer in the file. Nothing was imported.");
      return false;
    }
    students += student;
  }
  for (int i = 0; i < chosen.size(); ++i) {
    GoToRecord(chosen[i]);
    students[i]->SetCode(StringReadCheck(StdntCodeCode));
  }
  if (chosen.isEmpty()) return false;
  SetChanged();
  if (StudentSOList->IfDuplicateCodes())
    ShowInfo("There are duplicate student codes. This must be changed in " +
             FrameHooks().BranchLabelFromTaskSO(SIStudentNames));
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// Student classes: students placed into the grid's classes by class code.

void CompareSOStudentClasses() {
  if (!StudentSOList || StudentSOList->Count() == 0) return;
  const TCodeIndex students(*StudentSOList);
  const TCodeIndex classes = ClassSOList ? TCodeIndex(*ClassSOList) : TCodeIndex(TClassSOList());
  bool missing = false;
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const QString code = StringReadCheck(StdntCodePrefs);
    if (code.isEmpty()) continue;
    auto* student = static_cast<TStudentSO*>(students.Find(code));
    if (!student) {
      missing = true;
      RecordStatusUpdate(true, false, RecordNo());
      continue;
    }
    const QString classCode = StringReadCheck(ClassCodePrefs);
    if (classCode.isEmpty()) continue;
    auto* aClass = static_cast<TClassSO*>(classes.Find(classCode));
    if (aClass && !student->IfClassSOAssigned(aClass)) RecordStatusUpdate(true, false, RecordNo());
  }
  if (missing) ShowInfo(kStudentsMissing);
}

bool ImportChangesStudentClassesSO() {
  if (!StudentSOList || !ClassSOList) return false;
  if (ClassSOList->IfDuplicateCodes() &&
      !ShowQuestion(QStringLiteral("There are duplicate class codes. Students will be assigned the first class on "
                                   "the list with the class code indicated. Do you wish to proceed?")))
    return false;
  slNotesClear();
  const TCodeIndex students(*StudentSOList);
  const TCodeIndex classes(*ClassSOList);
  bool ask = true, ignoreLimits = false, any = false, changed = false;
  for (int recNo : ChosenRecords(RecordChanged)) {
    GoToRecord(recNo);
    auto* student = static_cast<TStudentSO*>(students.Find(StringReadCheck(StdntCodePrefs).trimmed()));
    auto* aClass = static_cast<TClassSO*>(classes.Find(StringReadCheck(ClassCodePrefs)));
    if (!student || !aClass) continue;
    if (student->IfClassSONotToBeAssigned(aClass)) {
      slNotesAdd("Student " + student->GetName() + " has class " + aClass->GetCode() + "  to be NOT assigned.");
      continue;
    }
    if (student->IfClassSOAssigned(aClass)) continue;
    if (TClassSO* held = student->ClassInLine(aClass->GetLine())) {
      student->DeleteClassSO(held);
      changed = true;
    }
    bool fits = ignoreLimits || aClass->GetClassSizeActual() < aClass->GetClassSizeMax();
    if (!fits && ask) {
      ignoreLimits = ShowQuestion(QStringLiteral("Is it ok to ignore maximum class size limits?"));
      ask = false;
      fits = ignoreLimits;
    }
    if (!fits) continue;
    if (!student->IfOptionSbNominated(aClass->OptionSb(), true)) student->InsertPref(aClass->OptionSb(), 0);
    student->AssignClass(aClass);
    any = changed = true;
  }
  // A student who lost a class to a full one changed the file too.
  if (changed) SetChanged();
  slNotesShow(true);
  return any;
}
