#include "timetable/lists/timetable_data_td.h"

#include <QDir>
#include <QSaveFile>
#include <QStringList>
#include <iterator>

#include "core/csv.h"
#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/student_set.h"
#include "files/version8/access_file.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "core/project.h"
#include "ui/dialogs/progress_form.h"
#include "ui/dialogs/select_item_form.h"

namespace {

// Writes one row from row AROW by column number.
void Row(TAdvStringGrid* asg, int arow, const QStringList& cells) {
  if (asg->RowCount() <= arow) asg->SetRowCount(arow + 1);
  for (int col = 0; col < cells.size() && col < asg->ColCount(); ++col) asg->SetCells(col, arow, cells[col]);
}

void Finish(TAdvStringGrid* asg, int rows) { asg->SetRowCount(rows + 1); }

QString Num(int value) { return QString::number(value); }
QString DayCode(const TPeriodTD* APeriod) { return TBaseName::CodeOf(APeriod ? APeriod->GetDay() : nullptr); }
QString DayNo(const TPeriodTD* APeriod) { return TBaseName::OrderNoStrOf(APeriod ? APeriod->GetDay() : nullptr); }
QString GuidOf(const TBase* ARecord) { return ARecord ? ARecord->GetGuid() : QString(); }
QString SetName(const TStudentSet* ASet) { return TStudentSet::NameOf(ASet); }

// One row per record of the list, in list order.
template <class TList, class Cells>
void RecordTable(TAdvStringGrid* asg, const QStringList& headings, TList* AList, Cells ACells) {
  sgGridHeadings(headings, asg);
  int row = 0;
  if (AList)
    for (const auto* record : AList->Records()) Row(asg, ++row, ACells(record));
  Finish(asg, row);
}

template <class TList>
void NameCodeTable(TAdvStringGrid* asg, const QStringList& headings, TList* AList) {
  RecordTable(asg, headings, AList,
              [](const auto* r) { return QStringList{r->OrderNoStr(), r->GetName(), r->GetCode()}; });
}

void ListTimetableDays(TAdvStringGrid* asg) { NameCodeTable(asg, {"No", "Day Name", "Day Code"}, DayList()); }

void ListYearLevelDetails(TAdvStringGrid* asg) {
  NameCodeTable(asg, {"No", "Year Level Name", "Year Level Code"}, YearLevelList());
}

void ListYardDutyAreas(TAdvStringGrid* asg) {
  NameCodeTable(asg, {"No", "Area Name", "Area Code"}, YardDutyAreaList());
}

void ListPeriodAndYardDutySessions(TAdvStringGrid* asg) {
  sgGridHeadings({"No", "Day Code", "Day No", "Period No", "Period Code / Yard Duty Session Code",
                  "Period / Yard Duty Session Guid", "Is Yard Duty Session"},
                 asg);
  int row = 0;
  if (TPeriodYardDutySessionTDList* entries = PeriodYardDutySessionList())
    for (const TPeriodYardDutySessionTD* entry : *entries) {
      const TYardDutySessionTD* session = entry->GetYardDutySession();
      const TPeriodTD* period = entry->GetPeriod() ? entry->GetPeriod() : session ? session->GetPeriod() : nullptr;
      ++row;
      Row(asg, row,
          {Num(row), DayCode(period), DayNo(period), Num(period ? period->GetPeriodNo() : 0),
           session ? session->GetSessionCode() : TBaseName::CodeOf(period),
           session ? GuidOf(session) : GuidOf(period), session ? QStringLiteral("True") : QString()});
    }
  Finish(asg, row);
}

void ListPeriodDetails(TAdvStringGrid* asg) {
  sgGridHeadings({"No", "Day Code", "Day No", "Period No", "Period Name", "Period Code", "Load", "Start Time",
                  "Finish Time", "Period Guid"},
                 asg);
  int row = 0;
  if (TPeriodTDList* periods = PeriodList())
    for (const TPeriodTD* period : periods->Records()) {
      ++row;
      Row(asg, row,
          {Num(row), DayCode(period), DayNo(period), Num(period->GetPeriodNo()), period->GetName(), period->GetCode(),
           DecimalWrite(period->GetLoad()), period->GetStartTime(), period->GetFinishTime(), period->GetGuid()});
    }
  Finish(asg, row);
}

void ListYardDutySessionDetails(TAdvStringGrid* asg) {
  sgGridHeadings({"No", "Day Code", "Day No", "Period No", "Yard Duty Precedes Period", "Yard Duty Session No",
                  "Yard Duty Code", "Yard Duty Session Name", "Yard Duty Session Code", "Period Guid",
                  "Yard Duty Session Guid"},
                 asg);
  int row = 0;
  if (TPeriodYardDutySessionTDList* entries = PeriodYardDutySessionList())
    for (const TPeriodYardDutySessionTD* entry : *entries) {
      TYardDutySessionTD* session = entry->GetYardDutySession();
      if (!session) continue;
      const TPeriodTD* period = session->GetPeriod();
      ++row;
      Row(asg, row,
          {Num(row), DayCode(period), DayNo(period), Num(period ? period->GetPeriodNo() : 0),
           session->GetPrecedes() ? QStringLiteral("True") : QStringLiteral("False"), Num(session->GetSessionNo()),
           session->GetCode(), session->GetSessionName(), session->GetSessionCode(), GuidOf(period),
           session->GetGuid()});
    }
  Finish(asg, row);
}

void ListRollClassDetails(TAdvStringGrid* asg) {
  RecordTable(asg, {"No", "Roll Class Name", "RollClass Level Code", "Year Level Name", "Year Level Code"},
              RollClassList(), [](const TRollClassTD* r) {
                return QStringList{r->OrderNoStr(), r->GetName(), r->GetCode(), TBaseName::NameOf(r->GetYearLevel()),
                                   TBaseName::CodeOf(r->GetYearLevel())};
              });
}

void ListTeacherDetails(TAdvStringGrid* asg) {
  RecordTable(asg,
              {"No", "Teacher Name", "Teacher Code", "First Name", "Middle Name", "Family Name", "Email", "Spare1",
               "Spare2", "Spare3", "Teacher Guid"},
              TeacherList(), [](const TTeacherTD* t) {
                return QStringList{t->OrderNoStr(),    t->GetName(),        t->GetCode(),        t->GetFirstName(),
                                   t->GetMiddleName(), t->GetFamilyName(),  t->GetEmail(),       t->GetSpareField1(),
                                   t->GetSpareField2(), t->GetSpareField3(), t->GetGuid()};
              });
}

void ListRoomDetails(TAdvStringGrid* asg) {
  RecordTable(asg, {"No", "Room Name", "Room Code", "Seats", "Notes", "Site No"}, RoomList(), [](const TRoomTD* r) {
    return QStringList{r->OrderNoStr(), r->GetName(), r->GetCode(), Num(r->GetSeats()), r->fNote, Num(r->GetSiteNo())};
  });
}

void ListStudentDetails(TAdvStringGrid* asg) {
  RecordTable(asg,
              {"No", "Student Name", "Student Code", "First Name", "Middle Name", "Family Name", "Preferred Name",
               "BOS Code", "Gender", "Roll Class", "Year Level", "House", "Home Group ", "Web Choices", "Email",
               "Spare1", "Spare2", "Spare3", "Student Guid"},
              StudentList(), [](const TStudentTD* s) {
                return QStringList{s->OrderNoStr(),
                                   s->GetName(),
                                   s->GetCode(),
                                   s->GetFirstName(),
                                   s->GetMiddleName(),
                                   s->GetFamilyName(),
                                   s->GetPreferredName(),
                                   s->GetBOSCode(),
                                   s->GenderStr(),
                                   SetName(s->GetRollClassSet()),
                                   SetName(s->GetYearLevelSet()),
                                   SetName(s->GetHouseSet()),
                                   SetName(s->GetHomeGroupSet()),
                                   SetName(s->GetWebChoicesSet()),
                                   s->GetEmail(),
                                   SetName(s->GetSpareField1()),
                                   SetName(s->GetSpareField2()),
                                   SetName(s->GetSpareField3()),
                                   s->GetGuid()};
              });
}

void ListYardDutyAllocations(TAdvStringGrid* asg) {
  sgClear(asg);
  sgGridHeadings({"No", "Area Code", "Teacher Code", "Load", "Yard Duty Session Code", "Yard Duty Session Guid"}, asg);
  int row = 0;
  if (TYardDutyTDList* duties = YardDutyList())
    for (const TYardDutyTD* duty : *duties) {
      TYardDutySessionTD* session = duty->GetYardDutySession();
      ++row;
      Row(asg, row,
          {Num(row), TBaseName::CodeOf(duty->GetArea()), TBaseName::CodeOf(duty->GetTeacher()),
           DecimalWrite(duty->GetLoad()), session ? session->GetSessionCode() : QString(), GuidOf(session)});
    }
  Finish(asg, row);
}

void ListClassListCycle(TAdvStringGrid* asg) {
  sgGridHeadings({"No", "Roll Class Code", "Class Code", "Student Code", "Student Guid"}, asg);
  int row = 0;
  if (TClassGroupTDList* groups = ClassGroupList())
    for (const TClassGroupTD* group : groups->Records()) {
      if (!group->GetGroup() || !group->GetGroup()->IfAllocated()) continue;
      for (const TClassTD* aClass : group->ListClasses())
        for (const TStudentTD* student : StudentListInClass(aClass))
          Row(asg, ++row,
              {group->OrderNoStr(), TBaseName::CodeOf(group->GetRollClass()),
               TBaseName::CodeOf(aClass->GetClassName()), student->GetCode(), student->GetGuid()});
    }
  Finish(asg, row);
}

void ListMasterTimetableCycle(TAdvStringGrid* asg) {
  sgGridHeadings({"No", "Day Code", "Period Code", "Roll Class Code", "Class Code", "Teacher Code", "Room Code",
                  "Teacher Guid", "Period Guid"},
                 asg);
  int row = 0;
  TClassGroupTDList* groups = ClassGroupList();
  if (TPeriodTDList* periods = PeriodList(); periods && groups)
    for (TPeriodTD* period : periods->Records())
      for (TClassGroupTD* group : groups->Records()) {
        if (!group->GetGroup() || !group->GetGroup()->IfPeriodAllocated(period)) continue;
        for (TClassTD* aClass : *group->GetListClasses()) {
          const TClassNameTD* name = aClass->ClassNameFromPeriod(period);
          if (!name || name == ClssNmBlank) continue;
          const TTeacherTD* teacher = aClass->TeacherFromPeriod(period);
          Row(asg, ++row,
              {period->OrderNoStr(), DayCode(period), period->GetCode(), TBaseName::CodeOf(group->GetRollClass()),
               name->GetCode(), TBaseName::CodeOf(teacher), TBaseName::CodeOf(aClass->RoomFromPeriod(period)),
               GuidOf(teacher), period->GetGuid()});
        }
      }
  Finish(asg, row);
}

using TTableRoutine = void (*)(TAdvStringGrid*);
struct TTable {
  const char* name;
  TTableRoutine routine;
};
const TTable kTables[] = {
    {"Timetable Days", ListTimetableDays},
    {"Period and Yard Duty Sessions", ListPeriodAndYardDutySessions},
    {"Period Details", ListPeriodDetails},
    {"Yard Duty Session Details", ListYardDutySessionDetails},
    {"Year Level Details", ListYearLevelDetails},
    {"Roll Class Details", ListRollClassDetails},
    {"Teacher Details", ListTeacherDetails},
    {"Room Details", ListRoomDetails},
    {"Student Details", ListStudentDetails},
    {"Yard Duty Areas", ListYardDutyAreas},
    {"Yard Duty Allocations", ListYardDutyAllocations},
    {"Class List Cycle", ListClassListCycle},
    {"Master Timetable Cycle", ListMasterTimetableCycle},
};

}  // namespace

