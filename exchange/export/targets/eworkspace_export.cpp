/*
 * Exports either the timetable or the daily file as a set of CSV files. ExportEWorkspaceTD walks
 * the timetable lists and refills one line buffer per file, asking classes for their name, teacher
 * and room period by period because these can differ between periods. ExportEWorkspaceDO opens the
 * project's file for comparison, runs a table of readers over it and passes the resulting datasets
 * to SaveDataSetCsv. That function flattens records into unquoted lines, with DataSetText turning
 * values into text. Apart from the yard duties, which ExportYardDutyTxt writes, the files go
 * through SaveFresh.
 */
#include "exchange/export/targets/eworkspace_export.h"

#include <QDate>
#include <QVariant>

#include "core/number_date_utils.h"
#include "core/progress.h"
#include "core/project.h"
#include "exchange/export/export_td_text.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/export_walks.h"
#include "exchange/export/export_writer.h"
#include "exchange/export/targets/target_helpers.h"
#include "files/version8/compare_file.h"
#include "files/version8/second_file_do_tables.h"
#include "platform/client_data_set.h"
#include "platform/system_info.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using namespace ExportValues;

// The old file is deleted before the new one is saved, so a save that fails does not leave earlier
// data looking like the current export.
void SaveFresh(const TExportLines& ALines, const QString& AFileName) {
  DeleteExportFile(FolderFile(AFileName));
  SaveCodePage(ALines, AFileName);
}

}  // namespace

void ExportEWorkspaceTD(bool AQuoted, int ADelimiter) {
  TExportLines lines(AQuoted, ADelimiter, TCommaRule::Rfc4180);
  // Headers are added as literals, so AQuoted and ADelimiter do not shape them and the blanks
  // after some commas are written as they stand.
  lines.AddLiteral(QStringLiteral("Subjectname, Subjectcode,Faculty"));
  for (const TClassNameTD* className : ClassNameTDList->Records())
    lines.AddDistinct({className->GetSubjectName(), className->GetSubjectCode(), Name(className->GetFaculty())});
  SaveFresh(lines, QStringLiteral("Subjects.csv"));

  lines.Clear();
  lines.AddLiteral(QStringLiteral("Subjectcode, ClassCode"));
  for (const TClassNameTD* className : ClassNameTDList->Records()) lines.Add({className->GetSubjectCode(), className->GetCode()});
  SaveFresh(lines, QStringLiteral("Classes.csv"));

  lines.Clear();
  lines.AddLiteral(QStringLiteral("StudentID, ClassCode,Day,Period"));
  for (TStudentTD* student : StudentTDList->Records())
    for (TClassTD* aClass : ClassListFromStudent(student)) {
      // A class may have no class group, and a class group no group; neither has allocated periods
      // to list.
      TGroupTD* group = aClass->GetClassGroup() ? aClass->GetClassGroup()->GetGroup() : nullptr;
      if (!group || !group->IfAllocated()) continue;
      for (int i = 0; i < group->_ListPeriodsAllocated.Count(); ++i) {
        TPeriodTD* period = group->_ListPeriodsAllocated.Items(i)->GetPeriod();
        const TClassNameTD* className = aClass->ClassNameFromPeriod(period);
        // A class can run under another name in some periods. The row is dropped when the period
        // has no name, has the ClssNmBlank placeholder, or has a name the student is not assigned
        // to within this class.
        if (!className || className == ClssNmBlank || !student->IfClassAssigned(aClass, className)) continue;
        lines.Add({student->GetCode(), className->GetCode(), DayNoStr(period), Number(PeriodNo(period))});
      }
    }
  SaveFresh(lines, QStringLiteral("Student Classes.csv"));

  lines.Clear();
  lines.AddLiteral(QStringLiteral("TeacherID, ClassCode,Day,Period,RoomCode"));
  // This walk starts from the groups, so allocated periods are read once per group and not again
  // for its classes. A group with nothing allocated simply yields no rows.
  for (TGroupTD* group : GroupTDList->Records())
    for (int i = 0; i < group->_ListPeriodsAllocated.Count(); ++i) {
      TPeriodTD* period = group->_ListPeriodsAllocated.Items(i)->GetPeriod();
      for (TClassTD* aClass : group->GetListClasses()) {
        // Name, teacher and room are all asked for this same period, so a class whose teacher
        // changes during the cycle is listed with the right one on each row.
        const TClassNameTD* className = aClass->ClassNameFromPeriod(period);
        if (!className || className == ClssNmBlank) continue;
        lines.Add({Code(aClass->TeacherFromPeriod(period)), className->GetCode(), DayNoStr(period), Number(PeriodNo(period)),
                   Code(aClass->RoomFromPeriod(period))});
      }
    }
  SaveFresh(lines, QStringLiteral("Teacher Classes.csv"));

  // The two staff files below use a separate unquoted buffer, so the caller's quoting and
  // delimiter choices do not reach them.
  TExportLines plain = Unquoted();
  plain.AddLiteral(QStringLiteral("Day,Period,Teacher Code"));
  for (TTeacherTD* teacher : TeacherTDList->Records())
    for (const TPeriodUnavailableTD* item : *teacher->GetListPeriodsUnavailable())
      plain.Add({DayNoStr(item->GetPeriod()), Number(PeriodNo(item->GetPeriod())), teacher->GetCode()});
  SaveFresh(plain, QStringLiteral("StaffUnavailable.csv"));

  plain.Clear();
  plain.AddLiteral(QStringLiteral("Day,Period,Teacher Code,Meeting Name"));
  for (const TMeetingTD* meeting : MeetingList()->Records()) {
    const TPeriodTD* period = meeting->GetPeriod();
    // Day and period are columns of this file, so a meeting without a period is left out.
    if (!period) continue;
    for (const TTeacherTD* teacher : *TMeetingTD::GetListTeachers(meeting))
      plain.Add({DayNoStr(period), period->GetName(), teacher->GetCode(), meeting->GetName()});
  }
  SaveFresh(plain, QStringLiteral("StaffMeetings.csv"));

  ExportYardDutyTxt(AQuoted, ADelimiter);
}

