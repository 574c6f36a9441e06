/*
 * Fills the picker for one task after another on the sample day and checks the captions, colours,
 * ticks and selection it ends up with. A test first changes the day, by moving a student,
 * cancelling a class or putting a code in gChangedTeachers, and then fills the list. Refill frees
 * the changed lists before filling, since they are built once and would keep the answer from
 * before the change. Which teachers count as changed is settled by a stub look-up, so teacher
 * marks do not depend on the real day's records.
 */
#include "viewers/version9/list_views_qv.h"

#include <gtest/gtest.h>

#include "core/grid_utils.h"
#include "daily/lists/cycle_timetables_do.h"
#include "daily/model/emergency_teacher_do.h"
#include "daily/model/teacher_do.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/room_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/teacher_td.h"
#include "viewers/version9/viewer_sample_day_fixture_test.h"

namespace {

// Kept outside the fixture because the look-up is a plain function pointer and cannot carry a test
// object with it.
QSet<QString> gChangedTeachers;  // codes the teacher look-up reports changed
bool TeacherChanges(TTeacherDO* ATeacher) { return gChangedTeachers.contains(ATeacher->fCode); }

class ListViewsQV : public TViewerSampleDayTest {
public:
  void SetUp() override {
    TViewerSampleDayTest::SetUp();
    // The set outlives each test object, so codes put in by an earlier test must go before the
    // next one fills a list.
    gChangedTeachers.clear();
    TChangeLookUpsQV lookUps;
    lookUps.IfTeacherChanges = TeacherChanges;
    SetChangeLookUpsQV(lookUps);
  }
  // A student of the class, none when it has none.
  static TStudentTD* StudentOf(const TClassTD* AClass) {
    // The first match in list order wins. The cast only satisfies the element type of the
    // student's class list; nothing is changed through the pointer.
    for (TBaseName* record : *StudentList()) {
      auto* student = static_cast<TStudentTD*>(record);
      if (student->GetListClasses().contains(const_cast<TClassTD*>(AClass))) return student;
    }
    return nullptr;
  }
  static void Refill(TTaskQV ATask) {
    FreeListViewStringLists();
    Task(ATask);
    FillListViewItems();
  }
};

TEST_F(ListViewsQV, CaptionsOfPeopleFollowTheNameFormat) {
  struct Case {
    int format;
    const char* caption;
  } cases[] = {{0, "F L"}, {1, "L F"}, {2, "F L / C"}, {3, "L F / C"}, {4, "C"}, {7, "C"}};
  // Formats 4 and 7 both expect "C": a number past the four known formats falls back to the bare
  // code.
  for (const Case& c : cases) EXPECT_EQ(PersonCaptionQV("F", "L", "C", c.format).toStdString(), c.caption) << c.format;
  // The picker's format reaches the list.
  const auto* teacher = static_cast<TTeacherTT*>(TeacherList()->Items(0));
  // Format 3 puts the family name first and the code last, so a caption that ignored
  // PickerNameFormat would fail here.
  PickerNameFormat = 3;
  Task(GRTeacherTimetable);
  FillListViewItemsTeachers(PickerItems());
  EXPECT_EQ(PickerItems().Item(0).fCaption,
            teacher->GetFamilyName() + " " + teacher->GetFirstName() + " / " + teacher->fCode.trimmed());
}

TEST_F(ListViewsQV, WithoutAnActiveDateNothingIsGreen) {
  // The changes are real but StartDay is not called, so what keeps every item black is the lack of
  // an active date, not a lack of changes.
  MoveStudent(static_cast<TStudentTD*>(StudentList()->Items(0)), nullptr, nullptr, PeriodList()->Item(0));
  gChangedTeachers.insert(TeacherList()->Items(0)->fCode);
  for (TTaskQV task : {GRTeacherTimetable, GRStudentTimetable, GRRoomTimetables, GRRollClassClassLists, GRClassLists}) {
    Refill(task);
    EXPECT_GT(PickerItems().Count(), 0) << int(task);
    EXPECT_TRUE(GreenCodes().isEmpty()) << int(task);
    EXPECT_FALSE(ChangedToday) << int(task);
    EXPECT_FALSE(PickerControls().fSelChangesPanelVisible) << int(task);
  }
}

TEST_F(ListViewsQV, TodaysChangesPaintTheirItemsGreen) {
  StartDay();
  const QList<TPeriodYardDutySessionTD*> periods = PeriodsToday();
  ASSERT_FALSE(periods.isEmpty());
  TPeriodYardDutySessionTD* first = periods.first();
  const QList<TClassTD*> classes = ClassesAt(first);
  ASSERT_FALSE(classes.isEmpty());
  TClassTD* cancelled = classes.first();
  Cancel(cancelled, first);
  TStudentTD* pupil = StudentOf(cancelled);
  ASSERT_TRUE(pupil);
  // The stub knows only the codes in the set, so the cancellation cannot colour the class's own
  // teacher and the teacher case below expects this one code.
  gChangedTeachers.insert(TeacherList()->Items(1)->fCode);

  Refill(GRStudentTimetable);
  EXPECT_TRUE(GreenCodes().contains(pupil->fCode.trimmed()));
  // Guards against painting the whole list: some students must stay black.
  EXPECT_LT(GreenCodes().size(), PickerItems().Count());
  EXPECT_TRUE(ChangedToday);
  EXPECT_TRUE(PickerControls().fSelChangesPanelVisible);

  // The timetabled room is the one expected to turn green, as a cancelled lesson has no room left
  // on the day.
  const TRoomTD* room = cancelled->RoomFromPeriod(first->GetPeriod());
  struct Case {
    TTaskQV task;
    QString green;
  } cases[] = {{GRTeacherTimetable, TeacherList()->Items(1)->fCode},
               {GRRoomTimetables, room->fCode},
               {GRRollClassClassLists, cancelled->GetClassGroup()->GetRollClass()->fCode},
               {GRClassLists, cancelled->ClassNameFromPeriod(first->GetPeriod())->fCode}};
  // The whole list of green codes is compared, so one green item too many fails just as a missing
  // one does.
  for (const Case& c : cases) {
    Refill(c.task);
    EXPECT_EQ(GreenCodes(), QStringList{c.green.trimmed()}) << int(c.task);
  }
  // Where green means nothing the list has no colours and no "Changes" panel.
  Refill(GRStudentTeachers);
  EXPECT_TRUE(GreenCodes().isEmpty());
  EXPECT_FALSE(PickerControls().fSelChangesPanelVisible);
}

TEST_F(ListViewsQV, ChangesOnlyListsTheGreenItemsAllChecked) {
  StartDay();
  for (int i : {0, 2}) gChangedTeachers.insert(TeacherList()->Items(i)->fCode);
  // Must be ticked before the filling, which is where the unchanged items are left out. It stays
  // ticked for the student lists below.
  PickerControls().fSelChangesChecked = true;
  Refill(GRTeacherClassLists);
  ASSERT_EQ(PickerItems().Count(), 2);
  for (int row = 0; row < 2; ++row) {
    EXPECT_EQ(PickerItems().Item(row).fColor, clGreenQV);
    EXPECT_TRUE(PickerItems().IsChecked(row));
  }
  // Students filter only in their timetable.
  MoveStudent(static_cast<TStudentTD*>(StudentList()->Items(3)), nullptr, nullptr, PeriodList()->Item(0));
  // The move names no class on either side, yet it is enough to count the student as changed, so
  // one item is left.
  Refill(GRStudentTimetable);
  EXPECT_EQ(PickerItems().Count(), 1);
  Refill(GRStudentTeachers);
  EXPECT_EQ(PickerItems().Count(), StudentList()->Count());
}

TEST_F(ListViewsQV, StudentMovedIntoAClassMarksItsTeacherOnlyInClassLists) {
  StartDay();
  TPeriodYardDutySessionTD* first = PeriodsToday().first();
  TClassTD* target = ClassesAt(first).first();
  auto* teacher = static_cast<TTeacherTD*>(target->TeacherFromPeriod(first->GetPeriod()));
  TStudentTD* mover = nullptr;
  for (TBaseName* record : *StudentList())
    if (!static_cast<TStudentTD*>(record)->GetListClasses().contains(target)) mover = static_cast<TStudentTD*>(record);
  // Null would mean that every student is already in the class and nobody could be moved into it.
  ASSERT_TRUE(mover);
  MoveStudent(mover, nullptr, target, first->GetPeriod());
  Refill(GRTeacherClassLists);
  EXPECT_EQ(GreenCodes(), QStringList{teacher->fCode.trimmed()});
  // The stub reports no teacher here, so only the attendance mark could colour one, and this task
  // does not use it.
  Refill(GRTeacherTimetable);
  EXPECT_TRUE(GreenCodes().isEmpty());
  // Built in the timetable first, the lists stay without the attendance mark.
  Task(GRTeacherClassLists);
  // Called directly, since Refill would free the lists and the mark would then appear.
  FillListViewItems();
  EXPECT_TRUE(GreenCodes().isEmpty());
}

TEST_F(ListViewsQV, EmptyEmergencyListSaysNoReplacements) {
  StartDay();
  // An emergency teacher is loaded but covers nothing, so the list is empty for want of work, not
  // for want of people.
  EmergencyTeacherQVList->Add(new TEmergencyTeacherDO("L", "F", "", "C", "", "", "", "", "", "", "", "", "", "", "", 0, 1));
  Refill(GREmergencyTeacherTimetable);
  EXPECT_EQ(PickerItems().Count(), 0);
  EXPECT_EQ(MainAsg()->Cells(0, 0), "No emergency teacher takes replacement classes, student activities or yard duties.");
}

TEST_F(ListViewsQV, DaysKeepTheirOrderAndMarkToday) {
  StartDay();
  // With the teacher sort on, days sorted like teachers would lose their timetable order and fail
  // below.
  SetSort(true, lsTeacherQV);
  gChangedTeachers.insert(TeacherList()->Items(0)->fCode);
  Refill(GRTeachersFree);
  ASSERT_EQ(PickerItems().Count(), DayList()->Count());
  for (int row = 0; row < DayList()->Count(); ++row) {
    const QString name = DayList()->Items(row)->NameFormat(PickerNameFormat);
    // The sample's active day is the first of the cycle, so row 0 alone carries the suffix.
    EXPECT_EQ(PickerItems().Item(row).fCaption, row == 0 ? name + "   (Today)" : name);
    EXPECT_EQ(PickerItems().Item(row).fColor, row == 0 ? clGreenQV : clBlack);
    EXPECT_FALSE(PickerItems().Item(row).fChecked == 1);
  }
  EXPECT_FALSE(PickerControls().fSelChangesPanelVisible);  // never for the free lists
  // Without a change today the day is marked but not green.
  gChangedTeachers.clear();
  Refill(GRTeachersFree);
  EXPECT_TRUE(GreenCodes().isEmpty());
}

TEST_F(ListViewsQV, CurrentRecordIsSelectedOrTheFirstBecomesCurrent) {
  Task(GRRoomTimetables);
  // Numbers count from 1 and Items from 0, so number 3 is Items(2).
  SetTheNumber(3, lnRoomQV);
  FillListViewItems();
  ASSERT_GE(PickerItems().Selected(), 0);
  EXPECT_EQ(PickerItems().Item(PickerItems().Selected()).fCode, RoomList()->Items(2)->fCode.trimmed());
  for (int row = 0; row < PickerItems().Count(); ++row) EXPECT_TRUE(PickerItems().IsChecked(row));
  // An excluded current room hands over to the first listed one.
  RoomList()->Items(2)->fIncluded = false;
  FillListViewItems();
  // Record 3 has no item any more, so nothing is selected in this filling, while the current
  // number moves to 1.
  EXPECT_EQ(PickerItems().Selected(), -1);
  EXPECT_EQ(GetTheNumber(lnRoomQV), 1);
  // Sorted when the kind's sort is on; the selection stays on its item.
  SetSort(true, lsroomQV);
  FillListViewItems();
  QStringList sorted = Captions();
  // The order ignores case, so the captions must be compared the same way here.
  std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  EXPECT_EQ(Captions(), sorted);
}

}  // namespace
