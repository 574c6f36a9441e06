/*
 * Checks the XML text of the daily LISS requests against a small teaching day built on the
 * TTeacherDayTest fixture. Each test adds students, activities, replacements or absences to the
 * model lists, has Built create one request, and compares the named parameters and the array's
 * structs. TLissRequest::Read turns the text into maps, so the checks look at values and not at
 * markup. The loopback server from the same header is not started here.
 */
#include "exchange/liss/liss_requests_do.h"

#include <gtest/gtest.h>

#include "core/reg_core.h"
#include "daily/model/activity_kinds_do.h"
#include "daily/model/cancellations_do.h"
#include "daily/model/change_status_do.h"
#include "daily/model/day_activities_today_do.h"
#include "daily/model/teacher_day_fixture_test.h"
#include "exchange/liss/liss_client.h"
#include "exchange/liss/liss_server_for_tests.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/student_td.h"

namespace {

class LissDailyRequests : public TTeacherDayTest {
protected:
  void SetUp() override {
    TTeacherDayTest::SetUp();
    initialLISS("S1", "user", "pw", "http://127.0.0.1:1/liss", "Marlowick", "12302");
  }
  // The code also serves as the name arguments. The last argument is taken before the Add, so the
  // first student in an empty list gets 1. The raw pointer goes into StudentList and is not
  // deleted here.
  TStudentTD* Student(const QString& code, TClassTD* lesson) {
    auto* student = new TStudentTD(code, code, "", "", code, "", "", "", "", "", "", "", "", "", "", "", "",
                                   StudentList()->Count() + 1);
    StudentList()->Add(student);
    student->AddClass(lesson, "C");
    return student;
  }
  // Resets the change status before each build, so a test can alter the model and build again
  // within the same body.
  static TLissRequest Built(TMethodCall AMethod) {
    ClearActivityAndTeacherChangeStatus();
    return TLissRequest::Read(CreateXmlRequest(AMethod));
  }
};

TEST_F(LissDailyRequests, ClassChangesSayWhoIsAwayAndTheSameForDailyDataAndMemberships) {
  TStudentTD* ann = Student("ANN", maths);
  TStudentTD* bob = Student("BOB", maths);
  Student("CY", art);
  ann->_ListAttendanceChanges = std::make_unique<TOwnedList<TStudentAttendanceChangeDO>>();
  // ANN leaves maths for art in the first period of the active date. BOB stays enrolled in maths
  // but is at the trip in that period, so maths loses two students for two different reasons.
  ann->_ListAttendanceChanges->Add(new TStudentAttendanceChangeDO(QDate(2027, 2, 1), maths, art, PeriodList()->Item(0)));
  auto* trip = new TStudentActivityDO("Trip", "TRIP", nullptr, nullptr, nullptr, false, false, false, false, false, 1, "");
  TDayActivityDO* tripDay = OnDay(trip, StudentActivityDOList, 1, {}, {1});
  tripDay->_ListStudents = {bob};
  UpdateClassStudentDODictionary();
  ClearDayActivityListForToday();

  // CY never appears in the result: a student who simply attends art is no class change.
  const TLissRequest data = Built(mcPublishDailyData);
  EXPECT_EQ(data.named.value("startDate"), "dateTime.iso8601:20270201T00:00:00");
  ASSERT_EQ(data.records.size(), 2);
  const struct {
    QString classCode, type, students, teacher;
  } expected[] = {
      {"MA ", "Event", "BOB", "AL"},       // at the trip and moved out: only the trip's students
      {"AR ", "Incursion", "ANN", "BO"},
  };
  for (int i = 0; i < 2; ++i) {
    const auto& r = data.records[i];
    EXPECT_EQ(r.value("ClassCode"), expected[i].classCode) << i;
    EXPECT_EQ(r.value("Type"), expected[i].type) << i;
    EXPECT_EQ(r.value("Students"), expected[i].students) << i;
    EXPECT_EQ(r.value("TeacherCodes"), expected[i].teacher) << i;
    EXPECT_EQ(r.value("Date"), "20270201T00:00:00") << i;
    EXPECT_EQ(r.value("Guid").size(), 34) << i;  // braces, no dashes
  }
  // The records are maps sorted by name, so the order in which the members were written can be
  // checked only through memberOrder.
  EXPECT_EQ(data.memberOrder, (QStringList{"Date", "Period", "StartTime", "EndTime", "ClassCode", "ClassName", "Type",
                                           "TeacherIds", "TeacherCodes", "Rooms", "Students", "Guid"}));

  // Without the trip, the student moved out makes an excursion of one code and no comma.
  tripDay->_ListStudents.clear();
  // The activities changed after the first build, so today's list is cleared again before the
  // second one.
  ClearDayActivityListForToday();
  TLissRequest memberships = Built(mcPublishClassMemberships);
  ASSERT_EQ(memberships.records.size(), 2);
  EXPECT_EQ(memberships.records[0].value("Type"), "Excursion");
  EXPECT_EQ(memberships.records[0].value("Students"), "ANN");
  TLissRequest again = Built(mcPublishDailyData);
  // The Guid members are taken out of both results, which leaves the contents that the two
  // requests must share.
  for (TLissRequest* r : {&memberships, &again})
    for (auto& record : r->records) record.remove("Guid");
  EXPECT_EQ(memberships.records, again.records);
  EXPECT_EQ(memberships.named, again.named);
}

TEST_F(LissDailyRequests, DeltasListCancellationsAndReplacementsWithTheirCover) {
  ClassCancellationDOList->Add(new TClassCancellationDO(maths, PeriodList()->Item(1), wet, ""));
  Replace(maths, al, de, 1, "Read chapter 2");
  // A duty replacement with no replacement teacher: AL's duty stays without cover.
  TeacherReplacementDOList->Add(new TTeacherReplacementDO(nullptr, duty, y, al, nullptr, "", "", "", "", 0, 0, 0, 0, true));
  const TLissRequest deltas = Built(mcPublishDailyDeltas);
  EXPECT_EQ(deltas.named.value("date1"), "dateTime.iso8601:20270201T00:00:00");
  EXPECT_EQ(deltas.named.value("date2"), "dateTime.iso8601:20270201T00:00:00");
  ASSERT_EQ(deltas.records.size(), 3);
  // The replacement comes first although the cancellation was added before it, so the records
  // follow their kind and not the order of the calls above. TeacherIds holds the code of the
  // teacher who takes the class, Replacing that of the teacher who is away.
  const auto& replacement = deltas.records[0];
  EXPECT_EQ(replacement.value("Replacing"), "AL");
  EXPECT_EQ(replacement.value("TeacherIds"), "DE");
  EXPECT_EQ(replacement.value("WorkInstructions"), "Read chapter 2");
  EXPECT_FALSE(replacement.contains("isCancelled"));
  const auto& cancellation = deltas.records[1];
  EXPECT_EQ(cancellation.value("isCancelled"), "1");
  EXPECT_EQ(cancellation.value("description"), "Wet");
  EXPECT_EQ(cancellation.value("TeacherIds"), "AL");
  EXPECT_EQ(cancellation.value("ClassName"), "MA");
  // From here on the name means the record and hides the fixture's duty, which was passed to
  // TTeacherReplacementDO above.
  const auto& duty = deltas.records[2];
  EXPECT_EQ(duty.value("Type"), "Duty");
  EXPECT_EQ(duty.value("ClassCode"), "OV");
  EXPECT_EQ(duty.value("TeacherIds"), "no-cover");
  EXPECT_EQ(duty.value("CoverType"), "extra");  // no replacement teacher
}

TEST_F(LissDailyRequests, AbsencesByReasonAndOnlyStudentEvents) {
  auto* sick = new TAbsenceReasonDO("Sick", "SK", "", true, 2);
  AbsenceReasonDOList->Add(sick);
  al->AddAbsenceStatus(sick, P(1), 100, 0);
  al->AddAbsenceStatus(course, P(2), 100, 0);
  auto* trip = new TStudentActivityDO("Trip", "TRIP", nullptr, nullptr, nullptr, false, false, false, false, false, 1, "");
  // The trip covers periods 1 and 2 and must come out as one event, from the start of the first at
  // 09:00 to the end of the second at 10:50.
  OnDay(trip, StudentActivityDOList, 1, {}, {1, 2});
  auto* meeting = new TTeacherActivityDO("Meeting", "MEET", nullptr, 1, "");
  // A teacher activity on the same day, which must not add a fourth record.
  OnDay(meeting, TeacherActivityDOList, 1, {bo}, {3});
  ClearDayActivityListForToday();
  const TLissRequest request = Built(mcPublishEventsAndAbsences);
  ASSERT_EQ(request.records.size(), 3);
  QStringList reasons;
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(request.records[i].value("who"), "AL");
    reasons << request.records[i].value("reasonCode");
  }
  // Sorted because the order of the two absences is not part of what is checked.
  reasons.sort();
  EXPECT_EQ(reasons, (QStringList{"CO", "SK"}));
  const auto& event = request.records[2];
  EXPECT_EQ(event.value("name"), "TRIP");
  EXPECT_EQ(event.value("type"), "Event");
  EXPECT_EQ(event.value("start"), "20270201T09:00:00");
  EXPECT_EQ(event.value("finish"), "20270201T10:50:00");
}

TEST_F(LissDailyRequests, TheDaysTimetableHasOneStructPerLessonOfEachTeacher) {
  Replace(maths, al, de, 1);  // a replacement goes with the deltas, not the timetable
  const TLissRequest request = Built(mcPublishTimetable);
  QStringList rows;
  for (const auto& r : request.records) rows << r.value("TeacherId") + "@" + r.value("DayNumber") + ":" + r.value("ClassCode");
  // Each row reads TeacherId@DayNumber:ClassCode. The teacher is an order number here, not a code
  // as in the deltas, and the blank after MA is the separator before an empty suffix.
  EXPECT_EQ(rows, (QStringList{"1@1:MA ", "1@2:MA ", "2@1:AR "}));  // DE teaches nothing and sends nothing
  EXPECT_EQ(request.named.value("academicYear"), "int:2027");
  EXPECT_EQ(request.named.value("createClassesFlag"), "boolean:0");
  EXPECT_EQ(request.named.value("startDate"), "dateTime.iso8601:20270201T00:00:00");
}

}  // namespace
