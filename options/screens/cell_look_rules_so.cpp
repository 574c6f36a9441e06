/*
 * Decides how the cells of the options tasks' grids are painted: background, font colour, bold
 * text and separating lines. InstallOptionsCellLookRules hands these decisions to the grid module,
 * and each picks its rule by the project's current task. A background request is packed into a
 * TCell, and a rule with nothing to say gives back the colour it was passed. The rules read the
 * model through its global lists, and some tasks' answers come from routines that other units bind
 * by name. The font rule receives the background already chosen, so it depends on the brush rule
 * having run. Some rules also fill a legend in the header strip while a cell is being painted.
 */
#include "options/screens/cell_look_rules_so.h"

#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <unordered_map>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/list_kinds.h"
#include "core/project.h"
#include "core/str_helpers.h"
#include "core/text_utils.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"
#include "platform/grid/adv_string_grid.h"
#include "timetable/model/roll_class_td.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_routine_sets.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/second_form.h"

namespace {

// TColor keeps blue in the high byte and red in the low one, so the hex pairs stand in reverse
// order to the RGB value.
constexpr TColor cPaleBlue = 0xEACAB6;  // RGB B6CAEA

// Without a project the answer is NilS, which sends the switches below to their default branch.
TTaskSO Task() { return Project ? Project->GetTaskSO() : NilS; }

// The cell a rule is asked about.
struct TCell {
  // Lives for one question only: the text is held by reference, so a TCell must not be kept longer
  // than the string it was made from.
  TAdvStringGrid* asg;
  int col;
  int row;
  const QString& text;
  TColor colour;  // the answer when no rule applies

