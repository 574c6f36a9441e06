// Individual student timetables of the sample options file, read from the timetable it links: a timetable the
// timetable module never saved says so in the header; once saved there, a student's classes stand at the
// periods the timetable module allocates them.
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QSet>
#include <functional>

#include "core/the_number.h"
#include "files/xml/options/sample_options_screens_fixture_test.h"
#include "files/xml/timetable/read_td_control.h"
#include "files/xml/timetable/save_td_control.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "files/xml/xml_test_files.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_records_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/student_td.h"
#include "ui/frame/header_form.h"

namespace {

constexpr char kNotSaved[] =
    "The linked timetable holds no saved timetable; open it in the timetable module and save it.";

// Class codes by (day row, period column) of a student's timetable.
using TCells = QMap<std::pair<int, int>, QString>;

class StudentTimetableReport : public TSampleOptionsScreensTest {
protected:
  void SetUp() override {
    TSampleOptionsScreensTest::SetUp();
    HeaderF = new THeaderF;
  }
  // The options file stands beside the timetable under the name the timetable links, or under another one,
  // so that the timetable module holds only the timetable's own students.
  void LinkedFromTimetable(bool linked) {
    const QString other = fFolder + "/sample.sof9";
    const QString name = linked ? fFolder + "/Options 2026.sof9" : other;
    if (name != fFile) ASSERT_TRUE(QFile::rename(fFile, name));
    fFile = name;
  }
  void ChangeTimetable(const std::function<void(QByteArray&)>& change) {
    QByteArray text = XMLTestFiles::Read(fTimetable);
    change(text);
    XMLTestFiles::Write(fFolder, "sample.tdf9", text);
  }
  static void Drop(QByteArray& text, const QByteArray& family) {
    const qsizetype from = text.indexOf("<" + family + ">");
    const qsizetype to = text.indexOf("</" + family + ">");
    if (from >= 0 && to > from) text.remove(from, to + family.size() + 3 - from);
  }
  // Opened, saved and closed in the timetable module; the student's classes there at their allocated periods.
  TCells SaveInTimetableModule(const QString& AStudentCode) {
    Close();
    Project->SetModule(TD);
    RegT = new TRegT;
    CreateObjectsTD();
    Project->fFileTD = fTimetable;
    TCells cells;
    EXPECT_TRUE(TReadTDControl::ReadData(fTimetable, false));
    EXPECT_TRUE(TSaveTDControl::SaveData(fTimetable));
    if (auto* student = static_cast<TStudentTD*>(StudentTDList->ObjectFromCode(AStudentCode)))
      for (TClassTD* c : student->GetListClasses())
        for (const TPeriodAllocatedTD* a : c->GetClassGroup()->GetGroup()->_ListPeriodsAllocated)
          cells.insert({a->fPeriod->GetDay()->GetOrderNo(), a->fPeriod->GetPeriodNo()},
                       c->ClassNameFromPeriod(a->fPeriod)->GetCode());
    FreeObjectsTD();
    FreeTDDataModelMapper();
    delete RegT;
    RegT = nullptr;
    Project->fFileTD.clear();
    Project->SetModule(SO);
    return cells;
  }
  // The report of the student in that place; each cell's first line is its class.
  static TCells Shown(int AStudentNo) {
    SetTheNumber(AStudentNo, lnStudentSO);
    const TAdvStringGrid* asg = ShowTaskSO(SRStudentTimetables);
    TCells cells;
    for (int r = 1; r < asg->RowCount(); ++r)
      for (int c = 1; c < asg->ColCount(); ++c)
        if (const QString text = asg->Cells(c, r); !text.isEmpty()) cells.insert({r, c}, text.section(QChar(13), 0, 0));
    return cells;
  }
  static QString HeaderLabel() { return HeaderF->lbl1 ? HeaderF->lbl1->text().trimmed() : QString(); }
  static QSet<QString> Codes(const TCells& cells) { return {cells.cbegin(), cells.cend()}; }
};

TEST_F(StudentTimetableReport, ATimetableWithAllocationsButNoSavedTimetableSaysSoInTheHeader) {
  LinkedFromTimetable(false);
  struct TCase {
    const char* name;
    QList<QByteArray> dropped;
    QString label;
  };
  const QList<TCase> cases = {
      {"allocations, no timetable", {"Timetables"}, kNotSaved},
      {"nothing allocated", {"Timetables", "Allocations"}, QString()},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Close();
    ChangeTimetable([&](QByteArray& text) {
      for (const QByteArray& family : c.dropped) Drop(text, family);
    });
    ASSERT_TRUE(Open(fFile));
    ASSERT_EQ(Project->GetFileSOTD(), fTimetable);
    EXPECT_TRUE(Shown(1).isEmpty());
    EXPECT_EQ(HeaderLabel(), c.label);
  }
}

TEST_F(StudentTimetableReport, OnceSavedByTheTimetableModuleTheStudentsClassesStandAtTheirPeriods) {
  // The timetable first had no saved timetable: the label goes with the save.
  LinkedFromTimetable(false);
  Close();
  ChangeTimetable([](QByteArray& text) { Drop(text, "Timetables"); });
  ASSERT_TRUE(Open(fFile));
  Shown(1);
  ASSERT_EQ(HeaderLabel(), kNotSaved);

  // With its options file, a class of the options file is taken by the students it assigns: student 1 holds
  // English there, not Mathematics. Without it, the timetable's copy of those students gives the same. The
  // options file shows English's second class too (8ENG of 8B, on line 5, which the timetable does not take).
  struct TCase {
    bool linked;
    int student;
    QSet<QString> codes;
  };
  const QList<TCase> cases = {
      {false, 1, {"7ENG", "7SCI", "8ENG"}},
      {true, 1, {"7ENG", "7SCI", "8ENG"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(QString("linked %1, student %2").arg(c.linked).arg(c.student).toStdString());
    LinkedFromTimetable(c.linked);
    const TCells expected = SaveInTimetableModule(QString("S%1").arg(c.student, 4, 10, QChar('0')));
    ASSERT_TRUE(Open(fFile));
    const TCells shown = Shown(c.student);
    TCells timetabled;
    for (auto at = shown.cbegin(); at != shown.cend(); ++at)
      if (at.value() != "8ENG") timetabled.insert(at.key(), at.value());
    EXPECT_EQ(timetabled, expected);
    EXPECT_EQ(Codes(shown), c.codes);
    EXPECT_EQ(shown.size(), 5 * c.codes.size());  // each class five periods, no two at once
    EXPECT_EQ(HeaderLabel(), QString());
  }
}

}  // namespace
