#include "timetable/model/meeting_td.h"

#include "timetable/model/module_choice.h"
#include "timetable/model/teacher_td.h"

TMeetingTDList* MeetingTDList = nullptr;
TMeetingTDList* MeetingDOList = nullptr;
TMeetingTDList* MeetingQVList = nullptr;

TMeetingTD::TMeetingTD(const QString& AName, const QString& ACode, const QString& AGuid, int ALoad, int AOrderNo)
    : TBaseName(AName, ACode, AGuid, AOrderNo), fLoad(ALoad) {}

void TMeetingTD::SetPeriod(TPeriodTD* value) {
  if (value == fPeriod) return;
  fPeriod = value;
  if (ProjectModule() == TD && MeetingTDList) MeetingTDList->SetChanged(true);
  if (TMeetingTDList* meetings = MeetingList()) meetings->fResetTeacherLoadsFinal = true;
  if (!value) fManualAllocation = false;
  for (TTeacherTD* teacher : _ListTeachers) teacher->SetMeetingLoadFinal(-1);
}

void TMeetingTD::AddTeacher(TTeacherTD* ATeacher) {
  if (ATeacher && !_ListTeachers.Contains(ATeacher)) _ListTeachers.Add(ATeacher);
}

bool TMeetingTDList::GetResetTeacherLoadsFinal() {
  if (!fResetTeacherLoadsFinal) return false;
  for (const TMeetingTD* meeting : Records())
    for (TTeacherTD* teacher : meeting->_ListTeachers) teacher->SetMeetingLoadFinal(-1);
  fResetTeacherLoadsFinal = false;
  return true;
}

TMeetingTDList* MeetingList() { return ModuleCopy<TMeetingTDList>(nullptr, MeetingTDList, MeetingDOList, MeetingQVList); }