  bool Data() const { return row >= 1 && col >= 1; }
  TColor Fixed() const { return asg->FixedColor(); }
  QString Trimmed() const { return strTrim(text); }
  bool Empty() const { return Trimmed().isEmpty(); }
  QString At(int c, int r) const { return strTrim(asg->CellRef(c, r)); }
  // Text that isn't a whole number gives the default, so "Nil Max" or a blank counts as 0 unless
  // the caller asks for something else. Row look-ups pass -1 to keep a blank apart from a real 0.
  int NumberAt(int c, int r, int ADefault = 0) const {
    bool ok = false;
    const int value = At(c, r).toInt(&ok);
    return ok ? value : ADefault;
  }
  // Reads the number stored in the grid, whereas Trimmed and Empty look at the text handed in for
  // painting.
  int Number() const { return NumberAt(col, row); }
  // The column's trimmed heading, case ignored (without copies: the rules run for every cell painted).
  bool Under(const char* AHeading) const {
    return QStringView(asg->CellRef(col, 0)).trimmed().compare(QLatin1String(AHeading), Qt::CaseInsensitive) == 0;
  }
  // The trimmed text stands in another data row of the column.
  bool DupInColumn() const;
  // The marker is a trailing space, so this must look at the untrimmed text; after Trimmed it
  // would be gone.
  bool EndsWithReserveMarker() const { return text.endsWith(QLatin1Char(' ')); }
};

// How often each trimmed text stands in the data rows of a column of one grid, counted when first asked
// and forgotten at the grid's next change, so that a repaint asks one look-up a cell rather than a walk
// down its column. The grid tells no change inside a batch: the counts are not used then.
class TColumnTextCounts : public TGridListener {
public:
  // Takes the object off the grid's listener list, so that the grid isn't left calling an object
  // that no longer exists.
  ~TColumnTextCounts() override { Follow(nullptr); }
  // The count of AValue in the column; -1 while the grid is in a batch.
  int Count(TAdvStringGrid* asg, int ACol, QStringView AValue) {
    // Changes inside a batch aren't announced, so stored counts could be out of date. The caller
    // sees -1 and walks the column instead.
    if (asg->UpdateCount() > 0) return -1;
    if (asg != fGrid) Follow(asg);
    // The column is counted when try_emplace has just added it, and found ready on later calls.
    // "Art", "Art " and "Maths" give 2 for "Art", because the keys are trimmed.
    auto [at, added] = fColumns.try_emplace(ACol);
    if (added)
      for (int r = asg->FixedRows(); r < asg->RowCount(); ++r) ++at->second[asg->CellRef(ACol, r).trimmed()];
    return at->second.value(AValue.toString());
  }
  void GridShapeChanged() override { fColumns.clear(); }
  // Drops the counts of all columns and not just of the changed ones; each is counted again when
  // it is next asked about.
  void GridCellsChanged(const TGridRect&) override { fColumns.clear(); }
  // The grid is going away, so it is forgotten without a RemoveListener call. The next question
  // then starts following a grid afresh.
  void GridDestroyed() override {
    fGrid = nullptr;
    fColumns.clear();
  }

private:
  // Keeps the object registered with one grid at most: it leaves the old one before joining the
  // new. The counts go too, since column numbers mean something else in another grid.
  void Follow(TAdvStringGrid* asg) {
    if (fGrid) fGrid->RemoveListener(this);
    fGrid = asg;
    fColumns.clear();
    if (fGrid) fGrid->AddListener(this);
  }
  TAdvStringGrid* fGrid = nullptr;
  std::unordered_map<int, QHash<QString, int>> fColumns;
};

bool TCell::DupInColumn() const {
  // One set of counts serves all cells, so painting a column counts it once. Painting two grids in
  // turn makes it change over and count again each time.
  static TColumnTextCounts counts;
  const QStringView value = QStringView(text).trimmed();
  const int count = counts.Count(asg, col, value);
  if (count < 0) {
    for (int r = asg->FixedRows(); r < asg->RowCount(); ++r)
      if (r != row && QStringView(asg->CellRef(col, r)).trimmed() == value) return true;
    return false;
  }
  // The count includes the cell itself if its stored text is the one asked about, so one
  // occurrence is allowed for it. With "Art" stored here a count of 1 is no duplicate and 2 is. If
  // the text differs from the stored one, a single match is already another row. Blank texts count
  // like others.
  const bool own = row >= asg->FixedRows() && row < asg->RowCount() &&
                   QStringView(asg->CellRef(col, row)).trimmed() == value;
  return count > (own ? 1 : 0);
}

// Fills legend AIndex of the header strip while it is missing or empty.
void Legend(int AIndex, const QString& ACaption, TColor ABrush, TColor AFont) {
  THeaderF* header = GetHeader();
  // The slot is the address of the label pointer, which tells a label not yet created from one
  // that exists but is empty.
  QLabel** slot = header ? header->LblColourSlot(AIndex) : nullptr;
  if (!slot) return;
  const QString caption = ' ' + ACaption + ' ';
  const QColor font = ColorToQColor(AFont, clBlack), brush = ColorToQColor(ABrush);
  if (!*slot)
    header->LblColourCreate(AIndex, caption, font, brush);
  else if ((*slot)->text().isEmpty()) {
    (*slot)->setText(caption);
    (*slot)->setStyleSheet("color: " + font.name() + "; background-color: " + brush.name());
  }
}

bool IncludeReserves() { return RegS && RegS->GetIncludeReservePreferences(); }
int NoSubGrids() { return TMiscSO::NoSubGridsOf(MiscSO); }
bool LinkedTimetable() { return StudentFileSOList && !StudentFileSOList->TimetableFile().isEmpty(); }

TStudentSO* RowStudent(const TCell& c) {
  return StudentSOList ? StudentSOObj(c.NumberAt(0, c.row, -1)) : nullptr;
}
TOptionSbSO* RowOptionSb(const TCell& c) { return OptionSbObj(c.NumberAt(0, c.row, -1)); }

// Blue for a text that is not the code of one of the linked timetable's entries.
template <typename TList>
TColor NotInTimetable(const TCell& c, const TList* AList, TColor AColour) {
  if (c.Empty() || !AList || AList->Count() == 0 || !LinkedTimetable()) return AColour;
  return AList->IndexFromCode(c.Trimmed()) < 0 ? clBlue : AColour;
}

// Compares with the other two of the title rows 2 to 4. The caller rules out an empty title first,
// as two blank ones would count as equal.
bool SpareTitleRepeated(const TCell& c) {
  for (int r = 2; r <= 4; ++r)
    if (r != c.row && Str::SameTextLocale(c.Trimmed(), c.At(1, r))) return true;
  return false;
}

TColor Parameters(const TCell& c) {
  if (!c.Data()) return c.colour;
  // Asks the same rule that decides about typing, so a grey cell is one that refuses entry. If no
  // such rule is installed the cell is treated as editable.
  const auto& canEdit = GridRules(SO).CanEdit;
  if (canEdit && !canEdit(c.asg, c.col, c.row)) return clBtnFace;
  if (c.row >= 2 && c.row <= 4 && !c.Empty()) return SpareTitleRepeated(c) ? clRed : clInfoBk;
  return clInfoBk;
}

TColor StudentNames(const TCell& c) {
  if (!c.Data()) return c.colour;
  if (c.col == 1) return c.DupInColumn() ? clRed : clBtnFace;
  if (c.Under("Code")) {
    // A repeated code outranks an automatically generated one: a code that is both is shown red
    // and not yellow.
    if (c.DupInColumn()) return clRed;
    const TStudentSO* student = RowStudent(c);
    return !c.Empty() && student && student->IfCodeAutoGenerated() ? clYellow : clInfoBk;
  }
  if (c.Under("Roll Class")) return NotInTimetable(c, RollClassSOList, clInfoBk);
  if (c.Under("Year Level")) return NotInTimetable(c, YearLevelSOList, clInfoBk);
  return clInfoBk;
}

TColor GenderBalance(const TCell& c) {
  // The word is looked for in row 1, where this grid has its second heading line; the last row is
  // coloured as a total too.
  if (c.At(c.col, 1) == QLatin1String("Total") || c.row == c.asg->RowCount() - 1) return c.Fixed();
  return c.colour;
}

TColor OptionDetails(const TCell& c) {
  if (!c.Data()) return c.colour;
  // The duplicate test comes first, so two blank names are both red, while a single blank one is
  // green.
  if (c.col == 1 || c.col == 2) return c.DupInColumn() ? clRed : c.Empty() ? clMoneyGreen : clInfoBk;
  // Columns 8 and 9 are tested by position, which fits the layout with a sub-grids column in
  // position 4. An option on one sub-grid, or with no readable number, gets the fixed colour
  // there; "No" in 8 together with "Yes" in 9 turns both blue.
  if (NoSubGrids() >= 2 && (c.col == 8 || c.col == 9)) {
    const int subGrids = c.NumberAt(4, c.row);
    if (subGrids <= 1) return c.Fixed();
    if (c.At(8, c.row) == QLatin1String("No") && c.At(9, c.row) == QLatin1String("Yes")) return clBlue;
  }
  return clInfoBk;
}

TColor PreferencesSummary(const TCell& c) {
  if (c.row < 1) return c.colour;
  TStudentSO* student = RowStudent(c);
  if (!student) return c.colour;
  const int first = c.asg->FixedCols();
  // The order decides: fewer units than the locked classes need is fuchsia even when it is also
  // below the default. Otherwise, with a default of 5, an entry of 4 is red, 6 is blue and 5
  // plain.
  if (c.col == first) {
    const int units = c.Number();
    if (units < student->NoUnitsFromLockedClasses()) return clFuchsia;
    const int defaults = TMiscSO::IntegerValuesOf(MiscSO, 6);
    return units < defaults ? clRed : units > defaults ? clBlue : clInfoBk;
  }
  if (c.col == first + 1) {
    // Too few units against the column to the left is checked before excess units, and just for
    // students who have preferences at all.
    if (student->NoPreferences(true) > 0 && c.Number() < c.NumberAt(first, c.row)) return clYellow;
    return student->IfExcessUnits() ? clLime : c.colour;
  }
  // The first two scrolling columns hold units, so preference 1 stands in column first + 2, where
  // the subtraction gives 1.
  if (c.col > first + 1 && !c.Empty()) return student->IfPrefNoAReservePref(c.col - first - 1) ? clAqua : clWindow;
  return c.colour;
}

bool CurrentStudentReserve(int APrefNo) {
  const TStudentSO* student = TheStudentSOObj();
  return student && APrefNo >= 1 && student->IfPrefNoAReservePref(APrefNo);
}

TColor PreferencesMouse1(const TCell& c) {
  if (!c.Data()) return c.colour;
  if (c.col != 1) return c.Fixed();
  return !c.Empty() && CurrentStudentReserve(c.Number()) ? clAqua : c.colour;
}

// The preference numbers stand in columns 2, 5 and 8, each with its text one column to the left.
// If that text is empty there is no preference to judge, and the cell takes the fixed colour.
TColor PreferencesMouse3(const TCell& c) {
  if (c.row < 1) return c.colour;
  if (c.col != 2 && c.col != 5 && c.col != 8) return c.Fixed();
  if (c.At(c.col - 1, c.row).isEmpty()) return c.Fixed();
  return CurrentStudentReserve(c.Number()) ? clAqua : c.colour;
}

TColor PreferencesKeyboard(const TCell& c) {
  if (c.row < 1) return c.colour;
  if (c.col != 1) return c.Fixed();
  // Here the row number itself is the preference number, unlike in the mouse tasks, where it is
  // read from the cell.
  return !c.Empty() && CurrentStudentReserve(c.row) ? clAqua : clInfoBk;
}

bool StudentReserveForOption(const TStudentSO* AStudent, const TOptionSbSO* AOption) {
  return AStudent && AOption && AStudent->IfOptionSbAReservePref(AOption);
}

bool NilMax(const QString& AText) { return AText == QLatin1String("Nil Max"); }

TColor Tallies(const TCell& c) {
  if (c.row < 1) return c.colour;
  const int classes = c.NumberAt(5, c.row);
  const int lines = c.NumberAt(6, c.row);
  switch (c.col) {
    case 3:
    case 4:
    case 5: return clInfoBk;
    case 6: return classes < lines ? clBlue : clInfoBk;
    case 7: return lines > 0 ? clInfoBk : c.Fixed();
    case 8:
    case 9: {
      // Red means more students than the classes can hold: with a maximum of 25 and 2 classes, 50
      // stays plain and 51 is red. "Nil Max" is excluded first because it would read as 0 and make
      // any positive number red.
      if (c.col == 9 && !IncludeReserves()) return c.Fixed();
      const QString max = c.At(3, c.row);
      return !NilMax(max) && c.NumberAt(3, c.row) * classes < c.Number() ? clRed : c.Fixed();
    }
    default: return c.col > 9 ? c.Fixed() : c.colour;
  }
}

// The option named by a text before its last "  (", in the option name format.
const TOptionSbSO* OptionOfText(const QString& AText) {
  if (!OptionSbSOList || !RegS) return nullptr;
  // Cuts at the last double space and bracket, so "Art  (12)" gives "Art" and a name with an
  // earlier bracket of that kind stays whole. Text without one is taken entire.
  const int at = AText.lastIndexOf(QLatin1String("  ("));
  const QString name = at >= 0 ? AText.left(at) : AText;
  return static_cast<const TOptionSbSO*>(OptionSbSOList->ObjectFromNameFormat(name, RegS->GetNameFormat(lfOptionSO)));
}

TColor OptionConstraints(TTaskSO ATask, const TCell& c) {
  if (c.col == 0 || c.row == 0) return c.Fixed();
  if (c.row == 1) return clInfoBk;
  // Just the two join tasks look at nominations. The legend is filled on meeting the first such
  // option, so it doesn't appear on a grid without one.
  if ((ATask == SIOCJoins || ATask == SIOCExclusiveJoins) && !c.Empty()) {
    const TOptionSbSO* option = OptionOfText(c.Trimmed());
    if (option && option->NoNominations(true, true) == 0) {
      Legend(1, "Options with no nominations", clBlue, clWhite);
      return clBlue;
    }
  }
  return c.colour;
}

TColor SubGridConstraints(const TCell& c) {
  if (c.row < 1 || c.col < 4) return c.colour;
  const TOptionSbSO* option = RowOptionSb(c);
  if (!option || TOptionRwSO::NoSubGridsOf(option->GetOptionRw()) >= 2) return clBtnFace;
  // Each sub-grid has two columns from column 4 on: 4 and 5 give 1, 6 and 7 give 2. The number is
  // checked against the file's sub-grids before the option is asked for its constraint.
  const int subGrid = (c.col - 2) / 2;
  return subGrid <= NoSubGrids() && option->SubGridContraintsObject(subGrid) ? clYellow : clInfoBk;
}

TColor AssignedSummary(const TCell& c) {
  if (!c.Data() || c.Empty()) return c.colour;
  const int first = c.asg->FixedCols();
  if (c.col == first + 2) return c.Number() < 0 ? clRed : c.Number() > 0 ? clFuchsia : clBtnFace;
  if (c.col == first + 3) return c.Trimmed() == QLatin1String("Yes") ? clAqua : clBtnFace;
  return clBtnFace;
}

TColor AssignToStudent(const TCell& c) {
  const TStudentSO* student = TheStudentSOObj();
  const int first = c.asg->FixedCols();
  if (c.row == 0) {
    if (c.col < 3 || !student || !LineSOList) return c.colour;
    const auto* line = static_cast<const TLineSO*>(LineSOList->ObjectFromNumberIncluded(c.col - first + 1));
    return line && student->IfClassInLine(line) ? clYellow : c.colour;
  }
  if (!c.Data()) return c.colour;
  if (c.col == 1) return c.row == c.asg->Row() ? cPaleBlue : c.colour;
  if (c.col == 2) {
    const int at = c.text.lastIndexOf(QLatin1Char(' '));
    bool ok = false;
    // The preference number is what precedes the last space, so "3 R" and "3 " both give 3. It is
    // checked against the student's preferences before it is used as an index, which counts from
    // 0.
    const int prefNo = strTrim(at >= 0 ? c.text.left(at) : c.text).toInt(&ok);
    if (!ok || !student || prefNo < 1 || prefNo > student->NoPreferences(true)) return c.colour;
    return TPreferenceSO::ClassSOOf(student->ListPreferencesSO().Items(prefNo - 1)) ? clYellow : c.colour;
  }
  if (c.Empty()) return c.Fixed();
  if (c.text.endsWith(QLatin1String(" (A)"))) return clYellow;
  if (c.text.endsWith(QLatin1String(" (N)"))) return clRed;
  return c.colour;
}

TColor DivideStudents(const TCell& c) {
  if (c.Empty()) return c.Fixed();
  // Two asterisks must be tested before one, as a text starting with "**" also starts with "*".
  if (c.text.startsWith(QLatin1String("**"))) return clSkyBlue;
  if (c.text.startsWith(QLatin1Char('*'))) return clMoneyGreen;
  return c.colour;
}

TColor Slot(const TCellLookSlotsSO::TColourRule& ARule, const TCell& c) {
  return ARule ? ARule(c.asg, c.col, c.row, c.text, c.colour) : c.colour;
}

bool LastLineOfSubGridCol(TAdvStringGrid*, int ACol) { return IfLineColLastOfSubgrid(ACol); }

// While printing, the tasks that drew no line of their own still close the fixed columns and the grid.
bool PrintedEdge(TAdvStringGrid* asg, int ACol) {
  // Applies while printing. With no fixed columns each column gets a line; otherwise just the last
  // fixed one and the last of the grid do.
  if (!GlobalActivePrint) return false;
  const int fixed = asg->FixedCols();
  if (fixed == 0) return true;
  return ACol == fixed - 1 || ACol == asg->ColCount() - 1;
}

template <auto Member>
constexpr TRoutineMember<TCellLookSlotsSO> As(const char* AName) {
  return RoutineMember<Member, TCellLookSlotsSO>(AName);
}
using T = TCellLookSlotsSO;
// One table serves both declaring and fetching, so the two can't drift apart. A new slot needs an
// entry here, with the name under which its unit binds the routine.
constexpr TRoutineMember<TCellLookSlotsSO> kRoutines[] = {
    As<&T::BrushColorCompareFiles>("SIStudentsCompareFilesUnit.BrushColor"),
    As<&T::BrushColorDevelopGrid>("SPDevelopGridUnit.BrushColor"),
    As<&T::BrushColorSetsDividedClass>("SPDivideStudentsUnit.BrushColorSetsDividedClass"),
    As<&T::MinMaxText>("SIOptionConstraintsUnit.MinMaxText"),
    As<&T::GridSource>("GridSource"),
};

}  // namespace

