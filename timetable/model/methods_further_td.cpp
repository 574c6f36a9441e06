/*
 * Finds timetable objects by day, number, code or text, and builds lists and display texts from
 * classes, students and teachers. Nearly all functions scan a list belonging to the current module
 * and return null, zero or something empty when that list is absent. Shared helpers hold the
 * common walks and comparisons. Some lookups match objects by pointer and others by code or
 * content, which decides whether an object from another module's lists can be found. Pointers
 * handed out refer to the model's own objects.
 */
#include "timetable/model/methods_further_td.h"

#include <QStringList>
#include <algorithm>
#include <functional>

#include "core/number_date_utils.h"
#include "core/str_helpers.h"
#include "core/student_set.h"
#include "core/text_utils.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_index.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

TPeriodTD* PeriodObjFromDayNoAndPeriodNo(int ADayNo, int APeriodNo) {
  const TPeriodTDList* periods = PeriodList();
  if (!periods || APeriodNo < 1) return nullptr;
  int seen = 0;
  // The counter rises only for periods of the wanted day, because the second half of the test is
  // skipped for the others. With two days of six periods stored one after the other, day 2 and
  // period 3 give the ninth record.
  for (TPeriodTD* period : periods->Records())
    if (TBaseName::OrderNoOf(period->fDay) == ADayNo && ++seen == APeriodNo) return period;
  return nullptr;
}

// A null session is a meaningful argument: it finds the entry that stands for the period itself.
TPeriodYardDutySessionTD* PeriodYardDutySessionObjFromPeriodAndYardDutySession(const TPeriodTD* APeriod,
                                                                                const TYardDutySessionTD* ASession) {
  const TPeriodYardDutySessionTDList* timeline = ModuleCopy<TPeriodYardDutySessionTDList>(
      nullptr, PeriodYardDutySessionTDList, PeriodYardDutySessionDOList, PeriodYardDutySessionQVList);
  if (!timeline) return nullptr;
  for (TPeriodYardDutySessionTD* entry : *timeline)
    if (entry->fPeriod == APeriod && entry->fYardDutySession == ASession) return entry;
  return nullptr;
}

namespace {

// Compares session pointers, so a duty attached to an equal but separate session object doesn't
// count.
bool DutyInSession(const TYardDutyTDList* duties, const TYardDutySessionTD* session) {
  if (duties)
    for (const TYardDutyTD* duty : *duties)
      if (duty->fYardDutySession == session) return true;
  return false;
}

// Returns -1 when there is no session list, which callers can tell from 0 for a period without
// matching sessions. Sessions without a duty are left out, so a missing duty list gives 0.
int NoSessionsOnSide(const TPeriodTD* APeriod, bool precedes) {
  const TYardDutySessionTDList* sessions = YardDutySessionList();
  if (!sessions) return -1;
  const TYardDutyTDList* duties = YardDutyList();
  int count = 0;
  for (const TYardDutySessionTD* session : sessions->Records())
    if (session->fPeriod == APeriod && session->fPrecedes == precedes && DutyInSession(duties, session)) ++count;
  return count;
}

}  // namespace

int NoYardDutySessionsBeforePeriod(const TPeriodTD* APeriod) { return NoSessionsOnSide(APeriod, true); }

int NoYardDutySessionsAfterPeriod(const TPeriodTD* APeriod) { return NoSessionsOnSide(APeriod, false); }

bool IfYardDutyInYardDutySession(const TYardDutySessionTD* ASession) {
  const TYardDutyTDList* duties = YardDutyList();
  if (!ASession || !duties) return false;
  for (const TYardDutyTD* duty : *duties) {
    const TYardDutySessionTD* session = duty->fYardDutySession;
    // Place decides here, not identity: two session objects with the same period, side and number
    // are taken as one. The helper above, in contrast, compares pointers.
    if (session && session->fPeriod == ASession->fPeriod && session->fPrecedes == ASession->fPrecedes &&
        session->GetSessionNo() == ASession->GetSessionNo())
      return true;
  }
  return false;
}

