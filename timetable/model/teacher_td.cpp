/*
 * Works out what each teacher carries from classes, meetings, unscheduled duties and yard duties,
 * and keeps the results in per-teacher caches where -1 means "not known". A getter returns its
 * cache if filled and otherwise walks the model's lists, sums in 64 bits and narrows through
 * LoadFromSum, which throws on overflow. Setting a load to a new value sets dependent caches back
 * to -1 and may ask for new cell codes, so the order of setter calls matters. UpdateAllLoadValues
 * fills the load caches for a whole list with shared passes over the model instead of one walk per
 * teacher. The list code also keeps a code-to-teacher table that is checked against the teachers'
 * present codes at look-up.
 */
#include "timetable/model/teacher_td.h"

#include <QComboBox>
#include <QSet>
#include <algorithm>
#include <limits>
#include <type_traits>
#include <vector>
#include <stdexcept>

#include "core/number_date_utils.h"
#include "core/str_helpers.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/pointer_numbers.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/module_choice.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_td.h"

// The lists start null, and the code here tests them before following them; with no list there is
// simply nothing to count, mark or find.
TTeacherTDList* TeacherSOList = nullptr;
TTeacherTDList* TeacherTDList = nullptr;
TTeacherTDList* TeacherDOList = nullptr;
TTeacherTDList* TeacherQVList = nullptr;
TTeacherTD* TchrBlank = nullptr;

int LoadFromSum(qint64 ASum) {
  // The test is made on the 64-bit value, before the narrowing that would otherwise change it
  // silently.
  if (ASum > std::numeric_limits<int>::max() || ASum < std::numeric_limits<int>::min())
    throw std::overflow_error("Arithmetic overflow");
  return int(ASum);
}

qint64 LoadMinutesOf(int ALoad) {
  // The load is widened before the product: at the load limit of 72000000 and 50 load minutes the
  // result is 3600000000, beyond a 32-bit int.
  if (MiscTD && MiscTD->fLoadMinutes > 0 && RegT && RegT->fLoadInMinutes) return qint64(ALoad) * MiscTD->fLoadMinutes;
  return ALoad;
}

namespace {

// Load of a class group over all its periods: 5 periods with load 100 give 500. One factor is
// widened first so that the product is formed in 64 bits.
qint64 PeriodsTimesLoad(const TClassGroupTD* classGroup) {
  return qint64(classGroup->fPeriods) * classGroup->fLoad;
}

void MarkTeachersChanged() {
  if (TeacherTDList) TeacherTDList->SetChanged(true);
}

// True for a real class name; null and the blank class name both mean that no class is held in the
// period.
bool Held(const TClassNameTD* className) { return className && className != ClssNmBlank; }

}  // namespace

TTeacherTD::TTeacherTD(const QString& AFamilyName, const QString& AFirstName, bool AConsecutivePeriods,
                       bool APeriodsOff, int AOrderNo, int APeriodsUnavailable, int ADaysUnavailable, int ALoadMaxYD,
                       int ALoadProposed, const QString& ASpareField1, const QString& ASpareField2,
                       const QString& ASpareField3, const QString& AGuid, const QString& AEmail,
                       const QString& ASalutation, const QString& ACode, const QString& AMiddleName)
    : TTeacherTT(AFirstName, AMiddleName, AFamilyName, ASalutation, ACode, AEmail, AGuid, ASpareField1, ASpareField2,
                 ASpareField3, AOrderNo) {
  // The arguments are stored as passed; the range limits applied by the setters take no part here.
  fPeriodsOff = APeriodsOff;
  fConsecutivePeriods = AConsecutivePeriods;
  fDaysUnavailable = ADaysUnavailable;
  fPeriodsUnavailable = APeriodsUnavailable;
  fLoadProposed = ALoadProposed;
  fLoadMaxYD = ALoadMaxYD;
  // The module is read once and captured by value, so a teacher keeps the behaviour of the module
  // it was created in. In other modules a change to the unavailable periods still calls
  // PeriodStatusesChanged, but marks no list as changed and asks for no new cell codes.
  const bool notices = ProjectModule() == TD;
  _ListPeriodsUnavailable.OnChange = [this, notices](TPeriodUnavailableTD*, TListNotification) {
    PeriodStatusesChanged();
    if (!notices) return;
    MarkTeachersChanged();
    fResetDictPeriodCodesWithEdits = true;
  };
  if (notices) {
    _ListYardDutySessionsUnavailable.OnChange = [](TYardDutySessionUnavailableTD*, TListNotification) {
      MarkTeachersChanged();
    };
    _ListUnavailableYardDutyAreas.OnChange = [](TYardDutyAreaTD*, TListNotification) { MarkTeachersChanged(); };
  }
}

