// Auto Assign on the sample options file, saved and read back.
#include <QSet>

#include "files/xml/options/sample_options_fixture_test.h"
#include "files/xml/options/save_so_control.h"
#include "options/engines/auto_assign_so.h"
#include "options/model/class_so.h"
#include "options/model/grid_checks_so.h"
#include "options/model/line_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"
#include "testing/scripted_responder.h"

namespace {

class AutoAssignRoad : public TSampleOptionsTest {
protected:
  // Runs Auto Assign, answering every message; the report's text.
  static QString Run() {
    for (int i = 0; i < 4; ++i) Responder().Answer(mrOk);  // the checks' messages and the report
    autoAssignToStudents(false, false);
    const QString text = Responder().LastText();
    Responder().Reset();
    return text;
  }
  static QStringList WriteBack() {
    QStringList held;
    for (TStudentSO* s : RecordsAs<TStudentSO>(StudentSOList)) {
      QStringList classes;
      for (const TPreferenceSO* p : s->ListPreferencesSO().ItemList())
        classes << (p->fClassSO ? p->fClassSO->GetGuid() : QStringLiteral("-"));
      held << classes.join(',');
    }
    return held;
  }
  static void ExpectWithinMaximaAndOneClassPerLine() {
    for (TClassSO* c : RecordsAs<TClassSO>(ClassSOList)) {
      c->SetClassSizeActual(-1);
      EXPECT_LE(c->GetClassSizeActual(), c->GetClassSizeMax()) << c->NameListFormat().toStdString();
    }
    for (TStudentSO* s : RecordsAs<TStudentSO>(StudentSOList)) {
      QSet<const TLineSO*> lines;
      for (const TPreferenceSO* p : s->ListPreferencesSO().ItemList())
        if (p->fClassSO) {
          EXPECT_FALSE(lines.contains(p->fClassSO->GetLine())) << s->NameFull().toStdString();
          lines.insert(p->fClassSO->GetLine());
        }
    }
  }
};

TEST_F(AutoAssignRoad, TwoRunsOnOneInputWriteBackTheSameAndSaveTheSameFile) {
  const QString first = Run();
  ASSERT_TRUE(first.startsWith("Preferences Assigned = ")) << first.toStdString();
  ExpectWithinMaximaAndOneClassPerLine();
  const QStringList firstWriteBack = WriteBack();
  ASSERT_TRUE(TSaveSOControl::SaveData(fFolder + "/First.sof9"));

  ASSERT_TRUE(Open(fFile));
  EXPECT_EQ(Run(), first);
  EXPECT_EQ(WriteBack(), firstWriteBack);
  ASSERT_TRUE(TSaveSOControl::SaveData(fFolder + "/Second.sof9"));
  EXPECT_EQ(ComparableSOFile(XMLTestFiles::Read(fFolder + "/Second.sof9")).toStdString(),
            ComparableSOFile(XMLTestFiles::Read(fFolder + "/First.sof9")).toStdString());

  // the saved assignment reads back
  ASSERT_TRUE(Open(fFolder + "/First.sof9"));
  EXPECT_EQ(WriteBack(), firstWriteBack);
  ExpectWithinMaximaAndOneClassPerLine();
}

// Drama is for female students only: the run gives it to every female student who nominated it (as a
// reserve, when she is short of classes) and to no male one, so that the grid check it points to finds nothing.
TEST_F(AutoAssignRoad, AGenderSpecificOptionGoesOnlyToStudentsOfItsGender) {
  int females = 0, males = 0;
  for (TStudentSO* s : RecordsAs<TStudentSO>(StudentSOList))
    for (const TPreferenceSO* p : s->ListPreferencesSO().ItemList())
      if (TOptionSbSO::OptionRwOf(p->fOptionSb) && TOptionSbSO::OptionRwOf(p->fOptionSb)->GetGender() == "F")
        ++(s->GetGender().startsWith('F') ? females : males);
  ASSERT_GT(females, 0);
  ASSERT_GT(males, 0);  // the sample has male students nominating it

  ASSERT_TRUE(Run().startsWith("Preferences Assigned = "));
  QStringList sl;
  EXPECT_TRUE(IfGenderSpecificClassesHaveCorrectStudents(&sl)) << sl.join('\n').toStdString();
  for (TStudentSO* s : RecordsAs<TStudentSO>(StudentSOList))
    for (const TPreferenceSO* p : s->ListPreferencesSO().ItemList()) {
      const TOptionRwSO* row = TOptionSbSO::OptionRwOf(p->fOptionSb);
      if (!row || row->GetGender() != "F") continue;
      // a reserve is given only to a student short of classes
      if (s->GetGender().startsWith('F'))
        EXPECT_TRUE(p->GetClassSO() || (s->IfOptionSbAReservePref(p->fOptionSb) &&
                                        s->NoClassesAssigned() >= s->NoOptionsToBeAssigned()))
            << s->NameFull().toStdString();
      else
        EXPECT_FALSE(p->GetClassSO()) << s->NameFull().toStdString();
    }
  ExpectWithinMaximaAndOneClassPerLine();
}

}  // namespace
