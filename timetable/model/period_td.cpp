/*
 * Builds the periods of a timetable's days, decides when two of them are the same, and keeps them
 * numbered and sorted in lists. A period works out its index and yard-duty counts on first request
 * and keeps them. The list makes new periods through one helper, renumbers their day and, when
 * appending, sorts afterwards, since the sort relies on those numbers. One list pointer exists per
 * module, and PeriodList() picks among them, so free functions work on whichever list it returns.
 */
#include "timetable/model/period_td.h"

#include <QComboBox>
#include <algorithm>
#include <vector>

#include "core/str_helpers.h"
#include "core/text_utils.h"
#include "timetable/model/day_td.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/period_index.h"

TPeriodTDList* PeriodSOList = nullptr;
TPeriodTDList* PeriodTDList = nullptr;
TPeriodTDList* PeriodDOList = nullptr;
TPeriodTDList* PeriodQVList = nullptr;

namespace {

// Texts of one file, GUIDs most of all, mostly differ in their last characters: compared from the end.
bool SameText(const QString& a, const QString& b) {
  const qsizetype size = a.size();
  if (size != b.size()) return false;
  const QChar* x = a.constData();
  const QChar* y = b.constData();
  // Copies of a QString can share their data, so equal pointers settle it without a loop.
  if (x == y) return true;
  for (qsizetype i = size; i-- > 0;)
    if (x[i] != y[i]) return false;
  return true;
}

QString NumberedName(const QString& AName, int APeriodNo) {
  return AName.isEmpty() ? "Period " + QString::number(APeriodNo) : AName;
}

QString WithoutSeconds(const QString& time) {
  // Only zero seconds are cut: "9:05:00 AM" gives "9:05" + " AM", while "9:05:30 AM" stays. The
  // length test protects times that have no seconds, as "10:00 AM" (8 characters) would otherwise
  // become "10 AM".
  if (time.size() > 9 && (time.endsWith(QLatin1String(":00 AM")) || time.endsWith(QLatin1String(":00 PM"))))
    return time.left(time.size() - 6) + time.right(3);
  return time;
}

}  // namespace

TPeriodTD::TPeriodTD(const QString& AName, int AOrderNo, int ALoad, int APeriodIndex, int APeriodNo, int ADayNo,
                     bool ASiteMove, bool AQuadruples, bool ATriples, bool ADoubles, const QString& AFinishTime,
                     const QString& AStartTime, const QString& AGuid, const QString& ACode)
    : TBaseName(NumberedName(AName, APeriodNo), ACode.isEmpty() ? QString::number(APeriodNo) : ACode, AGuid,
                AOrderNo) {
  fTriples = ATriples;
  fDoubles = ADoubles;
  fQuadruples = AQuadruples;
  fSiteMove = ASiteMove;
  fPeriodNo = APeriodNo;
  fPeriodIndex = APeriodIndex;
  fStartTime = AStartTime;
  fFinishTime = AFinishTime;
  // A load of -1 stands for none given and becomes 100; 0 is kept as a real load.
  fLoad = ALoad == -1 ? 100 : ALoad;
  const TDayTDList* days = DayList();
  // Day numbers count from 1, and anything below 1 falls to the first day. Without a day list the
  // period has no day.
  fDay = days ? days->Item(std::max(ADayNo, 1) - 1) : nullptr;
  if (fDay) fDay->SetPeriods(-1);
  if (ProjectModule() == TD && MiscTD) MiscTD->SetPeriodLoadMostUsed(-1);
}

int TPeriodTD::GetPeriodIndex() const {
  // A positive index is final, so later changes of the order number do not move it. While the
  // table is empty nothing is stored, and a later call can still look it up.
  if (fPeriodIndex > 0 || ThePeriodIndex.empty()) return fPeriodIndex;
  const int position = GetOrderNo();
  const int stored = position >= 0 && position < int(ThePeriodIndex.size()) ? ThePeriodIndex.at(position) : 0;
  // An entry of 0, or a place outside the table, falls back to the order number: at order number 3
  // an entry of 7 gives 7, an entry of 0 gives 3.
  fPeriodIndex = stored != 0 ? stored : position;
  return fPeriodIndex;
}

