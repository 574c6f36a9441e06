// The sample school exported as the user exports it: the aSchool set and Meeting.txt read back with the
// strict CSV reader, quick export of the stored kind, and the LISS kinds handed to Brackwell.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include "core/csv.h"
#include "core/system_services.h"
#include "exchange/export/export_kinds.h"
#include "exchange/export/export_unit.h"
#include "exchange/export/wizard_export_form.h"
#include "exchange/export/wizard_frame.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "platform/special_folders.h"
#include "testing/scripted_responder.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_period_lookups_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/student_period_classes_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "platform/xml/xml_document.h"
#include "timetable/model/room_td.h"

namespace {

QList<QStringList> ReadCsv(const QString& APath, bool AUtf8) {
  QFile file(APath);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << APath.toStdString();
  const QByteArray bytes = file.readAll();
  QList<QStringList> records;
  QString error;
  EXPECT_TRUE(CsvReadAll(AUtf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes), ',', records, &error))
      << error.toStdString();
  return records;
}

// Every question of the data check answered Yes, every message OK.
void AnswerEverything(int ACount) {
  for (int i = 0; i < ACount; ++i)
    Responder().AnswerWith([](const TModalRequest& ARequest) {
      TModalReply reply;
      reply.modalResult = ARequest.buttons & mbYes ? mrYes : mrOk;
      return reply;
    });
}

}  // namespace

class ExportTask : public TSampleTaskTest {
protected:
  void SetUp() override {
    TSampleTaskTest::SetUp();
    RegT->fStudentAutoCodeNotify = false;
    fFolder = TestEnvironment::NewTempFolder();
    ExportFolder = fFolder;
  }
  void TearDown() override {
    ExportHooks() = TExportHooks();
    Platform::OverrideSpecialFolder(Platform::TSpecialFolder::ProgramFolder, QString());
    TSampleTaskTest::TearDown();
  }
  QString fFolder;
};

TEST_F(ExportTask, TheASchoolFilesAndMeetingTxtReadBackRowForRow) {
  FileTypeExport = ftaSchool;
  ASSERT_TRUE(RunExportPasses()) << ExportFailure.toStdString();
  FileTypeExport = ftMeetingTxt;
  ASSERT_TRUE(RunExportPasses()) << ExportFailure.toStdString();

  // One row per student and period at which one of the student's classes has a lesson.
  int lessons = 0;
  for (TStudentTD* student : StudentList()->Records())
    for (TPeriodTD* period : PeriodList()->Records()) {
      bool taught = false;
      for (TClassTD* aClass : student->GetListClasses()) {
        TClassNameTD* name = aClass->GetClassGroup()->GetGroup()->IfPeriodAllocated(period)
                                 ? aClass->ClassNameFromPeriod(period)
                                 : nullptr;
        taught = taught || (name && name != ClssNmBlank);
      }
      lessons += taught;
    }
  ASSERT_GT(lessons, 0);
  const QList<QStringList> students = ReadCsv(fFolder + "/NStudTT.txt", true);
  ASSERT_EQ(students.size(), lessons + 1);
  EXPECT_EQ(students.first(), QStringList({"Student Name", "Student Code", "Day No", "Period No", "Class Code",
                                           "Teacher Code", "Room Code", "Roll Class Code", "Lesson Type"}));
  for (const QStringList& row : students) ASSERT_EQ(row.size(), 9);
  for (const char* name : {"NMeeting.txt", "NUnAvail.txt"}) EXPECT_TRUE(QFile::exists(fFolder + '/' + name)) << name;

  // The meeting of three teachers gives three rows that differ only in the teacher code.
  TMeetingTD* meeting = nullptr;
  for (TMeetingTD* m : MeetingList()->Records())
    if (m->GetPeriod() && TMeetingTD::GetListTeachers(m)->Count() == 3) meeting = m;
  ASSERT_NE(meeting, nullptr);
  QStringList codes;
  for (const QStringList& row : ReadCsv(fFolder + "/Meeting.txt", false))
    if (row.value(2) == meeting->GetName()) codes << row.value(3);
  QStringList teachers;
  for (TTeacherTD* teacher : *TMeetingTD::GetListTeachers(meeting)) teachers << teacher->GetCode();
  EXPECT_EQ(codes, teachers);
}

