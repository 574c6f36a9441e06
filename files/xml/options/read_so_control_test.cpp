/*
 * Reads options files into the global model lists and checks what the lists hold, which notes are
 * kept and what the dialog says when a read fails. The input comes from four sources: XML put
 * together by the record builders below, a model built in code and saved, files in the source
 * tree, and a sample file with one edit at a time. The tests share global state (the record lists,
 * the data mapper, slNotes and the scripted Responder), so the lists are made afresh before a
 * plain read, while a refresh works on the model already loaded. A read that is meant to fail
 * needs its dialog answer queued beforehand.
 */
#include "files/xml/options/read_so_control.h"

#include <gtest/gtest.h>

#include "core/messages.h"
#include "files/version8/read_so_v8.h"
#include "files/xml/hand_edits_test.h"
#include "files/xml/options/options_mapper.h"
#include "files/xml/options/sample_options_fixture_test.h"
#include "files/xml/options/save_so_control.h"
#include "files/xml/xml_test_files.h"
#include "options/model/oc_so.h"
#include "options/model/options_model_fixture_test.h"
#include "options/model/student_file_so.h"
#include "platform/modal_service.h"
#include "testing/source_files.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"

namespace {

// Hand-written records: every field a reader needs, the given ones replaced.
using TFields = QList<std::pair<const char*, QString>>;
// Takes the defaults by value, so replacing a field here leaves the caller's list alone. Values go
// into the text unescaped, so a caller must pass text that is already valid inside an XML element.
QByteArray Item(const char* name, TFields defaults, const TFields& given) {
  for (const auto& [field, value] : given) {
    bool found = false;
    // The comma in the body keeps both assignments under the one condition; as two statements,
    // found would be set for any default and no new field could be added.
    for (auto& d : defaults)
      if (qstrcmp(d.first, field) == 0) d.second = value, found = true;
    // A field without a default goes after the defaults. RollClass in the refresh test enters its
    // Student record this way.
    if (!found) defaults.append({field, value});
  }
  QByteArray text = QByteArray("<") + name + ">";
  for (const auto& [field, value] : defaults)
    text += QByteArray("<") + field + ">" + value.toUtf8() + "</" + field + ">";
  return text + "</" + name + ">";
}
QByteArray Family(const char* name, const QList<QByteArray>& items) {
  return QByteArray("<") + name + ">" + items.join() + "</" + name + ">";
}
// The sub-grid and line number are given apart because the tests let them disagree with the
// record's position in the family, which is what the repairs act on.
QByteArray LineRec(const QString& id, int subGrid, int lineNo, const TFields& more = {}) {
  return Item("Line", {{"LineID", id}, {"Code", ""}, {"Name", ""}, {"SubgridNo", QString::number(subGrid)},
                       {"LineNo", QString::number(lineNo)}, {"LineTagID", ""}}, more);
}
// The name is made from the code, so a subject ENG is named "ENG name"; the refresh test relies on
// this to see a rename through either one.
QByteArray SubjectRec(const QString& id, const QString& code, int subGrids = 1) {
  return Item("Subject", {{"SubjectID", id}, {"SubjectCode", code}, {"SubjectName", code + " name"},
                          {"Units", "1"}, {"Subgrids", QString::number(subGrids)}, {"Gender", "B"},
                          {"ClassSizeMaximum", "25"}, {"SpareField", ""}, {"BOSCode", ""}}, {});
}
QByteArray OptionRec(const QString& id, const QString& subject, int subGrid = 1) {
  return Item("Option", {{"OptionID", id}, {"SubjectID", subject}, {"AlternateCode", ""}, {"AlternateName", ""},
                         {"SubgridNo", QString::number(subGrid)}, {"NoLessons", "1"}, {"NoLines", "1"}}, {});
}
// LessonNo is 9 in each class made here, so a lesson number of 1, 2 or 3 after a read cannot have
// come from the file. The ID doubles as the class code, which is why a note can read "CG (CG)".
QByteArray ClassRec(const QString& id, const QString& line, const QString& option, const TFields& more = {}) {
  return Item("Class", {{"ClassID", id}, {"LineID", line}, {"OptionID", option}, {"MaxClassSize", "25"},
                        {"TagNo", "0"}, {"Lock", "false"}, {"ClassCode", id}, {"Suffix", ""}, {"RollClassCode", ""},
                        {"TeacherCode", ""}, {"RoomCode", ""}, {"LessonNo", "9"}, {"NoPeriods", "4"}}, more);
}
// The last name follows from the code unless it is replaced: C3 gives "LastC3".
QByteArray StudentRec(const QString& id, const QString& code, const TFields& more = {}) {
  return Item("Student", {{"StudentID", id}, {"StudentCode", code}, {"FirstName", "First"},
                          {"LastName", "Last" + code}, {"Units", "3"}}, more);
}
// An empty classID writes a preference that holds no class. That differs from an ID no class has,
// which leaves a note.
QByteArray PreferenceRec(const QString& student, const QString& option, const QString& classID, int number) {
  return Item("Preference", {{"StudentID", student}, {"OptionID", option}, {"PreferenceNo", QString::number(number)},
                             {"ClassID", classID}}, {});
}
// The two arguments are what the file claims; the lines that follow may contradict them. The
// remaining values are fixed, and a test that needs an element left out cuts it from the returned
// text.
QByteArray Settings(int subGrids, int proposedLines) {
  return Item("Settings", {{"GridLines", QString::number(proposedLines)}, {"ShowRollClass", "false"},
                           {"ShowHomeGroup", "false"}, {"ShowYearLevel", "false"}, {"ShowStudentCode", "true"},
                           {"ShowGender", "false"}, {"ShowHouse", "false"}, {"DefaultPeriods", "5"},
                           {"DefaultCodeLength", "4"}, {"DefaultUnits", "1"}, {"AddSubgridNo", "true"},
                           {"SubgridTotal", QString::number(subGrids)}, {"AddSuffix", "2"}, {"SuffixType", "1"},
                           {"AddLineChar", "true"}, {"StudentSpareField1Name", ""}, {"StudentSpareField2Name", ""},
                           {"StudentSpareField3Name", ""}, {"OptionSpareFieldName", ""},
                           {"TimetableNotice", ""}, {"TimetableClassesSaved", ""}}, {});
}
QByteArray Document(const QList<QByteArray>& families) {
  return "<?xml version=\"1.0\"?><StudentOptionsData xmlns=\"http://www.kestrane.com.au/S0V9\">" + families.join() +
         "</StudentOptionsData>";
}

// Adds a temporary folder and the file handling to the model fixture. The tests reach the loaded
// records through the global lists, so pointers to records taken before Reopen must not be used
// after it.
class ReadSOControl : public TOptionsModelTest {
protected:
  void SetUp() override {
    TOptionsModelTest::SetUp();
    fFolder = TestEnvironment::NewTempFolder();
    // The notes are global, so lines left by an earlier test would upset the exact note counts
    // checked below.
    slNotesClear();
  }
  // The mapper goes before the base class takes the model down, the same order that Reopen keeps.
  void TearDown() override {
    fSODataModelMapper.reset();
    TOptionsModelTest::TearDown();
  }
  QString Path(const QString& name = "Options.sof9") const { return fFolder + '/' + name; }
  // A fresh model read from the bytes; the answer of the read.
  bool Read(const QByteArray& bytes, const QString& name = "Hand.sof9") {
    const QString path = XMLTestFiles::Write(fFolder, name, bytes);
    // The lists are made anew before each read, so several reads in one test cannot add to each
    // other's records or notes.
    Reopen(path);
    return TReadSOControl::ReadData(path);
  }
  // Fresh lists for the file at path, as opening it makes them.
  void Reopen(const QString& path) {
    // The order matters: the mapper of the previous file is dropped first, then the old records
    // are freed, then empty lists are made, and only then does the project take the new path.
    fSODataModelMapper.reset();
    FreeObjectsSO();
    CreateObjectsSO();
    Project->SetFileSO(path);
    slNotesClear();
  }
  // Gives the numbers in list order, so a comparison checks the number of lines and their order as
  // well as the sub-grids.
  static QList<int> SubGridsOfLines() {
    QList<int> numbers;
    for (TLineSO* line : RecordsAs<TLineSO>(LineSOList)) numbers << line->GetSubGridNo();
    return numbers;
  }

