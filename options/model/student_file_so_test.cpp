#include "options/model/student_file_so.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "options/model/options_model_fixture_test.h"
#include "options/model/reg_s.h"

namespace {

class LinkedFiles : public TOptionsModelTest {
protected:
  QString Touch(const QString& name) {
    const QString path = fDir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
  }
  QString Path(const QString& name) const { return fDir.filePath(name); }
  QTemporaryDir fDir;
};

TEST_F(LinkedFiles, VersionEightNamesBecomeTheirTwinsWhereTheTwinsExist) {
  Touch("Y10.sof9");
  Touch("School.tdf9");
  struct Case { QString type, given, stored; bool linksTimetable; };
  const Case cases[] = {{"S", Path("Y10.sofx"), Path("Y10.sof9"), false},
                        {"P", Path("Y9.SOFX"), Path("Y9.SOFX"), false},
                        {"T", Path("Old.tdfx"), "", false},
                        {"T", Path("School.tdfx"), Path("School.tdf9"), true},
                        {"S", Path("Notes.txt"), Path("Notes.txt"), false}};
  for (const Case& c : cases) {
    Project->SetFileSOTD(QString());
    const TStudentFileSO file(c.type, c.given, "");
    EXPECT_EQ(file.GetFileName(), c.stored) << c.given.toStdString();
    EXPECT_EQ(Project->GetFileSOTD(), c.linksTimetable ? c.stored : QString()) << c.given.toStdString();
    EXPECT_FALSE(file.GetGuid().isEmpty());
  }
}

TEST_F(LinkedFiles, EachKindOfLinkIsAnsweredByItsOwnRule) {
  TStudentFileSOList& files = *StudentFileSOList;
  const QString first = Touch("First.tdf9"), second = Touch("Second.tdf9"), compare = Touch("Y10.sof9");
  EXPECT_TRUE(files.AddFile("T", first, ""));
  EXPECT_TRUE(files.AddFile("T", second, ""));
  EXPECT_TRUE(files.AddFile("T", Path("Gone.tdf9"), ""));
  EXPECT_FALSE(files.AddFile("T", first, ""));
  EXPECT_TRUE(files.AddFile("S", first, ""));  // the same path as another kind
  EXPECT_EQ(files.TimetableFile(), second);    // the last that exists
  Touch("Gone.tdf9");
  EXPECT_EQ(files.TimetableFile(), second);  // the first answer is kept

  EXPECT_EQ(files.NumberOfStudentCompareFile(), 0);
  EXPECT_TRUE(files.AddFile("S", compare, ""));
  EXPECT_EQ(files.NumberOfStudentCompareFile(), 1);
  EXPECT_EQ(files.StudentCompareFile(), "");
  EXPECT_EQ(files.SelectedStudentCompareFile(compare), compare);
  EXPECT_EQ(files.GetStudentCompareFile(), compare);
  EXPECT_EQ(files.GetStudentCompareFiles(), QStringList({first, compare}));
  EXPECT_EQ(files.SelectedStudentCompareFile(Path("Other.sof9")), "");
  EXPECT_EQ(files.StudentCompareFile(), "");

  EXPECT_TRUE(files.AddFile("P", Path("Missing.sof9"), ""));
  EXPECT_EQ(files.NumberOfLinkedPrerequisiteFiles(), 1);
  EXPECT_EQ(files.NoPrereqFiles(), 0);

  Project->SetFileSOTD(second);
  files.DeleteTimetableFiles();
  EXPECT_EQ(files.TimetableFile(), "");
  EXPECT_EQ(files.Count(), 3);
  EXPECT_EQ(Project->GetFileSOTD(), "");
  files.DeleteStudentCompareFile(compare);
  files.DeletePrerequisiteFile(Path("Missing.sof9"));
  EXPECT_EQ(files.Count(), 1);
  files.DeleteTimetableFiles();  // none left: the link is still cleared
  EXPECT_EQ(files.Count(), 1);
}

TEST_F(LinkedFiles, PrerequisiteFilesAreNamedByTheirVersionNineTwin) {
  Project->fFileSO = Path("Y11.sof9");
  StudentFileSOList->AddFile("P", "/elsewhere/Y10.sof9", "");
  EXPECT_TRUE(StudentFileSOList->IfPrereqFileLinked("y11.SOFX"));  // the open file, any folder
  EXPECT_TRUE(StudentFileSOList->IfPrereqFileLinked("y10.sof9"));
  EXPECT_FALSE(StudentFileSOList->IfPrereqFileLinked("Y10.sofx"));
  EXPECT_EQ(PrereqFileNameV9(Path("Y11.sofx")), Path("Y11.sof9"));
  EXPECT_EQ(PrereqFileNameV9("Y9.sofx"), "Y9.sofx");
  EXPECT_EQ(PrereqFileNameV9("Y9.txt"), "Y9.txt");
  const TPrerequisiteFile own(Path("Y11.sofx"));
  EXPECT_EQ(own.GetFileName(), Path("Y11.sof9"));
}

TEST_F(LinkedFiles, APrerequisiteOptionIsFoundByCodeByNameAndCodeAndByNameWhileNamesShow) {
  PrerequisiteFileList->Add(new TPrerequisiteFile("Y10.sof9"));
  TPrerequisiteFile* file = PrerequisiteFileList->First();
  file->ListOptionSbPrereq().Add(new TOptionSbPrereq(nullptr, "Chemistry", "CH", "", "Y10.sof9"));
  file->ListOptionSbPrereq().Add(new TOptionSbPrereq(nullptr, "Physics", "PH", "", "Y10.sof9"));
  EXPECT_TRUE(PrerequisiteFileList->GetChanged());
  const auto found = [&](const QString& text, const QString& fileName = "y10.SOF9") {
    const TOptionSbPrereq* p = PrerequisiteFileList->OptionSbPrereqObjFromOptionSbCodeAndFilename(text, fileName);
    return p ? p->fCode : QString("none");
  };
  RegS->fNameFormatAllTasks = "00000000";
  EXPECT_EQ(found("ph"), "PH");
  EXPECT_EQ(found("chemistry / ch"), "CH");
  EXPECT_EQ(found("Physics"), "none");
  EXPECT_EQ(found("PH", "Y9.sof9"), "none");
  EXPECT_EQ(found(""), "none");
  RegS->fNameFormatAllTasks = "10000000";
  EXPECT_EQ(found("Physics"), "PH");
}

}  // namespace
