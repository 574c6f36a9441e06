/*
 * Turns model values into text fields, joins fields into finished lines, walks the group
 * allocations and lessons, and saves the result. The line builders all use delimiter kind 0 and
 * the same comma rule, so lines made by different helpers fit into one file. A table is typically
 * built by collecting such lines in a visitor and handing them to WriteLines, which adds them as
 * they stand.
 */
#include "exchange/export/tables/table_lines.h"

#include "core/base_name.h"
#include "exchange/export/export_writer.h"
#include "platform/system_info.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"

namespace TableLines {

QString N(int AValue) { return QString::number(AValue); }
QString Flag(bool AValue) { return ExportBoolToStr(AValue, false); }
// Null is an expected argument here: RollCode passes it when there is no class group.
QString Code(const TBaseName* ARecord) { return TBaseName::CodeOf(ARecord); }
QString Name(const TBaseName* ARecord) { return TBaseName::NameOf(ARecord); }
QString OrderNo(const TBaseName* ARecord) { return TBaseName::OrderNoStrOf(ARecord); }

QString Quoted(const QStringList& AFields) { return ExportLine(AFields, true, 0, TCommaRule::Rfc4180); }
QString Plain(const QStringList& AFields) { return ExportLine(AFields, false, 0, TCommaRule::Rfc4180); }

// ABare holds the positions, counted from 0, of the fields written without quotes. The fields 1,
// Both and -2 with ABare {2} give "1","Both",-2.
QString Mixed(const QStringList& AFields, const QList<int>& ABare) {
  QStringList fields;
  for (int i = 0; i < AFields.size(); ++i) fields << ExportField(AFields.at(i), !ABare.contains(i), 0, TCommaRule::Rfc4180);
  return fields.join(u',');
}

QString InQuotes(const QString& AText) { return ExportField(AText, true, 0, TCommaRule::Rfc4180); }
// The names are split at every comma, so no column name may contain one.
QString Header(const QString& ANames) { return Quoted(ANames.split(u',')); }

QString RollCode(const TClassGroupTD* AClassGroup) { return Code(AClassGroup ? AClassGroup->GetRollClass() : nullptr); }
QString Block(const TClassGroupTD* AClassGroup) { return AClassGroup ? AClassGroup->Block() : QString(); }

QString RoomAt(TClassTD* AClass, const TPeriodTD* APeriod) {
  // A room in this period wins. Without one, a school of two or more sites shows the class's site,
  // such as "#2", and a school of one site an empty field.
  if (TRoomTD* room = AClass->RoomFromPeriod(APeriod)) return room->GetCode();
  return TMiscTD::NoSitesOf(MiscTD) >= 2 ? "#" + N(AClass->GetSiteNo()) : QString();
}

QString DateTimeText(const QDateTime& AWhen) {
  if (!AWhen.isValid()) return QString();
  const QString date = AWhen.date().toString(Platform::ShortDateFormat());
  // Midnight counts as "no time given" and leaves the date alone. The date follows the system's
  // short format, so the text can differ between machines.
  return AWhen.time() == QTime(0, 0) ? date : date + u' ' + AWhen.time().toString(QStringLiteral("hh:mm:ss"));
}

// Calls the visitor for each pairing within a group: 3 allocations and 2 class groups make 6
// calls, one allocation after the other.
void ForEachAllocation(const std::function<void(TPeriodTD*, TClassGroupTD*, bool)>& AVisit) {
  for (TGroupTD* group : GroupList()->Records())
    for (int i = 0; i < group->_ListPeriodsAllocated.Count(); ++i) {
      TPeriodAllocatedTD* allocation = group->_ListPeriodsAllocated.Items(i);
      for (TClassGroupTD* classGroup : group->GetListClassGroups())
        AVisit(allocation->GetPeriod(), classGroup, allocation->fManual);
    }
}

void ForEachLessonOfClassGroup(TClassGroupTD* AClassGroup, const TPeriodTD* APeriod,
                               const std::function<void(TClassTD*, const QString&, const QString&)>& AVisit) {
  const TOwnedList<TClassTD>& classes = AClassGroup->ListClasses();
  if (classes.IsEmpty()) return;
  // Top and bottom come from the whole class list, not from the classes visited: with rows 1 to 3
  // and the first class blank in this period, the other two still get "1" and "3".
  const QString top = N(classes.Items(0)->GetClassRow());
  const QString bottom = N(classes.Items(classes.Count() - 1)->GetClassRow());
  for (TClassTD* aClass : classes) {
    TClassNameTD* className = aClass->ClassNameFromPeriod(APeriod);
    if (className && className != ClssNmBlank) AVisit(aClass, top, bottom);
  }
}

void WriteLines(const QString& APath, const QStringList& ALines) {
  TExportLines lines;
  // The lines are already quoted and joined, so they go in literally; formatting them again would
  // quote them twice.
  for (const QString& line : ALines) lines.AddLiteral(line);
  // The older file goes first, so its rows are not taken for new ones if the save writes nothing.
  DeleteExportFile(APath);
  lines.Save(APath, TExportEncoding::CodePage);
}

}  // namespace TableLines
