#include "daily/lists/di_teacher_details_unit.h"

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/project.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "daily/model/replacement_queries_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/teacher_td.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

int Limit(const QString& AValue) {
  const QString value = AValue.trimmed().toUpper();
  return value == QLatin1String("NA") ? -1 : DecimalRead(value);
}

// The emergency teacher of the grid's current row, by the code of its "Code" column or its row number.
TEmergencyTeacherDO* CurrentEmergencyTeacher() {
  TAdvStringGrid* asg = GetAsg();
  TEmergencyTeacherDOList* list = EmergencyTeacherList();
  if (!asg || !list) return nullptr;
  for (int col = 0; col < asg->ColCount(); ++col)
    if (asg->Cells(col, 0) == QLatin1String("Code"))
      return static_cast<TEmergencyTeacherDO*>(list->ObjectFromCode(asg->Cells(col, asg->Row()).trimmed()));
  return static_cast<TEmergencyTeacherDO*>(list->ObjectFromOrderNo(asg->Cells(0, asg->Row()).trimmed().toInt()));
}

// The replacements the emergency teacher takes on the active date, with their statistics.
void RemoveReplacementsTakenBy(TEmergencyTeacherDO* ATeacher) {
  TTeacherReplacementDOList* replacements = TeacherReplacementList();
  TPeriodYardDutySessionDODAYList* sessions = PeriodYardDutySessionDAYList();
  if (!replacements || !sessions) return;
  for (int s = 0; s < sessions->Count(); ++s)
    for (TTeacherReplacementDO* replacement :
         TeacherReplacementListFromReplacementTeacherAndPeriodYardDutySession(ATeacher, sessions->Items(s)))
      replacements->RemoveReplacementAndStats(replacement);
}

void RenumberAndShow(TBaseNameList* AList) {
  AList->OrderNoUpdate();
  AList->SetChanged(true);
  MainListColRow();
}

}  // namespace

namespace DITeacherDetailsUnit {

void EditApply(int ACol, int ARow, const QString& AValue) {
  TAdvStringGrid* asg = GetAsg();
  TTeacherTDList* teachers = TeacherList();
  if (!asg || !teachers) return;
  TTeacherDO* teacher = AsTeacherDO(static_cast<TTeacherTD*>(teachers->ObjectFromCode(asg->Cells(4, ARow).trimmed())));
  if (!teacher) return;
  switch (ACol) {
    case 8: teacher->fEligible = AValue == QLatin1String("Yes"); break;
    case 9: teacher->fPriority = AValue.trimmed().toInt(); break;
    case 10:
      teacher->fUnCounted = DecimalRead(AValue.trimmed().isEmpty() ? QStringLiteral("0.0") : AValue);
      if (TTeacherStatistics* statistics = TeacherStatistics())
        statistics->UpdateUncount(teacher->GetCode(), teacher->fUnCounted);
      break;
    case 11: teacher->fCycleLimit = Limit(AValue); break;
    case 12: teacher->fOverallLimit = Limit(AValue); break;
    case 13: teacher->fPhone = AValue; break;
    case 14: teacher->fMobilePhone = AValue; break;
    case 15: teacher->fOtherPhone = AValue; break;
    default: return;
  }
  asg->AutoSizeCol(ACol);
}

void CopyUnderloadToUncounted() {
  TTeacherTDList* teachers = TeacherList();
  if (!teachers) return;
  for (TTeacherTD* record : teachers->Records()) {
    TTeacherDO* teacher = AsTeacherDO(record);
    if (!teacher) continue;
    const int difference = teacher->GetFinalLoad() - teacher->GetLoadProposed();
    teacher->fUnCounted = difference < 0 ? -difference : 0;
    if (TTeacherStatistics* statistics = TeacherStatistics())
      statistics->UpdateUncount(teacher->GetCode(), teacher->fUnCounted);
  }
  MainListColRow();
}

}  // namespace DITeacherDetailsUnit

