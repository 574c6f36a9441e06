/*
 * Checks the two memo reports line by line against a small, hand-built day. The fixture sets up
 * lessons, absences and replacements once per test; a test then adds its own activities,
 * cancellations or RegD() settings and calls the report function, which returns its lines without
 * needing a memo widget. Expected text is put together from the model's own name and date
 * formatting, so the tests pin down wording, order and spacing rather than how a name is written.
 */
#include "daily/lists/day_reports_do.h"

#include <gtest/gtest.h>

#include "daily/lists/session_header_rows_do.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/calendar_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/daily_model_fixture_test.h"
#include "daily/model/day_activities_today_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/reg_d.h"
#include "daily/model/teacher_absence_do.h"
#include "daily/model/teacher_replacement_do.h"
#include "timetable/model/student_td.h"

namespace {

const QString CR(QChar(13));
// Must stay below CR: constants in one source file are initialised from top to bottom, and this
// one reads CR.
const QString Nil = "        Nil" + CR;
const QString In12(12, ' ');

// Day 1 of three periods: AL teaches maths at periods 1-3, BO art at period 1, DE science at periods
// 1-2. AL is away at periods 1 and 2 and BO at period 1; DE takes AL's maths at period 1, and AL's
// maths needs no cover at period 2.
class DayReports : public TDailyDayTest {
protected:
  // The order matters: lessons need the teachers, Build() needs the lessons, and the absences and
  // replacements are laid over the built day. The change statuses are cleared last, once
  // everything they could depend on is in place.
  void SetUp() override {
    TDailyDayTest::SetUp();
    al = Teacher("AL");
    bo = Teacher("BO");
    de = Teacher("DE");
    maths = Lesson(RollClass("7A"), "MA", al, {1, 2, 3});
    art = Lesson(RollClass("7B"), "AR", bo, {1});
    science = Lesson(RollClass("7C"), "SC", de, {1, 2});
    Build();
    auto* sick = new TAbsenceReasonDO("Sick", "SI", "", false, 1);
    AbsenceReasonDOList->Add(sick);
    for (int p : {1, 2}) al->AddAbsenceStatus(sick, P(p), 100, 0);
    bo->AddAbsenceStatus(sick, P(1), 100, 0);
    // DE already has science at period 1, so this replacement also produces the clash expected in
    // section 7.
    Replace(maths, al, de, 1);
    // No replacement teacher plus fNotRequired puts this lesson in section 5 instead of section 1.
    Replace(maths, al, nullptr, 2)->fNotRequired = true;
    for (TTeacherDO* teacher : {al, bo, de}) teacher->ClearAllChangeStatus(true);
    RegD()->fIncludeRollClasses = false;
  }
  QString Title(const char* AText) const {
    return QString::fromLatin1(AText) + TBaseName::NameOf(CalDO->ActiveDay()) + ": " +
           FormattedDateFromDate(CalDO->GetActiveDate()) + CR;
  }
  // The room is left empty because the fixture's lessons are expected without one, hence "Room ,
  // Teacher" in the text.
  static QString LessonLine(int period, const QString& name, const TTeacherTT* teacher) {
    return "        Period " + PeriodYardDutyNameAndLoad(P(period)) + ", Class " + name + ", Room , Teacher " +
           teacher->NameListFormat() + CR;
  }