TPeriodUnavailableTD* PeriodUnavailableObjFromListAndPeriod(const TOwnedList<TPeriodUnavailableTD>* AList,
                                                            const TPeriodTD* APeriod) {
  // Refusing a null period keeps it from matching a record that has no period.
  if (!AList || !APeriod) return nullptr;
  for (TPeriodUnavailableTD* record : *AList)
    if (record->fPeriod == APeriod) return record;
  return nullptr;
}

TPeriodYardDutySessionTD* PeriodYardDutySessionObjFromPeriod(const TPeriodTD* aPeriod) {
  const TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  if (!timeline || !aPeriod) return nullptr;
  // In module TD the entry must hold the very same period object. Elsewhere equal period and day
  // codes are enough, so a period from another module's list can be found too.
  const bool byIdentity = ProjectModule() == TD;
  for (TPeriodYardDutySessionTD* entry : *timeline) {
    // Session entries also carry a period, so they must be passed over or one could be returned in
    // place of the period's own entry.
    if (entry->fYardDutySession || !entry->fPeriod) continue;
    if (byIdentity ? entry->fPeriod == aPeriod
                   : entry->fPeriod->GetCode() == aPeriod->GetCode() &&
                         TBaseName::CodeOf(entry->fPeriod->fDay) == TBaseName::CodeOf(aPeriod->fDay))
      return entry;
  }
  return nullptr;
}

TBandSetTD* BandSetObjFromRollClassAndBlockNo(const TRollClassTD* ARollClass, int ABlockNo) {
  const TBandTDList* bands = BandList();
  if (!ARollClass || !bands) return nullptr;
  // Answers two questions about a band set: whether the roll class has a block in it at or above
  // the wanted number, or one below that number.
  auto blockOfRollClass = [&](const TBandSetTD* set, bool atLeast) {
    for (const TClassGroupTD* classGroup : set->_ListClassGroups)
      if (classGroup->fRollClass == ARollClass && (atLeast ? classGroup->fBlockNo >= ABlockNo : classGroup->fBlockNo < ABlockNo))
        return true;
    return false;
  };
  for (const TBandTD* band : bands->Records())
    for (int i = band->_ListBandSets.Count() - 1; i >= 0; --i) {
      TBandSetTD* set = band->_ListBandSets.Items(i);
      if (blockOfRollClass(set, true) && (i == 0 || blockOfRollClass(band->_ListBandSets.Items(i - 1), false)))
        return set;
    }
  return nullptr;
}

namespace {

// A class group is single when it holds exactly one class and its fMRCG is not set.
bool IsSingle(const TClassGroupTD* classGroup) {
  return classGroup && !classGroup->fMRCG && classGroup->_ListClasses.Count() == 1;
}

// Serves both directions. When the class group is null or already single, or no further match
// exists, the argument itself comes back, so a caller can't read a non-null result as proof that
// the search succeeded.
TClassGroupTD* SingleClassGroupInRollClass(TClassGroupTD* AClassGroup, int ANumber, bool previous) {
  if (!AClassGroup || IsSingle(AClassGroup) || !ClassGroupTDList) return AClassGroup;
  const int count = ClassGroupTDList->Count();
  const int start = previous ? AClassGroup->GetOrderNo() - 1 : AClassGroup->GetOrderNo();
  if (!previous && start >= count) return AClassGroup;
  int found = 0;
  // The given class group is not single at this point, so it can't be its own result even if the
  // scan starts on it.
  for (int i = start; previous ? i >= 0 : i < count; previous ? --i : ++i) {
    TClassGroupTD* classGroup = ClassGroupTDList->Item(i);
    if (!classGroup || classGroup->fRollClass != AClassGroup->fRollClass || !IsSingle(classGroup)) continue;
    // ANumber counts from zero: 0 is the nearest match and 1 the one after it. If the matches lie
    // at indexes 3 and 5 going forward, 1 gives the one at 5.
    if (found++ == ANumber) return classGroup;
  }
  return AClassGroup;
}

}  // namespace

