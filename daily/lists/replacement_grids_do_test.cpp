/*
 * Checks how a replacement teacher is ranked, offered, assigned and reported for one day. The
 * first tests call the ranking arithmetic directly. The fixture then builds a small timetable,
 * binds the screen's two grid routines to its own grids, and lets most of its tests follow the
 * path of the screen: make a teacher absent, fill the upper grid, click a row to fill the lower
 * one, then assign or delete. Results are read from the grid cells, the replacement records and
 * the teacher statistics, which must agree. Fill order matters, since a click acts on the upper
 * grid's current row. The last test lays out the real form and measures its controls.
 */
#include "daily/lists/replacement_grids_do.h"

#include "daily/lists/change_lists_do.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/the_number.h"
#include "daily/lists/daily_lists_fixture_test.h"
#include "daily/lists/dp_allocate_teacher_replacements_unit.h"
#include "daily/lists/dp_replacements_form.h"
#include "daily/lists/session_header_rows_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/reason_do.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/replacement_queries_do.h"
#include "testing/scripted_responder.h"
#include "ui/dialogs/name_pick_form.h"
#include "ui/grid/supp_list_form.h"
#include "timetable/model/yard_duty_session_td.h"

namespace {

TEST(RankingIndex, HalvesRoundToTheEvenNeighbour) {
  // The halves lie on both sides of zero because rounding away from zero, as std::round does,
  // would turn 2.5 into 3 and -0.5 into -1. The values just beside a half show that only exact
  // halves go to the even neighbour.
  const struct {
    double value;
    int rounded;
  } cases[] = {{2.5, 2}, {3.5, 4}, {-0.5, 0}, {1.5, 2}, {-1.5, -2}, {0.49, 0}, {2.51, 3}, {-2.6, -3}, {7.0, 7}};
  for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

TEST(RankingIndex, PriorityLoadInLieuAndLimitsWeighAsDesigned) {
  // The initialisers follow the field order of TRankingFigures: load, inLieu, uncountedLeft,
  // cycleLimit, cycleCount, overallLimit, totalCount, priority. Reordering the fields would still
  // compile here but feed the wrong figures.
  TRankingFigures busy{500, 0, 0, 1000, 0, 2000, 0, 2};
  TRankingFigures idle{0, 0, 0, 1000, 0, 2000, 0, 1};
  // The load is taken in tenths and one is added before dividing, so a load of zero is no special
  // case: 500 hundredths are 50 tenths, giving 2 / 51, while the idle teacher gets 1 / 1. A higher
  // priority therefore does not make up for a full day.
  EXPECT_NEAR(RankingValue(busy), 2.0 / 51, 1e-9);
  EXPECT_DOUBLE_EQ(RankingValue(idle), 1.0);
  // Without limits the priority stands.
  busy.cycleLimit = busy.overallLimit = idle.cycleLimit = idle.overallLimit = -1;
  EXPECT_NEAR(RankingValue(busy), 2.0 / 51, 1e-9);
  EXPECT_DOUBLE_EQ(RankingValue(idle), 1.0);
  // In-lieu tenths outweigh everything, uncounted tenths add 10 each; 5 hundredths round to 0 tenths.
  const struct {
    int inLieu, uncounted;
    double bracket;
  } weights[] = {{20, 0, 20000}, {15, 0, 20000}, {5, 0, 0}, {0, 30, 30}, {25, 25, 20020}};
  // Load 0 and priority 1 contribute exactly 1.0, so what remains is the bracket. For {25, 25}
  // both figures are 2.5 tenths and round to 2, giving 2 * 10000 + 2 * 10 = 20020; {15, 0} rounds
  // 1.5 up to 2 and gives 20000.
  for (const auto& w : weights) {
    TRankingFigures f{0, w.inLieu, w.uncounted, 1000, 0, 2000, 0, 1};
    EXPECT_NEAR(RankingValue(f), 1.0 + w.bracket, 1e-9) << w.inLieu << " " << w.uncounted;
  }
  // A remainder of 5 hundredths counts as used up.
  TRankingFigures used{0, 0, 0, 105, 100, 2000, 0, 4};
  // 105 - 100 leaves 5 hundredths, which is half a tenth and rounds to the even 0. The value then
  // falls to 0.1, although priority 4 at no load would otherwise give 4.
  EXPECT_NEAR(RankingValue(used), 0.1, 1e-9);
}

TEST(RankingIndex, PriorityCountsAndOnlyASpentLimitLowersIt) {
  // (priority, cycle limit, cycle count, overall limit, total count) of a teacher ranked above another at the
  // same day load of 2.00; a limit of -1 is none.
  const struct {
    // Entry k of better is compared with entry k of worse. The pairs show that counts without a
    // limit do not matter (500 and 900 against -1), that a partly used limit costs nothing (100 of
    // 200), and that a limit of 0 is already spent at a count of 0, unlike -1. Even priority 1
    // without a limit beats priority 100 with a spent one.
    double priority;
    int cycleLimit, cycleCount, overallLimit, totalCount;
  } better[] = {{500, -1, 0, -1, 0}, {100, -1, 0, -1, 0}, {100, -1, 500, -1, 900}, {100, 200, 100, -1, 0},
                {10, -1, 0, -1, 0},  {1, -1, 0, -1, 0}},
    worse[] = {{100, -1, 0, -1, 0}, {100, 100, 125, -1, 0}, {100, 0, 0, -1, 0}, {100, 200, 200, -1, 0},
               {100, -1, 0, 0, 0}, {100, 100, 125, -1, 0}};
  // The loop indexes both arrays with one counter, so a case added to only one of them must stop
  // the build rather than read past the end or go unchecked.
  static_assert(std::size(better) == std::size(worse));
  for (size_t k = 0; k < std::size(better); ++k) {
    const auto& a = better[k];
    const auto& b = worse[k];
    // The day load of 200 is the same on both sides, so the divisor is 21 for each and only
    // priority and limits can decide the order.
    const TRankingFigures fa{200, 0, 0, a.cycleLimit, a.cycleCount, a.overallLimit, a.totalCount, a.priority};
    const TRankingFigures fb{200, 0, 0, b.cycleLimit, b.cycleCount, b.overallLimit, b.totalCount, b.priority};
    EXPECT_GT(RankingValue(fa), RankingValue(fb)) << "case " << k;
  }
}

// AL teaches 7A maths at period 1, 7B science at period 2 and 7C English at period 3 and has the Oval duty
// at lunch (after period 2); BO teaches 7D art at period 1; CY is on leave at period 1; DE is free all
// day. The emergency teacher EM is available at period 1, EX at period 2 only.
class ReplacementGrids : public TDailyListsTest {
protected:
  void SetUp() override {
    TDailyListsTest::SetUp();
    al = Teacher("AL");
    bo = Teacher("BO");
    cy = Teacher("CY");
    de = Teacher("DE");
    maths = Lesson(RollClass("7A"), "MA", al, {1});
    science = Lesson(RollClass("7B"), "SC", al, {2});
    english = Lesson(RollClass("7C"), "EN", al, {3});
    Lesson(RollClass("7D"), "AR", bo, {1});
    // This leave comes from the timetable and not from an absence of the day. It keeps CY out of
    // the free teachers at period 1 but asks for no replacement, so it adds no row to the upper
    // grid.
    cy->ListPeriodsUnavailableAdd(PeriodList()->Item(0), "Leave", true);
    auto* oval = new TYardDutyAreaTD("Oval", "OV", "", 1, 1);
    YardDutyAreaList()->Add(oval);
    // Item() counts from 0, so this attaches lunch to period 2. The day's sessions then run period
    // 1, period 2, lunch, period 3, which is why lunch has position 3 in the tests below.
    auto* lunch = new TYardDutySessionTD(PeriodList()->Item(1), false, 1, 1, "", "", "Lunch");
    YardDutySessionList()->Add(lunch);
    // Loads are whole hundredths: 50 shows as 0.50 in the grids.
    duty = new TYardDutyTD(lunch, oval, 50, "");
    duty->fTeacher = al;
    YardDutyList()->Add(duty);
    Build();
    // The day has its own session object for lunch. Absences, replacement records and captions
    // take this one and not the timetable's TYardDutySessionTD, so it is fetched once the day has
    // been built.
    y = PeriodYardDutyObjFromYardDutySessionObjInDAYList(lunch);
    course = new TAbsenceReasonDO("Course", "CO", "", false, 1);
    AbsenceReasonDOList->Add(course);
    em = Emergency("EM", 1, P(1));
    ex = Emergency("EX", 2, P(2));
    TeacherStatistics()->RefreshTeacherData();
    // The screen's routines take no grid argument; they ask for the grids by these names. Binding
    // the names to the fixture's members lets the tests run those routines without a form. The
    // lambdas capture this, so the binding belongs to the current fixture object.
    for (const char* grid : {"TDPReplacementsF.asgTop", "TDPReplacementsF.asgBtm"})
      DeclareTaskRoutine<TAdvStringGrid*()>(QString::fromLatin1(grid));
    BindTaskRoutine<TAdvStringGrid*()>("TDPReplacementsF.asgTop", [this] { return &top; });
    BindTaskRoutine<TAdvStringGrid*()>("TDPReplacementsF.asgBtm", [this] { return &btm; });
  }
  TEmergencyTeacherDO* Emergency(const QString& code, int orderNo, TPeriodYardDutySessionTD* available) {
    auto* teacher = new TEmergencyTeacherDO("Relief", code, "", code, "", "", "", "", "", "", "", "", "", "", "", 10,
                                            orderNo);
    EmergencyTeacherDOList->AddEmergencyTeacher(teacher);
    // Only the one session passed in is appended, which makes the teacher unavailable for the rest
    // of the day. The tests rely on this to tell EM at period 1 from EX at period 2.
    teacher->_ListPeriodYardDutySessionAvailable.append(available);
    return teacher;
  }
  // Records an absence at the full load of each session of the day, yard duty sessions included,
  // so one call yields lesson rows and duty rows alike. The status of a session is cleared after
  // its absence is added, because one worked out earlier could not take the absence into account.
  void AbsentAllDay(TTeacherDO* teacher) {
    for (TPeriodYardDutySessionTD* session : *PeriodYardDutySessionDAYList()) {
      teacher->AddAbsenceStatus(course, session, session->Load(), 0);
      teacher->ChangeStatusList()->ClearStatus(session);
    }
  }
  // Columns of the lower grid are found by heading, since its column count changes with the number
  // of sessions and with the fShowLast10 setting. A heading that is not there gives -1.
  int Col(const TAdvStringGrid& grid, const QString& heading) const { return BtmColumn(&grid, heading); }
  // Skips the heading row, so entry 0 is grid row 1 and Column(top, ...)[2] is row 3, the lunch
  // duty.
  QStringList Column(const TAdvStringGrid& grid, int col) const {
    QStringList cells;
    for (int row = 1; row < grid.RowCount(); ++row) cells << grid.Cells(col, row);
    return cells;
  }
  // Finds the row afresh by its content, because sorting and refilling can move it. A yard duty
  // has an empty class cell and is looked up with "" plus its area; an empty room matches any
  // room. Gives -1 when no row fits.
  int TopRowOf(const QString& className, const QString& room = {}) const {
    for (int row = 1; row < top.RowCount(); ++row)
      if (top.Cells(ReplacementsTop::Class, row) == className &&
          (room.isEmpty() || top.Cells(ReplacementsTop::Room, row) == room))
        return row;
    return -1;
  }
  // The row and column must be set first, as sgClickTop() takes no arguments and works from the
  // grid's current cell.
  void Click(int row) {
    top.SetRow(row);
    top.SetCol(ReplacementsTop::Class);
    DPAllocateTeacherReplacementsUnit::sgClickTop();
  }
  // A missing name gives indexOf -1 and so row 0, the heading row; callers read 0 as not listed.
  // The match is on the whole cell, so an emergency teacher is found only with the " (Emerg)"
  // suffix.
  int BtmRowOf(const QString& teacher) const {
    const QStringList names = Column(btm, Col(btm, "Available Teacher"));
    return int(names.indexOf(teacher)) + 1;
  }

  TTeacherDO *al = nullptr, *bo = nullptr, *cy = nullptr, *de = nullptr;
  TClassTD *maths = nullptr, *science = nullptr, *english = nullptr;
  TYardDutyTD* duty = nullptr;
  TPeriodYardDutySessionTD* y = nullptr;
  TAbsenceReasonDO* course = nullptr;
  TEmergencyTeacherDO *em = nullptr, *ex = nullptr;
  TAdvStringGrid top, btm;
};

TEST_F(ReplacementGrids, AnAbsentTeacherGivesOneRowPerLessonAndYardDutyWithHiddenKeys) {
  AbsentAllDay(al);
  ListDPAllocateTeacherReplacementsTop(&top);
  // Four rows and the heading: three lessons and the lunch duty. BO's lesson at period 1 gives
  // none, as BO is present.
  ASSERT_EQ(top.RowCount(), 5);
  EXPECT_EQ(Column(top, ReplacementsTop::Class), QStringList({"MA", "SC", "", "EN"}));
  EXPECT_EQ(Column(top, ReplacementsTop::Room)[2], duty->GetArea()->NameListFormat());
  EXPECT_EQ(Column(top, ReplacementsTop::AbsentTeacher), QStringList(4, al->NameListFormat()));
  EXPECT_EQ(Column(top, ReplacementsTop::SessionPos), QStringList({"1", "2", "3", "4"}));
  // What the key column holds depends on the kind of row: the GroupRowID of the class for a
  // lesson, the GUID of the duty for a yard duty. Code that reads it back has to tell the two
  // apart.
  EXPECT_EQ(top.Cells(ReplacementsTop::ClassNo, 1), maths->GroupRowID());
  EXPECT_EQ(top.Cells(ReplacementsTop::ClassNo, 3), duty->GetGuid());
  EXPECT_EQ(Column(top, 19)[2], "10000");
  EXPECT_EQ(top.Cells(ReplacementsTop::Load, 3), "0.50");  // the duty's load
  EXPECT_EQ(top.Cells(ReplacementsTop::Load, 1), "1.00");
  // The loop covers the whole range from ClassNo to the last column, including the indexes without
  // a constant, so a key column that becomes visible fails here.
  for (int col = ReplacementsTop::ClassNo; col < ReplacementsTop::ColCount; ++col)
    EXPECT_EQ(top.ColWidths(col), 0) << col;
  EXPECT_EQ(top.ColWidths(ReplacementsTop::RollClass), 0);  // roll classes not included
  EXPECT_GT(top.ColWidths(ReplacementsTop::Class), 0);
}

TEST_F(ReplacementGrids, WithoutAbsencesOnlyTheSentenceShows) {
  ListDPAllocateTeacherReplacementsTop(&top);
  EXPECT_EQ(top.Cells(0, 0), "There are no absent teachers requiring replacement teachers to be assigned.");
}

TEST_F(ReplacementGrids, TheUpperSortFollowsTheSetting) {
  AbsentAllDay(al);
  // The setting is read at each fill, so changing it between two calls is enough. The duty's empty
  // class cell sorts ahead of the names.
  RegD()->fDPReplacementsSortTeacherTop = "3. Sort by Class";
  ListDPAllocateTeacherReplacementsTop(&top);
  EXPECT_EQ(Column(top, ReplacementsTop::Class), QStringList({"", "EN", "MA", "SC"}));
  RegD()->fDPReplacementsSortTeacherTop = "nonsense";  // no key of its own: period order stays
  ListDPAllocateTeacherReplacementsTop(&top);
  EXPECT_EQ(Column(top, ReplacementsTop::Class), QStringList({"MA", "SC", "", "EN"}));
}

TEST_F(ReplacementGrids, TheLowerGridListsOnlyFreeTeachersAndAvailableEmergencyTeachers) {
  AbsentAllDay(al);
  ListDPAllocateTeacherReplacementsTop(&top);
  Click(TopRowOf("MA"));
  // Period 1: BO teaches, CY is on leave, AL is absent, EX is not available.
  EXPECT_EQ(Column(btm, Col(btm, "Available Teacher")), QStringList({em->NameListFormat() + " (Emerg)", de->NameListFormat()}));
  EXPECT_EQ(Column(btm, Col(btm, "Emerg")), QStringList({"True", "False"}));
  EXPECT_EQ(Column(btm, Col(btm, "Index")), QStringList({"1", "2"}));
  EXPECT_EQ(Column(btm, Col(btm, "CL")), QStringList({"NA", "NA"}));
  // The session cell of the lower grid must match that of the clicked upper row, here row 1, which
  // shows that both grids are on the same session.
  EXPECT_EQ(btm.Cells(0, 1), top.Cells(0, 1));
  EXPECT_EQ(btm.ColCount(), PeriodYardDutySessionDAYList()->Count() + 30);
  for (const char* hidden : {"Emerg", "TchrNo", "IndexTotal", "IsEmergency", "OrderNo", "Category", "SubIndex"})
    EXPECT_EQ(btm.ColWidths(Col(btm, hidden)), 0) << hidden;
  // Period 2: BO, CY and DE are free, EX is available; the emergency teacher stays first.
  Click(TopRowOf("SC"));
  EXPECT_EQ(Column(btm, Col(btm, "Available Teacher")),
            QStringList({ex->NameListFormat() + " (Emerg)", bo->NameListFormat(), cy->NameListFormat(),
                         de->NameListFormat()}));
  RegD()->fDPReplacementsSortTeacherBtm = "3. Sort by Available Teacher";
  // Leaving out the last ten takes exactly ten columns away, from the session count plus 30 to the
  // session count plus 20. The emergency teacher is expected first under this sort as well.
  RegD()->fShowLast10 = false;
  ListDPAllocateTeacherReplacementsBtm(&btm);
  EXPECT_EQ(btm.ColCount(), PeriodYardDutySessionDAYList()->Count() + 20);
  EXPECT_EQ(Column(btm, Col(btm, "Available Teacher")).first(), ex->NameListFormat() + " (Emerg)");
}

TEST_F(ReplacementGrids, ChoosingNotRequiredAndDeletingKeepTheRecordsAndStatisticsInStep) {
  using namespace DPAllocateTeacherReplacementsUnit;
  AbsentAllDay(al);
  ListDPAllocateTeacherReplacementsTop(&top);
  Click(TopRowOf("MA"));
  // An assignment needs both selections: the upper row from the click and the lower row set here.
  // Passing false to sgDbClickTop assigns the teacher; passing true, as further down, deletes the
  // record.
  btm.SetRow(BtmRowOf(de->NameListFormat()));
  sgDbClickTop(false);
  TTeacherReplacementDO* taken =
      TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySessionAndClass(al, P(1), maths);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->fReplacementTeacher, de);
  // Load and count are in hundredths, so 100 is the one period shown as 1.00. The statistics must
  // already hold the same figure without a separate refresh by the caller.
  EXPECT_EQ(taken->fLoad, 100);
  EXPECT_EQ(taken->fCount, 100);
  EXPECT_EQ(TeacherStatistics()->GetTeachersCurrentCount("DE"), 100);
  const int row = TopRowOf("MA");
  EXPECT_EQ(top.Cells(ReplacementsTop::ReplacementTeacher, row), de->NameListFormat());
  EXPECT_EQ(top.Cells(ReplacementsTop::Count, row), "1.00");
  EXPECT_EQ(top.Cells(ReplacementsTop::RepId, row), taken->GetGuid());
  EXPECT_EQ(top.Row(), TopRowOf("SC"));  // on to the next row without a teacher
  // DE is taken at period 1 now.
  Click(TopRowOf("MA"));
  EXPECT_EQ(BtmRowOf(de->NameListFormat()), 0);

  // A count edit above the load raises the load; the statistics follow at once.
  EXPECT_TRUE(EditApply(ReplacementsTop::Count, TopRowOf("MA"), "1.50"));
  EXPECT_EQ(taken->fLoad, 150);
  EXPECT_EQ(TeacherStatistics()->GetTeachersCurrentCount("DE"), 150);

  // Not Required on the yard duty, then deleting the maths replacement.
  Click(TopRowOf("", duty->GetArea()->NameListFormat()));
  SetNotRequired();
  // The row is looked up again after the change and not reused. Not Required is a record of its
  // own, found by absent teacher and session, and not merely a text in the cell.
  const int yard = TopRowOf("", duty->GetArea()->NameListFormat());
  EXPECT_EQ(top.Cells(ReplacementsTop::ReplacementTeacher, yard), "Not Required");
  EXPECT_TRUE(TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySession(al, y));
  Click(TopRowOf("MA"));
  sgDbClickTop(true);
  EXPECT_FALSE(TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySessionAndClass(al, P(1), maths));
  // Deleting must also take back the edited count of 1.50 and not just the original 1.00, or a
  // remainder of 50 would stay in the statistics.
  EXPECT_EQ(TeacherStatistics()->GetTeachersCurrentCount("DE"), 0);
  EXPECT_EQ(top.Cells(ReplacementsTop::ReplacementTeacher, TopRowOf("MA")), "");
  // Not Required again on its row takes the record away (it has no note).
  Click(TopRowOf("", duty->GetArea()->NameListFormat()));
  SetNotRequired();
  EXPECT_FALSE(TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySession(al, y));
  EXPECT_EQ(top.Cells(ReplacementsTop::ReplacementTeacher, TopRowOf("", duty->GetArea()->NameListFormat())), "");
}

TEST_F(ReplacementGrids, TheDaysReplacementListShowsEachCoverInPeriodOrder) {
  using namespace DPAllocateTeacherReplacementsUnit;
  TAdvStringGrid list;
  // With no absence there is nothing to list and the grid holds only the word Nil. The same grid
  // object is filled again below, so each fill has to replace what the last one left.
  ListDRReplacementTeachers(&list, true, false, false, true, true, true, false);
  EXPECT_EQ(list.Cells(0, 0), "Nil");
  AbsentAllDay(al);
  ListDPAllocateTeacherReplacementsTop(&top);
  Click(TopRowOf("MA"));
  btm.SetRow(BtmRowOf(de->NameListFormat()));
  sgDbClickTop(false);
  Click(TopRowOf("", duty->GetArea()->NameListFormat()));
  SetNotRequired();

  ListDRReplacementTeachers(&list, true, false, false, true, true, true, false);
  QStringList headings;
  for (int col = 0; col < list.ColCount(); ++col) headings << list.Cells(col, 0);
  EXPECT_EQ(headings, QStringList({"Period", "Room/Area", "Class", "Roll Class", "Absent Teacher",
                                   "Replacement Teacher", "Absent Reason", "Load", "Count", "Notes"}));
  ASSERT_EQ(list.RowCount(), 5);
  EXPECT_EQ(Column(list, 2), QStringList({"MA", "SC", "", "EN"}));
  EXPECT_EQ(Column(list, 1)[2], duty->GetArea()->NameListFormat());
  // Uncovered lessons stay in the list with an empty teacher cell, so it also shows what is still
  // open. Not Required counts as an entry and has a count of 0.00.
  EXPECT_EQ(Column(list, 5), QStringList({de->NameListFormat(), "", "Not Required", ""}));
  EXPECT_EQ(Column(list, 6), QStringList(4, course->NameListFormat()));
  EXPECT_EQ(Column(list, 8), QStringList({"1.00", "0.0", "0.00", "0.0"}));  // no replacement: one decimal
  EXPECT_EQ(list.ColWidths(3), 0);  // roll classes hidden, not removed
  EXPECT_NE(list.Colors(1, 1), list.FixedColor());
  EXPECT_EQ(list.Colors(1, 2), list.FixedColor());  // period bands alternate
  EXPECT_NE(list.Colors(1, 3), list.FixedColor());

  // Teacher first, sorted by replacement teacher, without the optional columns.
  ListDRReplacementTeachers(&list, false, true, true, false, false, false, false);
  headings.clear();
  // The previous fill had ten columns and this one has six. Going through ColCount() also catches
  // columns left over from the wider layout.
  for (int col = 0; col < list.ColCount(); ++col) headings << list.Cells(col, 0);
  EXPECT_EQ(headings, QStringList({"Replacement Teacher", "Period", "Room/Area", "Class", "Roll Class",
                                   "Absent Teacher"}));
  EXPECT_EQ(list.ColWidths(4), 0);
  // Rows without a replacement have an empty key and come first in this sort.
  EXPECT_EQ(Column(list, 0).first(), "");
  EXPECT_TRUE(Column(list, 0).contains(de->NameListFormat()));
  EXPECT_NE(list.Colors(1, 2), list.FixedColor());  // no bands when sorted by teacher
}

TEST_F(ReplacementGrids, TheBulletinMessagesListEachSectionOrNil) {
  TAdvStringGrid list;
  ListDRBulletinMessageList(&list);
  EXPECT_EQ(list.Cells(0, 0), "Nil");
  // The two flags are opposite within each message and swapped between the messages, so exchanging
  // the two Yes/No columns cannot pass unnoticed.
  BulletinDOList->Add(new TBulletinDO(true, false, "Sport", "Boots", ""));
  BulletinDOList->Add(new TBulletinDO(false, true, "Choir", "Hall", ""));
  ListDRBulletinMessageList(&list);
  ASSERT_EQ(list.RowCount(), 3);
  EXPECT_EQ(list.Cells(4, 0), "Include in Bulletin");
  for (int col = 0; col < 5; ++col) {
    EXPECT_EQ(list.Cells(col, 1), QStringList({"1", "Sport", "Boots", "No", "Yes"})[col]);
    EXPECT_EQ(list.Cells(col, 2), QStringList({"2", "Choir", "Hall", "Yes", "No"})[col]);
  }
}

TEST_F(ReplacementGrids, TheLowerPaneMustShowTheRowsSession) {
  using namespace DPAllocateTeacherReplacementsUnit;
  AbsentAllDay(al);
  ListDPAllocateTeacherReplacementsTop(&top);
  Click(TopRowOf("MA"));
  // Offset 1 moves the lower grid on to period 2 while the upper selection stays on the period 1
  // lesson. Assigning now would pick somebody who is free at the wrong time.
  ListDPAllocateTeacherReplacementsBtm(&btm, 1, true);  // the next session
  btm.SetRow(1);
  // The answer is queued before the call because the message opens inside sgDbClickTop and has to
  // be answered there.
  Responder().Answer(mrOk);
  sgDbClickTop(false);
  ASSERT_EQ(Responder().Texts().size(), 1);
  EXPECT_EQ(Responder().Texts().first(), "The period displayed in the lower pane must be the same as the highlighted cell "
                                      "in the top pane before selecting a replacement teacher.");
  // The refusal must come before any record is made; the message alone would not show that.
  EXPECT_TRUE(TeacherReplacementDOList->IsEmpty());
}

TEST_F(ReplacementGrids, ATeacherAtACalendarActivityIsRefusedWithTheActivityNamed) {
  using namespace DPAllocateTeacherReplacementsUnit;
  auto* trip = new TTeacherActivityDO("Excursion", "EXC", nullptr, 1, "");
  OnDay(trip, TeacherActivityDOList, 1, {de}, {1});
  // The activity was added after the fixture had set up the teacher, so the change status is
  // cleared before the question is asked.
  de->ClearAllChangeStatus(true);
  Responder().Answer(mrOk);
  EXPECT_FALSE(ConfirmTeacherReplacement(de, P(1)));
  ASSERT_EQ(Responder().Texts().size(), 1);
  EXPECT_EQ(Responder().Texts().first(), "The teacher is at the calendar activity " + trip->NameListFormat() +
                                          " during this period.");
}

TEST_F(ReplacementGrids, TheSelectListOffersEmergencyTeachersAndPutsTheBusyAfterASeparator) {
  using namespace DPAllocateTeacherReplacementsUnit;
  AbsentAllDay(al);
  ListDPAllocateTeacherReplacementsTop(&top);
  Click(TopRowOf("MA"));
  QStringList offered;
  int format = 0;
  // This runs while the pick dialog is open inside SelectReplacement(). It copies the entries and
  // name format out through references to the locals above, then chooses entry 0, the available
  // emergency teacher. The cast holds only as long as the next dialog shown is the name pick form.
  Responder().AnswerWith([&](const TModalRequest& request) {
    auto& form = *static_cast<TNamePickF*>(request.form);
    offered = form.Entries();
    format = form.NameFormat();
    form.cbNamePickClick(0);
    return TModalReply{mrOk, false, {}};
  });
  SelectReplacement();
  // Period 1: EM is available, DE is free; EX, AL (absent), BO (teaching) and CY (on leave) are not.
  ASSERT_EQ(offered.size(), 7) << offered.join('|').toStdString();
  EXPECT_EQ(offered.mid(0, 3), QStringList({em->NameFormat(format) + "  (Emergency) (Available)", de->NameFormat(format),
                                            "   --- Not Available ---"}));
  EXPECT_EQ(offered[3], ex->NameFormat(format) + "  (Emergency) (Not Available)");
  EXPECT_EQ(offered[4], al->NameFormat(format) + "  (Absent own lesson)");
  EXPECT_EQ(offered[5], bo->NameFormat(format) + "  (Own lesson)");
  // Only the opening bracket is checked for CY, so the wording of the leave reason is left open.
  EXPECT_TRUE(offered[6].startsWith(cy->NameFormat(format) + "  (")) << offered[6].toStdString();
  const TTeacherReplacementDO* taken = TeacherReplacementObjFromAbsentTeacherAndPeriodYardDutySession(al, P(1));
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(taken->fReplacementTeacher, em);
  FreeNamePickF();
}

TEST_F(ReplacementGrids, SessionCaptionsCarryTheLoadOnlyWhenAsked) {
  P(1)->GetPeriod()->fLoad = 100;
  const QString name = P(1)->NameListFormat();
  // Relies on fIncludePeriodLoad being off at the start: the period already has a load, yet the
  // caption must be the bare name.
  EXPECT_EQ(PeriodYardDutyNameAndLoad(P(1)), name);
  RegD()->fIncludePeriodLoad = true;
  EXPECT_EQ(PeriodYardDutyNameAndLoad(P(1)), name + " (1.00)");
  EXPECT_EQ(PeriodYardDutyNameAndLoad(y), y->NameListFormat() + " (0.50)");
  TAdvStringGrid grid;
  grid.SetColCount(9);
  // The call sets the column count itself, replacing the 9 above with two leading columns plus one
  // for each session. Period 1 is thus in column 2, period 2 in column 3 and lunch in column 4.
  sgPeriodYardDutySessionTopRow(&grid, 2);
  EXPECT_EQ(grid.ColCount(), 2 + PeriodYardDutySessionDAYList()->Count());
  EXPECT_EQ(grid.Cells(4, 0), y->NameListFormat() + " (0.50)");  // lunch follows period 2
  grid.SetColCount(20);
  // Unlike the call before, this one leaves the column count as it finds it, so the caller must
  // have made enough columns.
  sgYardDutySessionTopRow(&grid, 1, 1);
  EXPECT_EQ(grid.ColCount(), 20);
  EXPECT_EQ(grid.Cells(1, 0), y->NameListFormat() + " (0.50)");
}

}  // namespace

