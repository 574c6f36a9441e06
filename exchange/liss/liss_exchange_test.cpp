/*
 * Tests the LISS exchange at two levels. Some tests build a request with CreateXmlRequest and read
 * it back through TLissRequest, checking what the model turns into. The others run
 * LissImportExport against a loopback server with queued replies and check which methods were
 * posted, in what order, and what came back. Message boxes are answered by the scripted responder,
 * so an answer is queued before the step that shows one.
 */
#include "exchange/liss/liss_exchange.h"

#include <gtest/gtest.h>

#include "core/reg_core.h"
#include "exchange/export/export_unit.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_unit.h"
#include "exchange/liss/liss_client.h"
#include "exchange/liss/liss_server_for_tests.h"
#include "platform/client_data_set.h"
#include "testing/scripted_responder.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"
#include "ui/dialogs/marquee_progress_form.h"

namespace {

// Carries no fault and no record array. A Compass long call therefore accepts it, while an iWise
// direct call, which wants records, returns false on it.
const QByteArray kAcknowledged =
    "<methodResponse><params><param><value><boolean>1</boolean></value></param></params></methodResponse>";
// The faultString is the part the user gets to see, as the Compass fault test checks.
const QByteArray kFault =
    "<methodResponse><fault><value><struct><member><name>faultCode</name><value><int>4</int></value></member>"
    "<member><name>faultString</name><value><string>Bad class</string></value></member></struct></value></fault>"
    "</methodResponse>";

// Gives each test a fresh model, its own RegCore and a loopback server whose address is in the
// settings.
class LissExchange : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    RegCore = new TRegCore;
    RegCore->fLISSServerUrl = fServer.Url();
    RegCore->fLISSUserAgent = "Marlowick";
    RegCore->fLISSSchoolID = "S1";
    RegCore->fLISSVersion = "12302";
    RegCore->fLISSStartDAte = QDateTime(QDate(2026, 2, 2), QTime(0, 0));
    RegCore->fLISSEndDate = QDateTime(QDate(2026, 6, 26), QTime(0, 0));
    // The request-building tests never pass through LissImportExport, so the client is initialised
    // here as well. Tests that do go through it initialise the client again from RegCore.
    initialLISS("S1", "user", "pw", fServer.Url(), "Marlowick", "12302");
  }
  // Undoes the set-up with the base model last. RegCore is cleared after the delete because the
  // exchange code tests it for null; a stale pointer would pass that test.
  void TearDown() override {
    ADOTableWiz.reset();
    FreeMarqueeProgressF();
    delete RegCore;
    RegCore = nullptr;
    TModelTest::TearDown();
  }
  QStringList MethodsPosted() const {
    QStringList methods;
    for (const QByteArray& body : fServer.Bodies()) {
      // The 12 is the length of "<methodName>", so the cut starts right behind the tag. The server
      // keeps its bodies for the whole test, so the list also names calls made by earlier steps.
      const qsizetype at = body.indexOf("<methodName>") + 12;
      methods << QString::fromUtf8(body.mid(at, body.indexOf("</methodName>") - at));
    }
    return methods;
  }
  // The last constructor argument numbers the names from 1 in the order they are made, and that
  // number leads the course name sent: Science is made fourth and goes out as "4 Science1". The
  // list gets the pointer, so the caller has nothing to delete.
  TClassNameTD* Subject(const QString& name, const QString& code, const QString& suffix, TFacultyTD* faculty) {
    auto* className = new TClassNameTD(name, code + suffix, name, code, suffix, "", "", "", "", faculty,
                                       ClassNameList()->Count() + 1);
    ClassNameList()->Add(className);
    return className;
  }
  TLissLoopbackServer fServer;
};

