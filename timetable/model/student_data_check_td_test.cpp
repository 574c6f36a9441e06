/*
 * Exercises the student-data check on small timetables built in memory, covering the written
 * report, the alert-only tests and the removal of students from classes. A test adds rows through
 * the fixture's helpers, calls one section or the whole check, and compares the lines in
 * slStudentFileCheck, the alert flag or the notes with exact text. The report, the notes, the
 * class list and the flag are globals, so order matters: a test clears the report before it runs a
 * section again, and sets the flag to a known value before it relies on a change.
 */
#include <QDir>
#include <QFile>
#include <memory>
#include <vector>

#include "core/base_name_list.h"
#include "core/messages.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "testing/test_environment.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/stage_checks_td.h"
#include "timetable/model/student_data_check_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/task_branches_td.h"

namespace {

class StudentDataCheck : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    fFolder = TestEnvironment::NewTempFolder();
    // The notes are global, so they are emptied before and after each test; the removal test
    // counts them exactly.
    slNotesClear();
  }
  void TearDown() override {
    // The list exists only if a test called ClassSO; deleting null does nothing. The reset to null
    // makes the next ClassSO create a new list instead of adding to the deleted one.
    delete ClassTDList;
    ClassTDList = nullptr;
    slNotesClear();
    TModelTest::TearDown();
  }
  // A linked options file; present unless said otherwise.
  TStudentFileTD* LinkFile(const QString& name, bool present = true) {
    const QString path = QDir(fFolder).filePath(name);
    // An empty file is enough, because the tests add the students and classes themselves. With
    // present false the record still holds the path but nothing is on disk, which is the
    // absent-file case.
    if (present) {
      QFile file(path);
      // EXPECT is used because gtest's ASSERT macros return without a value and cannot stand in a
      // function that returns a pointer.
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
    auto* record = new TStudentFileTD(path, "", "", "", StudentFileTDList->Count() + 1);
    StudentFileTDList->Add(record);
    return record;
  }
  TStudentTD* StudentOf(const QString& family, const QString& rollClass, const QString& yearLevel,
                        const TStudentFileTD* file) {
    auto* student = new TStudentTD(family, "Sam", "", "", family.toUpper(), "", "F", rollClass, yearLevel, "", "", "",
                                   "", "", "", "", "", StudentList()->Count() + 1);
    // The stored file name is what ties a student to a linked file; without a file it stays empty.
    student->fFileName = file ? file->fFileName : QString();
    StudentList()->Add(student);
    return student;
  }
  TClassSO* ClassSO(const QString& code, const QString& rollClass, const TStudentFileTD* file, TLineSO* line = nullptr) {
    if (!ClassTDList) ClassTDList = new TClassSOList;
    auto* c = new TClassSO(code, code, rollClass, "", "", "", "", "", nullptr, line, nullptr, 1, 0, 0, 0, 0, false);
    c->SetName(code);  // no option to name it after
    c->SetOrderNo(ClassTDList->Count() + 1);
    c->fFileName = file ? file->fFileName : QString();
    ClassTDList->Add(c);
    return c;
  }
  // The report may not exist yet when no section has written, and then counts as empty.
  QStringList Report() const { return slStudentFileCheck ? *slStudentFileCheck : QStringList(); }
  // The report lines from the heading up to the next empty line.
  QStringList Section(const QString& heading) const {
    const QStringList report = Report();
    QStringList lines;
    // A missing heading gives index -1, so the loop never starts and the result is an empty list,
    // which fails any comparison with expected lines. The blank line that ends a section is not
    // included.
    for (qsizetype i = report.indexOf(heading); i >= 0 && i < report.size() && !report.at(i).isEmpty(); ++i)
      lines << report.at(i);
    return lines;
  }
  QString FileLine(const TStudentFileTD* file) const { return "      File: " + FileNamePartOfLink(file->fFileName); }

  QString fFolder;
  // Classes hold only a plain pointer to this line; the fixture owns it and it outlives TearDown,
  // where the class list is deleted.
  std::unique_ptr<TLineSO> fLine = std::make_unique<TLineSO>("", "", 1, 0, 1, "");
};

// Findings directly under a heading are indented six spaces, those under a file line twelve. kTwo
// is built from kUnit, which is initialised first.
const QString kUnit = "      ", kTwo = kUnit + kUnit;

