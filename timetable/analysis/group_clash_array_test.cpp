#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "testing/group_clash_reference.h"
#include "testing/timetable_school_builder.h"
#include "timetable/analysis/analysis_test_school.h"
#include "timetable/analysis/group_clash_array.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

// Each row walked over every column, every other column and the meetings' columns names the columns
// whose cells Get answers other than xdoesNotClash.
void ExpectWalksAsGet(const TGroupClashTable& ATable, int AGroups) {
  const int n = int(ATable.size());
  std::vector<int> every, odd, meetings;
  for (int j = 0; j < n; ++j) {
    every.push_back(j);
    if (j % 2) odd.push_back(j);
    if (j > AGroups && j < n - 1) meetings.push_back(j);
  }
  for (int i = 0; i < n; ++i)
    for (const std::vector<int>* columns : {&every, &odd, &meetings}) {
      std::vector<int> walked, got;
      ATable.ForEachClashing(i, columns->begin(), columns->end(), [&](int j) { walked.push_back(j); });
      for (int j : *columns)
        if (ATable.Get(i, j) < xwillNotClash) got.push_back(j);
      EXPECT_EQ(walked, got) << "row " << i << " of " << columns->size() << " columns";
    }
}

void ExpectAsDense(bool AIncludeFaculties) {
  SetUpArrayGroupClash(AIncludeFaculties);
  EXPECT_EQ(Joined(clash_reference::Differences(ArrayGroupClash, clash_reference::DenseGroupClash(AIncludeFaculties))),
            "")
      << (AIncludeFaculties ? "with faculties" : "without faculties");
  ExpectWalksAsGet(ArrayGroupClash, NoGroupsTD());
}

// While it lives, tables of more than ACells cells keep their cells with a meeting only as rows apart.
class TMostDenseCells {
public:
  explicit TMostDenseCells(std::size_t ACells) : fBefore(TGroupClashTable::MostDenseCells) {
    TGroupClashTable::MostDenseCells = ACells;
  }
  ~TMostDenseCells() { TGroupClashTable::MostDenseCells = fBefore; }
  TMostDenseCells(const TMostDenseCells&) = delete;
  TMostDenseCells& operator=(const TMostDenseCells&) = delete;

private:
  const std::size_t fBefore;
};

// Both forms of a table with meetings: every cell kept in a byte too, and only the rows apart.
const struct {
  const char* name;
  std::size_t mostDenseCells;
} kForms[] = {{"every cell kept", TGroupClashTable::MostDenseCells}, {"rows apart only", 0}};

class GroupClashSchools : public TModelTest {
public:
  void TearDown() override {
    FreeAnalysisTables();
    TModelTest::TearDown();
  }
};

// Made-up schools of many meetings, MRCGs and faculty-tagged classes: every cell, groups and meetings,
// answers as the table of a cell for every pair did, in either form.
TEST_F(GroupClashSchools, EveryCellAnswersAsTheDenseTable) {
  struct TCase {
    const char* name;
    school_builder::TSchoolShape shape;
    bool staffing;
  };
  school_builder::TSchoolShape meetings{5, 6, 10, 6, 14, 8, 2, 1, 2, 2, 3, 1, false};
  meetings.meetings = 40;
  school_builder::TSchoolShape staffing{5, 6, 10, 8, 12, 10, 0, 0, 2, 0, 0, 0, true};
  staffing.faculties = 4;
  staffing.facultyClasses = 50;
  staffing.yardDuties = 6;
  staffing.meetings = 6;
  const TCase cases[] = {{"meetings and MRCGs", meetings, false}, {"faculties", staffing, true}};
  for (const auto& form : kForms)
    for (const TCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + ", " + form.name);
      const TMostDenseCells most(form.mostDenseCells);
      TearDown();
      SetUp();
      c.staffing ? school_builder::MakeStaffingSchool(c.shape) : school_builder::MakePlantedSchool(c.shape);
      ASSERT_GT(NoMeetingsTD(), 0);
      ASSERT_TRUE(AnalysisTablesSetUp(false, false));
      ExpectAsDense(false);
      ExpectAsDense(true);
    }
}

class GroupClashCache : public TAnalysisSchoolTest {
public:
  void TearDown() override {
    FreeAnalysisTables();
    TAnalysisSchoolTest::TearDown();
  }
};

// Bands, an MRCG and a meeting; with a faculty too small for two of its groups.
TEST_F(GroupClashCache, TheSmallSchoolAnswersAsTheDenseTable) {
  TFacultyTD* faculty = Faculty("Science", "SCI");
  faculty->AddTeacher(fT[0]);
  for (TClassGroupTD* cg : {a2, f2}) cg->GetListClasses()->First()->fFaculty = faculty;
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  ExpectAsDense(false);
  ExpectAsDense(true);
}