TTeacherTD::~TTeacherTD() {
  // The first handler captures this teacher. This body runs before the member lists are destroyed,
  // so clearing the handlers here ensures that none runs on a half-destroyed teacher.
  _ListPeriodsUnavailable.OnChange = nullptr;
  _ListYardDutySessionsUnavailable.OnChange = nullptr;
  _ListUnavailableYardDutyAreas.OnChange = nullptr;
}

// ---- setters ----------------------------------------------------------------------------------------

void TTeacherTD::SetDaysUnavailable(int value) { fDaysUnavailable = value < 0 || value > 20 ? 0 : value; }

void TTeacherTD::SetPeriodsUnavailable(int value) { fPeriodsUnavailable = value < 0 || value > 720 ? 0 : value; }

void TTeacherTD::SetLoadMaxYD(int value) { fLoadMaxYD = value < 0 || value > kLoadLimit ? 0 : value; }

void TTeacherTD::SetLoadProposed(int value) {
  // Without MiscTD there is no default to take, and an out-of-range value becomes 0.
  if (value < 0 || value > kLoadLimit) value = MiscTD ? MiscTD->fTeacherProposedLoad : 0;
  fLoadProposed = value;
}

void TTeacherTD::SetClassLoad(int value) {
  // Setting the value already held must leave the final loads and cell codes valid; a different
  // value discards them through SetClassLoadFinal(-1). Code that sets both loads therefore has to
  // set this one first.
  if (value == fClassLoad) return;
  fClassLoad = value;
  SetClassLoadFinal(-1);
}

void TTeacherTD::SetMeetingLoad(int value) {
  if (value == fMeetingLoad) return;
  fMeetingLoad = value;
  SetMeetingLoadFinal(-1);
}

void TTeacherTD::SetYardDutyLoad(int value) {
  if (value == fYardDutyLoad) return;
  fYardDutyLoad = value;
  // Written directly because yard duties have no bearing on the cell codes or the other final
  // loads.
  fYardDutyLoadFinal = -1;
}

void TTeacherTD::ResetCounts() {
  SetClassLoad(-1);
  // Needed besides the call above: SetClassLoad returns early when the class load is already -1
  // and would then leave an old final load in place.
  fClassLoadFinal = -1;
  fNoPeriods = -1;
  fNoClasses = -1;
}

void TTeacherTD::SetClassLoadFinal(int value) {
  fClassLoadFinal = value;
  if (value != -1) return;
  // The field is written directly. Going through SetMeetingLoadFinal(-1) would call back into this
  // method without end, as each of the two resets the other's cache.
  fMeetingLoadFinal = -1;
  fResetDictPeriodCodesWithEdits = true;
}

void TTeacherTD::SetMeetingLoadFinal(int value) {
  fMeetingLoadFinal = value;
  if (value != -1) return;
  fClassLoadFinal = -1;
  fResetDictPeriodCodesWithEdits = true;
}

// ---- loads and counts -------------------------------------------------------------------------------

int TTeacherTD::GetClassLoad() const {
  // The getters are const and write mutable caches directly. Using the setter here would discard
  // the final loads merely because a value was read.
  if (fClassLoad != -1) return fClassLoad;
  qint64 sum = 0;
  if (const TClassGroupTDList* classGroups = ClassGroupList())
    for (const TClassGroupTD* classGroup : classGroups->Records())
      for (const TClassTD* c : classGroup->ListClasses())
        if (c->fTeacher == this && !c->TeacherShare()) {
          sum += PeriodsTimesLoad(classGroup);
          // A class group counts once for a teacher, however many of its classes the teacher has:
          // two classes in a group of 5 periods with load 100 give 500, not 1000. The break leaves
          // the loop over classes, and the next class group follows.
          break;
        }
  fClassLoad = LoadFromSum(sum);
  return fClassLoad;
}

// Counts meetings with this teacher whether or not they have a period yet; GetMeetingLoadFinal
// leaves out those without one.
int TTeacherTD::GetMeetingLoad() const {
  if (fMeetingLoad != -1) return fMeetingLoad;
  qint64 sum = 0;
  if (const TMeetingTDList* meetings = MeetingList())
    for (const TMeetingTD* meeting : meetings->Records())
      if (meeting->HasTeacher(this)) sum += meeting->fLoad;
  fMeetingLoad = LoadFromSum(sum);
  return fMeetingLoad;
}

int TTeacherTD::GetUnscheduledDutyLoad() const {
  if (fUnscheduledDutyLoad != -1) return fUnscheduledDutyLoad;
  qint64 sum = 0;
  if (const TUnscheduledDutyTDList* duties = UnscheduledDutyList())
    for (const TUnscheduledDutyTD* duty : duties->Records())
      if (duty->fTeacher == this) sum += duty->fLoad;
  fUnscheduledDutyLoad = LoadFromSum(sum);
  return fUnscheduledDutyLoad;
}