namespace {

// On a 1280 x 800 screen the form has about 1,030 pixels beside the task tree. The supplementary list docks
// at the right of the grids, below the control strip: each control of the strip keeps its whole caption, the
// form asks for no more width than it has, and opening or closing the list leaves the grids where they are
// (a click that follows lands on the row it aims at).
TEST_F(ReplacementGrids, TheControlStripKeepsWholeCaptionsAndTheGridsStayWhenTheListOpens) {
  TDPReplacementsF form;
  form.resize(1030, 640);
  form.ShowForTask();
  ASSERT_NE(SuppListF, nullptr);
  SuppListF->hide();
  // Qt delivers layout changes as posted events, and handling one can post another. Several passes
  // let the geometry settle before it is measured; a single pass could read an old position.
  for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
  const QPoint topLeft = form.asgTopView->mapTo(&form, QPoint(0, 0));
  SuppListF->show();
  for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
  // This has to hold before the list is measured, because mapTo() needs the form to be an ancestor
  // of the widget.
  ASSERT_EQ(SuppListF->parentWidget(), form.pnlGrids);
  EXPECT_EQ(form.asgTopView->mapTo(&form, QPoint(0, 0)), topLeft);
  // The left edge of the docked list in form coordinates. The right edge of the upper grid may
  // touch it but not pass it, or the list would cover grid columns.
  const int free = SuppListF->mapTo(&form, QPoint(0, 0)).x();
  EXPECT_LT(free, form.width()) << "the list is docked inside the form";
  EXPECT_LE(form.asgTopView->mapTo(&form, QPoint(form.asgTopView->width(), 0)).x(), free);
  EXPECT_GE(SuppListF->mapTo(&form, QPoint(0, 0)).y(), form.pnlGrids->mapTo(&form, QPoint(0, 0)).y());
  EXPECT_LE(form.minimumSizeHint().width(), 1030);
  for (QWidget* control : std::initializer_list<QWidget*>{form.sbDisplay, form.SbPreviousPeriod, form.sbNextPeriod,
                                                           form.sbSamePeriod, form.cbSortColBtm, form.rgFacultyHighLight,
                                                           form.rbFaculty, form.rbFacultyGroup, form.lblLegend}) {
    const QString name = control == form.rbFaculty         ? "Faculty"
                         : control == form.rbFacultyGroup  ? "Faculty Group"
                         : control == form.rgFacultyHighLight ? "group"
                                                              : control->metaObject()->className();
    // A control narrower than its size hint would cut its caption. The next check is needed as
    // well, since a control can have its full width and still run past the right edge of the form.
    EXPECT_GE(control->width(), control->sizeHint().width()) << name.toStdString();
    EXPECT_LE(control->mapTo(&form, QPoint(control->width(), 0)).x(), form.width()) << name.toStdString();
  }
  // The position is compared again after closing, because a layout that holds still on opening may
  // still shift when the space is given back.
  SuppListF->hide();
  for (int pass = 0; pass < 3; ++pass) QApplication::processEvents();
  EXPECT_EQ(form.asgTopView->mapTo(&form, QPoint(0, 0)), topLeft);
  form.CloseForm();
}

}  // namespace
