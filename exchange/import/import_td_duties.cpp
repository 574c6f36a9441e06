/*
 * Matches the rows of an import source against teacher unavailability and yard-duty data, and
 * writes the chosen rows into the timetable. A compare function walks the source from the first
 * row to its end and reports each row it can place through RecordStatusUpdate; an import function
 * later revisits the rows listed by ChosenRecords. The field readers work on the current row, so
 * each read depends on the last NextRecord or GoToRecord. The field names are shared globals, and
 * an empty one means that the field is not linked. Imports of changes resolve all their rows
 * before they write, so one lost record leaves the timetable as it was.
 */
#include "exchange/import/import_td_duties.h"

#include <QHash>
#include <QSet>

#include "core/messages.h"
#include "core/project.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_unit.h"
#include "platform/client_data_set.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

// Called after a write to teachers' unavailable periods, areas or sessions. Besides the change
// marks it announces changed period statuses, which AreasChanged and DutiesChanged do not do.
void TeachersChanged() {
  if (TeacherTDList) TeacherTDList->SetChanged(true);
  if (Project) Project->SetDataHasChanged(true);
  PeriodStatusesChanged();
}

// ---- unavailable periods

// The unavailability type means not at school when it is exactly "N" or "Not At School". A version-9
// timetable holds the flag "Unavailable" instead, false for not at school.
bool NotAtSchoolOfRecord() {
  // The link test comes first, so a source without the type field yields false, and the teacher
  // counts as unavailable but at school. A linked flag that reads false yields true.
  if (FileTypeImport == ImportUnit::ftTDF9) return !TypeOfTchrUnavail.isEmpty() && !BooleanRead(TypeOfTchrUnavail);
  const QString type = StringRead(TypeOfTchrUnavail).trimmed();
  // Only the outer spaces are forgiven, since the comparison itself is case-sensitive: " N " means
  // not at school, while "n" does not.
  return type == QLatin1String("N") || type == QLatin1String("Not At School");
}

// What a source row resolves to. The members are filled in order, so a set unavailable implies a
// period, and a period implies a teacher. A teacher without a period means that the timetable has
// no such day and period.
struct TUnavailableRecord {
  TTeacherTD* teacher = nullptr;
  TPeriodTD* period = nullptr;
  TPeriodUnavailableTD* unavailable = nullptr;
};

// Reads the current row, so the caller must have positioned the source. The cast needs an index
// that was built over TeacherTDList.
TUnavailableRecord UnavailableOfRecord(const TCodeIndex& ATeachers) {
  TUnavailableRecord record;
  record.teacher = static_cast<TTeacherTD*>(ATeachers.Find(StringReadCheck(TchrCodeTchrUnavail)));
  if (!record.teacher) return record;
  record.period = PeriodObjFromDayNoAndPeriodNo(IntegerRead(DayNoTchrUnavail, 0), IntegerRead(PeriodNoTchrUnavail, 0));
  if (record.period) record.unavailable = record.teacher->PeriodUnavailableObjFromPeriod(record.period);
  return record;
}

// ---- yard-duty areas, known by their names (case aside)

QHash<QString, TYardDutyAreaTD*> AreasBy(bool ACode) {
  // Builds a snapshot that maps trimmed, lower-case codes or names to the list's own objects. When
  // two areas share a key the first in the list wins, so "Oval" followed by "oval " leaves only
  // the first reachable. Areas added later are not in it.
  QHash<QString, TYardDutyAreaTD*> index;
  if (!YardDutyAreaTDList) return index;
  for (TBaseName* item : *YardDutyAreaTDList) {
    const QString key = (ACode ? item->GetCode() : item->GetName()).trimmed().toLower();
    if (!index.contains(key)) index.insert(key, static_cast<TYardDutyAreaTD*>(item));
  }
  return index;
}

QHash<QString, TYardDutyAreaTD*> AreasByName() { return AreasBy(false); }