namespace {
// Shared by the information and the final yard-duty load, which are the same sum held in two
// caches.
qint64 YardDutySum(const TTeacherTD* teacher) {
  qint64 sum = 0;
  if (const TYardDutyTDList* duties = YardDutyList())
    for (const TYardDutyTD* duty : *duties)
      if (duty->fTeacher == teacher) sum += duty->fLoad;
  return sum;
}
}  // namespace

int TTeacherTD::GetYardDutyLoad() const {
  if (fYardDutyLoad == -1) fYardDutyLoad = LoadFromSum(YardDutySum(this));
  return fYardDutyLoad;
}

int TTeacherTD::LoadInfo() const {
  // Widening the first term makes the whole addition 64-bit, so four loads that fit singly cannot
  // wrap before LoadFromSum tests their total.
  return LoadFromSum(qint64(GetYardDutyLoad()) + GetMeetingLoad() + GetUnscheduledDutyLoad() + GetClassLoad());
}

int TTeacherTD::GetClassLoadFinal() const {
  TGroupTDList* groups = GroupList();
  // A reset requested on the group list overrides a filled cache, which spares visiting every
  // teacher when allocations change. This method does not lower the flag itself, since other
  // teachers still depend on it; UpdateAllLoadValues lowers it at its end.
  const bool reset = groups && groups->GetResetTeacherLoadsFinal();
  if (fClassLoadFinal != -1 && !reset) return fClassLoadFinal;
  qint64 sum = 0;
  if (const TPeriodTDList* periods = PeriodList())
    for (const TPeriodTD* period : periods->Records()) {
      // Goes by period, with one class looked up for each, so a teacher with two classes in the
      // same period gets the load of one. A class whose name is edited to blank for the period
      // adds nothing.
      TClassTD* c = ClassObjFromTeacherAndPeriod(this, period);
      if (c && Held(c->ClassNameFromPeriod(period))) sum += c->fClassGroup->fLoad;
    }
  fClassLoadFinal = LoadFromSum(sum);
  return fClassLoadFinal;
}

int TTeacherTD::GetMeetingLoadFinal() const {
  TMeetingTDList* meetings = MeetingList();
  // The reset request comes from the meeting list here, while the final class load listens to the
  // group list.
  const bool reset = meetings && meetings->GetResetTeacherLoadsFinal();
  if (fMeetingLoadFinal != -1 && !reset) return fMeetingLoadFinal;
  qint64 sum = 0;
  if (meetings)
    for (const TMeetingTD* meeting : meetings->Records())
      if (meeting->fPeriod && meeting->HasTeacher(this)) sum += meeting->fLoad;
  fMeetingLoadFinal = LoadFromSum(sum);
  return fMeetingLoadFinal;
}

int TTeacherTD::GetYardDutyLoadFinal() const {
  if (fYardDutyLoadFinal == -1) fYardDutyLoadFinal = LoadFromSum(YardDutySum(this));
  return fYardDutyLoadFinal;
}

int TTeacherTD::LoadFinal() const {
  return LoadFromSum(qint64(GetYardDutyLoadFinal()) + GetMeetingLoadFinal() + GetUnscheduledDutyLoad() +
                     GetClassLoadFinal());
}

int TTeacherTD::ClassLoadFinalSelectedClasses(bool AAllClasses) const {
  // With all classes wanted, the cached final load is the answer. The selection depends on which
  // class names are included at the moment, so its sum is worked out at every call and not cached.
  if (AAllClasses) return GetClassLoadFinal();
  qint64 sum = 0;
  if (const TPeriodTDList* periods = PeriodList())
    for (const TPeriodTD* period : periods->Records()) {
      TClassTD* c = ClassObjFromTeacherAndPeriod(this, period);
      if (!c) continue;
      const TClassNameTD* className = c->ClassNameFromPeriod(period);
      if (Held(className) && className->GetIncluded()) sum += c->fClassGroup->fLoad;
    }
  return LoadFromSum(sum);
}

int TTeacherTD::GetNoYardDuties() const {
  if (fNoYardDuties != -1) return fNoYardDuties;
  int count = 0;
  if (const TYardDutyTDList* duties = YardDutyList())
    for (const TYardDutyTD* duty : *duties)
      if (duty->fTeacher == this) ++count;
  fNoYardDuties = count;
  return count;
}

