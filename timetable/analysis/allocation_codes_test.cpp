#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>
#include <optional>

#include "testing/scripted_responder.h"
#include "timetable/analysis/allocation_codes.h"
#include "timetable/analysis/analysis_test_school.h"
#include "timetable/lookahead/match_values.h"

namespace {

class AllocationCodes : public TAnalysisSchoolTest {
protected:
  struct TCell {
    int code;
    QChar letter;
  };
  // The codes of the resource by both rule sets, read at one cell.
  TCell Codes(bool old, AllocateType type, int no, int block, int column) {
    SetUpForCodes();
    const int blocks = FindBlcksForRCRmOrTchr(type, no);
    EXPECT_TRUE(old ? SetUpAllocationDisplayOld(type, 1, blocks, no, false)
                    : SetUpAllocationDisplay(type, 1, blocks, no, false, false));
    const int group = FindGrpfromRCRmOrTchr(type, no, block);
    return {TheCells.AllocationCode.at(std::size_t(block)).at(std::size_t(column)),
            ListPeriodStatusCode(type, no, group, block, column, false)};
  }
  static int Column(int day, int period) { return (day - 1) * 3 + period; }
  static void TakeAway(TClassGroupTD* cg) {
    while (cg->fGroup->_ListPeriodsAllocated.Count() > 0)
      cg->fGroup->DeletePeriodAllocation(cg->fGroup->_ListPeriodsAllocated.Items(0));
  }
  // A change to the cells between set-ups.
  struct TStep {
    const char* what;
    std::function<void()> change;
  };
};

struct TCodeCase {
  const char* reason;
  std::function<void(AllocationCodes&)> make;
  AllocateType type;
  int no, block, column;
  int bit;
  char letter, letterOld;  // the 9.1 rules' letter and the older rules'
};

class AllocationCodeReasons : public AllocationCodes, public testing::WithParamInterface<int> {};

// Rows of roll class 7A: 1 the MRCG, 2 block 2 (T1 in R1), 3 block 3 (T2 in R2). Columns are periods.
const TCodeCase kCases[] = {
    {"a group of another band set in the column", [](AllocationCodes& t) { t.Allocate(t.b3, 1, 1); },
     rClassA, 1, 2, 1, acClash, 'X', 'X'},
    {"one shared teacher only", [](AllocationCodes& t) { t.Allocate(t.b2, 1, 1); }, rClassA, 1, 2, 1, acOneTeacher,
     'T', 'T'},
    {"one shared room only", [](AllocationCodes& t) { t.Allocate(t.e1, 1, 1); }, rClassA, 1, 2, 1, acOneRoom, 'C', 'C'},
    // The meeting holds T1 and T2.
    {"a meeting of the teacher only", [](AllocationCodes& t) { MeetingTDList->FirstItem()->SetPeriod(t.Period(1, 2)); },
     rClassA, 1, 2, 2, acOneTeacher, 'T', 'T'},
    {"a shared room and a meeting of the teacher",
     [](AllocationCodes& t) {
       t.Allocate(t.e1, 1, 2);
       MeetingTDList->FirstItem()->SetPeriod(t.Period(1, 2));
     },
     rClassA, 1, 2, 2, acClash, 'X', 'X'},
    {"a shared teacher and a shared room", [](AllocationCodes& t) { t.Allocate(t.b2, 1, 1), t.Allocate(t.e1, 1, 1); },
     rClassA, 1, 2, 1, acClash, 'X', 'X'},
    {"a clash where the teacher is unavailable",
     [](AllocationCodes& t) {
       t.Allocate(t.b3, 1, 1);
       t.fT[0]->ListPeriodsUnavailableAdd(t.Period(1, 1), "", false);
     },
     rClassA, 1, 2, 1, acClash, 'B', 'B'},
    {"the teacher unavailable", [](AllocationCodes& t) { t.fT[0]->ListPeriodsUnavailableAdd(t.Period(1, 2), "", false); },
     rClassA, 1, 2, 2, acUnavailable, 'U', 'U'},
    {"the group unavailable", [](AllocationCodes& t) { t.a2->fGroup->ListPeriodsUnavailableAdd(t.Period(1, 2), ""); },
     rClassA, 1, 2, 2, acGroupUnavailable, 'G', 'G'},
    {"teacher and group unavailable",
     [](AllocationCodes& t) {
       t.fT[0]->ListPeriodsUnavailableAdd(t.Period(1, 2), "", false);
       t.a2->fGroup->ListPeriodsUnavailableAdd(t.Period(1, 2), "");
     },
     rClassA, 1, 2, 2, acGroupUnavailable, 'Y', 'Y'},
    {"the teacher next door on the other site", [](AllocationCodes& t) { t.Allocate(t.f2, 2, 2); }, rClassA, 1, 3, 4,
     acMovingSite, 'M', 'M'},
    {"the teacher on the other site that day",
     [](AllocationCodes& t) {
       t.Allocate(t.f2, 2, 2);
       t.Period(2, 3)->SetSiteMove(true);
     },
     rClassA, 1, 3, 6, acOneSite, 'S', 'S'},
    {"both groups of the room usage record in the column",
     [](AllocationCodes& t) { t.Allocate(t.e1, 1, 1), t.Allocate(t.f1, 1, 1); }, rClassA, 4, 1, 1, acRUR, 'R', 'R'},
    {"the period's load", [](AllocationCodes& t) { t.Period(1, 2)->SetLoad(50); }, rClassA, 1, 2, 2, acLoad, 'L', 'L'},
    // (7B block 2: in no colour group, whose codes would come first.)
    {"the daily limit", [](AllocationCodes& t) { t.Allocate(t.b2, 1, 1); }, rClassA, 2, 2, 2, acDailyLimit, 'P', 'P'},
    {"the colour spread", [](AllocationCodes& t) { t.Allocate(t.a3, 1, 1); }, rClassA, 1, 2, 2, acColourSpread, 'P',
     'P'},
    {"the half cycle",
     [](AllocationCodes& t) {
       for (int day : {1, 2, 3}) t.Allocate(t.a3, day, 1);
     },
     rClassA, 1, 3, 10, acHalfCycle, 'P', 'P'},
    {"doubles only, two singles on a day",
     [](AllocationCodes& t) {
       t.a2->fPeriods = 4;
       t.a2->fDoubles = 2;
       t.Allocate(t.a2, 1, 1), t.Allocate(t.a2, 1, 3);
     },
     rClassA, 1, 2, 1, acMultiPeriod, 'P', 'P'},
    {"two periods on successive days",
     [](AllocationCodes& t) {
       MiscTD->fSuccessive2Periods = true;
       t.Allocate(t.e2, 1, 1);
     },
     rClassA, 3, 2, 4, acSuccessiveDays, 'P', 'P'},
    {"a teacher with periods off",
     [](AllocationCodes& t) {
       t.fT[0]->fPeriodsOff = true;
       MiscTD->fPeriodsTeacherOff = 1;
       t.Allocate(t.b2, 1, 1), t.Allocate(t.b2, 1, 2);
     },
     rClassA, 1, 2, 3, acTeacherSpread, 'P', 'P'},
    {"the band's set has its periods",
     [](AllocationCodes& t) {
       for (int day : {1, 2}) {
         t.Allocate(t.a1, day, 1), t.Allocate(t.a1, day, 2);
         t.Allocate(t.a2, day + 2, 1), t.Allocate(t.a2, day + 2, 2);
       }
       t.Allocate(t.a2, 5, 1);
     },
     rClassA, 1, 2, 30, acBand, 'Q', 'Q'},
    {"a clash-free allocation", [](AllocationCodes& t) { t.Allocate(t.a3, 1, 1); }, rClassA, 1, 3, 1, 0, 'A', 'A'},
    {"nothing at all", [](AllocationCodes&) {}, rClassA, 1, 2, 30, 0, ' ', ' '},
    // The rooms other resources' groups take count against the record under both rule sets.
    {"the other group of the room usage record in the column", [](AllocationCodes& t) { t.Allocate(t.e1, 1, 1); },
     rClassA, 4, 1, 1, acRUR, 'R', 'R'},
    // Teacher T2: blocks 7A 3, 8A 1, 8B 2 and the meeting.
    {"the meeting's own unavailability",
     [](AllocationCodes& t) { MeetingTDList->FirstItem()->ListPeriodsUnavailableAdd(t.Period(3, 1), ""); }, teacherA, 2,
     4, 7, acGroupUnavailable, 'U', 'U'},
    {"the meeting beside a group of its teacher", [](AllocationCodes& t) { t.Allocate(t.a2, 3, 1); }, teacherA, 2, 4, 7,
     acOneTeacher, 'T', 'T'},
};

TEST_P(AllocationCodeReasons, GiveTheirBitAndLetterUnderBothRuleSets) {
  const TCodeCase& c = kCases[GetParam()];
  c.make(*this);
  for (bool old : {false, true}) {
    const TCell cell = Codes(old, c.type, c.no, c.block, c.column);
    const char letter = old ? c.letterOld : c.letter;
    if (c.bit && letter != ' ')
      EXPECT_TRUE(cell.code & c.bit) << c.reason << (old ? " (older rules)" : "") << ": code " << cell.code;
    EXPECT_EQ(cell.letter, QChar::fromLatin1(letter)) << c.reason << (old ? " (older rules)" : "") << ": code "
                                                      << cell.code;
  }
}

// Held fixed (the allocated cells, the clash index, or both), the set-ups of every resource in turn share
// what the first of them found: each resource's codes are as set up alone.
TEST_P(AllocationCodeReasons, AreAlikeWhenTheSetUpsShareTheAllocatedCells) {
  const TCodeCase& c = kCases[GetParam()];
  c.make(*this);
  SetUpForCodes();
  const struct {
    AllocateType type;
    int count;
  } kinds[] = {{rClassA, RollClassTDList->Count()}, {teacherA, TeacherTDList->Count()}, {roomA, RoomTDList->Count()}};
  for (bool old : {false, true}) {
    auto each = [&](const std::function<void(AllocateType, int)>& f) {
      for (const auto& k : kinds)
        for (int no = 1; no <= k.count; ++no) {
          const int blocks = FindBlcksForRCRmOrTchr(k.type, no);
          ASSERT_TRUE(old ? SetUpAllocationDisplayOld(k.type, 1, blocks, no, false)
                          : SetUpAllocationDisplay(k.type, 1, blocks, no, false, false));
          f(k.type, no);
        }
    };
    std::vector<Array2DInteger> alone;
    each([&](AllocateType, int) { alone.push_back(TheCells.AllocationCode); });
    for (const int held : {1, 2, 3}) {
      std::optional<TAllocatedCellsFixed> cells;
      std::optional<TGroupClashesFixed> clashes;
      if (held & 1) cells.emplace();
      if (held & 2) clashes.emplace();
      std::size_t i = 0;
      each([&](AllocateType type, int no) {
        EXPECT_EQ(TheCells.AllocationCode, alone.at(i++)) << c.reason << (old ? " (older rules)" : "") << ", held " << held
                                                 << ", kind " << int(type) << " " << no;
      });
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachReason, AllocationCodeReasons, testing::Range(0, int(std::size(kCases))),
                         [](const testing::TestParamInfo<int>& info) {
                           QString name = QString::fromLatin1(kCases[info.param].reason);
                           name.remove(QRegularExpression("[^A-Za-z]"));
                           return QStringLiteral("%1_%2").arg(info.param).arg(name).toStdString();
                         });

// 7A block 2 (T1 in R1) in a column where two clashing groups are allocated: the first in list order
// decides; a teacher's clash there leaves the full clash after it as a second bit, a full clash ends
// the look. The same in a school without meetings, where only the columns with a clash are looked at.
TEST_F(AllocationCodes, TheFirstClashingGroupInListOrderDecidesTheCode) {
  const struct {
    const char* what;
    TClassGroupTD* AllocationCodes::*first;
    TClassGroupTD* AllocationCodes::*second;
    int code;
  } cases[] = {
      {"a shared teacher, then a full clash", &AllocationCodes::b2, &AllocationCodes::b3, acOneTeacher | acClash},
      {"a full clash, then a shared room", &AllocationCodes::b3, &AllocationCodes::e1, acClash},
      {"a shared teacher, then a shared room", &AllocationCodes::b2, &AllocationCodes::e1, acOneTeacher | acClash},
  };
  TMeetingTD* meeting = MeetingTDList->FirstItem();
  for (bool meetings : {true, false}) {
    if (!meetings) MeetingTDList->Extract(meeting);
    for (const auto& c : cases) {
      for (TGroupTD* group : GroupTDList->Records())
        while (group->_ListPeriodsAllocated.Count() > 0) group->DeletePeriodAllocation(group->_ListPeriodsAllocated.Items(0));
      ASSERT_LT(G(this->*c.first), G(this->*c.second)) << c.what;
      Allocate(this->*c.first, 1, 2);
      Allocate(this->*c.second, 1, 2);
      for (bool old : {false, true}) {
        const std::string what = std::string(c.what) + (old ? " (older rules)" : "") + (meetings ? "" : " (no meetings)");
        EXPECT_EQ(Codes(old, rClassA, 1, 2, 2).code, c.code) << what;
        EXPECT_EQ(Codes(old, rClassA, 1, 2, 1).code, 0) << what;  // no group allocated there
      }
    }
  }
  MeetingTDList->Add(meeting);
}

// 7B block 3 (T3) needs eleven periods over the ten days, one of them a double: with its single at day 1
// period 1, period 3 of day 1 can make no double with it. There 8A block 2 holds T3: the cell carries the
// daily limit's bit beside the clash, so that no repair takes it for a cell closed by the clash alone.
TEST_F(AllocationCodes, ACellClosedByAClashAndByTheDailyLimitCarriesBothReasons) {
  b3->fPeriods = 11;
  b3->fDoubles = 1;
  Allocate(b3, 1, 1);
  Allocate(e2, 1, 3);
  for (bool old : {false, true}) {
    const int code = Codes(old, rClassA, 2, 3, Column(1, 3)).code;
    EXPECT_TRUE(code & acOneTeacher) << code << (old ? " (older rules)" : "");
    EXPECT_TRUE(code & acMultiPeriod) << code << (old ? " (older rules)" : "");
  }
  // Without the clash the same cell is closed by the daily limit alone.
  e2->fGroup->DeletePeriodAllocation(e2->fGroup->_ListPeriodsAllocated.Items(0));
  EXPECT_EQ(Codes(false, rClassA, 2, 3, Column(1, 3)).code, acMultiPeriod);
}

TEST_F(AllocationCodes, TheLookaheadMarksShowLettersInLowerCaseButA) {
  Allocate(b3, 1, 1);
  Allocate(a3, 1, 2);
  SetUpForCodes();
  ASSERT_TRUE(SetUpAllocationDisplay(rClassA, 1, 3, 1, false, false));
  TheMatch = Array2DIntegerSetLength({}, 30, 3);
  TheMatch.at(1).at(2) = 2;
  TheMatch.at(2).at(3) = 2;
  TheMatching.TestColour = true;
  EXPECT_EQ(ListPeriodStatusCode(rClassA, 1, 2, 2, 1, false), QChar('x'));
  EXPECT_EQ(ListPeriodStatusCode(rClassA, 1, 3, 3, 2, false), QChar('A'));
  TheMatching.TestColour = false;
  EXPECT_EQ(ListPeriodStatusCode(rClassA, 1, 2, 2, 1, false), QChar('X'));
  TheMatch.clear();
}

TEST_F(AllocationCodes, ASingleBlockCountsItsOwnRollClassAndSkipsTheBand) {
  Allocate(a3, 1, 1);
  SetUpForCodes();
  ASSERT_TRUE(SetUpAllocationDisplay(rClassA, 1, 3, 1, false, false));
  EXPECT_FALSE(TheCells.AllocationCode.at(2).at(1) & acClash);  // the roll class's own block
  ASSERT_TRUE(SetUpAllocationDisplay(rClassA, 2, 2, 1, false, false));
  EXPECT_TRUE(TheCells.AllocationCode.at(2).at(1) & acClash);
}

TEST_F(AllocationCodes, ARoomWithNinetyOwnRoomClassesIsCodedLikeAnyOther) {
  TRollClassTD* big = RollClass("9Z");
  for (int b = 1; b <= 90; ++b) Class(ClassGroup(big, b, 1), ClassName("Z" + QString::number(b)), nullptr, fR[3]);
  GroupTDList->UpdateList();
  Allocate(ClassGroupList()->LastItem(), 10, 3);  // block 90 of 9Z
  SetUpForCodes();
  ASSERT_EQ(FindBlcksForRCRmOrTchr(roomA, 4), 91);
  ASSERT_TRUE(SetUpAllocationDisplay(roomA, 1, 91, 4, false, false));
  ASSERT_TRUE(SetUpAllocationDisplayOld(roomA, 1, 91, 4, false));
  const int block = 91;  // the last class of 9Z: the room's last entry
  EXPECT_EQ(ListPeriodStatusCode(roomA, 4, FindGrpfromRCRmOrTchr(roomA, 4, block), block, 30, false), QChar('A'));
  // Every other class of the room clashes there.
  EXPECT_EQ(ListPeriodStatusCode(roomA, 4, FindGrpfromRCRmOrTchr(roomA, 4, 2), 2, 30, false), QChar('X'));
}

// A hold takes each group's allocated columns from the cells as they are when it first looks, whatever an
// earlier hold saw: after each change, 7A's codes under a hold are those of a set-up alone.
TEST_F(AllocationCodes, AHoldSeesTheAllocatedCellsAsTheyAreNow) {
  const TStep steps[] = {
      {"nothing allocated", [] {}},
      {"a clashing group allocated", [&] { Allocate(b3, 1, 1); }},
      {"a second group sharing a teacher", [&] { Allocate(b2, 2, 1); }},
      {"the first moved", [&] { TakeAway(b3), Allocate(b3, 1, 2); }},
      {"the second taken away", [&] { TakeAway(b2); }},
  };
  for (const auto& step : steps) {
    step.change();
    SetUpForCodes();
    ASSERT_TRUE(SetUpAllocationDisplay(rClassA, 1, 3, 1, false, false));
    const Array2DInteger alone = TheCells.AllocationCode;
    TAllocatedCellsFixed cells;
    ASSERT_TRUE(SetUpAllocationDisplay(rClassA, 1, 3, 1, false, false));
    EXPECT_EQ(TheCells.AllocationCode, alone) << step.what;
  }
}

// Under a held index, each row's clash codes and daily limit tests are kept from one hold of the allocated
// cells to the next: after each change, under the holds, the codes of 7A and 7B are those of a set-up alone.
TEST_F(AllocationCodes, KeptCodesAreBroughtToTheCellsAsTheyAreNow) {
  const TStep steps[] = {
      {"nothing allocated", [] {}},
      {"a clashing group allocated", [&] { Allocate(b3, 1, 1); }},
      {"a second group sharing a teacher", [&] { Allocate(b2, 1, 1); }},
      {"the first moved", [&] { TakeAway(b3), Allocate(b3, 1, 2); }},
      {"an own block allocated", [&] { Allocate(a2, 2, 1); }},
      {"the own block moved to another day", [&] { TakeAway(a2), Allocate(a2, 3, 2); }},
      {"the second taken away", [&] { TakeAway(b2); }},
      {"the first moved back", [&] { TakeAway(b3), Allocate(b3, 1, 1); }},
  };
  TGroupClashesFixed clashes;
  for (const auto& step : steps) {
    step.change();
    SetUpForCodes();
    for (int rc : {1, 2}) {
      const int blocks = FindBlcksForRCRmOrTchr(rClassA, rc);
      ASSERT_TRUE(SetUpAllocationDisplay(rClassA, 1, blocks, rc, false, false));
      const Array2DInteger alone = TheCells.AllocationCode;
      TAllocatedCellsFixed cells;
      ASSERT_TRUE(SetUpAllocationDisplay(rClassA, 1, blocks, rc, false, false));
      EXPECT_EQ(TheCells.AllocationCode, alone) << step.what << " (roll class " << rc << ")";
    }
  }
}

// Under a held index, the clash code a fresh row takes at a column from the clashing groups and meetings
// allocated there is the clash part of block 2's code there, whatever other bits the code holds.
TEST_F(AllocationCodes, TheClashCodeAtAColumnIsTheClashPartOfTheSetUpsCode) {
  const struct {
    const char* what;
    std::function<void(AllocationCodes&)> make;
    int column, clash;
  } cases[] = {
      {"nothing allocated", [](AllocationCodes&) {}, 1, 0},
      {"a group of another band set", [](AllocationCodes& t) { t.Allocate(t.b3, 1, 1); }, 1, acClash},
      {"one shared room", [](AllocationCodes& t) { t.Allocate(t.e1, 1, 1); }, 1, acOneRoom},
      {"a meeting of the teacher only", [](AllocationCodes& t) { MeetingTDList->FirstItem()->SetPeriod(t.Period(1, 2)); },
       2, acOneTeacher},
      {"a shared room and a meeting of the teacher",
       [](AllocationCodes& t) {
         t.Allocate(t.e1, 1, 2);
         MeetingTDList->FirstItem()->SetPeriod(t.Period(1, 2));
       },
       2, acOneRoom + acClash},
      {"a clash where the teacher is unavailable",
       [](AllocationCodes& t) {
         t.Allocate(t.b3, 1, 1);
         t.fT[0]->ListPeriodsUnavailableAdd(t.Period(1, 1), "", false);
       },
       1, acClash},
      // Last: its load stays.
      {"the period's load alone", [](AllocationCodes& t) { t.Period(1, 2)->SetLoad(50); }, 2, 0},
  };
  for (const auto& c : cases) {
    c.make(*this);
    SetUpForCodes();
    TGroupClashesFixed clashes;
    const int blocks = FindBlcksForRCRmOrTchr(rClassA, 1), g = FindGrpfromRCRmOrTchr(rClassA, 1, 2);
    ASSERT_TRUE(SetUpAllocationDisplay(rClassA, 1, blocks, 1, false, false)) << c.what;
    ASSERT_TRUE(ClashIndexFits()) << c.what;
    const int code = TheCells.AllocationCode.at(2).at(std::size_t(c.column));
    std::vector<std::uint64_t> allocated(std::size_t(NoGroupsTD()) / 64 + 1, 0);
    for (int h = 1; h <= NoGroupsTD(); ++h)
      if (const int cell = TheCells.PossibleMA.at(std::size_t(h)).at(std::size_t(c.column)); cell == 2 || cell == 3)
        allocated[std::size_t(h) / 64] |= std::uint64_t(1) << (h % 64);
    EXPECT_EQ(code & kClashBits, c.clash) << c.what;
    EXPECT_EQ(ClashCodeAt(g, 1, c.column, allocated.data()), c.clash) << c.what;
    for (TClassGroupTD* cg : {b3, e1}) TakeAway(cg);
    MeetingTDList->FirstItem()->SetPeriod(nullptr);
    fT[0]->GetListPeriodsUnavailable()->Clear();
  }
}

// The index a hold keeps is found at the first set-up; a clash table or an unavailable period changed
// under it is caught.
TEST_F(AllocationCodes, WhatChangesUnderAHeldIndexIsCaught) {
  int keptClash = 0;
  auto clash = [](AllocationCodes& t) -> int {
    return ArrayGroupClash.at(std::size_t(G(t.a2))).at(std::size_t(G(t.e1)));
  };
  auto setClash = [](AllocationCodes& t, int kind) {
    const std::size_t g = std::size_t(G(t.a2)), h = std::size_t(G(t.e1));
    ArrayGroupClash.at(g).at(h) = ArrayGroupClash.at(h).at(g) = kind;
  };
  const struct {
    const char* what;
    std::function<void(AllocationCodes&)> change, undo;
  } cases[] = {
      {"a clash flipped",
       [&](AllocationCodes& t) {
         keptClash = clash(t);
         setClash(t, keptClash == xdoesNotClash ? xDoesClash : xdoesNotClash);
       },
       [&](AllocationCodes& t) { setClash(t, keptClash); }},
      {"a teacher made unavailable",
       [](AllocationCodes& t) { t.fT[0]->ListPeriodsUnavailableAdd(t.Period(1, 2), "", false); },
       [](AllocationCodes& t) { t.fT[0]->GetListPeriodsUnavailable()->Clear(); }},
      {"a group made unavailable",
       [](AllocationCodes& t) { t.a2->fGroup->ListPeriodsUnavailableAdd(t.Period(1, 2), ""); },
       [](AllocationCodes& t) { t.a2->fGroup->_ListPeriodsUnavailable.Clear(); }},
  };
  SetUpForCodes();
  for (const auto& c : cases) {
    TGroupClashesFixed clashes;
    EXPECT_TRUE(GroupClashesFixedAgree()) << c.what;
    ASSERT_TRUE(SetUpAllocationDisplay(rClassA, 1, 3, 1, false, false));
    EXPECT_TRUE(GroupClashesFixedAgree()) << c.what;
    c.change(*this);
    EXPECT_FALSE(GroupClashesFixedAgree()) << c.what;
    c.undo(*this);
    EXPECT_TRUE(GroupClashesFixedAgree()) << c.what;
  }
}

TEST_F(AllocationCodes, TablesThatDoNotFitAreRefusedWithAMessage) {
  SetUpForCodes();
  Responder().Answer(mrOk);
  EXPECT_FALSE(SetUpAllocationDisplay(rClassA, 1, 3, 9, false, false));
  EXPECT_TRUE(TheCells.AllocationCode.empty());
  EXPECT_TRUE(Responder().LastText().startsWith("The allocation codes could not be worked out"));
  TAnalysisRun running;
  EXPECT_FALSE(SetUpAllocationDisplayOld(rClassA, 1, 3, 1, false));
}

}  // namespace
