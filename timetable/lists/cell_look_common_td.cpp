#include "timetable/lists/cell_look_common_td.h"

#include <QColor>
#include <QHash>
#include <QLabel>
#include <memory>

#include "core/global_values.h"
#include "core/grid_utils.h"
#include "core/number_date_utils.h"
#include "core/str_helpers.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/radio_group.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_tree_td.h"
#include "timetable/lists/cell_look_rules_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace LookTD {

TColor TCell::Fixed() const { return asg->FixedColor(); }
int TCell::FixedCols() const { return asg->FixedCols(); }
int TCell::FixedRows() const { return asg->FixedRows(); }
int TCell::ColCount() const { return asg->ColCount(); }
int TCell::RowCount() const { return asg->RowCount(); }
QString TCell::Trimmed() const { return Str::Trim(text); }
QString TCell::At(int c, int r) const { return Str::Trim(asg->CellRef(c, r)); }
bool TCell::Under(const char* heading) const {
  if (TGridReadPass* pass = TGridReadPass::Over(asg)) return pass->ColumnHeaderIs(col, heading);
  return sgColumnHeaderCheck(asg, col, QString::fromLatin1(heading));
}
bool TCell::DupInColumn() const { return DuplicateInColumnTD(asg, text, col, row); }
bool TCell::DupInRow() const { return sgDuplicateInRow(asg, text, col, row); }
int TCell::Number() const { return Str::StrToIntDef(Trimmed(), 0); }
int TCell::Hundredths() const { return DecimalRead(Trimmed()); }

void Legend(int index, const QString& caption, TColor brush, TColor font) {
  THeaderF* header = GetHeader();
  QLabel** slot = header ? header->LblColourSlot(index) : nullptr;
  if (!slot) return;
  const QColor fontColour = ColorToQColor(font, clBlack), brushColour = ColorToQColor(brush);
  if (!*slot) {
    header->LblColourCreate(index, caption, fontColour, brushColour);
  } else if ((*slot)->text().isEmpty()) {
    (*slot)->setText(caption);
    (*slot)->setStyleSheet("color: " + fontColour.name() + "; background-color: " + brushColour.name());
    (*slot)->show();
  }
}

void LegendRemove(int index) {
  THeaderF* header = GetHeader();
  QLabel** slot = header ? header->LblColourSlot(index) : nullptr;
  if (!slot || !*slot) return;
  (*slot)->clear();
  (*slot)->hide();
}

bool ColumnLine(TAdvStringGrid* asg, int ACol, std::optional<bool> ARule) {
  if (!ARule) return false;
  if (*ARule || !GlobalActivePrint) return *ARule;
  const int fixed = asg->FixedCols();
  return (fixed >= 1 && ACol == fixed - 1) || ACol == asg->ColCount() - 1;
}

QString DuplicateSessionLegend(TTaskTD other) {
  return "Duplicate period and yard duty session names/codes (refer " + BranchLabelFromTaskTD(other) +
         "). This must be corrected on either display";
}

int PeriodsInCycle() { return PeriodList() ? PeriodList()->Count() : 0; }

int HeaderView() {
  THeaderF* header = GetHeader();
  return header && header->rg1 ? header->rg1->ItemIndex() : -1;
}

bool QuickEditActive() { return QuickEditOn(); }

TColor GroupColour(const TClassGroupTD* group, bool brush) { return QColorToColor(group->Colour(brush)); }

namespace {

// The first class group whose roll class code and block are the text, as ClassGroupObjFromRollClassCodeAndBlockStr
// finds it; a group's text is made only where its roll class code and a blank start the text.
TClassGroupTD* WalkForText(const QString& key) {
  for (TClassGroupTD* group : ClassGroupList()->Records()) {
    const QString code = TBaseName::CodeOf(group->GetRollClass());
    if (key.size() <= code.size() || key.at(code.size()) != QLatin1Char(' ') || !key.startsWith(code)) continue;
    if (group->RollClassCodeAndBlock() == key) return group;
  }
  return nullptr;
}

}  // namespace

