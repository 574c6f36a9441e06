#include <QDir>
#include <QFile>

#include "core/base_lists.h"
#include "daily/model/reg_d.h"
#include "options/model/line_so.h"
#include "platform/file_services.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/meeting_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/student_file_td.h"

namespace {

class Students : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    r = RollClass("7A");
    core = Class(ClassGroup(r, 1, 2), ClassName("ENG"));
    TClassGroupTD* split = ClassGroup(r, 2, 2);
    s1 = Class(split, ClassName("ART"));
    s2 = Class(split, ClassName("MUS"));
    banded = Class(ClassGroup(r, 3, 2), ClassName("SCI"));
    MakeGroups();
    student = Student("Ng", "7A");
  }
  TRollClassTD* r = nullptr;
  TClassTD *core = nullptr, *s1 = nullptr, *s2 = nullptr, *banded = nullptr;
  TStudentTD* student = nullptr;
};

TEST_F(Students, ClassesGoIntoTheListOfTheirKind) {
  student->AddClass(core, "C");
  EXPECT_TRUE(student->_ListClassesC.Contains(core));
  EXPECT_EQ(core->GetTypeOf(), "C");
  student->AddClass(s1, "B");  // not a single-class group: S
  EXPECT_TRUE(student->_ListClassesS.Contains(s1));
  EXPECT_TRUE(student->_ListClassesB.IsEmpty());
  student->AddClass(banded, "3");  // no band set for the block: a core class
  EXPECT_TRUE(student->_ListClassesC.Contains(banded));

  auto* band = new TBandTD("1", "", 1);
  BandTDList->Add(band);
  auto* set = new TBandSetTD(band, 1);
  band->_ListBandSets.Add(set);
  set->_ListClassGroups.Add(banded->fClassGroup);
  student->AddClass(banded, "B");
  EXPECT_TRUE(student->_ListClassesB.Contains(banded));
  EXPECT_FALSE(student->_ListClassesC.Contains(banded));
  student->AddClass(banded, "S");  // moves from B to S
  EXPECT_TRUE(student->_ListClassesS.Contains(banded));
  EXPECT_FALSE(student->_ListClassesB.Contains(banded));

  // A class whose letter is O takes only O, E or B: nothing changes, the combined list stays.
  s2->SetTypeOf("O");
  const QList<TClassTD*>* combined = &student->GetListClasses();
  student->AddClass(s2, "S");
  EXPECT_FALSE(student->_ListClassesS.Contains(s2));
  EXPECT_EQ(&student->GetListClasses(), combined);

  student->_ListClassesE.Add(core);
  student->DiscardListClasses();
  EXPECT_EQ(student->GetListClasses().first(), core);  // E first, each class once
  EXPECT_EQ(student->GetListClasses().count(core), 1);
  EXPECT_TRUE(StudentTDList->StudentClassChanges());
  EXPECT_TRUE(student->IfLessonSEBChanged());
  StudentTDList->ResetStudentClassChanges();
  EXPECT_FALSE(StudentTDList->StudentClassChanges());
  EXPECT_EQ(student->ClassType(core), "E");
  EXPECT_EQ(student->TypeofClass(s1), "S");
  EXPECT_FALSE(student->IfClassAssigned(core, ClssNmBlank));
  EXPECT_TRUE(student->IfClassAssigned(core, core->fClassName));

  ClassStudentsDictionary();
  student->AddClass(s2, "E");
  EXPECT_TRUE(ClassStudentsDictionary()->value(s2).contains(student));
}

