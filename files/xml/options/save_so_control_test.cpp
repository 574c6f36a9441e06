/*
 * Saves a small options model through TSaveSOControl into a temporary folder, then reads the
 * result back or compares the model with it. Written files are read through a separate mapper,
 * while the change checks work against the shared mapper that SaveData fills. The tests follow one
 * path: build the model, save it, edit a value, and ask whether a change is seen, either by a
 * change flag or by comparison alone. Failed saves, comparisons that throw and the notes listing
 * unsaved parts are covered too. Wherever a failure shows a message, its answer must be queued
 * before the call.
 */
#include "files/xml/options/save_so_control.h"

#include <QDir>
#include <functional>
#include <gtest/gtest.h>

#include "core/messages.h"
#include "files/xml/options/options_mapper.h"
#include "files/xml/xml_test_files.h"
#include "options/model/oc_so.h"
#include "options/model/options_model_fixture_test.h"
#include "options/model/student_file_so.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"

using namespace OptionsXML;

namespace {

// Gives every test its own folder and model. The model is filled only when a test calls
// BuildModel, so until then the record pointers below are null.
class SaveSOControl : public TOptionsModelTest {
protected:
  void SetUp() override {
    TOptionsModelTest::SetUp();
    fFolder = TestEnvironment::NewTempFolder();
  }
  void TearDown() override {
    // The shared mapper outlives a single test, so its document is dropped here. Otherwise the
    // next model could be compared with the file of an earlier test.
    fSODataModelMapper.reset();
    TOptionsModelTest::TearDown();
  }
  QString Path(const QString& name = "Options.sof9") const { return fFolder + '/' + name; }