void TPeriodTD::SetLoad(int value) {
  if (value == fLoad) return;
  fLoad = value;
  if (MiscTD) MiscTD->SetPeriodLoadMostUsed(-1);
}

int TPeriodTD::GetYardDutySessionsBefore() const {
  // -1 marks a count not worked out yet. The result is at least 1, so a count of 0 is kept as 1.
  if (fYardDutySessionsBefore == -1) fYardDutySessionsBefore = std::max(NoYardDutySessionsBeforePeriod(this), 1);
  return fYardDutySessionsBefore;
}

int TPeriodTD::GetYardDutySessionsAfter() const {
  if (fYardDutySessionsAfter == -1) fYardDutySessionsAfter = std::max(NoYardDutySessionsAfterPeriod(this), 1);
  return fYardDutySessionsAfter;
}

QString TPeriodTD::NameListFormat() const {
  return ListFormatOfModule(this, lfPeriodSO, lfPeriodTD, lfPeriodDO, lfPeriodQV);
}

QString TPeriodTD::DayAndPeriodNameListFormat() const {
  return TDayTD::NameListFormatOf(fDay) + " " + NameListFormat();
}

QString TPeriodTD::DayAndPeriodCode() const { return TBaseName::CodeOf(fDay) + " " + GetCode(); }

QString TPeriodTD::DayAndPeriodName() const { return TBaseName::NameOf(fDay) + " " + GetName(); }

QString TPeriodTD::StartTimeNoSeconds() const { return WithoutSeconds(fStartTime); }

QString TPeriodTD::FinishTimeNoSeconds() const { return WithoutSeconds(fFinishTime); }

bool TPeriodTD::EqualTo(const TPeriodTD* AOther) const {
  if (!AOther) return false;
  if (AOther == this) return true;
  // Compared in place: a period's GUID is never empty once made, and its code and name are the stored ones.
  if (fGuid.isEmpty()) GetGuid();
  // Both GUIDs must exist before they are compared, or two periods without one would match as
  // empty texts. Comparing can therefore write to a const period.
  if (AOther->fGuid.isEmpty()) AOther->GetGuid();
  if (SameText(fGuid, AOther->fGuid)) return true;
  // With different GUIDs, code and name must both agree before the days are looked at.
  if (!SameText(fCode, AOther->fCode) || !SameText(fName, AOther->fName)) return false;
  // Periods of different days are never equal: two days of one list differ in their place even where
  // their codes agree; a day of another list is the same day by GUID or by code and place.
  const TDayTD* day = fDay;
  const TDayTD* other = AOther->fDay;
  // Also true where neither period has a day.
  if (day == other) return true;
  if (day && other) {
    if (day->fGuid.isEmpty()) day->GetGuid();
    if (other->fGuid.isEmpty()) other->GetGuid();
    if (SameText(day->fGuid, other->fGuid)) return true;
  }
  return TBaseName::OrderNoOf(day) == TBaseName::OrderNoOf(other) &&
         SameText(TBaseName::CodeOf(day), TBaseName::CodeOf(other));
}

QString TPeriodTD::ExportConfigureNameDetails(const TPeriodTD* APeriod, const QString& ALabel) {
  static const char* const kLabels[] = {"Period Code", "Period Name", "Period Number", "Start Time", "Finish Time"};
  int which = -1;
  // The position of the label selects the case below, so the labels and the cases must keep the
  // same order. The match is exact.
  for (int i = 0; i < 5; ++i)
    if (ALabel == QLatin1String(kLabels[i])) which = i;
  // An unknown label or a null period gives an empty text without the trailing comma.
  if (which < 0 || !APeriod) return QString();
  switch (which) {
    case 0: return APeriod->GetCode() + ",";
    case 1: return APeriod->GetName() + ",";
    case 2: return QString::number(APeriod->fPeriodNo) + ",";
    case 3: return APeriod->fStartTime + ",";
    default: return APeriod->fFinishTime + ",";
  }
}

// ---- the list ---------------------------------------------------------------------------------------

