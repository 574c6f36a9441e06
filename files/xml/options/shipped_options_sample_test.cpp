// The sample options file as shipped: its grid passes its own check, every kind of constraint it holds
// shown and met.
#include <QStringList>

#include "files/xml/options/sample_options_fixture_test.h"
#include "options/engines/check_grid_so.h"
#include "options/model/class_so.h"
#include "options/model/student_so.h"

namespace {

using ShippedOptionsSample = TSampleOptionsTest;

TEST_F(ShippedOptionsSample, ItsGridPassesItsOwnCheckWithEachConstraintShown) {
  const QStringList lines = SPGridCheckLines();
  // Each heading of the report is followed by "Nil": nothing found.
  QStringList headings, found;
  for (int k = 2; k < lines.size(); ++k) {
    if (lines[k].isEmpty() || lines[k].startsWith(' ')) continue;
    headings << lines[k];
    if (k + 1 >= lines.size() || lines[k + 1].trimmed() != "Nil") found << lines[k];
  }
  EXPECT_TRUE(found.isEmpty()) << lines.join('\n').toStdString();
  for (const char* shown :
       {"STUDENTS INCORRECTLY DOING GENDER-SPECIFIED CLASSES",
        "STUDENTS DOING SOME OF THE \"SAME\" CLASSES OF A SET BUT NOT ALL OF THEM",
        "OPTIONS NEEDING TO BE PLACED ON MORE THAN ONE SUB-GRID AND MARKED AS \"SAME\" BUT ARE NOT",
        "EXCLUSIVE \"JOINED\" OPTIONS THAT ARE NOT PLACED ON THE SAME LINE",
        "\"JOINED\" OPTIONS THAT ARE NOT PLACED ON THE SAME LINE",
        "OPTIONS THAT MUST BE PLACED ON SPECIFIED LINES BUT ARE NOT",
        "OPTIONS THAT MUST NOT BE PLACED ON SPECIFIED LINES BUT ARE", "RESOURCES OVERUSED IN ANY ONE LINE",
        "STUDENTS WHO DO NOT HAVE THE RIGHT NUMBER OF RESTRICTED OPTIONS (EQUAL) ASSIGNED",
        "STUDENTS WHO DO NOT HAVE THE RIGHT NUMBER OF RESTRICTED OPTIONS (MORE) ASSIGNED",
        "STUDENTS WHO DO NOT HAVE THE RIGHT NUMBER OF RESTRICTED OPTIONS (LESS) ASSIGNED",
        "STUDENTS WHO HAVE TAGGED CLASSES ASSIGNED FROM DIFFERENT LEVELS", "REPEATED CLASS CODES ON GRID"})
    EXPECT_TRUE(headings.contains(shown)) << shown;
  EXPECT_FALSE(TestSPGridCheckUnit(false));
  EXPECT_FALSE(TestSPGridCheckUnit(true));
}

// The report's findings stand indented under their headings, those of the model's own checks (gender, "same"
// classes) as the others: a boy given the girls' Drama, a student left with one of English's two classes.
TEST_F(ShippedOptionsSample, ItsFindingsAreIndentedUnderTheirHeadings) {
  const auto classOf = [](const QString& ACode) -> TClassSO* {
    for (TClassSO* c : RecordsAs<TClassSO>(ClassSOList))
      if (c->GetCode() == ACode) return c;
    return nullptr;
  };
  TClassSO* drama = classOf("8DRA");
  TClassSO* english = classOf("8ENG");
  ASSERT_TRUE(drama && english);
  TStudentSO* boy = nullptr;  // a boy who chose Drama
  for (TStudentSO* st : RecordsAs<TStudentSO>(StudentSOList))
    if (!boy && st->GetGender() == "M" && st->PrefNoFromOptionSb(drama->OptionSb()) > 0) boy = st;
  ASSERT_NE(boy, nullptr);
  boy->AssignClass(drama);
  auto* first = static_cast<TStudentSO*>(StudentSOList->ObjectFromCode("S0001"));  // in both English classes
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->IfClassSOAssigned(english));
  first->DeleteClassSO(english);

  const QStringList lines = SPGridCheckLines();
  QStringList findings;
  for (int k = 2; k < lines.size(); ++k)
    if (!lines[k].isEmpty() && lines[k] != lines[k].toUpper()) findings << lines[k];
  EXPECT_EQ(findings.filter(" had ").size(), 1) << lines.join('\n').toStdString();
  EXPECT_EQ(findings.filter(" was assigned 1 of 2 classes in Same Class Set ").size(), 1)
      << lines.join('\n').toStdString();
  for (const QString& line : findings) EXPECT_TRUE(line.startsWith("      ")) << line.toStdString();
}

}  // namespace
