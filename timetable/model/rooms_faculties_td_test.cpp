/*
 * Checks rooms, faculties, teacher load limits and faculty groups on models that the fixture's
 * helpers and the global lists build up. Loads and load limits are whole numbers in hundredths, so
 * 1500 is shown as 15.00. Several tests count the load records before and after a call, because
 * asking for a limit must leave the records alone while TeacherLoad may add one. Steps within a
 * test build on earlier ones, so moving a line can change the figures expected after it.
 */
#include <QComboBox>

#include "platform/grid/adv_string_grid.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/methods_predicates_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"

namespace {

using Rooms = TModelTest;

TEST_F(Rooms, SeatsSitesAndUse) {
  TRoomTD* lab = Room("LAB", 25);
  EXPECT_EQ(lab->SeatDeficit(30), 5);
  EXPECT_EQ(lab->SeatDeficit(25), 0);
  EXPECT_EQ(Room("HALL", 0)->SeatDeficit(300), 0);
  TClassGroupTD* cg = ClassGroup(RollClass("7A"), 1, 4);
  Class(cg, ClassName("SCI1"), nullptr, lab);
  Class(cg, ClassName("SCI2"), nullptr, lab);  // shares the room
  EXPECT_EQ(lab->GetPeriods(), 4);
  EXPECT_EQ(lab->GetClasses(), 1);
  // No cycle exists yet, so 4 periods are compared with 0. After MakeCycle there are 4 periods,
  // and using exactly that many does not exceed the limit.
  EXPECT_TRUE(RoomTDList->IfPeriodLimitExceeded());  // used 4 periods of none
  MakeCycle(1, 4);
  EXPECT_FALSE(RoomTDList->IfPeriodLimitExceeded());
}

TEST_F(Rooms, SiteTexts) {
  const struct {
    const char* code;
    // "Site #5" and "#0" end in a digit but are not among the accepted texts, so they fall back to
    // site 1 like any other code.
    int site;
  } cases[] = {{"Site #3", 3}, {"#4", 4}, {"Site #5", 1}, {"LAB", 1}, {"#0", 1}};
  for (const auto& c : cases) EXPECT_EQ(SiteNoFromRoomCode(c.code), c.site) << c.code;
  EXPECT_EQ(TRoomTDList().NoSites(), 1);
  TRoomTD* a = Room("A", 0, 2);
  TRoomTD* b = Room("B", 0, 1);
  // b gets the id before a does, so finding b shows that the position in the list decides, not the
  // order in which the ids were set.
  b->SetStatusId("X");
  a->SetStatusId("X");
  EXPECT_EQ(RoomTDList->ObjectFromStatusId("X"), b);  // the later one
  EXPECT_EQ(TRoomTD::StatusIdOf(nullptr), "<NoRoom>");
  EXPECT_EQ(Room("C")->GetStatusId(), "C");
  EXPECT_EQ(RmBlank->NameListFormat(), "<Blank>");
}

TEST_F(Rooms, CombosOfferSitesFirst) {
  Room("A", 20, 1);
  Room("B", 30, 2);
  // Room B is on site 2, but with one site configured the sort returns at once and the combo
  // offers no sites.
  MiscTD->fNoSites = 1;
  RoomTDList->SortOnSiteNo();
  EXPECT_EQ(RoomTDList->Item(0)->GetCode(), "A");
  TAdvStringGrid grid;
  // With 25 students, A's 20 seats are 5 short, while B's 30 seats suffice and its text stays
  // plain.
  RoomTDList->FillGridComboRooms(&grid, 0, 25);
  EXPECT_EQ(grid.ComboItems(), QStringList({"A  (seat deficit: 5)", "B"}));
  MiscTD->fNoSites = 2;
  // A student count of 0 leaves out the deficits, and two configured sites now put their entries
  // first.
  RoomTDList->FillGridComboRooms(&grid, 0, 0);
  EXPECT_EQ(grid.ComboItems(), QStringList({"Site #1", "Site #2", "A", "B"}));
  QComboBox combo;
  RoomTDList->FillComboWithRoomsAndSiteNo(&combo, 0);
  ASSERT_EQ(combo.count(), 4);
  EXPECT_EQ(combo.itemText(0), " Site #1");
  EXPECT_EQ(combo.itemText(2), "A");
}

using Faculties = TModelTest;

TEST_F(Faculties, CreationAndLookUps) {
  // The empty code is made from the name, History becoming Hstry, and the negative load limit is
  // stored as 0, which reads as "Nil".
  ASSERT_TRUE(AddFacultyTD("History", "", "", 1, -3));
  // A code alone is not enough: a faculty without a name is refused.
  EXPECT_FALSE(AddFacultyTD("", "X", "", 2, 0));
  TFacultyTD* history = FacultyTDList->Item(0);
  EXPECT_EQ(history->GetCode(), "Hstry");
  EXPECT_EQ(history->fLoadLimit, 0);
  EXPECT_EQ(history->LoadLimitStr(), "Nil");
  // 0 finds the first faculty here, whereas RollClassTDObj(0) gives null.
  EXPECT_EQ(FacultyTDObj(0), history);
  Project->SetModule(SO);
  // In this module faculties still come from FacultyTDList, but there is no list of faculty
  // groups.
  EXPECT_EQ(FacultyList(), FacultyTDList);
  EXPECT_EQ(FacultyGroupList(), nullptr);
}

TEST_F(Faculties, TeacherLoadRecords) {
  TTeacherTD* t = Teacher("T");
  TTeacherTD* u = Teacher("U");
  auto* maths = new TFacultyTD("Maths", 1, 1500, "", "", "MA");
  FacultyTDList->Add(maths);
  maths->AddTeacherAndLoadLimits(t, 1500, 0);  // the faculty's own limits: no record
  // 800 differs from the faculty's 1500, so u gets a record, the only one at this point.
  maths->AddTeacherAndLoadLimits(u, 800, 0);
  EXPECT_EQ(maths->_ListTeacherLoads.Count(), 1);
  EXPECT_EQ(maths->TeacherLoadMax(t), 1500);  // a query creates nothing
  EXPECT_EQ(maths->TeacherLoadMax(u), 800);
  EXPECT_EQ(maths->_ListTeacherLoads.Count(), 1);
  EXPECT_TRUE(FacultyTDList->IfTeacherLoadLimitexception());  // u's maximum differs
  EXPECT_EQ(maths->_ListTeacherLoads.Count(), 1);
  // Unlike TeacherLoadMax, this call adds the missing record, so the count goes from 1 to 2.
  TTeacherLoad* record = maths->TeacherLoad(t);  // the editors' form makes one
  ASSERT_TRUE(record);
  EXPECT_EQ(maths->_ListTeacherLoads.Count(), 2);

  // The setters keep the minimum from passing the maximum by moving the other value: a minimum of
  // 500 lifts the maximum from 300 to 500, and a maximum of 200 then lowers the minimum to 200.
  record->SetLoadLimitMax(300);
  record->SetLoadLimitMin(500);
  EXPECT_EQ(record->fLoadLimitMax, 500);
  record->SetLoadLimitMax(200);
  EXPECT_EQ(record->fLoadLimitMin, 200);
  // The fields are assigned directly so that the setters do not adjust the other limit. A limit of
  // 0 is left out of the text.
  record->fLoadLimitMin = 0;
  record->fLoadLimitMax = 1500;
  EXPECT_EQ(record->LoadLimitStr(), "Max: 15.00");
  record->fLoadLimitMax = 0;
  EXPECT_EQ(record->LoadLimitStr(), "Nil");
  record->fLoadLimitMin = 250;
  EXPECT_EQ(record->LoadLimitStr(), "Min: 2.50");
  // The teacher's load record goes along with the teacher, which leaves u's record.
  maths->DeleteTeacher(t);
  EXPECT_FALSE(maths->_ListTeachers.Contains(t));
  EXPECT_EQ(maths->_ListTeacherLoads.Count(), 1);
}

// A teacher without a record of its own has the faculty's limits, so going over the faculty's limit is
// found; asking creates no record.
TEST_F(Faculties, LoadLimitsExceeded) {
  TTeacherTD* t = Teacher("T");
  auto* maths = new TFacultyTD("Maths", 1, 500, "", "", "MA");
  FacultyTDList->Add(maths);
  // These equal the faculty's own limits, so t has no record and the faculty's 500 applies.
  maths->AddTeacherAndLoadLimits(t, 500, 0);
  TClassGroupTD* a = ClassGroup(RollClass("7A"), 1, 4);
  TClassTD* c1 = Class(a, ClassName("MAT1"), t);
  TClassTD* c2 = Class(a, ClassName("MAT2"), t);  // same class group: counted once
  c1->SetFaculty(maths);
  c2->SetFaculty(maths);
  EXPECT_EQ(TeacherLoadInFaculty(t, maths), 400);
  EXPECT_FALSE(IfFacultyLimitExceeded(t));
  // The 2 periods add 200 to the 400 counted so far, and 600 is above 500.
  Class(ClassGroup(RollClass("8A"), 1, 2), ClassName("MAT3"), t)->SetFaculty(maths);
  EXPECT_EQ(TeacherLoadInFaculty(t, maths), 600);
  EXPECT_TRUE(IfFacultyLimitExceeded(t));
  EXPECT_TRUE(maths->_ListTeacherLoads.IsEmpty());
  // A record with a minimum and no maximum: short of the minimum is exceeded too.
  TTeacherLoad* record = maths->TeacherLoad(t);
  record->fLoadLimitMin = 700;
  EXPECT_TRUE(IfFacultyLimitExceeded(t));
  // A load equal to the minimum is enough: 600 is not short of 600, as it was of 700.
  record->fLoadLimitMin = 600;
  EXPECT_FALSE(IfFacultyLimitExceeded(t));
  EXPECT_TRUE(TeacherTDList->IfLimitsExceeded());  // the information load is above the proposed 0
}

TEST_F(Faculties, FacultyGroups) {
  auto* science = new TFacultyGroupTD("Science", 1, "", "SC");
  auto* arts = new TFacultyGroupTD("Arts", 2, "", "AR");
  FacultyGroupTDList->Add(science);
  FacultyGroupTDList->Add(arts);
  // The group code "SC" links the faculty to science, which is already in the group list.
  auto* physics = new TFacultyTD("Physics", 1, 0, "", "SC", "PH");
  FacultyTDList->Add(physics);
  EXPECT_EQ(physics->GetFacultyGroup(), science);
  FacultyGroupTDList->UpdateFacultyLists();
  EXPECT_TRUE(science->_ListFaculties.Contains(physics));
  arts->AddFaculty(physics);  // another group's faculty is left alone
  EXPECT_FALSE(arts->_ListFaculties.Contains(physics));
  EXPECT_EQ(physics->GetFacultyGroup(), science);
  EXPECT_EQ(FacultyGroupTDList->ObjectFromFaculty(physics), science);
  // Emptying the group's list also clears the faculty's link to the group. Only then can arts take
  // physics, which it could not do above.
  science->DeleteFacultyList();
  EXPECT_EQ(physics->GetFacultyGroup(), nullptr);
  arts->AddFaculty(physics);
  EXPECT_EQ(physics->GetFacultyGroup(), arts);
}

}  // namespace