  // Two sub-grids of two lines; an option on both; divided, locked, same and tagged classes; two students
  // with preferences and an excluded class; constraints, a sub-grid constraint, a prerequisite, linked files.
  void BuildModel() {
    // Two sub-grids are needed for the sub-grid constraint set further down: a read of a file with
    // a single sub-grid leaves such a constraint out.
    Grid(2, 4);
    for (int line = 1; line <= 4; ++line) Line(line)->SetName("L" + QString::number(line));
    Line(1)->SetLineTag(Line(2));
    TOptionRwSO* eng = Option("English", "ENG");
    TOptionRwSO* mat = Option("Maths", "MAT", 2, 2);
    TOptionRwSO* art = Option("Art", "ART");
    TClassSO* engClass = Place(eng, 1);
    engClass->SetLock(true);
    engClass->SetTagLevel(1);
    TClassSO* mat1 = Place(mat, 2);
    TClassSO* mat2 = Place(mat, 3, 2);
    // Both classes go in as one list and make one same-class group, which the round trip counts as
    // 1, not 2.
    SameClassSOList->AddClassList({mat1, mat2});
    Place(art, 4);
    TStudentSO* ann = Student("ANN", 3, {Sub(eng), Sub(mat)});
    ann->ListPreferencesSO().Items(0)->fClassSO = engClass;
    // ANN is kept out of the second Maths class while her Maths preference stays, so the file has
    // to carry the exclusion as a record of its own.
    ann->ListClassesNotToBeAssigned().Add(mat2);
    Student("BOB", 1, {Sub(art)});
    // Both options are added under the same number, 1, so they end up in one constraint group with
    // two options rather than in two groups.
    OCJoinList->AddObjToList(Sub(eng), 1);
    OCJoinList->AddObjToList(Sub(art), 1);
    Sub(mat)->ListSubGridContraints().Add(new TSubGridContraintSO(2, 1, 1));
    Sub(eng)->SetListLineJoins({2});
    Sub(eng)->SetListLineRestrictions({4});
    // The prerequisite names a second file, so the list of prerequisite files can hold more than
    // the open file after a read.
    OptionSbSOList->AddPrerequisite(Sub(eng)->GetGuid(), "", "", "", 1, "FRE", "", "", "Other.sof9", "", "");
    StudentFileSOList->AddFile("C", "Compare.sof9", "");
  }

public:
  QString fFolder;
};

// Comparing two saved files catches a field that is lost or changed on reading even where no list
// check looks at it. The list checks between the saves show which part of the model went wrong.
TEST_F(ReadSOControl, AFileReadAndSavedAgainIsTheSameButForItsDate) {
  BuildModel();
  ASSERT_TRUE(TSaveSOControl::SaveData(Path("First.sof9")));
  // The bytes are kept as the reference before the model is replaced; the second save goes to
  // another name, so both files remain for comparison.
  const QByteArray first = XMLTestFiles::Read(Path("First.sof9"));

  Reopen(Path("First.sof9"));
  ASSERT_TRUE(TReadSOControl::ReadData(Path("First.sof9")));
  EXPECT_FALSE(TSaveSOControl::IfSave());  // what was read is what the file holds
  EXPECT_EQ(Names(OptionRwSOList), QStringList({"English", "Maths", "Art"}));
  EXPECT_EQ(ClassSOList->Count(), 4);
  EXPECT_EQ(SameClassSOList->Count(), 1);
  // Compares pointers: the tag must lead to the line object in the list, not to a second line with
  // the same content.
  EXPECT_EQ(LineSOObj(1)->GetLineTag(), LineSOObj(2));
  ASSERT_EQ(StudentSOList->Count(), 2);
  const TStudentSO* ann = StudentSOList->Student(0);
  EXPECT_EQ(ann->ListPreferencesSO().Count(), 2);
  EXPECT_EQ(ann->ListClassesNotToBeAssigned().Count(), 1);
  EXPECT_EQ(OCJoinList->Count(), 1);
  EXPECT_EQ(OCJoinList->Group(0)->ListOptionSbs().Count(), 2);

  ASSERT_TRUE(TSaveSOControl::SaveData(Path("Second.sof9")));
  // Both sides go through the same reduction, so what it takes out cannot make them differ. The
  // conversion to std::string lets a mismatch print as readable text.
  EXPECT_EQ(ComparableSOFile(XMLTestFiles::Read(Path("Second.sof9"))).toStdString(),
            ComparableSOFile(first).toStdString());
}

// Each case gives the lines as the file has them and the sub-grid numbers expected after the read.
// A case can change the number of a line, the count of sub-grids or the count of lines.
TEST_F(ReadSOControl, LinesAreRepairedAsTheyAreRead) {
  struct Case {
    const char* what;
    QList<QByteArray> lines;
    // What the settings of the file claim; expected and expectedSubGrids are what the model must
    // hold instead.
    int subGrids, proposed;
    QList<int> expected;
    int expectedSubGrids;
  };
  // Worked through: 1, 2, 1, 3 becomes 1, 2, 2, 3, as a number may not fall below the one before
  // it. A line on sub-grid 4 raises the total from 1 to 4, while one on 12 keeps its 12 and the
  // total stops at 9. With 12 proposed lines on 3 sub-grids each gets 12 / 3 = 4, so the two lines
  // on sub-grid 1 gain two more there and four on each of the others.
  const Case cases[] = {
      {"decreasing sub-grids", {LineRec("A", 1, 1), LineRec("B", 2, 2), LineRec("C", 1, 3), LineRec("D", 3, 4)}, 3, 4,
       {1, 2, 2, 3}, 3},
      {"a line on sub-grid 4", {LineRec("A", 1, 1), LineRec("B", 4, 2)}, 1, 2, {1, 4}, 4},
      {"a line on sub-grid 12", {LineRec("A", 1, 1), LineRec("B", 12, 2)}, 1, 2, {1, 12}, 9},
      {"lines added up to the proposed number", {LineRec("A", 1, 1), LineRec("B", 1, 2)}, 3, 12,
       {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3}, 3},
  };
  for (const Case& c : cases) {
    // Names the case in a failure message, since the checks below are the same lines of code for
    // all of them.
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Read(Document({Settings(c.subGrids, c.proposed), Family("Lines", c.lines)})));
    EXPECT_EQ(SubGridsOfLines(), c.expected);
    EXPECT_EQ(MiscSO->GetNoSubGrids(), c.expectedSubGrids);
    // The proposed number never ends below the lines the file really has. The cast gives qMax two
    // arguments of the same type.
    EXPECT_EQ(MiscSO->fGridNoLinesProposed, qMax(c.proposed, int(c.lines.size())));
  }
  // The repaired numbers reach the document, so a save writes them.
  ASSERT_TRUE(Read(Document({Settings(3, 4), Family("Lines", cases[0].lines)})));
  // Line C was written with sub-grid 1 behind B on 2. The mapper holds the document's records, so
  // finding 2 here shows that the repair was made there and not just in the model.
  EXPECT_EQ(SODataModelMapper().GetLineMapper().Items("C").Get_SubgridNo(), 2);
}

