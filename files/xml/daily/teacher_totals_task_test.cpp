// The teacher totals over linked copies of the sample daily file, read within each link's window, with the
// open file's model and document left as they were; and the linked-files screen and its reports command.
#include <QFile>

#include "daily/file/linked_daily_file.h"
#include "daily/file/save_do_control.h"
#include "daily/file/teacher_totals_list.h"
#include "daily/lists/linked_daily_files.h"
#include "daily/lists/teacher_totals_reports_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "files/xml/daily/daily_mapper.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "files/xml/xml_binding.h"
#include "platform/grid/adv_string_grid.h"
#include "core/the_number.h"
#include "platform/system_info.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/frame/home_page_hooks.h"
#include "testing/file_edits_for_tests.h"

namespace {

// Gives each test two separate copies of the sample file to link, so a test can damage or rewrite
// one copy while the other, and the file the base fixture opened, stay as they were.
class TTeacherTotalsTaskTest : public TSampleDailyTest {
protected:
  void SetUp() override {
    TSampleDailyTest::SetUp();
    fLinkA = fRoot.filePath("term1.dof9");
    fLinkB = fRoot.filePath("term2.dof9");
    Copy(SourceTreeFile("testdata/daily") + "/sample.dof9", fLinkA);
    Copy(SourceTreeFile("testdata/daily") + "/sample.dof9", fLinkB);
  }
  void TearDown() override {
    // The totals sit in one list reached through a static accessor, so they would outlive the
    // test. They are cleared before the base fixture takes its own state down.
    TTeacherTotalsList::List().Clear();
    TSampleDailyTest::TearDown();
  }
  // The order number is the count before adding plus one, so it runs on across links of every
  // type: a T link added after two S links gets 3. The returned pointer is the listed object
  // itself, so a test can change its window or path in place.
  TFileUsedDO* Link(const QString& APath, int AStart, int AEnd, const QString& AType = "T") {
    auto* link = new TFileUsedDO(APath, QString(), AType, AStart, AEnd, FileUsedDOList->Count() + 1);
    FileUsedDOList->Add(link);
    return link;
  }
  static TTeacherTotalsList& Totals() { return TTeacherTotalsList::List(); }
  static QString ShortDateOf(int ADate) { return DateFromDateValue(ADate).toString(Platform::ShortDateFormat()); }
  // Serialises the whole owner document, so comparing the bytes before and after a load shows a
  // change anywhere in it.
  static QByteArray Document() { return XMLBinding::Serialise(DODataModelMapper().GetDailyOrganiserDataModel().GetOwnerDocument()); }