// The allotment adds the periods of the teacher's classes, leaving out those with TeacherShare,
// and one for each meeting: classes of 5 and 4 periods and two meetings give 11. A reset request
// on the group list forces a recount, as for the final class load.
int TTeacherTD::GetNoPeriods() const {
  TGroupTDList* groups = GroupList();
  const bool reset = groups && groups->GetResetTeacherLoadsFinal();
  if (fNoPeriods != -1 && !reset) return fNoPeriods;
  qint64 count = 0;
  if (const TClassGroupTDList* classGroups = ClassGroupList())
    for (const TClassGroupTD* classGroup : classGroups->Records())
      for (const TClassTD* c : classGroup->ListClasses())
        if (c->fTeacher == this && !c->TeacherShare()) count += classGroup->fPeriods;
  if (const TMeetingTDList* meetings = MeetingList())
    for (const TMeetingTD* meeting : meetings->Records())
      if (meeting->HasTeacher(this)) ++count;
  fNoPeriods = LoadFromSum(count);
  return fNoPeriods;
}

int TTeacherTD::GetNoClasses() const {
  if (fNoClasses != -1) return fNoClasses;
  int count = 0;
  if (const TClassGroupTDList* classGroups = ClassGroupList())
    for (const TClassGroupTD* classGroup : classGroups->Records())
      for (const TClassTD* c : classGroup->ListClasses())
        if (c->fTeacher == this && !c->TeacherShare()) {
          ++count;
          // Despite the name, this counts class groups: the break makes several classes in one
          // group count as one.
          break;
        }
  fNoClasses = count;
  return count;
}

bool TTeacherTD::UpdateLoads() const {
  // Decides whether UpdateAllLoadValues does its work. The period and class counts are not tested
  // because that pass does not set them; their getters count on demand.
  return fNoYardDuties == -1 || fUnscheduledDutyLoad == -1 || fYardDutyLoad == -1 || fYardDutyLoadFinal == -1 ||
         fClassLoad == -1 || fClassLoadFinal == -1 || fMeetingLoad == -1 || fMeetingLoadFinal == -1;
}

// ---- unavailability ---------------------------------------------------------------------------------

TPeriodUnavailableTD* TTeacherTD::PeriodUnavailableObjFromPeriod(const TPeriodTD* APeriod) const {
  return PeriodUnavailableObjFromListAndPeriod(&_ListPeriodsUnavailable, APeriod);
}

void TTeacherTD::ListPeriodsUnavailableAdd(TPeriodTD* APeriod, const QString& AReason, bool ANotAtSchool) {
  // Keeps at most one record per period. A second call for the same period is ignored, so the
  // first reason and not-at-school mark stay.
  if (!APeriod || PeriodUnavailableObjFromPeriod(APeriod)) return;
  _ListPeriodsUnavailable.Add(new TPeriodUnavailableTD(APeriod, ANotAtSchool, AReason));
}

TOwnedList<TPeriodSitesTD>* TTeacherTD::GetListPeriodSites() {
  if (!_ListPeriodSites) _ListPeriodSites = std::make_unique<TOwnedList<TPeriodSitesTD>>();
  // The teacher keeps ownership, so callers must not delete the list.
  return _ListPeriodSites.get();
}

// ---- cell codes -------------------------------------------------------------------------------------

void TTeacherTD::BuildPeriodCodes() const {
  // Needs the dictionary to exist already; PeriodCodeWithEdits creates it. The passes build on
  // each other: classes first, then meetings, then unavailable periods, and last the mark for
  // edits, which looks at what the others left.
  auto& codes = *_DictPeriodCodesWithEdits;
  codes.clear();
  const QString clash = QStringLiteral("X");
  // Adds a meeting or an unavailable period to a cell. An empty cell takes the single code, a
  // filled one becomes "B", and a "B" becomes "X": a class, a meeting and an unavailable period
  // together go from the period code to "B" to "X". Callers must skip cells already at "X",
  // because this step would turn them back into "B".
  auto both = [&](const TPeriodTD* period, const QString& single) {
    auto found = codes.find(period);
    if (found == codes.end())
      codes.insert(period, single);
    else
      found.value() = found.value() == QLatin1String("B") ? clash : QStringLiteral("B");
  };
  if (GroupTDList)
    for (TGroupTD* group : GroupTDList->Records()) {
      const QList<TPeriodAllocatedTD*> allocations = group->_ListPeriodsAllocated.ItemList();
      const QList<TClassTD*> classes = group->GetListClasses();
      for (const TPeriodAllocatedTD* allocation : allocations) {
        const TPeriodTD* period = allocation->fPeriod;
        for (TClassTD* c : classes) {
          // No further class can alter a clash, so the rest are skipped for this period.
          if (codes.value(period) == clash) break;
          // Asks for the teacher in this very period, so a per-period edit can bring a class in or
          // take it away from its usual teacher.
          if (c->TeacherFromPeriod(period) != this) continue;
          auto found = codes.find(period);
          if (found == codes.end())
            codes.insert(period, TBaseName::CodeOf(period));
          else if (!(c->TeacherShare() && c->fTeacher == this))
            found.value() = clash;
        }
      }
    }
  if (MeetingTDList)
    for (const TMeetingTD* meeting : MeetingTDList->Records())
      if (meeting->fPeriod && meeting->HasTeacher(this) && codes.value(meeting->fPeriod) != clash)
        both(meeting->fPeriod, QStringLiteral("M"));
  for (const TPeriodUnavailableTD* record : _ListPeriodsUnavailable)
    if (record->fPeriod && codes.value(record->fPeriod) != clash) both(record->fPeriod, record->TypeCode());
  if (PeriodTDList)
    for (const TPeriodTD* period : PeriodTDList->Records()) {
      // Just cells still showing the plain period code, thus held by classes without clash,
      // meeting or unavailability, can become "E". The insert replaces the value under the
      // existing key.
      const auto found = codes.find(period);
      if (found != codes.end() && found.value() == period->GetCode() && !IfTeacherAtPeriodANonEdit(this, period))
        codes.insert(period, QStringLiteral("E"));
    }
}