TEST_F(Students, CoreClassesAndConsistencyWithBandsAndSplits) {
  student->AddCoreClasses();
  EXPECT_EQ(student->_ListClassesC.ItemList(), QList<TClassTD*>({core, banded}));
  // A split class left in B and also in S is listed in S once.
  student->_ListClassesB.Add(s1);
  student->_ListClassesS.Add(s1);
  student->_ListClassesC.Add(s2);
  student->CheckBandAndSClasses();
  EXPECT_TRUE(student->_ListClassesB.IsEmpty());
  EXPECT_EQ(student->_ListClassesS.ItemList().count(s1), 1);
  EXPECT_TRUE(student->_ListClassesS.Contains(s2));
  EXPECT_FALSE(student->_ListClassesC.Contains(s2));

  // A rebuild that leaves C empty still marks the student's C list and the list of students changed.
  student->_ListClassesE.Add(core);
  student->_ListClassesE.Add(banded);
  student->_ListClassesC.Add(s2);
  student->ResetLessonChanged();
  StudentTDList->SetChanged(false);
  student->AddCoreClasses();
  EXPECT_TRUE(student->_ListClassesC.IsEmpty());
  EXPECT_TRUE(student->IfLessonChanged());
  EXPECT_TRUE(StudentTDList->fChanged);
}

// Classes of one roll class and class-name code are taken together: the single ones as core classes, once
// each, with the split ones put in S; a class the student has already stays where it is. A student alone
// and the whole list give the same lists.
TEST_F(Students, CoreClassesTakeTheLikeClassesOfEachSingleClassGroupOnce) {
  TClassTD* eng2 = Class(ClassGroup(r, 4, 2), core->fClassName);
  TClassGroupTD* split = ClassGroup(r, 5, 2);
  TClassTD* eng3 = Class(split, core->fClassName);
  Class(split, ClassName("DRA"));
  TClassNameTD* mat = ClassName("MAT");
  TClassTD* mat1 = Class(ClassGroup(r, 6, 2), mat);
  TClassTD* mat2 = Class(ClassGroup(r, 7, 2), mat);
  MakeGroups();
  DiscardRollClassAndClassNameCodeDictionary();
  student->_ListClassesE.Add(mat2);
  const QList<TClassTD*> expectedC{core, eng2, banded, mat1};
  StudentTDList->CoreClasses();
  EXPECT_EQ(student->_ListClassesC.ItemList(), expectedC);
  EXPECT_EQ(student->_ListClassesS.ItemList(), QList<TClassTD*>({eng3}));
  EXPECT_EQ(student->_ListClassesE.ItemList(), QList<TClassTD*>({mat2}));
  EXPECT_EQ(eng3->GetTypeOf(), "S");
  student->_ListClassesS.Clear();
  student->AddCoreClasses();
  EXPECT_EQ(student->_ListClassesC.ItemList(), expectedC);
  EXPECT_EQ(student->_ListClassesS.ItemList(), QList<TClassTD*>({eng3}));
}

// A class listed in two class groups is named twice by its like classes: it is still one core class, in a
// pass over all students as for one student alone.
TEST_F(Students, CoreClassesTakeAClassListedTwiceOnce) {
  TClassGroupTD* again = ClassGroup(r, 4, 2);
  again->_ListClasses.Add(core);
  DiscardRollClassAndClassNameCodeDictionary();
  const QList<TClassTD*> expectedC{core, banded};
  StudentTDList->CoreClasses();
  EXPECT_EQ(student->_ListClassesC.ItemList(), expectedC);
  student->AddCoreClasses();
  EXPECT_EQ(student->_ListClassesC.ItemList(), expectedC);
  again->_ListClasses.Extract(core);  // its own class group destroys it
}

// An options class of a single class group is no student's core class, whether or not the student takes it
// in O; once it is no options class, the next pass takes it for the students who do not.
TEST_F(Students, CoreClassesPassOverTheOptionsClassesOfEachPass) {
  TClassTD* fre = Class(ClassGroup(r, 4, 2), ClassName("FRE"));
  MakeGroups();
  DiscardRollClassAndClassNameCodeDictionary();
  fre->SetTypeOf("O");
  TStudentTD* lee = Student("Lee", "7A");
  lee->_ListClassesO.Add(fre);
  StudentTDList->CoreClasses();
  EXPECT_EQ(student->_ListClassesC.ItemList(), QList<TClassTD*>({core, banded}));
  EXPECT_EQ(lee->_ListClassesC.ItemList(), QList<TClassTD*>({core, banded}));
  fre->SetTypeOf("C");
  StudentTDList->CoreClasses();
  EXPECT_EQ(student->_ListClassesC.ItemList(), QList<TClassTD*>({core, banded, fre}));
  EXPECT_EQ(lee->_ListClassesC.ItemList(), QList<TClassTD*>({core, banded}));
  EXPECT_EQ(lee->_ListClassesO.ItemList(), QList<TClassTD*>({fre}));
}

