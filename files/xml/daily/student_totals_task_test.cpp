// The student activity totals over two linked copies of the sample, each with its own date window, counted by
// hand; the screen of the links and the reports over them.
#include <QFile>

#include "core/messages.h"
#include "daily/file/daily_binding.h"
#include "daily/lists/dr_student_totals_unit.h"
#include "daily/lists/linked_daily_files.h"
#include "daily/lists/student_totals_do.h"
#include "daily/model/file_lists_do.h"
#include "files/xml/daily/daily_mapper.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/guid.h"
#include "platform/system_info.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_forms_for_tests.h"

using namespace DailyXML;

namespace {

// A student activity written into a linked file through its own mapper.
class TActivityWriter {
public:
  TActivityWriter(TDODataModelMapper& AMapper, const QString& AGuid, const QString& ACode, const QString& AName,
                  int AType = 1)
      : fMapper(AMapper), fGuid(AGuid) {
    auto activity = fMapper.AddCalendarActivity(AGuid);
    activity.Set_ActivityType(AType);
    activity.Set_Code(ACode);
    activity.Set_Name(AName);
  }
  TActivityWriter& RollClass(const QString& ACode) {
    fMapper.AddCalendarActivityRollClass(fGuid).Set_RollClassCode(ACode);
    return *this;
  }
  // A day with its periods; its GUID is the activity's with the day's number.
  QString Day(int ADate, const QStringList& APeriods) {
    const QString day = fGuid + "-" + QString::number(ADate);
    auto record = fMapper.AddCalendarActivityDay(fGuid);
    record.Set_CalendarActivityDayID(day);
    record.Set_Date(ADate);
    for (const QString& code : APeriods) fMapper.AddCalendarActivityPeriod(day).Set_PeriodCode(code);
    return day;
  }
  // Students of a teacher-room link of the day.
  void LinkStudents(const QString& ADay, const QStringList& ACodes) {
    const QString link = ADay + "-link";
    auto record = fMapper.AddCalendarActivityTeacherRoomLink(link);
    record.Set_CalendarActivityDayID(ADay);
    record.Set_CalendarActivityID(fGuid);
    Students(link, ACodes);
  }
  // Students of the day (ADay) or of the whole activity (its GUID).
  void Students(const QString& AOwner, const QStringList& ACodes) {
    for (const QString& code : ACodes) fMapper.AddCalendarActivityStudent(AOwner).Set_StudentCode(code);
  }
  const QString& Guid() const { return fGuid; }

private:
  TDODataModelMapper& fMapper;
  QString fGuid;
};

class StudentTotals : public TSampleDailyTest {
protected:
  void SetUp() override {
    TSampleDailyTest::SetUp();
    slNotesClear();
    fFirst = WriteFirst();
    fSecond = WriteSecond();
    FileUsedDOList->Add(new TFileUsedDO(fRoot.filePath("teacher.dof9"), "{T}", "T", Day(1, 5), Day(1, 30), 1));
    FileUsedDOList->Add(new TFileUsedDO(fFirst, "{A}", "S", Day(1, 5), Day(1, 9), 2));
    FileUsedDOList->Add(new TFileUsedDO(fRoot.filePath("moved.dof9"), "{M}", "S", Day(1, 5), Day(1, 30), 3));
    FileUsedDOList->Add(new TFileUsedDO(fSecond, "{B}", "S", Day(1, 12), Day(1, 16), 4));
    QFile::copy(fFile, fRoot.filePath("teacher.dof9"));  // a teacher link, never read here
  }
  void TearDown() override {
    TStudentActivityTotalsList::FreeList();
    TSampleDailyTest::TearDown();
  }

