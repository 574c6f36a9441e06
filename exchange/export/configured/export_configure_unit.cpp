/*
 * Holds the state behind the export settings dialog and carries out its commands on the field
 * settings model. Commands find their target through two shared positions: SettingNumber, the
 * 1-based current setting, and the grid cursor, whose column picks the kind and whose row picks
 * the field. They change the model first, then refresh the grid and button states, and call Show()
 * so that an attached dialog redraws. FormatDisplay has to run first, because it builds the model
 * that the commands read, and OnClose takes that model down again.
 */
#include "exchange/export/configured/export_configure_unit.h"

#include <QFileInfo>
#include <algorithm>

#include "core/global_values.h"
#include "core/input_boxes.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/text_utils.h"
#include "exchange/export/configured/export_config.h"
#include "exchange/export/configured/export_config_files.h"
#include "exchange/export/export_unit.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "ui/dialogs/include_exclude_lists.h"

TExportConfigureControls& ExportConfigureControls() {
  static TExportConfigureControls controls;
  return controls;
}

namespace ExportConfigureFormUnit {

const QString NoSettingsText =
    QStringLiteral("No settings have been recorded. Click New Setting to record setting details");

namespace {

TExportConfigureControls& C() { return ExportConfigureControls(); }

// Built on first use and again after OnClose has reset it, so a reference from here must not be
// kept across a close.
TAdvStringGrid& Grid() {
  if (!C().asg) {
    C().asg = std::make_unique<TAdvStringGrid>();
    C().asg->OnGetCellColor = [](int ACol, int ARow, TGridDrawState, TColor& ABrush, TGridFont&) {
      ABrush = BrushColor(ACol, ARow);
    };
  }
  return *C().asg;
}

// Changed is empty when no window is attached, and calling an empty std::function would throw.
void Show() {
  if (C().Changed) C().Changed();
}

bool HasCurrent() { return NoSettings > 0 && SettingNumber >= 1 && SettingNumber <= NoSettings; }

// Each kind keeps its own list of settings in the order of slSettingNames, so one SettingNumber
// picks the matching entry in whichever kind is asked for. Callers have to test for null, the
// result without a current setting.
TFieldSetting* CurrentSetting(int AKindNo) {
  return HasCurrent() ? TEC::FindObjectFromNumber(AKindNo)->Setting(SettingNumber) : nullptr;
}

int CursorKind() { return Grid().Col() + 1; }

// The record under the cursor and the included count of its kind, or null.
TFieldRecord* CursorRecord(int* AIncluded = nullptr) {
  TFieldSetting* setting = CurrentSetting(CursorKind());
  if (!setting) return nullptr;
  if (AIncluded) *AIncluded = setting->GetNoFieldsIncluded();
  // Rows 0 and 1 hold the heading and the file name, so row 2 is record 0.
  return setting->Record(Grid().Row() - 2);
}

QString CellText(const TFieldRecord* ARecord) {
  return ARecord->fFieldName + " (" + QString::number(ARecord->fNoNullFields) + ")";
}

// The quoting and delimiter controls show the current setting.
void ShowSettingOptions() {
  // Kind 1 can speak for the whole setting because InvertedCommasClick and DelimiterClickClick
  // write the same value to every kind. Without a current setting the controls keep their values,
  // which is why FormatDisplay sets defaults first.
  if (const TFieldSetting* setting = CurrentSetting(1)) {
    C().chkInvertedCommas = setting->fInvertedCommas;
    C().rgDelimiterIndex = setting->fDelimiter;
  }
}

// After a field operation: the list sorted again, the column refilled, the change marked.
void FieldChanged(TFieldSetting* ASetting) {
  // The caller has already altered the record; the count and the order must follow before
  // QuickList writes the rows, or the column would show the old sequence.
  ASetting->ResetNoFieldsIncluded();
  ASetting->SortList();
  QuickList(CursorKind());
  HasChanged = true;
  ButtonsEnabled();
  Show();
}

void ForEachSettingOfCurrent(const std::function<void(TFieldSetting*)>& AVisit) {
  for (int kind = 1; kind <= kExportKinds; ++kind)
    if (TFieldSetting* setting = CurrentSetting(kind)) AVisit(setting);
}

}  // namespace

void FormatDisplay() {
  DestroyObjects();
  CreateObjects();
  LoadExportSettings();
  // A last-used name that matches none of the settings: the first one is shown.
  if (NoSettings > 0 && SettingNumber == 0) {
    SettingNumber = 1;
    SettingCurrent = slSettingNames->value(0);
  }
  cbFill();
  TheList();
  ButtonsEnabled();
  C().chkStudentAutoCodeNotify = RegT ? RegT->fStudentAutoCodeNotify : false;
  C().chkInvertedCommas = false;
  C().rgDelimiterIndex = 0;
  ShowSettingOptions();
  const QString folder = RegCore ? RegCore->GetDefaultExportFolder() : QString();
  ExportFolder = QFileInfo(folder).isDir() ? folder : QString();
  // Cleared after loading, and the buttons are worked out again so that Save starts disabled.
  HasChanged = false;
  ButtonsEnabled();
  SelectionCaptions();
  Show();
}

void TheList() {
  TAdvStringGrid& asg = Grid();
  asg.Clear();
  if (!HasCurrent()) {
    asg.SetFixedRows(0);
    asg.SetFixedCols(0);
    asg.SetColCount(1);
    asg.SetRowCount(1);
    asg.SetCells(0, 0, NoSettingsText);
    asg.AutoSizeColumns();
    return;
  }
  int longest = 0;
  for (int kind = 1; kind <= kExportKinds; ++kind) longest = std::max(longest, TEC::FindObjectFromNumber(kind)->NoFields());
  asg.SetColCount(kExportKinds);
  // The kind with the most fields sets the height, plus the heading and file name rows: 12 fields
  // give 14 rows.
  asg.SetRowCount(longest + 2);
  asg.SetFixedCols(0);
  asg.SetFixedRows(1);
  for (int kind = 1; kind <= kExportKinds; ++kind) QuickList(kind);
  asg.AutoSizeColumns();
}

void QuickList(int AKindNo) {
  TAdvStringGrid& asg = Grid();
  const TFieldSetting* setting = CurrentSetting(AKindNo);
  const int col = AKindNo - 1;
  if (!setting || col >= asg.ColCount()) return;
  asg.SetCells(col, 0, FindKindHeadingFromNumber(AKindNo));
  asg.SetCells(col, 1, setting->fFileName);
  for (int row = 2; row < asg.RowCount(); ++row) {
    const TFieldRecord* record = setting->Record(row - 2);
    asg.SetCells(col, row, record ? CellText(record) : QString());
  }
}

// Colours follow position alone, so included fields must be sorted to the top. With 2 of 5 fields
// included, rows 2 and 3 are yellow, rows 4 to 6 lime, and rows from 7 on have the colour of
// unused cells.
TColor BrushColor(int ACol, int ARow) {
  if (ARow == 0) return clBtnFace;
  if (ARow == 1) return clAqua;
  TEC* ec = TEC::FindObjectFromNumber(ACol + 1);
  if (ARow > ec->NoFields() + 1) return clInfoBk;
  TFieldSetting* setting = CurrentSetting(ACol + 1);
  if (setting && ARow <= setting->GetNoFieldsIncluded() + 1) return clYellow;
  return clLime;
}

void ButtonsEnabled() {
  TExportConfigureControls& c = C();
  const bool any = NoSettings > 0;
  c.cbSettings = c.sbDeleteSetting = c.sbFileName = any;
  c.sbSaveSetting = HasChanged;
  c.sbNewSetting = true;
  c.sbExcludeField = c.sbFieldUp = c.sbFieldDown = c.sbNullFields = c.sbIncludeField = c.sbExport = false;
  if (!any) return;
  TFieldSetting* setting = CurrentSetting(CursorKind());
  if (setting) {
    const int r = Grid().Row();
    const int I = setting->GetNoFieldsIncluded();
    const int F = int(setting->ListFieldRecords.size());
    // r - 1 is the field's place counted from 1. With 3 of 5 fields included, row 2 can be
    // excluded or moved down but not up, row 4 can move up but not down, and row 5 can be
    // included.
    c.sbExcludeField = c.sbNullFields = r >= 2 && r - 1 <= I;
    c.sbFieldUp = c.sbExcludeField && r > 2;
    c.sbFieldDown = c.sbExcludeField && r - 1 < I;
    c.sbIncludeField = r - 1 > I && r - 1 <= F;
  }
  // A named setting and a project file are needed even when no field is included and a teacher or
  // student NFF entry alone gives a reason to export.
  c.sbExport = !SettingCurrent.isEmpty() && Project && !Project->GetFileTD().isEmpty() &&
               (FindIfFieldIncludedAll() || !ExportOtherDetails.TeacherNFF.isEmpty() ||
                !ExportOtherDetails.StudentNFF.isEmpty());
}

void SetHasChangedTrue() {
  HasChanged = true;
  ButtonsEnabled();
  Show();
}

void cbFill() {
  C().cbSettingsItems.clear();
  C().cbSettingsIndex = -1;
  if (!HasCurrent()) return;
  C().cbSettingsItems = *slSettingNames;
  C().cbSettingsIndex = SettingNumber - 1;
}

void SelectionCaptions() {
  C().lblSelectedRollClasses = RollClassList() ? RollClassList()->SelectedLabel(QStringLiteral("Roll Class")) : QString();
  C().lblSelectedStudents = StudentList() ? StudentList()->SelectedLabel(QStringLiteral("Student")) : QString();
  C().lblSelectedTeachers = TeacherList() ? TeacherList()->SelectedLabel(QStringLiteral("Teacher")) : QString();
}

// The choice is stored as last used at once, while HasChanged stays as it was because no setting
// was edited. An index outside the list, such as -1, is ignored.
void cbClick(int AIndex) {
  if (NoSettings == 0 || AIndex < 0 || AIndex >= NoSettings) return;
  SettingNumber = AIndex + 1;
  SettingCurrent = slSettingNames->at(AIndex);
  C().cbSettingsIndex = AIndex;
  SaveLastUsed(SettingCurrent);
  ShowSettingOptions();
  TheList();
  ButtonsEnabled();
  Show();
}

void SettingNew() {
  QString name;
  if (!ModalService::InputBox(QStringLiteral("New Setting"), QStringLiteral("Enter name of setting"), name)) return;
  name = name.trimmed();
  if (name.size() < 2) {
    ShowInfo(QStringLiteral("The name must be more than one char long, so there is no setting recorded."));
    return;
  }
  if (slIndexOf(*slSettingNames, name) >= 0) {
    ShowInfo("The name " + name + " is already in use. Click New Setting again and choose a different name.");
    return;
  }
  ++NoSettings;
  SettingNumber = NoSettings;
  SettingCurrent = name;
  *slSettingNames << name;
  HasChanged = true;
  TEC::CreateFieldSettingObj();
  InitialiseSettingsIncluded();
  cbFill();
  ShowSettingOptions();
  TheList();
  ButtonsEnabled();
  Show();
  ShowInfo("Select the fields that comprise the new setting, " + name + ", by double-clicking the field names.");
}

// Writes when there are no settings left, so that deletions reach the store, or when
// FindIfFieldIncludedAll finds fields; otherwise it offers to delete the current setting. The
// result is false just for a failed write, and HasChanged then stays set.
bool SettingSave() {
  bool saved = true;
  if (NoSettings == 0 || FindIfFieldIncludedAll()) {
    saved = SaveExportFileSpecs();
    if (saved)
      HasChanged = false;
    else
      ShowError(QStringLiteral("The export settings could not be saved. The settings saved before are unchanged."));
  } else {
    SettingDelete();
  }
  ButtonsEnabled();
  Show();
  return saved;
}

void SettingDelete() {
  if (!HasCurrent()) return;
  if (!ShowQuestion("Delete settings for " + SettingCurrent + "?")) return;
  const int index = SettingNumber - 1;
  for (int kind = 1; kind <= kExportKinds; ++kind) {
    auto& settings = TEC::FindObjectFromNumber(kind)->ListFieldSettings;
    settings.erase(settings.begin() + index);
  }
  --NoSettings;
  if (NoSettings == 0) {
    slSettingNames->clear();
    SettingNumber = 0;
    SettingCurrent.clear();
  } else {
    slSettingNames->removeAt(index);
    // The setting after the deleted one slides into its place and becomes current. Deleting the
    // second of three keeps number 2; deleting the second of two gives min(1, 0) + 1 = 1.
    SettingNumber = std::min(index, NoSettings - 1) + 1;
    SettingCurrent = slSettingNames->at(SettingNumber - 1);
  }
  InitialiseSettingsIncluded();
  cbFill();
  ShowSettingOptions();
  HasChanged = true;
  TheList();
  ButtonsEnabled();
  Show();
}

void FileNameEdit() {
  TFieldSetting* setting = CurrentSetting(CursorKind());
  if (!setting) return;
  QString name = setting->fFileName;
  if (ModalService::InputBox(QStringLiteral("Enter name of file"), QString(), name)) {
    name = name.trimmed();
    if (!name.isEmpty()) {
      if (IfExportFileNameValid(name))
        setting->fFileName = name;
      else
        ShowInfo("The file name " + name +
                 " cannot be used: it must name a file in the export folder, without \\ / : * ? \" < > | or \"..\".");
    }
  }
  Grid().SetCells(CursorKind() - 1, 1, setting->fFileName);
  HasChanged = true;
  ButtonsEnabled();
  Show();
}

void FieldInclude() {
  if (SettingCurrent.isEmpty()) {
    ShowInfo(QStringLiteral("This setting has no name and so the fields cannot be added."));
    return;
  }
  int included = 0;
  TFieldRecord* record = CursorRecord(&included);
  if (!record || IfOrderIncluded(record->fOrderNo)) return;
  // A new field joins at the end: with 3 included it gets order 4.
  record->fOrderNo = included + 1;
  FieldChanged(CurrentSetting(CursorKind()));
}

void FieldExclude() {
  TFieldRecord* record = CursorRecord();
  if (!record || !IfOrderIncluded(record->fOrderNo)) return;
  const int place = record->fOrderNo;
  TFieldSetting* setting = CurrentSetting(CursorKind());
  // Closes the gap in the order numbers: taking place 2 out of 1, 2, 3, 4 turns 3 and 4 into 2 and
  // 3.
  for (auto& other : setting->ListFieldRecords)
    if (IfOrderIncluded(other->fOrderNo) && other->fOrderNo > place) --other->fOrderNo;
  record->fOrderNo = kOrderExcluded;
  FieldChanged(setting);
}

void FieldUp() {
  TFieldRecord* record = CursorRecord();
  if (!record || !IfOrderIncluded(record->fOrderNo) || record->fOrderNo <= 1) return;
  TFieldSetting* setting = CurrentSetting(CursorKind());
  // The record itself is at Row() - 2, so the one above it is at Row() - 3.
  TFieldRecord* above = setting->Record(Grid().Row() - 3);
  std::swap(record->fOrderNo, above->fOrderNo);
  // The cursor follows the field before FieldChanged runs, so that the buttons are worked out for
  // the new row.
  Grid().SetRow(Grid().Row() - 1);
  FieldChanged(setting);
}

void FieldDown() {
  int included = 0;
  TFieldRecord* record = CursorRecord(&included);
  if (!record || !IfOrderIncluded(record->fOrderNo) || record->fOrderNo >= included) return;
  TFieldSetting* setting = CurrentSetting(CursorKind());
  TFieldRecord* below = setting->Record(Grid().Row() - 1);
  std::swap(record->fOrderNo, below->fOrderNo);
  Grid().SetRow(Grid().Row() + 1);
  FieldChanged(setting);
}

void FieldNoNulls() {
  TFieldRecord* record = CursorRecord();
  if (!record) return;
  if (InputInteger(QStringLiteral("Null fields"), QStringLiteral("Number of fields"), record->fNoNullFields, 50, 0))
    record->fNoNullFields = GlobalInteger;
  // The count is part of the cell text, so the column needs refilling although the order is
  // unchanged.
  FieldChanged(CurrentSetting(CursorKind()));
}

void sgDblClickResponse() {
  if (NoSettings > 0 && !SettingCurrent.isEmpty() && Grid().Row() > 1 &&
      !Grid().Cells(Grid().Col(), Grid().Row()).isEmpty()) {
    int included = 0;
    if (CursorRecord(&included)) {
      // Included fields come first, so the row decides: with 2 included, a double click on row 3
      // excludes and one on row 4 includes.
      if (Grid().Row() - 1 > included)
        FieldInclude();
      else
        FieldExclude();
    }
  }
  ButtonsEnabled();
  Show();
}

void InvertedCommasClick(bool AChecked) {
  C().chkInvertedCommas = AChecked;
  if (!HasCurrent()) return;
  ForEachSettingOfCurrent([AChecked](TFieldSetting* ASetting) { ASetting->fInvertedCommas = AChecked; });
  SetHasChangedTrue();
}

void DelimiterClickClick(int AIndex) {
  C().rgDelimiterIndex = AIndex;
  if (!HasCurrent()) return;
  ForEachSettingOfCurrent([AIndex](TFieldSetting* ASetting) { ASetting->fDelimiter = AIndex; });
  SetHasChangedTrue();
}

void StudentAutoCodeNotifyClick(bool AChecked) {
  C().chkStudentAutoCodeNotify = AChecked;
  // Goes straight to RegT and leaves HasChanged alone, so answering No to the close question does
  // not undo it.
  if (RegT) RegT->fStudentAutoCodeNotify = AChecked;
}

void Export() {
  ExportFileCreate();
  ButtonsEnabled();
  Show();
}

void SelectionLabelClick(int ALabel) {
  static const TListType kinds[] = {ltRollClassTD, ltStudentTD, ltTeacherTD};
  if (ALabel < 0 || ALabel > 2) return;
  SelectItemsFromListType(kinds[ALabel]);
  SelectionCaptions();
  Show();
}

// Cancel or a failed save returns before anything is freed, so the dialog carries on with its
// edits. Otherwise model and grid go, and FormatDisplay has to run before the next command.
bool OnClose() {
  if (HasChanged) {
    const int answer = ShowQuestionWithCancel(QStringLiteral("Save changes to export settings?"));
    if (answer == mrCancel) return false;
    // A save that could not be written keeps the dialog and its changes.
    if (answer == mrYes && !SettingSave()) return false;
  }
  DestroyObjects();
  C().asg.reset();
  C().cbSettingsItems.clear();
  C().cbSettingsIndex = -1;
  return true;
}

}  // namespace ExportConfigureFormUnit
