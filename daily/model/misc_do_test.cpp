/*
 * Checks the trimming, counting and duplicate rules of the spare-field titles, and which instance
 * GetMiscDO returns for each module. The second test points the globals at local objects, so it
 * must reset them before it ends.
 */
#include "daily/model/misc_do.h"

#include <gtest/gtest.h>

#include "core/project.h"

namespace {

TEST(MiscDO, SpareFieldTitlesAreTrimmedAndRepeatsFoundIgnoringCase) {
  TMiscDO misc;
  EXPECT_EQ(misc.NoEmergencyTeacherSpareFields(), 0);
  EXPECT_FALSE(misc.IfDuplicateSpareFields());
  misc.SetEmergencyTeacherSpareField1(" Room ");
  misc.SetEmergencyTeacherSpareField2("room");
  EXPECT_EQ(misc.fEmergencyTeacherSpareField1, "Room");
  EXPECT_EQ(misc.NoEmergencyTeacherSpareFields(), 2);
  EXPECT_TRUE(misc.IfDuplicateSpareFields());
  // Field 2 no longer repeats field 1, so the next result depends on comparing fields that are not
  // neighbours.
  misc.SetEmergencyTeacherSpareField2("Phone");
  misc.SetEmergencyTeacherSpareField3("ROOM");
  EXPECT_TRUE(misc.IfDuplicateSpareFields());  // fields 1 and 3
  misc.SetEmergencyTeacherSpareField3("Äpfel");
  misc.SetEmergencyTeacherSpareField2("äpfel");
  EXPECT_TRUE(misc.IfDuplicateSpareFields());  // beyond A-Z too

  // Only titles 2 and 3 set, and equal: title 1 is empty, so no repeat is reported.
  TMiscDO second;
  second.SetEmergencyTeacherSpareField2("Phone");
  second.SetEmergencyTeacherSpareField3("Phone");
  EXPECT_FALSE(second.IfDuplicateSpareFields());
  second.SetEmergencyTeacherName("  Relief  ");
  EXPECT_EQ(second.fEmergencyTeacherName, "Relief");
}

TEST(MiscDO, EachModuleHasItsOwnInstance) {
  TMiscDO daily, viewer;
  MiscDO = &daily;
  MiscDOQV = &viewer;
  Project = new TProject;
  Project->SetModule(QV);
  EXPECT_EQ(GetMiscDO(), &viewer);
  Project->SetModule(DOM);
  EXPECT_EQ(GetMiscDO(), &daily);
  // A module that is neither QV nor DOM gets the daily instance.
  Project->SetModule(HP);
  EXPECT_EQ(GetMiscDO(), &daily);
  delete Project;
  Project = nullptr;
  EXPECT_EQ(GetMiscDO(), &daily);
  // Both locals are about to go out of scope, and the globals must not keep their addresses.
  MiscDO = MiscDOQV = nullptr;
}

}  // namespace
