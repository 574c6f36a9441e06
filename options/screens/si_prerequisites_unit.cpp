/*
 * Runs the prerequisite screens: it links and unlinks student files, and gives an option its
 * prerequisites through two modal dialogs, one after the other. AddPrerequisite makes the cursor
 * row's option current, asks for number and combination, then opens the selection grid, whose
 * events toggle entries in ATempList. The option is written only after that second dialog is
 * accepted with the right number chosen. NumSelections, NumSelType, ATempList and SIPrereqSelectF
 * carry the state between these steps, and the last two are set only while the grid is open.
 */
#include "options/screens/si_prerequisites_unit.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/the_number.h"
#include "files/version8/read_so_v8.h"
#include "options/model/option_so.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"
#include "options/screens/constraint_lists_so.h"
#include "options/screens/si_prerequisites_forms.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "platform/radio_group.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/frame/button_actions.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace SIPrerequisitesUnit {

int NumSelections = 0;
int NumSelType = 0;
QList<TOptionSbPrereq*>* ATempList = nullptr;

namespace {

int AllThreeChoice = 0;  // the four-way combination keeps its last choice from one dialog to the next

TTaskSO Task() { return Project ? Project->GetTaskSO() : NilS; }

void Changed() {
  if (OptionSbSOList) OptionSbSOList->SetChanged(true);
  if (Project) Project->SetDataHasChanged(true);
}

// Resolves the row by the order number in its first cell, not by position. The heading row, a row
// past the end and a cell without a whole number, such as a message, give null.
TOptionSbSO* RowOption(const TAdvStringGrid* asg, int ARow) {
  if (!asg || ARow < 1 || ARow >= asg->RowCount()) return nullptr;
  bool ok = false;
  const int number = asg->Cells(0, ARow).trimmed().toInt(&ok);
  return ok ? OptionSbObj(number) : nullptr;
}

TOptionSbSO* CursorOption() {
  const TAdvStringGrid* asg = GetAsg();
  return asg ? RowOption(asg, asg->Row()) : nullptr;
}

QString SamePathForm(const QString& APath) { return QDir::cleanPath(QFileInfo(APath).absoluteFilePath()); }

// A trailing space in a cell's text is the mark of a chosen entry. SelectPrerequisite sets and
// removes it, and ClearSelections and SelectBrushColor rely on it.
bool EndsWithSpace(const QString& AText) { return AText.endsWith(' '); }

// The prerequisite entry a cell of the selection grid shows: column c lists file c - 1 in its order.
TOptionSbPrereq* EntryOfCell(int ACol, int ARow) {
  if (!PrerequisiteFileList || ACol < 1 || ARow < 1) return nullptr;
  // Column 1 is file 0, the open file; column 2, row 3 is entry 2 of file 1.
  const TPrerequisiteFile* file = PrerequisiteFileList->Items(ACol - 1);
  return file ? file->ListOptionSbPrereq().Items(ARow - 1) : nullptr;
}

bool Referenced(const TPrerequisiteFile* AFile) {
  for (const TOptionSbSO* option : RecordsAs<TOptionSbSO>(OptionSbSOList))
    for (const TOptionSbPrereq* p : option->ListPrerequisites())
      if (AFile->ListOptionSbPrereq().Contains(p)) return true;
  return false;
}

// Drops the file entries no longer linked; an entry that options still take prerequisites from stays, so
// that those prerequisites keep their names (and the link list names the file as missing).
void DropUnlinkedPrerequisiteFiles() {
  if (!PrerequisiteFileList || !StudentFileSOList) return;
  // The students' assigned lists hold pointers to file entries, so they are emptied before any
  // file goes. RemoveLink runs PrerequisitesUpdate straight after.
  if (StudentSOList) StudentSOList->ClearListPrerequisiteOptionsAssigned();
  // Counting down keeps the indexes still to be visited valid after a Delete. The loop ends at 1
  // because entry 0 is the open file, which stays.
  for (int k = PrerequisiteFileList->Count() - 1; k >= 1; --k) {
    const TPrerequisiteFile* file = PrerequisiteFileList->Items(k);
    if (!StudentFileSOList->IfPrereqFileLinked(file->GetFileName()) && !Referenced(file))
      PrerequisiteFileList->Delete(k);
  }
}

void UpdateClear() {
  if (SIPrereqSelectF) SIPrereqSelectF->sbClear->setEnabled(ATempList && !ATempList->isEmpty());
}

}  // namespace