TEST_F(StudentDataCheck, NoFilesOrAnAbsentFileGiveOneLine) {
  // Starts raised, so the check below can tell an untouched flag from a lowered one.
  StudentCheckAlertActiveTD = true;
  CheckStudentFilesData();
  EXPECT_EQ(Report(), QStringList{"No student files have been linked."});
  CheckStudentFilesDataAlertOnly();
  EXPECT_TRUE(StudentCheckAlertActiveTD);  // left alone without files

  // Starts lowered, so the full check must raise it. One absent file among two is enough to
  // replace the whole report with a single line.
  StudentCheckAlertActiveTD = false;
  LinkFile("a.sof9");
  LinkFile("gone.sof9", false);
  CheckStudentFilesData();
  EXPECT_EQ(Report(), QStringList{"No data check is provided because one or more student files are absent (see " +
                                  BranchLabelFromTaskTD(TIStudentFiles) + ")."});
  EXPECT_TRUE(StudentCheckAlertActiveTD);
}

TEST_F(StudentDataCheck, YearLevelsGroupedByFile) {
  TStudentFileTD* a = LinkFile("a.sof9");
  TStudentFileTD* b = LinkFile("b.sof9");
  // Level 7 is the only one recorded, so Abel passes, while Bond and Cole (empty) and Dunn (9)
  // fail with two different messages. The file line is written once per file, not once per
  // student: file a has two findings under one line.
  YearLevelTDList->Add(new TYearLevelTD("7", "7", "", 1));
  StudentOf("Abel", "", "7", a);  // fine: its file's line comes before the next finding all the same
  TStudentTD* s2 = StudentOf("Bond", "", "", a);
  TStudentTD* s3 = StudentOf("Cole", "", "", a);
  TStudentTD* s4 = StudentOf("Dunn", "", "9", b);
  EXPECT_FALSE(CheckYearLevelInformationRecordedinTimetableFile());
  EXPECT_EQ(Section("YEAR LEVEL INFORMATION"),
            (QStringList{"YEAR LEVEL INFORMATION", FileLine(a), kTwo + s2->NameFull() + " with no Year Level recorded.",
                         kTwo + s3->NameFull() + " with no Year Level recorded.", FileLine(b),
                         kTwo + s4->NameFull() + " with Year Level 9 which is not recorded in timetable file."}));

  // The folder follows the file name when locations are shown.
  slStudentFileCheck->clear();
  RegT->fShowFileLocation = true;
  CheckYearLevelInformationRecordedinTimetableFile();
  // Index 3 is the first file line, directly below the section heading.
  EXPECT_EQ(Report().at(3), FileLine(a) + " (" + QDir(fFolder).path() + "/)");

  // Without year levels in the timetable the section passes.
  while (!YearLevelTDList->IsEmpty()) {
    // The first item is taken each time because the list shrinks; Remove is followed by an
    // explicit delete of the record.
    TYearLevelTD* yearLevel = YearLevelTDList->FirstItem();
    YearLevelTDList->Remove(yearLevel);
    delete yearLevel;
  }
  slStudentFileCheck->clear();
  // The same students that failed before now pass, since there is no recorded level to compare
  // theirs with.
  EXPECT_TRUE(CheckYearLevelInformationRecordedinTimetableFile());
  EXPECT_EQ(Report().last(), kUnit + "The timetable file has no Year Levels recorded");
}

TEST_F(StudentDataCheck, TwoClassesOfOneGroupNameTheStudent) {
  LinkFile("a.sof9");
  TRollClassTD* r = RollClass("7A");
  TClassGroupTD* g = ClassGroup(r, 1, 2);
  TClassNameTD* mat = ClassName("MAT");
  TClassTD* m1 = Class(g, mat);
  TClassTD* m2 = Class(g, mat);
  TClassTD* eng = Class(g, ClassName("ENG"));
  MakeGroups();
  const QString heading = "STUDENT TAKING TWO CLASSES IN THE SAME GROUP (" + BranchLabelFromTaskTD(TIStudentsToClasses) + ")";
  const QString group = g->GetGroup()->GetCode();

  // Two classes of one class name: still named, nothing left out.
  TStudentTD* s = Student("Abel", "7A");
  s->AddClass(m1, "S");
  s->AddClass(m2, "S");
  EXPECT_FALSE(CheckStudentsTakingTwoClassesFromSameGroup());
  EXPECT_EQ(Section(heading),
            (QStringList{heading, kUnit + s->NameFull() + " takes two classes in group " + group + " (7A MAT and 7A MAT)"}));

  // A class of another name is the partner; the same-name class passed over is said to be left out.
  s->AddClass(eng, "S");
  slStudentFileCheck->clear();
  EXPECT_FALSE(CheckStudentsTakingTwoClassesFromSameGroup());
  const QStringList lines = Section(heading);
  EXPECT_TRUE(lines.contains(kUnit + s->NameFull() + " takes two classes in group " + group + " (7A ENG and 7A MAT)"));
  EXPECT_EQ(lines.last(), kUnit + "Excludes same classes");

  // One class of the group: nothing.
  s->RemoveClass(m2);
  s->RemoveClass(eng);
  slStudentFileCheck->clear();
  EXPECT_TRUE(CheckStudentsTakingTwoClassesFromSameGroup());
  // A passing run of this section writes nothing, not even its heading, unlike sections that end
  // in "Files ok" or "Nil".
  EXPECT_TRUE(Report().isEmpty());
}