const TCellLookSlotsSO& CellLookSlotsSO() { return FetchedRoutineMembers(kRoutines); }

void DeclareCellLookRoutinesSO() { DeclareRoutineMembers(kRoutines); }

// Finds the student by a "Student" column, then by a "Code" column, and last by the cell's own
// text. Separate passes let "Student" win even when "Code" stands further left. Once a heading is
// found its result is final, even if no student matches.
TStudentSO* GetStudent(TAdvStringGrid* asg, int ACol, int ARow) {
  if (!asg || !StudentSOList) return nullptr;
  for (int col = 0; col < asg->ColCount(); ++col) {
    const QString heading = strTrim(asg->CellRef(col, 0));
    if (heading == QLatin1String("Student"))
      return StudentSOList->ObjectFromNameFull(strTrim(asg->CellRef(col, ARow)));
  }
  for (int col = 0; col < asg->ColCount(); ++col)
    if (strTrim(asg->CellRef(col, 0)) == QLatin1String("Code"))
      return static_cast<TStudentSO*>(StudentSOList->ObjectFromCode(strTrim(asg->CellRef(col, ARow))));
  return StudentSOList->ObjectFromNameFull(strTrim(asg->CellRef(ACol, ARow)));
}

TColor BrushColorSO(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor AColour) {
  // Callers may ask about rows the grid doesn't have; those get their colour back before a rule
  // reads any cell.
  if (!RegS || !asg || ARow < 0 || ARow >= asg->RowCount()) return AColour;
  const TCell c{asg, ACol, ARow, AText, AColour};
  const TTaskSO task = Task();
  switch (task) {
    case SIParameters: return Parameters(c);
    case SIStudentNames: return StudentNames(c);
    case SIStudentsCompareFiles: return Slot(CellLookSlotsSO().BrushColorCompareFiles, c);
    case SIGenderBalance: return GenderBalance(c);
    case SIOptionDetails: return OptionDetails(c);
    case SIStudentPreferencesSummary: return PreferencesSummary(c);
    case SIPreferencesMouse1: return PreferencesMouse1(c);
    case SIPreferencesMouse3: return PreferencesMouse3(c);
    case SIPreferencesKeyboard: return PreferencesKeyboard(c);
    case SIStudentsNominatingOption:
      if (ACol >= 1 && IncludeReserves() && StudentReserveForOption(GetStudent(asg, ACol, ARow), TheOptionSbObj()))
        return clAqua;
      return AColour;
    case SIStudentsNominatingOptions:
      return ACol >= 1 && IncludeReserves() && c.EndsWithReserveMarker() ? clAqua : AColour;
    case SITallies: return Tallies(c);
    case SIConflictMatrix:
      if (ARow < 1 || ACol < 2) return AColour;
      // Marks the diagonal, where an option meets itself: options run from row 1 and from column
      // 2, so row 3 pairs with column 4.
      return ACol == ARow + 1 ? clSilver : c.Fixed();
    case SILinkPrerequisiteFiles:
      return ARow >= 1 && ACol == 1 && !QFileInfo::exists(c.Trimmed()) ? clRed : AColour;
    case SIStudentsPrerequisites: return ARow >= 1 && ACol == 3 && c.EndsWithReserveMarker() ? clRed : AColour;
    case SIOCSubGridConstraints: return SubGridConstraints(c);
    case SPDevelopGrid: return Slot(CellLookSlotsSO().BrushColorDevelopGrid, c);
    case SPEditGridReport:
      if (ARow < 1) return AColour;
      if (ACol == 3) return c.DupInColumn() ? clRed : AColour;
      return ACol == 5 || ACol == 6 ? c.Fixed() : AColour;
    case SPReserveAssigned:
      return ARow >= 1 && ACol >= asg->FixedCols() && !c.Empty() && c.EndsWithReserveMarker() ? clAqua : AColour;
    case SPAssignedSummary: return AssignedSummary(c);
    case SPAssignToStudent: return AssignToStudent(c);
    case SPNotAssignStudents: return c.Empty() ? c.Fixed() : AColour;
    case SPDivideStudents: return DivideStudents(c);
    case SPSetsDividedClass: return Slot(CellLookSlotsSO().BrushColorSetsDividedClass, c);
    case SRGridReport:
    case SRTeacherDetails:
    case SRFileStatistics: return c.Fixed();
    case SRStudentsAllOptions: return c.At(0, ARow) == QLatin1String("Pref No") ? clSilver : AColour;
    default:
      // The comparison relies on the order of the task values: those from SIOCMoreThan to
      // SIOCExclusiveJoins count as constraints. A task inserted between them would be coloured by
      // this rule too.
      if (task == SIOCNotNominated || task == SIOCNominated || (task >= SIOCMoreThan && task <= SIOCExclusiveJoins))
        return OptionConstraints(task, c);
      return AColour;
  }
}

