// The result lists after Auto Assign on the sample, a student moved between two divided classes by cut and
// paste, and one student's classes assigned by hand with the designed refusals; each saved and reopened.
// One student's classes as the e-mail run prints them, by line and by preference.
#include <QApplication>
#include <QPixmap>
#include <QLabel>
#include <QScopeGuard>

#include "core/global_values.h"
#include "output/print/person_print_forms.h"
#include "output/print/print_entry.h"
#include "core/reg_core.h"
#include "core/the_number.h"
#include "files/xml/options/sample_options_screens_fixture_test.h"
#include "files/xml/options/save_so_control.h"
#include "options/engines/auto_assign_so.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_so.h"
#include "options/screens/sp_assign_to_student_unit.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "testing/scripted_responder.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/header_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/grid_edit_modes.h"

namespace {

class ResultsTask : public TSampleOptionsScreensTest {
protected:
  void SetUp() override {
    TSampleOptionsScreensTest::SetUp();
    for (int i = 0; i < 4; ++i) Responder().Answer(mrOk);
    autoAssignToStudents(false, false);
    Responder().Reset();
  }
  TAdvStringGrid* Show(TTaskSO ATask) {
    Project->fTaskSO = ATask;
    InitialiseGrid();  // as the display does on a task change: cut and paste, drag and drop
    FormatDisplaySO();
    return GetAsg();
  }
  void SaveAndReopen(const QString& AName) {
    ASSERT_TRUE(TSaveSOControl::SaveData(fFolder + "/" + AName));
    ASSERT_TRUE(Open(fFolder + "/" + AName));
  }
  static QList<TStudentSO*> Students() { return RecordsAs<TStudentSO>(StudentSOList); }
  // The hand assignment's cursor on the class's cell (its option group's row, its line's column).
  static bool OnClassCell(TAdvStringGrid* asg, const TClassSO* AClass) {
    const int row = OrderNoRowSO(asg, AClass->GetOptionGr());
    for (int col = 3; row > 0 && col < asg->ColCount(); ++col)
      if (asg->Cells(col, 0) == AClass->GetLine()->NameAndTaggedLine()) {
        asg->SetCol(col);
        asg->SetRow(row);
        return true;
      }
    return false;
  }
  // The header strip and the select-item pane for the student list, freed when the guard goes.
  [[nodiscard]] static auto HeaderAndPane() {
    HeaderF = new THeaderF;
    SelectItemF = new TSelectItemF;
    SelectItemF->FormCreate();
    SetSelect(false);
    RegCore = new TRegCore;
    RegCore->fSelectItemShow = true;
    return qScopeGuard([] {
      delete SelectItemF;
      SelectItemF = nullptr;
      SetSelect(false);
      delete HeaderF;
      HeaderF = nullptr;
      delete RegCore;
      RegCore = nullptr;
    });
  }
  // With KESTRANE_SHOTS naming a folder, the grid form as it stands is saved there as a picture.
  static void Shot(const QString& AName) {
    const QString folder = qEnvironmentVariable("KESTRANE_SHOTS");
    if (folder.isEmpty() || !asgF) return;
    QWidget* shown = asgF->CreateView();
    asgF->show();
    shown->setVisible(true);
    shown->resize(1280, 720);
    QApplication::processEvents();
    shown->grab().save(folder + "/" + AName + ".png");
  }
  // A student with a class on an included line for at least two preferences.
  static TStudentSO* StudentWithClasses() {
    for (TStudentSO* s : Students()) {
      int placed = 0;
      for (const TPreferenceSO* p : s->ListPreferencesSO())
        if (p->GetClassSO() && p->GetClassSO()->GetLine() && p->GetClassSO()->GetLine()->GetIncluded()) ++placed;
      if (placed >= 2) return s;
    }
    return nullptr;
  }
  static int RowOfText(const TAdvStringGrid& grid, const QString& text) {
    for (int r = 1; r < grid.RowCount(); ++r)
      if (grid.Cells(0, r) == text) return r;
    return -1;
  }
  static int Column(TAdvStringGrid* asg, const QString& AHeading) {
    for (int col = 0; col < asg->ColCount(); ++col)
      if (asg->Cells(col, 0) == AHeading) return col;
    return -1;
  }
};

TEST_F(ResultsTask, TheResultListsAgreeWithTheAssignment) {
  // students short of units, with preferences
  int short_ = 0, reserves = 0;
  QMap<int, std::pair<int, int>> perPref;  // preference number: assigned, not assigned
  for (TStudentSO* s : Students()) {
    const auto& prefs = s->ListPreferencesSO();
    for (int p = 0; p < prefs.Count(); ++p) {
      auto& [yes, no] = perPref[p + 1];
      (prefs.Items(p)->GetClassSO() ? yes : no) += 1;
    }
    if (!s->GetIncluded() || prefs.Count() == 0) continue;
    if (s->GetNoUnitsAssigned() < s->GetNoUnits()) ++short_;
    bool reserve = false;
    for (int p = 0; p < prefs.Count(); ++p) reserve = reserve || (s->IfPrefNoAReservePref(p + 1) && prefs.Items(p)->GetClassSO());
    if (reserve) ++reserves;
  }
  TAdvStringGrid* asg = Show(SPStudentsNotEnough);
  EXPECT_EQ(asg->RowCount() - 1, short_ == 0 ? 0 : short_);
  asg = Show(SPReserveAssigned);
  ASSERT_GT(reserves, 0);  // the sample needs reserves (the launcher's report says so)
  EXPECT_EQ(asg->RowCount() - 1, reserves);
  asg = Show(SPSuccessRate);
  for (auto it = perPref.begin(); it != perPref.end(); ++it) {
    const auto [yes, no] = it.value();
    const QString rate = yes == 0 ? QStringLiteral("0%") : QString::number(yes * 10000 / (yes + no) / 100) + '%';
    EXPECT_EQ(asg->Cells(1, it.key()), QString::number(yes)) << it.key();
    EXPECT_EQ(asg->Cells(2, it.key()), QString::number(no)) << it.key();
    EXPECT_EQ(asg->Cells(3, it.key()), rate) << it.key();
  }
  asg = Show(SPMissedOptions);
  int missedTotal = 0;
  for (int r = 1; r < asg->RowCount(); ++r) missedTotal += asg->Cells(2, r).toInt();
  EXPECT_EQ(missedTotal == 0, short_ == 0);
  // one row per included student in the line report, each class in its line's column
  Shot("missed_options");
  asg = Show(SRStudentClassesbyLine);
  EXPECT_EQ(asg->RowCount() - 1, int(Students().size()));
  Shot("classes_by_line");
  Show(SPReserveAssigned);
  Shot("reserve_assigned");
}

TEST_F(ResultsTask, AStudentMovesBetweenTwoDividedClassesByCutAndPaste) {
  // a class of the sample with students, given a divided partner on its line
  TClassSO* from = nullptr;
  for (TClassSO* c : RecordsAs<TClassSO>(ClassSOList))
    if (c->GetLine() && c->GetLine()->GetIncluded() && c->OptionSb()->GetIncluded() && c->GetClassSizeActual() >= 2) {
      from = c;
      break;
    }
  ASSERT_TRUE(from);
  TOptionSbSO* option = from->OptionSb();
  option->SetNoLessons(option->GetNoLessons() + 1);
  TOptionGrSO* lesson = OptionGrSOList->AddToList(option, OptionGrSOList->OptnGrObjLastFromOptnSb(option)->GetLessonNo() + 1);
  ASSERT_TRUE(lesson);
  OptionGrSOList->SortUpdate();
  TClassSO* to = ClassSOList->AddClass(lesson, from->GetLine(), 40);
  ASSERT_TRUE(to);
  ClassSOList->SortUpdate();
  const QString toGuid = to->GetGuid();
  const int optionNo = option->GetOrderNo();  // the objects are remade on reopening

  SetTheNumber(option->GetOrderNo(), lnOptionSbSO);
  SetTheNumber(from->GetLine()->GetOrderNo(), lnLineSO);
  TAdvStringGrid* asg = Show(SPSetsDividedClass);
  const int fromCol = Column(asg, from->NameListFormat()), toCol = Column(asg, to->NameListFormat());
  ASSERT_GT(fromCol, 0);
  ASSERT_GT(toCol, 0);
  const QString moved = asg->Cells(fromCol, 1);
  ASSERT_FALSE(moved.isEmpty());
  *SLSelectedCells() = {moved};  // what a cut of the cell leaves
  AsgCutCol = fromCol;
  asg->SetCol(toCol);
  asg->SetRow(1);
  Shot("divided_before_paste");
  ClipBoardPaste();
  EXPECT_EQ(asg->Cells(toCol, 1), moved);
  Shot("divided_after_paste");

  // a second student by drag and drop: the paste lands on the column it was dropped on
  const QString dragged = asg->Cells(fromCol, 1);
  ASSERT_FALSE(dragged.isEmpty());
  asg->SetSelection({fromCol, 1, fromCol, 1});
  ASSERT_TRUE(asg->BeginDrag(fromCol, 1));
  *SLSelectedCells() = {dragged};  // what the drag start records when the header's Cut button stands (none here)
  EXPECT_FALSE(asg->DragOver(fromCol, 2));  // its own column
  EXPECT_FALSE(asg->DragOver(0, 1));
  ASSERT_TRUE(asg->DragOver(toCol, 1));
  asg->DropText(toCol, 1, dragged);
  EXPECT_TRUE(asg->Cols(toCol).contains(dragged));
  EXPECT_FALSE(asg->Cols(fromCol).contains(dragged));
  Shot("divided_after_drop");

  SaveAndReopen("Divided.sof9");
  const TStudentSO* student = StudentSOList->ObjectFromNameFull(moved);
  ASSERT_TRUE(student);
  const TClassSO* held = student->ClassAssignedFromOptionSb(OptionSbObj(optionNo));
  ASSERT_TRUE(held);
  EXPECT_EQ(held->GetGuid(), toGuid);
  const TStudentSO* second = StudentSOList->ObjectFromNameFull(dragged);
  ASSERT_TRUE(second);
  ASSERT_TRUE(second->ClassAssignedFromOptionSb(OptionSbObj(optionNo)));
  EXPECT_EQ(second->ClassAssignedFromOptionSb(OptionSbObj(optionNo))->GetGuid(), toGuid);
}

TEST_F(ResultsTask, OneStudentsClassesAreAssignedByHandWithTheDesignedRefusals) {
  RegS->fInteractiveLong = true;
  TStudentSO* student = Students().first();
  SetTheNumber(student->GetOrderNo(), lnStudentSO);
  // an assigned class and a second class of its option on another line
  const TPreferenceSO* held = nullptr;
  for (const TPreferenceSO* p : student->ListPreferencesSO())
    if (p->GetClassSO()) held = p;
  ASSERT_TRUE(held);
  TClassSO* other = nullptr;
  for (TClassSO* c : RecordsAs<TClassSO>(ClassSOList))
    if (c->OptionSb() == held->fOptionSb && c != held->GetClassSO() && c->GetLine()->GetIncluded()) other = c;
  TAdvStringGrid* asg = Show(SPAssignToStudent);
  const auto cellOf = [asg](const TClassSO* c) {
    const int row = OrderNoRowSO(asg, c->GetOptionGr());
    for (int col = 3; row > 0 && col < asg->ColCount(); ++col)
      if (asg->Cells(col, 0) == c->GetLine()->NameAndTaggedLine()) return std::pair{col, row};
    return std::pair{-1, -1};
  };
  if (other) {
    const auto [col, row] = cellOf(other);
    ASSERT_GT(col, 0);
    asg->SetCol(col);
    asg->SetRow(row);
    Responder().Answer(mrOk);
    SPAssignToStudentUnit::AssignClassOnOff();
    EXPECT_EQ(Responder().LastText(),
              "This option is assigned on Line " + held->GetClassSO()->GetLine()->NameListFormat() + ".");
    EXPECT_FALSE(student->IfClassSOAssigned(other));
  }
  // the held class off, then on again at its maximum: No leaves it, Yes raises the maximum by exactly 1
  TClassSO* c = held->GetClassSO();
  const auto [col, row] = cellOf(c);
  ASSERT_GT(col, 0);
  asg->SetCol(col);
  asg->SetRow(row);
  SPAssignToStudentUnit::AssignClassOnOff();
  EXPECT_FALSE(student->IfClassSOAssigned(c));
  c->SetClassSizeActual(-1);
  c->SetClassSizeMax(c->GetClassSizeActual());
  const int maximum = c->GetClassSizeMax();
  Responder().Answer(mrNo);
  SPAssignToStudentUnit::AssignClassOnOff();
  EXPECT_FALSE(student->IfClassSOAssigned(c));
  EXPECT_EQ(c->GetClassSizeMax(), maximum);
  Responder().Answer(mrYes);
  SPAssignToStudentUnit::AssignClassOnOff();
  EXPECT_TRUE(student->IfClassSOAssigned(c));
  EXPECT_EQ(c->GetClassSizeMax(), maximum + 1);
  EXPECT_TRUE(asg->Cells(col, row).endsWith(" (A)"));
  Shot("assign_to_student");
  const QString guid = c->GetGuid(), studentGuid = student->GetGuid();

  SaveAndReopen("Assigned.sof9");
  TStudentSO* reread = nullptr;
  for (TStudentSO* s : Students())
    if (s->GetGuid() == studentGuid) reread = s;
  ASSERT_TRUE(reread);
  bool holds = false;
  for (const TPreferenceSO* p : reread->ListPreferencesSO()) holds = holds || (p->GetClassSO() && p->GetClassSO()->GetGuid() == guid);
  EXPECT_TRUE(holds);
  for (TClassSO* k : RecordsAs<TClassSO>(ClassSOList))
    if (k->GetGuid() == guid) EXPECT_EQ(k->GetClassSizeMax(), maximum + 1);
}

// The hand assignment shows its standing "Not assigned" legend, and after a change the header's two
// student labels give the new figures; a change of student that the checks refuse keeps the student and
// puts the select-item pane back on it.
TEST_F(ResultsTask, ARefusedChangeOfStudentLeavesThePaneOnTheStudentShown) {
  const auto freeForms = HeaderAndPane();
  RegS->fInteractiveLong = true;
  TStudentSO* student = Students().first();
  SetTheNumber(student->GetOrderNo(), lnStudentSO);
  TAdvStringGrid* asg = Show(SPAssignToStudent);
  ASSERT_TRUE(*HeaderF->LblColourSlot(1));
  EXPECT_EQ((*HeaderF->LblColourSlot(1))->text(), " Not assigned ");
  // a class on a line where the student already holds a class of another option
  const TClassSO* held = nullptr;
  TClassSO* second = nullptr;
  for (const TPreferenceSO* p : student->ListPreferencesSO())
    if (!second && p->GetClassSO())
      for (TClassSO* c : RecordsAs<TClassSO>(ClassSOList))
        if (!second && c->GetLine() == p->GetClassSO()->GetLine() && c->OptionSb() != p->fOptionSb &&
            !student->ClassAssignedFromOptionSb(c->OptionSb()) && c->GetClassSizeActual() < c->GetClassSizeMax()) {
          held = p->GetClassSO();
          second = c;
        }
  ASSERT_TRUE(second);
  ASSERT_TRUE(OnClassCell(asg, second));
  SPAssignToStudentUnit::AssignClassOnOff();
  ASSERT_TRUE(student->IfClassSOAssigned(second));
  ASSERT_TRUE(HeaderF->lbl1);
  EXPECT_EQ(HeaderF->lbl1->text(), ' ' + student->LabelStr().trimmed() + ' ');

  const QString shown = SelectItemF->Text();
  const QStringList entries = SelectItemF->Entries();
  ASSERT_GE(entries.size(), 2);
  SelectItemF->SetText(entries.at(entries.indexOf(shown) == 0 ? 1 : 0));
  Responder().Answer(mrOk);
  RespondToComboClick();
  EXPECT_EQ(Responder().LastText(),
            "You can have only one option assigned in each line. Check line " + held->GetLine()->NameListFormat() + ".");
  EXPECT_EQ(GetTheNumber(lnStudentSO), student->GetOrderNo());
  EXPECT_EQ(SelectItemF->Text(), shown);
}

// A class of an option the student had not nominated: its new preference shows its reserve mark at once,
// as the rebuilt list does; the header's selected-item label reads "Student: " and the student's label,
// after the change and after a pick in the select-item pane, and label 1 does not say it again.
TEST_F(ResultsTask, ANewReservePreferenceIsMarkedAtOnceAndTheHeaderNamesTheStudentOnce) {
  const auto freeForms = HeaderAndPane();
  RegS->fInteractiveLong = true;
  TStudentSO* student = Students().at(4);
  SetTheNumber(student->GetOrderNo(), lnStudentSO);
  TAdvStringGrid* asg = Show(SPAssignToStudent);
  const auto named = [](const TStudentSO* AStudent) {
    EXPECT_TRUE(HeaderF->lblSelectedItem);
    if (HeaderF->lblSelectedItem)
      EXPECT_EQ(HeaderF->lblSelectedItem->text().trimmed(), "Student: " + const_cast<TStudentSO*>(AStudent)->LabelStr().trimmed());
  };
  named(student);
  // a class of an option of both genders that the student has not nominated, on a line the student has free
  TClassSO* chosen = nullptr;
  for (TClassSO* c : RecordsAs<TClassSO>(ClassSOList)) {
    const TOptionRwSO* row = TOptionSbSO::OptionRwOf(c->OptionSb());
    if (chosen || !row || row->GetGender() != "B" || student->PrefNoFromOptionSb(c->OptionSb()) > 0) continue;
    if (!c->GetLine() || !c->GetLine()->GetIncluded() || c->GetClassSizeActual() >= c->GetClassSizeMax()) continue;
    bool lineFree = true;
    for (const TPreferenceSO* p : student->ListPreferencesSO())
      lineFree = lineFree && !(p->GetClassSO() && p->GetClassSO()->GetLine() == c->GetLine());
    if (lineFree) chosen = c;
  }
  ASSERT_TRUE(chosen);
  ASSERT_TRUE(OnClassCell(asg, chosen));
  const int row = asg->Row();
  SPAssignToStudentUnit::AssignClassOnOff();
  ASSERT_TRUE(student->IfClassSOAssigned(chosen));
  const int prefNo = student->PrefNoFromOptionSb(chosen->OptionSb());
  ASSERT_TRUE(student->IfPrefNoAReservePref(prefNo));
  EXPECT_EQ(asg->Cells(2, row), QString::number(prefNo) + " R");
  named(student);
  Show(SPAssignToStudent);
  EXPECT_EQ(asg->Cells(2, OrderNoRowSO(asg, chosen->GetOptionGr())), QString::number(prefNo) + " R");

  // another student picked in the pane; the checks of the student left are answered Yes
  const QString shown = SelectItemF->Text();
  const QStringList entries = SelectItemF->Entries();
  ASSERT_GE(entries.size(), 2);
  SelectItemF->SetText(entries.at(entries.indexOf(shown) == 0 ? 1 : 0));
  for (int k = 0; k < 6; ++k) Responder().Answer(mrYes);
  RespondToComboClick();
  Responder().Reset();
  TStudentSO* now = nullptr;
  for (TStudentSO* s : Students())
    if (s->GetOrderNo() == GetTheNumber(lnStudentSO)) now = s;
  ASSERT_TRUE(now);
  ASSERT_NE(now, student);
  named(now);

  // preference entry by keyboard: the selected-item label names the student, label 1 not a second time
  Show(SIPreferencesKeyboard);
  named(now);
  EXPECT_TRUE(!HeaderF->lbl1 || HeaderF->lbl1->isHidden()) << HeaderF->lbl1->text().toStdString();
}

// By line each class stands in its line's row, by preference in its preference's, and the print takes this
// table only while mailing.
TEST_F(ResultsTask, OneStudentsClassesPrintForTheMailByLineAndByPreference) {
  const auto reset = qScopeGuard([] {
    GlobalActiveEmail = false;
    GridSource = gsMainAsg;
  });
  TStudentSO* student = StudentWithClasses();
  ASSERT_TRUE(student);
  TAdvStringGrid grid;
  SetTheNumber(student->GetOrderNo(), lnStudentSO);
  RegS->fShowTeachersClassesByLine = true;
  RegS->fShowRoomsClassesByLine = false;
  TAdvStringGrid* screen = Show(SRStudentClassesbyLine);
  // Through the print entry, as the e-mail run fills the supplementary source.
  GlobalActiveEmail = true;
  GridSource = gsSuppAsg;
  PrintStringGrid(&grid);
  ASSERT_EQ(grid.ColCount(), 4);
  EXPECT_EQ(grid.Cells(0, 0), "Line");
  EXPECT_EQ(grid.Cells(1, 0), "Class");
  EXPECT_EQ(grid.Cells(2, 0), "Units");
  EXPECT_EQ(grid.Cells(3, 0), "Teacher");
  EXPECT_EQ(grid.RowCount() - 1, screen->ColCount() - screen->FixedCols());
  int placed = 0;
  for (const TPreferenceSO* p : student->ListPreferencesSO()) {
    const TClassSO* c = p->GetClassSO();
    if (!c || !c->GetLine() || !c->GetLine()->GetIncluded()) continue;
    const int row = RowOfText(grid, c->GetLine()->NameAndTaggedLine());
    ASSERT_GT(row, 0) << c->GetLine()->NameAndTaggedLine().toStdString();
    EXPECT_EQ(grid.Cells(1, row), c->ClassOrOptionName());
    EXPECT_EQ(grid.Cells(2, row), QString::number(c->OptionRw()->GetNoUnits()));
    EXPECT_EQ(grid.Cells(3, row), c->GetTeacherNameFormat());
    ++placed;
  }
  EXPECT_GE(placed, 2);

  // Not mailing: the supplementary list as the display has it.
  GlobalActiveEmail = false;
  PrintStringGrid(&grid);
  EXPECT_NE(grid.Cells(0, 0), "Line");

  RegS->fShowTeachersClassesByPref = RegS->fShowRoomsClassesByPref = false;
  Show(SRStudentClassesbyPreference);
  for (const int mode : {0, 2}) {
    RegS->fSRShowOptionClassOrBOSCode = mode;
    SRStudentClassesbyLineEmailStudent(&grid);
    ASSERT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(grid.Cells(0, 0), "Preference");
    for (const TPreferenceSO* p : student->ListPreferencesSO()) {
      const TClassSO* c = p->GetClassSO();
      if (!c || p->fOrderNo < 1) continue;
      ASSERT_LT(p->fOrderNo, grid.RowCount());
      const QString name = c->ClassOrOptionName();
      EXPECT_EQ(grid.Cells(1, p->fOrderNo), mode == 0 ? name : name + " / " + c->OptionRw()->GetBOSCode());
    }
  }
  RegS->fSRShowOptionClassOrBOSCode = 0;

  // A student who nominated nothing.
  student->Preferences().Clear();
  SRStudentClassesbyLineEmailStudent(&grid);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.Cells(0, 0), "The student has no preference nominations.");
}

}  // namespace