// The lines L3 and L0 carry the numbers -1 and 0. The first is repaired to its place, the third,
// and its class is kept; the second loses its class.
TEST_F(ReadSOControl, ClassesTakeTheirLessonsFromTheirOrderAndLineNumbersFromTheRepairs) {
  const QByteArray file = Document(
      {Settings(1, 3),
       Family("Lines", {LineRec("L1", 1, 1), LineRec("L2", 1, 2), LineRec("L3", 1, -1), LineRec("L0", 1, 0)}),
       Family("Subjects", {SubjectRec("SE", "ENG"), SubjectRec("SM", "MAT")}),
       Family("Options", {OptionRec("OE", "SE"), OptionRec("OM", "SM")}),
       Family("Classes", {ClassRec("E1", "L1", "OE"), ClassRec("E2", "L1", "OE"), ClassRec("E3", "L1", "OE"),
                          ClassRec("M1", "L1", "OM"), ClassRec("E4", "L1", "OE"), ClassRec("M3", "L3", "OM"),
                          ClassRec("M0", "L0", "OM")})});
  ASSERT_TRUE(Read(file));
  // Gives -1 for a class that was not read, so a missing class shows as a wrong number instead of
  // ending the run on a null pointer.
  const auto lessonOf = [](const char* guid) {
    const auto* c = static_cast<TClassSO*>(ClassSOList->ObjectFromGuid(guid));
    return c ? TOptionGrSO::LessonNoOf(c->GetOptionGr()) : -1;
  };
  // Classes of one option that follow each other on a line count up: E1, E2 and E3 get 1, 2 and 3,
  // whatever their LessonNo says.
  EXPECT_EQ(lessonOf("E1"), 1);
  EXPECT_EQ(lessonOf("E2"), 2);
  EXPECT_EQ(lessonOf("E3"), 3);
  EXPECT_EQ(lessonOf("M1"), 1);
  EXPECT_EQ(lessonOf("E4"), 1);  // another option between restarts the count; lesson 1 is taken on L1
  const auto* m3 = static_cast<TClassSO*>(ClassSOList->ObjectFromGuid("M3"));
  // Stops the test here when the class is missing, as the next check reads through the pointer.
  ASSERT_NE(m3, nullptr);
  EXPECT_EQ(m3->GetLine()->GetOrderNo(), 3);
  EXPECT_EQ(ClassSOList->ObjectFromGuid("M0"), nullptr);  // line number 0 names no line
}

