#include "options/model/class_so.h"

#include <gtest/gtest.h>

#include "core/project.h"
#include "options/model/misc_so.h"
#include "options/model/reg_s.h"

namespace {

TEST(OptionClassNames, ClassPairsInTheCurrentFormatWithTheFileSuffix) {
  Project = new TProject;
  Project->SetModule(SO);
  RegS = new TRegS;
  MiscSO = new TMiscSO;
  MiscSO->fIntegerValues = {0, 0, 0, 0, 3};
  struct Case { QString digits; QString cls; };
  const Case cases[] = {{"000", "MA12"}, {"101", "Maths12"}, {"202", "Maths12 / MA12"}};
  for (const Case& c : cases) {
    RegS->fNameFormatAllTasks = c.digits;
    EXPECT_EQ(getClassNameListFormat("MA12,Maths"), c.cls) << c.digits.toStdString();
  }
  RegS->fNameFormatAllTasks = "221";
  MiscSO->fIntegerValues[4] = 1;
  EXPECT_EQ(getClassNameListFormat("MA12,Maths"), "Maths2");
  MiscSO->fIntegerValues[4] = 7;
  EXPECT_EQ(getClassNameListFormat("MA12,Maths"), "");
  delete MiscSO;
  MiscSO = nullptr;
  delete RegS;
  RegS = nullptr;
  delete Project;
  Project = nullptr;
}

}  // namespace