// The supplementary list is coloured from what is current in the main grid or the model, so its
// colours can change without any change to its own cells.
TColor BrushColorSuppListSO(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor AColour) {
  if (!asg || ARow < 0 || ARow >= asg->RowCount()) return AColour;
  const TCell c{asg, ACol, ARow, AText, AColour};
  switch (Task()) {
    case SIStudentsNominatingOptions: {
      if (ACol < 1 || ARow < 1 || !IncludeReserves()) return AColour;
      TAdvStringGrid* main = MainAsg();
      // The option is the one named in the heading of the main grid's current column; without a
      // main grid no cell is marked.
      const TOptionSbSO* option = main ? OptionOfText(strTrim(main->CellRef(main->Col(), 0))) : nullptr;
      return StudentReserveForOption(GetStudent(asg, ACol, ARow), option) ? clAqua : AColour;
    }
    case SITallies: {
      if (ACol < 1 || ARow < 1 || !IncludeReserves()) return AColour;
      // Under a "Pref" heading the cell names its own option; in the other columns the current
      // option is meant.
      const bool prefColumn = strTrim(asg->CellRef(ACol, 0)).startsWith(QLatin1String("Pref"));
      const TOptionSbSO* option = prefColumn ? OptionOfText(c.Trimmed()) : TheOptionSbObj();
      if (!StudentReserveForOption(GetStudent(asg, ACol, ARow), option)) return AColour;
      Legend(1, "Reserve preference (Supplementary List)", clAqua, clBlack);
      return clAqua;
    }
    case SPAssignedSummary:
      if (ARow < 1 || ACol != 0 || c.At(2, ARow).isEmpty()) return AColour;
      Legend(4, "Options assigned (Supplementary List)", clYellow, clBlack);
      return clYellow;
    default: return AColour;
  }
}