// An options class among the like classes of a core class holds back the whole list for a student who does
// not take it in O, in a pass over all students as for one student alone; once it is no options class, the
// next pass takes both.
TEST_F(Students, CoreClassesPassOverLikeClassesWithAnOptionsClass) {
  TClassTD* eng2 = Class(ClassGroup(r, 4, 2), core->fClassName);
  MakeGroups();
  DiscardRollClassAndClassNameCodeDictionary();
  eng2->SetTypeOf("O");
  TStudentTD* lee = Student("Lee", "7A");
  lee->_ListClassesO.Add(eng2);
  StudentTDList->CoreClasses();
  EXPECT_EQ(student->_ListClassesC.ItemList(), QList<TClassTD*>({banded}));
  EXPECT_EQ(lee->_ListClassesC.ItemList(), QList<TClassTD*>({core, banded}));
  student->AddCoreClasses();
  EXPECT_EQ(student->_ListClassesC.ItemList(), QList<TClassTD*>({banded}));
  eng2->SetTypeOf("C");
  StudentTDList->CoreClasses();
  EXPECT_EQ(student->_ListClassesC.ItemList(), QList<TClassTD*>({core, eng2, banded}));
  EXPECT_EQ(lee->_ListClassesC.ItemList(), QList<TClassTD*>({core, banded}));
  student->AddCoreClasses();
  EXPECT_EQ(student->_ListClassesC.ItemList(), QList<TClassTD*>({core, eng2, banded}));
}

TEST_F(Students, FindingAndIncludingStudents) {
  TStudentTD* lee = Student("Lee", "7A");
  Student("Kay", "7A");
  EXPECT_EQ(StudentTDList->NumberFromListName("Smith", 1), 0);
  EXPECT_EQ(StudentTDList->NumberFromListName("xx LEE xx", 1), 2);  // by the code in the text
  lee->fIncluded = true;
  lee->SetFilePresent(true);
  EXPECT_TRUE(lee->fIncluded);
  lee->SetFilePresent(false);
  EXPECT_FALSE(lee->fIncluded);
  EXPECT_EQ(TStudentTDList::NoStudentsInPresentFiles(StudentTDList), 0);  // none present in this module
  EXPECT_EQ(student->ExportConfigureNameDetails("Student Roll Class Name"), "7A,");
  EXPECT_EQ(TStudentTD::ExportConfigureNameDetailsOf(nullptr, "Gender"), " ,");
  EXPECT_EQ(student->ExportConfigureNameDetails("Unknown"), "");
  lee->fFileName = "a.sof9";
  StudentTDList->DeleteStudentFromFileName("a.sof9");
  EXPECT_EQ(StudentTDList->Count(), 2);
  EXPECT_EQ(StudentTDList->Item(1)->GetOrderNo(), 2);
}

TEST_F(Students, StudentsOfOtherModules) {
  CreateTimetableObjects(DOM);
  Project->SetModule(DOM);
  TStudentTD* daily = Student("Day", "7A");
  EXPECT_TRUE(daily->fFilePresent);
  ASSERT_TRUE(daily->_ListAttendanceChanges);
  daily->_ListAttendanceChanges->Add(new TStudentAttendanceChangeDO(QDate(2026, 3, 2), core, s1, nullptr));
  EXPECT_EQ(daily->NewClassAttendanceChange(core, nullptr), s1);
  EXPECT_TRUE(daily->IfChangeIntoClass(s1, nullptr));
  EXPECT_FALSE(daily->IfChangeOutOfClass(s1, nullptr));
  Project->SetModule(SO);
  // A derived record of the options module works as a timetable student without change marks.
  struct TDerived : TStudentTD {
    using TStudentTD::TStudentTD;
  } options("Opt", "A", "", "", "OPT", "", "F", "7A", "", "", "", "", "", "", "", "", "", 1);
  options.AddClass(core, "E");
  EXPECT_TRUE(options.GetListClasses().contains(core));
  EXPECT_FALSE(options.IfLessonChanged());
  Project->SetModule(TD);
  FreeTimetableObjects(DOM);
}