// Three students go in and two come out, as S2 has an empty first name. The preferences carry the
// numbers 3, 1, 2, so their order after the read tells file order from number order.
TEST_F(ReadSOControl, StudentsAndPreferencesKeepTheOrderOfTheFile) {
  const QByteArray file = Document(
      {Settings(1, 1), Family("Lines", {LineRec("L1", 1, 1)}),
       Family("Students", {StudentRec("S1", "A1", {{"LastName", "Later"}}), StudentRec("S2", "B2", {{"FirstName", ""}}),
                           StudentRec("S3", "C3")}),
       Family("Subjects", {SubjectRec("SE", "ENG"), SubjectRec("SM", "MAT"), SubjectRec("SA", "ART")}),
       Family("Options", {OptionRec("OE", "SE"), OptionRec("OM", "SM"), OptionRec("OA", "SA")}),
       Family("Classes", {ClassRec("CE", "L1", "OE")}),
       Family("Preferences", {PreferenceRec("S1", "OM", "", 3), PreferenceRec("S1", "OE", "CE", 1),
                              PreferenceRec("S1", "OA", "GONE", 2)})});
  ASSERT_TRUE(Read(file));
  ASSERT_EQ(StudentSOList->Count(), 2);
  const TStudentSO* first = StudentSOList->Student(0);
  EXPECT_EQ(first->GetFamilyName(), "Later");
  EXPECT_EQ(first->GetOrderNo(), 1);
  EXPECT_EQ(StudentSOList->Student(1)->GetCode(), "C3");
  EXPECT_EQ(StudentSOList->Student(1)->GetOrderNo(), 2);  // no gap for the dropped student
  QStringList codes;
  for (const TPreferenceSO* p : first->ListPreferencesSO()) codes << p->fOptionSb->GetCode();
  // Sorting by PreferenceNo would give ENG, ART, MAT; the expected list is the order of the
  // records.
  EXPECT_EQ(codes, QStringList({"MAT", "ENG", "ART"}));
  EXPECT_EQ(first->ListPreferencesSO().Items(1)->fClassSO, ClassSOList->ObjectFromGuid("CE"));
  EXPECT_EQ(first->ListPreferencesSO().Items(2)->fClassSO, nullptr);  // a class the file lacks, noted
  ASSERT_NE(slNotes, nullptr);
  // The 3 is the record's place in the Preferences family; the PreferenceNo of this record is 2.
  EXPECT_TRUE(slNotes->contains("Preference \"3 of Preferences\": its class GONE is not in the file."))
      << slNotes->join('\n').toStdString();
}