void TPeriodTDList::SortList() {
  Sort([](const TBaseName* a, const TBaseName* b) {
    const auto* pa = static_cast<const TPeriodTD*>(a);
    const auto* pb = static_cast<const TPeriodTD*>(b);
    const int da = TBaseName::OrderNoOf(pa->fDay);
    const int db = TBaseName::OrderNoOf(pb->fDay);
    // The day's place decides first: period 9 of the first day comes before period 1 of the
    // second. The period numbers must be up to date before sorting.
    return da != db ? da < db : pa->fPeriodNo < pb->fPeriodNo;
  });
  OrderNoUpdate();
}

void TPeriodTDList::PeriodNoUpdate(const TDayTD* ADay) {
  // Numbers run from 1 in the present list order, whatever the periods were numbered before. Only
  // fPeriodNo changes; codes and names made from an older number stay.
  int number = 0;
  for (TPeriodTD* period : Records())
    if (period->fDay == ADay) period->fPeriodNo = ++number;
}

int TPeriodTDList::NoPeriodsOnDay(const TDayTD* ADay) const {
  int count = 0;
  for (const TPeriodTD* period : Records())
    if (period->fDay == ADay) ++count;
  return count;
}

TPeriodTD* TPeriodTDList::NewPeriodOnDay(int APeriodNo, TDayTD* ADay) const {
  const TDayTDList* days = DayList();
  const int dayNo = days ? days->IndexOf(ADay) + 1 : 0;
  // The empty name and code make the constructor derive both from the number: 3 gives "Period 3"
  // and "3". The period is not in the list yet; the caller adds it.
  auto* period = new TPeriodTD(QString(), 0, 100, 0, APeriodNo, dayNo, false, false, false, false, QString(),
                               QString(), QString(), QString());
  // For a day number of 0 the constructor takes the first day, so the day asked for is set here
  // and its SetPeriods called as well.
  period->fDay = ADay;
  if (ADay) ADay->SetPeriods(-1);
  return period;
}

TPeriodTD* TPeriodTDList::InsertPeriod(TPeriodTD* APeriod) {
  const int index = IndexOf(APeriod);
  if (index < 0) return nullptr;
  TPeriodTD* period = NewPeriodOnDay(APeriod->fPeriodNo, APeriod->fDay);
  // The new period goes in front of APeriod with the same number, and the renumbering then
  // separates them: inserted before period 2, it keeps 2 and the old one becomes 3.
  Insert(index, period);
  PeriodNoUpdate(APeriod->fDay);
  // The count already includes the new period, so in a list of 8 it gets index 9. Being positive,
  // it is what GetPeriodIndex returns.
  period->fPeriodIndex = Count();
  return period;
}

TPeriodTD* TPeriodTDList::AppendPeriod(TPeriodTD* APeriod) {
  if (!APeriod) return nullptr;
  // APeriod only supplies the day. On a day of 4 periods the new one gets number 5, is added at
  // the end of the whole list, and reaches its own day through the sort.
  TPeriodTD* period = NewPeriodOnDay(NoPeriodsOnDay(APeriod->fDay) + 1, APeriod->fDay);
  Add(period);
  PeriodNoUpdate(APeriod->fDay);
  SortList();
  period->fPeriodIndex = Count();
  return period;
}

void TPeriodTDList::FillComboxForDay(QComboBox* cb, const TDayTD* ADay) const {
  if (!cb) return;
  cb->clear();
  for (const TPeriodTD* period : Records())
    if (ADay && TBaseName::CodeOf(period->fDay) == ADay->GetCode()) cb->addItem(period->NameListFormat());
  cb->setMaxVisibleItems(std::min(cb->count(), 30));
}

int TPeriodTDList::DoublePeriods() const {
  return int(std::count_if(begin(), end(), [](const TBaseName* p) { return static_cast<const TPeriodTD*>(p)->fDoubles; }));
}

int TPeriodTDList::TriplePeriods() const {
  return int(std::count_if(begin(), end(), [](const TBaseName* p) { return static_cast<const TPeriodTD*>(p)->fTriples; }));
}

