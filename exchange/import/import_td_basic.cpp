#include "exchange/import/import_td_basic.h"

#include <QSet>

#include "core/messages.h"
#include "core/project.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "timetable/model/methods_removal_td.h"
#include "timetable/model/teacher_td.h"

namespace {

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

void SetChanged() {
  if (TeacherTDList) TeacherTDList->SetChanged(true);
  if (Project) Project->SetDataHasChanged(true);
}

}  // namespace

void CompareTDTeachers() {
  if (!TeacherTDList) return;
  FillCodesCurrentFile(*TeacherTDList);
  const TCodeIndex index(*TeacherTDList);
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const QString code = StringReadCheck(CodeTchr);
    if (code.isEmpty()) continue;
    auto* teacher = static_cast<TTeacherTD*>(index.Find(code));
    bool same = true;
    if (teacher) {
      same = TeacherSame(teacher);
      RemoveCurrentCode(teacher->GetCode());
    }
    RecordStatusUpdate(teacher != nullptr, same, RecordNo());
  }
}

bool ImportNewTeachersTD() {
  if (!TeacherTDList) return false;
  const QList<int> chosen = ChosenRecords(RecordNew);
  // Every chosen record is checked before any is added.
  QSet<QString> codes;
  for (const TBaseName* item : *TeacherTDList) codes.insert(item->GetCode().trimmed().toLower());
  for (int recNo : chosen) {
    GoToRecord(recNo);
    const QString code = StringReadCheck(CodeTchr);
    const QString key = code.toLower();
    if (code.isEmpty() || StringReadCheck(LastNameTchr).isEmpty() || StringReadCheck(FirstNameTchr).isEmpty() ||
        codes.contains(key)) {
      ShowInfo("The record " + (code.isEmpty() ? QString::number(recNo) : code) +
               " cannot be imported: it needs a code not yet used, a family name and a first name. Nothing was "
               "imported.");
      return false;
    }
    codes.insert(key);
  }
  CheckForSpareFields();
  int applied = 0;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    const QString code = StringReadCheck(CodeTchr);
    auto* teacher = new TTeacherTD(
      StringReadCheck(LastNameTchr), StringReadCheck(FirstNameTchr), BooleanRead(ConsecPrdsTchr),
      BooleanRead(PeriodsOffTchr), 0, 0, 0, 0, 0, StringRead(SpareField1Tchr), StringRead(SpareField2Tchr),
      StringRead(SpareField3Tchr), QString(), StringRead(EmailTchr), StringReadCheck(SalutationTchr), code,
      StringReadCheck(MiddleNameTchr));
    teacher->SetLoadProposed(PropLoadTchr.isEmpty() ? -1 : LoadRead(PropLoadTchr));
    teacher->SetLoadMaxYD(LoadRead(MaxYDLoadTchr));
    teacher->SetDaysUnavailable(IntegerRead(DaysUnavailTchr, 0));
    teacher->SetPeriodsUnavailable(IntegerRead(PdsUnavailTchr, 0));
    TeacherTDList->AddTeacher(teacher);
    ++applied;
  }
  if (applied > 0) SetChanged();
  TeacherTDList->ResetOrderNo();
  TeacherTDList->ReKeyNameDictionary();
  if (TeacherTDList->IfDuplicateCodes())
    ShowInfo(QStringLiteral("There are duplicate codes. This must be changed in the relevant task display."));
  slNotesShow(true);
  return true;
}

bool ImportChangesTeachersTD() {
  if (!TeacherTDList) return false;
  const QList<int> chosen = ChosenRecords(RecordChanged);
  const TCodeIndex index(*TeacherTDList);
  QList<TTeacherTD*> teachers;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    auto* teacher = static_cast<TTeacherTD*>(index.Find(StringReadCheck(CodeTchr)));
    if (!teacher || (!LastNameTchr.isEmpty() && StringReadCheck(LastNameTchr).isEmpty()) ||
        (!FirstNameTchr.isEmpty() && StringReadCheck(FirstNameTchr).isEmpty())) {
      ShowInfo("The record " + StringReadCheck(CodeTchr) +
               " cannot be imported: its teacher is not in the file or a name is blank. Nothing was imported.");
      return false;
    }
    teachers += teacher;
  }
  CheckForSpareFields();
  for (int i = 0; i < chosen.size(); ++i) {
    GoToRecord(chosen[i]);
    TTeacherTD* teacher = teachers[i];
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
    teacher->ResetName();
  }
  if (!chosen.isEmpty()) SetChanged();
  TeacherTDList->ReKeyNameDictionary();
  return true;
}

bool DeleteCurrentTeachersTDV9() {
  if (!TeacherTDList) return false;
  const TCodeIndex index(*TeacherTDList);
  QList<TTeacherTD*> doomed;
  for (const QString& code : slCodesCurrentFile)
    if (auto* teacher = static_cast<TTeacherTD*>(index.Find(code))) doomed += teacher;
  for (TTeacherTD* teacher : doomed) DeleteTeacherObjFromLists(teacher);
  slCodesCurrentFile.clear();
  NoRecordsDelete = 0;
  if (!doomed.isEmpty()) SetChanged();
  TeacherTDList->ResetOrderNo();
  TeacherTDList->ReKeyNameDictionary();
  return true;
}