QStringList UnlinkedPrerequisiteFiles() {
  QStringList names;
  if (!PrerequisiteFileList || !StudentFileSOList) return names;
  if (StudentFileSOList->NoPrereqFiles() >= PrerequisiteFileList->Count()) return names;
  for (const TPrerequisiteFile* file : *PrerequisiteFileList)
    if (!StudentFileSOList->IfPrereqFileLinked(file->GetFileName())) names << file->GetFileName();
  return names;
}

void FormatDisplay() {
  switch (Task()) {
    case SILinkPrerequisiteFiles:
      if (const QStringList names = UnlinkedPrerequisiteFiles(); !names.isEmpty())
        ShowInfo("The following file(s) are the source of one or more option prerequisites but are not presently "
                 "linked:\r" +
                 names.join('\r'));
      break;
    case SIAddPrerequisites:
    case SIStudentsPrerequisites: lblSelected1(ltStudentSO); break;
    default: break;
  }
  MainList();
}

void ButtonsEnabled() {
  const TAdvStringGrid* asg = GetAsg();
  if (!asg) return;
  if (Task() == SILinkPrerequisiteFiles) {
    sbButtonEnabled("Open", true);
    // With no links the grid is a single column holding a message, so a second column means there
    // is a link to delete.
    sbButtonEnabled("Delete", asg->ColCount() > 1);
  } else if (Task() == SIAddPrerequisites) {
    sbButtonEnabled("Add", true);
    const int row = asg->Row();
    sbButtonEnabled("Delete", row >= 1 && row < asg->RowCount() && asg->ColCount() > 2 &&
                                  !asg->Cells(2, row).trimmed().isEmpty());
  }
}

void sgClick(int ACol, int ARow) {
  const TAdvStringGrid* asg = GetAsg();
  // The supplementary list opens only from columns 2 and 3 of a row with a count; that cell is
  // empty where no student lacks prerequisites. Any other click hides the list.
  if (asg && ARow >= 1 && ARow < asg->RowCount() && asg->ColCount() > 3 && !asg->Cells(3, ARow).isEmpty() &&
      (ACol == 2 || ACol == 3))
    SuppList();
  else
    SupplistVisibleFalse();
  ButtonsEnabled();
}

void LinkFile() {
  if (!StudentFileSOList) return;
  const QString path = GetFilesF()->OpenDialog(FileTypeOpenDialog(SO9), "Link Student File", QString(),
                                               RegCore ? RegCore->GetDefaultFolder() : QString());
  if (path.isEmpty()) return;
  if (Project && !Project->GetFileSO().isEmpty() && SamePathForm(Project->GetFileSO()) == SamePathForm(path)) {
    ShowInfo("You have selected the current file, " + path +
             ". Use this item to select student files other than the current file.");
    return;
  }
  // Judged by the extension alone, in either letter case; the contents are not opened here.
  if (!path.endsWith(QLatin1String(".sof9"), Qt::CaseInsensitive)) {
    ShowInfo("The file must be in Version 9 format.");
    return;
  }
  if (!StudentFileSOList->AddFile("P", path, QString())) {
    ShowInfo("This file is already linked.");
    return;
  }
  if (Project) Project->SetDataHasChanged(true);
  // Reads the options of the new file into PrerequisiteFileList; the redraw comes after it.
  PrerequisitesUpdate(true);
  MainListColRow();
}

