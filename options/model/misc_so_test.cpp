/*
 * Checks the settings object's limits, its numbered access, the link between captions and display
 * flags, and the choice of settings by module. Most tests work on a fresh object from Settings.
 * Those that need RegS, Project or the settings globals create them and reset them to null at the
 * end, so that the other tests start without them.
 */
#include "options/model/misc_so.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/project.h"
#include "options/model/reg_s.h"

namespace {

std::unique_ptr<TMiscSO> Settings(int AGridNoLinesProposed = 6) {
  return std::make_unique<TMiscSO>(6, AGridNoLinesProposed, 5, 4, 1, 2, true, true, false, false, false, true,
                                   false, false, "", "", "", "", "", "");
}

TEST(OptionsFileSettings, SubGridCountIsRepairedAtTheReadAndClampedWhenSet) {
  auto misc = Settings();
  // The constructor doesn't set the count. The first read is what turns the stored 0 into 1.
  EXPECT_EQ(misc->fNoSubgrids, 0);
  EXPECT_EQ(misc->GetNoSubGrids(), 1);
  EXPECT_EQ(misc->fNoSubgrids, 1);
  misc->fNoSubgrids = 12;
  EXPECT_EQ(misc->GetNoSubGrids(), 9);
  EXPECT_EQ(misc->fNoSubgrids, 9);
  struct Case { int set; int stored; };
  // Each value differs from the one stored before it, so the setter never returns early: the count
  // goes from 9 to 1, 9, 4 and 1.
  for (const Case& c : {Case{-3, 1}, Case{15, 9}, Case{4, 4}, Case{0, 1}}) {
    misc->SetNoSubgrids(c.set);
    EXPECT_EQ(misc->fNoSubgrids, c.stored) << c.set;
  }
}

TEST(OptionsFileSettings, ConstructorStoresOneProposedLineForNoneAndRestartsSuffixes) {
  auto misc = Settings(0);
  EXPECT_EQ(misc->GridNoLinesProposed(), 1);
  EXPECT_TRUE(misc->fRestartSuffixOnEachLine);
  EXPECT_EQ(misc->fTimetableFileRead, 0);
  EXPECT_EQ(misc->StudentDefaultUnits(), 6);
}

TEST(OptionsFileSettings, DefaultsOfAnEmptySettingsElement) {
  std::unique_ptr<TMiscSO> misc(TMiscSO::CreateDefault());
  EXPECT_EQ(misc->StudentDefaultUnits(), 1);
  EXPECT_EQ(misc->GridNoLinesProposed(), 1);
  EXPECT_EQ(misc->GridDefaultClassPeriods(), 5);
  EXPECT_EQ(misc->OptionDefaultCodeLength(), 4);
  EXPECT_EQ(misc->GridSuffixType(), 1);
  EXPECT_EQ(misc->GridSuffixAdd(), 2);
  // Entry i - 1 belongs to number i. Number 9 is true because the line character, number 1, is on
  // as well.
  const bool expected[] = {true, true, true, false, false, false, false, false, true};
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(misc->GetBooleanValues(i), expected[i - 1]) << i;
  EXPECT_EQ(misc->GetNoSubGrids(), 1);
}

TEST(OptionsFileSettings, ValuesByNumber) {
  auto misc = Settings();
  misc->SetIntegerValues(6, 600001);
  EXPECT_EQ(misc->GetIntegerValues(6), 6);
  misc->SetIntegerValues(6, 600000);
  EXPECT_EQ(misc->GetIntegerValues(6), 600000);
  // Numbers 1 to 5 have no limit. Each gets a different value, so a case that returned the wrong
  // field would show up.
  for (int i = 1; i <= 5; ++i) {
    misc->SetIntegerValues(i, 10 + i);
    EXPECT_EQ(misc->GetIntegerValues(i), 10 + i) << i;
  }
  misc->SetIntegerValues(7, 99);
  EXPECT_EQ(misc->GetIntegerValues(7), 0);
  EXPECT_EQ(misc->GetIntegerValues(0), 0);

  // Number 9 is set first to show that its stored value survives while number 1 is off.
  misc->SetBooleanValues(9, true);
  misc->SetBooleanValues(1, false);
  EXPECT_FALSE(misc->GetBooleanValues(9));  // restarting needs the line character
  misc->SetBooleanValues(1, true);
  EXPECT_TRUE(misc->GetBooleanValues(9));
  // Number 9 is left out of the loop because its reading also depends on number 1.
  for (int i = 2; i <= 8; ++i) {
    misc->SetBooleanValues(i, true);
    EXPECT_TRUE(misc->GetBooleanValues(i)) << i;
    misc->SetBooleanValues(i, false);
    EXPECT_FALSE(misc->GetBooleanValues(i)) << i;
  }
  EXPECT_FALSE(misc->GetBooleanValues(10));

  misc->SetStringValues(1, "saved");
  misc->SetStringValues(2, "Notice");
  misc->SetStringValues(3, " Spare ");
  EXPECT_EQ(misc->TimetableClassesSaved(), "saved");
  EXPECT_EQ(misc->TimetableNotice(), "Notice");
  EXPECT_EQ(misc->OptionSpareField(), " Spare ");  // only student captions are trimmed
}

TEST(OptionsFileSettings, StudentSpareFieldCaptionsSetTheirDisplayFlags) {
  // Needed because the captions leave the flags alone while RegS is null.
  RegS = new TRegS;
  // Fifteen ones and three zeros: the flags of the three student captions are the last three
  // characters. Caption 2 therefore changes the last but one.
  RegS->fShowDisplayFields = "111111111111111000";
  auto misc = Settings();
  misc->SetStringValues(5, "  Sport  ");
  EXPECT_EQ(misc->StudentSpareField2(), "Sport");
  EXPECT_EQ(RegS->fShowDisplayFields, "111111111111111010");
  RegS->fShowDisplayFields = "111111111111111000";
  misc->SetStringValues(5, "Sport");  // unchanged: the flags are left alone
  EXPECT_EQ(RegS->fShowDisplayFields, "111111111111111000");
  misc->SetStringValues(5, "   ");
  EXPECT_EQ(misc->StudentSpareField2(), "");
  EXPECT_EQ(RegS->fShowDisplayFields, "111111111111111000");
  // A string that is too short. Caption 3 needs position 18, so fifteen zeros fill the gap between
  // "11" and the new '1'.
  RegS->fShowDisplayFields = "11";
  misc->SetStringValues(6, "Bus");
  EXPECT_EQ(misc->StudentSpareField3(), "Bus");
  EXPECT_EQ(RegS->fShowDisplayFields, "110000000000000001");
  misc->SetStringValues(4, "Music");
  EXPECT_EQ(RegS->fShowDisplayFields, "110000000000000101");
  // Captions 1 and 3 are filled; caption 2 was cleared above.
  EXPECT_EQ(misc->NoStudentSpareFields(), 2);
  delete RegS;
  RegS = nullptr;
}

TEST(OptionsFileSettings, DuplicateSpareFieldCaptions) {
  struct Case { QString one, two, three; bool duplicate; };
  // The second and third captions match here, but the empty first one makes the answer false. The
  // next case has its gap in the middle and is still found.
  const Case cases[] = {{"", "Bus", "bus", false},
                        {"Bus", "", "BUS", true},
                        {"Bus", "Sport", "Music", false},
                        {"Bus", "Sport", "sport", true},
                        {"Bus", "bus", "", true}};
  for (const Case& c : cases) {
    auto misc = Settings();
    misc->SetStringValues(4, c.one);
    misc->SetStringValues(5, c.two);
    misc->SetStringValues(6, c.three);
    EXPECT_EQ(misc->IfDuplicateSpareFields(), c.duplicate) << c.one.toStdString() << c.two.toStdString();
  }
}

TEST(OptionsFileSettings, TheCurrentModulesSettings) {
  Project = new TProject;
  MiscSO = TMiscSO::CreateDefault();
  Project->SetModule(SO);
  EXPECT_EQ(MiscS(), MiscSO);
  Project->SetModule(TD);
  EXPECT_EQ(MiscS(), nullptr);  // no version-8 student file read
  EXPECT_FALSE(TMiscSO::BooleanValuesOf(MiscS(), 3));
  EXPECT_EQ(TMiscSO::IntegerValuesOf(MiscS(), 6), 0);
  // Other accessors answer 0 for a missing object by rule; this one asks the grid, which has no
  // lines here.
  EXPECT_EQ(TMiscSO::NoSubGridsOf(MiscS()), 0);  // no grid lines with classes
  MiscSUnit::MiscTDSO = TMiscSO::CreateDefault();
  EXPECT_EQ(MiscS(), MiscSUnit::MiscTDSO);
  // Both settings objects exist at this point, so the null comes from the module alone.
  Project->SetModule(HP);
  EXPECT_EQ(MiscS(), nullptr);
  delete MiscSUnit::MiscTDSO;
  MiscSUnit::MiscTDSO = nullptr;
  delete MiscSO;
  MiscSO = nullptr;
  delete Project;
  Project = nullptr;
}

}  // namespace