// A value as text; a date field's day number is a date like any other.
QString DataSetText(const QVariant& AValue, const TCDSField* AField) {
  // A null value is kept out because it would convert to 0 and be written as a real date. Values
  // already held as a date or date-time go on to the switch.
  if (AField && AField->type == TCDSFieldType::Date && !AValue.isNull() && AValue.canConvert<double>() &&
      AValue.typeId() != QMetaType::QDate && AValue.typeId() != QMetaType::QDateTime)
    return DateTimeFromValue(AValue.toDouble()).date().toString(Platform::ShortDateFormat());
  switch (AValue.typeId()) {
    case QMetaType::QDate: return AValue.toDate().toString(Platform::ShortDateFormat());
    // The time of day is dropped, so records that differ only in time become equal lines in
    // SaveDataSetCsv.
    case QMetaType::QDateTime: return AValue.toDateTime().date().toString(Platform::ShortDateFormat());
    case QMetaType::Bool: return AValue.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default: return AValue.toString();
  }
}

void SaveDataSetCsv(TClientDataSet& ADataSet, const QString& AName) {
  // Nothing is quoted, so a comma or line break inside a value would shift the columns or split
  // the record. "Smith, J" becomes "Smith  J" with two blanks, one of them from the comma. The
  // list is taken by value, which leaves the field names unchanged for the lookups below.
  const auto line = [](QStringList AValues) {
    for (QString& value : AValues) value.replace(',', ' ').replace('\r', ' ').replace('\n', ' ');
    return AValues.join(',');
  };
  QStringList names;
  for (int i = 0; i < ADataSet.FieldCount(); ++i) names << ADataSet.FieldName(i);
  TExportLines lines;
  lines.AddLiteral(line(names));
  // This moves the dataset's cursor and leaves it at the end, so a caller that goes on reading has
  // to reposition it.
  for (ADataSet.First(); !ADataSet.Eof(); ADataSet.Next()) {
    QStringList values;
    for (const QString& name : names) values << DataSetText(ADataSet.FieldValue(name), ADataSet.Field(name));
    const QString text = line(values);
    // The header is in the same buffer, so a record whose text equals the header line is dropped
    // as well.
    if (!lines.Holds(text, true)) lines.AddLiteral(text);
  }
  SaveFresh(lines, AName + QStringLiteral(".csv"));
}

void ExportEWorkspaceDO(bool, int) {
  // The 5 is the number of entries in the files table below; the bar advances once per file, so
  // the two have to change together.
  Progress().PBarSetUp(QStringLiteral("Exporting"), QStringLiteral("Please wait..."), 5);
  // Closing in a destructor covers the throw below and exceptions from the readers as well as the
  // normal end.
  struct TProgressClose {
    ~TProgressClose() { Progress().Close(); }
  } progressClose;
  // Without a project the name passed is empty.
  if (!OpenXmlCompareFile(Project ? Project->GetFileName() : QString(), true))
    throw std::runtime_error("The daily file could not be read for the export.");
  // Declared after the open has succeeded and kept in scope while the readers run. It is destroyed
  // before progressClose, in reverse order of declaration.
  TCompareFileGuard compareFile;
  // Pairs an output file's base name with the function that reads its records. The text becomes
  // the file name exactly as spelled, so correcting a word here renames the exported file.
  const struct {
    const char* Name;
    std::unique_ptr<TClientDataSet> (*Read)();
  } files[] = {
      {"Absences base on Activites", ReadDOActivityAbsences},
      {"Lesson Cancellations", ReadDOLessonCancellations},
      {"Teacher Absences", ReadDOTeacherAbsences},
      {"Teacher Period Replacements", ReadDOTeacherPeriodReplacements2},
      {"Teacher Yard Duty Session Replacements", ReadDOTeacherYardDutyReplacements},
  };
  for (const auto& file : files) {
    // A reader added to the table must return a dataset, since the pointer is dereferenced on the
    // next line.
    const std::unique_ptr<TClientDataSet> dataSet = file.Read();
    SaveDataSetCsv(*dataSet, QString::fromLatin1(file.Name));
    Progress().PBarPosUp();
  }
}