TColor FontColorSO(TAdvStringGrid* asg, int ACol, int ARow, const QString& AText, TColor ABrush) {
  // White on a dark background is the starting point, and most branches return it when their own
  // condition fails.
  TColor font = ColourDark(ABrush) ? clWhite : clWindowText;
  if (!asg || ACol < 1 || ARow < 0 || ARow >= asg->RowCount()) return font;
  switch (Task()) {
    case SIConflictMatrix: return strTrim(AText) == QLatin1String("0") ? clGray : font;
    case SIOCSubGridConstraints: {
      const auto& note = CellLookSlotsSO().MinMaxText;
      // An unbound note routine counts as no note. The answer is then plain black, whatever the
      // background.
      if (!note || note(ACol, ARow).isEmpty()) return clBlack;
      Legend(2, "Min/Max needs adjustment", clInfoBk, clRed);
      return clRed;
    }
    case SPDevelopGrid: {
      // Just filled cells between the heading and the last row that the brush rule made yellow are
      // looked up, which spares the class search for the rest. A class at its maximum is already
      // red: 25 students of 25 is enough.
      if (ACol < asg->FixedCols() || ARow < 1 || ARow > asg->RowCount() - 2 || strTrim(AText).isEmpty() ||
          ABrush != clYellow)
        return font;
      TClassSO* aClass = ClassSOObjectFromColAndRow(ACol, ARow);
      return aClass && aClass->GetClassSizeActual() >= aClass->GetClassSizeMax() ? clRed : font;
    }
    default: return font;
  }
}

