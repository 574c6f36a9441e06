/*
 * Answers yes-or-no questions about teachers, roll classes and groups by scanning the model's
 * lists until the first match. The functions keep no state and do not call each other; a null
 * teacher, group or roll class gives false.
 */
#include "timetable/model/methods_predicates_td.h"

#include "core/str_helpers.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"

// Compares the class's own teacher, so a relief teacher set for this period is not found through
// that class, while a blanked lesson is passed over.
bool IfTeacherAtPeriodANonEdit(const TTeacherTD* ATeacher, const TPeriodTD* APeriod) {
  const TGroupTDList* groups = GroupList();
  if (!ATeacher || !groups) return false;
  for (TGroupTD* group : groups->Records()) {
    if (!group->IfPeriodAllocated(APeriod)) continue;
    for (TClassGroupTD* classGroup : group->GetListClassGroups())
      for (TClassTD* c : classGroup->_ListClasses.ItemList())
        if (c->fTeacher == ATeacher && c->ClassNameFromPeriod(APeriod) != ClssNmBlank) return true;
  }
  return false;
}

bool IfFacultyLimitExceeded(const TTeacherTD* ATeacher) {
  const TFacultyTDList* faculties = FacultyList();
  if (!ATeacher || !faculties) return false;
  for (const TFacultyTD* faculty : faculties->Records()) {
    // Without a record of its own a teacher of the faculty has the faculty's limits.
    const TTeacherLoad* record = faculty->FindTeacherLoad(ATeacher);
    if (!record && !faculty->_ListTeachers.Contains(ATeacher)) continue;
    const int maximum = record ? record->fLoadLimitMax : faculty->fLoadLimit;
    const int minimum = record ? record->fLoadLimitMin : 0;
    // A maximum below 1 means no upper limit. With maximum 20 a load of 21 answers true; with
    // maximum 0 and minimum 5 a load of 4 does; with neither set the faculty is skipped.
    if (maximum < 1 && minimum <= 0) continue;
    const int load = record ? record->GetLoad() : TeacherLoadInFaculty(ATeacher, faculty);
    if (maximum < 1 ? load < minimum : load > maximum) return true;
  }
  return false;
}

bool IfTeacherSiteClash(TTeacherTD* ATeacher, const TPeriodTD* APeriod, int ASiteNo) {
  if (!ATeacher || TMiscTD::NoSitesOf(MiscTD) <= 1) return false;
  // For site 2, an entry at the period listing {2} is no clash, while {1} and {1, 2} both are: the
  // teacher must be at that one site alone.
  for (const TPeriodSitesTD* entry : *ATeacher->GetListPeriodSites())
    if (entry->fPeriod == APeriod && (!entry->_ListSites.contains(ASiteNo) || entry->_ListSites.size() > 1))
      return true;
  return false;
}

bool IfRollClassCodeInGroup(const QString& ARollClassCode, TGroupTD* AGroup) {
  if (!AGroup) return false;
  for (const TClassGroupTD* classGroup : AGroup->GetListClassGroups())
    if (Str::SameTextLocale(TBaseName::CodeOf(classGroup->fRollClass), ARollClassCode)) return true;
  return false;
}

bool IfRollClassInAnyBand(const TRollClassTD* ARollClass) {
  const TBandTDList* bands = BandList();
  return ARollClass && bands && bands->BandFromRollClass(ARollClass);
}

bool IfCoreClassInList(const QList<TClassTD*>& Alist) {
  // Null entries are passed over.
  for (const TClassTD* aClass : Alist)
    if (aClass && aClass->TypeOfClass() == QLatin1String("C")) return true;
  return false;
}