QString TTeacherTD::PeriodCodeWithEdits(const TPeriodTD* APeriod) const {
  // Built on first use and again after a reset request, so many changes in a row cost one rebuild
  // at the next look-up.
  if (!_DictPeriodCodesWithEdits || fResetDictPeriodCodesWithEdits) {
    if (!_DictPeriodCodesWithEdits) _DictPeriodCodesWithEdits = std::make_unique<QHash<const TPeriodTD*, QString>>();
    // Lowered before the build, so that a request raised while it runs is kept for the next call.
    fResetDictPeriodCodesWithEdits = false;
    BuildPeriodCodes();
  }
  // A period without an entry gives an empty string, meaning nothing is placed there for the
  // teacher.
  return _DictPeriodCodesWithEdits->value(APeriod);
}

// Compares the periods needed with those that exist, both restricted to loads of at least the most
// used one. With 5 days, 2 periods off a day and classes taking 20 periods, 30 are needed: 30
// available periods suffice, 29 do not. A teacher without the periods-off restriction passes at
// once.
bool TTeacherTD::IfPeriodsOffFeasible() const {
  if (!fPeriodsOff) return true;
  const int mostUsed = MiscTD ? MiscTD->GetPeriodLoadMostUsed() : 0;
  qint64 needed = qint64(DayTDList ? DayTDList->Count() : 0) * (MiscTD ? MiscTD->fPeriodsTeacherOff : 0);
  if (ClassGroupTDList)
    for (const TClassGroupTD* classGroup : ClassGroupTDList->Records())
      for (const TClassTD* c : classGroup->ListClasses())
        if (c->fTeacher == this && !c->TeacherShare() && classGroup->fLoad >= mostUsed) needed += classGroup->fPeriods;
  qint64 available = 0;
  if (PeriodTDList)
    for (const TPeriodTD* period : PeriodTDList->Records())
      if (period->fLoad >= mostUsed) ++available;
  return available >= needed;
}

QString TTeacherTD::ExportConfigureNameDetails(const TTeacherTD* ATeacher, const QString& ALabel) {
  // The position of a label here is its case number in the switch below, and the loop bound is the
  // length of this table. A new or moved label means changing all three together.
  static const char* const kLabels[] = {"Teacher Code",         "Teacher Name",          "Teacher First Name",
                                        "Teacher Middle Name",  "Teacher Last Name",     "Teacher Title",
                                        "Teacher Email",        "Proposed Load",         "Actual Load",
                                        "Actual Allotment",     "Teacher Spare Field 1", "Teacher Spare Field 2",
                                        "Teacher Spare Field 3"};
  int which = -1;
  for (int i = 0; i < 13; ++i)
    if (ALabel == QLatin1String(kLabels[i])) which = i;
  // The label is tested before the teacher: an unknown label adds no column at all, while a known
  // label without a teacher gives a blank column, which keeps the others aligned.
  if (which < 0) return QString();
  if (!ATeacher) return QStringLiteral(" ,");
  const TTeacherTD* t = ATeacher;
  QString value;
  switch (which) {
    case 0: value = t->GetCode(); break;
    case 1: value = t->GetName(); break;
    case 2: value = t->fFirstName; break;
    case 3: value = t->fMiddleName; break;
    case 4: value = t->fFamilyName; break;
    case 5: value = t->fSalutation; break;
    case 6: value = t->fEmail; break;
    case 7: value = DecimalWrite(t->fLoadProposed); break;
    case 8: value = DecimalWrite(t->GetClassLoad()); break;
    case 9: value = QString::number(t->GetNoPeriods()); break;
    case 10: value = t->fSpareField1; break;
    case 11: value = t->fSpareField2; break;
    default: value = t->fSpareField3; break;
  }
  return value + ",";
}

// ---- the list ---------------------------------------------------------------------------------------

void TTeacherTDList::AddTeacher(TTeacherTD* ATeacher) { InsertTeacher(Count(), ATeacher); }