bool FontBoldSO(TAdvStringGrid* asg, int ACol, int ARow) {
  if (!asg || ARow < 0 || ARow >= asg->RowCount()) return false;
  switch (Task()) {
    case SIParameters: return ARow == 1 || ARow == 6 || ARow == 11 || ARow == 14;
    case SPAssignToStudent: return strTrim(asg->CellRef(ACol, 0)) == QLatin1String("Pref");
    default: return false;
  }
}

bool DrawColSO(TAdvStringGrid* asg, int ACol) {
  if (!RegS || !asg || ACol <= 0) return false;
  bool draw = false;
  switch (Task()) {
    case SIStudentsCompareFiles: {
      const int tab = SecondFormTabIndex();
      draw = (tab == 4 || tab == 8) && ACol % 3 == 0;
      break;
    }
    case SIGenderBalance: {
      for (int col = 1; col < asg->ColCount(); ++col)
        if (strTrim(asg->CellRef(col, 1)) == QLatin1String("Total") && (ACol == col || ACol == col - 1)) draw = true;
      break;
    }
    case SIStudentPreferencesSummary: draw = strTrim(asg->CellRef(ACol, 0)) == QLatin1String("Nom"); break;
    case SIPreferencesMouse3: draw = ACol == 2 || ACol == 5; break;
    // The line closes the last column of student numbers, which is 9 when reserve preferences are
    // included and 8 otherwise.
    case SITallies: draw = ACol == 7 || ACol == (IncludeReserves() ? 9 : 8); break;
    case SPDevelopGrid: {
      const int display = RegS->fGridDevelopDisplay;
      // Display 15 draws a line at each column and lower ones just at the end of a sub-grid;
      // higher ones draw none here.
      draw = display == 15 || (display < 15 && LastLineOfSubGridCol(asg, ACol));
      break;
    }
    case SPAssignToStudent:
    case SPNotAssignStudents:
    case SPDivideStudents:
    case SRGridStudentLists:
    case SRStudentClassesbyLine: draw = LastLineOfSubGridCol(asg, ACol); break;
    case SRStudentsAllOptions: draw = true; break;
    // Returning at once means that tasks not named above get no printed edge from this rule
    // either.
    default: return false;
  }
  return draw || PrintedEdge(asg, ACol);
}