namespace DIEmergencyTeacherDetailsUnit {

bool ValidateEmergencyTeacherCode(const QString& ACode) {
  const QString code = ACode.trimmed();
  const TTeacherTDList* teachers = TeacherList();
  const TPreviousTeacherDOList* previous = PreviousTeacherList();
  if ((teachers && teachers->ObjectFromCode(code)) || (previous && previous->ObjectFromCode(code))) {
    ShowInfo(kDOEmergencyCodeInUse);
    return false;
  }
  return true;
}

void RemoveEmergencyTeacher() {
  TEmergencyTeacherDO* teacher = CurrentEmergencyTeacher();
  if (!teacher || !ShowQuestion("Delete emergency teacher " + teacher->GetName() + "?")) return;
  RemoveReplacementsTakenBy(teacher);
  TEmergencyTeacherDOList* list = EmergencyTeacherList();
  list->RemoveEmergencyTeacher(teacher);
  delete teacher;
  RenumberAndShow(list);
}

}  // namespace DIEmergencyTeacherDetailsUnit

namespace DIPreviousTeachersUnit {

void ButtonsEnabled() {
  const TPreviousTeacherDOList* previous = PreviousTeacherList();
  const bool any = previous && !previous->IsEmpty();
  sbButtonEnabled(QStringLiteral("Delete"), any);
  sbButtonEnabled(QStringLiteral("Edit"), any);
}

void CreateEmergencyTeacher() {
  TAdvStringGrid* asg = GetAsg();
  TPreviousTeacherDOList* previous = PreviousTeacherList();
  TEmergencyTeacherDOList* emergency = EmergencyTeacherList();
  if (!asg || !previous || !emergency) return;
  int guidCol = -1;
  for (int col = 0; col < asg->ColCount(); ++col)
    if (asg->Cells(col, 0) == QLatin1String("Guid")) guidCol = col;
  auto* teacher = guidCol < 0 ? nullptr
                              : static_cast<TTeacherDO*>(previous->ObjectFromGuid(asg->Cells(guidCol, asg->Row())));
  if (!teacher) return;
  const QString name = teacher->NameListFormat();
  if (auto* existing = static_cast<TEmergencyTeacherDO*>(emergency->ObjectFromCode(teacher->GetCode()))) {
    if (!ShowQuestion("Are you sure you want to remove " + name + " from the list of emergency teachers?")) return;
    RemoveReplacementsTakenBy(existing);
    emergency->RemoveEmergencyTeacher(existing);
    delete existing;
  } else {
    if (!ShowQuestion("Are you sure you want to add " + name + " to the list of emergency teachers?")) return;
    auto* made = new TEmergencyTeacherDO(teacher->GetFamilyName(), teacher->GetFirstName(), teacher->GetMiddleName(),
                                         teacher->GetCode(), teacher->GetSalutation(), teacher->GetEmail(),
                                         teacher->GetGuid(), QString(), QString(), QString(), QString(),
                                         teacher->fPhone, teacher->fMobilePhone, teacher->fOtherPhone, QString(),
                                         teacher->fPriority, teacher->GetOrderNo());
    if (!emergency->AddEmergencyTeacher(made)) delete made;
  }
  RenumberAndShow(emergency);
}

}  // namespace DIPreviousTeachersUnit

void InstallTeacherDetailsUnits() {
  BindTaskRoutine<bool(int, int, const QString&)>(QStringLiteral("DITeacherDetailsUnit.EditApply"),
                                                  [](int ACol, int ARow, const QString& AValue) {
                                                    DITeacherDetailsUnit::EditApply(ACol, ARow, AValue);
                                                    return true;
                                                  });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("CopyUnderloadToUncounted"),
                                  [](int) { DITeacherDetailsUnit::CopyUnderloadToUncounted(); });
  BindTaskRoutine<bool(const QString&)>(QStringLiteral("DIEmergencyTeacherDetailsUnit.ValidateEmergencyTeacherCode"),
                                        DIEmergencyTeacherDetailsUnit::ValidateEmergencyTeacherCode);
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("RemoveEmergencyTeacher"),
                                  [](int) { DIEmergencyTeacherDetailsUnit::RemoveEmergencyTeacher(); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("CreateEmergencyTeacher"),
                                  [](int) { DIPreviousTeachersUnit::CreateEmergencyTeacher(); });
  BindTaskRoutine<void()>(QStringLiteral("DIPreviousTeachersUnit.ButtonsEnabled"),
                          [] { DIPreviousTeachersUnit::ButtonsEnabled(); });
}