class LinkedFiles : public TModelTest {
protected:
  QString Touch(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    return path;
  }
};

TEST_F(LinkedFiles, StudentFilesAreFoundBesideTheTimetable) {
  const QString folder = TestEnvironment::NewTempFolder();
  Touch(folder + "/School.tdf9");
  Project->SetFileTD(folder + "/School.tdf9");
  StudentFileTDList->SetChanged(false);
  auto* old = new TStudentFileTD("C:\\Data\\Options.sofx", "", "", "", 1);
  StudentFileTDList->Add(old);
  EXPECT_EQ(old->fFileName, "C:\\Data\\Options.sof9");
  EXPECT_FALSE(old->fFilePresent);
  EXPECT_TRUE(StudentFileTDList->fChanged);

  // A stored Windows path whose file lies in the timetable's folder: found through the proxy.
  Touch(folder + "/Year7.sof9");
  UpdateStudentFilesTD = false;
  auto* proxy = new TStudentFileTD("C:\\Data\\Year7.sof9", "", "1, 3", "", 2);
  StudentFileTDList->Add(proxy);
  EXPECT_TRUE(proxy->fFilePresent);
  EXPECT_TRUE(proxy->ProxyFilePresent());
  EXPECT_EQ(proxy->GetFileNamePresent(), folder + "/Year7.sof9");
  EXPECT_TRUE(UpdateStudentFilesTD);
  EXPECT_FALSE(StudentFileTDList->IfFilesModified());  // read just now: not modified
  ASSERT_TRUE(Platform::SetFileModified(proxy->fFileNamePresent, QDateTime::currentDateTime().addSecs(60)));
  EXPECT_TRUE(StudentFileTDList->IfFilesModified());
  StudentFileTDList->UpdateDateTimeModified();
  EXPECT_FALSE(StudentFileTDList->IfFilesModified());

  for (int i = 1; i <= 3; ++i) proxy->_ListLines.Add(new TLineSO("", "", i, 0, 1, ""));
  proxy->SetLinesIncludedFromLineNumbers();
  EXPECT_EQ(proxy->GetLineNumbers(), "1,3");
  EXPECT_TRUE(StudentFileTDList->IfExtractFileNameLinked("/elsewhere/Year7.sof9"));
  EXPECT_EQ(StudentFileTDList->LinkedStudentFilesStr(), "Students: 0 (Files: 2, 1 absent)");
  StudentFileTDList->DeleteAndFree(old);
  EXPECT_EQ(StudentFileTDList->LinkedStudentFilesStr(), "Students: 0 (Files: 1)");
}

TEST_F(LinkedFiles, ComparisonFilesAndTheirSelection) {
  const QString folder = TestEnvironment::NewTempFolder();
  Touch(folder + "/School.tdf9");
  Project->SetFileTD(folder + "/School.tdf9");
  Touch(folder + "/Other.tdf9");
  auto* missing = new TTeacherFileTD(folder + "/sub/Gone.tdf9", "", "", 10, 1);
  auto* beside = new TTeacherFileTD("D:\\Old\\Other.tdf9", "", "", 20, 2);
  auto* present = new TTeacherFileTD(folder + "/Other.tdf9", "", "", 5, 3);
  for (TTeacherFileTD* file : {missing, beside, present}) TeacherFileTDList->Add(file);
  EXPECT_TRUE(missing->fNameProxy.isEmpty());
  EXPECT_TRUE(beside->fFileProxyPresent);
  EXPECT_EQ(present->fNameProxy, present->fFileName);
  EXPECT_FALSE(present->fFileProxyPresent);
  EXPECT_EQ(TotalWeight(), 35);
  SetTheNumberFromFileExists();
  EXPECT_EQ(GetTheNumber(lnTeacherFileTD), 2);
}

