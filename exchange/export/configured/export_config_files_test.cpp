// The configured export files of the small export school: the lines of each kind, their final form, the
// non-flat files, the file names, and the Export run.
#include "exchange/export/configured/export_config_files.h"

#include <QFileDialog>
#include <gtest/gtest.h>

#include "core/student_set.h"
#include "exchange/export/configured/export_config.h"
#include "exchange/export/export_fixture_test.h"
#include "exchange/export/export_writer.h"
#include "testing/scripted_responder.h"

namespace {

QStringList Final(const TExportLines& ALines, bool AQuoted = false, int ADelimiter = 0) {
  return slCleanAndAddCommas(ALines.Lines(), AQuoted, ADelimiter);
}

using TBuilder = void (*)(TExportLines&, const QStringList&, const QList<int>&);

QStringList Rows(TBuilder ABuilder, const QStringList& AFields, QList<int> ANulls = {}) {
  while (ANulls.size() < AFields.size()) ANulls << 0;
  TExportLines lines;
  ABuilder(lines, AFields, ANulls);
  return Final(lines);
}

std::string Text(const QStringList& ALines) { return ALines.join(" | ").toStdString(); }

void AnswerFolder(const QString& AFolder) {
  Responder().AnswerWith([AFolder](const TModalRequest& ARequest) {
    auto* dialog = qobject_cast<QFileDialog*>(ARequest.form);
    if (dialog && !AFolder.isEmpty()) {
      dialog->setDirectory(AFolder);
      dialog->selectFile(AFolder);
    }
    TModalReply reply;
    reply.modalResult = AFolder.isEmpty() ? int(mrCancel) : int(mrOk);
    return reply;
  });
}

}  // namespace

class ConfiguredFiles : public TExportFixtureTest {
protected:
  void SetUp() override {
    TExportFixtureTest::SetUp();
    CreateObjects();
    InitialiseExportFileSpecs();
    slSettingNames = new QStringList{"Mine"};
    NoSettings = 1;
    SettingNumber = 1;
    SettingCurrent = "Mine";
    TEC::CreateFieldSettingObj();
  }
  void TearDown() override {
    DestroyObjects();
    TExportFixtureTest::TearDown();
  }
  // A student of roll class 7A (whose set the student list makes) and family name Smith.
  TStudentTD* AddStudent(const QString& ACode, const QString& ARollClass) {
    auto* s = new TStudentTD("Smith", "Jo", "", "", ACode, "", "", ARollClass, "", "", "", "", "", "", "", "", "",
                             StudentList()->Count() + 1);
    StudentList()->Add(s);
    return s;
  }
  void Include(int AKind, const QStringList& ALabels, const QList<int>& ANulls = {}) {
    TFieldSetting* setting = TEC::FindObjectFromNumber(AKind)->Setting(1);
    for (int i = 0; i < ALabels.size(); ++i) {
      TFieldRecord* record = setting->FieldRecordObjFromFieldName(ALabels[i]);
      ASSERT_NE(record, nullptr) << ALabels[i].toStdString();
      record->fOrderNo = i + 1;
      record->fNoNullFields = i < ANulls.size() ? ANulls[i] : 0;
    }
    setting->ResetNoFieldsIncluded();
    setting->SortList();
  }
};

TEST_F(ConfiguredFiles, StudentDetailsFollowTheStudentAndRollClassSelections) {
  TStudentTD* s1 = AddStudent("S1", "7A");
  ASSERT_NE(s1->GetRollClassSet(), nullptr);
  AddStudent("S2", "7B")->fIncluded = false;
  AddStudent("S3", "9Z");  // no such roll class
  AddStudent("S4", "7B");
  RollClassList()->ItemFromCode("7B")->fIncluded = true;
  const QStringList fields = {"Student Code", "Student Last Name"};
  TExportLines lines;
  slFillForStudentDetails(lines, fields, {0, 2});
  EXPECT_EQ(Final(lines, false, 2), QStringList({"S1|||Smith", "S4|||Smith"}));
  EXPECT_EQ(Final(lines, true, 0), QStringList({"\"S1\",\"\",\"\",\"Smith\"", "\"S4\",\"\",\"\",\"Smith\""}));
  EXPECT_EQ(Final(lines, false, 1).first(), "S1\t\t\tSmith");

  RollClassList()->ItemFromCode("7B")->fIncluded = false;
  EXPECT_EQ(Rows(slFillForStudentDetails, fields, {0, 2}), QStringList({"S1,,,Smith"}));
  // The export details answer first; the school's name comes from the settings.
  ExportOtherDetails.SpareFields[1] = "SCH01";
  EXPECT_EQ(Rows(slFillForStudentDetails, {"Export Spare Field 2", "Student Code", "Export Spare Field 3"}),
            QStringList({"SCH01,S1,"}));
}

