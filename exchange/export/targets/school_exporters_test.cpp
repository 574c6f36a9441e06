// The school-system exporters' questions, their cancelled and refused answers, and their failures, over the
// export fixture; the files themselves are compared in the golden test.
#include <QDir>
#include <QFile>

#include "exchange/export/export_fixture_test.h"
#include "exchange/export/targets/eworkspace_export.h"
#include "exchange/export/targets/quilt_selection_export.h"
#include "exchange/export/targets/target_helpers.h"
#include "platform/client_data_set.h"
#include "platform/registry.h"
#include "testing/scripted_responder.h"
#include "testing/source_files.h"

TEST(SchoolExporters, CasesClassNumbersComeFromTheSuffix) {
  const struct {
    const char* Suffix;
    const char* Number;
  } cases[] = {{"01", "1"}, {"12", "12"}, {"B", "2"}, {"b", "28"}, {"0", "1"}, {"", "1"}, {"-", "1"}, {"3x", "55"}};
  for (const auto& c : cases) EXPECT_EQ(CasesClassNumber(c.Suffix), QString(c.Number)) << c.Suffix;
}

using SchoolExportersRun = TExportFixtureTest;

// A cancelled question ends the export as aborted, with no file written and nothing remembered.
TEST_F(SchoolExportersRun, ACancelledQuestionWritesNothing) {
  const struct {
    TFileType Kind;
    std::function<void()> Answers;
  } cases[] = {
      {ftCESA,
       [] {
         Responder().AnswerInput("1234");
         Responder().AnswerInputCancel();
         Responder().Answer(mrOk);  // "You must confirm ..."
       }},
      {ftDaisyEPlanner, [] { Responder().AnswerInputCancel(); }},
      {ftMyEDiary,
       [] {
         Responder().AnswerInput("Term 1");
         Responder().AnswerInput("1/02/2024");
         Responder().AnswerInputCancel();
         Responder().Answer(mrOk);  // "Export cancelled"
       }},
      {ftCanvas, [] { Responder().Answer(mrCancel); }},
      {ftSchoolBox,
       [] {
         Responder().AnswerInput("Main");
         Responder().AnswerInputCancel();
       }},
      {ftReadCloud, [] { Responder().AnswerInputCancel(); }},
      {ftiSAMS, [] { Responder().AnswerInputCancel(); }},
      {ftSeemis,
       [] {
         Responder().AnswerInput("Final Timetable");
         Responder().AnswerInputCancel();
         Responder().Answer(mrOk);  // "Export aborted"
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ExportKind(c.Kind).Name);
    ExportFolder = TestEnvironment::NewTempFolder();
    c.Answers();
    EXPECT_FALSE(ExportTestDispatch(c.Kind));
    EXPECT_EQ(Responder().PendingAnswers(), 0);
    EXPECT_TRUE(ExportTestListing(ExportFolder).isEmpty());
  }
  EXPECT_EQ(Responder().Texts().filter("You must confirm the School Number and School Year").size(), 1);
  for (const char* value :
       {"CESA School Number", "CESA School Year", "EDiary Export Semester", "Schoolbox Term Campus", "iSAMS SetCode"})
    EXPECT_EQ(ReadExportSetting(value, "unset"), "unset") << value;
}

// An end date before the start date is refused and asked again; only the start date is remembered, and the
// next export's end-date question starts from it.
TEST_F(SchoolExportersRun, MyEDiaryRefusesAnEndBeforeTheStart) {
  Responder().AnswerInput("Term 2");
  Responder().AnswerInput("15/04/2024");
  Responder().AnswerInput("1/04/2024");
  Responder().Answer(mrOk);
  Responder().AnswerInput("28/06/2024");
  ASSERT_TRUE(ExportTestDispatch(ftMyEDiary));
  EXPECT_TRUE(Responder().Texts().contains("The end date cannot be earlier than the start date."));
  EXPECT_EQ(ReadExportSetting("EDiary Export Semester"), "Term 2");
  EXPECT_EQ(ReadExportSetting("EDiary Start Date"), "2024-04-15");
  Responder().Reset();
  Responder().AnswerInput("Term 2");
  Responder().AnswerInput("16/04/2024");
  Responder().AnswerInputCancel();
  Responder().Answer(mrOk);
  EXPECT_FALSE(ExportTestDispatch(ftMyEDiary));
  EXPECT_EQ(Responder().Requests().at(1).inputValue, "15/4/24");
  EXPECT_EQ(Responder().Requests().at(2).inputValue, "16/4/24");  // the end follows a later start
}

// Schoolbox: a stored date that is no date offers today; a period time that is no time fails the export
// before any of the three files is written.
TEST_F(SchoolExportersRun, SchoolboxStartsFromTodayAndWritesAllOrNothing) {
  ExportClock() = [] { return QDateTime(QDate(2024, 3, 4), QTime(8, 30, 15)); };
  WriteExportSetting("Schoolbox Term Start Date", "not a date");
  fPeriod[3]->SetFinishTime(QStringLiteral("11:75"));
  for (const char* answer : {"Main", "Term 1", "", "12/04/2024", "1"}) {
    if (QByteArray(answer).isEmpty())
      Responder().AnswerWith([](const TModalRequest& ARequest) {
        EXPECT_EQ(ARequest.inputValue, "4/3/24");
        TModalReply reply;
        reply.modalResult = mrOk;
        reply.inputValue = ARequest.inputValue;
        return reply;
      });
    else
      Responder().AnswerInput(answer);
  }
  EXPECT_FALSE(ExportTestDispatch(ftSchoolBox));
  EXPECT_TRUE(ExportFailure.contains("11:75")) << ExportFailure.toStdString();
  EXPECT_TRUE(ExportTestListing(ExportFolder).isEmpty());
  ExportClock() = nullptr;
}

// A file that cannot be written ends the run with its name; the files before it stay, none after it is
// written.
TEST_F(SchoolExportersRun, AFileThatCannotBeWrittenEndsTheRun) {
  ASSERT_TRUE(QDir(ExportFolder).mkdir("Subjects.csv"));
  EXPECT_FALSE(ExportTestDispatch(ftAccelerus));
  EXPECT_TRUE(ExportFailure.startsWith("Could not write ")) << ExportFailure.toStdString();
  EXPECT_TRUE(ExportFailure.contains("Subjects.csv"));
  EXPECT_EQ(ExportTestListing(ExportFolder), QStringList({"Classes.csv"}));
}

// PASS writes a lesson with only a room; SEEMIS masks each day to the longest day's length.
TEST_F(SchoolExportersRun, PassKeepsARoomOnlyLessonAndSeemisMasksShortDays) {
  fC2->ListClassTeacherEditsAdd(fPeriod[3], TchrBlank, "");
  fC2->ListClassNameEditsAdd(fPeriod[3], ClssNmBlank, "");
  ASSERT_TRUE(ExportTestDispatch(ftPASS));
  QFile pass(ExportFolder + "/TBTRB.DAT");
  ASSERT_TRUE(pass.open(QIODevice::ReadOnly));
  const QByteArray written = pass.readAll();
  EXPECT_TRUE(written.contains(",3,,LB,\r\n")) << written.toStdString();
  EXPECT_TRUE(written.contains(",3,WA,SE,MA1\r\n"));

  DayList()->Item(1)->SetPeriods(2);
  Responder().AnswerInput("Final Timetable");
  Responder().AnswerInput("5/02/2024");
  ASSERT_TRUE(ExportTestDispatch(ftSeemis));
  QFile seemis(ExportFolder + "/SEEMIS.csv");
  ASSERT_TRUE(seemis.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = seemis.readAll().split('\n');
  ASSERT_GE(lines.size(), 5);
  EXPECT_EQ(lines.at(2), "2,3,pBpBp\r");
  EXPECT_EQ(lines.at(3), "Dy,MO,yyy\r");
  EXPECT_EQ(lines.at(4), "Dy,TU,yyn\r");
}

// A dataset's file: its field names, then each distinct record once, commas inside values as blanks, dates
// short, booleans as words; one without records still writes its header, over an older file of that name.
TEST_F(SchoolExportersRun, EWorkspaceDatasetFilesKeepTheirHeaderAndDropCommas) {
  TClientDataSet absences(QStringList{"Date", "Teacher", "Notes", "Absence Counted"});
  absences.AppendRecord({QDate(2024, 3, 4), "BR", "ill, at home", true});
  absences.AppendRecord({QDate(2024, 3, 4), "BR", "ill, at home", true});
  absences.AppendRecord({QDate(2024, 3, 5), "NG", "course", false});
  SaveDataSetCsv(absences, "Teacher Absences");
  TClientDataSet cancellations(QStringList{"Date", "Class Code"});
  QFile older(ExportFolder + "/Lesson Cancellations.csv");
  ASSERT_TRUE(older.open(QIODevice::WriteOnly));
  older.write("Date,Class Code\r\n1/1/24,OLD\r\n");
  older.close();
  SaveDataSetCsv(cancellations, "Lesson Cancellations");
  const auto bytes = [](const char* AName) {
    QFile file(ExportFolder + '/' + AName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  EXPECT_EQ(bytes("Teacher Absences.csv"),
            "Date,Teacher,Notes,Absence Counted\r\n4/3/24,BR,ill  at home,True\r\n5/3/24,NG,course,False\r\n");
  EXPECT_EQ(bytes("Lesson Cancellations.csv"), "Date,Class Code\r\n");
}

// The daily variant writes its five files from the daily file, each with its header line.
TEST_F(SchoolExportersRun, EWorkspaceFromTheDailyFileWritesItsFiveFiles) {
  const QString daily = ExportFolder + "/../sample.dof9";
  ASSERT_TRUE(QFile::copy(SourceTreeFile("testdata/daily/sample.dof9"), daily));
  Project->SetModule(DOM);
  Project->fFileDO = daily;
  EXPECT_TRUE(ExportTestDispatch(fteWorkspace)) << ExportFailure.toStdString();
  Project->SetModule(TD);
  EXPECT_EQ(ExportTestListing(ExportFolder), QStringList({"Absences base on Activites.csv", "Lesson Cancellations.csv", "Teacher Absences.csv",
                                                "Teacher Period Replacements.csv",
                                                "Teacher Yard Duty Session Replacements.csv"}));
  QFile replacements(ExportFolder + "/Teacher Period Replacements.csv");
  ASSERT_TRUE(replacements.open(QIODevice::ReadOnly));
  EXPECT_TRUE(replacements.readLine().startsWith("Date,Day No,Day Code,Period No,Period Code,Roll Class Code,Class Code"));
}

// Denbigh's year-level prefix: on, 7A's classes carry "12" before their class and subject codes and 7B's,
// without a year level, stay as they are; off, no code changes.
TEST_F(SchoolExportersRun, DenbighPutsTheYearLevelBeforeCodesWhenAsked) {
  auto* year12 = new TYearLevelTD("Year 12", "12", "", 1);
  YearLevelList()->Add(year12);
  RollClassList()->Item(0)->SetYearLevel(year12);
  const auto read = [](const QString& APath) {
    QFile file(APath);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
  };
  Responder().Answer(mrYes);
  ASSERT_TRUE(ExportTestDispatch(ftDenbigh));
  EXPECT_EQ(read(ExportFolder + "/StudentCourse.txt"), "\"S001\",\"12MA1\"\r\n\"S002\",\"12MA1\"\r\n\"S002\",\"MA1\"\r\n");
  EXPECT_EQ(read(ExportFolder + "/ClassDetails.csv"),
            "\"12MA1\",\"12MATH\",\"Mathematics\",\"12\",\"BR\",\"\"\r\n\"MA2\",\"MATH\",\"Mathematics\",\"\",\"NG\",\"\"\r\n");
  EXPECT_TRUE(read(ExportFolder + "/Timetable.txt").startsWith("\"12MA1\",\"1\",\"1\",\"SE\",\"BR\"\r\n"));
  Responder().Answer(mrNo);
  ASSERT_TRUE(ExportTestDispatch(ftDenbigh));
  EXPECT_FALSE(read(ExportFolder + "/StudentCourse.csv").contains("12MA1"));
}

// Accelerus names one teacher column per class of the class name with the most classes.
TEST_F(SchoolExportersRun, AccelerusAddsATeacherColumnPerSharedClass) {
  ClassGroupList()->Item(0)->AddClass(fWalesa, fLab, "", 1, 2, nullptr, ClassNameList()->Item(0));
  ASSERT_TRUE(ExportTestDispatch(ftAccelerus));
  QFile file(ExportFolder + "/Classes.csv");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  EXPECT_EQ(lines.at(0), "Class Code,Subject Code,Class Name,Teacher,Teacher 2,Teacher 3\r");
  EXPECT_EQ(lines.at(1).count(','), 5);
  EXPECT_EQ(lines.at(2), "MA2,MATH,Mathematics,NG\r");
}
