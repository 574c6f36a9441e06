/*
 * Tests the stage checks and the save test on models built by hand, reading the findings back from
 * slNotes or from the notes form. The notes, the composite class list, NotesF and the registered
 * save predicates are global, so the fixture or the test itself puts each of them back before the
 * next test runs.
 */
#include <QPlainTextEdit>

#include "core/messages.h"
#include "timetable/model/timetable_save_predicates.h"
#include "timetable/model/mrcg_checks.h"
#include "ui/frame/notes_form.h"
#include "testing/scripted_responder.h"
#include "timetable/model/band_td.h"
#include "timetable/model/methods_removal_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/model_fixture_test.h"
#include "timetable/model/save_test_td.h"
#include "timetable/model/stage_checks_td.h"

namespace {

class StageChecks : public TModelTest {
protected:
  void SetUp() override {
    TModelTest::SetUp();
    slNotesClear();
  }
  void TearDown() override {
    // A class left in this list would make the stage gate fail in a later test, as the gate test
    // below shows.
    ListCompositeClasses.clear();
    slNotesClear();
    TModelTest::TearDown();
  }
  QStringList Notes() const { return slNotes ? *slNotes : QStringList(); }
};

TEST_F(StageChecks, GroupsNeedingMoreDaysThanTheCycleHas) {
  MakeCycle(5, 6);
  TRollClassTD* r = RollClass("7A");
  const struct {
    int periods, doubles, triples;
    bool noted;
  } cases[] = {{12, 2, 0, false}, {12, 4, 2, false}, {13, 6, 0, true}};
  for (const auto& c : cases) {
    TClassGroupTD* classGroup = ClassGroup(r, 1, c.periods);
    classGroup->fDoubles = c.doubles;
    classGroup->fTriples = c.triples;
    Class(classGroup, ClassName("C" + QString::number(c.periods + c.doubles)));
    MakeGroups();
    slNotesClear();
    EXPECT_EQ(CheckGroupAllotments(), !c.noted && !c.triples) << c.periods << " " << c.doubles;
    if (c.noted) {
      ASSERT_EQ(Notes().size(), 3);
      EXPECT_EQ(Notes().at(1), "7A A will require 7 days.");
    } else if (c.triples) {
      // 14 periods in runs for 12: said so, the days still counted by the designed sum.
      ASSERT_EQ(Notes().size(), 1);
      EXPECT_TRUE(Notes().at(0).startsWith("7A A has more periods in doubles, triples and quadruples"));
    }
    // Taken out again so that the next case finds no group but its own.
    DeleteClassGroupObjFromLists(classGroup);
  }
}

TEST_F(StageChecks, ClassLimitsAndAMissingNotesList) {
  MakeCycle(1, 40);
  TTeacherTD* t = Teacher("T");
  TRollClassTD* r = RollClass("7A");
  // The class groups have no periods, so only the class limits can be exceeded. The cycle of 40 is
  // shorter than 85 and leaves the teacher limit at 85.
  for (int block = 1; block <= 90; ++block) Class(ClassGroup(r, block, 0), ClassName("C" + QString::number(block)), t);
  delete slNotes;
  slNotes = nullptr;
  EXPECT_FALSE(CheckClassAllotments());  // made on use; the findings are real
  EXPECT_TRUE(Notes().contains("Teacher T Ann takes 90 classes. The limit is 85"));
  EXPECT_TRUE(Notes().contains("Roll Class 7A takes 90 classes. The limit is 85"));
}

TEST_F(StageChecks, TheGateRunsEveryCheckAndCountsItsNotes) {
  MakeCycle(1, 2);
  TRollClassTD* r = RollClass("7A");
  Class(ClassGroup(r, 1, 3), ClassName("MAT"));  // 3 periods in a cycle of 2
  MakeGroups();
  bool collected = false;
  EXPECT_FALSE(CheckOnStageChange(&collected));
  EXPECT_TRUE(collected);

  // A waiting MRCG fails the gate without the period-load notes, the other checks still run.
  DeleteClassGroupObjFromLists(ClassGroupList()->Item(0));
  TClassGroupTD* ok = ClassGroup(r, 1, 2, 50);
  Class(ok, ClassName("ENG"));
  MakeGroups();
  // The periods of 7A have changed, and the totals are reset before the allotment check reads them
  // again.
  r->ResetTotals();
  slNotesClear();
  EXPECT_TRUE(CheckOnStageChange(&collected));
  EXPECT_FALSE(collected);
  ListCompositeClasses.append(ok->ListClasses().Items(0));
  // Failing and having notes are separate answers: the gate fails here while the flag stays false.
  EXPECT_FALSE(CheckOnStageChange(&collected));
  EXPECT_FALSE(collected);

  // The periods-off check shows the notes and empties them: they were counted before.
  ListCompositeClasses.clear();
  // Three periods in a cycle of 2 supply the note that has to be counted before the list is
  // emptied.
  ok->fPeriods = 3;
  r->ResetTotals();
  // Any value but 0 makes the periods-off check go on to show the notes.
  MiscTD->fPeriodsTeacherOff = 1;
  NotesF = new TNotesF;
  // The answer is queued beforehand because the notes are shown from inside the call under test.
  Responder().Answer(mrOk);
  EXPECT_FALSE(CheckOnStageChange(&collected));
  EXPECT_TRUE(collected);
  EXPECT_TRUE(Notes().isEmpty());
  delete NotesF;
  NotesF = nullptr;
}

TEST_F(StageChecks, BandsNeedTheLongestRollClassOfEachSet) {
  MakeCycle(1, 8);
  TRollClassTD* r7 = RollClass("7A");
  TRollClassTD* r8 = RollClass("8A");
  TClassGroupTD* a7 = ClassGroup(r7, 1, 4);
  TClassGroupTD* b7 = ClassGroup(r7, 2, 3);
  TClassGroupTD* a8 = ClassGroup(r8, 1, 2);
  TClassGroupTD* b8 = ClassGroup(r8, 2, 5);
  auto* band = new TBandTD("1", "", 1);
  BandTDList->Add(band);
  auto* set1 = new TBandSetTD(band, 1);
  band->_ListBandSets.Add(set1);
  set1->_ListClassGroups.Add(a7);
  auto* set2 = new TBandSetTD(band, 2);
  band->_ListBandSets.Add(set2);
  set2->_ListClassGroups.Add(b7);
  set2->_ListClassGroups.Add(b8);
  // This class group is in neither set's list, yet its 2 periods count for 8A in the second set.
  // The 4 periods of 7A in the first set do not count again in the second.
  Q_UNUSED(a8);
  EXPECT_FALSE(CheckBandPeriods());  // 4 + max(3, 2 + 5) = 11 > 8
  EXPECT_EQ(Notes().value(0), "Band number 1 requires 11 periods to be allocated and has only 8 periods available.");
}

// The file's own answers, so that the test does not depend on which saver the program links.
class Predicates : public TTimetableSavePredicates {
public:
  explicit Predicates(bool changed) : fChanged(changed) {}
  // Only settings and timetable edits follow the flag, so yard duties and meetings must be missing
  // from the expected text.
  bool IfSaveSettings() const override { return fChanged; }
  bool IfSaveYardDuties() const override { return false; }
  bool IfSaveMeetingAllocations() const override { return false; }
  bool IfSaveMeetingPreallocations() const override { return false; }
  bool IfSaveTimetableEdit() const override { return fChanged; }

private:
  bool fChanged;
};

TEST_F(StageChecks, TheSaveTestListsWhatChanged) {
  NotesF = new TNotesF;
  // Kept so that it can be registered again below: the predicates used here are locals and must
  // not stay registered after the test ends.
  const TTimetableSavePredicates* saver = TimetableSave::Registered();
  Predicates unchanged(false);
  RegisterTimetableSavePredicates(&unchanged);
  SaveTestAllTD();
  EXPECT_FALSE(NotesF->isVisible());  // nothing changed: nothing shown
  Predicates predicates(true);
  RegisterTimetableSavePredicates(&predicates);
  Teacher("T");
  // The teacher and student lists report through their own changed flags, not through the
  // predicates.
  TeacherTDList->SetChanged(true);
  StudentTDList->SetChanged(true);
  SaveTestAllTD();
  RegisterTimetableSavePredicates(saver);
  EXPECT_EQ(NotesF->Memo1->toPlainText(), "Settings\nTeachers\nTimetable Edits\nStudents");
  delete NotesF;
  NotesF = nullptr;
}

}  // namespace
