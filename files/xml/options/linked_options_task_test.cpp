// The sample school's timetable and options file linked both ways: the timetable reads its linked options
// file's students, options, classes and class memberships; the options file reads its linked timetable.
#include <QFile>
#include <QSet>

#include "core/messages.h"
#include "core/the_number.h"
#include "files/xml/options/sample_options_fixture_test.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/option_so.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"
#include "testing/scripted_responder.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/teacher_td.h"

namespace {

// The sample timetable with the sample options file beside it under the name it links.
class LinkedOptionsTask : public testing::Test {
protected:
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(TD);
    RegT = new TRegT;
    const QString folder = TestEnvironment::NewTempFolder();
    fFile = folder + "/sample.tdf9";
    QFile::copy(SourceTreeFile("testdata/timetable/sample.tdf9"), fFile);
    QFile::setPermissions(fFile, QFile::ReadOwner | QFile::WriteOwner);
    QFile::copy(SourceTreeFile("testdata/options/sample.sof9"), folder + "/Options 2026.sof9");
    CreateObjectsTD();
    Project->fFileTD = fFile;
    ASSERT_TRUE(TReadTDControl::ReadData(fFile, false));
  }
  void TearDown() override {
    FreeObjectsTD();
    FreeTDDataModelMapper();
    FreeTheNumberObject();
    slNotesClear();
    delete RegT;
    RegT = nullptr;
    delete Project;
    Project = nullptr;
  }
  static QSet<QString> OClassCodes() {
    QSet<QString> codes;
    for (TStudentTD* st : StudentTDList->Records())
      for (TClassTD* c : st->_ListClassesO) codes << c->GetClassName()->GetCode();
    return codes;
  }

  QString fFile;
};

TEST_F(LinkedOptionsTask, TheTimetableTakesTheLinkedFilesStudentsOptionsAndClasses) {
  ASSERT_EQ(StudentFileTDList->Count(), 1);
  EXPECT_TRUE(StudentFileTDList->Item(0)->fFilePresent);
  EXPECT_EQ(StudentTDList->Count(), 60);  // from the linked file, not the timetable's own copy of 40
  EXPECT_EQ(OptionRwTDList->Count(), 12);
  // The linked file uses lines 1 to 3: their seven classes (two of Mathematics on line 2, of years 7 and 8).
  QStringList classes;
  for (TClassSO* c : RecordsAs<TClassSO>(ClassTDList)) classes << c->GetCode();
  classes.sort();
  EXPECT_EQ(classes, QStringList({"7ENG", "7MAT", "7SCI", "8MAT", "9ENG", "9HIS", "9SCI"}));
  for (TClassSO* c : RecordsAs<TClassSO>(ClassTDList)) EXPECT_LE(c->GetLine()->GetOrderNo(), 3);

  // 9HIS, which no class group teaches, is one of the timetable's class names: reading adds no second one.
  ASSERT_NE(ClassNameTDList->ItemFromCode("9HIS"), nullptr);
  EXPECT_EQ(ClassNameTDList->ItemFromCode("9HIS")->GetName(), "History");
  EXPECT_EQ(ClassNameTDList->Count(), 10);

  // The students hold the classes assigned to them, as options classes, and only those of lines 1 to 3.
  const QSet<QString> assigned = OClassCodes();
  EXPECT_FALSE(assigned.isEmpty());
  EXPECT_TRUE(assigned.contains("7ENG"));
  for (const QString& code : {"8MAT", "8SCI", "9MAT"}) EXPECT_FALSE(assigned.contains(code)) << code.toStdString();
  for (TClassTD* c : ClassListFromRollClassCodeAndClassNameCode("7A", "7ENG").Copy()) {
    EXPECT_EQ(c->GetTypeOf(), "O");
    EXPECT_TRUE(c->fStudentOptionsClass);
  }
}