// Three outcomes are told apart: records skipped with a note, records dropped without one, and
// records that make the whole read fail with a dialog.
TEST_F(ReadSOControl, RecordsThatCannotBeResolvedAreSkippedOrFailTheRead) {
  const QByteArray lines = Family("Lines", {LineRec("L1", 1, 1)});
  const QByteArray subjects = Family("Subjects", {SubjectRec("SE", "ENG")});
  const QByteArray options = Family("Options", {OptionRec("OE", "SE"), OptionRec("OG", "GONE")});
  const QByteArray classes = Family("Classes", {ClassRec("CE", "L1", "OE"), ClassRec("CG", "L1", "OG")});
  const QByteArray students = Family("Students", {StudentRec("S1", "A1")});
  const QByteArray constraint = Item("Constraint", {{"ConstraintID", "K1"}, {"GroupNo", "1"}, {"TypeOf", "6"},
                                                    {"Limit", "0"}, {"Note", ""}}, {});
  // The kinds run from 0 to 7, so 8 is the first number beyond them.
  const QByteArray unknownKind = Item("Constraint", {{"ConstraintID", "K8"}, {"GroupNo", "1"}, {"TypeOf", "8"},
                                                     {"Limit", "0"}, {"Note", ""}}, {});
  // Without this record the constraint K1 has no options, which alone is enough to fail the read
  // in the first refused document below.
  const QByteArray member = Item("ConstraintOption", {{"ConstraintID", "K1"}, {"OptionID", "OE"}}, {});
  // The student exists and the class does not. A missing class fails the read here, whereas a
  // preference with a missing class keeps its option and leaves a note.
  const QByteArray restriction = Family("ClassRestrictions",
                                        {Item("ClassRestriction", {{"StudentID", "S1"}, {"ClassID", "GONE"}}, {})});
  const QByteArray subGridConstraint = Family(
      "SubgridConstraints", {Item("SubgridConstraint", {{"SubgridConstraintID", "G1"}, {"OptionID", "OE"},
                                                        {"SubgridNo", "1"}, {"Minimum", "0"}, {"Maximum", "1"}}, {})});
  const QByteArray base = Settings(1, 1) + lines + subjects + options + classes + students;

  // A class and a preference behind an option without its subject are skipped with a note.
  ASSERT_TRUE(Read(Document({base, Family("Preferences", {PreferenceRec("S1", "OG", "CG", 1)}),
                             Family("Constraints", {constraint, unknownKind}), Family("ConstraintOptions", {member}),
                             subGridConstraint})));
  EXPECT_EQ(ClassSOList->Count(), 1);
  EXPECT_EQ(StudentSOList->Student(0)->ListPreferencesSO().Count(), 0);
  // The exact count also shows that the unknown constraint kind and the sub-grid constraint were
  // dropped without a note.
  ASSERT_EQ(slNotes->size(), 2);
  EXPECT_TRUE(slNotes->at(0).startsWith("The class CG (CG) was not read: its option OG names the subject GONE"));
  EXPECT_TRUE(slNotes->at(1).startsWith("A preference of the student A1 was not read"));
  EXPECT_EQ(OCJoinList->Count(), 1);       // kind 8 is ignored
  EXPECT_EQ(Sub(OptionRwSOList->Option(0))->ListSubGridContraints().Count(), 0);  // one sub-grid

  // A constraint without options fails the open, the reason naming the ID looked for; an excluded class
  // the file lacks is named by the refusal.
  for (const auto& [bad, reason] :
       {std::pair{Document({base, Family("Constraints", {constraint})}),
                  QStringLiteral("Item not found: no record has the ID \"K1\".")},
        std::pair{Document({base, restriction}),
                  QStringLiteral("The file was not opened, as these records cannot be read as it has them:\r"
                                 "Class restriction \"1 of ClassRestrictions\": its class GONE is not in the file.")}}) {
    // Queued before the read, because the dialog asks for its answer while the read is still
    // running.
    Responder().Answer(mrOk);
    EXPECT_FALSE(Read(bad));
    EXPECT_EQ(Responder().LastText(), "An error occurred when opening " + Path("Hand.sof9") + "\r" + reason)
        << Responder().LastText().toStdString();
  }
  Responder().Answer(mrOk);
  // The text is 30 bytes long and both elements are still open at its end, so the error stands at
  // its last byte, which is offset 29 counted from zero.
  EXPECT_FALSE(Read("<StudentOptionsData><Students>"));
  // The designed text, then the reason.
  EXPECT_EQ(Responder().LastText(), "An error occurred when opening " + Path("Hand.sof9") + "\rThe file \"" +
                                        Path("Hand.sof9") + "\" could not be read (at byte 29): Start-end tags mismatch.")
      << Responder().LastText().toStdString();
}