  // Window 5 to 9 January. EXC: Mon 5 P1 P2 with S0001 (link) and S0003 (day),
  // and S0002 for the whole activity; Tue 6 P3 and an unknown period; Fri 16
  // out of the window. A second EXC of the file: Wed 7 P4 with S0005, roll class 9A. NOP: students, no period.
  QString WriteFirst() {
    return LinkedCopy("first.dof9", [](TDODataModelMapper& m) {
      TActivityWriter exc(m, "{E1}", "EXC", "Excursion");
      exc.RollClass("7A").RollClass("8A");
      const QString monday = exc.Day(Day(1, 5), {"P1", "P2"});
      exc.LinkStudents(monday, {"S0001"});
      exc.Students(monday, {"S0003"});
      exc.Day(Day(1, 6), {"P3", "PX"});
      exc.Students(exc.Day(Day(1, 16), {"P1"}), {"S0006"});
      exc.Students(exc.Guid(), {"S0002", "NOBODY"});
      TActivityWriter again(m, "{E2}", "EXC", "Excursion day three");
      again.RollClass("9A");
      again.Students(again.Day(Day(1, 7), {"P4"}), {"S0005"});
      TActivityWriter none(m, "{N1}", "NOP", "No periods");
      none.RollClass("8B");
      none.Students(none.Day(Day(1, 8), {}), {"S0004"});
      TActivityWriter teachers(m, "{T1}", "TCH", "Teacher camp", 0);
      teachers.Students(teachers.Day(Day(1, 5), {"P1"}), {"S0007"});
    });
  }
  // Window 12 to 16 January: EXC (another GUID) on Mon 12 P1 P2 P3 with S0001; Wed 7, outside this window, with S0002.
  QString WriteSecond() {
    return LinkedCopy("second.dof9", [](TDODataModelMapper& m) {
      TActivityWriter exc(m, "{F1}", "EXC", "Excursion");
      exc.RollClass("7A");
      exc.Students(exc.Day(Day(1, 12), {"P1", "P2", "P3"}), {"S0001"});
      exc.Students(exc.Day(Day(1, 7), {"P5"}), {"S0002"});
    });
  }
  // A copy of the open sample, filled through a mapper of its own.
  template <class F>
  QString LinkedCopy(const QString& AName, F AFill) {
    const QString path = fRoot.filePath(AName);
    Copy(fFile, path);
    TDODataModelMapper m;
    m.Open(path);
    AFill(m);
    EXPECT_TRUE(m.Save(path));
    return path;
  }
  static QByteArray OpenDocument() {
    return XMLBinding::Serialise(DODataModelMapper().GetDailyOrganiserDataModel().GetOwnerDocument());
  }
  QStringList Row(int ARow) const {
    QStringList cells;
    for (int col = 0; col < GetAsg()->ColCount(); ++col) cells << GetAsg()->Cells(col, ARow);
    return cells;
  }

