/*
 * Adds up the period loads that student activities in linked daily files cost each student and
 * roll class. LoadData opens the linked files one by one and fills one item per activity code; an
 * item keeps its roll classes and, per date, the periods, their loads and the students. The totals
 * and detail rows are then worked out from these items on request, so they are empty until
 * LoadData has run. While a file is being read, a file-level table of its days helps to find which
 * activity and date a student record belongs to.
 */
#include "daily/lists/student_totals_do.h"

#include <QHash>
#include <QSet>

#include "core/messages.h"
#include "core/student_set.h"
#include "daily/file/linked_daily_file.h"
#include "daily/model/calendar_do.h"
#include "daily/model/file_lists_do.h"
#include "files/xml/daily/daily_mapper.h"
#include "files/xml/xml_errors.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/student_td.h"

using namespace DailyXML;

namespace {

constexpr int kStudentActivity = 1;

// Owns the single list that List() hands out.
std::unique_ptr<TStudentActivityTotalsList> gList;

// The days of the file being loaded, by their own GUID: a student record may name its day alone.
QHash<QString, IXMLCalendarActivityDays_CalendarActivityDay> gDaysByGuid;

// The load comes from the calendar in CalDO, not from the linked file. If the calendar, day,
// period or its session entry is missing, the load is 0: the period is still listed but adds
// nothing to the totals.
int PeriodLoadAt(TDate ADate, const QString& APeriodCode) {
  TDayTD* day = CalDO ? CalDO->DayFromDate(ADate) : nullptr;
  TPeriodTD* period = day ? PeriodObjFromDayAndPeriodCode(day, APeriodCode) : nullptr;
  const TPeriodYardDutySessionTD* entry = period ? PeriodYardDutySessionObjFromPeriod(period) : nullptr;
  return entry ? entry->Load() : 0;
}

}  // namespace

// ---- one date of an activity ---------------------------------------------------------------------------------

std::unique_ptr<TStudentSummaryItem> TActivityDateItem::GetStudentActivityDetails(const QString& AActivityCode,
                                                                                  const QString& AStudentCode) const {
  // A date can hold students but no periods, because LoadActivityStudents may add an activity's
  // students on a date that another activity brought in. Such a date has no load and gives no row.
  if (fPeriods.isEmpty() || !fStudents.contains(AStudentCode)) return nullptr;
  auto item = std::make_unique<TStudentSummaryItem>(AActivityCode, fDate);
  item->fPeriods = fPeriods;
  item->fPeriodsLoad = fPeriodLoads;
  return item;
}

// ---- one activity --------------------------------------------------------------------------------------------

TActivityDateItem* TActivityTotalsItem::DateItem(TDate ADate) {
  // The lookup creates an empty slot for a new date, which is filled at once; the const methods
  // rely on finding no null items.
  std::unique_ptr<TActivityDateItem>& item = fActivityDateData[ADate];
  if (!item) item = std::make_unique<TActivityDateItem>(ADate);
  return item.get();
}

void TActivityTotalsItem::AddRollClass(const QString& ACode) {
  // Inserting again would replace the list of students already counted, for instance when a second
  // linked file has the same activity.
  if (!fActivityRollClassData.contains(ACode)) fActivityRollClassData.insert(ACode, {});
}

void TActivityTotalsItem::AddPeriod(const QString& ACode, int ALoad, TDate ADate) {
  TActivityDateItem* item = DateItem(ADate);
  item->fPeriods.append(ACode);
  item->AddPeriodLoad(ALoad);
}

// The student counts for the date in any case, but for a roll class only if AddRollClass has
// already entered that class for the activity. The roll class list takes each code once, however
// many dates the student has.
void TActivityTotalsItem::AddStudent(TStudentTD* AStudent, TDate ADate) {
  if (!AStudent) return;
  const QString code = AStudent->GetCode();
  TActivityDateItem* item = DateItem(ADate);
  if (!item->fStudents.contains(code)) item->fStudents.insert(code, AStudent);
  const auto roll = fActivityRollClassData.find(TStudentSet::NameOf(AStudent->GetRollClassSet()));
  if (roll != fActivityRollClassData.end() && !roll->contains(code)) roll->append(code);
}

int TActivityTotalsItem::PeriodLoads() const {
  int loads = 0;
  for (const auto& [date, item] : fActivityDateData) loads += item->fPeriodLoads;
  return loads;
}

int TActivityTotalsItem::RollClassPeriodTotal(const QString& ACode) const {
  const auto roll = fActivityRollClassData.constFind(ACode);
  // Students of the roll class times the loads of all the activity's dates: 3 students and dates
  // with loads 2 and 4 give 3 * 6 = 18. A class the activity doesn't have gives 0.
  return roll == fActivityRollClassData.constEnd() ? 0 : int(roll->size()) * PeriodLoads();
}