// The table is built once and kept while its data stay; each change of what it is made from, a write
// into it and a release of the tables build it again, with the new answers.
TEST_F(GroupClashCache, KeptUntilWhatItIsMadeFromChanges) {
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  const std::uint64_t first = ArrayGroupClash.BuildStamp();
  ASSERT_NE(first, 0u);
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  EXPECT_EQ(ArrayGroupClash.BuildStamp(), first) << "rebuilt with nothing changed";

  TMeetingTD* meeting = MeetingTDList->Item(0);
  struct TCase {
    const char* change;
    std::function<void()> make;
    bool answersChange;  // the dense table of the new data differs from the old one
  };
  const TCase cases[] = {
      {"a class's teacher", [&] { a2->GetListClasses()->First()->SetTeacher(fT[4]); }, true},
      {"a class's room", [&] { e2->GetListClasses()->First()->SetRoom(fR[3]); }, true},
      {"a meeting's teachers", [&] { meeting->AddTeacher(fT[2]); }, true},
      {"a band set's class groups", [&] { BandTDList->Item(1)->_ListBandSets.Items(0)->_ListClassGroups.Clear(); },
       true},
      {"a written cell", [&] { ArrayGroupClash.Set(G(a2), 10, xwillNotClash); }, false},
      {"the tables released", [] { FreeAnalysisTables(); }, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.change);
    const Array2DInteger before = clash_reference::DenseGroupClash(false);
    const std::uint64_t stamp = ArrayGroupClash.BuildStamp();
    c.make();
    ASSERT_TRUE(AnalysisTablesSetUp(false, false));
    EXPECT_NE(ArrayGroupClash.BuildStamp(), stamp);
    const Array2DInteger after = clash_reference::DenseGroupClash(false);
    EXPECT_EQ(before != after, c.answersChange);
    EXPECT_EQ(Joined(clash_reference::Differences(ArrayGroupClash, after)), "");
  }

  // Counting faculties is a table of its own: switching builds it again, either way.
  TFacultyTD* faculty = Faculty("Science", "SCI");
  faculty->AddTeacher(fT[0]);
  for (TClassGroupTD* cg : {a3, f2}) cg->GetListClasses()->First()->fFaculty = faculty;
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  const int apart = ArrayGroupClash.Get(G(a3), G(f2));
  SetUpArrayGroupClash(true);
  EXPECT_NE(ArrayGroupClash.Get(G(a3), G(f2)), apart);
  const std::uint64_t withFaculties = ArrayGroupClash.BuildStamp();
  faculty->AddTeacher(fT[1]);  // enough teachers for both
  ASSERT_TRUE(AnalysisTablesSetUp(false, false));
  SetUpArrayGroupClash(true);
  EXPECT_NE(ArrayGroupClash.BuildStamp(), withFaculties);
  EXPECT_EQ(ArrayGroupClash.Get(G(a3), G(f2)), apart);
}

void CellsReadBackAsWritten() {
  TGroupClashTable table, plain;
  table.Reset(2, 2);
  plain.Reset(2, 2);
  ASSERT_EQ(table.size(), 6u);
  EXPECT_EQ(table.Get(1, 1), xDoesClash);
  EXPECT_EQ(table.Get(3, 5), xDoesClash);  // row G + M + 1
  EXPECT_EQ(table.Get(2, 4), xdoesNotClash);
  table[1][2] = xTeacherClash;
  table.at(4).at(1) = xRoomClash;
  table[3][4] = xwillNotClash;
  EXPECT_EQ(table.Get(1, 2), xTeacherClash);
  EXPECT_EQ(table.Get(2, 1), xdoesNotClash);
  EXPECT_EQ(int(table.at(4).at(1)), xRoomClash);
  EXPECT_EQ(table.RowCopy(4), (Array1DInteger{xDoesClash, xRoomClash, xdoesNotClash, xdoesNotClash, xDoesClash,
                                              xDoesClash}));
  EXPECT_EQ(table.BuildStamp(), 0u);
  EXPECT_FALSE(table == plain);
  ExpectWalksAsGet(table, 2);
  const std::vector<int> pastTheEnd{1, 6};
  EXPECT_THROW(table.ForEachClashing(1, pastTheEnd.begin(), pastTheEnd.end(), [](int) {}), std::out_of_range);
  table[1][2] = xdoesNotClash;
  table[4][1] = xdoesNotClash;
  table[3][4] = xdoesNotClash;
  EXPECT_TRUE(table == plain);
  EXPECT_THROW(table.Get(6, 1), std::out_of_range);
  EXPECT_THROW(table.at(1).at(6), std::out_of_range);
  EXPECT_THROW(table.Set(-1, 1, xDoesClash), std::out_of_range);
}

// Cells with a meeting are kept apart from the pairs of groups; a cell written back to its plain value
// leaves the table as it was, and the row read whole is the cells; in either form.
TEST(GroupClashTable, CellsOfBothKindsReadBackAsWritten) {
  for (const auto& form : kForms) {
    SCOPED_TRACE(form.name);
    const TMostDenseCells most(form.mostDenseCells);
    CellsReadBackAsWritten();
  }
}

}  // namespace