TEST_F(LinkedFiles, RelativeLinksStandBesideTheTimetableNotInTheWorkingFolder) {
  const QString folder = TestEnvironment::NewTempFolder();
  const QString elsewhere = TestEnvironment::NewTempFolder();
  const QString started = QDir::currentPath();
  ASSERT_TRUE(QDir(folder).mkdir("sub"));
  Touch(folder + "/School.tdf9");
  Project->SetFileTD(folder + "/School.tdf9");
  Touch(folder + "/sub/Year8.sof9");
  Touch(folder + "/Other.tdf9");
  Touch(elsewhere + "/Year9.sof9");  // only in the working folder
  ASSERT_TRUE(QDir::setCurrent(elsewhere));
  auto* relative = new TStudentFileTD("sub\\Year8.sof9", "", "", "", 1);
  auto* workingFolderOnly = new TStudentFileTD("Year9.sof9", "", "", "", 2);
  auto* teachers = new TTeacherFileTD("Other.tdf9", "", "", 10, 1);
  QDir::setCurrent(started);
  StudentFileTDList->Add(relative);
  StudentFileTDList->Add(workingFolderOnly);
  TeacherFileTDList->Add(teachers);
  EXPECT_EQ(relative->fFileName, "sub\\Year8.sof9");  // kept as stored
  EXPECT_TRUE(relative->fFilePresent);
  EXPECT_EQ(relative->GetFileNamePresent(), folder + "/sub/Year8.sof9");
  EXPECT_FALSE(workingFolderOnly->fFilePresent);
  EXPECT_TRUE(teachers->fFilePresent);
  EXPECT_FALSE(teachers->fFileProxyPresent);
  EXPECT_EQ(teachers->fNameProxy, folder + "/Other.tdf9");
}

class ListsBehindTasks : public TModelTest {};

TEST_F(ListsBehindTasks, TablesByModuleAndTask) {
  Project->fTaskTD = TITeacherFacultyGroups;
  EXPECT_EQ(BaseListTask(), TeacherTDList);
  EXPECT_EQ(ListTypeFromTask(), ltTeacherTD);
  EXPECT_EQ(ListNumberTypeSelectFromTask(), lnTeacherTD);
  EXPECT_EQ(ListTypeStrFromTask(), "Teacher");
  EXPECT_EQ(BaseListListType(ltMRCGTD), ClassGroupTDList);
  Project->fTaskTD = TPEditTimetable;
  EXPECT_EQ(ListTypeFromTask(), ltNil);  // the name picker is not active
  EXPECT_EQ(ListNumberTypeColFromTask(), lnNil);
  Project->fTaskTD = TPRURNumbers;
  EXPECT_EQ(ListNumberTypeRowFromTask(), lnRollClassTD);
  EXPECT_EQ(ListNumberTypeColFromTask(), lnPeriodTD);
  EXPECT_EQ(BaseListTask(), RURTDList);

  CreateTimetableObjects(DOM);
  Project->SetModule(DOM);
  EXPECT_EQ(BaseList(lnTeacherTD), TeacherDOList);
  Project->fTaskDO = DRTeacherTotalsReports;
  RegD()->fDRShowTeacherTypeIndex = 2;
  EXPECT_EQ(ListNumberTypeSelectFromTask(), lnNil);
  EXPECT_EQ(BaseListTask(), nullptr);
  RegD()->fDRShowTeacherTypeIndex = 0;
  EXPECT_EQ(BaseListTask(), TeacherDOList);
  FreeRegD();
  Project->SetModule(SO);
  EXPECT_EQ(BaseListListType(ltMRCGTD), nullptr);
  Project->SetModule(HP);
  EXPECT_EQ(ListNumberTypeSelectFromTask(), lnNil);
  EXPECT_EQ(ListTypeFromTask(), ltNil);
  EXPECT_EQ(BaseListTask(), nullptr);
  EXPECT_EQ(BaseListListType(ltTeacherTD), nullptr);
  Project->SetModule(TD);
  FreeTimetableObjects(DOM);

  EXPECT_FALSE(ObjsEqual(nullptr, nullptr));
  EXPECT_EQ(BaseListSort(srSameTeachersTD), SameTeacherTDList);
  Responder().Answer(mrOk);
  EXPECT_EQ(BaseListSort(srNil), nullptr);
  // The information box ends the text with its full stop.
  EXPECT_EQ(Responder().LastText(),
            "Specify sort type in (BaseCommon) function BaseListSort(ASortType: TSortType): TBaseNameList;.");
  // The current numbers count the lists of these kinds.
  MeetingTDList->Add(new TMeetingTD("Staff", "ST", "", 0, 1));
  EXPECT_EQ(GetTheNumber(lnMeetingTD), 1);
  EXPECT_EQ(TheMeetingTDObj(), MeetingTDList->Item(0));
}