// Normalises the row's name exactly as AreasBy normalises its keys; the two must change together.
// It expects the index by name, not the one by code.
TYardDutyAreaTD* AreaOfRecord(const QHash<QString, TYardDutyAreaTD*>& AAreas) {
  return AAreas.value(StringReadCheck(NameYD).trimmed().toLower(), nullptr);
}

// Uses the area list without a null test, because both callers return early when the list is
// absent.
void AreasChanged() {
  YardDutyAreaTDList->SetChanged(true);
  if (Project) Project->SetDataHasChanged(true);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Teachers' unavailable periods.

void CompareTDTeachersUnavailable() {
  // Rows of unknown teachers get no status. A known teacher without a matching unavailability is
  // reported as not found, and that includes a day and period the timetable lacks.
  if (!TeacherTDList) return;
  const TCodeIndex teachers(*TeacherTDList);
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const TUnavailableRecord record = UnavailableOfRecord(teachers);
    if (!record.teacher) continue;
    bool same = record.unavailable != nullptr;
    // The reason is compared only when its field is linked, and then exactly, with case and spaces
    // counting.
    if (same && !ReasonTchrUnavail.isEmpty()) same = StringRead(ReasonTchrUnavail) == record.unavailable->GetReason();
    // Same only when the not-at-school flags agree.
    if (same) same = record.unavailable->fNotAtSchool == NotAtSchoolOfRecord();
    RecordStatusUpdate(record.unavailable != nullptr, same, RecordNo());
  }
}

// Adds the chosen new rows one by one and passes over those that cannot be placed. The lookup runs
// afresh for each row, so an unavailability that turned up since the comparison is not added
// again. With three chosen rows, one of them already present, two are added and the result is
// true.
bool ImportNewTeachersUnavailableTD() {
  if (!TeacherTDList) return false;
  const TCodeIndex teachers(*TeacherTDList);
  int added = 0;
  for (int recNo : ChosenRecords(RecordNew)) {
    GoToRecord(recNo);
    const TUnavailableRecord record = UnavailableOfRecord(teachers);
    // A record whose period the timetable lacks is marked new and adds nothing, as designed.
    if (!record.teacher || !record.period || record.unavailable) continue;
    record.teacher->ListPeriodsUnavailableAdd(record.period, StringReadCheck(ReasonTchrUnavail), NotAtSchoolOfRecord());
    ++added;
  }
  // Nothing is marked as changed when no row was added, so an import without effect leaves the
  // project's state alone.
  if (added > 0) TeachersChanged();
  slNotesShow(true);
  return added > 0;
}

// Works in two passes: the first resolves every chosen row, the second writes. found[i] belongs to
// chosen[i], so each pass of the first loop must either append exactly one entry or return.
bool ImportChangesTeachersUnavailableTD() {
  if (!TeacherTDList) return false;
  const TCodeIndex teachers(*TeacherTDList);
  const QList<int> chosen = ChosenRecords(RecordChanged);
  QList<TPeriodUnavailableTD*> found;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    const TUnavailableRecord record = UnavailableOfRecord(teachers);
    if (!record.unavailable) {
      ShowInfo("The unavailability of teacher " + StringReadCheck(TchrCodeTchrUnavail) +
               " is no longer in the file. Nothing was imported.");
      return false;
    }
    found += record.unavailable;
  }
  // With no chosen rows the loop above does nothing, and this return keeps the teachers from being
  // marked as changed.
  if (chosen.isEmpty()) return false;
  for (int i = 0; i < chosen.size(); ++i) {
    // The first pass left the source on the last chosen row, so each row has to be visited again
    // before its flag is read.
    GoToRecord(chosen[i]);
    found[i]->fNotAtSchool = NotAtSchoolOfRecord();  // the reason stays
  }
  TeachersChanged();
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// Yard-duty areas.