// Seven classes go in and three records come out. The repeat of 7ALG, the two short codes of "Ar",
// the class without a faculty and the one with suffix "." drop out, while Science survives through
// its longer name.
TEST_F(LissExchange, ClassesAreSentOncePerCodeCourseTeacherAndFacultyWithALongEnoughCode) {
  TFacultyTD* maths = Faculty("Maths", "MA");
  TTeacherTD* al = Teacher("AL");
  TRollClassTD* rollClass = RollClass("7A");
  TClassGroupTD* group = ClassGroup(rollClass, 1, 3);
  Class(group, Subject("Year 7 Maths", "7MATH", "1", maths), al);
  TClassNameTD* shared = Subject("Algebra, Adv.", "7ALG", "2", maths);
  Class(group, shared, al);
  Class(ClassGroup(rollClass, 2, 3), shared, al);           // the same struct again: left out
  Class(group, Subject("Ar", "7A", "1", maths), al);         // "7A 1" and "Ar 1" are both too short
  Class(group, Subject("Science", "SC", "1", maths), al);    // "SC 1" is short: "Science 1" is sent
  Class(group, Subject("Drama", "7DRAM", "1", nullptr), al); // no faculty
  Class(group, Subject("Study", "7STUDY", ".", maths), al);  // suffix "."
  const TLissRequest request = TLissRequest::Read(CreateXmlRequest(mcPublishClasses));
  QStringList codes;
  // Code and course name are joined so one comparison covers content and order. The course name
  // loses spaces and punctuation: "Algebra, Adv." with number 2 and suffix 2 becomes "2
  // AlgebraAdv2".
  for (const auto& r : request.records) codes << r.value("ClassCode") + "|" + r.value("CourseName");
  EXPECT_EQ(codes, (QStringList{"7MATH 1|1 Year7Maths1", "7ALG 2|2 AlgebraAdv2", "Science 1|4 Science1"}));
  // Named parameters read back with their type in front, here int. The year agrees with the dates
  // given in SetUp.
  EXPECT_EQ(request.named.value("academicYear"), "int:2026");
  // Stops the test before records[0] is read from an empty list.
  ASSERT_FALSE(request.records.isEmpty());
  const auto& first = request.records[0];
  EXPECT_EQ(first.value("DefaultTeacher"), "AL");
  EXPECT_EQ(first.value("Faculty"), "Maths");
  EXPECT_EQ(first.value("StartDate"), "20260202T00:00:00");
  EXPECT_EQ(first.value("EndDate"), "20260626T00:00:00");
  EXPECT_EQ(first.value("PriorityInClash"), "9");
}