int TActivityTotalsItem::GetStudentPeriodTotals(const QString& AStudentCode) const {
  int total = 0;
  for (const auto& [date, item] : fActivityDateData)
    if (item->fStudents.contains(AStudentCode)) total += item->fPeriodLoads;
  return total;
}

// Ownership of the rows passes to the caller, who must delete them.
QList<TStudentSummaryItem*> TActivityTotalsItem::GetStudentActivityDetails(const QString& AActivityCode,
                                                                           const QString& AStudentCode) const {
  QList<TStudentSummaryItem*> details;
  for (const auto& [date, item] : fActivityDateData)
    if (std::unique_ptr<TStudentSummaryItem> row = item->GetStudentActivityDetails(AActivityCode, AStudentCode))
      details.append(row.release());
  return details;
}

// ---- the totals ----------------------------------------------------------------------------------------------

TStudentActivityTotalsList* TStudentActivityTotalsList::List() {
  // Created on first use and empty until LoadData is called.
  if (!gList) gList = std::make_unique<TStudentActivityTotalsList>();
  return gList.get();
}

// Pointers got from List() or Item() are invalid after this; the next List() starts a new, empty
// list.
void TStudentActivityTotalsList::FreeList() { gList.reset(); }

TActivityTotalsItem* TStudentActivityTotalsList::Item(const QString& ACode) const {
  const auto found = fItems.find(ACode);
  return found == fItems.end() ? nullptr : found->second.get();
}

// Rebuilds the totals from nothing, so a null list leaves them empty. Loading stops at the first
// file that fails, and what was read up to then stays in the items.
void TStudentActivityTotalsList::LoadData(const TFileUsedDOList* AList) {
  Clear();
  if (!AList) return;
  for (const TBaseName* record : *AList) {
    // The cast is unchecked: the list must hold only TFileUsedDO records.
    const auto* link = static_cast<const TFileUsedDO*>(record);
    if (link->TypeOf() != QLatin1String("S") || !link->IsAvailable()) continue;
    // Each linked file is a document of its own, never the open file's; the records kept hold it.
    const std::unique_ptr<TDODataModelMapper> mapper = OpenLinkedDailyFile(*link);
    try {
      LoadFile(link, *mapper);
    } catch (const EXMLError& e) {
      // The day records keep the linked document alive, so they are dropped before the error
      // leaves with the file's name and GUID. Errors raised while opening the file don't pass
      // through here.
      gDaysByGuid.clear();
      throw ELinkedDailyFileError(link->fFileName, link->GetGuid(), e.Message());
    }
  }
}

void TStudentActivityTotalsList::LoadFile(const TFileUsedDO* AFile, TDODataModelMapper& AMapper) {
  if (!AFile || !StudentList()) return;
  // Only the days within the link's own start and end dates count.
  LoadActivityData(AMapper, AFile->fStartDate, AFile->fEndDate);
}

void TStudentActivityTotalsList::LoadActivityData(TDODataModelMapper& AMapper, TDate AStartDate, TDate AEndDate) {
  // Lets go of days left by an earlier load that ended early. The table must be complete before
  // the activities are read, since LoadActivityStudents looks up days in it.
  gDaysByGuid.clear();
  AMapper.GetCalendarActivityDayMapper().ForEachList([](const auto& days) {
    for (const IXMLCalendarActivityDays_CalendarActivityDay& day : days)
      gDaysByGuid.insert(day.Get_CalendarActivityDayID(), day);
  });
  QHash<QString, QString> namesMet;  // activity code -> the name of the first activity of this file with it
  AMapper.GetCalendarActivityMapper().ForEachItem([&](const IXMLCalendarActivities_CalendarActivity& activity) {
    if (activity.Get_ActivityType() != kStudentActivity) return;
    const QString code = activity.Get_Code(), guid = activity.Get_CalendarActivityID();
    // One entry per code: the same activity in another linked file adds to it; a second activity of this
    // file with the code is merged into the first, and noted.
    if (namesMet.contains(code))
      slNotesAdd("The student activities " + namesMet.value(code) + " and " + activity.Get_Name() + " share the code " +
                 code + ": their totals are reported together.");
    else
      namesMet.insert(code, activity.Get_Name());
    std::unique_ptr<TActivityTotalsItem>& slot = fItems[code];
    if (!slot) slot = std::make_unique<TActivityTotalsItem>(activity);
    TActivityTotalsItem* item = slot.get();
    // Roll classes go in before the students, because AddStudent ignores a roll class not yet
    // entered.
    if (const auto* rolls = AMapper.GetCalendarActivityRollClassMapper().Value(guid))
      for (const IXMLCalendarActivityRollClasses_CalendarActivityRollClass& roll : *rolls)
        item->AddRollClass(roll.Get_RollClassCode());
    const auto* days = AMapper.GetCalendarActivityDayMapper().Value(guid);
    if (!days) return;
    for (const IXMLCalendarActivityDays_CalendarActivityDay& day : *days) {
      const TDate date = TDate(day.Get_Date());
      // Both ends are included: with a range from the 3rd to the 5th, days on the 3rd and the 5th
      // count and the 6th doesn't.
      if (date < AStartDate || date > AEndDate) continue;
      if (const auto* periods = AMapper.GetCalendarActivityPeriodMapper().Value(day.Get_CalendarActivityDayID()))
        for (const IXMLCalendarActivityPeriods_CalendarActivityPeriod& period : *periods) {
          const QString periodCode = period.Get_PeriodCode();
          item->AddPeriod(periodCode, PeriodLoadAt(date, periodCode), date);
        }
      LoadActivityStudents(AMapper, date);
    }
  });
  gDaysByGuid.clear();
}