TClassGroupTD* PreviousSingleClassGroupInRollClass(TClassGroupTD* AClassGroup, int ANumber) {
  return SingleClassGroupInRollClass(AClassGroup, ANumber, true);
}

TClassGroupTD* NextSingleClassGroupInRollClass(TClassGroupTD* AClassGroup, int ANumber) {
  return SingleClassGroupInRollClass(AClassGroup, ANumber, false);
}

// ---- class groups and bands ------------------------------------------------------------------------------

namespace {

// Visits classes in the order of the class groups. A return in the visitor only ends its work on
// that class, as the walk can't be stopped early. The visitor must not add or remove classes,
// because the lists are being iterated.
template <class TVisit>
void ForEachClass(TVisit visit) {
  if (const TClassGroupTDList* classGroups = ClassGroupList())
    for (TClassGroupTD* classGroup : classGroups->Records())
      for (TClassTD* aClass : classGroup->_ListClasses) visit(classGroup, aClass);
}

// std::less orders unrelated pointers consistently, which the plain operator doesn't guarantee.
// The order follows addresses, so it says nothing about names and can differ between runs.
template <class T>
void SortByIdentity(QList<T*>& list) {
  std::sort(list.begin(), list.end(), std::less<T*>());
}

// The first spelling met is the one kept: after "MAT", a later "mat" is dropped.
void AddOnceCaseless(QStringList& sl, const QString& text) {
  if (!sl.contains(text, Qt::CaseInsensitive)) sl << text;
}

int AllocationCount(const TGroupTD* group, bool blocking) {
  if (!blocking) return group->_ListPeriodsAllocated.Count();
  // The blocking list may not exist, and that counts the same as an empty one.
  return group->_ListBlockPeriodsAllocated ? group->_ListBlockPeriodsAllocated->Count() : 0;
}

// Compares every group with the first. Equal counts plus each period being found in the first
// group make the sets equal, provided no group holds a period twice. For example, periods 1 and 2
// against 2 and 3 pass the count but fail on period 3.
bool SameAllocations(const QList<TClassGroupTD*>& AList, bool blocking) {
  if (AList.isEmpty()) return false;
  // A single entry is accepted without being looked at, so even a null or a class group without a
  // group gives true.
  if (AList.size() == 1) return true;
  const TGroupTD* first = AList.first() ? AList.first()->GetGroup() : nullptr;
  if (!first) return false;
  for (int i = 0; i < AList.size(); ++i) {
    const TGroupTD* group = AList[i] ? AList[i]->GetGroup() : nullptr;
    if (!group || AllocationCount(group, blocking) != AllocationCount(first, blocking)) return false;
    // The first group needs no comparison with itself.
    if (i == 0) continue;
    const TPeriodAllocatedTDList* allocations =
        blocking ? group->_ListBlockPeriodsAllocated.get() : &group->_ListPeriodsAllocated;
    // Only a blocking list can be null here. The count check has passed with 0, so the first group
    // has none either and there is nothing to compare.
    if (!allocations) continue;
    for (const TPeriodAllocatedTD* allocation : *allocations)
      if (!(blocking ? first->IfBlockPeriodAllocated(allocation->fPeriod) : first->IfPeriodAllocated(allocation->fPeriod)))
        return false;
  }
  return true;
}

}  // namespace

QString ClassGroupListStr(const QList<TClassGroupTD*>* AList) {
  QStringList texts;
  // A null entry still adds a text, so the number of parts equals the number of class groups.
  if (AList)
    for (const TClassGroupTD* classGroup : *AList)
      texts << TBaseName::CodeOf(classGroup ? classGroup->fRollClass : nullptr) + " " +
                   (classGroup ? classGroup->Block() : QString());
  return texts.join(", ");
}

QList<TClassGroupTD*> ClassGroupListFromSL(const QStringList& sl) {
  QList<TClassGroupTD*> list;
  // The lookup's result is added even when it is null, which keeps each position in line with its
  // text.
  for (const QString& text : sl) list << ClassGroupObjFromRollClassCodeAndBlockStr(text);
  return list;
}

