// Preferences on the sample options file: one student's entered by mouse and by keyboard with a reserve,
// bulk changes of the preference summary on the selected students, and the options sorted; each saved and
// read back.
#include <QLabel>
#include <QSet>
#include <QToolButton>

#include "core/student_set.h"
#include "core/the_number.h"
#include "files/xml/options/sample_options_screens_fixture_test.h"
#include "files/xml/options/save_so_control.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"
#include "options/screens/cell_edit_rules_so.h"
#include "options/screens/cell_look_rules_so.h"
#include "options/screens/selection_answers_test.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/dialogs/sort_form.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

constexpr TColor clAqua = RGBToColor(0, 255, 255);

// The tests work on the global lists that the base fixture fills from the sample file. They drive
// the screens through the same task routines, keys and dialogs as a user, with dialog answers
// queued beforehand.
class PreferencesRoad : public TSampleOptionsScreensTest {
protected:
  void SetUp() override {
    TSampleOptionsScreensTest::SetUp();
    if (!HeaderF) HeaderF = new THeaderF;  // freed by the fixture
  }
  void TearDown() override {
    // The sorting test installs this form; it is freed before the base fixture takes down what it
    // set up.
    FreeSortForm();
    TSampleOptionsScreensTest::TearDown();
  }
  // Runs a button's routine by its registered name with the argument 0 and reports the name if the
  // call does not answer true.
  static void Press(const char* ARoutine) {
    EXPECT_TRUE(CallTaskRoutine<TButtonRoutine>(QString::fromLatin1(ARoutine), 0)) << ARoutine;
  }
  // Opening fills the lists anew, so record pointers taken earlier must not be used afterwards;
  // the tests keep codes or GUIDs and look the records up again. A failed assertion ends this
  // helper but not the test that called it.
  void SaveAndReopen(const QString& AName) {
    ASSERT_TRUE(TSaveSOControl::SaveData(fFolder + "/" + AName));
    ASSERT_TRUE(Open(fFolder + "/" + AName));
  }
  static TStudentSO* ByCode(const QString& ACode) {
    return static_cast<TStudentSO*>(StudentSOList->ObjectFromCode(ACode));
  }
  // The codes of the student's preferences in order ("-" for a gap).
  static QStringList Preferences(const TStudentSO* AStudent) {
    QStringList codes;
    for (const TPreferenceSO* p : AStudent->ListPreferencesSO()) {
      const TOptionSbSO* option = p->fOptionSb;
      codes << (option ? option->GetCode() : QStringLiteral("-"));
    }
    return codes;
  }
  // Every student's preferences and units to assign, by code.
  static QMap<QString, QPair<QStringList, int>> Nominations() {
    // Keyed by student code, so that maps taken before and after a sort or a reopening can be
    // compared whatever the order of the list.
    QMap<QString, QPair<QStringList, int>> all;
    for (int k = 0; k < StudentSOList->Count(); ++k) {
      const TStudentSO* s = StudentSOList->Student(k);
      all.insert(s->GetCode(), {Preferences(s), s->GetNoUnits()});
    }
    return all;
  }
  // The selection dialog answered with exactly the records given, in whatever name format it shows.
  template <class T>
  static void AnswerPicked(const QList<T*>& ARecords) {
    // Three texts go in for each record, one for each name format from 0 to 2, so the answer holds
    // the one the dialog displays.
    QStringList texts;
    for (const T* record : ARecords)
      for (int format = 0; format <= 2; ++format) texts << record->NameFormat(format);
    AnswerSelection(texts);
  }
  // The cell of the three-block mouse grid holding the option's preference number.
  static QPoint Mouse3Cell(TAdvStringGrid* asg, const TOptionSbSO* AOption) {
    // Each block takes three columns: number, option, preference. A match at column 3 therefore
    // answers column 5. The option cell must be filled, since a blank number cell converts to 0.
    // Without a match the answer is (-1, -1), which the caller checks for.
    for (int r = 1; r < asg->RowCount(); ++r)
      for (int c = 0; c < asg->ColCount(); c += 3)
        if (asg->Cells(c, r).trimmed().toInt() == AOption->GetOrderNo() && !asg->Cells(c + 1, r).isEmpty())
          return {c + 2, r};
    return {-1, -1};
  }
};