void CompareTDYardDutyAreas() {
  if (!YardDutyAreaTDList) return;
  const QHash<QString, TYardDutyAreaTD*> areas = AreasByName();
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    // The name is the only key of an area, so a row without one cannot be matched and gets no
    // status.
    if (StringReadCheck(NameYD).isEmpty()) continue;
    const TYardDutyAreaTD* area = AreaOfRecord(areas);
    // An unknown area counts as the same because there is nothing to compare; the short circuit
    // also keeps the null pointer from being used.
    const bool same = !area || (CompareFieldStringCheck(CodeYD, area->GetCode()) &&
                                CompareFieldInteger(SiteNoYD, area->fSiteNo));
    RecordStatusUpdate(area != nullptr, same, RecordNo());
  }
}

// Adds all the named rows or none. The first loop checks names against the timetable and against
// each other, and only the second creates areas. For the rows "Oval", "" and "oval", the first is
// noted, the second is dropped silently and the third matches the noted key, so a message appears
// and nothing is added.
bool ImportNewYardDutyAreasTD() {
  if (!YardDutyAreaTDList) return false;
  QHash<QString, TYardDutyAreaTD*> areas = AreasByName();
  QSet<QString> names;
  QList<int> creatable;
  for (int recNo : ChosenRecords(RecordNew)) {
    GoToRecord(recNo);
    const QString name = StringReadCheck(NameYD);
    if (name.isEmpty()) continue;
    const QString key = name.trimmed().toLower();
    if (areas.contains(key) || names.contains(key)) {
      ShowInfo("The yard-duty area " + name + " is in the file already or more than once in the import. Nothing "
               "was imported.");
      return false;
    }
    names.insert(key);
    creatable += recNo;
  }
  if (creatable.isEmpty()) return false;
  for (int recNo : creatable) {
    GoToRecord(recNo);
    // The count is read before Add runs, so in a list of four areas the new one starts with order
    // number 5.
    YardDutyAreaTDList->Add(new TYardDutyAreaTD(StringReadCheck(NameYD), StringReadCheck(CodeYD), QString(),
                                                IntegerRead(SiteNoYD, 1), YardDutyAreaTDList->Count() + 1));
  }
  YardDutyAreaTDList->ResetOrderNo();
  AreasChanged();
  slNotesShow(true);
  return true;
}

// Resolves every row before the first write, as the unavailability import does, so a vanished area
// stops the import with nothing changed.
bool ImportChangesYardDutyAreasTD() {
  if (!YardDutyAreaTDList) return false;
  const QHash<QString, TYardDutyAreaTD*> areas = AreasByName();
  const QList<int> chosen = ChosenRecords(RecordChanged);
  QList<TYardDutyAreaTD*> found;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    TYardDutyAreaTD* area = AreaOfRecord(areas);
    if (!area) {
      ShowInfo("The yard-duty area " + StringReadCheck(NameYD) + " is no longer in the file. Nothing was imported.");
      return false;
    }
    found += area;
  }
  if (chosen.isEmpty()) return false;
  for (int i = 0; i < chosen.size(); ++i) {
    GoToRecord(chosen[i]);
    // The area was found by this same name with case and outer spaces ignored, so this can alter
    // only those: "oval" becomes "Oval".
    found[i]->SetName(StringReadCheck(NameYD));
    // An area keeps its code when the import's is empty.
    if (!CodeYD.isEmpty() && !StringReadCheck(CodeYD).isEmpty()) found[i]->SetCode(StringReadCheck(CodeYD));
    // A source without a site field leaves the area's site as it is.
    if (!SiteNoYD.isEmpty()) found[i]->SetSiteNo(IntegerRead(SiteNoYD, 1));
  }
  AreasChanged();
  slNotesShow(true);
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// Teachers' unavailable yard-duty areas.

void CompareTDTeacherYardAreasUnavailable() {
  // A teacher and an area are either linked or not, so a row can only be new and a link that
  // exists gets no status at all.
  if (!TeacherTDList) return;
  const TCodeIndex teachers(*TeacherTDList);
  const QHash<QString, TYardDutyAreaTD*> areas = AreasByName();
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const auto* teacher = static_cast<TTeacherTD*>(teachers.Find(StringReadCheck(TchrCodeTchrUnavail)));
    if (!teacher) continue;
    const TYardDutyAreaTD* area = AreaOfRecord(areas);
    // An area the timetable lacks is marked new too; the import then passes over it. The null test
    // must stay ahead of Contains.
    if (!area || !teacher->_ListUnavailableYardDutyAreas.Contains(area)) RecordStatusUpdate(false, true, RecordNo());
  }
}

