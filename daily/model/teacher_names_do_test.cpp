/*
 * Checks that emergency teachers who share a teacher's code are set aside and later restored, and
 * tests the duplicate names, edited settings and joined name texts. ProcessEmergencyTeachers moves
 * the clashing entries to EmergencyTeacherHideList, and ConsolidateEmergencyTeachers brings them
 * back from it. Listed shows the list as code=order number, so one comparison covers membership,
 * order and renumbering.
 */
#include "daily/model/teacher_names_do.h"

#include <gtest/gtest.h>

#include "daily/model/daily_model_fixture_test.h"
#include "daily/model/emergency_teacher_do.h"

namespace {

class TeacherListUpkeep : public TDailyDayTest {
protected:
  TEmergencyTeacherDO* Relief(const QString& code, const QString& name = QString()) {
    auto* teacher = new TEmergencyTeacherDO(code, "Sam", "", code, "", "", "", "", "", "", "", "", "", "", "", 0,
                                            EmergencyTeacherDOList->Count() + 1);
    // A null name keeps the one the constructor gave, while an empty one that is not null replaces
    // it; that is how Relief("ZB", "") gets a teacher without a name.
    if (!name.isNull()) teacher->SetName(name);
    EmergencyTeacherDOList->AddEmergencyTeacher(teacher);
    return teacher;
  }
  static QStringList Listed() {
    QStringList codes;
    for (int i = 0; i < EmergencyTeacherList()->Count(); ++i)
      codes << EmergencyTeacherList()->Item(i)->GetCode() + "=" + QString::number(EmergencyTeacherList()->Item(i)->GetOrderNo());
    return codes;
  }
};

TEST_F(TeacherListUpkeep, AnEmergencyTeacherWithATeachersCodeIsSetAsideAndComesBackInPlace) {
  Teacher("AL");
  Teacher("BO");
  // AL and BO stand second and fourth, so their return has to shift ZC and ZE to 3 and 5 instead
  // of just appending.
  for (const char* code : {"ZA", "AL", "ZC", "BO", "ZE"}) Relief(code);
  ProcessEmergencyTeachers();
  EXPECT_EQ(Listed(), (QStringList{"ZA=1", "ZC=2", "ZE=3"}));
  EXPECT_FALSE(EmergencyTeacherList()->IsEmergencyTeacher("AL"));
  EXPECT_EQ(EmergencyTeacherHideList->Count(), 2);
  ConsolidateEmergencyTeachers();
  EXPECT_EQ(Listed(), (QStringList{"ZA=1", "AL=2", "ZC=3", "BO=4", "ZE=5"}));
  EXPECT_EQ(EmergencyTeacherHideList->Count(), 0);
  EXPECT_TRUE(EmergencyTeacherList()->IsEmergencyTeacher("AL"));

  // One whose code was listed again meanwhile stays aside (and is freed with the hide list).
  ProcessEmergencyTeachers();
  // The new AL joins at the end as number 4. BO then returns to its old fourth place and pushes it
  // to 5, while the first AL finds its code taken.
  Relief("AL");
  ConsolidateEmergencyTeachers();
  EXPECT_EQ(Listed(), (QStringList{"ZA=1", "ZC=2", "ZE=3", "BO=4", "AL=5"}));
  EXPECT_EQ(EmergencyTeacherHideList->Count(), 1);
}

TEST_F(TeacherListUpkeep, DuplicateNamesAndEditedSettings) {
  TTeacherDO* al = Teacher("AL");
  TTeacherDO* bo = Teacher("BO");
  al->SetName("Kim Lee");
  bo->SetName("kim LEE");  // two teachers alike: not reported by the first test
  EXPECT_FALSE(IfDuplicateTeacherorEmergencyTeacherNames());
  // The text does report the teachers' pair, and only the second occurrence, in its own spelling.
  EXPECT_EQ(DuplicateTeacherorEmergencyTeacherNames(), "kim LEE");
  Relief("ZA", "Pat Ray");
  Relief("ZB", "");  // an empty name is no duplicate
  Relief("ZC", "");
  EXPECT_FALSE(IfDuplicateTeacherorEmergencyTeacherNames());
  // This differs from Pat Ray in case alone and clashes with an emergency teacher, not with a
  // teacher.
  Relief("ZD", "PAT ray");
  EXPECT_TRUE(IfDuplicateTeacherorEmergencyTeacherNames());
  Relief("ZE", "KIM lee");
  // The lines follow the list order, teachers first, so bo's name leads although the others were
  // added later.
  EXPECT_EQ(DuplicateTeacherorEmergencyTeacherNames(), "kim LEE\rPAT ray\rKIM lee");

  EXPECT_FALSE(TeacherListEdited());
  bo->fPriority = 90;
  EXPECT_TRUE(TeacherListEdited());
  bo->fPriority = 100;
  bo->fOverallLimit = -5;  // reads as no limit
  EXPECT_FALSE(TeacherListEdited());
  bo->fEligible = false;
  EXPECT_TRUE(TeacherListEdited());
}

TEST_F(TeacherListUpkeep, NameTextsGiveEachNameOnceWhateverItsCase) {
  TTeacherDO* al = Teacher("AL");
  TTeacherDO* cy = Teacher("CY");
  const QList<TTeacherDO*> three{al, Teacher("al"), cy};  // the same name and code in other letters
  EXPECT_EQ(TeacherNamesFromListOfTeachersDO(&three), al->NameListFormat() + "," + cy->NameListFormat());
  EXPECT_EQ(TeacherNamesFromListOfTeachersDO(nullptr), "");
  const QList<TRollClassTD*> rolls{RollClass("7A"), RollClass("7a"), RollClass("8B")};
  EXPECT_EQ(RollClassNamesFromListOfRollClasses(&rolls), "7A,8B");
}

}  // namespace
