/*
 * Checks how teachers and students compose names and codes from the settings, and how students tie
 * into the set lists of the module in use. The fixture gives each test a new RegCore and Project
 * with TD as the module; tests that need RegT, RegS, RegG or set lists make them, and TearDown
 * clears them. These are globals that the person classes read, so a test puts settings and lists
 * in place before it builds the person. The last tests take the set lists and set types by
 * themselves and hold the Latin-1 way of adding a set against the text one.
 */
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

#include "core/messages.h"
#include "core/student_set.h"
#include "core/student_tt.h"
#include "core/teacher_tt.h"
#include "options/model/reg_s.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/reg_g.h"
#include "timetable/model/reg_t.h"

namespace {

class Persons : public testing::Test {
protected:
  void SetUp() override {
    RegCore = new TRegCore;
    Project = new TProject;
    Project->SetModule(TD);
  }
  // RegT, RegS and RegG are made only by some tests; deleting a null pointer does nothing. Each
  // global goes back to null so that the next test doesn't meet a deleted object. RegCore goes
  // last, as its registry is written just before it is deleted.
  void TearDown() override {
    delete RegT;
    RegT = nullptr;
    for (TModule module : {SO, TD, DOM, QV}) FreeStudentSetLists(module);
    delete RegS;
    RegS = nullptr;
    delete RegG;
    RegG = nullptr;
    delete Project;
    Project = nullptr;
    RegCore->WriteRegistry();
    delete RegCore;
    RegCore = nullptr;
  }
  // First name comes before family name here, the reverse of Student below.
  static TTeacherTT Teacher(const QString& first, const QString& middle, const QString& family, const QString& salutation,
                            const QString& code = "CAR") {
    return TTeacherTT(first, middle, family, salutation, code, "", "", "", "", "", 1);
  }
  // The third and fourth arguments left empty are the preferred and the middle name.
  static TStudentTT Student(const QString& family, const QString& first, const QString& code,
                            const QString& rollClass = "", const QString& gender = "") {
    return TStudentTT(family, first, "", "", code, "", gender, rollClass, "", "", "", "", "", "", "", "", "", 1);
  }
};

TEST_F(Persons, TeacherNamesFollowTheNameSettings) {
  // A middle of 0 writes the middle name in full, 1 its initial and 2 leaves it out. With no first
  // name, "Ms  Carter" keeps the blanks from both sides of the gap.
  struct Case { bool firstFull, salutation, firstFirst; int middle; QString first, name; };
  const Case cases[] = {
      {true, true, true, 0, "Ann", "Ms Ann Beth Carter"},
      {false, false, false, 1, "Ann", "Carter A B"},
      {true, true, false, 2, "", "Carter Ms"},   // the trailing blank is trimmed
      {true, true, true, 2, "", "Ms  Carter"},
      {true, false, true, 2, "Ann", "Ann Carter"},
  };
  for (const Case& c : cases) {
    RegCore->fTeacherFirstNameFull = c.firstFull;
    RegCore->fTeacherSalutation = c.salutation;
    RegCore->fTeacherFirstNameFirst = c.firstFirst;
    RegCore->fTeacherFullMiddleName = c.middle;
    const TTeacherTT carter = Teacher(c.first, "Beth", "Carter", "Ms");
    EXPECT_EQ(carter.GetName(), c.name) << c.name.toStdString();
  }
}

TEST_F(Persons, TeacherCodesPartsAndRenaming) {
  RegCore->fTeacherFirstNameFirst = true;
  // The parts are trimmed before they are joined, so the padding here reaches neither the name nor
  // the code made from it.
  TTeacherTT teacher = Teacher("  Ann ", "", " Carter", " Ms ", "");
  EXPECT_EQ(teacher.GetFirstName(), "Ann");
  EXPECT_EQ(teacher.GetSalutation(), "Ms");
  EXPECT_EQ(teacher.GetName(), "Ann Carter");
  EXPECT_EQ(teacher.GetCode(), "Ann Carter");  // no code given: the display name
  // The display name is 30 letters, a blank and "b", 32 characters, and the code made from it is
  // cut to 22.
  const TTeacherTT longName = Teacher(QString(30, 'a'), "", "b", "", "");
  EXPECT_EQ(longName.GetCode().size(), 22);

  teacher.SetName("Changed");
  teacher.SetFamilyName("Carter");  // the value stored: not recomposed
  EXPECT_EQ(teacher.GetName(), "Changed");
  // The family name is cut to 80 first; "Ann " and 80 letters then make 84, so the name loses the
  // last four and keeps 76.
  teacher.SetFamilyName(QString(90, 'x'));
  EXPECT_EQ(teacher.GetFamilyName(), QString(80, 'x'));
  EXPECT_EQ(teacher.GetName(), "Ann " + QString(76, 'x'));  // names are cut to 80
  // A changed setting shows once a new family name composes the name again, now by the current
  // order.
  RegCore->fTeacherFirstNameFirst = false;
  teacher.SetFamilyName("Lee");
  EXPECT_EQ(teacher.GetName(), "Lee Ann");
}

TEST_F(Persons, TeachersInTheModuleNameFormat) {
  const TTeacherTT smith = Teacher("John", "", "Smith", "", "SMI");
  RegT = new TRegT;
  // Each position holds '2', so the result doesn't hang on which one is read.
  RegT->fNameFormatAllTasks = QString(30, '2');
  EXPECT_EQ(smith.NameListFormat(), "Smith John / SMI");
  // Name and code are the same here, yet the text is shown once and not as "<Blank> / <Blank>".
  TTeacherTT blank = Teacher("", "", "<Blank>", "", "<Blank>");
  for (TModule module : {SO, TD, DOM, QV}) {
    Project->SetModule(module);
    EXPECT_EQ(blank.NameListFormat(), "<Blank>") << int(module);
  }
  // The loop above ends with QV as the module, and RegG is still null.
  EXPECT_EQ(smith.NameListFormat(), "SMI");  // no viewer settings: format 0
  Project->SetModule(HP);
  EXPECT_EQ(smith.NameListFormat(), "");
}

TEST_F(Persons, TheViewerUsesItsOwnNameSettings) {
  Project->SetModule(QV);
  RegG = new TRegG;
  RegG->fTeacherFirstNameFirst = true;
  RegG->fTeacherFirstNameFull = true;
  // RegCore asks for the opposite order, so reading it by mistake would give "Carter Ann".
  RegCore->fTeacherFirstNameFirst = false;
  EXPECT_EQ(Teacher("Ann", "", "Carter", "").GetName(), "Ann Carter");
}

TEST_F(Persons, StudentNamesFollowTheNameSettings) {
  // Orders 0 and 1 use the first name, 2 and 3 the preferred one; the family name leads in 1 and
  // 2. The middle numbers mean the same as for teachers.
  struct Case { int order, middle; QString name; };
  const Case cases[] = {{0, 0, "Ann Beth Lee"}, {1, 1, "Lee Ann B"}, {2, 2, "Lee Annie"}, {3, 0, "Annie Beth Lee"},
                        {0, 2, "Ann Lee"},      {2, 1, "Lee Annie B"},   {3, 1, "Annie B Lee"},
                        {7, 0, "LEE1"}};  // no composition: the code stands
  for (const Case& c : cases) {
    RegCore->fStudentFirstNameFirst = c.order;
    RegCore->fStudentFullMiddleName = c.middle;
    const TStudentTT lee("Lee", "Ann", "Annie", "Beth", "LEE1", "", "", "", "", "", "", "", "", "", "", "", "", 1);
    EXPECT_EQ(lee.GetName(), c.name) << c.order << c.middle;
    // The free function has no code to fall back on, so order 7 gives it an empty text where the
    // student shows "LEE1".
    EXPECT_EQ(StudentNameFromNames("Lee", "Ann", "Annie", "Beth"), c.order == 7 ? QString() : c.name);
  }
  // Order 2 wants the preferred name, and an empty one is filled from the first name.
  RegCore->fStudentFirstNameFirst = 2;
  TStudentTT noPreferred = Student("Lee", "Ann", "L1");
  EXPECT_EQ(noPreferred.GetName(), "Lee Ann");
  EXPECT_EQ(noPreferred.fPreferredName, "Ann");
}

TEST_F(Persons, GeneratedStudentCodes) {
  const TStudentTT lee = Student("Lee", "Ann", "");
  // A generated code is up to four letters of the family name, the first initial and three
  // capitals: "Lee" gives LeeA and three more, "Carter" is cut to Cart. A code of blanks counts as
  // none.
  EXPECT_TRUE(QRegularExpression("^LeeA[A-Z]{3}$").match(lee.GetCode()).hasMatch()) << lee.GetCode().toStdString();
  EXPECT_TRUE(lee.IfCodeAutoGenerated());
  const TStudentTT carter = Student("Carter", "Ann", "  ");
  EXPECT_TRUE(QRegularExpression("^CartA[A-Z]{3}$").match(carter.GetCode()).hasMatch());
  EXPECT_TRUE(carter.IfCodeAutoGenerated());
  struct Case { QString first, code; bool generated; };
  // Generated codes are known by their shape alone, so a typed "LeeAXYZ" counts as one. "LeeAnna"
  // has the right length but small letters, "LeeAXY1" ends in a digit, and "leeAXYZ" differs in
  // case.
  const Case cases[] = {{"Ann", "LeeAnn", false}, {"Ann", "LeeAXY1", false}, {"Anna", "LeeAnna", false},
                        {"Ann", "LeeAXYZ", true}, {"Ann", "leeAXYZ", false}};
  for (const Case& c : cases) {
    const TStudentTT student = Student("Lee", c.first, c.code);
    EXPECT_EQ(student.IfCodeAutoGenerated(), c.generated) << c.code.toStdString();
  }
}

TEST_F(Persons, StudentGender) {
  // The constructor keeps "f" as given, which GenderStr doesn't recognise; SetGender is what turns
  // a text into F or N.
  TStudentTT student = Student("Lee", "Ann", "L1", "", "f");
  EXPECT_EQ(student.GetGender(), "f");
  EXPECT_EQ(student.GenderStr(), "Not Specified");
  student.SetGender("female");
  EXPECT_EQ(student.GetGender(), "F");
  EXPECT_EQ(student.GenderStr(), "Female");
  EXPECT_TRUE(student.GenderIncluded(2));
  EXPECT_FALSE(student.GenderIncluded(1));
  // Filter 0 lets an F through as 2 does, while 1 and the unknown 9 refuse it.
  EXPECT_TRUE(student.GenderIncluded(0));
  EXPECT_FALSE(student.GenderIncluded(9));
  for (const char* other : {"x", ""}) {
    student.SetGender(other);
    EXPECT_EQ(student.GetGender(), "N");
  }
  // The loop leaves the gender at N, the one filter 3 lets through.
  EXPECT_TRUE(student.GenderIncluded(3));
  EXPECT_EQ(TStudentTT::GenderOf(nullptr), " ");
}

TEST_F(Persons, StudentsJoinTheSetsOfTheirModule) {
  // The lists go in before the student, whose sets come from them. "  7A " finds "7a" whatever its
  // blanks and case, while "Year 7" has no set yet and gets one.
  CreateStudentSetLists(TD);
  StudentTDRollClassSetList->AddSet("7a");
  const TStudentTT student("Lee", "Ann", "", "", "L1", "", "", "  7A ", "Year 7", "", "", "Blue", "", "", "", "", "", 1);
  EXPECT_EQ(student.GetRollClassSet(), StudentTDRollClassSetList->Items(0));  // found, not added
  EXPECT_EQ(StudentTDRollClassSetList->Count(), 1);
  EXPECT_EQ(TStudentSet::NameOf(student.GetYearLevelSet()), "Year 7");
  EXPECT_EQ(student.GetWebChoicesSet(), nullptr);  // the timetable module keeps web choices otherwise
  EXPECT_EQ(student.GetHouseSet(), nullptr);
  EXPECT_EQ(student.SetFromSetType(stYearLevel), student.GetYearLevelSet());
  EXPECT_EQ(student.SetFromSetType(stNil), nullptr);
}

TEST_F(Persons, StudentsShownWithTheirDetails) {
  Project->SetModule(SO);
  CreateStudentSetLists(SO);
  RegS = new TRegS;
  RegCore->fStudentFirstNameFirst = 0;
  TStudentTT student("Lee", "Ann", "", "", "L1", "B77", "F", "7A", "", "Blue", "", "", "", "", "", "", "", 1);
  EXPECT_EQ(student.NameFull(), "Ann Lee");
  RegS->fShowStudentCode = true;
  RegS->fShowStudentRollClass = true;
  RegS->fShowStudentYearLevel = true;
  EXPECT_EQ(student.NameFull(), "Ann Lee / L1 / 7A /");  // an empty set shows as an empty text, then trimmed
  EXPECT_EQ(student.NameFormat(2), "Ann Lee / L1");
  // Formats 0 and 1 now carry the details behind them. Format 0 starts with the code and doesn't
  // repeat it, giving "L1 / 7A /".
  RegCore->fAppendStudentDisplaySettings = true;
  EXPECT_EQ(student.NameFormat(1), "Ann Lee / L1 / 7A /");
  EXPECT_EQ(student.NameFormat(0), "L1 / 7A /");
  EXPECT_EQ(student.NameFormat(3), "");
  // Code only wins over the other details still switched on.
  RegS->fShowStudentCodeOnly = true;
  EXPECT_EQ(student.NameFull(), "L1");
}

TEST_F(Persons, SetListsFindAddSortAndRename) {
  TStudentSetList sets;
  sets.AddSet("b");
  // With true a missing set is added under its trimmed name; with false the list is only searched.
  // A blank name adds nothing either way.
  TStudentSet* sevenA = sets.FindSet("  7A ", true);
  sets.AddSet("Blue");
  EXPECT_EQ(sets.Items(0), sevenA);  // kept sorted by code units: "7A", "Blue", "b"
  EXPECT_EQ(sets.Items(1)->GetName(), "Blue");
  EXPECT_EQ(sets.FindSet("7a", true), sevenA);
  EXPECT_EQ(sets.FindSet("   ", true), nullptr);
  EXPECT_EQ(sets.FindSet("8B", false), nullptr);
  EXPECT_EQ(sets.Count(), 3);
  EXPECT_EQ(sets.IndexFromName(""), -1);
  sets.EditName("blue", "Green");  // exact: nothing renamed
  EXPECT_EQ(sets.Items(1)->GetName(), "Blue");
  sets.CaseSensitiveChangetoSetName("Blue", "Green");
  EXPECT_EQ(sets.Items(1)->GetName(), "Green");
  QStringList names;
  sets.slSetNames(names);
  // These names come sorted without regard to case, so "b" stands before "Green", though the list
  // itself holds "Green" first.
  EXPECT_EQ(names, (QStringList{"7A", "b", "Green"}));
  // "B" already stands for "b", so only the other two are added, in list order.
  QStringList filled{"B"};
  sets.FillSLWithNames(filled);
  EXPECT_EQ(filled, (QStringList{"B", "7A", "Green"}));
  // The second list names the sets to include, whatever their case; two empty lists bring "7A"
  // back in.
  sets.SetIncludedFromSL({"x"}, {"green"});
  EXPECT_FALSE(sets.Items(0)->GetIncluded());
  EXPECT_TRUE(sets.Items(1)->GetIncluded());
  sets.SetIncludedFromSL({}, {});
  EXPECT_TRUE(sets.Items(0)->GetIncluded());
  sets.DeleteSet("7A");
  EXPECT_EQ(sets.Count(), 2);
  // A set added goes to its place; after a rename that left the list out of order, the whole list is sorted.
  const auto order = [&] {
    QStringList list;
    for (const TStudentSet* set : sets) list << set->GetName();
    return list;
  };
  // The renamed set stays where it was, so the list reads "d", "b" until "C" is added.
  sets.CaseSensitiveChangetoSetName("Green", "d");
  sets.AddSet("C");
  EXPECT_EQ(order(), (QStringList{"C", "b", "d"}));
  sets.AddSet("a");
  sets.AddSet("e");
  EXPECT_EQ(order(), (QStringList{"C", "a", "b", "d", "e"}));
}

TEST_F(Persons, SetsByLatin1NamesAreFoundAndAddedAsByTheirTexts) {
  const auto fresh = [](TStudentSetList& sets) {
    for (const char* name : {"7A", "b", "Year 7"}) sets.AddSet(name);
  };
  const auto names = [](const TStudentSetList& sets) {
    QStringList list;
    for (const TStudentSet* set : sets) list << set->GetName();
    return list;
  };
  const QByteArray tooLong(90, 'x');
  // The names cover case, outer and inner blanks, control characters, bytes above 127 and a long
  // name, where handling bytes and handling text could part ways.
  for (const QByteArray& name : {QByteArray("7A"), QByteArray("7a"), QByteArray("YEAR 7"), QByteArray(" 7A"),
                                 QByteArray("7A  "), QByteArray(""), QByteArray("   "), QByteArray("Year\r7"),
                                 QByteArray("8\x1f"), QByteArray("Blue  Team"), QByteArray("B"), QByteArray("caf\xe9"),
                                 QByteArray("7A\xa0"), tooLong}) {
    SCOPED_TRACE(name.constData());
    TStudentSetList byText, byBytes;
    fresh(byText);
    fresh(byBytes);
    TStudentSet* const viaText = byText.AddSet(QString::fromLatin1(name));
    TStudentSet* const viaBytes = byBytes.AddSetLatin1(QLatin1StringView(name));
    EXPECT_EQ(names(byBytes), names(byText));
    // The two lists hold different objects, so places are compared, not pointers. A null result is
    // not found and gives the list's size on both sides.
    EXPECT_EQ(std::find(byBytes.begin(), byBytes.end(), viaBytes) - byBytes.begin(),
              std::find(byText.begin(), byText.end(), viaText) - byText.begin());  // the same place, or none
  }
}

TEST_F(Persons, SetTypesByNumberAndLabel) {
  // Case is ignored but the whole label must match, so "Roll Class 7" is no type. "Spare Field"
  // without a number is the first spare field.
  EXPECT_EQ(SetTypeFromString("house"), stHouse);
  EXPECT_EQ(SetTypeFromString("Spare Field"), stSpareField1);
  EXPECT_EQ(SetTypeFromString("Roll Class 7"), stNil);
  EXPECT_EQ(SetTypeFromNumber(8), stSpareField3);
  EXPECT_EQ(SetTypeFromNumber(9), stNil);
  EXPECT_EQ(SetLabel(stWebChoices), "Web Choices");
  EXPECT_EQ(SetLabel(stNil), "");

  Project->SetModule(SO);
  CreateStudentSetLists(SO);
  // SetList goes by the project's current module, ModuleSetList by the one it is given.
  EXPECT_EQ(SetList(stWebChoices), StudentSOWebChoiceSetList);
  EXPECT_EQ(ModuleSetList(SO, stSpareField3), StudentSOSpareField3List);
  EXPECT_EQ(ModuleSetList(SO, stNil), nullptr);
  EXPECT_EQ(ModuleSetList(DOM, stWebChoices), nullptr);
  Project->SetModule(HP);
  EXPECT_EQ(SetList(stRollClass), nullptr);
}

}  // namespace