bool ImportNewTeachersUnavailableYardAreasTD() {
  if (!TeacherTDList) return false;
  const TCodeIndex teachers(*TeacherTDList);
  const QHash<QString, TYardDutyAreaTD*> areas = AreasByName();
  int added = 0;
  for (int recNo : ChosenRecords(RecordNew)) {
    GoToRecord(recNo);
    auto* teacher = static_cast<TTeacherTD*>(teachers.Find(StringReadCheck(TchrCodeTchrUnavail)));
    TYardDutyAreaTD* area = AreaOfRecord(areas);
    // The teacher's list is asked again for each row, so a pair that occurs twice in the source is
    // added once.
    if (!teacher || !area || teacher->_ListUnavailableYardDutyAreas.Contains(area)) continue;
    teacher->_ListUnavailableYardDutyAreas.Add(area);
    ++added;
  }
  if (added > 0) TeachersChanged();
  slNotesShow(true);
  return added > 0;
}

// ---------------------------------------------------------------------------------------------------------
// Yard-duty sessions: a session is known by its period (day and period numbers), its number and whether it
// precedes the period; a duty by its session and area.

namespace {

// All four fields together identify a session, so none can be missing. Load, teacher and the
// session's name and code are optional and are tested where they are used.
bool SessionFieldsLinked() {
  return !DyNoYDSess.isEmpty() && !PrdNoYDSess.isEmpty() && !SessNoYDSess.isEmpty() && !PrecYDSess.isEmpty();
}

// The compare functions call this before their first row, so the record numbers they report are
// taken in sorted order. The imports do not sort again. For fields called Day and Period the index
// is "Day;Period".
void SortSourceByDayAndPeriod() {
  if (!IfCDS && ADOTableWiz && !DyNoYDSess.isEmpty() && !PrdNoYDSess.isEmpty())
    ADOTableWiz->SetIndexFieldNames(DyNoYDSess + QLatin1Char(';') + PrdNoYDSess);
}

TPeriodTD* SessionPeriodOfRecord() {
  return PeriodObjFromDayNoAndPeriodNo(IntegerRead(DyNoYDSess, 0), IntegerRead(PrdNoYDSess, 0));
}

// Accepts a null period and answers null, so the result of SessionPeriodOfRecord can be passed on
// unchecked.
TYardDutySessionTD* SessionOfRecord(const TPeriodTD* APeriod) {
  return APeriod ? YardDutySessionObjFromPeriodSessionNoPrecedes(APeriod, IntegerRead(SessNoYDSess, 1),
                                                                 BooleanRead(PrecYDSess))
                 : nullptr;
}

// The area of the record's code, when its name names the same area; else none.
TYardDutyAreaTD* DutyAreaOfRecord(const QHash<QString, TYardDutyAreaTD*>& ACodes,
                                  const QHash<QString, TYardDutyAreaTD*>& ANames) {
  // An unknown code gives a null pointer here, which the next line tests before it looks at the
  // name.
  TYardDutyAreaTD* area = ACodes.value(StringReadCheck(AreaCodeYDSess).trimmed().toLower());
  return area && ANames.value(StringReadCheck(AreaNameYDSess).trimmed().toLower()) == area ? area : nullptr;
}

// A set duty implies a period and an area. With both of those set and no duty, the row describes a
// duty that can be added; with either missing, it cannot be placed.
struct TDutyRecord {
  TPeriodTD* period = nullptr;
  TYardDutyAreaTD* area = nullptr;
  TYardDutyTD* duty = nullptr;
};

// Indexes the areas once, so that a pass over many rows does not scan the list for each. The
// indexes do not follow later changes to the areas, whereas periods, sessions and duties are
// looked up anew by each Find.
class TDutyFinder {
public:
  TDutyFinder() : fAreas(AreasBy(true)), fNames(AreasByName()) {}
  TDutyRecord Find() const {
    TDutyRecord record;
    // Without the identifying fields the record stays empty, which the comparison skips and the
    // imports refuse.
    if (!SessionFieldsLinked() || AreaCodeYDSess.isEmpty()) return record;
    record.period = SessionPeriodOfRecord();
    record.area = DutyAreaOfRecord(fAreas, fNames);
    if (!record.period || !record.area) return record;
    // A session the timetable lacks leaves the duty null while period and area stay set, so the
    // row counts as new.
    if (const TYardDutySessionTD* session = SessionOfRecord(record.period))
      record.duty = YardDutyTDList ? YardDutyTDList->GetYardDutyFromAreaAndYardDutySession(record.area, session)
                                   : nullptr;
    return record;
  }

private:
  QHash<QString, TYardDutyAreaTD*> fAreas;
  QHash<QString, TYardDutyAreaTD*> fNames;
};

void DutiesChanged() {
  if (Project) Project->SetDataHasChanged(true);
}

// Reads the current row, so it must be called while the source still stands on the row that
// failed. It gives, for instance, "day 2, period 3, session 1".
QString SessionText() {
  return "day " + StringRead(DyNoYDSess) + ", period " + StringRead(PrdNoYDSess) + ", session " +
         StringRead(SessNoYDSess);
}

}  // namespace