void SLClassGroupList(QStringList* sl, const QList<TClassGroupTD*>& AList) {
  if (!sl) return;
  sl->clear();
  // A null class group becomes an empty line, so line numbers still match list indexes.
  for (const TClassGroupTD* classGroup : AList) *sl << (classGroup ? classGroup->RollClassCodeAndBlock() : QString());
}

// Lists codes of class names that some class uses, in the order they are first met. A class name
// without a class doesn't appear.
void FillSLWithClassCodes(QStringList& sl) {
  sl.clear();
  ForEachClass([&](const TClassGroupTD*, const TClassTD* aClass) {
    if (aClass->fClassName) AddOnceCaseless(sl, aClass->fClassName->GetCode());
  });
}

QList<TClassGroupTD*> ListClassGroupsFromRollClass(const TRollClassTD* ARollClass) {
  QList<TClassGroupTD*> list;
  if (const TClassGroupTDList* classGroups = ClassGroupList())
    for (TClassGroupTD* classGroup : classGroups->Records())
      if (classGroup->fRollClass == ARollClass) list << classGroup;
  return list;
}

bool IfSamePeriodsAllocatedToClassGroups(const QList<TClassGroupTD*>& AList) { return SameAllocations(AList, false); }

bool IfSameBlockedPeriodsAllocatedToClassGroups(const QList<TClassGroupTD*>& AList) {
  return SameAllocations(AList, true);
}

// ---- periods and the timeline ----------------------------------------------------------------------------

namespace {

// Goes by the day's code, so the day may come from a different list than the period. A null day
// matches no period.
bool OnDay(const TPeriodTD* period, const TDayTD* ADay) {
  return ADay && period && TBaseName::CodeOf(period->fDay) == ADay->GetCode();
}

// Compares two session objects by content across five fields. The period isn't among them, so a
// caller that needs the same day has to check it separately.
bool SameSession(const TYardDutySessionTD* a, const TYardDutySessionTD* b) {
  return a->GetCode() == b->GetCode() && a->GetName() == b->GetName() && a->GetSessionNo() == b->GetSessionNo() &&
         a->GetSessionCode() == b->GetSessionCode() && a->GetSessionName() == b->GetSessionName();
}

// Two missing days don't count as the same day.
bool SameDay(const TDayTD* a, const TDayTD* b) {
  return a && b && a->GetCode() == b->GetCode() && a->GetName() == b->GetName() && a->GetOrderNo() == b->GetOrderNo();
}

bool SessionIs(const TYardDutySessionTD* session, int ASessionNo, bool APrecedes) {
  return session && session->GetSessionNo() == ASessionNo && session->fPrecedes == APrecedes;
}

}  // namespace

// Works like the lookup by day number, except that the day is recognised by its code.
TPeriodTD* PeriodObjFromDayAndPeriodNo(const TDayTD* ADay, int APeriodNo) {
  const TPeriodTDList* periods = PeriodList();
  if (!periods || !ADay || APeriodNo < 1) return nullptr;
  int seen = 0;
  for (TPeriodTD* period : periods->Records())
    if (OnDay(period, ADay) && ++seen == APeriodNo) return period;
  return nullptr;
}

TPeriodTD* PeriodObjFromDayAndPeriodCode(const TDayTD* ADay, const QString& ACode) {
  const TPeriodTDList* periods = PeriodList();
  if (!periods) return nullptr;
  for (TPeriodTD* period : periods->Records()) {
    if (!OnDay(period, ADay)) continue;
    const QString load = " (" + DecimalWrite(period->GetLoad()) + ")";
    const QString code = period->GetCode(), name = period->NameListFormat();
    // Accepts the code or the list name, each with or without the load in brackets. For a period
    // with code 3 and load 1, both "3" and "3 (1.00)" match, but "3 (1.0)" doesn't.
    if (ACode == code || ACode == name || ACode == code + load || ACode == name + load) return period;
  }
  return nullptr;
}