void TTeacherTDList::InsertTeacher(int AIndex, TTeacherTD* ATeacher) {
  if (!ATeacher) return;
  // An index outside the list is brought to its nearest end: 99 in a list of 10 appends, and -1
  // inserts at the front.
  Insert(std::clamp(AIndex, 0, Count()), ATeacher);
  ReKeyNameDictionary();
  if (!fNameDictionary.contains(ATeacher->GetCode())) fNameDictionary.insert(ATeacher->GetCode(), ATeacher);
}

bool TTeacherTDList::ContainsTeacher(const QString& ACode) const {
  // Codes can change without the table being told, so it is brought into step before it is asked.
  ReKeyNameDictionary();
  return fNameDictionary.contains(ACode);
}

void TTeacherTDList::ReKeyNameDictionary() const {
  // An entry may outlive its teacher: its pointer is matched against the list before it is followed.
  QSet<const TTeacherTD*> listed;
  // The table is in step when every teacher's code is a key and every entry leads to a listed
  // teacher who still has that code. If a teacher's code changes from "AB" to "CD", the missing
  // "CD" causes a rebuild. Teachers sharing a code share one entry and do not count as a mismatch.
  // The check walks the whole list, so each look-up costs time in proportion to its length.
  bool inStep = true;
  for (const TTeacherTD* teacher : Records()) {
    listed.insert(teacher);
    inStep = inStep && fNameDictionary.contains(teacher->GetCode());
  }
  for (auto entry = fNameDictionary.cbegin(); inStep && entry != fNameDictionary.cend(); ++entry)
    inStep = listed.contains(entry.value()) && entry.value()->GetCode() == entry.key();
  if (inStep) return;
  fNameDictionary.clear();
  for (TTeacherTD* teacher : Records())
    if (!fNameDictionary.contains(teacher->GetCode())) fNameDictionary.insert(teacher->GetCode(), teacher);
}

void TTeacherTDList::SortOnUnderAllotment() {
  Sort([](const TBaseName* a, const TBaseName* b) {
    const auto* ta = static_cast<const TTeacherTD*>(a);
    const auto* tb = static_cast<const TTeacherTD*>(b);
    // Ascending by load minus proposed load, which puts the most under-allotted first: 800 against
    // 1000 gives -200 and comes before 950 against 900, which gives 50. The subtraction is done in
    // 64 bits so that it cannot overflow.
    return qint64(ta->LoadInfo()) - ta->fLoadProposed < qint64(tb->LoadInfo()) - tb->fLoadProposed;
  });
}

qint64 TTeacherTDList::SumLoadProposed() const {
  // Wider than a single load because totals can outgrow an int: 30 teachers at the limit of
  // 72000000 make 2160000000.
  qint64 sum = 0;
  for (const TTeacherTD* teacher : Records()) sum += teacher->fLoadProposed;
  return sum;
}