  QString fFirst, fSecond;
};

TEST_F(StudentTotals, TotalsPerStudentAndRollClassOverTwoLinkedFilesMatchTheHandCount) {
  const QByteArray before = OpenDocument();
  TStudentActivityTotalsList* totals = TStudentActivityTotalsList::List();
  totals->LoadData(FileUsedDOList);
  EXPECT_EQ(OpenDocument(), before);

  // EXC over both files: 5 Jan 200, 6 Jan 100 (the unknown period loads nothing), 7 Jan 100, 12 Jan 300.
  const struct {
    const char* student;
    int total;
  } students[] = {{"S0001", 500}, {"S0002", 400}, {"S0003", 200}, {"S0005", 100},
                  {"S0004", 0},   {"S0006", 0},   {"S0007", 0}};
  for (const auto& c : students) EXPECT_EQ(totals->GetStudentPeriodTotals(c.student), c.total) << c.student;
  // Each named roll class counts its students once, times every load of the activity (700).
  const struct {
    const char* roll;
    int total;
  } rolls[] = {{"7A", 700}, {"8A", 700}, {"9A", 700}, {"7B", 0}, {"8B", 0}};
  for (const auto& c : rolls) EXPECT_EQ(totals->GetRollClassPeriodTotals(c.roll), c.total) << c.roll;
  EXPECT_EQ(totals->Count(), 2);  // EXC and NOP

  QList<TStudentSummaryItem*> details = totals->GetStudentActivityDetails("S0002");
  QStringList rows;
  for (const TStudentSummaryItem* item : details)
    rows << QString("%1 %2 %3 %4")
                .arg(item->fActivityCode)
                .arg(item->fDate - Day(1, 5))
                .arg(item->fPeriodsLoad)
                .arg(item->PeriodList());
  qDeleteAll(details);
  EXPECT_EQ(rows, QStringList({"EXC 0 200 P1, P2", "EXC 1 100 P3, PX", "EXC 2 100 P4"}));

  // The repeated code of the first file is reported together, and noted.
  ASSERT_TRUE(slNotes);
  EXPECT_EQ(slNotes->join("\n"),
            "The student activities Excursion and Excursion day three share "
            "the code EXC: their totals are reported "
            "together.");
  // A load starts afresh.
  totals->LoadData(FileUsedDOList);
  EXPECT_EQ(totals->GetStudentPeriodTotals("S0001"), 500);
}

TEST_F(StudentTotals, ReportsListTheTotals) {
  TStudentActivityTotalsList::List()->LoadData(FileUsedDOList);
  Project->fTaskDO = DRStudentTotalsReports;
  TAdvStringGrid* asg = GetAsg();
  ListDRStudentTotalsReportRollClassTotals(asg);
  EXPECT_EQ(Row(0), QStringList({"No", "Roll Class", "No. of Periods"}));
  EXPECT_EQ(Row(1).mid(1), QStringList({"Roll class 7A", "7.00"}));
  EXPECT_EQ(Row(4).mid(1), QStringList({"Roll class 8B", "0.00"}));
  EXPECT_EQ(Row(asg->RowCount() - 1), QStringList({"", "Total", "21.00"}));

  asg->SetColCount(1);
  ListDRStudentTotalsReportStudentTotals(asg);
  EXPECT_EQ(Row(0), QStringList({"No", "Student", "Roll Class", "Activities Periods"}));
  ASSERT_EQ(asg->RowCount(), 5);
  EXPECT_EQ(Row(1).mid(2), QStringList({"7A", "5.00"}));
  EXPECT_EQ(Row(2).mid(2), QStringList({"7B", "4.00"}));

  asg->SetColCount(1);
  ListDRStudentTotalsReportStudentActivityDetails(asg);
  EXPECT_EQ(Row(0), QStringList({"No", "Student", "Activity", "Date", "Period Load", "Activity Periods"}));
  ASSERT_EQ(asg->RowCount(),
            8);  // S0001 two days, S0002 three, S0003 and S0005 one each
  EXPECT_EQ(Row(1).at(2), "EXC");
  EXPECT_EQ(Row(3).mid(4), QStringList({"2.00", "P1, P2"}));
  EXPECT_EQ(Row(7).mid(4), QStringList({"1.00", "P4"}));

  TStudentActivityTotalsList::List()->Clear();
  for (auto list : {ListDRStudentTotalsReportStudentTotals, ListDRStudentTotalsReportStudentActivityDetails}) {
    list(asg);
    EXPECT_EQ(asg->Cells(0, 0), kDONoStudentsInActivities);
  }
  ListDRStudentTotalsReportRollClassTotals(asg);
  EXPECT_EQ(Row(asg->RowCount() - 1), QStringList({"", "Total", "0.00"}));
}

TEST_F(StudentTotals, LinkedFilesScreen) {
  InstallStudentTotalsUnit();
  for (const char* action : {"LinkFile", "RemoveFile", "EditFile", "ViewReports"})
    EXPECT_FALSE(PendingTaskRoutines().contains(QString("DRStudentTotalsUnit.") + action)) << action;
  Project->fTaskDO = DRStudentCalendarActivityDetails;
  TAdvStringGrid* asg = GetAsg();
  ListDRStudentTotals(asg);
  EXPECT_EQ(Row(0), QStringList({"No", "File", "Start Date", "End Date", "File Status", "FileKey"}));
  ASSERT_EQ(asg->RowCount(), 4);  // the student links only
  EXPECT_EQ(Row(1).at(0), "2");
  EXPECT_EQ(Row(1).at(4), "File present");
  EXPECT_EQ(asg->Colors(4, 1), clYellow);
  EXPECT_EQ(Row(2).at(4), "File not available");
  EXPECT_EQ(asg->Colors(4, 2), clRed);
  EXPECT_EQ(Row(3).at(5), "{B}");
  EXPECT_EQ(asg->ColWidths(5), 0);

  // Removing the moved file's link renumbers the rest.
  asg->SetRow(2);
  ASSERT_TRUE(CallTaskRoutine<TButtonRoutine>(QStringLiteral("DRStudentTotalsUnit.RemoveFile"), 1));
  EXPECT_EQ(FileUsedDOList->Count(), 3);
  EXPECT_EQ(FileUsedDOList->StudentFileCount(), 2);
  ListDRStudentTotals(asg);
  EXPECT_EQ(Row(2).at(0), "3");
  EXPECT_EQ(Row(2).at(5), "{B}");

  // A date edit changes the link of its row.
  asg->SetRow(2);
  DRStudentTotalsUnit::EditApply(3, 2, DateFromDateValue(Day(1, 13)).toString(Platform::ShortDateFormat()));
  EXPECT_EQ(static_cast<TFileUsedDO*>(FileUsedDOList->ObjectFromGuid("{B}"))->fEndDate, Day(1, 13));

  // A new link is numbered after every link of either type and takes the file's dates.
  ASSERT_TRUE(LinkedDailyFiles::LinkPath(fFirst, "S"));
  const auto* added = static_cast<TFileUsedDO*>(FileUsedDOList->Items(FileUsedDOList->Count() - 1));
  EXPECT_EQ(added->GetOrderNo(), 4);
  EXPECT_EQ(added->TypeOf(), "S");
  EXPECT_EQ(added->fStartDate, CalDO->StartDate());
  EXPECT_EQ(added->fEndDate, CalDO->EndDate());
  EXPECT_TRUE(Platform::IsGuidText(added->GetGuid()));

  while (FileUsedDOList->Count() > 0) {
    TBaseName* link = FileUsedDOList->Items(0);
    FileUsedDOList->DeleteObject(link);
    delete link;
  }
  ListDRStudentTotals(asg);
  EXPECT_EQ(asg->Cells(0, 0), "No files have been linked");
}

// An unreadable linked file stops the reports at the command: it is named,
// marked not available, and the linked-files task comes back.
TEST_F(StudentTotals, AnUnreadableLinkedFileIsNamedAndMarked) {
  InstallStudentTotalsUnit();
  QFile broken(fSecond);
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
  broken.write(
      "<DailyOrganiserData "
      "xmlns=\"http://www.kestrane.com.au/DOV9\"><Settings>");
  broken.close();
  Project->fTaskDO = DRStudentCalendarActivityDetails;
  const QByteArray before = OpenDocument();
  Responder().Reset();
  Responder().Answer(mrOk);
  DRStudentTotalsUnit::ViewReports();
  EXPECT_EQ(Project->GetTaskDO(), DRStudentCalendarActivityDetails);
  EXPECT_TRUE(GetAsgEditMode());
  ASSERT_EQ(Responder().Texts().size(), 1);
  EXPECT_TRUE(Responder().Texts().first().startsWith("The linked file " + fSecond + " could not be read"))
      << Responder().Texts().first().toStdString();
  auto* link = static_cast<TFileUsedDO*>(FileUsedDOList->ObjectFromGuid("{B}"));
  EXPECT_FALSE(link->IsAvailable());
  EXPECT_EQ(OpenDocument(), before);
  ListDRStudentTotals(GetAsg());
  EXPECT_EQ(Row(3).at(4), "File not available");
}

}  // namespace