TPeriodTD* PeriodObjFromDayAndPeriodStr(const QString& Value) {
  if (const TPeriodTDList* periods = PeriodList())
    for (TPeriodTD* period : periods->Records())
      if (period->DayAndPeriodName() == Value || period->DayAndPeriodNameListFormat() == Value) return period;
  return nullptr;
}

// Searches by pointer in module TD and by content in module DOM, where the session may be another
// object with the same data. Every other module gives null, even if it has a timeline.
TPeriodYardDutySessionTD* PeriodYardDutySessionObjFromYardDutySession(const TYardDutySessionTD* aYardDutySession) {
  if (!aYardDutySession) return nullptr;
  if (ProjectModule() == TD && PeriodYardDutySessionTDList) {
    for (TPeriodYardDutySessionTD* entry : *PeriodYardDutySessionTDList)
      if (entry->fYardDutySession == aYardDutySession) return entry;
  } else if (ProjectModule() == DOM && PeriodYardDutySessionDOList) {
    // A session without a period has no day, and as a missing day equals nothing, the search then
    // ends in null.
    const TDayTD* day = aYardDutySession->fPeriod ? aYardDutySession->fPeriod->fDay : nullptr;
    for (TPeriodYardDutySessionTD* entry : *PeriodYardDutySessionDOList) {
      const TYardDutySessionTD* session = entry->fYardDutySession;
      if (session && SameSession(session, aYardDutySession) && session->fPeriod &&
          SameDay(session->fPeriod->fDay, day))
        return entry;
    }
  }
  return nullptr;
}

TPeriodYardDutySessionTD* PeriodYardDutySessionObjFromDayPeriodNoSessionNumberAndPrecedes(const TDayTD* ADay,
                                                                                           int APeriodNo, int ASessionNo,
                                                                                           bool APrecedes) {
  const TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  if (!timeline || !ADay) return nullptr;
  for (TPeriodYardDutySessionTD* entry : *timeline) {
    const TPeriodTD* period = entry->fPeriod;
    if (!period || TBaseName::OrderNoOf(period->fDay) != ADay->GetOrderNo()) continue;
    // The number may be the period's number within the day or its order number, and either one is
    // enough.
    if (period->GetPeriodNo() != APeriodNo && period->GetOrderNo() != APeriodNo) continue;
    // A session number below 1 asks for the period's own entry, and APrecedes is then ignored.
    if (ASessionNo < 1 ? !entry->fYardDutySession : SessionIs(entry->fYardDutySession, ASessionNo, APrecedes))
      return entry;
  }
  return nullptr;
}

// Finds session entries only. Unlike the lookup by period number, it has no special case for a
// session number below 1.
TPeriodYardDutySessionTD* PeriodYardDutySessionObjFromDayPeriodCodeSessionNumberAndPrecedes(
    const TDayTD* ADay, const QString& APeriodCode, int ASessionNo, bool APrecedes) {
  const TPeriodYardDutySessionTDList* timeline = PeriodYardDutySessionList();
  if (!timeline) return nullptr;
  for (TPeriodYardDutySessionTD* entry : *timeline)
    if (OnDay(entry->fPeriod, ADay) && entry->fPeriod->GetCode() == APeriodCode &&
        SessionIs(entry->fYardDutySession, ASessionNo, APrecedes))
      return entry;
  return nullptr;
}

QString PeriodYardDutyNamesFromOneDay(const QList<TPeriodYardDutySessionTD*>& AList) {
  if (AList.isEmpty()) return QString();
  // Only the sizes are compared, with the day taken from the first entry. The list must therefore
  // come from one day and hold no repeats: three periods and one session give "All" for any four
  // entries.
  if (AList.size() == NoPeriodsOrYardDutySessionsInDay(AList.first() ? AList.first()->Day() : nullptr))
    return QStringLiteral("All");
  QStringList names;
  for (const TPeriodYardDutySessionTD* entry : AList) names << (entry ? entry->NameListFormat() : QString());
  return names.join(", ");
}

// ---- unavailability and yard duties ----------------------------------------------------------------------

