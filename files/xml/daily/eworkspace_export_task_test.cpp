// The sample day exported for eWorkspace through the dispatch, its files compared byte for byte with the
// hand-written files under testdata/export/fteWorkspace-daily/.
#include <QDir>
#include <QFile>

#include "exchange/export/export_fixture_test.h"
#include "files/xml/daily/daily_mapper.h"
#include "files/xml/daily/sample_daily_fixture_test.h"

using namespace DailyXML;

namespace {

class EWorkspaceDaily : public TSampleDailyTest {
protected:
  void TearDown() override {
    ExportHooks() = TExportHooks();
    TSampleDailyTest::TearDown();
  }
  static std::shared_ptr<TDateCollection> On(int AMonth, int ADay) {
    return DODataModelMapper().GetDateMapper().Value(DODateKey(Day(AMonth, ADay)));
  }
};

const char* const kSickLeave = "{0000D001-0000-4000-8000-000000000001}";

}  // namespace

// Besides the sample's records: a second copy of T5's absence in period 1 on the first date, written once,
// and a yard-duty replacement whose notes hold a comma, written with a blank in its place.
TEST_F(EWorkspaceDaily, TheDayExportsItsAbsencesCancellationsAndReplacementsByteForByte) {
  const std::shared_ptr<TDateCollection> monday = On(1, 5);
  ASSERT_TRUE(monday);
  const IXMLTeacherAbsences_TeacherAbsence again = monday->AddTeacherAbsence("T5");
  again.Set_TeacherAbsenceReasonID(kSickLeave);
  again.Set_IsYardDuty(-1);
  again.Set_PeriodCode("P1");
  again.Set_PeriodNo(1);
  again.Set_SessionNo(0);
  again.Set_Load(100);
  const IXMLYardDutyReplacements_YardDutyReplacement swap = monday->AddYardDutyReplacement(QString());
  swap.Set_YardDutyCode("Recess");
  swap.Set_PeriodCode("P3");
  swap.Set_PeriodNo(3);
  swap.Set_Precedes(false);
  swap.Set_SessionNo(1);
  swap.Set_ReferenceTeacherCode("T4");
  swap.Set_ReplacementTeacherCode("T2");
  swap.Set_Load(25);
  swap.Set_Count(0);
  swap.Set_InLieu(0);
  swap.Set_Notes("Swap, then back");
  swap.Set_ActivityCode("");
  ExpectGoldenExport("fteWorkspace-daily", QStringLiteral("G%1"), [] { return ExportTestDispatch(fteWorkspace); });
}

// A day without rows for a file still writes it, with its header alone, over an older file of that name.
TEST_F(EWorkspaceDaily, AFileWithoutRowsKeepsItsHeaderAndReplacesAnOlderOne) {
  const std::shared_ptr<TDateCollection> tuesday = On(1, 6);
  ASSERT_TRUE(tuesday);
  tuesday->GetLessonCancellationMapper().ForEachItem(
      [](const IXMLLessonCancellations_LessonCancellation& c) { c.Set_CancelReasonID("{gone}"); });
  ExportFolder = TestEnvironment::NewTempFolder();
  const QString older = QDir(ExportFolder).filePath("Lesson Cancellations.csv");
  {
    QFile file(older);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Date,Roll Class Code\r\n1/1/25,9Z\r\n");
  }
  ASSERT_TRUE(ExportTestDispatch(fteWorkspace)) << ExportFailure.toStdString();
  EXPECT_EQ(ExportTestBytes(older), QByteArray("Date,Roll Class Code,Class Code,Teacher Code,Cancel Reason,Period\r\n"));
  EXPECT_EQ(ExportTestListing(ExportFolder).size(), 5);
}