// A proposed number of lines no grid can hold fails the read before a line is made, and the message says the
// element, its line in the file and what it may hold; so does a settings element left out.
TEST_F(ReadSOControl, AnAbsurdCountOrAMissingSettingSaysWhy) {
  Responder().Answer(mrOk);
  EXPECT_FALSE(Read(Document({"\n", Settings(1, 100000000)})));
  EXPECT_EQ(Responder().LastText(), "An error occurred when opening " + Path("Hand.sof9") +
                                        "\rThe element \"GridLines\" of \"Settings\" in \"StudentOptionsData\" holds 100000000, outside what the "
                                        "file can mean (0 to 255) (line 2).")
      << Responder().LastText().toStdString();
  // The count is refused as a whole, not cut down to the limit: no line exists afterwards.
  EXPECT_EQ(LineSOList->Count(), 0);

  QByteArray settings = Settings(1, 4);
  // The element must match the text Settings writes exactly. If that text changes, nothing is cut
  // out, the read succeeds and the checks below fail.
  settings.replace("<ShowGender>false</ShowGender>", "");
  Responder().Answer(mrOk);
  EXPECT_FALSE(Read(Document({"\n\n", settings})));
  EXPECT_EQ(Responder().LastText(), "An error occurred when opening " + Path("Hand.sof9") +
                                        "\rThe element \"ShowGender\" of \"Settings\" in \"StudentOptionsData\" is missing (expected: boolean) "
                                        "(line 3).")
      << Responder().LastText().toStdString();
}

// Leaving out the whole settings family is allowed, while a settings record that lacks one element
// fails the read.
TEST_F(ReadSOControl, AFileWithoutSettingsOpensWithTheDefaults) {
  ASSERT_TRUE(Read(Document({Family("Lines", {LineRec("L1", 1, 1)})})));
  EXPECT_EQ(MiscSO->GetNoSubGrids(), 1);
  EXPECT_EQ(MiscSO->fGridDefaultClassPeriods, 5);
  EXPECT_EQ(MiscSO->fOptionDefaultCodeLength, 4);
}

// Records are matched by ID. S1 and SE are in both files and are updated, S2 and SM are gone and
// are removed with what hangs on them, and SA is new.
TEST_F(ReadSOControl, ARefreshTakesOverNamesAndOptionsInPlace) {
  const QByteArray before = Document(
      {Settings(1, 1), Family("Lines", {LineRec("L1", 1, 1)}),
       Family("Students", {StudentRec("S1", "A1"), StudentRec("S2", "B2")}),
       Family("Subjects", {SubjectRec("SE", "ENG"), SubjectRec("SM", "MAT")}),
       Family("Options", {OptionRec("OE", "SE"), OptionRec("OM", "SM")}), Family("Classes", {ClassRec("CE", "L1", "OE")}),
       Family("Preferences", {PreferenceRec("S1", "OE", "CE", 1), PreferenceRec("S2", "OM", "", 1)})});
  ASSERT_TRUE(Read(before));
  // These pointers are kept across the refresh to prove that the same objects stay in use, so this
  // part must not go through Reopen, which frees them.
  TClassSO* englishClass = ClassSOList->Class(0);
  TOptionSbSO* english = englishClass->OptionSb();

  // Has no classes or preferences, so those found afterwards come from the first file. The student
  // code NEW must be ignored although the subject code ENGL is taken over, and the spaces around
  // 10A must be trimmed.
  const QByteArray after = Document(
      {Settings(1, 1), Family("Lines", {LineRec("L1", 1, 1)}),
       Family("Students", {StudentRec("S1", "NEW", {{"LastName", "Renamed"}, {"RollClass", " 10A "}})}),
       Family("Subjects", {SubjectRec("SA", "ART"), SubjectRec("SE", "ENGL")}),
       Family("Options", {OptionRec("OA", "SA"), OptionRec("OE", "SE")})});
  ASSERT_TRUE(TReadSOControl::RefreshStudentsAndSubjects(XMLTestFiles::Write(fFolder, "After.sof9", after)));

  ASSERT_EQ(StudentSOList->Count(), 1);
  const TStudentSO* student = StudentSOList->Student(0);
  EXPECT_EQ(student->GetFamilyName(), "Renamed");
  EXPECT_EQ(student->GetCode(), "A1");  // only names, gender and three sets are refreshed
  EXPECT_EQ(TStudentSet::NameOf(student->GetRollClassSet()), "10A");

  // The options follow the order of the second file, so the new ART comes first and the kept
  // option moves to place 2.
  EXPECT_EQ(Names(OptionRwSOList), QStringList({"ART name", "ENGL name"}));
  EXPECT_EQ(OptionRwSOList->Option(1)->GetOrderNo(), 2);
  ASSERT_EQ(ClassSOList->Count(), 1);
  EXPECT_EQ(ClassSOList->Class(0), englishClass);  // the class keeps its option, now renamed
  EXPECT_EQ(englishClass->OptionSb(), english);
  EXPECT_EQ(english->GetCode(), "ENGL");
  // The preference points at the same option object as before, so the rename reaches it without
  // the preference being touched.
  EXPECT_EQ(student->ListPreferencesSO().Items(0)->fOptionSb, english);
}