  TTeacherDO *al = nullptr, *bo = nullptr, *de = nullptr;
  TClassTD *maths = nullptr, *art = nullptr, *science = nullptr;
};

TEST_F(DayReports, TheCheckReportHasItsTenSectionsInOrder) {
  auto* trip = new TStudentActivityDO("Trip", "TRIP", nullptr, nullptr, nullptr, false, false, false, false, false, 1, "");
  auto* band = new TStudentActivityDO("Band", "BAND", nullptr, nullptr, nullptr, false, false, false, false, false, 2, "");
  auto* ann = new TStudentTD("ANN", "ANN", "", "", "ANN", "", "", "", "", "", "", "", "", "", "", "", "", 1);
  StudentList()->Add(ann);
  // Both activities hold ANN at period 3, which gives section 10 its one line.
  OnDay(trip, StudentActivityDOList, 1, {}, {3})->_ListStudents = {ann};
  OnDay(band, StudentActivityDOList, 1, {}, {3})->_ListStudents = {ann};
  ClearDayActivityListForToday();

  // AL's maths is missing from section 1 because DE covers period 1, period 2 needs no cover and
  // AL is present at period 3. Only BO's art at period 1 is left open. A lone return separates the
  // sections, with none after the tenth.
  const QStringList expected = {
      Title("CHECK REPLACEMENTS FOR "),
      CR,
      "1. UNSUPERVISED LESSONS REQUIRING SUPERVISION" + CR,
      LessonLine(1, "AR", bo),
      CR,
      "2. STUDENT ACTIVITIES REQUIRING ADDITIONAL TEACHERS ASSIGNED" + CR,
      Nil,
      CR,
      "3. STUDENT ACTIVITIES REQUIRING ADDITIONAL ROOMS ASSIGNED" + CR,
      Nil,
      CR,
      "4. UNSUPERVISED YARD DUTIES REQUIRING SUPERVISION" + CR,
      Nil,
      CR,
      "5. UNSUPERVISED LESSONS NOT REQUIRING SUPERVISION" + CR,
      LessonLine(2, "MA", al),
      CR,
      "6. TEACHERS WITH UNUSED IN LIEU LOADS" + CR,
      Nil,
      CR,
      "7. TEACHER CLASHES CAUSED BY REPLACEMENTS" + CR,
      "        " + de->NameFormatFull() + " is timetabled for MA when taking SC in " + PeriodYardDutyNameAndLoad(P(1)) + CR,
      CR,
      "8. TEACHERS WHOSE (CYCLE OR OVERALL) REPLACEMENTS EXCEED THE LIMIT" + CR,
      Nil,
      CR,
      "9. ROOM CLASHES CAUSED BY ROOM CHANGES" + CR,
      Nil,
      CR,
      "10. STUDENTS SCHEDULED TO ATTEND TWO STUDENT ACTIVITIES AT ONCE" + CR,
      "        " + ann->NameFull() + " attends " + trip->NameListFormat() + " and " + band->NameListFormat() + " at " +
          PeriodYardDutyNameAndLoad(P(3)) + CR,
  };
  EXPECT_EQ(CheckLessonReplacementsLines(), expected);
}

TEST_F(DayReports, CancelledLessonsAreInNeitherSupervisionSection) {
  auto* wet = new TCancelReasonDO("Wet", "WE", "", 1);
  CancelReasonDOList->Add(wet);
  // Item() counts from 0, so Item(0) is period 1, where art lacks a teacher, and Item(1) below is
  // period 2, where maths needs no cover. Without the cancellations these would be the single
  // lines of sections 1 and 5.
  ClassCancellationDOList->Add(new TClassCancellationDO(art, PeriodList()->Item(0), wet, ""));
  ClassCancellationDOList->Add(new TClassCancellationDO(maths, PeriodList()->Item(1), wet, ""));
  const QStringList lines = CheckLessonReplacementsLines();
  const int one = lines.indexOf("1. UNSUPERVISED LESSONS REQUIRING SUPERVISION" + CR);
  const int five = lines.indexOf("5. UNSUPERVISED LESSONS NOT REQUIRING SUPERVISION" + CR);
  ASSERT_GE(one, 0);
  ASSERT_GE(five, 0);
  EXPECT_EQ(lines[one + 1], Nil);
  EXPECT_EQ(lines[five + 1], Nil);
}

TEST_F(DayReports, TheTeacherChangesReportGivesEachTeacherTheirBlocks) {
  auto* wet = new TCancelReasonDO("Wet", "WE", "", 1);
  CancelReasonDOList->Add(wet);
  // Science at period 2 is DE's own lesson, so the cancellation lands in the same teacher's blocks
  // as the replacement at period 1.
  ClassCancellationDOList->Add(new TClassCancellationDO(science, PeriodList()->Item(1), wet, ""));
  RegD()->fDRTeacherChangesLessonCancellations = true;
  RegD()->fIncludeCancellationReason = true;
  const QString heading = "Teacher: " + de->NameListFormat() + CR;
  // The cancellation comes before the replacement although its period is later, and DE's heading
  // is repeated for the second block.
  const QStringList expected = {
      Title("Teacher Changes on "),
      CR,
      heading,
      CR + "This class has been cancelled",
      In12 + "Period: " + P(2)->NameListFormat(),
      In12 + "Class: SC",
      In12 + "Room: ",
      In12 + "Cancellation Reason: Wet",
      CR,
      heading,
      "Please take this replacement class",
      In12 + "Period: " + PeriodYardDutyNameAndLoad(P(1)),
      In12 + "Class: MA",
      In12 + "Room: ",
      In12 + "Absent Teacher: " + al->NameListFormat(),
  };
  EXPECT_EQ(TeacherChangesLines(), expected);

  // Emergency teachers only: no teacher block is left.
  RegD()->fDRTeacherChangesEmergTeachersOnly = true;
  EXPECT_EQ(TeacherChangesLines(), QStringList{Title("Teacher Changes on ")});
}

TEST_F(DayReports, InItemModeEveryItemHasItsOwnHeading) {
  Replace(art, bo, de, 1);  // DE now takes two lessons at period 1
  de->ClearAllChangeStatus(true);
  RegD()->fDRShowComposites = true;
  for (int mode : {0, 2}) {
    RegD()->fDRTeacherChangesNewPage = mode;
    const QStringList lines = TeacherChangesLines();
    // DE has two replacement items in both modes; mode 0 puts them under one heading, mode 2 gives
    // two headings. The streamed mode shows which pass of the loop failed.
    EXPECT_EQ(lines.count("Teacher: " + de->NameListFormat() + CR), mode == 2 ? 2 : 1) << mode;
    EXPECT_EQ(lines.count("Please take this replacement class"), 2) << mode;
  }
}

}  // namespace