// The same rows serve two imports: with true the teacher's code is compared, with false the load.
// In both cases a row whose period or area cannot be resolved gets no status.
void CompareTDYardDuties(bool AAllocations) {
  SortSourceByDayAndPeriod();
  // Sessions neither compare nor take a teacher, allocations no load, for the rest of this import.
  (AAllocations ? LoadYDSess : TchrCodeYDSess).clear();
  // Allocations only put teachers on existing duties, so without duties no row could match.
  if (AAllocations && (!YardDutyTDList || YardDutyTDList->Count() == 0)) return;
  const TDutyFinder finder;
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const TDutyRecord record = finder.Find();
    if (!record.period || !record.area) continue;
    if (AAllocations) {
      // A missing duty is passed over here rather than marked new, because allocations have no
      // import of new rows.
      if (!record.duty) continue;
      // A duty without a teacher is compared as having an empty code, so an empty code in the row
      // does not count as a difference.
      const TTeacherTD* teacher = record.duty->GetTeacher();
      RecordStatusUpdate(true, CompareFieldStringCheck(TchrCodeYDSess, teacher ? teacher->GetCode() : QString()),
                         RecordNo());
    } else {
      RecordStatusUpdate(record.duty != nullptr, !record.duty || CompareFieldInteger(LoadYDSess, record.duty->GetLoad()),
                         RecordNo());
    }
  }
}

// Checks every chosen row before it adds the first, so one that cannot be placed leaves no partial
// import behind.
bool ImportNewYardDutySessionTD() {
  if (!YardDutyTDList) return false;
  const TDutyFinder finder;
  const QList<int> chosen = ChosenRecords(RecordNew);
  for (int recNo : chosen) {
    GoToRecord(recNo);
    const TDutyRecord record = finder.Find();
    if (!record.period || !record.area || record.duty) {
      ShowInfo("The yard duty of " + SessionText() + " in area " + StringReadCheck(AreaCodeYDSess) +
               " cannot be added: its period or area is missing, or it is in the file already. Nothing was imported.");
      return false;
    }
  }
  // The outcome is judged by the growth of the list, since a row may add nothing. With 12 duties
  // and three chosen rows, one without a load, the count becomes 14 and the result is true; if
  // none had a load it would stay 12 and the result would be false.
  const int before = YardDutyTDList->Count();
  for (int recNo : chosen) {
    GoToRecord(recNo);
    // The check loop kept no results, so the row is resolved again after the source has moved to
    // it.
    const TDutyRecord record = finder.Find();
    // No teacher: sessions never take one. A record without a load adds nothing.
    AddYardDuty(record.area, IntegerRead(DyNoYDSess, 0), IntegerRead(PrdNoYDSess, 0), IntegerRead(LoadYDSess, -1),
                IntegerRead(SessNoYDSess, 1), BooleanRead(PrecYDSess), StringReadCheck(SessNmYDSess),
                StringReadCheck(SessCodeYDSess), QString(), QString());
  }
  if (YardDutyTDList->Count() == before) return false;
  YardDutyTDList->SortList();
  if (YardDutySessionTDList) YardDutySessionTDList->SortList();
  DutiesChanged();
  slNotesShow(true);
  return true;
}