TEST_F(ConfiguredFiles, StudentCoursesGiveOneLinePerClassExactDuplicatesOnceAndBlanksForMissingItems) {
  // Mia takes MA1 of 7A and MA1 of 7B.
  EXPECT_EQ(Rows(slFillForStudentCourses, {"Student Code", "Roll Class Code", "Class Code", "Teacher Code"}),
            QStringList({"S001,7A,MA1,BR", "S002,7A,MA1,BR", "S002,7B,MA1,WA"}));
  // The same values twice give one line.
  EXPECT_EQ(Rows(slFillForStudentCourses, {"Student Code", "Class Code"}), QStringList({"S001,MA1", "S002,MA1"}));
  // A class without a teacher: a single blank. Codes differing only in letter case stay two lines.
  fC3->SetTeacher(nullptr);
  auto* lowerCase = new TClassNameTD("Maths 1 lower", "ma1", "Mathematics", "MATH", "1", "", "", "", "", nullptr, 3);
  ClassNameList()->Add(lowerCase);
  fC3->SetClassName(lowerCase);
  EXPECT_EQ(Rows(slFillForStudentCourses, {"Student Code", "Class Code", "Teacher Code"}),
            QStringList({"S001,MA1,BR", "S002,MA1,BR", "S002,ma1, "}));
}