// While a grid is read in one pass, each text's group is found once: by a walk for the first texts (a paint
// asks for the few rows it shows), from one table of every group's text once a pass asks for more.
TClassGroupTD* GroupOfText(const QString& text) {
  const QString key = Str::Trim(text);
  const TGridReadPass* pass = TGridReadPass::Innermost();
  if (key.isEmpty() || !ClassGroupList()) return ClassGroupObjFromRollClassCodeAndBlockStr(key);
  if (!pass) return WalkForText(key);
  constexpr int kWalksBeforeTheTable = 64;
  static quint64 madeFor = 0;
  static QHash<QString, TClassGroupTD*> byText;
  static int walks = 0;  // of this pass; past kWalksBeforeTheTable, byText holds every group's text
  static QString lastKey;  // a cell's brush and text colour ask for the same text one after the other
  static TClassGroupTD* lastGroup = nullptr;
  if (madeFor != pass->Serial()) {
    madeFor = pass->Serial();
    byText.clear();
    walks = 0;
    lastKey.clear();
    lastGroup = nullptr;
  }
  if (key == lastKey) return lastGroup;
  lastKey = key;
  if (const auto found = byText.constFind(key); found != byText.constEnd()) return lastGroup = found.value();
  if (walks > kWalksBeforeTheTable) return lastGroup = nullptr;
  if (++walks <= kWalksBeforeTheTable) return lastGroup = byText.insert(key, WalkForText(key)).value();
  byText.clear();
  byText.reserve(ClassGroupList()->Count());
  for (TClassGroupTD* group : ClassGroupList()->Records()) {
    const QString name = group->RollClassCodeAndBlock();
    if (!byText.contains(name)) byText.insert(name, group);  // the first of the list, as the walk finds
  }
  return lastGroup = byText.value(key);
}

// While a grid is read in one pass, each code's group is looked up once: the cells of an on/off list ask for
// the few groups of its heading rows over and over.
TClassGroupTD* GroupOfCode(const QString& code) {
  if (!ClassGroupList()) return nullptr;
  const QString key = Str::Trim(code);
  const TGridReadPass* pass = TGridReadPass::Innermost();
  if (!pass) return ClassGroupList()->ItemFromCode(key);
  static quint64 madeFor = 0;
  static QHash<QString, TClassGroupTD*> byCode;
  if (madeFor != pass->Serial()) {
    madeFor = pass->Serial();
    byCode.clear();
  }
  if (const auto found = byCode.constFind(key); found != byCode.constEnd()) return found.value();
  return byCode.insert(key, ClassGroupList()->ItemFromCode(key)).value();
}

TClassGroupTD* FirstOfMultiGroup(const TClassGroupTD* group) {
  const TMRCGTD* mrcg = group ? group->GetMRCG() : nullptr;
  return mrcg ? mrcg->ListClassGroups().First() : nullptr;
}