class ClassLookups : public TModelTest {};

TEST_F(ClassLookups, ByKeysRowsAndTheCache) {
  TRollClassTD* r7 = RollClass("7A");
  TRollClassTD* r8 = RollClass("8A");
  r7->fClassRows = 3;
  r8->fClassRows = 4;
  TClassGroupTD* b = ClassGroup(r7, 2, 2);
  TClassTD* first = Class(b, ClassName("MAT1"));
  Class(b, ClassName("ART"));
  TClassTD* third = Class(b, ClassName("MUS"));
  EXPECT_EQ(ClassObjFromRollClassCodeAndClassCode("7a", "MAT1"), first);
  EXPECT_EQ(ClassObjFromRollClassCodeAndClassCode("7A", "mat1"), nullptr);
  EXPECT_EQ(ClassObjFromClassGroupRowID("Maths, 7A B (3)"), third);
  EXPECT_EQ(ClassObjFromClassGroupRowID("Maths, 7A B (0)"), nullptr);
  EXPECT_EQ(ClassObjFromClassGroupRowID("Maths, 7A B"), nullptr);
  EXPECT_EQ(ClassObjFromClassGroupRowID("7A B (9)"), nullptr);
  EXPECT_EQ(RollClassObjFromClassRow(5), r8);
  EXPECT_EQ(RollClassObjFromClassRow(8), nullptr);
  EXPECT_EQ(ClassObjFromOrderNo(0), ClassList()->first());
  EXPECT_EQ(ClassObjFromOrderNo(3), nullptr);

  const TCachedClassList cached = ClassListFromRollClassCodeAndClassNameCode("7A", "MAT1");
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached, ClassListFromRollClassCodeAndClassNameCode("7A", "MAT1"));
  EXPECT_FALSE(ClassListFromRollClassCodeAndClassNameCode("7a", "MAT1"));
  EXPECT_TRUE(cached.Valid());
  first->SetClassName(ClassName("MAT2"));  // classes changed: the cache is dropped
  EXPECT_FALSE(cached.Valid());
  EXPECT_FALSE(ClassListFromRollClassCodeAndClassNameCode("7A", "MAT1"));
}

TEST_F(ClassLookups, CompositeClasses) {
  TTeacherTD* t = Teacher("T");
  TClassGroupTD* classGroup = ClassGroup(RollClass("7A"), 1, 2);
  TClassTD* a = Class(classGroup, ClassName("A"), t);
  TClassTD* b = Class(classGroup, ClassName("B"), t);
  TClassTD* c = Class(classGroup, ClassName("C"), t);
  Class(classGroup, ClassName("D"), Teacher("U"));
  MakeGroups();
  // The class that holds the composite comes first, then the sharing ones.
  const QList<TClassTD*> composite = ClassListCompositeClasses(a);
  ASSERT_EQ(composite.size(), 3);
  EXPECT_EQ(composite.first(), a);
  EXPECT_TRUE(composite.contains(b) && composite.contains(c));
  EXPECT_EQ(ClassListSelfAndCompositeClasses(b), QList<TClassTD*>({b, a, c}));
}

}  // namespace