// The open file gets the first entry, under its name without the folder, and that entry lists as
// many options as the model has.
TEST_F(ReadSOControl, TheOpenFileLeadsThePrerequisiteFiles) {
  BuildModel();
  ASSERT_TRUE(TSaveSOControl::SaveData(Path()));
  Reopen(Path());
  ASSERT_TRUE(TReadSOControl::ReadData(Path()));
  // A lower bound, since the file named by the prerequisite can add an entry of its own; the test
  // relies on entry 0 alone.
  ASSERT_GE(PrerequisiteFileList->Count(), 1);
  EXPECT_EQ(PrerequisiteFileList->Items(0)->GetFileName(), "Options.sof9");
  EXPECT_EQ(PrerequisiteFileList->Items(0)->ListOptionSbPrereq().Count(), OptionSbSOList->Count());
  EXPECT_EQ(Sub(OptionRwSOList->Option(0))->ListPrerequisites().Count(), 1);
  EXPECT_TRUE(PendingVersion8Routines().isEmpty());
}

// Reads two files kept in the source tree, without writing to them. The expected values below
// belong to their contents, so a change to either file has to be made here too.
TEST_F(ReadSOControl, TheCheckedInRepairAndSkipFilesReadAsTheySay) {
  Reopen(SourceTreeFile("testdata/options/repair_lines.sof9"));
  ASSERT_TRUE(TReadSOControl::ReadData(SourceTreeFile("testdata/options/repair_lines.sof9")));
  EXPECT_EQ(SubGridsOfLines(), QList<int>({1, 2, 2, 3, 3, 3}));
  ASSERT_EQ(ClassSOList->Count(), 1);
  EXPECT_EQ(ClassSOList->Class(0)->GetLine()->GetOrderNo(), 3);
  EXPECT_EQ(TOptionGrSO::LessonNoOf(ClassSOList->Class(0)->GetOptionGr()), 1);

  Reopen(SourceTreeFile("testdata/options/skipped_records.sof9"));
  ASSERT_TRUE(TReadSOControl::ReadData(SourceTreeFile("testdata/options/skipped_records.sof9")));
  ASSERT_EQ(StudentSOList->Count(), 1);
  ASSERT_EQ(StudentSOList->Student(0)->ListPreferencesSO().Count(), 1);
  EXPECT_EQ(StudentSOList->Student(0)->ListPreferencesSO().Items(0)->fClassSO, nullptr);
  EXPECT_EQ(ClassSOList->Count(), 0);
  EXPECT_EQ(slNotes->size(), 3);  // the class of the first preference, and the two of the missing subject
  // Looks at the list of each constraint kind in turn, so a constraint filed under the wrong kind
  // would show as well.
  for (int kind = 0; kind <= 7; ++kind) EXPECT_EQ(OCListObjectFromNumber(kind)->Count(), 0);
}

// Hand edits of the sample options file: each is refused with its records named, or read with a note and
// saved, after an unrelated edit, with every family whole.
class HandEditedOptions : public TSampleOptionsTest {};

