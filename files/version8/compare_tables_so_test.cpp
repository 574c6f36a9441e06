/*
 * Checks that linked options files are read into the per-file tables of strings and counts, and
 * that unsuitable input is refused. The fixture prepares the global tables for two files, and its
 * Write method turns an XML body into a file on disk for ReadDataCompareSO. Two bodies supply the
 * cases: one with sub-grids, an assigned class and default units, the other with namesakes and no
 * settings. A separate test covers the student name key by itself.
 */
#include "files/version8/compare_tables_so.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "files/version8/compare_file.h"
#include "files/version8/table_records_fixture_test.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"

namespace {

// S1 has one assigned and one unassigned preference, S2 a single unassigned one, and S3 asks for
// O9, which is not among the options. Subject SU1 has three sub-grids and SU2 one, so suffixed and
// plain names both occur.
const QByteArray kFirst =
    "<Settings><DefaultUnits>6</DefaultUnits></Settings>"
    "<Subjects><Subject><SubjectID>SU1</SubjectID><SubjectCode>MAT</SubjectCode><SubjectName>Maths</SubjectName>"
    "<Subgrids>3</Subgrids></Subject><Subject><SubjectID>SU2</SubjectID><SubjectCode>ART</SubjectCode>"
    "<SubjectName>Art</SubjectName><Subgrids>1</Subgrids></Subject></Subjects>"
    "<Options><Option><OptionID>O1</OptionID><SubjectID>SU1</SubjectID><SubgridNo>2</SubgridNo>"
    "<NoLessons>4</NoLessons></Option><Option><OptionID>O2</OptionID><SubjectID>SU2</SubjectID>"
    "<SubgridNo>1</SubgridNo><NoLessons>2</NoLessons></Option></Options>"
    "<Classes><Class><ClassID>C1</ClassID><OptionID>O1</OptionID><ClassCode>MA2A</ClassCode></Class></Classes>"
    "<Students><Student><StudentID>S1</StudentID><FirstName>Ann</FirstName><LastName>Bell</LastName></Student>"
    "<Student><StudentID>S2</StudentID><FirstName>Cy</FirstName><MiddleName>J</MiddleName><LastName>Dee</LastName>"
    "<PreferredName>CJ</PreferredName></Student>"
    "<Student><StudentID>S3</StudentID><FirstName>Em</FirstName><LastName>Eve</LastName></Student></Students>"
    "<Preferences><Preference><StudentID>S1</StudentID><OptionID>O1</OptionID><PreferenceNo>1</PreferenceNo>"
    "<ClassID>C1</ClassID></Preference><Preference><StudentID>S1</StudentID><OptionID>O2</OptionID>"
    "<PreferenceNo>7</PreferenceNo><ClassID></ClassID></Preference>"
    "<Preference><StudentID>S2</StudentID><OptionID>O2</OptionID><PreferenceNo>6</PreferenceNo><ClassID></ClassID>"
    "</Preference><Preference><StudentID>S3</StudentID><OptionID>O9</OptionID><PreferenceNo>1</PreferenceNo>"
    "<ClassID></ClassID></Preference></Preferences>";

// Two students of the same names; one subject of one sub-grid.
const QByteArray kSecond =
    "<Subjects><Subject><SubjectID>SU2</SubjectID><SubjectCode>ART</SubjectCode><SubjectName>Art</SubjectName>"
    "<Subgrids>1</Subgrids></Subject></Subjects>"
    "<Options><Option><OptionID>O2</OptionID><SubjectID>SU2</SubjectID><SubgridNo>1</SubgridNo>"
    "<NoLessons>5</NoLessons></Option></Options>"
    "<Students><Student><StudentID>S1</StudentID><FirstName>Ann</FirstName><LastName>Bell</LastName></Student>"
    "<Student><StudentID>S4</StudentID><FirstName>Ann</FirstName><LastName>Bell</LastName></Student></Students>"
    "<Preferences><Preference><StudentID>S1</StudentID><OptionID>O2</OptionID><PreferenceNo>1</PreferenceNo>"
    "<ClassID></ClassID></Preference><Preference><StudentID>S4</StudentID><OptionID>O2</OptionID>"
    "<PreferenceNo>1</PreferenceNo><ClassID></ClassID></Preference><Preference><StudentID>S4</StudentID>"
    "<OptionID>O2</OptionID><PreferenceNo>2</PreferenceNo><ClassID></ClassID></Preference></Preferences>";

class OptionsComparisonTables : public ::testing::Test {
protected:
  void SetUp() override {
    // The count has to be set first, because CreateObjectsCompareSO sizes the flags from it: 2
    // files give three entries, all false.
    comparefileNumberSO = 2;
    CreateObjectsCompareSO();
  }
  // The tables, the count and the open comparison file are global and outlive the fixture, so they
  // are put back here to keep one test from affecting the next.
  void TearDown() override {
    CloseXmlCompareFile();
    FreeObjectsCompareSO();
    comparefileNumberSO = 0;
  }
  QString Write(const QString& AName, const QByteArray& ABody) {
    const QString path = fDir.filePath(AName);
    // EXPECT is used because the ASSERT macros need a function that returns void, and this one
    // returns the path.
    EXPECT_TRUE(OpenSecondFile(path, "StudentOptionsData", "http://www.kestrane.com.au/S0V9", ABody));
    // The helper leaves the new file open as the comparison file; closing it makes the later read
    // open it from disk by itself.
    CloseXmlCompareFile();
    return path;
  }
  QTemporaryDir fDir;
};

TEST_F(OptionsComparisonTables, AFileGivesItsStudentsStringsTalliesAndClassCounts) {
  ASSERT_TRUE(ReadDataCompareSO(Write("First.sof9", kFirst), true, 1, 10));
  EXPECT_NE(CompareFileSO(), nullptr);  // left open as the comparison file
  EXPECT_EQ(isReadFileArraySO, QList<bool>({false, true, false}));
  // An option of sub-grid 2 of a subject of three sub-grids is suffixed; one of a single sub-grid is not.
  EXPECT_EQ(StdnCompareNumberOfClassesForComparing[1], TCompareCounts({{"MAT S2,Maths S2", 4}, {"ART,Art", 2}}));
  const TCompareItems options = StdnOptionsListForComparing[1];
  // Two preferences give six items. The second triple starts with an empty identifier because S1
  // has no class for Art.
  EXPECT_EQ(options.value(StudentCompareKey("Ann", "", "Bell")), QStringList({"C1", "MAT S2", "Maths S2", "", "ART", "Art"}));
  // The same two preferences in the classes table: the subject name is plain here, and the
  // unassigned preference fills its triple with blanks.
  EXPECT_EQ(StdnClassesListForComparing[1].value(StudentCompareKey("Ann", "", "Bell")), QStringList({"C1", "MA2A", "Maths", "", "", ""}));
  EXPECT_EQ(options.value(StudentCompareKey("Cy", "J", "Dee")), QStringList({"", "ART", "Art"}));
  EXPECT_FALSE(options.contains(StudentCompareKey("Em", "", "Eve")));  // the option of the only preference is not in the file
  // Default units 6: preference 7 counts in both tallies, preference 6 in the include tally alone.
  EXPECT_EQ(StdnTalliesIncludeForComparing[1], TCompareCounts({{"MAT S2,Maths S2", 1}, {"ART,Art", 2}}));
  EXPECT_EQ(StdnTalliesExcludeForComparing[1], TCompareCounts({{"MAT S2,Maths S2", 0}, {"ART,Art", 1}}));
  // S3's preference also has number 1 but is skipped, so number 1 is counted once, for S1 and
  // class C1.
  EXPECT_EQ(StdnSuccessRateAssignForComparing[1], TComparePreferenceCounts({{1, 1}}));
  EXPECT_EQ(StdnSuccessRateNotAssignForComparing[1], TComparePreferenceCounts({{6, 1}, {7, 1}}));
  // All four preferences are counted, S3's for the unlisted option included.
  EXPECT_EQ(StdnSuccessRatCounter, 4);
  // Em Eve is listed here although she has no strings above, since this list is taken from the
  // students and not from the preferences.
  EXPECT_EQ(StudentsForComparing[1], QList<QStringList>({{"Bell", "Ann", "", ""}, {"Dee", "Cy", "CJ", "J"}, {"Eve", "Em", "", ""}}));
}

TEST_F(OptionsComparisonTables, TwoLinkedFilesKeepTheirOwnTables) {
  ASSERT_TRUE(ReadDataCompareSO(Write("First.sof9", kFirst), true, 1, 10));
  // The second file takes the place of the first as the open comparison file; the first one's
  // tables are checked again at the end to show that they do not depend on it.
  ASSERT_TRUE(ReadDataCompareSO(Write("Second.sof9", kSecond), true, 2, 10));
  EXPECT_EQ(isReadFileArraySO, QList<bool>({false, true, true}));
  EXPECT_EQ(StdnCompareNumberOfClassesForComparing[1].size(), 2);
  EXPECT_EQ(StdnCompareNumberOfClassesForComparing[2], TCompareCounts({{"ART,Art", 5}}));
  // Students of the same names share one entry: the later one's strings.
  EXPECT_EQ(StdnOptionsListForComparing[2], TCompareItems({{StudentCompareKey("Ann", "", "Bell"), {"", "ART", "Art", "", "ART", "Art"}}}));
  // The preference numbers are 1, 1 and 2, all above the limit, so both namesakes are counted
  // although they share one strings entry.
  EXPECT_EQ(StdnTalliesExcludeForComparing[2], TCompareCounts({{"ART,Art", 3}}));  // no settings: limit 0
  EXPECT_EQ(StdnOptionsListForComparing[1].value(StudentCompareKey("Ann", "", "Bell")), QStringList({"C1", "MAT S2", "Maths S2", "", "ART", "Art"}));
}

TEST_F(OptionsComparisonTables, WhatIsNotAnOptionsFileOrNotALinkedNumberIsNotRead) {
  const QString first = Write("First.sof9", kFirst);
  // With two linked files the valid numbers are 1 and 2; 3 and 0 are the nearest values on either
  // side.
  EXPECT_FALSE(ReadDataCompareSO(first, true, 3, 10));
  EXPECT_FALSE(ReadDataCompareSO(first, true, 0, 10));
  // The content is still that of an options file; the name's extension is what differs.
  QFile::copy(first, fDir.filePath("First.tdf9"));
  // A modal message raised during the refused read is answered with OK, so the test does not wait
  // for a user.
  Responder().AnswerWith([](const TModalRequest&) { return TModalReply{mrOk, false, {}}; });
  EXPECT_FALSE(ReadDataCompareSO(fDir.filePath("First.tdf9"), true, 1, 10));
  EXPECT_EQ(isReadFileArraySO, QList<bool>({false, false, false}));
  // Tested on the whole hash, because indexing it with a file number would insert an empty entry.
  EXPECT_TRUE(StdnOptionsListForComparing.isEmpty());
  FreeObjectsCompareSO();
  // Number 1 was valid a moment ago; it is refused now because the tables have been freed.
  EXPECT_FALSE(ReadDataCompareSO(first, true, 1, 10));
  EXPECT_FALSE(isObjectDictionaryDefinedSO);
}

// Names whose parts run together the same way stay two students; letter case still counts.
TEST(StudentCompareKeys, KeepTheNamePartsApart) {
  struct Case {
    QStringList a, b;  // first, middle, family
    bool same;
  };
  // Plain joining would give "AnnaLee" for both sides of the first two cases and "AnnLee" for both
  // sides of the third, so these fail if the separator is dropped.
  const Case cases[] = {
      {{"Ann", "", "aLee"}, {"Anna", "", "Lee"}, false},
      {{"Ann", "a", "Lee"}, {"Anna", "", "Lee"}, false},
      {{"Ann", "", "Lee"}, {"", "Ann", "Lee"}, false},
      {{"Ann", "", "Lee"}, {"ann", "", "Lee"}, false},
      {{"Ann", "M", "Lee"}, {"Ann", "M", "Lee"}, true},
  };
  // The names of both sides are printed on failure, since the loop alone would not show which case
  // broke.
  for (const Case& c : cases)
    EXPECT_EQ(StudentCompareKey(c.a[0], c.a[1], c.a[2]) == StudentCompareKey(c.b[0], c.b[1], c.b[2]), c.same)
        << c.a.join('|').toStdString() << " / " << c.b.join('|').toStdString();
}

}  // namespace