TEST_F(LinkedOptionsTask, ReadingTheFilesAgainReplacesTheirCopyAndNotesTheClassCodeTheTimetableLacks) {
  const int students = StudentTDList->Count(), options = OptionRwTDList->Count(), classes = ClassTDList->Count();
  const int sub = OptionSbTDList->Count(), groups = OptionGrTDList->Count();
  const QSet<QString> assigned = OClassCodes();
  UpdateStudentFilesTD = true;
  slNotesClear();
  EXPECT_TRUE(ReadTD::UpdateStudentFiles());
  EXPECT_EQ(StudentTDList->Count(), students);
  EXPECT_EQ(OptionRwTDList->Count(), options);
  EXPECT_EQ(OptionSbTDList->Count(), sub);
  EXPECT_EQ(OptionGrTDList->Count(), groups);
  EXPECT_EQ(ClassTDList->Count(), classes);
  EXPECT_EQ(OClassCodes(), assigned);
  // The class name made at the first read is there now: the second read has nothing to note.
  EXPECT_TRUE(slNotes->isEmpty()) << slNotes->join('\n').toStdString();

  // Without the class name, the class code is noted as added.
  delete ClassNameTDList->Extract(ClassNameTDList->ItemFromCode("9HIS"));
  UpdateStudentFilesTD = true;
  EXPECT_TRUE(ReadTD::UpdateStudentFiles());
  ASSERT_EQ(slNotes->size(), 1);
  EXPECT_TRUE(slNotes->at(0).startsWith("Class code 9HIS has been specified in student file Options 2026.sof9 in roll "
                                        "class 9A but is not recorded in "))
      << slNotes->at(0).toStdString();
  EXPECT_TRUE(slNotes->at(0).endsWith(". 9HIS was added to " + BranchLabelFromTaskTD(TIClassNames)));
  // Named as the grid names it: the class's "A" is its place on the line, not the end of its code.
  const TClassNameTD* added = ClassNameTDList->ItemFromCode("9HIS");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->GetName(), "History");
  EXPECT_EQ(added->GetSubjectCode(), "9HIS");
  EXPECT_EQ(added->GetSuffix(), "");
}

TEST_F(LinkedOptionsTask, AFileThatCannotBeReadIsNamedAndTheOthersStillCount) {
  const QString broken = QFileInfo(fFile).dir().filePath("Options 2026.sof9");
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write("<StudentOptionsData><Students><Student>");
  file.close();
  slNotesClear();
  const qsizetype shown = Responder().Texts().size();
  EXPECT_FALSE(TReadSOControl::ReadStudentV9Files());
  EXPECT_EQ(Responder().Texts().size(), shown);  // the timetable's reader shows the outcome
  EXPECT_TRUE(slNotes->contains(QString::fromLatin1(kSOOpenError) + broken));
}

// The options file reads the timetable it links into the options module's own lists.
class LinkedTimetableOfOptions : public TSampleOptionsTest {};

TEST_F(LinkedTimetableOfOptions, TheStudentsGetTheirTimetableClassesAndTheTimetableModulesMapperStays) {
  // The timetable module's mapper, of a file it has open, is left as it was.
  Close();
  TTDDataModelMapper* own = &TDDataModelMapper();
  ASSERT_TRUE(Open(fFile));
  EXPECT_EQ(&TDDataModelMapper(), own);
  EXPECT_EQ(Project->GetFileSOTD(), fTimetable);
  ASSERT_NE(TeacherSOList, nullptr);
  EXPECT_EQ(TeacherSOList->Count(), 8);
  // Each student has the core classes the timetable's copy keeps for it, not its option lessons: the first
  // (of 7A, holding 7ENG and 7MAT by its options) 7SCI, the last (of 9B) 9ENG and 9MAT.
  TStudentSO* first = StudentSOList->Student(0);
  EXPECT_EQ(first->_ListClassesC.Count(), 1);
  EXPECT_EQ(StudentSOList->Student(59)->_ListClassesC.Count(), 2);
  FreeTDDataModelMapper();
}

TEST_F(LinkedTimetableOfOptions, ALinkedTimetableThatFailsIsUnlinkedAndTheFileStillOpens) {
  QFile timetable(fTimetable);
  ASSERT_TRUE(timetable.open(QIODevice::WriteOnly | QIODevice::Truncate));
  timetable.write("<TimetableDevelopmentData><Days>");
  timetable.close();
  Responder().Answer(mrOk);
  ASSERT_TRUE(Open(fFile));
  EXPECT_EQ(Responder().LastText(), "An error occurred when reading from the linked Timetable file " + fTimetable +
                                        ". The link has been removed.");
  EXPECT_TRUE(Project->GetFileSOTD().isEmpty());
  for (TStudentFileSO* f : RecordsAs<TStudentFileSO>(StudentFileSOList)) EXPECT_NE(f->fTypeOf, "T");
  EXPECT_EQ(OptionRwSOList->Count(), 12);
}

}  // namespace