namespace {

// The roll classes by code and every block's first group, made from the lists as they were last seen: a
// read pass asks Stands once, which walks the lists and makes the tables again only when a roll class, its
// code, a group or its roll class or block is not what it was.
class TShowAllTables {
public:
  void Stands() {
    const TRollClassTDList* rolls = RollClassList();
    const TClassGroupTDList* groups = ClassGroupList();
    if (!Seen(rolls, groups)) Make(rolls, groups);
  }
  TClassGroupTD* Group(const QString& code, int block) const {
    const auto* rollClass = static_cast<const TRollClassTD*>(fByCode->ObjectFromCode(code));
    if (!rollClass || block < 1 || rollClass->GetBlocks() < block) return nullptr;
    return fByBlock.value({rollClass, block});
  }

private:
  struct TGroupSeen {
    const TClassGroupTD* group;
    const TRollClassTD* rollClass;
    int block;
    bool operator==(const TGroupSeen&) const = default;
  };
  bool Seen(const TRollClassTDList* rolls, const TClassGroupTDList* groups) const {
    if (!fByCode || rolls != fRolls || groups != fGroups || rolls->CodesCaseSensitive() != fCaseSensitive ||
        rolls->Count() != int(fCodes.size()) || groups->Count() != int(fGroupsSeen.size()))
      return false;
    for (int i = 0; i < rolls->Count(); ++i) {
      const TBaseName* item = rolls->Items(i);
      if (item != fCodes[i].first || (item && item->GetCode() != fCodes[i].second)) return false;
    }
    int i = 0;
    for (const TClassGroupTD* group : groups->Records())
      if (!(TGroupSeen{group, group->fRollClass, group->fBlockNo} == fGroupsSeen[i++])) return false;
    return true;
  }
  void Make(const TRollClassTDList* rolls, const TClassGroupTDList* groups) {
    fRolls = rolls;
    fGroups = groups;
    fCaseSensitive = rolls->CodesCaseSensitive();
    fCodes.clear();
    fCodes.reserve(rolls->Count());
    for (int i = 0; i < rolls->Count(); ++i) {
      const TBaseName* item = rolls->Items(i);
      fCodes.emplace_back(item, item ? item->GetCode() : QString());
    }
    fByCode = std::make_unique<TListCodeIndex>(*rolls);
    fGroupsSeen.clear();
    fGroupsSeen.reserve(groups->Count());
    fByBlock.clear();
    fByBlock.reserve(groups->Count());
    for (TClassGroupTD* group : groups->Records()) {
      fGroupsSeen.push_back({group, group->fRollClass, group->fBlockNo});
      const std::pair<const TRollClassTD*, int> key{group->fRollClass, group->fBlockNo};
      if (!fByBlock.contains(key)) fByBlock.insert(key, group);  // the first of the list, as the walk finds
    }
  }

  const TRollClassTDList* fRolls = nullptr;
  const TClassGroupTDList* fGroups = nullptr;
  bool fCaseSensitive = false;
  std::vector<std::pair<const TBaseName*, QString>> fCodes;
  std::vector<TGroupSeen> fGroupsSeen;
  std::unique_ptr<TListCodeIndex> fByCode;
  QHash<std::pair<const TRollClassTD*, int>, TClassGroupTD*> fByBlock;
};

}  // namespace

// While a grid is read in one pass, the roll classes by code and every block's group come from tables
// that stand while the lists are unchanged.
TClassGroupTD* ShowAllGroup(const TCell& c) {
  if (!RollClassList()) return nullptr;
  const QString code = sgCellValueAboveCol0(c.asg, c.row);
  const TGridReadPass* pass = TGridReadPass::Innermost();
  if (!pass || !ClassGroupList()) {
    const TRollClassTD* rollClass = RollClassList()->ItemFromCode(code);
    return rollClass ? ClassGroupObjFromRollClassAndBlockNo(rollClass, c.col) : nullptr;
  }
  static quint64 checkedFor = 0;
  static TShowAllTables tables;
  if (checkedFor != pass->Serial()) {
    checkedFor = pass->Serial();
    tables.Stands();
  }
  return tables.Group(code, c.col);
}

TClassGroupTD* OnOffGroup(const TCell& c) {
  if (c.row < c.FixedRows()) return c.Trimmed() == QLatin1String("A") ? GroupOfCode(c.At(1, c.row)) : nullptr;
  if (c.Empty()) return nullptr;
  const int limit = std::min(GroupList() ? GroupList()->NoIncluded() : 0, 30);
  for (int r = 1; r < c.RowCount() && r <= limit; ++r)
    if (c.At(c.col, r) == QLatin1String("A")) return GroupOfCode(c.At(1, r));
  return nullptr;
}

bool DayBoundary(TAdvStringGrid* asg, int col) {
  const TPeriodTD* period = PeriodTDObj(col - asg->FixedCols() + 2);
  return period && period->GetPeriodNo() == 1;
}

}  // namespace LookTD