void RemoveLink() {
  TAdvStringGrid* asg = GetAsg();
  if (!asg || !StudentFileSOList || asg->ColCount() < 2 || asg->Row() < 1 || asg->Row() >= asg->RowCount()) return;
  const QString name = asg->Cells(1, asg->Row());
  if (name.isEmpty() || !ShowQuestion("Remove the link to " + name + "?")) return;
  // The link must go first: DropUnlinkedPrerequisiteFiles asks the link list which files are still
  // linked, and would keep this one otherwise.
  StudentFileSOList->DeletePrerequisiteFile(name);
  StudentFileSOList->SetChanged(true);
  if (Project) Project->SetDataHasChanged(true);
  DropUnlinkedPrerequisiteFiles();
  PrerequisitesUpdate(true);
  MainListColRow();
}

// Clears both results at the start, so that a missing option or Cancel leaves NumSelections at 0
// and not at an earlier answer.
bool GetPrereqNumberAndType() {
  NumSelections = 0;
  NumSelType = 0;
  const TAdvStringGrid* asg = GetAsg();
  const TOptionSbSO* option = CursorOption();
  if (!option) return false;
  TSIPrereqNumberF form;
  SIPrereqNumberF = &form;
  form.lblOptionSb->setText(asg->Cells(1, asg->Row()));
  form.rgBothEither->SetItemIndex(option->GetPrereqTypeOf() == 2 ? 1 : 0);
  form.rgAllThree->SetItemIndex(AllThreeChoice);
  // Prefills from the option's present count: none or one gives index 0, two gives 1, three gives
  // 2.
  form.rgNumberOfPrereqs->SetItemIndex(qBound(0, option->ListPrerequisites().Count() - 1, 2));
  form.rgNumberOfPrereqsClick();
  form.FormActivate();
  const int result = ModalService::ExecForm(form);
  SIPrereqNumberF = nullptr;
  if (result != mrOk) return false;
  NumSelections = qBound(0, form.rgNumberOfPrereqs->ItemIndex(), 2) + 1;
  AllThreeChoice = qMax(form.rgAllThree->ItemIndex(), 0);
  // The combination is numbered from 1 within each group: for two, 1 is both and 2 is either; for
  // three it is 1 to 4; a single prerequisite has 1.
  switch (NumSelections) {
    case 2: NumSelType = qMax(form.rgBothEither->ItemIndex(), 0) + 1; break;
    case 3: NumSelType = AllThreeChoice + 1; break;
    default: NumSelType = 1; break;
  }
  return true;
}

void AddPrerequisite() {
  TOptionSbSO* option = CursorOption();
  if (!option) return;
  // SelectPrerequisite and SelectBrushColor find the option being edited through TheOptionSbObj,
  // so the number is set before the grid opens.
  SetTheNumber(option->GetOrderNo(), lnOptionSbSO);
  if (!GetPrereqNumberAndType()) return;
  // The dialog works on a copy, so Cancel leaves the option as it was.
  QList<TOptionSbPrereq*> chosen = option->ListPrerequisites().ItemList();
  ATempList = &chosen;
  TSIPrereqSelectF form;
  SIPrereqSelectF = &form;
  form.setWindowTitle("Select " + QString::number(NumSelections) + " Prerequisites for " + option->NameFormatFull());
  ListSIViewPrerequisiteOptions(form.asgPrereq);
  UpdateClear();
  const int result = ModalService::ExecForm(form);
  const bool ok = result == mrOk && chosen.size() == NumSelections;
  // Both globals point at locals of this method and must be cleared before it returns.
  SIPrereqSelectF = nullptr;
  ATempList = nullptr;
  if (!ok) return;
  option->ListPrerequisites().Clear();
  option->fPrereqGuid = option->GetGuid();
  // The order of choosing is kept, and matters for three: type 3 reads as (first and second) or
  // third.
  for (TOptionSbPrereq* p : chosen) option->ListPrerequisites().Add(p);
  option->SetPrereqTypeOf(quint8(NumSelType));
  Changed();
  MainListColRow();
}

