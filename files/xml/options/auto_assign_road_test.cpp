// Auto Assign on the sample options file, saved and read back.
#include <QSet>

#include "files/xml/options/sample_options_fixture_test.h"
#include "files/xml/options/save_so_control.h"
#include "options/engines/auto_assign_so.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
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

}  // namespace