TEST_F(HandEditedOptions, AreRefusedWithTheRecordsNamedOrReadWholeWithNotes) {
  using E = THandEdit;
  // A row ending in true must be refused, and its message is searched for in the dialog text. The
  // last row leaves that flag out: its file must open, and its message is searched for in the
  // notes instead.
  const THandEdit edits[] = {
      {E::kRepeatID, "Student", "StudentID", nullptr, "Student \"{", nullptr, true},
      {E::kRepeatID, "Subject", "SubjectID", nullptr, "its ID is in the file twice, in records 1 and 2 of Subjects",
       nullptr, true},
      {E::kRepeatID, "Option", "OptionID", nullptr, "of Options", nullptr, true},
      {E::kRepeatID, "Class", "ClassID", nullptr, "of Classes", nullptr, true},
      {E::kRepeatID, "Line", "LineID", nullptr, "of Lines", nullptr, true},
      {E::kRepeatID, "File", "FileID", nullptr, "of Files", nullptr, true},
      {E::kRepeatID, "Constraint", "ConstraintID", nullptr, "of Constraints", nullptr, true},
      {E::kRepeatID, "SubgridConstraint", "SubgridConstraintID", nullptr, "of SubgridConstraints", nullptr, true},
      {E::kSetText, "Student", "StudentCode", "", "its student code is empty", nullptr, true},
      {E::kSetText, "RemoteOption", "OptionCode", " ", "Remote option \"", nullptr, true},
      {E::kDangling, "Class", "LineID", nullptr, "its line {0BAD", nullptr, true},
      {E::kDangling, "Class", "OptionID", nullptr, "its option {0BAD", nullptr, true},
      {E::kDangling, "Preference", "StudentID", nullptr, "its student {0BAD", nullptr, true},
      {E::kDangling, "Preference", "OptionID", nullptr, "Preference \"1 of Preferences\": its option {0BAD", nullptr,
       true},
      {E::kDangling, "Prerequisite", "OptionID", nullptr, "its option {0BAD", nullptr, true},
      {E::kDangling, "ConstraintOption", "OptionID", nullptr, "its option {0BAD", nullptr, true},
      {E::kDangling, "ConstraintOption", "ConstraintID", nullptr, "its constraint {0BAD", nullptr, true},
      {E::kDangling, "SubgridConstraint", "OptionID", nullptr, "its option {0BAD", nullptr, true},
      {E::kDangling, "ClassRestriction", "ClassID", nullptr, "its class {0BAD", nullptr, true},
      {E::kDangling, "LineJoin", "LineID", nullptr, "its line {0BAD", nullptr, true},
      {E::kDangling, "LineRestriction", "OptionID", nullptr, "its option {0BAD", nullptr, true},
      // A preference keeps its option without the class the file lacks; the note says so.
      {E::kDangling, "Preference", "ClassID", nullptr, "its class {0BAD0000-0000-4000-8000-000000000404} is not in the file"},
  };
  // The reference is a save of the unedited sample, so both counts come from files written by the
  // same code.
  ASSERT_TRUE(TSaveSOControl::SaveData(fFolder + "/baseline.sof9"));
  const std::map<std::string, int> whole = FamilyCounts(fFolder + "/baseline.sof9");
  for (const THandEdit& edit : edits) {
    SCOPED_TRACE(std::string(edit.item) + " " + edit.field);
    pugi::xml_document document;
    // Loads the untouched sample again for each row, so the edits do not pile up and a message can
    // be traced to one change.
    ASSERT_TRUE(document.load_file(fFile.toLocal8Bit().constData()));
    ASSERT_TRUE(ApplyEdit(document, edit));
    const QString path = fFolder + "/edited.sof9";
    ASSERT_TRUE(document.save_file(path.toLocal8Bit().constData()));
    // Clears the answers and the last text of the previous row, so the text checked below belongs
    // to this one.
    Responder().Reset();
    if (edit.refused) Responder().Answer(mrOk);
    const bool read = Open(path);
    if (edit.refused) {
      EXPECT_FALSE(read);
      EXPECT_TRUE(Responder().LastText().startsWith("An error occurred when opening " + path +
                                                    "\rThe file was not opened, as these records cannot be read"))
          << Responder().LastText().toStdString();
      EXPECT_TRUE(Responder().LastText().contains(QString::fromUtf8(edit.noted))) << Responder().LastText().toStdString();
      // A refused file leaves nothing to save, so the comparison of the families is skipped for
      // it.
      continue;
    }
    ASSERT_TRUE(read);
    ASSERT_NE(slNotes, nullptr);
    EXPECT_TRUE(slNotes->join('\n').contains(QString::fromUtf8(edit.noted))) << slNotes->join('\n').toStdString();
    MiscSO->fTimetableNotice = QStringLiteral("Edited");  // an unrelated edit
    ASSERT_TRUE(TSaveSOControl::SaveData(fFolder + "/saved.sof9"));
    const std::map<std::string, int> saved = FamilyCounts(fFolder + "/saved.sof9");
    // Asks for at least as many records as before, not the same number. A family absent from the
    // saved file counts as 0, since reading it with at() would throw instead of naming the family
    // that was lost.
    for (const auto& [family, count] : whole) EXPECT_GE(saved.count(family) ? saved.at(family) : 0, count) << family;
  }
}

}  // namespace
