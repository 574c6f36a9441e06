// The daily parameter import from a version-8 daily file, into the open sample daily file.
#include "files/version8/import_parameters_do_v8.h"

#include <QCryptographicHash>

#include "daily/model/emergency_teacher_do.h"
#include "daily/model/file_lists_do.h"
#include "daily/model/reason_do.h"
#include "daily/model/teacher_do.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// Imports version-8 files copied into the test's folder and compares the open file's lists with
// the values expected from them. The digest, a SHA-256 of the whole file, is taken before and
// after the import to show that the source is only read; a file that cannot be opened gives an
// empty array. The second test covers the check on the number of days that a version-8 timetable
// must pass before it is linked.
QByteArray Digest(const QString& APath) {
  QFile file(APath);
  return file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
                                        : QByteArray();
}

}  // namespace

TEST_F(TSampleDailyTest, AVersionEightDailyFileGivesItsSixKindsOfParameters) {
  const QString dofx = fRoot.filePath("sample.dofx");
  Copy(SourceTreeFile("testdata/version8/sample.dofx"), dofx);
  const QByteArray before = Digest(dofx);
  // The order matters: the import returns the kinds it took in the order asked for, and the one it
  // cannot supply stands last, so the first six are the expected result.
  const QStringList kinds = {"Calendar Settings",  "Unsupervised Classes",     "Teacher Absence Reasons",
                             "Lesson Cancellation Reasons", "Teacher Details", "Emergency Teacher Details",
                             "Room Availability Reasons"};
  const int roomReasons = RoomAvailabilityReasonDOList->Count();
  // The import ends with a message about the refused emergency teacher, which needs this answer
  // queued beforehand.
  Responder().Answer(mrOk);
  const QStringList imported = ImportParametersDOV8(dofx, kinds);
  EXPECT_EQ(imported, kinds.mid(0, 6));  // version 8 has no room availability reasons
  EXPECT_EQ(RoomAvailabilityReasonDOList->Count(), roomReasons);
  EXPECT_EQ(Digest(dofx), before);

  // The calendar's first and last days are taken, a Saturday and a date before the calendar are not.
  EXPECT_EQ(CalDO->ListCycleStartDates(), QList<int>({46027, 46034, 46147}));

  // The counts are exact because the imported records take the place of those in the open file and
  // are not added to them.
  ASSERT_EQ(AbsenceReasonDOList->Count(), 2);
  EXPECT_EQ(AbsenceReasonDOList->Item(0)->GetCode(), "SK");
  EXPECT_EQ(AbsenceReasonDOList->Item(1)->GetName(), "Excursion");
  ASSERT_EQ(CancelReasonDOList->Count(), 1);
  EXPECT_EQ(CancelReasonDOList->Item(0)->GetCode(), "EXM");

  QStringList unsupervised;
  for (TClassTD* c : *UnsupervisedClassDOList) unsupervised << TBaseName::CodeOf(c->GetClassName());
  EXPECT_EQ(unsupervised, QStringList({"7ENG", "8MAT"}));

  // Limits stored as a tenth: a timetable teacher's are scaled, a previous teacher's are not.
  auto* t1 = AsTeacherDO(TeacherList()->ItemFromCode("T1"));
  ASSERT_NE(t1, nullptr);
  EXPECT_EQ(t1->fPhone, "5550 1001");
  EXPECT_EQ(t1->fPriority, 50);
  // The stored 3 becomes 30 here, whereas the same limit of the previous teacher OLD below stays
  // 3.
  EXPECT_EQ(t1->fCycleLimit, 30);
  EXPECT_EQ(t1->fUnCounted, 20);
  ASSERT_EQ(PreviousTeacherDOList->Count(), 1);
  // The list hands out a base type; the cast relies on its entries being TTeacherDO objects.
  auto* old = static_cast<TTeacherDO*>(PreviousTeacherDOList->Items(0));
  EXPECT_EQ(old->GetCode(), "OLD");
  EXPECT_EQ(old->fCycleLimit, 3);
  EXPECT_FALSE(old->fEligible);

  // The second "EM9" is refused and counted.
  ASSERT_EQ(EmergencyTeacherDOList->Count(), 2);
  EXPECT_EQ(EmergencyTeacherDOList->Item(0)->GetCode(), "EM9");
  EXPECT_EQ(EmergencyTeacherDOList->Item(0)->fPostcode, "3000");
  // A refused record does not stop the import, so EM8 is in the list beside the one EM9.
  EXPECT_EQ(EmergencyTeacherDOList->Item(1)->GetCode(), "EM8");
  EXPECT_EQ(Responder().LastText(),
            "1 emergency teacher was not imported as they had an identical code to an existing teacher.");
}

TEST_F(TSampleDailyTest, AVersionEightTimetableNeedsTheDailyFilesDays) {
  const QString school = fRoot.filePath("school.tdfx"), older = fRoot.filePath("older.tdfx");
  Copy(SourceTreeFile("testdata/version8/school.tdfx"), school);
  Copy(SourceTreeFile("testdata/version8/older.tdfx"), older);
  // The required number is a minimum: the school file has five days, so 5 passes and 6 fails.
  EXPECT_TRUE(IfSufficientDays(school, 5));  // exactly as many days
  EXPECT_FALSE(IfSufficientDays(school, 6));
  // A file that does not exist counts as having too few days, even when a single day is asked for.
  EXPECT_FALSE(IfSufficientDays(fRoot.filePath("missing.tdfx"), 1));
  EXPECT_TRUE(CheckTimetableFileDOV8(school));
  // The refusal shows a message, so its answer is queued first; the accepted file above needed
  // none.
  Responder().Answer(mrOk);
  EXPECT_FALSE(CheckTimetableFileDOV8(older));  // two days
  EXPECT_TRUE(Responder().LastText().startsWith(
      "This Dazer Ovurududo file cannot be linked to the nominated Timetable file because the number of days is less "
      "than the previous Timetable file.\r\rTo use"));
}