TEST_F(ExportTask, QuickExportRepeatsTheStoredKindIntoTheDefaultFolderAfterOfferingToSave) {
  const QString folder = TestEnvironment::NewTempFolder();
  RegCore->fDefaultExportFolder = folder;
  RegT->fQuickExport = QStringLiteral("Meeting.txt");
  int offers = 0;
  ExportHooks().SaveFileIfChanges = [&offers] { return ++offers > 0; };
  AnswerEverything(4);
  QuickExport();
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(Responder().LastText(), "Quick Export: Meeting.txt files exported to " + QDir::toNativeSeparators(folder) + ".");
  EXPECT_TRUE(QFile::exists(folder + "/Meeting.txt"));
  Responder().Reset();

  // Cancel at the offer to save ends the command.
  QFile::remove(folder + "/Meeting.txt");
  ExportHooks().SaveFileIfChanges = [] { return false; };
  QuickExport();
  EXPECT_FALSE(QFile::exists(folder + "/Meeting.txt"));
}

TEST_F(ExportTask, LissKindsStartBrackwellWithTheTablesArguments) {
  Platform::OverrideSpecialFolder(Platform::TSpecialFolder::ProgramFolder, fFolder);
  QFile script(fFolder + "/Brackwell1V0.exe");
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write("#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$(dirname \"$0\")/args.txt\"\n");
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  RegCore->fDefaultExportFolder = fFolder;
  const struct {
    QString Caption;
    QString Arguments;
  } cases[] = {
      {"Compass", "[-sms]\n[Compass]\n"},
      {"Wonde (LISS)", "[-sms]\n[wonde]\n[-usejson]\n"},
      {SaasyanCaption(), "[-sms]\n[Saasyan]\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Caption.toStdString());
    QFile::remove(fFolder + "/args.txt");
    RegT->fQuickExport = c.Caption;
    AnswerEverything(4);
    QuickExport();
    Responder().Reset();
    QFile args(fFolder + "/args.txt");
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(args.readAll()), "[-path]\n[" + fFile + "]\n" + c.Arguments);
  }
}

// The student timetable's look-up of a student's class at a period answers as the model's own look-up, for
// every student and period of the sample.
TEST_F(ExportTask, TheStudentPeriodLookupAnswersAsTheModelDoes) {
  TStudentPeriodClasses classes;
  int found = 0;
  for (TStudentTD* student : StudentList()->Records()) {
    classes.SetStudent(student);
    for (TPeriodTD* period : PeriodList()->Records()) {
      TClassTD* expected = ClassObjFromStudentAndPeriod(student, period);
      ASSERT_EQ(classes.ClassAt(period), expected) << student->GetCode().toStdString() << " " << period->GetOrderNo();
      found += expected != nullptr;
    }
  }
  EXPECT_GT(found, 0);
}