  QString fLinkA, fLinkB;
};

TEST_F(TTeacherTotalsTaskTest, EachLinkCountsOnlyTheDatesInsideItsWindowAndTheOpenFileStaysAsItWas) {
  // Term 1 holds 5 and 6 January of its copy, term 2 the 7th to the 20th of the other.
  Link(fLinkA, Day(1, 5), Day(1, 6));
  // This window starts the day after the first one ends, so the two links share no date and the
  // overlap list must stay empty.
  Link(fLinkB, Day(1, 7), Day(1, 20));
  Link(fRoot.filePath("moved.dof9"), Day(1, 5), Day(1, 20));
  // An S link over days the T links already hold. It is read neither as extra totals nor as an
  // overlap, which the empty overlap list further down confirms.
  Link(fLinkA, Day(1, 5), Day(1, 20), "S");
  // Saving first leaves nothing unsaved, so the later check of IfSave can only fail if loading the
  // totals marks the open file as changed.
  ASSERT_TRUE(TSaveDOControl::SaveData(fFile, CalDO->GetActiveDate()));
  const QByteArray before = Document();
  const int activeDate = CalDO->GetActiveDate();
  const int teachers = TeacherList()->Count();
  ASSERT_FALSE(IfSave());
  Responder().Reset();

  Totals().LoadData(FileUsedDOList);

  EXPECT_EQ(Responder().Texts(), QStringList());  // the missing file is skipped without a message
  EXPECT_EQ(Document(), before);
  EXPECT_FALSE(IfSave());
  EXPECT_EQ(CalDO->GetActiveDate(), activeDate);
  EXPECT_EQ(TeacherList()->Count(), teachers);

  // Monday 5 January in term 1 only: T5 away at periods 1 and 3 (sick leave), both replaced.
  EXPECT_EQ(Totals().PeriodsAbsentTotal("T5"), 200);
  // Loads are whole numbers in hundredths of a period: two replaced lessons at 100 each make 200,
  // which the report shows as 2.00.
  EXPECT_EQ(Totals().LessonsReplaced("T5"), 200);
  // Both absences fall on the 5th, and days are counted by date, not by record.
  EXPECT_EQ(Totals().DaysAbsentTotal("T5"), 1);
  // T6 took period 1 (counted) and recess (counted) on the 5th, and was away on the 7th in term 2.
  EXPECT_EQ(Totals().ReplacementsTotal("T6"), 125);
  // A period of 100 and a recess of 25, both counted, so the counted figure equals the total.
  EXPECT_EQ(Totals().ReplacementsCounted("T6"), 125);
  EXPECT_EQ(Totals().PeriodsAbsentTotal("T6"), 100);
  // Only the 7th is a day away; taking replacements on the 5th adds nothing here.
  EXPECT_EQ(Totals().DaysAbsentTotal("T6"), 1);
  // The emergency teacher's replacement was uncounted.
  EXPECT_EQ(Totals().ReplacementsTotal("EM1"), 100);
  EXPECT_EQ(Totals().ReplacementsUncounted("EM1"), 100);
  // T4: recess on the 5th (term 1), period 1 on the 19th (term 2): two days.
  EXPECT_EQ(Totals().YardDutyAbsentTotal("T4"), 25);
  EXPECT_EQ(Totals().PeriodsAbsentTotal("T4"), 100);
  EXPECT_EQ(Totals().PeriodsAbsentCounted("T4"), 100);
  EXPECT_EQ(Totals().DaysAbsentTotal("T4"), 2);
  EXPECT_EQ(Totals().AdjustmentsTotal("T3"), 75);
  // The total of 75 takes in uncounted adjustments too; the counted part is 25.
  EXPECT_EQ(Totals().AdjustmentsCounted("T3"), 25);
  EXPECT_GT(Totals().Cancellations("T1"), 0);  // the 6th, in term 1
  // The camp on the 7th in term 2: one activity record for T7; the 20th's absence names no period.
  const TDateTotalsList* t7 = Totals().Teacher("T7");
  ASSERT_NE(t7, nullptr);
  QList<const TCalendarActivity*> records;
  const TDateFileActivityList activities = t7->GetActivitiesList();
  // Activities are nested by date, then by the GUID of the link they came from, then by record.
  // Flattening them lets the test check that one record exists in all.
  for (const TFileActivityList& date : activities)
    for (const TActivityList& file : date.fFiles)
      for (const TCalendarActivity* record : file) records << record;
  ASSERT_EQ(records.size(), 1);
  ASSERT_TRUE(activities.contains(Day(1, 7)));
  // Items counts from 0, so this is the second link, whose window holds the 7th.
  EXPECT_EQ(activities[Day(1, 7)].fFiles.firstKey(), FileUsedDOList->Items(1)->GetGuid());
  const TCalendarActivity* camp = records.first();
  EXPECT_EQ(camp->ActivityName(), "Camp");
  EXPECT_EQ(camp->StartDate(), Day(1, 7));
  // The camp's load is T7's whole period total, so the absence on the 20th, which names no period,
  // adds nothing.
  EXPECT_EQ(Totals().PeriodsAbsentTotal("T7"), camp->LoadVal());
  EXPECT_GT(camp->LoadVal(), 0);

  // Windows that overlap, of two copies and of one copy linked twice: a date counts once, from the first
  // link whose window holds it, and the overlap is named.
  EXPECT_TRUE(Totals().Overlaps().isEmpty());
  // The first pass overlaps two different copies. The second points both links at one copy, so the
  // dates must be kept apart by more than the file's path.
  for (const QString& second : {fLinkB, fLinkA}) {
    auto* first = static_cast<TFileUsedDO*>(FileUsedDOList->Items(0));
    auto* other = static_cast<TFileUsedDO*>(FileUsedDOList->Items(1));
    // The windows become the 5th to the 12th and the 6th to the 20th. They share the later start
    // and the earlier end, the 6th to the 12th, which is the range named in the message.
    first->fEndDate = Day(1, 12);
    other->fFileName = second;
    other->fStartDate = Day(1, 6);
    other->fEndDate = Day(1, 20);
    // Loading again must replace the earlier totals: T5 stays at 200 and does not grow with each
    // pass.
    Totals().LoadData(FileUsedDOList);
    EXPECT_EQ(Totals().PeriodsAbsentTotal("T5"), 200) << second.toStdString();
    EXPECT_EQ(Totals().DaysAbsentTotal("T5"), 1);
    EXPECT_EQ(Totals().PeriodsAbsentTotal("T4"), 100);
    EXPECT_EQ(Totals().YardDutyAbsentTotal("T4"), 25);
    // The 5th comes from the first link and the 19th from the second, so a partly overlapped link
    // still supplies the dates it alone holds.
    EXPECT_EQ(Totals().DaysAbsentTotal("T4"), 2);
    // The 7th now lies in both windows. Counting it from each link would give 200.
    EXPECT_EQ(Totals().PeriodsAbsentTotal("T6"), 100);
    EXPECT_EQ(Totals().Overlaps(), QStringList("The dates " + ShortDateOf(Day(1, 6)) + " to " + ShortDateOf(Day(1, 12)) +
                                               " of " + second + " are counted once, from " + fLinkA + "."));
  }
  EXPECT_EQ(Document(), before);
}

TEST_F(TTeacherTotalsTaskTest, TheReportsShowTheTotalsPerTeacherAndDate) {
  Link(fLinkA, Day(1, 5), Day(1, 20));
  // The absences report below is expected to show the reason in its last checked column, so the
  // option is on before anything is loaded or listed.
  RegD()->fIncludeAbsenceReason = true;
  Totals().LoadData(FileUsedDOList);
  TAdvStringGrid grid;

  ListDRTeacherTotalsReport(&grid);
  // Row 0 holds the headings and teachers follow in order, so a teacher's order number is also the
  // row. Cells takes the column first, then the row.
  const int t5 = TeacherList()->ItemFromCode("T5")->GetOrderNo();
  EXPECT_EQ(grid.Cells(2, 0), "Days Absent");
  EXPECT_EQ(grid.Cells(0, t5), QString::number(t5));
  EXPECT_EQ(grid.Cells(2, t5), "1");
  EXPECT_EQ(grid.Cells(3, t5), "2.00");
  EXPECT_EQ(grid.Colors(3, t5), clSilver);
  EXPECT_EQ(grid.Cells(13, t5), "NA");
  EXPECT_EQ(grid.Cells(6, t5), "0.00");
  // The silver of column 3 goes with a figure above zero; this column reads 0.00 and must not have
  // it.
  EXPECT_NE(grid.Colors(6, t5), clSilver);
  // A width of 0 hides the column while the columns after it keep their numbers.
  EXPECT_EQ(grid.ColWidths(10), 0);  // cancellations

  // The same grid serves one report after another, so each report has to set its own headings and
  // row count and leave no rows of the last one.
  ListDRTeacherTotalsReportAbsences(&grid);
  QStringList t5Rows;
  for (int row = 1; row < grid.RowCount(); ++row)
    if (grid.Cells(1, row) == TeacherList()->ItemFromCode("T5")->NameListFormat())
      t5Rows << grid.Cells(3, row) + "|" + grid.Cells(5, row) + "|" + grid.Cells(6, row) + "|" + grid.Cells(7, row);
  // Periods 1 and 3 of the 5th are joined in one row for the date, with 2.00 for both, not one row
  // for each period.
  EXPECT_EQ(t5Rows, QStringList({"Monday|2.00|2.00|Sick leave"}));

  ListDRTeacherTotalsReportReplacements(&grid);
  EXPECT_EQ(grid.Cells(1, 0), "Replacement Teacher");
  int rows = 0;
  for (int row = 1; row < grid.RowCount(); ++row)
    if (!grid.Cells(1, row).isEmpty()) ++rows;
  EXPECT_EQ(rows, 2);  // T6's two counted replacements; the emergency teacher's is neither a teacher's nor counted

  ListDRTeacherTotalsReportAbsencesYD(&grid);
  EXPECT_EQ(grid.Cells(4, 0), "YD Session");
  EXPECT_EQ(grid.Cells(1, 1), TeacherList()->ItemFromCode("T4")->NameListFormat());
  EXPECT_EQ(grid.Cells(2, 1), ShortDateOf(Day(1, 5)));
  // The headings and T4's recess on the 5th: the only yard duty absence in the window.
  EXPECT_EQ(grid.RowCount(), 2);

  ListDRTeacherTotalsReportActivities(&grid);
  ASSERT_EQ(grid.RowCount(), 2);
  EXPECT_EQ(grid.Cells(1, 1), TeacherList()->ItemFromCode("T7")->NameListFormat());
  EXPECT_EQ(grid.Cells(2, 1), "TeacherAct");
  EXPECT_EQ(grid.Cells(5, 1), static_cast<TReasonDO*>(AbsenceReasonDOList->ObjectFromCode("PD"))->NameListFormat());

  ListDREmergencyTeacherTotalsReport(&grid);
  EXPECT_EQ(grid.ColCount(), 12);  // no allowance or limits for emergency teachers
  EXPECT_EQ(grid.Cells(9, 1), "1.00");  // EM1's uncounted replacement

  // The summary takes its teacher from this stored number, so it must be set before the report is
  // listed.
  SetTheNumber(TeacherList()->ItemFromCode("T6")->GetOrderNo(), lnTeacherDO);
  ListDRTeacherTotalsReportSummary(&grid);
  QStringList types;
  for (int row = 1; row < grid.RowCount(); ++row) types << grid.Cells(1, row);
  // The rows are grouped by kind, not by date: the absence on the 7th comes before the
  // replacements on the 5th.
  EXPECT_EQ(types, QStringList({"Period Absence", "Lesson Replacement taken", "Yard Duty Replacement taken"}));
}

TEST_F(TTeacherTotalsTaskTest, OlderAbsenceRecordsAreFiledByTheSessionTheirKindNames) {
  {
    // The copy is edited through a mapper of its own, inside a block, so it is saved and the
    // mapper gone before the totals read the file.
    TDODataModelMapper copy;
    ASSERT_TRUE(copy.Open(fLinkA));
    const auto date = copy.GetDateMapper().Value(DODateKey(Day(1, 5)));
    ASSERT_TRUE(date);
    // Adds one absence whose kind, period code, period number and session number are chosen by the
    // caller, with the same load of 25 and reason each time. The record is a handle on the
    // document's node, so the setters write straight into what Save stores.
    const auto add = [&](const QString& ACode, int AIsYardDuty, const QString& APeriodCode, int APeriodNo, int ASessionNo) {
      auto absence = date->AddTeacherAbsence(ACode);
      absence.Set_IsYardDuty(AIsYardDuty);
      absence.Set_PeriodCode(APeriodCode);
      absence.Set_PeriodNo(APeriodNo);
      absence.Set_SessionNo(ASessionNo);
      absence.Set_Precedes(false);
      absence.Set_Load(25);
      absence.Set_Counted(0);
      absence.Set_TeacherAbsenceReasonID("{0000D001-0000-4000-8000-000000000001}");
    };
    add("T2", 2, "P3", -1, 1);  // recess after period 3, as an older version wrote it
    add("T2", 0, "P2", -1, 0);  // period 2
    add("T3", 0, "P2", 2, 0);   // a lesson, though a number above 0 once meant a yard duty
    ASSERT_TRUE(copy.Save(fLinkA));
  }
  Link(fLinkA, Day(1, 5), Day(1, 5));
  Totals().LoadData(FileUsedDOList);
  // Totals are reached by teacher, then date, then the GUID of the link.
  const TTotalsFileList* t2 = Totals().Teacher("T2")->Find(Day(1, 5));
  ASSERT_NE(t2, nullptr);
  const TFileTotalsItem* item = t2->Find(FileUsedDOList->Items(0)->GetGuid());
  ASSERT_NE(item, nullptr);
  // T2's two records carry no usable period number, -1 in both, so only the kind (2 or 0) can part
  // them into one yard duty and one lesson.
  ASSERT_EQ(item->fYardDutyAbsenceList.size(), 1u);
  ASSERT_EQ(item->fPeriodAbsenceList.size(), 1u);
  EXPECT_EQ(TBaseName::CodeOf(item->fPeriodAbsenceList[0]->PeriodYardDutySession()->GetPeriod()), "P2");
  EXPECT_EQ(Totals().YardDutyAbsentTotal("T2"), 25);
  EXPECT_EQ(Totals().PeriodsAbsentTotal("T2"), 25);
  const TFileTotalsItem* t3 = Totals().Teacher("T3")->Find(Day(1, 5))->Find(FileUsedDOList->Items(0)->GetGuid());
  ASSERT_NE(t3, nullptr);
  EXPECT_EQ(t3->fYardDutyAbsenceList.size(), 0u);
  // T3's record has kind 0 and number 2: the kind decides, and it is filed as a lesson.
  ASSERT_EQ(t3->fPeriodAbsenceList.size(), 1u);
}

// One replacement record feeds two teachers' totals: it credits T6 and marks T5's lesson as
// replaced. Skipping it must lower both, T6 from 125 to 25 and T5 from 200 to 100.
TEST_F(TTeacherTotalsTaskTest, ARecordWithAnUnreadableValueIsSkippedAndTheRestCounted) {
  // T6's replacement at period 1 on the 5th: its load is no number.
  ASSERT_TRUE(ReplaceFirstInFile(fLinkA, "<ReplacementTeacherCode>T6</ReplacementTeacherCode><Load>100</Load>",
                                 "<ReplacementTeacherCode>T6</ReplacementTeacherCode><Load>1=0</Load>"));
  Link(fLinkA, Day(1, 5), Day(1, 20));
  Totals().LoadData(FileUsedDOList);
  EXPECT_EQ(Totals().ReplacementsTotal("T6"), 25);  // recess alone
  EXPECT_EQ(Totals().LessonsReplaced("T5"), 100);   // period 3 alone
  TAdvStringGrid grid;
  ListDRTeacherTotalsReportReplacements(&grid);
  // The first report row must be the first record that could be read, so the skipped one leaves no
  // empty row behind.
  EXPECT_EQ(grid.Cells(4, 1), TTeacherTotalsList::List().Teacher("T6")->GetReplacementsList().first().fFiles.first().first()->PeriodYDSession());
}

TEST_F(TTeacherTotalsTaskTest, ADateStoredBeyondAnyDayIsOutsideEveryWindow) {
  Link(fLinkA, Day(1, 5), Day(1, 20));
  // The 5 January record's date, far beyond any day either way: that date is left out, the rest counted.
  for (const QByteArray stored : {QByteArray("4.5e99"), QByteArray("-4.5e99")}) {
    // Each pass needs a fresh copy, because the pass before has replaced the very date text that
    // the next one looks for.
    QFile::remove(fLinkA);
    Copy(SourceTreeFile("testdata/daily") + "/sample.dof9", fLinkA);
    // Neither value fits an int, and C++ leaves converting such a double undefined, so the test
    // tries both signs.
    ASSERT_TRUE(ReplaceFirstInFile(fLinkA, "<Dates><Date><Date>46027</Date>", "<Dates><Date><Date>" + stored + "</Date>"));
    Totals().LoadData(FileUsedDOList);
    // T5's absences are all on the 5th, so losing that date leaves nothing.
    EXPECT_EQ(Totals().PeriodsAbsentTotal("T5"), 0) << stored.constData();
    EXPECT_EQ(Totals().YardDutyAbsentTotal("T4"), 0) << stored.constData();
    EXPECT_EQ(Totals().PeriodsAbsentTotal("T4"), 100) << stored.constData();  // the 19th
  }
}

// Adds the saving of the home page hook to the totals fixture, since a test here puts its own
// function in it.
class TTeacherTotalsScreenTest : public TTeacherTotalsTaskTest {
protected:
  void SetUp() override {
    TTeacherTotalsTaskTest::SetUp();
    fSave = HomePageHooks().SaveFileIfChanges;
  }
  void TearDown() override {
    // The replacement captures a test's local variables by reference, so it must not stay in the
    // hook once that test has ended.
    HomePageHooks().SaveFileIfChanges = fSave;
    TTeacherTotalsTaskTest::TearDown();
  }
  std::function<bool(const QString&, const QString&)> fSave;
};

TEST_F(TTeacherTotalsScreenTest, AnUnreadableLinkedFileIsNamedMarkedAndTheTaskRestored) {
  const QString broken = fRoot.filePath("broken.dof9");
  {
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The elements are never closed, so the file exists on disk but cannot be parsed.
    file.write("<DailyOrganiserData><Dates><Date>");
  }
  Link(fLinkA, Day(1, 5), Day(1, 20));
  TFileUsedDO* bad = Link(broken, Day(1, 5), Day(1, 20));
  // Sets the task the screen starts from, so that going back to it after the failure can be seen.
  Project->fTaskDO = DRTeacherTotalsFiles;
  const QByteArray before = Document();
  Responder().Reset();
  Responder().Answer(mrOk);
  bool loaded = false;
  // ViewReports switches to the reports task before it runs the loader. When the loader fails it
  // names the file in one message, marks the link, puts the former task back and returns false.
  EXPECT_FALSE(LinkedDailyFiles::ViewReports(DRTeacherTotalsReports, DRTeacherTotalsFiles, [&] {
    EXPECT_EQ(Project->fTaskDO, DRTeacherTotalsReports);
    TTeacherTotalsList::List().LoadData(FileUsedDOList);
    loaded = true;
  }));
  // The flag is set after LoadData, so false means that loading was left by an exception.
  EXPECT_FALSE(loaded);
  EXPECT_EQ(Project->fTaskDO, DRTeacherTotalsFiles);
  ASSERT_EQ(Responder().Texts().size(), 1);
  EXPECT_TRUE(Responder().Texts()[0].contains(broken)) << Responder().Texts()[0].toStdString();
  EXPECT_TRUE(bad->fReadFailed);
  EXPECT_EQ(Document(), before);
  TAdvStringGrid grid;
  ListDRTeacherTotals(&grid);
  EXPECT_EQ(grid.Cells(4, 1), "File present");
  EXPECT_EQ(grid.Colors(4, 1), clYellow);
  // The file is still on disk; the failed read alone makes the link show as not available.
  EXPECT_EQ(grid.Cells(4, 2), "File not available");
  EXPECT_EQ(grid.Colors(4, 2), clRed);
  // The next command reads the other link and leaves the marked one out.
  Responder().Reset();
  EXPECT_TRUE(LinkedDailyFiles::ViewReports(DRTeacherTotalsReports, DRTeacherTotalsFiles,
                                            [] { TTeacherTotalsList::List().LoadData(FileUsedDOList); }));
  // The marked link is not tried again, so the same broken file gives no second message.
  EXPECT_EQ(Responder().Texts(), QStringList());
  EXPECT_EQ(Totals().PeriodsAbsentTotal("T5"), 200);
  // A new path clears the mark.
  EXPECT_TRUE(LinkedDailyFiles::EditPath(bad->GetOrderNo(), fLinkB));
  EXPECT_TRUE(bad->IsAvailable());
}

TEST_F(TTeacherTotalsScreenTest, TheOpenFileLinkedToItselfIsOfferedForSavingFirst) {
  Link(fFile, Day(1, 5), Day(1, 20));
  QStringList asked;
  // Stands in for the question about saving, noting what was asked and answering as if the user
  // had cancelled.
  HomePageHooks().SaveFileIfChanges = [&](const QString& AFile, const QString& ATail) {
    asked << AFile + "|" + ATail;
    return false;  // cancelled
  };
  bool loaded = false;
  // Linked files are read from disk, so unsaved changes in the open file would be missed. A
  // cancelled question stops the command before the loader runs.
  EXPECT_FALSE(LinkedDailyFiles::ViewReports(DRTeacherTotalsReports, DRTeacherTotalsFiles, [&] { loaded = true; }));
  EXPECT_FALSE(loaded);
  EXPECT_EQ(asked, QStringList({fFile + "|prior to viewing reports"}));
}

// The S link takes number 1 and is not listed, so grid rows 1 and 2 stand for links 2 and 3.
// Commands must go by the number in column 0, not by the row.
TEST_F(TTeacherTotalsScreenTest, RowCommandsActOnTheLinkNumberedInTheRow) {
  Link(fLinkA, Day(1, 5), Day(1, 20), "S");
  TFileUsedDO* first = Link(fLinkA, Day(1, 5), Day(1, 20));
  TFileUsedDO* second = Link(fLinkB, Day(1, 5), Day(1, 20));
  Project->fTaskDO = DRTeacherTotalsFiles;
  MainList();
  TAdvStringGrid* asg = GetAsg();
  ASSERT_NE(asg, nullptr);
  ASSERT_EQ(asg->Cells(0, 2), "3");
  // A start date after the end date is refused by the cell rules; an accepted one is stored.
  LinkedDailyFiles::EditApply(2, 2, ShortDateOf(Day(1, 7)));
  // Column 2 is the start date and row 2 is link 3, so only the second T link changes.
  EXPECT_EQ(second->fStartDate, Day(1, 7));
  EXPECT_EQ(first->fStartDate, Day(1, 5));
  LinkedDailyFiles::EditApply(3, 1, ShortDateOf(Day(1, 9)));
  EXPECT_EQ(first->fEndDate, Day(1, 9));
  // RemoveFile acts on the current row, so the row is chosen first.
  asg->SetRow(1);
  LinkedDailyFiles::RemoveFile();
  ASSERT_EQ(FileUsedDOList->Count(), 2);
  EXPECT_EQ(FileUsedDOList->Items(1), second);
  // Removing link 2 closes the gap: the former link 3 becomes 2, and the grid shows the new number
  // at once.
  EXPECT_EQ(second->GetOrderNo(), 2);
  EXPECT_EQ(asg->Cells(0, 1), "2");
}

TEST_F(TTeacherTotalsScreenTest, LinksAreNumberedAfterEveryLinkAndTheListShowsOneType) {
  Link(fLinkA, Day(1, 5), Day(1, 20), "S");
  Link(fLinkB, Day(1, 5), Day(1, 20), "S");
  Link(fLinkA, Day(1, 5), Day(1, 20));
  ASSERT_TRUE(LinkedDailyFiles::LinkPath(fLinkB, "T"));
  EXPECT_FALSE(LinkedDailyFiles::LinkPath(QString(), "T"));
  auto* added = static_cast<TFileUsedDO*>(FileUsedDOList->Items(3));
  // Three links stand before it, the S links included, so the new one is 4 although it is only the
  // second T link.
  EXPECT_EQ(added->GetOrderNo(), 4);
  // A new link starts with the whole calendar range of the open file as its window.
  EXPECT_EQ(added->fStartDate, CalDO->StartDate());
  EXPECT_EQ(added->fEndDate, CalDO->EndDate());
  // A GUID in text form: 36 characters and the two braces.
  EXPECT_EQ(added->GetGuid().size(), 38);
  TAdvStringGrid grid;
  ListDRTeacherTotals(&grid);
  EXPECT_EQ(grid.Cells(0, 1), "3");
  EXPECT_EQ(grid.Cells(0, 2), "4");
  EXPECT_EQ(grid.Cells(1, 2), fLinkB);
  EXPECT_EQ(grid.ColWidths(2), 90);
  while (FileUsedDOList->Count()) delete FileUsedDOList->Items(0), FileUsedDOList->Delete(0);
  ListDRTeacherTotals(&grid);
  // With no links the heading cell carries the message instead of a heading.
  EXPECT_EQ(grid.Cells(0, 0), "No files have been linked");
}

}  // namespace