TEST_F(StudentDataCheck, ClassesOfDifferentGroupsAtOnePeriod) {
  MakeCycle(1, 3);
  TRollClassTD* r = RollClass("7A");
  TClassTD* mat = Class(ClassGroup(r, 1, 1), ClassName("MAT"));
  TClassTD* eng = Class(ClassGroup(r, 2, 1), ClassName("ENG"));
  MakeGroups();
  TStudentTD* s = Student("Abel", "7A");
  s->AddClass(mat, "E");
  s->AddClass(eng, "E");
  // MAT is at Period(1, 1) and ENG at Period(1, 2), so the two groups share no period and both
  // forms pass.
  mat->fClassGroup->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 1), true, "");
  eng->fClassGroup->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 2), true, "");
  EXPECT_TRUE(CheckStudentsTakingTwoClassesFromDiffGroupAtSameTime());
  EXPECT_TRUE(CheckStudentsTakingTwoClassesFromDiffGroupAtSameTimeAlertOnly());

  // ENG keeps its first period and gains MAT's, so exactly one period clashes and only that one is
  // named.
  eng->fClassGroup->GetGroup()->ListPeriodsAllocatedAdd(Period(1, 1), true, "");
  EXPECT_FALSE(CheckStudentsTakingTwoClassesFromDiffGroupAtSameTime());
  EXPECT_FALSE(CheckStudentsTakingTwoClassesFromDiffGroupAtSameTimeAlertOnly());
  const QStringList expected{QString(), "STUDENTS ASSIGNED TO TWO CLASSES FROM DIFFERENT GROUPS AT THE SAME TIME",
                             kUnit + s->NameFull() + " : " + mat->GroupRowID() + " MAT and " + eng->GroupRowID() +
                                 " ENG on " + Period(1, 1)->DayAndPeriodName()};
  // The report was not cleared after the passing call, so the exact match also shows that call
  // left no line behind.
  EXPECT_EQ(Report(), expected);
}

TEST_F(StudentDataCheck, ClassCodesOfTheLinkedFiles) {
  TStudentFileTD* a = LinkFile("a.sof9");
  TStudentFileTD* b = LinkFile("b.sof9");
  TRollClassTD* r7 = RollClass("7A");
  RollClass("8A");
  Class(ClassGroup(r7, 1, 2), ClassName("MAT"));  // a single class group
  fLine->fIncluded = true;
  const QString heading = "CLASS INFORMATION - CLASS, TEACHER AND ROOM CODES";

  // A single-class-group warning passes the section, without "Files ok".
  ClassSO("MAT", "7A", a, fLine.get());
  EXPECT_TRUE(CheckStudentClassCodesExistInTimetableFile());
  EXPECT_EQ(Section(heading), (QStringList{heading, FileLine(a),
                                           kTwo + "Class MAT in Roll Class 7A is in a single class group and is "
                                                  "also in the student file."}));
  EXPECT_TRUE(CheckStudentClassCodesExistInTimetableFileAlertOnly());

  // A repeat in the same file is said once; in another file it is not a repeat.
  ClassSO("MAT", "7A", a, fLine.get());
  ClassSO("MAT", "7A", b, fLine.get());
  // Differs from the timetable's MAT only in case, which is enough to count as unrecorded. Its
  // unknown teacher gives a second finding for the same class.
  ClassSO("mat", "", b)->fTeacherCode = "ZZ";
  slStudentFileCheck->clear();
  EXPECT_FALSE(CheckStudentClassCodesExistInTimetableFile());
  // MAT in 7A occurs twice in file a and once in file b; only the second one in a counts as a
  // repeat.
  EXPECT_EQ(Report().count(kTwo + "Class MAT is repeated."), 1);
  EXPECT_TRUE(Report().contains(kTwo + "Class code mat (case sensitive) is not recorded in timetable file."));
  EXPECT_TRUE(Report().contains(kTwo + "Class mat has a Teacher ZZ not recorded in timetable file."));
  EXPECT_EQ(Report().filter("File: ").size(), 2);
  EXPECT_FALSE(CheckStudentClassCodesExistInTimetableFileAlertOnly());
}

