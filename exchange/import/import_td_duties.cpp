#include "exchange/import/import_td_duties.h"

#include <QHash>
#include <QSet>

#include "core/messages.h"
#include "core/project.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "timetable/model/methods_further_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

void TeachersChanged() {
  if (TeacherTDList) TeacherTDList->SetChanged(true);
  if (Project) Project->SetDataHasChanged(true);
  PeriodStatusesChanged();
}

// ---- unavailable periods

// The unavailability type means not at school when it is exactly "N" or "Not At School".
bool NotAtSchoolOfRecord() {
  const QString type = StringRead(TypeOfTchrUnavail).trimmed();
  return type == QLatin1String("N") || type == QLatin1String("Not At School");
}

struct TUnavailableRecord {
  TTeacherTD* teacher = nullptr;
  TPeriodTD* period = nullptr;
  TPeriodUnavailableTD* unavailable = nullptr;
};

TUnavailableRecord UnavailableOfRecord(const TCodeIndex& ATeachers) {
  TUnavailableRecord record;
  record.teacher = static_cast<TTeacherTD*>(ATeachers.Find(StringReadCheck(TchrCodeTchrUnavail)));
  if (!record.teacher) return record;
  record.period = PeriodObjFromDayNoAndPeriodNo(IntegerRead(DayNoTchrUnavail, 0), IntegerRead(PeriodNoTchrUnavail, 0));
  if (record.period) record.unavailable = record.teacher->PeriodUnavailableObjFromPeriod(record.period);
  return record;
}

// ---- yard-duty areas, known by their names (case aside)

QHash<QString, TYardDutyAreaTD*> AreasByName() {
  QHash<QString, TYardDutyAreaTD*> index;
  if (!YardDutyAreaTDList) return index;
  for (TBaseName* item : *YardDutyAreaTDList) {
    const QString key = item->GetName().trimmed().toLower();
    if (!index.contains(key)) index.insert(key, static_cast<TYardDutyAreaTD*>(item));
  }
  return index;
}

TYardDutyAreaTD* AreaOfRecord(const QHash<QString, TYardDutyAreaTD*>& AAreas) {
  return AAreas.value(StringReadCheck(NameYD).trimmed().toLower(), nullptr);
}

void AreasChanged() {
  YardDutyAreaTDList->SetChanged(true);
  if (Project) Project->SetDataHasChanged(true);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Teachers' unavailable periods.

void CompareTDTeachersUnavailable() {
  if (!TeacherTDList) return;
  const TCodeIndex teachers(*TeacherTDList);
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const TUnavailableRecord record = UnavailableOfRecord(teachers);
    if (!record.teacher) continue;
    bool same = record.unavailable != nullptr;
    if (same && !ReasonTchrUnavail.isEmpty()) same = StringRead(ReasonTchrUnavail) == record.unavailable->GetReason();
    // Same only when the not-at-school flags agree.
    if (same) same = record.unavailable->fNotAtSchool == NotAtSchoolOfRecord();
    RecordStatusUpdate(record.unavailable != nullptr, same, RecordNo());
  }
}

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
  if (added > 0) TeachersChanged();
  slNotesShow(true);
  return added > 0;
}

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
  if (chosen.isEmpty()) return false;
  for (int i = 0; i < chosen.size(); ++i) {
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
    if (StringReadCheck(NameYD).isEmpty()) continue;
    const TYardDutyAreaTD* area = AreaOfRecord(areas);
    const bool same = !area || (CompareFieldStringCheck(CodeYD, area->GetCode()) &&
                                CompareFieldInteger(SiteNoYD, area->fSiteNo));
    RecordStatusUpdate(area != nullptr, same, RecordNo());
  }
}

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
    YardDutyAreaTDList->Add(new TYardDutyAreaTD(StringReadCheck(NameYD), StringReadCheck(CodeYD), QString(),
                                                IntegerRead(SiteNoYD, 1), YardDutyAreaTDList->Count() + 1));
  }
  YardDutyAreaTDList->ResetOrderNo();
  AreasChanged();
  slNotesShow(true);
  return true;
}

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
    found[i]->SetName(StringReadCheck(NameYD));
    // An area keeps its code when the import's is empty.
    if (!CodeYD.isEmpty() && !StringReadCheck(CodeYD).isEmpty()) found[i]->SetCode(StringReadCheck(CodeYD));
    if (!SiteNoYD.isEmpty()) found[i]->SetSiteNo(IntegerRead(SiteNoYD, 1));
  }
  AreasChanged();
  slNotesShow(true);
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// Teachers' unavailable yard-duty areas.

void CompareTDTeacherYardAreasUnavailable() {
  if (!TeacherTDList) return;
  const TCodeIndex teachers(*TeacherTDList);
  const QHash<QString, TYardDutyAreaTD*> areas = AreasByName();
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const auto* teacher = static_cast<TTeacherTD*>(teachers.Find(StringReadCheck(TchrCodeTchrUnavail)));
    if (!teacher) continue;
    const TYardDutyAreaTD* area = AreaOfRecord(areas);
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
    if (!teacher || !area || teacher->_ListUnavailableYardDutyAreas.Contains(area)) continue;
    teacher->_ListUnavailableYardDutyAreas.Add(area);
    ++added;
  }
  if (added > 0) TeachersChanged();
  slNotesShow(true);
  return added > 0;
}
