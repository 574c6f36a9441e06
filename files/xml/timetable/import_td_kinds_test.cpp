// The sample school's period details, and the other timetable kinds of plain records and links, imported
// from a linked table: rows marked new, changed and the same, the marked rows applied, refused imports
// leaving the file as it was, and the saved file read again.
#include "core/messages.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_td_basic.h"
#include "exchange/import/import_unit.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "platform/client_data_set.h"
#include "testing/import_state_for_tests.h"
#include "testing/scripted_responder.h"
#include "timetable/model/day_td.h"
#include "timetable/model/period_td.h"

using namespace ImportUnit;

namespace {

TPeriodTD* Period(int ADayNo, int APeriodNo) {
  for (TBaseName* item : *PeriodTDList) {
    auto* period = static_cast<TPeriodTD*>(item);
    if (period->GetDay() == DayTDList->Item(ADayNo - 1) && period->GetPeriodNo() == APeriodNo) return period;
  }
  return nullptr;
}

}  // namespace

class ImportTDKinds : public TSampleTaskTest {
protected:
  void TearDown() override {
    ResetImportStateForTests();
    TSampleTaskTest::TearDown();
  }
  // Compares the rows for that kind, field n linked to the column at n in the links (none for "").
  void CompareRows(TInfoType AType, const QStringList& ALinks, const QList<QStringList>& ARows) {
    QStringList columns;
    for (int n = 0; n < ALinks.size(); ++n) columns += ALinks[n].isEmpty() ? "Unused" + QString::number(n) : ALinks[n];
    ADOTableWiz = std::make_unique<TClientDataSet>(columns);
    for (const QStringList& row : ARows) {
      QVariantList values;
      for (const QString& value : row) values += value;
      ADOTableWiz->AppendRecord(values);
    }
    IfCDS = false;
    InfoType = AType;
    FileTypeImport = ftCSV;
    SetTTFieldNames();
    for (int n = 0; n < ALinks.size(); ++n) TTFieldNames[n + 1] = ALinks[n];
    ASSERT_TRUE(CompareFiles(true));
  }
};

// Day No, Period No, Period Name, Period Code, Period Load, Site Move, Doubles.
const QStringList kPeriodLinks{"Day", "Period", "Name", "Code", "Load", "", "Doubles"};

TEST_F(ImportTDKinds, PeriodDetailsAreKnownByTheirDayAndNumber) {
  ASSERT_EQ(DayTDList->Count(), 5);
  ASSERT_NE(Period(1, 3), nullptr);
  struct TRow {
    QStringList values;
    TRecordMark mark;
  };
  // In day and period order, as the comparison reads them.
  const TRow rows[] = {
    {{"0", "1", "Nothing", "X", "1.00", "", "false"}, TRecordMark::Same},  // no day 0: skipped
    {{"1", "1", "Period 1", "P1", "1.00", "", "false"}, TRecordMark::Same},
    {{"1", "2", "Period 2", "p2", "1.00", "", "true"}, TRecordMark::Changed},   // the code's case counts
    {{"1", "3", "Period 3", "P3", "0.50", "", "false"}, TRecordMark::Changed},  // another load
    {{"1", "7", "Period 7", "P7", "0.75", "", "true"}, TRecordMark::New},
    {{"9", "1", "Nothing", "X", "1.00", "", "false"}, TRecordMark::Same},  // beyond the days: skipped
  };
  QList<QStringList> values;
  for (const TRow& row : rows) values += row.values;
  CompareRows(itPeriodDetailsTD, kPeriodLinks, values);
  for (int r = 0; r < int(std::size(rows)); ++r) EXPECT_EQ(RecordMarkOf(r + 1), rows[r].mark) << "row " << r + 1;
  EXPECT_EQ(NoRecordsNew, 1);
  EXPECT_EQ(NoRecordsChanged, 2);
  EXPECT_FALSE(DeleteButtonOffered());

  const int count = PeriodTDList->Count();
  Project->SetDataHasChanged(false);
  ASSERT_TRUE(ImportChangesPeriodDetailsTD());
  EXPECT_EQ(Period(1, 2)->GetCode(), "p2");
  EXPECT_EQ(Period(1, 3)->GetLoad(), 50);
  EXPECT_EQ(Period(1, 3)->GetName(), "Period 3");
  ASSERT_TRUE(ImportNewPeriodDetailsTD());
  EXPECT_EQ(PeriodTDList->Count(), count + 1);
  ASSERT_NE(Period(1, 7), nullptr);
  EXPECT_EQ(Period(1, 7)->GetCode(), "P7");
  EXPECT_EQ(Period(1, 7)->GetLoad(), 75);
  EXPECT_TRUE(Period(1, 7)->GetDoubles());
  EXPECT_TRUE(Project->GetDataHasChanged());
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(PeriodTDList->Count(), count + 1);
  ASSERT_NE(Period(1, 7), nullptr);
  EXPECT_EQ(Period(1, 7)->GetName(), "Period 7");
  EXPECT_EQ(Period(1, 3)->GetLoad(), 50);
}

TEST_F(ImportTDKinds, NewPeriodsAreRefusedWholeWhenOneIsRepeated) {
  CompareRows(itPeriodDetailsTD, kPeriodLinks,
              {{"2", "7", "Period 7", "P7", "1.00", "", "false"}, {"2", "8", "Period 8", "P8", "1.00", "", "false"},
               {"2", "8", "Again", "P8", "1.00", "", "false"}});
  ASSERT_EQ(NoRecordsNew, 3);
  const int count = PeriodTDList->Count();
  Project->SetDataHasChanged(false);
  Responder().Answer(mrOk);
  EXPECT_FALSE(ImportNewPeriodDetailsTD());
  EXPECT_TRUE(Responder().LastText().contains("day 2, period 8")) << Responder().LastText().toStdString();
  EXPECT_EQ(PeriodTDList->Count(), count);
  EXPECT_FALSE(Project->GetDataHasChanged());
}