TEST_F(ConfiguredFiles, CombinedLabelsJoinTheirPartsIntoOneField) {
  const struct {
    const char* label;
    const char* value;
  } cases[] = {
      {"Roll Class Code + Class Code", "7AMA1"},
      {"Year Level + Class Code", " MA1"},  // no year level: its single blank stays, its comma goes
      {"Roll Class Name + Subject Name", "7AMathematics"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Rows(slFillForStudentCourses, {"Student Code", c.label}, {0, 3}).first(),
              QString("S001,") + c.value)
        << c.label;
  // "(+ band)" is a label of its own, answered by nothing: only its null fields.
  EXPECT_EQ(Rows(slFillForTimetable, {"Class Code", "Top Row (+ band)", "Day Number"}, {0, 2, 0}).first(), "MA1,,,1");
}

TEST_F(ConfiguredFiles, StudentTimetablesAndTimetableDetailsFollowTheLessonsOfEachPeriod) {
  // Allocation order: the 7A group (periods 1, 2 blanked, 4 with teacher NG), then the 7B group (3, 5).
  EXPECT_EQ(Text(Rows(slFillForStudentTimetable,
                       {"Student Code", "Day Number", "Period Number", "Class Code", "Teacher Code", "Room Code"})),
            Text({"S001,1,1,MA1,BR,SE", "S001,2,1,MA1,NG,SE", "S002,1,1,MA1,BR,SE", "S002,2,1,MA1,NG,SE",
                  "S002,1,3,MA1,WA,SE", "S002,2,2,MA1,WA,SE"}));
  // Period by period, every class of the included roll classes.
  RollClassList()->ItemFromCode("7A")->fIncluded = true;
  RollClassList()->ItemFromCode("7B")->fIncluded = true;
  EXPECT_EQ(Text(Rows(slFillForTimetable, {"Day Code", "Period Code", "Roll Class Code", "Class Code", "Teacher Code"})),
            Text({"MO,P1,7A,MA1,BR", "MO,P3,7B,MA1,WA", "MO,P3,7B,MA2,NG", "TU,P1,7A,MA1,NG", "TU,P2,7B,MA1,WA",
                  "TU,P2,7B,MA2,NG"}));
  RollClassList()->ItemFromCode("7B")->fIncluded = false;
  EXPECT_EQ(Rows(slFillForTimetable, {"Period Code", "Class Code"}), QStringList({"P1,MA1"}));
}

TEST_F(ConfiguredFiles, TeacherDutyLinesEndWithTheDutyAndUnavailabilitiesHaveNoLoad) {
  EXPECT_EQ(Rows(slFillForTeacherDuty, {"Teacher Code", "Classes*", "Load"}),
            QStringList({"BR,3.00,7A MA1 in SE", "NG,2.00,7B MA2 in LB", "WA,2.00,7B MA1 in SE"}));
  // A meeting line, then the not-at-school period with an empty load, not the meeting's.
  EXPECT_EQ(Rows(slFillForTeacherDuty, {"Teacher Code", "Meetings*", "Not at School (N)*", "Load"}),
            QStringList({"BR,1.00,Réunion", "BR,0.50,Planning", "NG,1.00,Réunion", "WA,1.00,Réunion",
                         "WA,,1,2,Not at school"}));
  fNgo->ListPeriodsUnavailableAdd(fPeriod[6], "Excursion", false);
  EXPECT_EQ(Rows(slFillForTeacherDuty, {"Teacher Code", "Yard Duty*", "Unavailable (U)*", "Unscheduled Duties*"}),
            QStringList({"NG,Boisko Białe", "NG,2,3,Excursion"}));
  // Without a duty field no teacher gives a line.
  EXPECT_TRUE(Rows(slFillForTeacherDuty, {"Teacher Code", "Load"}).isEmpty());
}

TEST_F(ConfiguredFiles, NonFlatFilesListEachRepeatedFieldOnce) {
  const struct {
    bool teachers;
    int type;
    const char* lines;
  } cases[] = {
      {true, 0, "BR,MA1 | NG,MA2,MA1 | WA,MA1"},
      {true, 1, "BR,7AMA1 | NG,7BMA2,7AMA1 | WA,7BMA1"},
      {false, 0, "S001,MA1 | S002,MA1 | S003"},
      {false, 1, "S001,7AMA1 | S002,7AMA1,7BMA1 | S003"},
  };
  for (const auto& c : cases) {
    TExportLines lines;
    if (c.teachers) slFillForTeacherNonFlatFiles(lines, c.type);
    else slFillForStudentNonFlatFiles(lines, c.type);
    EXPECT_EQ(Text(Final(lines)), c.lines) << c.teachers << c.type;
  }
  // Two teachers of one code with the same classes give one line.
  fWalesa->SetCode("BR");
  TExportLines lines;
  slFillForTeacherNonFlatFiles(lines, 0);
  EXPECT_EQ(Text(Final(lines)), "BR,MA1 | NG,MA2,MA1");
}

TEST_F(ConfiguredFiles, FileNamesAreCheckedAndNonFlatNamesGetTxt) {
  const struct {
    const char* name;
    bool valid;
  } names[] = {{"Staff.txt", true}, {"my file", true}, {"", false}, {"  ", false}, {"../out.txt", false},
               {"a/b.txt", false}, {"a\\b.txt", false}, {"..", false}, {"c:x", false}, {"x?.txt", false}};
  for (const auto& n : names) EXPECT_EQ(IfExportFileNameValid(n.name), n.valid) << n.name;
  EXPECT_EQ(NonFlatFileName("Staff"), "Staff.txt");
  EXPECT_EQ(NonFlatFileName("STAFF.TXT"), "STAFF.TXT");
  EXPECT_EQ(NonFlatFileName("staff.csv"), "staff.csv.txt");
}

TEST_F(ConfiguredFiles, ExportWritesTheNamedFilesAndKeepsTheChangedMark) {
  Include(5, {"Teacher Code", "Teacher Email"});
  Include(7, {"Class Code"});
  ECClassDetails->Setting(1)->fFileName = "../Classes.txt";
  ExportOtherDetails.TeacherNFF = "Staff";
  HasChanged = true;

  // A name that leaves the folder: said at once, nothing asked or written.
  Responder().Answer(mrOk);
  ExportFileCreate();
  ASSERT_EQ(Responder().Requests().size(), 1);
  EXPECT_TRUE(Responder().LastText().startsWith("The file name \"../Classes.txt\" cannot be used."));

  ECClassDetails->Setting(1)->fFileName = "Classes.txt";
  ECStudentDetails->Setting(1)->fDelimiter = 2;
  ECStudentDetails->Setting(1)->fInvertedCommas = false;
  AnswerFolder(fFolder);
  Responder().Answer(mrOk);
  Responder().Answer(mrOk);
  ExportFileCreate();
  const QString folder = QDir::toNativeSeparators(fFolder);
  EXPECT_EQ(Responder().Texts().mid(2), QStringList({"TeacherDetail.txt, Classes.txt saved to " + folder + ".",
                                                     "Non flat files Staff.txt saved to " + folder + "."}));
  EXPECT_EQ(ExportTestListing(fFolder), QStringList({"Classes.txt", "Staff.txt", "TeacherDetail.txt"}));
  EXPECT_EQ(ExportTestBytes(fFolder + "/Classes.txt"), "MA1\r\nMA2\r\n");
  EXPECT_EQ(ExportTestBytes(fFolder + "/Staff.txt"), "BR|MA1\r\nNG|MA2|MA1\r\nWA|MA1\r\n");
  EXPECT_TRUE(ExportTestBytes(fFolder + "/TeacherDetail.txt").startsWith("BR|\"Ann"));
  EXPECT_EQ(ExportOtherDetails.TeacherNFF, "Staff.txt");
  EXPECT_TRUE(HasChanged);

  // No folder chosen: nothing written, nothing said.
  const int asked = int(Responder().Requests().size());
  AnswerFolder(QString());
  ExportFileCreate();
  EXPECT_EQ(int(Responder().Requests().size()), asked + 1);
}