void SelectPrerequisite(int ACol, int ARow) {
  if (!SIPrereqSelectF || !ATempList) return;
  TAdvStringGrid* asg = SIPrereqSelectF->asgPrereq;
  TOptionSbPrereq* entry = EntryOfCell(ACol, ARow);
  if (!entry || ARow >= asg->RowCount() || ACol >= asg->ColCount()) return;
  const QString text = asg->Cells(ACol, ARow);
  if (text.trimmed().isEmpty()) return;
  if (EndsWithSpace(text)) {
    ATempList->removeAll(entry);
    asg->SetCells(ACol, ARow, text.left(text.size() - 1));
  } else if (ATempList->size() >= NumSelections) {
    // Also met right at the start when an option with three prerequisites is reopened for two: 3
    // >= 2, so two must be unchosen before another can be added.
    ShowInfo("You already have selected the required number of prerequisites.");
  } else if (const TOptionSbSO* own = TheOptionSbObj(); ACol == 1 && own && text == own->NameListFormat()) {
    // Only column 1, the open file, can hold the option itself; the same text in another file's
    // column is a different entry and is allowed.
    ShowInfo("You cannot select an option to be its own prerequisite.");
  } else {
    ATempList->append(entry);
    asg->SetCells(ACol, ARow, text + ' ');
  }
  UpdateClear();
}

void ClearSelections() {
  if (ATempList) ATempList->clear();
  if (!SIPrereqSelectF) return;
  TAdvStringGrid* asg = SIPrereqSelectF->asgPrereq;
  for (int c = 1; c < asg->ColCount(); ++c)
    for (int r = 1; r < asg->RowCount(); ++r)
      if (const QString text = asg->Cells(c, r); EndsWithSpace(text)) asg->SetCells(c, r, text.left(text.size() - 1));
}

bool CheckSelectionsMade() {
  // The number must match exactly; too many, as when three are carried over and two are asked for,
  // fails as well as too few.
  if (ATempList && ATempList->size() == NumSelections) return true;
  ShowInfo("You have not selected the required " + QString::number(NumSelections) + " prerequisites.");
  return false;
}

TColor SelectBrushColor(int ACol, int ARow, TColor AColour) {
  if (!SIPrereqSelectF || ACol < 1 || ARow < 1) return AColour;
  const TAdvStringGrid* asg = SIPrereqSelectF->asgPrereq;
  if (ARow >= asg->RowCount() || ACol >= asg->ColCount()) return AColour;
  const TOptionSbSO* own = TheOptionSbObj();
  const QString text = asg->Cells(ACol, ARow);
  if (ACol == 1 && own && text.trimmed() == own->NameListFormat()) return clBtnFace;
  return EndsWithSpace(text) ? clAqua : AColour;
}

void DeletePrerequisite() {
  TOptionSbSO* option = CursorOption();
  if (!option) return;
  option->ListPrerequisites().Clear();
  Changed();
  MainListColRow();
  SupplistVisibleFalse();
}

}  // namespace SIPrerequisitesUnit

void InstallPrerequisitesUnit() {
  namespace u = SIPrerequisitesUnit;
  BindTaskRoutine<void()>("SIPrerequisitesUnit.FormatDisplay", u::FormatDisplay);
  BindTaskRoutine<void()>("SIPrerequisitesUnit.ButtonsEnabled", u::ButtonsEnabled);
  BindTaskRoutine<void(int, int)>("SIPrerequisitesUnit.sgClick", u::sgClick);
  // The same action serves a grid event and a button; the grid's cell is ignored because
  // AddPrerequisite takes the cursor row.
  BindTaskRoutine<void(int, int)>("SIPrerequisitesUnit.AddPrerequisite", [](int, int) { u::AddPrerequisite(); });
  const auto button = [](const char* AName, void (*ARoutine)()) { BindButtonAction(AName, ARoutine); };
  button("SIPrerequisitesUnit.LinkFile", u::LinkFile);
  button("RemoveLink", u::RemoveLink);
  button("AddPrerequisite", u::AddPrerequisite);
  button("DeletePrerequisite", u::DeletePrerequisite);
}