// The flag must be the one given to CompareTDYardDuties, which has cleared the field name that the
// other kind would read.
bool ImportChangesYardDutySessionTD(bool AAllocations) {
  if (!YardDutyTDList || !TeacherTDList) return false;
  const TDutyFinder finder;
  const TCodeIndex teachers(*TeacherTDList);
  const QList<int> chosen = ChosenRecords(RecordChanged);
  QList<TYardDutyTD*> duties;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    // The duty is null whichever of period, area, session or duty has gone, so one test and one
    // message cover all these cases.
    TYardDutyTD* duty = finder.Find().duty;
    if (!duty) {
      ShowInfo("The yard duty of " + SessionText() + " is no longer in the file. Nothing was imported.");
      return false;
    }
    duties += duty;
  }
  if (chosen.isEmpty()) return false;
  for (int i = 0; i < chosen.size(); ++i) {
    // duties[i] was found from chosen[i], so the source has to return to that row before its
    // teacher or load is read.
    GoToRecord(chosen[i]);
    if (AAllocations)
      duties[i]->SetTeacher(static_cast<TTeacherTD*>(teachers.Find(StringReadCheck(TchrCodeYDSess))));
    else if (!LoadYDSess.isEmpty())
      duties[i]->SetLoad(IntegerRead(LoadYDSess, -1));
  }
  DutiesChanged();
  slNotesShow(true);
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// Yard-duty session names.

void CompareTDYardDutySessionNames() {
  // Sorting has its own test of the day and period fields, so it can run ahead of the wider test
  // below.
  SortSourceByDayAndPeriod();
  if (!SessionFieldsLinked()) return;
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const TPeriodTD* period = SessionPeriodOfRecord();
    if (!period) continue;
    const TYardDutySessionTD* session = SessionOfRecord(period);
    // Only rows marked changed are taken up by ImportChangesYardDutySessionNamesTD; a session that
    // was not found has no counterpart to rename.
    RecordStatusUpdate(session != nullptr,
                       !session || (CompareFieldStringCheck(SessNmYDSess, session->GetSessionName()) &&
                                    CompareFieldStringCheck(SessCodeYDSess, session->GetSessionCode())),
                       RecordNo());
  }
}

bool ImportChangesYardDutySessionNamesTD() {
  // Without the identifying fields no row could be resolved, so the import ends quietly instead of
  // reporting a lost session.
  if (!SessionFieldsLinked()) return false;
  const QList<int> chosen = ChosenRecords(RecordChanged);
  QList<TYardDutySessionTD*> sessions;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    TYardDutySessionTD* session = SessionOfRecord(SessionPeriodOfRecord());
    if (!session) {
      ShowInfo("The yard-duty session of " + SessionText() + " is no longer in the file. Nothing was imported.");
      return false;
    }
    sessions += session;
  }
  if (chosen.isEmpty()) return false;
  // If several chosen rows name the same session, the last of them decides its code and name.
  for (int i = 0; i < chosen.size(); ++i) {
    GoToRecord(chosen[i]);
    // Code and name are written independently, each only when its field is linked, so a source
    // with names alone leaves the codes untouched.
    if (!SessCodeYDSess.isEmpty()) sessions[i]->SetSessionCode(StringReadCheck(SessCodeYDSess));
    if (!SessNmYDSess.isEmpty()) sessions[i]->SetSessionName(StringReadCheck(SessNmYDSess));
  }
  if (YardDutySessionTDList) YardDutySessionTDList->SetChanged(true);
  if (Project) Project->SetDataHasChanged(true);
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// Teachers' unavailable yard-duty sessions.