TYardDutySessionUnavailableTD* YardDutySessionUnavailableObjFromTeacherAndYardDutySession(
    const TTeacherTD* ATeacher, const TYardDutySessionTD* AYardDutySession) {
  if (!ATeacher) return nullptr;
  // Records are matched by session pointer, so a session equal only in content isn't found.
  for (TYardDutySessionUnavailableTD* record : ATeacher->_ListYardDutySessionsUnavailable)
    if (record->fYardDutySession == AYardDutySession) return record;
  return nullptr;
}

// A null teacher finds the first duty of the session that nobody has been given, since the
// pointers are simply compared.
TYardDutyTD* YardDutyObjFromTeacherAndYardDutySession(const TTeacherTD* ATeacher,
                                                      const TYardDutySessionTD* AYardDutySession) {
  if (const TYardDutyTDList* duties = YardDutyList())
    for (TYardDutyTD* duty : *duties)
      if (duty->fTeacher == ATeacher && duty->fYardDutySession == AYardDutySession) return duty;
  return nullptr;
}

// The area tells apart several duties that one teacher has in the same session. A null area
// matches a duty without one.
TYardDutyTD* YardDutyObjFromTeacherAreaAndYardDutySession(const TTeacherTD* ATeacher, const TYardDutyAreaTD* AArea,
                                                          const TYardDutySessionTD* AYardDutySession) {
  if (const TYardDutyTDList* duties = YardDutyList())
    for (TYardDutyTD* duty : *duties)
      if (duty->fTeacher == ATeacher && duty->fArea == AArea && duty->fYardDutySession == AYardDutySession) return duty;
  return nullptr;
}

// ---- classes, class names, students and teachers ---------------------------------------------------------

QList<TClassTD*> ListClassesFromFacultyTag(const TFacultyTD* AFaculty) {
  QList<TClassTD*> list;
  ForEachClass([&](const TClassGroupTD*, TClassTD* aClass) {
    // This is the faculty set on the class itself, which is read separately from the faculty of
    // its class name.
    if (aClass->fFaculty == AFaculty) list << aClass;
  });
  SortByIdentity(list);
  return list;
}

// The code must agree in case, and the result keeps the order of the class groups, unlike the
// faculty list above, which is sorted.
QList<TClassTD*> ListClassesFromClassCode(const QString& AClassNmCode) {
  QList<TClassTD*> list;
  ForEachClass([&](const TClassGroupTD*, TClassTD* aClass) {
    if (aClass->fClassName && aClass->fClassName->GetCode() == AClassNmCode) list << aClass;
  });
  return list;
}

QList<TClassTD*> ListClassesFromRollClassAndBandsSetStr(const TRollClassTD* ARollClass, const QString& ABandSetStr) {
  QList<TClassTD*> list;
  if (!ARollClass || !BandTDList) return list;
  for (const TBandTD* band : BandTDList->Records())
    for (TBandSetTD* set : band->_ListBandSets) {
      // The band set is identified by its composed text alone, so every set whose text is equal
      // contributes its classes.
      if (GetBandSetStr(band, set) != ABandSetStr) continue;
      // The roll class is checked for each class because a band set can hold class groups of
      // several roll classes.
      for (TClassTD* aClass : set->GetListClasses())
        if (aClass->fClassGroup && aClass->fClassGroup->fRollClass == ARollClass && aClass->fClassName &&
            aClass->IfSingleClassGroup())
          list << aClass;
    }
  return list;
}

namespace {

// Builds both public variants. Each ID is kept once without regard to case, in the order of the
// class groups.
QStringList GroupRowIDsOfRollClass(const TRollClassTD* ARollClass, bool composites) {
  QStringList ids;
  if (!ARollClass) return ids;
  ForEachClass([&](const TClassGroupTD* classGroup, TClassTD* aClass) {
    // Compares GUIDs, so a roll class object from another list is accepted if it has the same one.
    if (TBaseName::GuidOf(classGroup->fRollClass) != ARollClass->GetGuid()) return;
    if (!composites && classGroup->fMRCG) return;
    if (!composites) return AddOnceCaseless(ids, aClass->GroupRowID());
    // The partners' IDs are added without checking their roll class, so IDs from outside
    // ARollClass can appear here.
    for (const TClassTD* partner : ClassListSelfAndCompositeClasses(aClass)) AddOnceCaseless(ids, partner->GroupRowID());
  });
  return ids;
}

}  // namespace