TEST_F(PreferencesRoad, EnteredByMouseAndByKeyboardWithAReserveSavedAndReadBack) {
  // The student needs three units, so that a fourth preference is a reserve, and some preferences
  // already, so that there is something to delete.
  TStudentSO* student = nullptr;
  for (int k = 0; k < StudentSOList->Count() && !student; ++k)
    if (StudentSOList->Student(k)->GetNoUnits() == 3 && !StudentSOList->Student(k)->ListPreferencesSO().IsEmpty())
      student = StudentSOList->Student(k);
  ASSERT_TRUE(student);
  // The code outlives the reopening below; the pointer does not.
  const QString code = student->GetCode();
  QList<TOptionSbSO*> options;
  // Options of one unit each keep the sum simple: three preferences fill the three units and the
  // fourth goes beyond them.
  for (int k = 0; k < OptionSbSOList->Count() && options.size() < 4; ++k)
    if (TOptionRwSO::NoUnitsOf(OptionSbSOList->OptionSb(k)->GetOptionRw()) == 1)
      options << OptionSbSOList->OptionSb(k);
  ASSERT_EQ(options.size(), 4);
  // The preference screens that follow show the student chosen here.
  SetTheNumber(student->GetOrderNo(), lnStudentSO);

  // The keyboard task's Delete Preference empties the list from its first row.
  TAdvStringGrid* asg = ShowTaskSO(SIPreferencesKeyboard);
  // After a deletion the next preference moves up to row 1, so the row stays the same. The
  // assertion on the count also ends the loop if a press deletes nothing.
  while (!student->ListPreferencesSO().IsEmpty()) {
    const int before = student->ListPreferencesSO().Count();
    GetAsg()->SetRow(1);
    Press("SIPreferencesKeyboardUnit.DeletePreference");
    ASSERT_EQ(student->ListPreferencesSO().Count(), before - 1);
  }
  // What is left is the heading row and one blank entry row.
  EXPECT_EQ(GetAsg()->RowCount(), 2);

  // Mouse, one block: the Insert key appends; Insert Preference asks for the number and goes before it.
  asg = ShowTaskSO(SIPreferencesMouse1);
  asg->SetRow(OrderNoRowSO(asg, options[0]));
  asg->SetCol(2);
  InsertKeySO();
  EXPECT_EQ(asg->Cells(1, OrderNoRowSO(asg, options[0])), "1");
  asg->SetRow(OrderNoRowSO(asg, options[1]));
  // The input is queued before the press because the routine asks for it while it runs.
  Responder().AnswerInput("1");
  Press("SIPreferencesMouse1Unit.InsertPreference(true)");
  // One preference exists, so the new one may go to place 1 or to place 2, after it.
  EXPECT_EQ(Responder().LastText(), options[1]->GetName() + " (range 1 - 2)");
  asg = GetAsg();
  // Inserting at 1 moves the earlier first preference to 2.
  EXPECT_EQ(asg->Cells(1, OrderNoRowSO(asg, options[0])), "2");
  EXPECT_EQ(asg->Cells(1, OrderNoRowSO(asg, options[1])), "1");

  // Mouse, three blocks: a double click on an empty preference cell inserts the next number.
  asg = ShowTaskSO(SIPreferencesMouse3);
  const QPoint cell = Mouse3Cell(asg, options[2]);
  // Column -1 would mean that the option was not found in any block.
  ASSERT_GE(cell.x(), 2);
  AsgDblClickDisplaySO(cell.x(), cell.y());
  EXPECT_EQ(GetAsg()->Cells(cell.x(), cell.y()), "3");
  EXPECT_TRUE(CheckOnCloseSO());  // no gap to ask about
  // Had closing not asked, an answer queued for it would remain; none was queued and none may be
  // left.
  EXPECT_EQ(Responder().PendingAnswers(), 0);

  // Keyboard: the fourth preference of a three-unit student is a reserve, in aqua, on a new entry row.
  asg = ShowTaskSO(SIPreferencesKeyboard);
  // The heading, three preferences and the entry row make five rows, with the entry row, row 4,
  // selected.
  ASSERT_EQ(asg->RowCount(), 5);
  ASSERT_EQ(asg->Row(), 4);
  const QString number = QString::number(options[3]->GetOrderNo());
  // Validation comes before applying, as when a user leaves the cell.
  ASSERT_TRUE(CellValidateSO(1, 4, number));
  EXPECT_TRUE(EditApplySO(1, 4, number));
  asg = GetAsg();
  // Taking the fourth preference adds a row, and the selection moves on to it, ready for the next
  // entry.
  EXPECT_EQ(asg->RowCount(), 6);
  EXPECT_EQ(asg->Row(), 5);
  EXPECT_EQ(asg->Cells(0, 4), "4 R");
  EXPECT_EQ(asg->Cells(3, 4), options[3]->GetCode());
  EXPECT_EQ(BrushColorSO(asg, 1, 4, asg->Cells(1, 4), clWindow), clAqua);
  // The third preference lies within the three units, so its row must not take the reserve colour.
  EXPECT_NE(BrushColorSO(asg, 1, 3, asg->Cells(1, 3), clWindow), clAqua);
  ASSERT_TRUE(HeaderF->lblColour1);
  EXPECT_EQ(HeaderF->lblColour1->text(), " Reserve preference ");
  const QString again = QString::number(options[0]->GetOrderNo());
  EXPECT_TRUE(EditApplySO(1, 5, again));  // already nominated: nothing
  EXPECT_EQ(student->ListPreferencesSO().Count(), 4);
  // Option 0 was entered first, option 1 was then put before it, and options 2 and 3 followed,
  // which gives the order 1, 0, 2, 3.
  const QStringList entered = {options[1]->GetCode(), options[0]->GetCode(), options[2]->GetCode(),
                               options[3]->GetCode()};

  SaveAndReopen("Preferences.sof9");
  student = ByCode(code);
  ASSERT_TRUE(student);
  EXPECT_EQ(Preferences(student), entered);
  EXPECT_FALSE(student->IfPrefNoAReservePref(3));
  EXPECT_TRUE(student->IfPrefNoAReservePref(4));
  SetTheNumber(student->GetOrderNo(), lnStudentSO);
  asg = ShowTaskSO(SIPreferencesKeyboard);
  EXPECT_EQ(asg->Cells(0, 4), "4 R");
  EXPECT_EQ(BrushColorSO(asg, 1, 4, asg->Cells(1, 4), clWindow), clAqua);
}