// "Canvas" chosen in the wizard and its question answered: its files, each read back by the strict reader
// with as many fields on every line as its header names. A file that cannot be written then ends the run
// with its name, and no file after it is written.
TEST_F(ExportTask, CanvasChosenInTheWizardWritesFilesThatReadBack) {
  Project->fFileTD = fFolder + "/sample.tdf9";
  RegCore->fDefaultExportFolder = fFolder;
  CreateWizardF(nullptr);
  CreateWizardExportF(WizardF);
  Responder().AnswerWith([&](const TModalRequest&) {
    QComboBox* list = WizardExportF->cbFTypeExport;
    list->setCurrentIndex(list->findText("Canvas"));
    WizardExportF->SpecifyFileTypeExport();
    const QString shots = qEnvironmentVariable("KESTRANE_SHOT_DIR");
    if (!shots.isEmpty()) WizardF->grab().save(QDir(shots).filePath("export-wizard-canvas.png"));
    WizardF->BtnNext->click();
    WizardF->BtnNext->click();  // Export
    TModalReply reply;
    reply.modalResult = mrCancel;
    return reply;
  });
  AnswerEverything(12);  // the data check, "Yes - Section per class", "Export completed. Close Wizard?"
  WizardShow(wtTDExport, 0);
  FreeWizardF();
  EXPECT_TRUE(Responder().Texts().contains("Export completed. Close Wizard?")) << Responder().Texts().join('|').toStdString();
  for (const char* name : {"enroll_students.csv", "enroll_teachers.csv", "courses.csv", "sections.csv"}) {
    SCOPED_TRACE(name);
    const QList<QStringList> records = ReadCsv(fFolder + '/' + name, false);
    ASSERT_GT(records.size(), 1);
    for (const QStringList& record : records) ASSERT_EQ(record.size(), records.first().size());
  }

  const QString folder = TestEnvironment::NewTempFolder();
  ExportFolder = folder;
  ASSERT_TRUE(QDir(folder).mkdir("enroll_teachers.csv"));
  Responder().Reset();
  Responder().Answer(mrYes);
  FileTypeExport = ftCanvas;
  EXPECT_FALSE(RunExportPasses());
  EXPECT_TRUE(ExportFailure.contains("enroll_teachers.csv")) << ExportFailure.toStdString();
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList({"enroll_students.csv"}));
}

// "Civica" chosen in the timetable export wizard writes one timetable message that loads again and lists
// every teacher, room and class name of the sample.
TEST_F(ExportTask, TheCivicaMessageFromTheWizardListsEveryTeacherRoomAndClass) {
  RegCore->fDefaultExportFolder = fFolder;
  CreateWizardF(nullptr);
  CreateWizardExportF(WizardF);
  Responder().AnswerWith([&](const TModalRequest&) {
    QComboBox* list = WizardExportF->cbFTypeExport;
    list->setCurrentIndex(list->findText("Civica"));
    WizardExportF->SpecifyFileTypeExport();
    WizardF->BtnNext->click();
    WizardF->BtnNext->click();  // Export
    TModalReply reply;
    reply.modalResult = mrCancel;
    return reply;
  });
  AnswerEverything(12);
  WizardShow(wtTDExport, 0);
  FreeWizardF();
  EXPECT_TRUE(Responder().Texts().contains("Export completed. Close Wizard?")) << Responder().Texts().join('\n').toStdString();
  Responder().Reset();  // the answers the run did not need

  TXMLDocument message;
  TXMLError error;
  ASSERT_TRUE(message.LoadFromFile(fFolder + "/RM IntegrisG2.xml", &error)) << error.Text().toStdString();
  const TXMLNode basic = message.DocumentElement().ChildNode("BasicData");
  const auto refIds = [](const TXMLNode& AList, const char* AItem) {
    QStringList ids;
    for (const TXMLNode item : AList.Items(AItem)) ids << item.Attribute("RefId");
    return ids;
  };
  QStringList teachers, rooms, classNames;
  for (TTeacherTD* teacher : TeacherList()->Records()) teachers << teacher->GetCode();
  for (TRoomTD* room : RoomList()->Records()) rooms << room->GetCode();
  for (TClassGroupTD* classGroup : ClassGroupList()->Records())
    for (TClassTD* aClass : *classGroup->GetListClasses())
      if (aClass->GetClassName() && !classNames.contains(aClass->GetClassName()->GetCode(), Qt::CaseInsensitive))
        classNames << aClass->GetClassName()->GetCode();
  ASSERT_FALSE(teachers.isEmpty() || rooms.isEmpty() || classNames.isEmpty());
  EXPECT_EQ(refIds(basic.ChildNode("TTTeacherList"), "TTTeacher"), teachers + QStringList{"n/s"});
  EXPECT_EQ(refIds(basic.ChildNode("TTRoomList"), "TTRoom"), rooms + QStringList{"n/s"});
  EXPECT_EQ(refIds(message.DocumentElement().ChildNode("Curriculum").ChildNode("TeachingGroupList"), "TeachingGroup"),
            classNames);
  EXPECT_GT(message.DocumentElement().ChildNode("Schedule").ChildNode("LessonList").ItemCount("Lesson"), 0);
}