// Goes through the file's student records for one date and adds those that apply to it, whichever
// activity they belong to. It runs once per day read, so the same student can come up repeatedly;
// AddStudent keeps each only once per date.
void TStudentActivityTotalsList::LoadActivityStudents(TDODataModelMapper& AMapper, TDate ADate) {
  TStudentTDList* students = StudentList();
  if (!students) return;
  const auto& links = AMapper.GetCalendarActivityTeacherRoomLinkMapper();
  const auto& activities = AMapper.GetCalendarActivityMapper();
  AMapper.GetCalendarActivityStudentMapper().ForEachList([&](const auto& records) {
    if (records.Count() == 0) return;
    // The records of one list share their owner, so the first one's key stands for them all.
    const QString key = records.Items(0).Get_CalendarActivityTeacherRoomLinkID();
    // The owner of the records: a teacher-room link (of one day), the activity itself, or one day.
    QString activityGuid, dayGuid;
    if (links.ContainsKey(key)) {
      const auto link = links.Items(key);
      activityGuid = link.Get_CalendarActivityID();
      dayGuid = link.Get_CalendarActivityDayID();
    } else if (activities.ContainsKey(key)) {
      activityGuid = key;
    } else if (gDaysByGuid.contains(key)) {
      dayGuid = key;
      activityGuid = gDaysByGuid.value(key).Get_CalendarActivityID();
    }
    if (activityGuid.isEmpty() || !activities.ContainsKey(activityGuid)) return;
    const auto activity = activities.Items(activityGuid);
    if (activity.Get_ActivityType() != kStudentActivity) return;
    TActivityTotalsItem* item = Item(activity.Get_Code());
    // The activity comes later in the file and has no item yet; its students are added when its
    // own days are read.
    if (!item) return;
    // Records tied to a day apply on that day's date only. Those of the activity itself have no
    // day and are taken for whatever date is being loaded.
    if (!dayGuid.isEmpty()) {
      const auto day = gDaysByGuid.constFind(dayGuid);
      if (day == gDaysByGuid.constEnd() || TDate(day->Get_Date()) != ADate) return;
    }
    // Students whose code isn't in the current student list are left out.
    for (const IXMLCalendarActivityStudents_CalendarActivityStudent& record : records)
      if (TStudentTD* student = students->ItemFromCode(record.Get_StudentCode())) item->AddStudent(student, ADate);
  });
}

// A student in two activities counts in both, since each activity adds its own total.
int TStudentActivityTotalsList::GetRollClassPeriodTotals(const QString& ACode) const {
  int total = 0;
  for (const auto& [code, item] : fItems) total += item->RollClassPeriodTotal(ACode);
  return total;
}

int TStudentActivityTotalsList::GetStudentPeriodTotals(const QString& AStudentCode) const {
  int total = 0;
  for (const auto& [code, item] : fItems) total += item->GetStudentPeriodTotals(AStudentCode);
  return total;
}

// Joins the rows of the separate activities; the caller owns them and must delete them.
QList<TStudentSummaryItem*> TStudentActivityTotalsList::GetStudentActivityDetails(const QString& AStudentCode) const {
  QList<TStudentSummaryItem*> details;
  for (const auto& [code, item] : fItems) details += item->GetStudentActivityDetails(code, AStudentCode);
  return details;
}