// Works out by hand what the three bulk commands should leave for each student, then compares that
// with the saved file for the whole school, so a change that strays outside the class is caught.
TEST_F(PreferencesRoad, SummaryBulkChangesReachTheSelectedStudentsOnly) {
  QList<TStudentSO*> selected;
  for (int k = 0; k < StudentSOList->Count(); ++k)
    if (TStudentSet::NameOf(StudentSOList->Student(k)->GetRollClassSet()) == "7A")
      selected << StudentSOList->Student(k);
  ASSERT_GT(selected.size(), 1);
  // Some students must be outside the class, or nothing would show that they are left alone.
  ASSERT_LT(selected.size(), StudentSOList->Count());
  // The option most nominated by the class goes first; two others are deleted.
  QMap<TOptionSbSO*, int> counts;
  for (const TStudentSO* s : selected)
    for (const TPreferenceSO* p : s->ListPreferencesSO()) ++counts[p->fOptionSb];
  // One option to enter and three to delete make the four needed here.
  ASSERT_GE(counts.size(), 4);
  QList<TOptionSbSO*> byCount = counts.keys();
  // Options with equal counts stay in the map's key order, which goes by pointer. The picks may
  // thus vary, and so the expectations below are worked out from the picks instead of being fixed
  // codes.
  std::stable_sort(byCount.begin(), byCount.end(), [&](TOptionSbSO* a, TOptionSbSO* b) { return counts[a] > counts[b]; });
  TOptionSbSO* global = nullptr;  // an option some of the class lack
  // The most nominated option that at least one selected student lacks, so that entering it
  // changes something.
  for (TOptionSbSO* option : byCount)
    if (!global && counts[option] < selected.size()) global = option;
  ASSERT_TRUE(global);
  QList<TOptionSbSO*> deleted;
  // The three most nominated of the others; the confirmation text below names that number.
  for (TOptionSbSO* option : byCount)
    if (option != global && deleted.size() < 3) deleted << option;
  const QString globalCode = global->GetCode();
  QStringList deletedCodes;
  for (const TOptionSbSO* option : deleted) deletedCodes << option->GetCode();
  const auto before = Nominations();
  QSet<QString> selectedCodes;
  for (const TStudentSO* s : selected) selectedCodes << s->GetCode();

  AnswerPicked(selected);
  SelectItemsFromListType(ltStudentSO);
  // The selection itself is checked first, so that a wrong one is not mistaken for a fault of the
  // bulk commands.
  for (int k = 0; k < StudentSOList->Count(); ++k)
    ASSERT_EQ(StudentSOList->Student(k)->GetIncluded(), selectedCodes.contains(StudentSOList->Student(k)->GetCode()));
  TAdvStringGrid* asg = ShowTaskSO(SIStudentPreferencesSummary);
  ASSERT_EQ(asg->RowCount(), selected.size() + 1);

  // The entry asks twice: for the option, then for the preference number, here 1.
  AnswerPicked(QList<TOptionSbSO*>{global});
  Responder().AnswerInput("1");
  Press("GlobalEntry");
  AnswerPicked(deleted);
  Responder().Answer(mrYes);
  Press("DeleteNominations");
  EXPECT_EQ(Responder().LastText(), "Delete the 3 selected options as preference nominations for selected students?");
  // The adjustment asks for a confirmation of its own.
  Responder().Answer(mrYes);
  Press("SIPreferenceSummaryUnit.Adjust");
  EXPECT_TRUE(CheckOnCloseSO());

  SaveAndReopen("Summary.sof9");
  int adjusted = 0;
  for (auto it = before.cbegin(); it != before.cend(); ++it) {
    const TStudentSO* s = ByCode(it.key());
    ASSERT_TRUE(s) << it.key().toStdString();
    QStringList expected = it->first;
    int units = it->second;
    // A selected student with three units and preferences B, E, where A is entered and B deleted,
    // goes through A, B, E to A, E, and the units drop from 3 to 2. One who has A already keeps it
    // at its place, and one left with no preferences keeps the units.
    if (selectedCodes.contains(it.key())) {
      if (!expected.contains(globalCode)) expected.prepend(globalCode);
      for (const QString& gone : deletedCodes) expected.removeAll(gone);
      if (!expected.isEmpty() && expected.size() < units) units = int(expected.size());
      adjusted += units != it->second ? 1 : 0;
    }
    EXPECT_EQ(Preferences(s), expected) << it.key().toStdString();
    EXPECT_EQ(s->GetNoUnits(), units) << it.key().toStdString();
  }
  // Without at least one student whose units dropped, the adjustment would not have been tested at
  // all.
  EXPECT_GT(adjusted, 0);
}