QStringList ListClassGroupRowIDsFromRollClassIncComposites(const TRollClassTD* ARollClass) {
  return GroupRowIDsOfRollClass(ARollClass, true);
}

QStringList ListClassGroupRowIDsFromRollClassExcMRCG(const TRollClassTD* ARollClass) {
  return GroupRowIDsOfRollClass(ARollClass, false);
}

QList<TStudentTD*> ListStudentsFromClassName(const TClassNameTD* AClassName) {
  QList<TStudentTD*> list;
  if (!StudentList() || !AClassName) return list;
  ForEachClass([&](const TClassGroupTD*, const TClassTD* aClass) {
    if (aClass->fClassName != AClassName) return;
    // A student may sit in several classes of the same name, so each is looked for in the result
    // before being added.
    for (TStudentTD* student : StudentListInClass(aClass))
      if (!list.contains(student)) list << student;
  });
  return list;
}

// Texts that match nobody are dropped, so the result can be shorter than the input and its
// positions don't correspond. A repeated text gives the student again.
QList<TStudentTD*> ListStudentsFromSL(const QStringList& sl) {
  QList<TStudentTD*> list;
  const TStudentTDList* students = StudentList();
  if (!students) return list;
  for (const QString& entry : sl) {
    if (entry.isEmpty()) continue;
    const QString text = strTailRemove(entry, QStringLiteral("  (In)"));
    // The full name is tried first, and the list format is scanned only when that fails.
    TStudentTD* found = students->ObjectFromNameFull(text);
    if (!found)
      for (TStudentTD* student : students->Records())
        if (student->NameListFormat() == text) {
          found = student;
          break;
        }
    if (found) list << found;
  }
  return list;
}

QList<TStudentTD*> ListStudentsFromListOfRollClasses(const QList<TRollClassTD*>& AList) {
  QList<TStudentTD*> list;
  if (const TStudentTDList* students = StudentList())
    for (TStudentTD* student : students->Records()) {
      // The result follows the order of the students, not of the roll classes. There is no stop at
      // the first match, so a roll class given twice adds its students twice.
      const QString set = TStudentSet::NameOf(student->GetRollClassSet());
      for (const TRollClassTD* rollClass : AList)
        if (Str::CompareTextAscii(TBaseName::CodeOf(rollClass), set) == 0) list << student;
    }
  return list;
}

// Compares by the locale's rules, whereas the student list above uses the ASCII comparison.
bool IfStudentRollClassSetInRollClassList(const QString& ARollClassSet, const QList<TRollClassTD*>& AList) {
  for (const TRollClassTD* rollClass : AList)
    if (Str::SameTextLocale(TBaseName::CodeOf(rollClass), ARollClassSet)) return true;
  return false;
}

QList<TPeriodTD*> ListPeriodsTeacherAllocated(const TTeacherTD* ATeacher) {
  QList<TPeriodTD*> list;
  const TGroupTDList* groups = GroupList();
  if (!ATeacher || !groups) return list;
  for (TGroupTD* group : groups->Records())
    for (const TPeriodAllocatedTD* allocation : group->_ListPeriodsAllocated)
      for (TClassTD* aClass : group->GetListClasses())
        if (aClass->TeacherFromPeriod(allocation->fPeriod) == ATeacher && !list.contains(allocation->fPeriod))
          list << allocation->fPeriod;
  return list;
}