void TTeacherTDList::UpdateAllLoadValues() {
  // Works on TeacherTDList whichever list it is called on, and does nothing unless some teacher
  // there has a load cache at -1.
  if (!TeacherTDList) return;
  const auto teachers = TeacherTDList->Records();
  if (std::none_of(teachers.begin(), teachers.end(), [](const TTeacherTD* t) { return t->UpdateLoads(); })) return;
  // A sum for each teacher of the list, by the teacher's number (a teacher listed twice has one); sums for
  // teachers outside the list are never handed out, so they are not kept.
  TPointerNumbers<const TTeacherTD*> numbers;
  std::vector<int> numberAt;  // of the teacher at each place of the list
  numberAt.reserve(size_t(teachers.size()));
  for (const TTeacherTD* teacher : teachers) numberAt.push_back(numbers.Insert(teacher));
  std::vector<qint64> sums(size_t(teachers.size()), 0);
  auto add = [&](const TTeacherTD* teacher, qint64 value) {
    if (const int number = numbers.Find(teacher); number >= 0) sums[size_t(number)] += value;
  };
  // Ends a stage: gives every teacher its sum and clears the sums, so that the next stage starts
  // from zero. A teacher with nothing added receives 0, which also marks the value as known. An
  // overflowing sum throws from here and abandons the remaining stages.
  auto hand = [&](auto set) {
    size_t at = 0;
    for (TTeacherTD* teacher : teachers) set(teacher, LoadFromSum(sums[size_t(numberAt[at++])]));
    std::fill(sums.begin(), sums.end(), 0);
  };
  if (ClassGroupTDList)
    for (const TClassGroupTD* classGroup : ClassGroupTDList->Records())
      for (const TClassTD* c : classGroup->ListClasses())
        if (c->fTeacher && !c->TeacherShare() && c->fClassName) add(c->fTeacher, PeriodsTimesLoad(classGroup));
  // Must come before the final class load is handed out, because a changed class load sets that
  // cache to -1.
  hand([](TTeacherTD* t, int v) { t->SetClassLoad(v); });

  if (GroupTDList) {
    // Remembers the teacher and period pairs already counted. Two classes with load 100 held by
    // one teacher in the same period add 100, as the teacher is there once.
    TPointerNumbers<const TTeacherTD*, const TPeriodTD*> counted;
    for (TGroupTD* group : GroupTDList->Records()) {
      const QList<TPeriodAllocatedTD*> allocations = group->_ListPeriodsAllocated.ItemList();
      const QList<TClassGroupTD*> classGroups = group->GetListClassGroups();
      for (const TPeriodAllocatedTD* allocation : allocations)
        for (TClassGroupTD* classGroup : classGroups)
          for (TClassTD* c : classGroup->ListClasses().ItemList()) {
            const TPeriodTD* period = allocation->fPeriod;
            // A class of this group without edits has its own class name and teacher at the group's
            // allocated periods, which the look-ups find by pointer.
            const bool plain = period && c->fClassGroup && c->fClassGroup->fGroup == group &&
                               c->_ListClassNameEdits.IsEmpty() && c->_ListClassTeacherEdits.IsEmpty();
            if (!Held(plain ? c->fClassName : c->ClassNameFromPeriod(period))) continue;
            TTeacherTD* teacher = plain ? c->fTeacher : c->TeacherFromPeriod(period);
            // An edit to the blank teacher means nobody takes the class in this period, so its
            // load goes to no one.
            if (!teacher || teacher == TchrBlank) continue;
            bool added = false;
            counted.Insert(teacher, period, &added);
            if (added) add(teacher, classGroup->fLoad);
          }
    }
  }
  hand([](TTeacherTD* t, int v) { t->SetClassLoadFinal(v); });

  if (MeetingTDList) {
    for (const TMeetingTD* meeting : MeetingTDList->Records())
      for (TTeacherTD* teacher : meeting->_ListTeachers) add(teacher, meeting->fLoad);
    // Handed out before the meetings are summed again for the final load, both to empty the sums
    // and because a changed meeting load resets the final one.
    hand([](TTeacherTD* t, int v) { t->SetMeetingLoad(v); });
    for (const TMeetingTD* meeting : MeetingTDList->Records())
      if (meeting->fPeriod)
        for (TTeacherTD* teacher : meeting->_ListTeachers) add(teacher, meeting->fLoad);
  }
  // Stands outside the test for a meeting list, so without one the final meeting load becomes a
  // known 0.
  hand([](TTeacherTD* t, int v) { t->SetMeetingLoadFinal(v); });

  if (UnscheduledDutyTDList)
    for (const TUnscheduledDutyTD* duty : UnscheduledDutyTDList->Records())
      if (duty->fTeacher) add(duty->fTeacher, duty->fLoad);
  hand([](TTeacherTD* t, int v) { t->SetUnscheduledDutyLoad(v); });

  const TYardDutyTDList* duties = YardDutyList();
  if (duties)
    for (const TYardDutyTD* duty : *duties)
      if (duty->fTeacher) add(duty->fTeacher, duty->fLoad);
  hand([](TTeacherTD* t, int v) {
    t->SetYardDutyLoadFinal(v);
    t->SetYardDutyLoad(v);
  });
  if (duties)
    for (const TYardDutyTD* duty : *duties)
      if (duty->fTeacher) add(duty->fTeacher, 1);
  hand([](TTeacherTD* t, int v) { t->SetNoYardDuties(v); });

  // Lowered at the very end: had a sum overflowed on the way, the requests would still stand and
  // the final-load getters would go on recomputing.
  if (TGroupTDList* groups = GroupList()) groups->fResetTeacherLoadsFinal = false;
  if (TMeetingTDList* meetings = MeetingList()) meetings->fResetTeacherLoadsFinal = false;
}

bool TTeacherTDList::IfSpareField(int n) const {
  if (n < 1 || n > 3) return false;
  for (const TTeacherTD* teacher : Records()) {
    const QString& field = n == 1 ? teacher->fSpareField1 : n == 2 ? teacher->fSpareField2 : teacher->fSpareField3;
    if (!field.isEmpty()) return true;
  }
  return false;
}

bool TTeacherTDList::IfLimitsExceeded() const {
  // Reaching a limit is allowed and passing it is not: a load of 1000 against a proposed 1000 is
  // within bounds, 1001 is not. The first teacher over a limit settles the answer.
  for (const TTeacherTD* teacher : Records())
    if (IfFacultyLimitExceeded(teacher) || teacher->GetYardDutyLoad() > teacher->fLoadMaxYD ||
        teacher->LoadInfo() > teacher->fLoadProposed)
      return true;
  return false;
}