bool WriteTimetableDataSheet(TAdvStringGrid* asg, const QString& AFolder, const QString& ATable, bool NameHeader,
                             bool AHeadingsAlone) {
  if (!AHeadingsAlone && asg->RowCount() < 2) return true;
  QByteArray text;
  for (int row = NameHeader ? 0 : 1; row < asg->RowCount(); ++row)
    text += CsvLine(asg->Rows(row), TCsvQuote::BlankOrLess).toUtf8();
  if (text.isEmpty()) return true;
  QSaveFile file(QDir(AFolder).filePath(ATable + QStringLiteral(".csv")));
  if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0 || !file.commit()) {
    ShowError("The table \"" + ATable + "\" could not be exported: " + file.errorString());
    return false;
  }
  return true;
}

const QStringList& TimetableDataTableNamesTD() {
  static const QStringList names = [] {
    QStringList list;
    for (const TTable& table : kTables) list << QString::fromLatin1(table.name);
    return list;
  }();
  return names;
}

bool TimetableDataTableTD(const QString& ATableName, TAdvStringGrid* asg) {
  if (!asg) return false;
  for (const TTable& table : kTables)
    if (ATableName == QLatin1String(table.name)) {
      table.routine(asg);
      return true;
    }
  return false;
}

bool TimetableDataListTD(TAdvStringGrid* asg2) {
  if (!asg2) return false;
  sgClear(asg2);
  TSelectItemF* select = GetSelect();
  if (!TimetableDataTableTD(select ? select->Text() : QString(), asg2)) return false;
  sgAutoSizeColumns(asg2);
  if (asg2->RowCount() > 1) sgFixedColsRowsColor(asg2, 1, 1);
  return true;
}