TEST_F(LissExchange, TimetableMembershipsRoomsAndBellTimesCarryTheModel) {
  // Two days of two periods, so items 0 and 1 belong to the first day and items 2 and 3 to the
  // second.
  MakeCycle(2, 2);
  PeriodList()->Item(0)->SetName("Period 1");
  PeriodList()->Item(1)->SetName("Period 2");
  PeriodList()->Item(2)->SetName("Period 1");  // the second day's names repeat the first day's
  PeriodList()->Item(3)->SetName("Period 2");
  TTeacherTD* al = Teacher("AL");
  TRoomTD* room = Room("R1");
  TClassGroupTD* group = ClassGroup(RollClass("7A"), 1, 2);
  TClassTD* english = Class(group, Subject("English", "7ENG", "1", nullptr), al, room);
  Class(ClassGroup(RollClass("7B"), 2, 2), Subject("History", "7HIS", "1", nullptr), al, room);
  MakeGroups();
  // Only the English group gets a period, on day 2. History stays unallocated, which is why the
  // timetable below has one record and its DayNumber is 2. MakeGroups has to run first, as
  // GetGroup is used here.
  group->GetGroup()->AllocatePeriod(Period(2, 1), true);
  TStudentTD* ann = Student("Ann", "7A");
  ann->AddClass(english, "C");
  // A duty at recess, before the first day's second period: the session stands for that period.
  auto* area = new TYardDutyAreaTD("Oval", "OV", "", 1, 1);
  YardDutyAreaList()->Add(area);
  auto* recess = new TYardDutySessionTD(PeriodList()->Item(1), true, 1, 1, "", "", "Recess");
  YardDutySessionList()->Add(recess);
  YardDutyList()->Add(new TYardDutyTD(recess, area, 20, ""));
  // Built last, once the period names, the session and the duty are in place.
  CreatePeriodYardDutySessionList();

  const TLissRequest timetable = TLissRequest::Read(CreateXmlRequest(mcPublishTimetable));
  ASSERT_EQ(timetable.records.size(), 1);
  EXPECT_EQ(timetable.records[0].value("DayNumber"), "2");
  EXPECT_EQ(timetable.records[0].value("ClassCode"), "7ENG 1");
  EXPECT_EQ(timetable.records[0].value("RoomId"), "1");
  EXPECT_EQ(timetable.records[0].value("RoomCode"), "R1");
  EXPECT_EQ(timetable.named.value("startDate"), "dateTime.iso8601:20260202T00:00:00");
  EXPECT_EQ(timetable.named.value("endDate"), "dateTime.iso8601:20260626T00:00:00");

  const TLissRequest memberships = TLissRequest::Read(CreateXmlRequest(mcPublishClassMemberships));
  ASSERT_EQ(memberships.records.size(), 1);
  EXPECT_EQ(memberships.records[0].value("StudentId"), "ANN");
  // The key ends in a space, and a lookup without it would not find the parameter.
  EXPECT_EQ(memberships.named.value("asAtDate "), "dateTime.iso8601:20260202T00:00:00");

  const TLissRequest rooms = TLissRequest::Read(CreateXmlRequest(mcPublishRooms));
  EXPECT_EQ(rooms.memberOrder, (QStringList{"RoomID", "RoomName", "RoomCode"}));

  // Building the bell times request shows a message, so its answer must be queued beforehand.
  Responder().Answer(mrOk);
  const TLissRequest bells = TLissRequest::Read(CreateXmlRequest(mcPublishBellTimes));
  QStringList sent;
  for (const auto& r : bells.records) sent << r.value("DayNumber") + " " + r.value("Period") + " " + r.value("DayName");
  // Four periods give two rows, since the second day's repeated names are not sent again. In the
  // second row the recess session's text takes the place of "Period 2".
  EXPECT_EQ(sent, (QStringList{"1 Day 1 Period 1 Period 1", "2 Day 1 Period 2 " + recess->DayAndSessionNameListFormat()}));
  // The message lists the same two names, separated by a carriage return and closed with a full
  // stop.
  EXPECT_EQ(Responder().LastText(), "Period 1\r" + recess->DayAndSessionNameListFormat() + ".");
}

TEST_F(LissExchange, IWiseExportsStopAtTheFirstAnswerWithoutRecords) {
  FileTypeExport = ftLISSiWise;
  EXPECT_TRUE(LissImportExport(false));  // nothing switched on: no call
  EXPECT_TRUE(fServer.Bodies().isEmpty());

  RegCore->fLISSPublishClasses = RegCore->fLISSPublishBellTimes = true;
  // The first call gets an answer without records, so the export fails there and the bell times
  // request is never posted.
  fServer.Reply(kAcknowledged);  // no record array
  EXPECT_FALSE(LissImportExport(false));
  EXPECT_EQ(MethodsPosted(), QStringList{"liss.publishClasses"});

  // In the daily module the daily data follows the switched-on calls.
  RegCore->fLISSPublishClasses = RegCore->fLISSPublishBellTimes = false;
  Project->SetModule(DOM);
  fServer.Reply(LissRecordsAnswer({{{"Result", "string", "ok"}}}));
  EXPECT_TRUE(LissImportExport(false));
  // publishClasses is still listed from the failed run above; this run added only
  // publishDailyData.
  EXPECT_EQ(MethodsPosted(), (QStringList{"liss.publishClasses", "liss.publishDailyData"}));
}

