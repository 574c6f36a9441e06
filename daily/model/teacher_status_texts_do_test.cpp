#include <gtest/gtest.h>

#include "daily/model/activity_kinds_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/teacher_day_fixture_test.h"

namespace {

class TeacherStatusTexts : public TTeacherDayTest {
protected:
  // Compact and full text, from a change status built afresh.
  std::pair<QString, QString> Texts(TTeacherDO* teacher, TPeriodYardDutySessionTD* session, bool showCodes = true) {
    ClearActivityAndTeacherChangeStatus();
    return {teacher->TeacherStatusDOStr(false, showCodes, true, session, nullptr),
            teacher->TeacherStatusDOStr(true, showCodes, true, session, nullptr)};
  }
  using Texts_t = std::pair<QString, QString>;
};

TEST_F(TeacherStatusTexts, DutiesAndReplacementsInBothForms) {
  const QString oval = duty->GetArea()->NameListFormat();
  EXPECT_EQ(Texts(al, P(1)), Texts_t("L", "Lesson: MA"));
  EXPECT_EQ(Texts(al, y), Texts_t("Y", "Yard Area: " + oval));
  EXPECT_EQ(Texts(cy, P(2)), Texts_t("N", "Not at School"));
  EXPECT_EQ(Texts(de, P(1)), Texts_t("", ""));

  for (TPeriodYardDutySessionTD* session : {P(1), P(2), y}) al->AddAbsenceStatus(course, session, 100, 0);
  Replace(maths, al, de, 2);  // counted, in a free period
  Replace(maths, al, bo, 1);  // counted, beside BO's own lesson
  TeacherReplacementDOList->Add(new TTeacherReplacementDO(nullptr, duty, y, al, cy, "", "", "", "", 0, 0, 0, 0, false));
  EXPECT_EQ(Texts(de, P(2)), Texts_t("C", "Class replacement counted: MA"));
  EXPECT_EQ(Texts(cy, y), Texts_t("D", "Yard duty replacement not counted: " + oval));
  // Teaching and replacing at once: the code replaces "L"; the lessons taken come first, the replaced too.
  EXPECT_EQ(Texts(bo, P(1)), Texts_t("C", "Lesson: MA\rLesson: AR\rClass replacement counted: MA"));
  YardDutyCancellationDOList->Add(new TYardDutyCancellationDO(duty, wet, ""));
  EXPECT_EQ(Texts(cy, y), Texts_t("", "Yard duty cancelled: " + wet->NameListFormat()));
}

TEST_F(TeacherStatusTexts, AbsencesActivitiesAndCancellations) {
  auto* sick = new TAbsenceReasonDO("Sick", "SK", "", true, 2);
  AbsenceReasonDOList->Add(sick);
  al->AddAbsenceStatus(sick, P(1), 100, 100);
  const QString reason = sick->NameListFormat();
  EXPECT_EQ(Texts(al, P(1)), Texts_t("L " + reason + "  (1.00)", "Lesson: MA\rAbsence Reason: " + reason + "\rAbsent from MA"));
  EXPECT_EQ(Texts(al, P(1), false), Texts_t("L", "Lesson: MA"));  // no absence without the codes

  ClassCancellationDOList->Add(new TClassCancellationDO(maths, PeriodList()->Item(1), wet, ""));
  EXPECT_EQ(Texts(al, P(2)).second, "Lesson: MA\rLesson cancelled (" + wet->NameListFormat() + "): MA");

  // At a student activity that takes the lesson: the cancellation is said, no "Absent from".
  auto* trip = new TStudentActivityDO("Trip", "TRIP", course, wet, nullptr, true, false, false, true, false, 1, "");
  trip->_ListRollClasses = {maths->GetClassGroup()->GetRollClass()};
  OnDay(trip, StudentActivityDOList, 1, {bo}, {1});
  const QString full = Texts(bo, P(1)).second;
  EXPECT_EQ(full, "Lesson: AR\rStudent activity: " + trip->NameListFormat() + "\rAbsent from AR");
  const QString own = Texts(al, P(1)).second;
  EXPECT_TRUE(own.contains("Lesson cancelled for student activity " + wet->NameListFormat())) << own.toStdString();
  EXPECT_FALSE(own.contains("Absent from")) << own.toStdString();
  EXPECT_EQ(own.count(QChar('\n')), 0);  // lines are joined by a lone carriage return
}

}  // namespace
