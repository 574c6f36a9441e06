// The information lists on the sample school (which links no student data): each family shows its
// headings and a row per record, and the timetable data exported as text sheets reads back equal to
// its thirteen tables.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/csv.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/lists/timetable_data_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/teacher_td.h"

namespace {

using InformationListsTasks = TSampleTaskTest;

TEST_F(InformationListsTasks, ListFamiliesShowTheSample) {
  const struct {
    TTaskTD task;
    QStringList headings;
  } cases[] = {
      {TITeachersInFaculties, {"No", "Faculty"}},
      {TIClassNames, {"No", "Faculty", "Subject Code", "Subject Name", "Class Code"}},
      {TIClassDetails, {"Group", "Periods", "Class Name", "Class Code", "Students"}},
      {TITeacherFacultyLoads, {"No", "Teacher", "PL", "AL", "Roll Class"}},
      {TIClassesInFaculty, {"No"}},  // either layout
  };
  for (const auto& c : cases) {
    Show(c.task);
    EXPECT_EQ(Asg()->Rows(0).mid(0, c.headings.size()), c.headings) << int(c.task);
    EXPECT_GT(Asg()->RowCount(), 1) << int(c.task);
  }
  RegT->fTIStaffingFacultyTeachersTranspose = false;
  Show(TITeachersInFaculties);
  EXPECT_EQ(Asg()->RowCount(), FacultyList()->Count() + 1);
  Show(TIClassNames);
  EXPECT_EQ(Asg()->RowCount(), ClassNameList()->Count() + 1);
  Show(TIClassInformation);
  EXPECT_EQ(Asg()->Cells(0, 0), "Group");
  EXPECT_EQ(Asg()->Cells(0, 7), "Teacher");
}

TEST_F(InformationListsTasks, CsvExportReadsBackEqualToTheTables) {
  QTemporaryDir dir;
  ASSERT_TRUE(ExportTimetableDataTD(dir.path(), true));
  for (const QString& name : TimetableDataTableNamesTD()) {
    TAdvStringGrid grid;
    ASSERT_TRUE(TimetableDataTableTD(name, &grid));
    QList<QStringList> table;
    for (int row = 0; row < grid.RowCount(); ++row) table << grid.Rows(row);
    QFile file(dir.filePath(name + ".csv"));
    if (table.size() < 2) {
      EXPECT_FALSE(file.exists()) << name.toStdString();
      continue;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    QList<QStringList> records;
    ASSERT_TRUE(CsvReadAll(QString::fromUtf8(file.readAll()), QLatin1Char(','), records));
    EXPECT_EQ(records, table) << name.toStdString();
  }
  for (const char* sheet : {"Timetable Days", "Period Details", "Teacher Details", "Room Details"})
    EXPECT_TRUE(QFile::exists(dir.filePath(QString(sheet) + ".csv"))) << sheet;
  TAdvStringGrid teachers;
  TimetableDataTableTD("Teacher Details", &teachers);
  EXPECT_EQ(teachers.RowCount(), TeacherList()->Count() + 1);
}

}  // namespace