TEST_F(PreferencesRoad, SortOptionsReordersTheOptionsAndTheirClassesSavedAndReadBack) {
  const auto nominations = Nominations();
  // Classes are remembered by GUID, which stays the same through the sort and the reopening, while
  // their places in the list change.
  QMap<QString, QString> lineOfClass;
  for (int k = 0; k < ClassSOList->Count(); ++k)
    lineOfClass.insert(ClassSOList->Class(k)->GetGuid(), TBaseName::CodeOf(ClassSOList->Class(k)->GetLine()));
  QStringList names;
  for (int k = 0; k < OptionRwSOList->Count(); ++k) names << OptionRwSOList->Option(k)->GetName();
  QStringList descending = names;
  std::sort(descending.begin(), descending.end(), [](const QString& a, const QString& b) { return a > b; });
  // If the sample were already in descending order, the sort would prove nothing.
  ASSERT_NE(names, descending);

  InstallSortForm();
  ShowTaskSO(SIOptionDetails);
  // The callback runs while the sort form is up: it picks the Name column, clicks descending and
  // answers OK.
  Responder().AnswerWith([](const TModalRequest& r) {
    auto* form = static_cast<TSortF*>(r.form);
    EXPECT_EQ(form->asgSort->Cells(1, 0), "Name");
    form->asgSort->SetCol(1);
    form->sbSortZA->click();
    return TModalReply{mrOk, false, QString()};
  });
  Press("Sort(srOptionsRwSO)");
  EXPECT_TRUE(Project->GetDataHasChanged());

  // Options, then their sub-grid options and option groups, then the classes of each line in option order.
  const auto check = [&](const char* AWhen) {
    SCOPED_TRACE(AWhen);
    QStringList now;
    for (int k = 0; k < OptionRwSOList->Count(); ++k) now << OptionRwSOList->Option(k)->GetName();
    EXPECT_EQ(now, descending);
    for (int k = 1; k < OptionSbSOList->Count(); ++k) {
      const TOptionSbSO* a = OptionSbSOList->OptionSb(k - 1);
      const TOptionSbSO* b = OptionSbSOList->OptionSb(k);
      // Neighbours are compared: the option decides first, and within one option the sub-grid
      // number must rise.
      EXPECT_TRUE(a->GetOptionRw()->GetOrderNo() < b->GetOptionRw()->GetOrderNo() ||
                  (a->GetOptionRw() == b->GetOptionRw() && a->GetSubGridNo() < b->GetSubGridNo()))
          << a->GetCode().toStdString() << " " << b->GetCode().toStdString();
      // Order numbers must run from 1 without gaps, so the item at index 1 has number 2.
      EXPECT_EQ(b->GetOrderNo(), k + 1);
    }
    // Equal is allowed here, since several groups can belong to one sub-grid option.
    for (int k = 1; k < OptionGrSOList->Count(); ++k)
      EXPECT_LE(OptionGrSOList->OptionGr(k - 1)->GetOptionSb()->GetOrderNo(),
                OptionGrSOList->OptionGr(k)->GetOptionSb()->GetOrderNo());
    for (int k = 1; k < ClassSOList->Count(); ++k) {
      const TClassSO* a = ClassSOList->Class(k - 1);
      const TClassSO* b = ClassSOList->Class(k);
      const int la = TBaseName::OrderNoOf(a->GetLine()), lb = TBaseName::OrderNoOf(b->GetLine());
      // Within a line the classes follow their groups, so two classes on one line must not share a
      // group's order number.
      EXPECT_TRUE(la < lb || (la == lb && a->GetOptionGr()->GetOrderNo() < b->GetOptionGr()->GetOrderNo()))
          << a->GetCode().toStdString() << " " << b->GetCode().toStdString();
    }
    // The sort moves classes within the list but must not carry them to another line.
    for (int k = 0; k < ClassSOList->Count(); ++k)
      EXPECT_EQ(TBaseName::CodeOf(ClassSOList->Class(k)->GetLine()), lineOfClass.value(ClassSOList->Class(k)->GetGuid()))
          << ClassSOList->Class(k)->GetCode().toStdString();
    // A preference list is the student's own order of choice, so sorting the options must leave it
    // alone.
    EXPECT_EQ(Nominations(), nominations);
  };
  check("sorted");
  TAdvStringGrid* asg = GetAsg();
  // Row 0 is the heading, so row 1 shows the first name.
  for (int r = 1; r < asg->RowCount(); ++r) EXPECT_EQ(asg->Cells(1, r), descending.value(r - 1));

  SaveAndReopen("Sorted.sof9");
  check("read back");
}

}  // namespace