// Adds load times periods for each class group in which the teacher has a class of the faculty.
// Class groups of load 100 with 4 periods and load 50 with 3 give 400 + 150 = 550. Classes with a
// shared teacher don't contribute.
qint64 LoadFromTeacherAndFaculty(const TTeacherTD* ATeacher, const TFacultyTD* AFaculty) {
  qint64 load = 0;
  const TClassGroupTDList* classGroups = ClassGroupList();
  if (!ATeacher || !classGroups) return 0;
  for (const TClassGroupTD* classGroup : classGroups->Records())
    for (const TClassTD* aClass : classGroup->_ListClasses)
      if (aClass->fClassName && aClass->fClassName->GetFaculty() == AFaculty && aClass->fTeacher == ATeacher &&
          !aClass->TeacherShare()) {
        // One factor is widened first, so the product is formed in 64 bits.
        load += qint64(classGroup->GetLoad()) * classGroup->GetPeriods();
        // Load belongs to the class group, so a second matching class in it must not add it again.
        break;
      }
  return load;
}

QList<TClassNameTD*> ListClassNamesFromFaculty(const TFacultyTD* AFaculty) {
  QList<TClassNameTD*> list;
  ForEachClass([&](const TClassGroupTD*, const TClassTD* aClass) {
    // Only class names in use by a class are met, and the check keeps one that several classes
    // share from appearing twice.
    if (aClass->fClassName && aClass->fClassName->GetFaculty() == AFaculty && !list.contains(aClass->fClassName))
      list << aClass->fClassName;
  });
  SortByIdentity(list);
  return list;
}

QString CodesFromTeacherList(const QList<TTeacherTD*>* AList) {
  QString text;
  if (!AList) return text;
  for (const TTeacherTD* teacher : *AList) {
    // The length is tested before a code is added, so the text may pass 99 and is cut only if
    // another teacher follows. With five-letter codes, 14 entries make 98 characters and 15 make
    // 105, so the sixteenth teacher brings the closing mark.
    if (text.size() > 99) {
      text += QStringLiteral("... more ...");
      break;
    }
    text += TBaseName::CodeOf(teacher) + ", ";
  }
  // A text that was cut ends in the closing mark and keeps its last comma.
  if (text.endsWith(QLatin1String(", "))) text.chop(2);
  return text;
}

QStringList* SLClashInfoRoom(QStringList* sl, const TRoomTD* ARoom, const TPeriodTD* APeriod, bool ABlocking) {
  // With a null list a new one is made and the caller must delete it, even when the room or period
  // is null and it stays empty. A given list is extended and returned.
  QStringList* lines = sl ? sl : new QStringList;
  if (!ARoom || !APeriod) return lines;
  const int orderNo = APeriod->GetOrderNo();
  // An order number outside the scale shows as column 0 and doesn't index past its end.
  const QString column = QString::number(
      orderNo >= 0 && size_t(orderNo) < ReverseScalePeriod.size() ? ReverseScalePeriod[size_t(orderNo)] : 0);
  *lines << (ABlocking ? "Room: " + ARoom->NameListFormat() + ", Column " + column
                       : "Room: " + ARoom->GetName() + ", " + APeriod->DayAndPeriodNameListFormat());
  if (TPeriodUnavailableTD* record = ARoom->PeriodUnavailableObjFromPeriod(APeriod))
    *lines << "Room " + ARoom->GetName() + " is " + record->AvailabilityStr() +
                  (ABlocking ? " on Column " + column : " on " + APeriod->NameListFormat());
  auto addOnce = [&](const QString& line) {
    // Looks through the whole list, including lines the caller had put in before. Two classes with
    // the same teacher produce two class lines but one teacher line, so the lines don't have to
    // come in pairs.
    if (!lines->contains(line)) *lines << line;
  };
  ForEachClass([&](const TClassGroupTD* classGroup, const TClassTD* aClass) {
    if (!classGroup->fGroup || !classGroup->fGroup->IfPeriodAllocated(APeriod)) return;
    // Only the class's own room is compared, and classes that share rooms are left out.
    if (aClass->RoomShare() || aClass->fRoom != ARoom) return;
    addOnce(" Class: " + TClassNameTD::NameListFormatOf(aClass->fClassName));
    addOnce(" Teacher: " + (aClass->fTeacher ? aClass->fTeacher->NameListFormat() : QString()));
  });
  return lines;
}