bool DrawRowSO(TAdvStringGrid* asg, int ARow) {
  if (!RegS || !asg) return false;
  switch (Task()) {
    case SIGenderBalance: {
      const auto& source = CellLookSlotsSO().GridSource;
      // Sets off the last two rows, unless the bound source routine gives something other than 0.
      // While none is bound the lines are drawn.
      return ARow >= asg->RowCount() - 2 && !(source && source() != 0);
    }
    case SPDevelopGrid:
      // In display 15 the lines come at rows 7, 14, 21 and so on, and at the row before the last.
      return RegS->fGridDevelopDisplay == 15 && ((ARow > 0 && ARow % 7 == 0) || ARow == asg->RowCount() - 2);
    case SPEditGridReport: return IfRowNewGroup(asg, 2, ARow);
    case SRGridReport: return IfRowNewGroup(asg, 1, ARow);
    case SRStudentsAllOptions: return ARow >= 1 && strTrim(asg->CellRef(0, ARow)) == QLatin1String("Pref No");
    default: return false;
  }
}

void InstallOptionsCellLookRules() {
  // The slots are declared along with the rules that use them, and a unit may bind its routine
  // later: an empty slot leaves a colour unchanged.
  DeclareCellLookRoutinesSO();
  TGridModuleRules& rules = GridRules(SO);
  rules.BrushColor = BrushColorSO;
  // The grid passes one more colour than FontColorSO takes. The brush is the one handed on, since
  // the font is chosen to suit it.
  rules.FontColor = [](TAdvStringGrid* asg, int col, int row, const QString& text, TColor brush, TColor) {
    return FontColorSO(asg, col, row, text, brush);
  };
  rules.FontBold = FontBoldSO;
  rules.DrawCol = DrawColSO;
  rules.DrawRow = [](TAdvStringGrid* asg, int, int row) { return DrawRowSO(asg, row); };
  rules.BrushColorSuppList = BrushColorSuppListSO;
}