namespace {

TTimetableDataExportTD gExportKind = ftCSVTimetableData;

// Ends a database export on every way out.
struct TCloseTimetableData {
  ~TCloseTimetableData() { CloseTimetableDataTD(); }
};

}  // namespace

void CloseTimetableDataTD() {
  if (gExportKind != ftAccessTimetabledata) return;
  if (ProjectModule() == TD) PBarF()->Close();
  gExportKind = ftCSVTimetableData;
}

bool ExportTimetableDataTD(const QString& AExportFolder, bool NameHeader, TTimetableDataExportTD AKind) {
  if (AKind == ftAccessTimetabledata) {
    gExportKind = AKind;
    TCloseTimetableData close;
    if (ProjectModule() == TD) PBarF()->PBarSetUp("Exporting", "Please wait...", int(std::size(kTables)));
    if (!CreateAccessFile(AExportFolder)) return false;
    // No table of a database file can be filled here: never report an empty file as the export.
    ShowError("The timetable data could not be written to the database file \"" + AExportFolder + "\".");
    return false;
  }
  if (!QDir(AExportFolder).exists()) {
    ShowError("The timetable data could not be exported: the folder \"" + AExportFolder + "\" does not exist.");
    return false;
  }
  TAdvStringGrid grid;  // not the display grid: an edit there must not act on an export table
  for (const TTable& table : kTables) {
    sgClear(&grid);
    table.routine(&grid);
    if (!WriteTimetableDataSheet(&grid, AExportFolder, QString::fromLatin1(table.name), NameHeader, false)) return false;
  }
  return true;
}