TEST_F(LissExchange, CompassExportsStopAtTheFirstFault) {
  FileTypeExport = ftLISSCompass;
  // One reply for each of the four long calls.
  for (int i = 0; i < 4; ++i) fServer.Reply(kAcknowledged);
  EXPECT_TRUE(LissImportExport(false));
  EXPECT_EQ(MethodsPosted(), (QStringList{"liss.publishClassMemberships", "liss.publishClasses",
                                          "liss.publishTimetable", "liss.publishRooms"}));

  fServer.Reply(kFault);
  Responder().Answer(mrOk);
  const int before = int(Responder().Texts().size());
  EXPECT_FALSE(LissImportExport(false));
  // Four calls from the good run plus one from this run: the fault on the memberships call kept
  // the other three from being sent.
  EXPECT_EQ(MethodsPosted().size(), 5);
  // Only texts shown after the count was taken are compared, so messages from the first run cannot
  // disturb the check.
  EXPECT_EQ(Responder().Texts().mid(before),
            QStringList{"The LISS Server responded with the following error\rBad class"});
}

TEST_F(LissExchange, CompassDailyExportWithoutPeriodTimesWarnsAndSendsOnlyTheDeltas) {
  Project->SetModule(DOM);
  CreateTimetableObjects(DOM);
  MakeCycle(1, 2);  // periods without times
  FileTypeExport = ftLISSCompass;
  // A single reply is enough, because the events call is skipped when the periods have no times.
  fServer.Reply(kAcknowledged);
  Responder().Answer(mrOk);
  // The warning does not turn the result false; the accepted deltas decide it.
  EXPECT_TRUE(LissImportExport(false));
  EXPECT_EQ(MethodsPosted(), QStringList{"liss.publishDailyDeltas"});
  EXPECT_TRUE(Responder().LastText().startsWith("WARNING: The system is unable to export absence or event data"));
  FreeTimetableObjects(DOM);
}

TEST_F(LissExchange, ImportsFetchTheRecordsOfTheModuleAndInformationType) {
  // The two Compass rows pair the module with an information type that asks for something else,
  // which shows that Compass goes by the module alone. The last row is a pair iWise has no call
  // for.
  const struct {
    TModule module;
    ImportUnit::TFileType type;
    ImportUnit::TInfoType info;
    const char* method;  // empty: no call, false
  } cases[] = {
      {SO, ImportUnit::ftLISSCompassImport, ImportUnit::itOptionsSO, "liss.getStudents"},
      {TD, ImportUnit::ftLISSCompassImport, ImportUnit::itRoomsTD, "liss.getTeachers"},
      {SO, ImportUnit::ftLISSiWiseImport, ImportUnit::itOptionsSO, "liss.getSubjects"},
      {TD, ImportUnit::ftLISSiWiseImport, ImportUnit::itRoomsTD, "liss.getRooms"},
      {TD, ImportUnit::ftLISSiWiseImport, ImportUnit::itClassNamesTD, ""},
  };
  for (const auto& c : cases) {
    Project->SetModule(c.module);
    FileTypeImport = c.type;
    InfoType = c.info;
    // Bodies pile up over the loop, so each case counts from where the previous one ended.
    const qsizetype before = fServer.Bodies().size();
    // A reply is queued only where a call is expected; an unused one could be taken by a later
    // case.
    if (*c.method) fServer.Reply(LissRecordsAnswer({{{"Code", "string", "A1"}}, {{"Code", "string", "B2"}}}));
    EXPECT_EQ(LissImportExport(true), bool(*c.method)) << c.method;
    EXPECT_EQ(fServer.Bodies().size() - before, *c.method ? 1 : 0) << c.method;
    // Without a call there is no new method or record table to look at.
    if (!*c.method) continue;
    EXPECT_EQ(MethodsPosted().last(), c.method);
    ASSERT_NE(LissRecords(), nullptr);
    EXPECT_EQ(LissRecords()->RecordCount(), 2);
  }
}

}  // namespace