  // Two sub-grids of two lines; an option on both sub-grids, two of one; classes in and outside a
  // same-class group and one without a line; two students with preferences and an excluded class;
  // constraints, a sub-grid constraint, prerequisites and linked files.
  void BuildModel() {
    Grid(2, 4);
    for (int line = 1; line <= 4; ++line) Line(line)->SetName("L" + QString::number(line));
    fEng = Option("English", "ENG");
    fMat = Option("Maths", "MAT", 2, 2);
    fArt = Option("Art", "ART");
    fEngClass = Place(fEng, 1);
    fMatClass = Place(fMat, 2);
    fMatClass2 = Place(fMat, 3, 2);
    SameClassSOList->AddClassList({fMatClass, fMatClass2});
    fLoose = Place(fArt, 4);
    // Placing the class first and then taking its line away leaves a class that exists in the
    // model but stands on no line.
    fLoose->SetLine(nullptr);
    TStudentSO* ann = Student("ANN", 3, {Sub(fEng), Sub(fMat)});
    ann->ListPreferencesSO().Items(0)->fClassSO = fEngClass;
    ann->ListClassesNotToBeAssigned().Add(fLoose);
    Student("BOB", 0, {Sub(fArt)});
    // Two options under the same number form one group, which is what makes a single constraint
    // with two options in the file.
    OCJoinList->AddObjToList(Sub(fEng), 1);
    OCJoinList->AddObjToList(Sub(fArt), 1);
    OCMoreList->AddObjToList(Sub(fArt), 1);
    // Adding an option and then clearing the list leaves a group that exists but is empty, the
    // case the writer has to skip.
    OCMoreList->Group(0)->ListOptionSbs().Clear();
    Sub(fMat)->ListSubGridContraints().Add(new TSubGridContraintSO(2, 1, 1));
    // With four lines only the 2 is a line number: 0 and -1 lie below the range and 99 above it,
    // so one join remains of four entries.
    Sub(fEng)->SetListLineJoins({0, -1, 2, 99});
    Sub(fEng)->SetListLineRestrictions({4});
    // A negative teacher count is paired with four lessons. Saving turns the -1 into 4, in the
    // file and in the model as well.
    Sub(fEng)->fNoTeachers = -1;
    Sub(fEng)->fNoLessons = 4;
    // Both prerequisites name FRE in the same file and the second adds GER. That makes three
    // references but two distinct pairs of code and file, hence two remote options.
    OptionSbSOList->AddPrerequisite(Sub(fEng)->GetGuid(), "", "", "", 1, "FRE", "", "", "Other.sof9", "", "");
    OptionSbSOList->AddPrerequisite(Sub(fArt)->GetGuid(), "", "", "", 2, "FRE", "GER", "", "Other.sof9", "Other.sof9",
                                    "");
    StudentFileSOList->AddFile("C", "Compare.sof9", "");
    StudentFileSOList->AddFile("P", "Other.sof9", "");
  }
  // Reads the saved file with the caller's own mapper, so the checks see what reached the disk and
  // not the shared document. A failed open is only an EXPECT, because ASSERT cannot be used in a
  // function that returns a value.
  IXMLStudentOptionsData Written(TSODataModelMapper& mapper) {
    EXPECT_TRUE(mapper.Open(Path()));
    return mapper.GetStudentOptionsDataModel();
  }

public:
  // These members are public because the edit functions in the change test reach them through a
  // SaveSOControl reference. A test body belongs to a derived class, and C++ refuses it protected
  // access through a reference to the base.
  QString fFolder;
  TOptionRwSO* fEng = nullptr;
  TOptionRwSO* fMat = nullptr;
  TOptionRwSO* fArt = nullptr;
  TClassSO* fEngClass = nullptr;
  TClassSO* fMatClass = nullptr;
  TClassSO* fMatClass2 = nullptr;
  TClassSO* fLoose = nullptr;
};

TEST_F(SaveSOControl, AnEmptyModelWritesOnlyItsSettings) {
  MiscSO->SetBooleanValues(1, false);  // restart without the line character
  MiscSO->fRestartSuffixOnEachLine = true;
  ASSERT_TRUE(TSaveSOControl::SaveData(Path()));
  TSODataModelMapper mapper;
  const IXMLStudentOptionsData root = Written(mapper);
  // Walks the whole family table, so a family added there is checked for emptiness without a
  // change here.
  for (const TSOFamilyInfo& family : kSOFamilies) EXPECT_EQ(root.Node().ChildElementCount(family.collection), 0);
  EXPECT_FALSE(root.Get_Settings().IsNull());
  // The model asks for the restart, but with the line character off it is written as false. The
  // file holds the effective setting, not the raw field.
  EXPECT_FALSE(root.Get_Settings().Get_RestartSuffixOnEachLine());
  EXPECT_EQ(root.Get_Settings().Get_SubgridTotal(), 1);
}

TEST_F(SaveSOControl, EveryFamilyIsWrittenFromTheModel) {
  BuildModel();
  StudentFileSOList->AddFile("T", "School.tdf9", "");
  ASSERT_TRUE(TSaveSOControl::SaveData(Path()));
  TSODataModelMapper mapper;
  const IXMLStudentOptionsData root = Written(mapper);

  const auto ann = mapper.GetStudentMapper().Value(StudentSOList->Student(0)->GetGuid());
  EXPECT_EQ(ann.Get_Gender(), "Female");
  EXPECT_EQ(ann.Get_Options(), 2);  // English and Maths reach the three units
  EXPECT_EQ(root.Get_Students().Get_Student(1).Get_Options(), 0);  // no units

  // Joins and restrictions name the n-th line written; numbers outside the lines are dropped.
  const QString eng = Sub(fEng)->GetGuid();
  ASSERT_NE(mapper.GetLineJoinMapper().Value(eng), nullptr);
  // The count is asserted before the first item is read, and it also proves that the three numbers
  // outside the grid were dropped.
  ASSERT_EQ(mapper.GetLineJoinMapper().Value(eng)->Count(), 1);
  EXPECT_EQ(mapper.GetLineJoinMapper().Value(eng)->Items(0).Get_LineID(), Line(2)->GetGuid());
  EXPECT_EQ(mapper.GetLineRestrictionMapper().Value(eng)->Items(0).Get_LineID(), Line(4)->GetGuid());
  EXPECT_EQ(mapper.GetOptionMapper().Value(eng).Get_NoTeachers(), 4);
  EXPECT_EQ(Sub(fEng)->fNoTeachers, 4);

  // Same-class ids only inside a group; a class without a line has an empty line.
  const auto mat = mapper.GetClassMapper().Value(fMatClass->GetGuid());
  EXPECT_EQ(mat.Get_SameID(), fMatClass->GetSameClass()->Guid());
  const auto loose = mapper.GetClassMapper().Value(fLoose->GetGuid());
  EXPECT_FALSE(loose.HasField(IXMLClasses_Class::kFields[IXMLClasses_Class::f_SameID]));
  EXPECT_EQ(loose.Get_LineID(), "");
  EXPECT_EQ(mapper.GetLineMapper().Value(Line(2)->GetGuid()).Get_ClassNo(), 2);
  EXPECT_EQ(mapper.GetLineMapper().Value(Line(4)->GetGuid()).Get_ClassNo(), 0);

  // Corresponding lines and same students only for options on more than one sub-grid.
  const auto eng9 = mapper.GetSubjectMapper().Value(fEng->GetGuid());
  // Asks whether the field is present at all, not what value it holds. English is on one sub-grid
  // and must lack it, Maths is on two and must have it.
  EXPECT_FALSE(eng9.HasField(IXMLSubjects_Subject::kFields[IXMLSubjects_Subject::f_SameStudents]));
  EXPECT_TRUE(mapper.GetSubjectMapper().Value(fMat->GetGuid()).HasField(
      IXMLSubjects_Subject::kFields[IXMLSubjects_Subject::f_SameStudents]));

  EXPECT_EQ(mapper.GetPreferenceMapper().Value(StudentSOList->Student(0)->GetGuid())->Items(0).Get_ClassID(),
            fEngClass->GetGuid());
  const auto* excluded = mapper.GetClassRestrictionMapper().Value(StudentSOList->Student(0)->GetGuid());
  ASSERT_NE(excluded, nullptr);
  EXPECT_EQ(excluded->Items(0).Get_ClassID(), fLoose->GetGuid());
  EXPECT_EQ(excluded->Items(0).Get_StudentID(), StudentSOList->Student(0)->GetGuid());

  // The group without options is not written; the join group is, with both options.
  EXPECT_EQ(root.Get_Constraints().Count(), 1);
  EXPECT_EQ(root.Get_Constraints().Get_Constraint(0).Get_TypeOf(), 6);
  EXPECT_EQ(root.Get_ConstraintOptions().Count(), 2);
  EXPECT_EQ(root.Get_SubgridConstraints().Count(), 1);

  // One remote option per code and file, shared by both prerequisites.
  EXPECT_EQ(root.Get_RemoteOptions().Count(), 2);
  EXPECT_EQ(root.Get_Prerequisites().Get_Prerequisite(0).Get_RemoteOptionID1(),
            root.Get_Prerequisites().Get_Prerequisite(1).Get_RemoteOptionID1());

  // Without a linked timetable its file entry is left out.
  QStringList types;
  for (int i = 0; i < root.Get_Files().Count(); ++i) types << root.Get_Files().Get_File(i).Get_FileType();
  EXPECT_EQ(types, QStringList({"C", "P"}));
}

TEST_F(SaveSOControl, ASavedModelReportsNoChangeUntilEdited) {
  // One edit and the narrow check that has to notice it. The name appears in the failure output
  // through SCOPED_TRACE.
  struct Row {
    const char* what;
    std::function<void(SaveSOControl&)> edit;
    bool (*family)();
  };
  const Row rows[] = {
      {"settings", [](SaveSOControl&) { MiscSO->fGridSuffixAdd = 3; }, TSaveSOControl::IfSaveSettings},
      {"spare field caption", [](SaveSOControl&) { MiscSO->fOptionSpareField = "Faculty"; },
       TSaveSOControl::IfSaveSettings},
      {"subject", [](SaveSOControl& t) { t.fMat->fBOSCode = "M1"; }, TSaveSOControl::IfSaveSubjects},
      {"subject gender", [](SaveSOControl& t) { t.fArt->fGender = "F"; }, TSaveSOControl::IfSaveSubjects},
      {"option", [](SaveSOControl& t) { Sub(t.fMat, 2)->fNoLines = 3; }, TSaveSOControl::IfSaveOptions},
      {"class", [](SaveSOControl& t) { t.fEngClass->fTagLevel = 1; }, TSaveSOControl::IfSaveClasses},
      {"class out of its group", [](SaveSOControl& t) { t.fMatClass->SetSameClassSO(nullptr); },
       TSaveSOControl::IfSaveClasses},
      {"line", [](SaveSOControl&) { Line(3)->SetName("Third"); }, TSaveSOControl::IfSaveLines},
      {"line tag", [](SaveSOControl&) { Line(1)->SetLineTag(Line(2)); }, TSaveSOControl::IfSaveLines},
      {"file", [](SaveSOControl&) { StudentFileSOList->File(1)->fFileName = "Else.sof9"; },
       TSaveSOControl::IfSaveFiles},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The fixture is taken down and set up by hand so that each row starts from an unedited model.
    // BuildModel then renews the pointers the edit uses. The pairs stay balanced, as the
    // framework's own TearDown closes the last SetUp.
    TearDown();
    SetUp();
    BuildModel();
    ASSERT_TRUE(TSaveSOControl::SaveData(Path()));
    // Must be false before the edit, or a true afterwards would prove nothing about that edit.
    EXPECT_FALSE(TSaveSOControl::IfSave());
    row.edit(*this);
    ResetListsSOChanges();  // the comparison alone must see it
    EXPECT_TRUE(row.family());
    EXPECT_TRUE(TSaveSOControl::IfSave());
  }

  // A change flag alone reports a change; a save clears it.
  StudentSOList->SetChanged(true);
  EXPECT_TRUE(IfListsSOChanged());
  ASSERT_TRUE(TSaveSOControl::SaveData(Path()));
  EXPECT_FALSE(IfListsSOChanged());
  EXPECT_FALSE(TSaveSOControl::IfSave());

  // Outer blanks are trimmed in the file, so the model still differs from it.
  fMat->fBOSCode = " M1 ";
  ASSERT_TRUE(TSaveSOControl::SaveData(Path()));
  EXPECT_TRUE(TSaveSOControl::IfSaveSubjects());

  // No open file: nothing to save.
  delete MiscSO;
  // The Maths code still differs from the saved document at this point, so the false below can
  // come only from the missing settings object.
  MiscSO = nullptr;
  EXPECT_FALSE(TSaveSOControl::IfSave());
}

TEST_F(SaveSOControl, AComparisonThatFailsCountsAsAChange) {
  BuildModel();
  ASSERT_TRUE(TSaveSOControl::SaveData(Path()));
  const IXMLLines lines = SODataModelMapper().GetStudentOptionsDataModel().Get_Lines();
  // The text goes into the shared mapper's document in memory, while the model and the file on
  // disk stay as saved. Reading the line number back then fails, and IfSave has to answer true
  // instead of passing the failure on.
  lines.Get_Line(0).WriteText(IXMLLines_Line::kFields[IXMLLines_Line::f_LineNo], "not a number");
  EXPECT_TRUE(TSaveSOControl::IfSave());
}

TEST_F(SaveSOControl, AFailedSaveKeepsTheChangesUnsaved) {
  BuildModel();
  OptionRwSOList->SetChanged(true);
  Responder().Answer(mrOk);
  // The folder "missing" is never created, so the file cannot be written. The answer queued above
  // closes the message this brings up.
  EXPECT_FALSE(TSaveSOControl::SaveData(fFolder + "/missing/Options.sof9"));
  EXPECT_TRUE(Responder().LastText().startsWith("File access was denied when saving."));
  EXPECT_TRUE(OptionRwSOList->fChanged);
  EXPECT_TRUE(TSaveSOControl::IfSave());

  // An edit only the comparisons see is not lost once the failed save's document is held.
  ASSERT_TRUE(TSaveSOControl::SaveData(Path()));
  Line(2)->SetName("Second");
  // With the flags cleared, only the comparison knows of the new name. The failed save then builds
  // its document from the edited model, so comparing with that document alone would find "Second"
  // on both sides and lose the change.
  ResetListsSOChanges();
  Responder().Answer(mrOk);
  EXPECT_FALSE(TSaveSOControl::SaveData(fFolder + "/missing/Options.sof9"));
  EXPECT_TRUE(TSaveSOControl::IfSave());
}

TEST_F(SaveSOControl, ANewFileHoldsDefaultSettingsAndFailsWhenNotWritten) {
  ASSERT_TRUE(TSaveSOControl::CreateFile(Path("New.sof9")));
  TSODataModelMapper mapper;
  ASSERT_TRUE(mapper.Open(Path("New.sof9")));
  const IXMLSettings s = mapper.GetStudentOptionsDataModel().Get_Settings();
  EXPECT_TRUE(s.Get_RestartSuffixOnEachLine());
  EXPECT_FALSE(s.Get_AddLineChar());
  EXPECT_EQ(s.Get_SubgridTotal(), 1);
  EXPECT_EQ(s.Get_StudentSpareField1Name(), "");

  Responder().Answer(mrOk);
  EXPECT_FALSE(TSaveSOControl::CreateFile(fFolder + "/missing/New.sof9"));
  // A failed creation must report false and also leave nothing behind at the path.
  EXPECT_FALSE(QFile::exists(fFolder + "/missing/New.sof9"));
}

TEST_F(SaveSOControl, TheSaveTestListsWhatChanged) {
  BuildModel();
  ASSERT_TRUE(TSaveSOControl::SaveData(Path()));
  SaveTestAllSO();
  EXPECT_TRUE(slNotes->isEmpty());

  // Two parts are marked by flag and one by a plain edit, so the notes must draw on both ways of
  // detecting a change. The expected list also fixes the order of the entries.
  StudentSOList->SetChanged(true);
  OCJoinList->SetChanged(true);
  Line(2)->SetName("Second");
  SaveTestAllSO();
  EXPECT_EQ(*slNotes, QStringList({"Students, Preferences, ClassesNotToAssign", "Option Constraints", "Lines, Classes"}));
  // The notes list is global and would otherwise carry these entries into later tests.
  slNotesClear();
}

}  // namespace