namespace {

// With positioned true and no session, the period exists but the session does not: the comparison
// marks such a row new and the import passes over it.
struct TSessionUnavailableRecord {
  TTeacherTD* teacher = nullptr;
  TYardDutySessionTD* session = nullptr;
  TYardDutySessionUnavailableTD* unavailable = nullptr;
  bool positioned = false;  // the teacher exists, the position fields are linked and the period exists
};

TSessionUnavailableRecord SessionUnavailableOfRecord(const TCodeIndex& ATeachers) {
  TSessionUnavailableRecord record;
  record.teacher = static_cast<TTeacherTD*>(ATeachers.Find(StringReadCheck(TchrCodeYDSess)));
  if (!record.teacher || !SessionFieldsLinked()) return record;
  const TPeriodTD* period = SessionPeriodOfRecord();
  if (!period) return record;
  record.positioned = true;
  record.session = SessionOfRecord(period);
  // Entries are matched by the session object itself, not by its numbers, among the teacher's own
  // entries only.
  if (record.session)
    for (TYardDutySessionUnavailableTD* u : record.teacher->_ListYardDutySessionsUnavailable)
      if (u->fYardDutySession == record.session) record.unavailable = u;
  return record;
}

}  // namespace

void CompareTDYardDutySessionsTeacherUnavailable() {
  if (!TeacherTDList) return;
  SortSourceByDayAndPeriod();
  const TCodeIndex teachers(*TeacherTDList);
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const TSessionUnavailableRecord record = SessionUnavailableOfRecord(teachers);
    // Separates rows that cannot be placed, which get no status, from rows without an
    // unavailability, which are reported as new.
    if (!record.positioned) continue;
    RecordStatusUpdate(record.unavailable != nullptr,
                       !record.unavailable || CompareFieldBoolean(TchrUnavailYDSess, record.unavailable->fNotAtSchool),
                       RecordNo());
  }
}

bool ImportNewTYardDutySessionTeachersUnavailableTD() {
  if (!TeacherTDList) return false;
  const TCodeIndex teachers(*TeacherTDList);
  int added = 0;
  for (int recNo : ChosenRecords(RecordNew)) {
    GoToRecord(recNo);
    // The teacher's entries are searched again for each row, so when a teacher and session occur
    // twice the second row finds the entry just added and is skipped.
    const TSessionUnavailableRecord record = SessionUnavailableOfRecord(teachers);
    // A session the timetable lacks is marked new and adds nothing, as designed.
    if (!record.session || record.unavailable) continue;
    record.teacher->_ListYardDutySessionsUnavailable.Add(
      new TYardDutySessionUnavailableTD(record.session, BooleanRead(TchrUnavailYDSess)));
    ++added;
  }
  if (added > 0) TeachersChanged();
  slNotesShow(true);
  return added > 0;
}

// The entries are gathered first and written only when every chosen row still has one.
bool ImportChangesYardDutySessionTeachersUnavailableTD() {
  if (!TeacherTDList) return false;
  const TCodeIndex teachers(*TeacherTDList);
  const QList<int> chosen = ChosenRecords(RecordChanged);
  QList<TYardDutySessionUnavailableTD*> found;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    TYardDutySessionUnavailableTD* unavailable = SessionUnavailableOfRecord(teachers).unavailable;
    if (!unavailable) {
      ShowInfo("The yard-duty unavailability of teacher " + StringReadCheck(TchrCodeYDSess) +
               " is no longer in the file. Nothing was imported.");
      return false;
    }
    found += unavailable;
  }
  if (chosen.isEmpty()) return false;
  for (int i = 0; i < chosen.size(); ++i) {
    GoToRecord(chosen[i]);
    // The flag is the only value the comparison looks at, so after this the row compares as the
    // same.
    found[i]->fNotAtSchool = BooleanRead(TchrUnavailYDSess);
  }
  TeachersChanged();
  return true;
}