TEST_F(StudentDataCheck, SpareFieldTitlesComparedCaselessInTheReportOnly) {
  TStudentFileTD* a = LinkFile("a.sof9");
  TStudentFileTD* b = LinkFile("b.sof9");
  a->fStudentSpareField1 = "Bus";
  b->fStudentSpareField1 = "BUS";
  EXPECT_TRUE(CheckSpareFieldTitles());
  EXPECT_EQ(Report().last(), kUnit + "Files ok");
  // The fast test compares the titles exactly, so Bus and BUS differ here although the report
  // accepts them.
  EXPECT_FALSE(CheckSpareFieldTitlesAlertOnly());
  // After both checks the timetable holds the spelling of the first linked file.
  EXPECT_EQ(MiscTD->fStudentSpareField1, "Bus");

  b->fStudentSpareField1.clear();
  slStudentFileCheck->clear();
  EXPECT_FALSE(CheckSpareFieldTitles());
  // The first two report lines are skipped. A file with at least one title prints all three
  // places, so one title gives "Bus, , ."; a file with none gets its own wording.
  EXPECT_EQ(Report().mid(2), (QStringList{kUnit + "There are differences between student files. The three titles in "
                                                  "each file are: ",
                                          FileLine(a) + ":  Bus, , .", FileLine(b) + ": No spare field titles specified."}));
}

TEST_F(StudentDataCheck, TheAlertFollowsTheFastTests) {
  // A file must be linked, or the alert-only check would leave the flag as it is.
  LinkFile("a.sof9");
  RollClass("7A");
  TStudentTD* s = Student("Abel", "7A");
  StudentCheckAlertActiveTD = true;
  CheckStudentFilesDataAlertOnly();
  EXPECT_FALSE(StudentCheckAlertActiveTD);

  // A student without a roll class is enough to raise the alert again.
  TStudentTD* none = Student("Bond", "");
  CheckStudentFilesDataAlertOnly();
  EXPECT_TRUE(StudentCheckAlertActiveTD);

  // Multi-class-group classes count in the student's roll class or in an MRCG that holds it.
  TRollClassTD* r8 = RollClass("8A");
  TClassGroupTD* own = ClassGroup(RollClassList()->Item(0), 1, 2);
  TClassGroupTD* other = ClassGroup(r8, 1, 2);
  TClassGroupTD* apart = ClassGroup(r8, 2, 2);
  for (TClassGroupTD* cg : {own, other, apart}) Class(cg, ClassName(cg->GetCode().remove(' ')));
  TMRCGTD* mrcg = AddMRCGTD("7A A", "", "Y7", "");
  // The 7A group and one 8A group share the MRCG; the second 8A group stays outside it.
  mrcg->AddClassGroupsFromList({own, other}, nullptr);
  MakeGroups();
  // Bond's empty roll class raised the alert, so he is taken out to let Abel's classes alone
  // decide the results below.
  StudentList()->Remove(none);
  delete none;
  none = nullptr;
  // An 8A class for a 7A student passes because its group is in the same MRCG as a 7A group. The
  // class from the group left apart has no such tie and fails.
  s->AddClass(other->ListClasses().First(), "S");
  EXPECT_TRUE(CheckStudentRollClassAndMultiRollClassGroupRollClassesALertOnly());
  s->AddClass(apart->ListClasses().First(), "S");
  EXPECT_FALSE(CheckStudentRollClassAndMultiRollClassGroupRollClassesALertOnly());
  s->RemoveClass(apart->ListClasses().First());

  // The full check raises it too and never lowers it.
  StudentCheckAlertActiveTD = true;
  CheckStudentFilesData();
  EXPECT_TRUE(StudentCheckAlertActiveTD);
  EXPECT_EQ(Report().first(), "Student Data Check");
  EXPECT_TRUE(Report().contains(kUnit + "Files ok"));
}