int TPeriodTDList::QuadruplePeriods() const {
  return int(std::count_if(begin(), end(),
                           [](const TBaseName* p) { return static_cast<const TPeriodTD*>(p)->fQuadruples; }));
}

bool TPeriodTDList::IfCodeOnDay(const QString& ACode, const TDayTD* ADay) const {
  for (const TPeriodTD* period : Records())
    if (period->fDay == ADay && Str::SameTextLocale(period->GetCode(), ACode)) return true;
  return false;
}

bool TPeriodTDList::IfNameOnDay(const QString& AName, const TDayTD* ADay) const {
  for (const TPeriodTD* period : Records())
    if (period->fDay == ADay && Str::SameTextLocale(period->GetName(), AName)) return true;
  return false;
}

bool TPeriodTDList::IfDuplicateSameDay(bool codes) const {
  QStringList seen;
  for (const TPeriodTD* period : Records()) {
    // The day's code is part of the text, so code "1" may recur on other days, but two days
    // sharing a code are treated as one.
    const QString text = TBaseName::CodeOf(period->fDay) + " " + (codes ? period->GetCode() : period->GetName());
    if (slIndexOf(seen, text) >= 0) return true;
    seen.append(text);
  }
  return false;
}

bool TPeriodTDList::NoTwoEqual() const {
  // Periods of other GUIDs are equal only where their codes and names agree: only those are compared, each
  // run of them found in an order by code and name (with every GUID present, the comparing makes none).
  std::vector<const TPeriodTD*> periods;
  periods.reserve(size_t(Count()));
  for (const TPeriodTD* period : Records()) {
    // EqualTo would create a missing GUID, so the answer is false without comparing, even if no
    // two periods are equal.
    if (period->fGuid.isEmpty() || (period->fDay && period->fDay->fGuid.isEmpty())) return false;
    periods.push_back(period);
  }
  std::sort(periods.begin(), periods.end(),
            [](const TPeriodTD* a, const TPeriodTD* b) { return a->fGuid < b->fGuid; });
  // Sorting has put equal GUIDs side by side, so checking neighbours is enough.
  for (size_t i = 1; i < periods.size(); ++i)
    if (periods[i - 1]->fGuid == periods[i]->fGuid) return false;
  std::sort(periods.begin(), periods.end(), [](const TPeriodTD* a, const TPeriodTD* b) {
    if (const int code = QString::compare(a->fCode, b->fCode)) return code < 0;
    return a->fName < b->fName;
  });
  // Each run is [first, last). With 5 days of 8 periods named alike across days there are 8 runs
  // of 5, so 80 comparisons instead of 780.
  for (size_t first = 0; first < periods.size();) {
    size_t last = first + 1;
    while (last < periods.size() && periods[last]->fCode == periods[first]->fCode &&
           periods[last]->fName == periods[first]->fName)
      ++last;
    // Every pair is needed, not just neighbours: one pair may be equal through the day's GUID and
    // another through its code and place.
    for (size_t i = first; i < last; ++i)
      for (size_t j = i + 1; j < last; ++j)
        if (periods[i]->EqualTo(periods[j])) return false;
    first = last;
  }
  return true;
}

bool TPeriodTDList::IfDuplicateCodesSameDay() const { return IfDuplicateSameDay(true); }

bool TPeriodTDList::IfDuplicateNamesSameday() const { return IfDuplicateSameDay(false); }

TPeriodTDList* PeriodList() { return ModuleCopy(PeriodSOList, PeriodTDList, PeriodDOList, PeriodQVList); }

TPeriodTD* PeriodTDObj(int AOrderNo) {
  const TPeriodTDList* list = PeriodList();
  // The module may have no list, in which case there is no period either.
  return list ? list->ItemFromNumber(AOrderNo) : nullptr;
}

// Passes lnNil in the place where PeriodList() passes PeriodSOList; the other three modules name
// their own list.
TPeriodTD* ThePeriodTDObj() { return TheObjectOf<TPeriodTD>(lnNil, lnPeriodTD, lnPeriodDO, lnPeriodQV); }
