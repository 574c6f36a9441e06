// The sample files as shipped, as a new user meets them: the timetable with its linked options file beside
// it, staffed within its teachers' limits and holding the timetable its save writes; the daily file's
// records on lessons the timetable has.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <pugixml.hpp>

#include "core/global_values.h"
#include "core/messages.h"
#include "exchange/publish/publish_timetable_form.h"

#include "daily/model/room_status_do.h"
#include "daily/model/teacher_availability_do.h"
#include "daily/model/teacher_do.h"
#include "daily/model/teacher_statistics_do.h"
#include "daily/file/teacher_statistics_load.h"
#include "files/xml/daily/daily_mapper.h"
#include "files/xml/daily/sample_daily_fixture_test.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "timetable/allocation/allocation_checker_test.h"
#include "timetable/allocation/allocation_driver.h"
#include "timetable/allocation/second_generation_prepare.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/lists/check_entries_td.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/period_yard_duty_session_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/staffing/auto_staff_tables.h"
#include "daily/model/period_yard_duty_session_do.h"
#include "timetable/model/group_list_td.h"
#include "timetable/screens/tp_roll_class_allocations_unit.h"
#include "timetable/screens/tr_publish_history_unit.h"
#include "ui/grid/second_form.h"

namespace {

QByteArray Bytes(const QString& APath) {
  QFile file(APath);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The "Timetable" records of a timetable file, each as its fields but the record's own identity, sorted.
QStringList TimetableRecords(const QString& APath) {
  pugi::xml_document document;
  if (!document.load_file(APath.toLocal8Bit().constData())) return {QStringLiteral("unreadable")};
  QStringList records;
  for (pugi::xml_node item : document.document_element().child("Timetables").children("Timetable")) {
    QStringList fields;
    for (pugi::xml_node field : item.children())
      if (QLatin1String(field.name()) != QLatin1String("TimetableID"))
        fields << QString::fromUtf8(field.name()) + "=" + QString::fromUtf8(field.child_value());
    records << fields.join(' ');
  }
  records.sort();
  return records;
}

// Every family of a timetable file, each record as its fields sorted, the records sorted; a record's own
// identity in "Timetables" and the time of the save left out.
QStringList Families(const QString& APath) {
  pugi::xml_document document;
  if (!document.load_file(APath.toLocal8Bit().constData())) return {QStringLiteral("unreadable")};
  QStringList lines;
  for (pugi::xml_node family : document.document_element().children()) {
    QStringList records;
    const auto fields = [](pugi::xml_node item) {
      QStringList out;
      for (pugi::xml_node field : item.children())
        if (QLatin1String(field.name()) != QLatin1String("TimetableID") &&
            QLatin1String(field.name()) != QLatin1String("DateModified"))
          out << QString::fromUtf8(field.name()) + "=" + QString::fromUtf8(field.child_value());
      return out.join(' ');
    };
    if (QLatin1String(family.name()) == QLatin1String("Settings"))
      records << fields(family);
    else
      for (pugi::xml_node item : family.children()) records << fields(item);
    records.sort();
    for (const QString& record : records) lines << QString::fromUtf8(family.name()) + ": " + record;
  }
  lines.sort();
  return lines;
}

// The sample timetable opened where it is shipped: its linked options file beside it.
class ShippedTimetable : public TSampleTaskTest {
protected:
  void SetUp() override {
    slNotesClear();
    TSampleTaskTest::SetUp();
  }
};

TEST_F(ShippedTimetable, TheLinkedOptionsFileIsTheOptionsSampleAndItsStudentsCount) {
  EXPECT_EQ(Bytes(SourceTreeFile("testdata/timetable/Options 2026.sof9")),
            Bytes(SourceTreeFile("testdata/options/sample.sof9")));
  ASSERT_EQ(StudentFileTDList->Count(), 1);
  EXPECT_TRUE(StudentFileTDList->Item(0)->fFilePresent);
  EXPECT_EQ(StudentFileTDList->LinkedStudentFilesStr(), "Students: 60 (Files: 1)");
  // Their classes can be changed: every student comes from the file present.
  for (TStudentTD* st : StudentTDList->Records()) EXPECT_TRUE(st->fFilePresent) << st->GetCode().toStdString();
  EXPECT_TRUE(slNotes == nullptr || slNotes->isEmpty()) << slNotes->join('\n').toStdString();
  // Its settings are the linked file's: the student spare-field caption read from it is the one stored.
  EXPECT_FALSE(TSaveTDControl::IfSaveSettings());
}

// Saved and opened again, the file keeps the students its linked file gives: it opens unchanged, and a
// student's class change is still a change.
TEST_F(ShippedTimetable, OnceSavedItOpensUnchangedAndAStudentsClassChangeIsAChange) {
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(TSaveTDControl::IfSave(), TTDSaveState::NoChanges);
  EXPECT_FALSE(TSaveTDControl::IfSaveStudentCopy());
  TStudentTD* student = StudentTDList->Item(0);
  ASSERT_FALSE(student->GetListClasses().isEmpty());
  student->RemoveClass(student->GetListClasses().first());
  EXPECT_TRUE(TSaveTDControl::IfSaveStudentCopy());
}

TEST_F(ShippedTimetable, NoTeacherExceedsALimitAndTheTimetableIsTheOneItsSaveWrites) {
  for (TTeacherTD* t : TeacherTDList->Records()) EXPECT_GT(t->GetLoadProposed(), 0) << t->GetCode().toStdString();
  EXPECT_FALSE(TeacherTDList->IfLimitsExceeded());
  const QStringList shipped = TimetableRecords(SourceTreeFile("testdata/timetable/sample.tdf9"));
  EXPECT_EQ(shipped.size(), 90);
  const QString saved = TestEnvironment::NewTempFolder() + "/saved.tdf9";
  Project->fFileTD = saved;
  ASSERT_TRUE(TSaveTDControl::SaveData(saved));
  EXPECT_EQ(TimetableRecords(saved).join('\n').toStdString(), shipped.join('\n').toStdString());
}

// As shipped, the sample is what its save writes (the linked file's students, loads, final loads, names), so
// it opens unchanged; its own check of the allocations finds nothing, its adjacent allocation kept.
TEST_F(ShippedTimetable, OpensUnchangedItsSaveWritesItAsShippedAndItsAllocationsPassTheirCheck) {
  EXPECT_EQ(TSaveTDControl::IfSave(), TTDSaveState::NoChanges);
  EXPECT_FALSE(TSaveTDControl::IfSaveStudentCopy());
  EXPECT_EQ(StudentTDList->Count(), 60);
  const QString saved = TestEnvironment::NewTempFolder() + "/saved.tdf9";
  Project->fFileTD = saved;
  ASSERT_TRUE(TSaveTDControl::SaveData(saved));
  const QStringList written = Families(saved), shipped = Families(SourceTreeFile("testdata/timetable/sample.tdf9"));
  for (const QString& line : written) EXPECT_TRUE(shipped.contains(line)) << "written: " << line.toStdString();
  for (const QString& line : shipped) EXPECT_TRUE(written.contains(line)) << "shipped: " << line.toStdString();

  ASSERT_EQ(AdjacentAllocationTDList->Count(), 1);
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  AllocationsSetup();
  QStringList report;
  CheckEntriesReport(report, false);
  ASSERT_TRUE(report.contains("ADJACENT ALLOCATION REQUIREMENTS (EXCEEDED WHEN NOT PERMITTED) OR NOT MET"));
  for (const QString& line : report)
    if (line.startsWith("      "))
      EXPECT_TRUE(line == "      Nil" || line.contains("To this point it is OK.")) << line.toStdString();
}

// The findings of the sample's own check of its allocations: its lines that are neither "Nil" nor "To this
// point it is OK.".
QStringList CheckAllocationsFindings() {
  EXPECT_TRUE(AnalysisTablesSetUp(false, false));
  AllocationsSetup();
  QStringList report, findings;
  CheckEntriesReport(report, false);
  EXPECT_TRUE(report.contains("ADJACENT ALLOCATION REQUIREMENTS (EXCEEDED WHEN NOT PERMITTED) OR NOT MET"));
  for (const QString& line : report)
    if (line.startsWith("      ") && line != "      Nil" && !line.contains("To this point it is OK.")) findings << line;
  FreeAnalysisTables();
  return findings;
}

// The automatic allocations sieved away and Auto Allocate run again to the end: the adjacent allocation
// keeps its double, its groups' allocations being placed by hand, which the run keeps; the check finds
// nothing.
TEST_F(ShippedTimetable, AfterAutoAllocateItsAllocationsStillPassTheirCheck) {
  for (bool ninePointOne : {true, false}) {
    SCOPED_TRACE(ninePointOne ? "9.1" : "first generation");
    ASSERT_TRUE(Open());
    NinePointOneTD = ninePointOne;
    RegT->fTPAutoAllocateTrials = false;
    Show(TPRollClassAllocations);
    QStringList all;
    for (TRollClassTD* rc : RollClassTDList->Records()) all << rc->GetCode();
    TPRollClassAllocationsUnit::SieveAllocations(false, false, false, false, true, all, 0);
    Show(TPAutoAllocate);
    QCheckBox** locked = GetHeader()->ChkSlot(1);
    ASSERT_TRUE(locked && *locked);
    (*locked)->setChecked(false);
    Responder().AnswerWith([](const TModalRequest&) {
      TModalReply reply;
      reply.modalResult = mrOk;
      return reply;
    });
    ASSERT_GE(sbList().Count(), 1);
    sbButtonClick(sbList().Items(0)->Tag());
    Responder().Reset();
    for (TGroupTD* group : GroupTDList->Records())
      for (TPeriodTD* period : PeriodTDList->Records())
        if (allocation_checking::Allocated(group->GetOrderNo(), period->GetOrderNo()) &&
            !group->IfPeriodAllocated(period))
          group->AllocatePeriod(period, false);
    if (ninePointOne) SecondGeneration::AutoClearV91();
    else FirstGeneration::AutoClear();
    FreeAnalysisTables();
    NinePointOneTD = false;
    int placed = 0;
    for (TGroupTD* group : GroupTDList->Records()) placed += group->_ListPeriodsAllocated.Count();
    ASSERT_EQ(placed, 85) << "the run is complete";
    const QStringList findings = CheckAllocationsFindings();
    EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
  }
}

// Published as a new user publishes it, straight after opening: no question to save it first.
TEST_F(ShippedTimetable, PublishesWithoutASaveQuestion) {
  const QString daily = TestEnvironment::NewTempFolder(), viewer = TestEnvironment::NewTempFolder();
  RegCore->fDOTimetableArchiveFolder = daily;
  RegCore->fQVDataFolder = viewer;
  PublishClock() = [] { return QDateTime(QDate(2025, 2, 3), QTime(8, 15, 0)); };
  GlobalBoolean = true;  // as the home page's "Publish Timetable" shows the task
  Show(TRPublishHistory);
  TRPublishHistoryUnit::ButtonsEnabled();
  Responder().Answer(mrOk);  // the start date
  Responder().Answer(mrOk);  // the report
  Click("Publish");
  const QStringList texts = Responder().Texts();
  GlobalBoolean = false;
  PublishClock() = nullptr;
  FreePublishTimetableForm();
  EXPECT_TRUE(texts.filter("you must first save").isEmpty()) << texts.join(" | ").toStdString();
  EXPECT_EQ(QDir(daily).entryList({"*.ptf9"}).size(), 1) << texts.join(" | ").toStdString();
  EXPECT_EQ(TSaveTDControl::IfSave(), TTDSaveState::NoChanges);
}

TEST_F(ShippedTimetable, AutoStaffStaffsTheSampleWithinItsFaculties) {
  ModalService::SetResponder(&Responder());
  TSecondDisplaySet second;
  Show(TPRollClassAllocations);
  QStringList messages;
  int forms = 0, proposed = 0;
  const auto answer = [&](const TModalRequest& r) {
    TModalReply reply;
    if (r.kind == TModalRequest::Kind::Form && r.form == SecondF) {
      ++forms;
      for (TClassTD* c : *ClassList()) proposed += ProposedTeacherNo(c->GetClassNo()) > 0;
      SecondF->done(mrOk);
      reply.modalResult = mrOk;
    } else if (r.kind == TModalRequest::Kind::Form) {
      reply.modalResult = mrCancel;
    } else {
      messages << r.text;
      // Remove the teachers of the faculties' classes, leave the yard duty, accept the staffing.
      reply.modalResult = r.text.contains("yard duties") ? mrNo : mrYes;
    }
    return reply;
  };
  for (int k = 0; k < 20; ++k) Responder().AnswerWith(answer);
  Click("AutoStaff");
  Responder().Reset();
  EXPECT_EQ(forms, 1) << messages.join(" | ").toStdString();
  EXPECT_GT(proposed, 0);
  for (const QString& text : messages) {
    EXPECT_FALSE(text.startsWith("The faculty ")) << text.toStdString();
    EXPECT_FALSE(text.contains("is excessive")) << text.toStdString();
  }
  for (TClassTD* c : *ClassList()) EXPECT_NE(c->GetTeacher(), nullptr) << c->GetClassNo();
  EXPECT_FALSE(TeacherTDList->IfLimitsExceeded());
}

// The sample daily file: Tuesday 6 January's records lie on 7A's lessons of that day.
class ShippedDaily : public TSampleDailyTest {
protected:
  static TPeriodYardDutySessionTD* Period(int ANumber) {
    for (TPeriodYardDutySessionTD* e : *PeriodYardDutySessionList())
      if (!e->GetYardDutySession() && e->GetPeriod()->GetPeriodNo() == ANumber && e->Day() == CalDO->ActiveDay())
        return e;
    return nullptr;
  }
};

TEST_F(ShippedDaily, SixJanuaryCreditsTheCancelledLessonAndMovesTheOtherAndT6ReachesItsLimit) {
  CalDO->AddRemoveCycleStartDate(true, Day(1, 5));
  ReloadTeacherStatistics(DODataModelMapper());
  // Monday 5 January: T6's replacements reach its cycle limit of 1.00.
  TTeacherDO* t6 = AsTeacherDO(TeacherList()->ItemFromCode("T6"));
  ASSERT_NE(t6, nullptr);
  EXPECT_EQ(t6->GetCycleLimit(), 100);
  EXPECT_TRUE(t6->IfCycleLimitReached());

  Responder().Answer(mrOk);  // the day's reminder
  ASSERT_TRUE(SetDateData(false, Day(1, 6)));
  TRollClassTD* roll = RollClassList()->ItemFromCode("7A");
  TClassTD* english = ClassObjFromRollClassAndClassCode(roll, "7ENG");
  TClassTD* maths = ClassObjFromRollClassAndClassCode(roll, "7MAT");
  ASSERT_TRUE(english && maths);
  // 7ENG at period 4: cancelled, with T1's credit for it.
  ASSERT_NE(Period(4), nullptr);
  EXPECT_TRUE(IsClassOnThisPeriod(english, Period(4)->GetPeriod()));
  EXPECT_EQ(RoomForTheDay(english, Period(4)), nullptr);
  EXPECT_NE(RoomForTheDay(english, Period(4), true), nullptr);
  TTeacherStatistics& stats = *TeacherStatistics();
  ASSERT_NE(stats.Teacher("T1"), nullptr);
  ASSERT_NE(stats.Teacher("T1")->DateOf(Day(1, 6)), nullptr);
  EXPECT_EQ(stats.Teacher("T1")->DateOf(Day(1, 6))->TaskCount(TTaskType::Cancellation), 1);
  // 7MAT at period 3: in room R5 for the day.
  ASSERT_NE(Period(3), nullptr);
  EXPECT_TRUE(IsClassOnThisPeriod(maths, Period(3)->GetPeriod()));
  ASSERT_NE(RoomForTheDay(maths, Period(3)), nullptr);
  EXPECT_EQ(RoomForTheDay(maths, Period(3))->GetCode(), "R5");
  EXPECT_NE(RoomStatusOf(RoomForTheDay(maths, Period(3)), Period(3)), nullptr);
}

// The daily sample's teachers carry the final loads the published timetable stores, which its save writes.
TEST_F(ShippedDaily, TeachersCarryTheFinalLoadsOfThePublishedTimetable) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_file(
      SourceTreeFile("testdata/daily/published/251220090000_260105_sample.ptf9").toLocal8Bit().constData()));
  int teachers = 0;
  for (pugi::xml_node item : document.document_element().child("Teachers").children("Teacher")) {
    const QString code = QString::fromUtf8(item.child_value("Code"));
    TTeacherDO* teacher = AsTeacherDO(TeacherList()->ItemFromCode(code));
    ASSERT_NE(teacher, nullptr) << code.toStdString();
    EXPECT_GT(teacher->fFinalLoad, 0) << code.toStdString();
    EXPECT_EQ(teacher->fFinalLoad, item.child("FinalLoad").text().as_int()) << code.toStdString();
    ++teachers;
  }
  EXPECT_EQ(teachers, 8);
}

}  // namespace