TEST_F(StudentDataCheck, MultiClassGroupsWithStudentsToAssign) {
  TRollClassTD* r = RollClass("7A");
  TClassGroupTD* g = ClassGroup(r, 1, 2);
  TClassTD* m1 = Class(g, ClassName("MAT"));
  Class(g, ClassName("ENG"));
  MakeGroups();
  TStudentTD* s = Student("Abel", "7A");
  const QString heading = "MULTI CLASS GROUPS TO HAVE STUDENT ASSIGNED (" + BranchLabelFromTaskTD(TIStudentsToClasses) + ")";
  // Abel is in neither MAT nor ENG, so the 7A group is reported by its roll class and block.
  EXPECT_FALSE(CheckGroupsHaveStudentsAssignedAlertOnly());
  EXPECT_FALSE(CheckGroupsHaveStudentsAssigned());
  EXPECT_EQ(Report(), (QStringList{QString(), heading, kUnit + "7A " + g->Block()}));

  s->AddClass(m1, "S");
  slStudentFileCheck->clear();
  // One class of the group is enough for a student to count as assigned. The heading is still
  // written, followed by "Nil".
  EXPECT_TRUE(CheckGroupsHaveStudentsAssigned());
  EXPECT_EQ(Report(), (QStringList{QString(), heading, kUnit + "Nil"}));
}

TEST_F(StudentDataCheck, IneligibleClassesAreRemovedWithTheirReason) {
  TRollClassTD* r7 = RollClass("7A");
  TRollClassTD* r8 = RollClass("8A");
  TClassGroupTD* g7 = ClassGroup(r7, 1, 2);
  TClassTD* mat7 = Class(g7, ClassName("MAT"));
  TClassTD* eng7 = Class(g7, ClassName("ENG"));
  TClassGroupTD* g8 = ClassGroup(r8, 1, 2);
  TClassTD* mat8 = Class(g8, ClassName("MAT8"));
  Class(g8, ClassName("ENG8"));
  MakeGroups();
  // With no students there is nothing to remove, so the result is false.
  EXPECT_FALSE(RemoveStudentsFromClassesIneligible());

  TStudentTD* s = Student("Abel", "7A");
  s->AddClass(mat8, "S");  // not in the student's roll class
  s->AddClass(eng7, "S");  // its group also holds an options class of the student
  s->AddClass(mat7, "O");
  ASSERT_TRUE(RemoveStudentsFromClassesIneligible());
  EXPECT_FALSE(s->_ListClassesS.Contains(mat8));
  EXPECT_FALSE(s->_ListClassesS.Contains(eng7));
  EXPECT_TRUE(StudentList()->fChanged);
  const QStringList notes = *slNotes;
  // Four notes: the introduction, the key to the reasons and one line per removal. ASSERT stops
  // the test here, because at() on a shorter list would be out of range.
  ASSERT_EQ(notes.size(), 4);
  EXPECT_EQ(notes.at(0), "The following students have been removed from classes they are no longer eligible for.");
  EXPECT_TRUE(notes.at(1).startsWith("Reason: * Student no longer in roll class, **"));
  // The stars link each removal to its reason in the key: one for the roll class, two for the
  // options class. Using contains leaves the order of the two lines open.
  EXPECT_TRUE(notes.contains("** " + s->GetName() + " removed from the class ENG in " + g7->RollClassCodeAndBlock()));
  EXPECT_TRUE(notes.contains("* " + s->GetName() + " removed from the class MAT8 in " + g8->RollClassCodeAndBlock()));
}

TEST_F(StudentDataCheck, TheStageGateEndsWithTheAlert) {
  MakeCycle(1, 2);
  LinkFile("a.sof9");
  RollClass("7A");
  Student("Abel", "");
  StudentCheckAlertActiveTD = false;
  // The gate still returns true although Abel has no roll class; the failing student data shows
  // only in the raised alert.
  EXPECT_TRUE(CheckOnStageChange(nullptr));
  EXPECT_TRUE(StudentCheckAlertActiveTD);
}

TEST_F(StudentDataCheck, StudentTimetableTasks) {
  // The data-check task itself is among those that do not ask for a refresh, as is the period
  // details task.
  const struct {
    TTaskTD task;
    bool refreshes;
  } cases[] = {{TIStudentList, true}, {TRAllClassLists, true}, {TIStudentDataCheck, false}, {TIPeriodDetails, false}};
  for (const auto& c : cases) {
    Project->fTaskTD = c.task;
    // The task number is added to the message because the loop goes on after a failure and the
    // cases would otherwise look alike.
    EXPECT_EQ(IfStudentTimetableTask(), c.refreshes) << int(c.task);
  }
}

}  // namespace