qint64 TTeacherTDList::SumMaxYardDutyLoad() const {
  qint64 sum = 0;
  for (const TTeacherTD* teacher : Records()) {
    const qint64 yardDuty = teacher->GetYardDutyLoad();
    // Room for yard duty is the proposed load less everything but yard duty. With 1000 proposed
    // and a load of 900 that includes 50 of yard duty, it is 150, which a yard-duty maximum of 100
    // cuts to 100.
    qint64 b = qint64(teacher->fLoadProposed) + yardDuty - teacher->LoadInfo();
    if (b > teacher->fLoadMaxYD) b = teacher->fLoadMaxYD;
    // Applied after the maximum so that it wins: duties already given count in full, even when
    // they exceed the maximum or the teacher is overloaded.
    if (b < yardDuty) b = yardDuty;
    sum += b;
  }
  return sum;
}

void TTeacherTDList::ResetNames() {
  for (TTeacherTD* teacher : Records()) teacher->ResetName();
}

void TTeacherTDList::UpdateTeacherFullNames() {
  const TModule module = ProjectModule();
  // Other modules leave the names as they are, and TeacherQVList is not among the lists reset.
  if (module != SO && module != TD && module != DOM) return;
  for (TTeacherTDList* list : {TeacherSOList, TeacherTDList, TeacherDOList})
    if (list) list->ResetNames();
}

namespace {
QStringList SalutationItemsOf(const TTeacherTDList& list) {
  // Starts with an empty item so that no salutation can be chosen. The rest follow in order of
  // first appearance; the comparison is case-sensitive, so "Mr" and "mr" are separate items.
  QStringList items{QString()};
  for (const TTeacherTD* teacher : list.Records())
    if (!teacher->fSalutation.isEmpty() && !items.contains(teacher->fSalutation)) items.append(teacher->fSalutation);
  return items;
}
}  // namespace

void TTeacherTDList::FillComboWithSalutations(QComboBox* cb) const {
  if (!cb) return;
  cb->clear();
  cb->addItems(SalutationItemsOf(*this));
}

void TTeacherTDList::FillGridComboWithSalutations(TAdvStringGrid* AGrid) const {
  if (AGrid) AGrid->SetComboItems(SalutationItemsOf(*this));
}

bool TTeacherTDList::IfDuplicateTeacherNames() const {
  if (Count() < 2) return false;
  QSet<QString> seen;
  for (const TTeacherTD* teacher : Records()) {
    const QString name = teacher->GetName();
    // Teachers without a name are passed over, so two of them are not duplicates of each other.
    if (name.isEmpty()) continue;
    // Case folding makes names that differ in case alone, such as "Lee" and "LEE", count as the
    // same.
    const QString key = name.toCaseFolded();
    if (seen.contains(key)) return true;
    seen.insert(key);
  }
  return false;
}

TTeacherTDList* TeacherList() { return ModuleCopy(TeacherSOList, TeacherTDList, TeacherDOList, TeacherQVList); }

TTeacherTD* TeacherTDObj(int AOrderNo) { return TeacherTDList ? TeacherTDList->ItemFromNumber(AOrderNo) : nullptr; }

TTeacherTD* TheTeacherTDObj() { return TheObjectOf<TTeacherTD>(lnNil, lnTeacherTD, lnTeacherDO, lnTeacherQV); }

bool AddTeacherTD(int APosition, const QString& AFamilyName, const QString& AFirstName, bool AConsecutivePeriods,
                  bool APeriodsOff, int AOrderNo, int APeriodsUnavailable, int ADaysUnavailable, int ALoadMaxYD,
                  int ALoadProposed, const QString& ASpareField1, const QString& ASpareField2,
                  const QString& ASpareField3, const QString& AGuid, const QString& AEmail,
                  const QString& ASalutation, const QString& ACode, const QString& AMiddleName) {
  // Tested before the teacher is created, so a refusal leaves nothing to delete.
  if (AFamilyName.isEmpty() || AFirstName.isEmpty() || ACode.isEmpty() || !TeacherTDList) return false;
  auto* teacher = new TTeacherTD(AFamilyName, AFirstName, AConsecutivePeriods, APeriodsOff, AOrderNo,
                                 APeriodsUnavailable, ADaysUnavailable, ALoadMaxYD, ALoadProposed, ASpareField1,
                                 ASpareField2, ASpareField3, AGuid, AEmail, ASalutation, ACode, AMiddleName);
  // Turns the 1-based place into an index: with 10 teachers, position 3 inserts at index 2, while
  // 0, 11 or a negative position appends. The code table is not touched here; the next
  // ContainsTeacher finds the new code missing and rebuilds it.
  if (APosition >= 1 && APosition <= TeacherTDList->Count())
    TeacherTDList->Insert(APosition - 1, teacher);
  else
    TeacherTDList->Add(teacher);
  return true;
}
