/*
 * Runs the screens that link student files to a timetable, choose their grid lines, copy subject
 * names across and turn the chosen grid classes into class groups. The link routines change
 * StudentFileTDList, and UpdateStudentFilesTD records that the student data has to catch up with
 * it. The import has two stages that share ImportRec: ImportGridClasses switches the project to
 * the import task and opens the preview form, and ImportClassesGoAhead, bound to a button, checks
 * the limits and then builds from the records marked Import. InstallStudentFilesUnit ties the
 * functions to the names under which the screens call them.
 */
#include "timetable/screens/ti_student_files_unit.h"

#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QScopeGuard>
#include <QSet>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "core/system_services.h"
#include "core/text_utils.h"
#include "core/the_number.h"
#include "files/version8/compare_file.h"
#include "files/xml/options/read_so_control.h"
#include "files/xml/timetable/read_td_control.h"
#include "options/model/line_so.h"
#include "platform/client_data_set.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "timetable/lists/student_import_list_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_allocations_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/sort_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/task_branches_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/dialogs/include_exclude_lists.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_buttons.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"
#include "ui/grid/second_form.h"

TImportRecs ImportRec;

void CheckImportStatus() {
  bool any = false;
  // The first and last records are left out: with 5 records the loop visits 1, 2 and 3. Writing
  // the bound as r + 1 < size() also copes with an empty vector, where size() - 1 would wrap round
  // to a huge unsigned number.
  for (size_t r = 1; r + 1 < ImportRec.size() && !any; ++r) any = ImportRec[r].Import;
  sbButtonEnabled(QStringLiteral("Import"), any);
}

QString StudentFilesAbsentWarning() {
  return "One or more student files are absent (see " + BranchLabelFromTaskTD(TIStudentFiles) +
         ") \u2013 data from linked student files will not be updated until all files are present";
}

void ShowStudentWarning(const QString& AText) {
  THeaderF* header = GetHeader();
  // Without a header or a label the warning is dropped quietly.
  if (QLabel* label = header ? header->lbl1Create(AText) : nullptr)
    label->setStyleSheet("color: " + ColorToQColor(clRedContrast).name());
}

namespace TIStudentFilesUnit {
namespace {

constexpr int kMaxClassGroups = 85;

TTaskTD Task() { return Project ? Project->fTaskTD : NilT; }

int LinkCount() { return StudentFileTDList ? StudentFileTDList->Count() : 0; }

// The grid row doubles as the file number, so the files have to stay numbered from 1 without gaps.
// A new link takes LinkCount() + 1, and DeleteLink calls OrderNoUpdate after each removal.
TStudentFileTD* FileOfRow(int ARow) {
  return StudentFileTDList ? StudentFileTDList->ItemFromNumber(ARow) : nullptr;
}

// Gives 0, the heading row, when there is no grid; callers treat that as no file.
int CurrentRow() {
  const TAdvStringGrid* asg = GetAsg();
  return asg ? asg->Row() : 0;
}

void Changed() {
  UpdateStudentFilesTD = true;
  if (Project) Project->SetDataHasChanged();
}

// The students go first, because finding them needs fFileName, which is gone once DeleteAndFree
// has run. StudentFileTDList is not tested for null here, so a caller must already have found
// AFile in it.
void DeleteLink(TStudentFileTD* AFile) {
  if (StudentTDList) StudentTDList->DeleteStudentFromFileName(AFile->fFileName);
  StudentFileTDList->DeleteAndFree(AFile);
  StudentFileTDList->OrderNoUpdate();
  ResetClassStudentsTD = true;
}

// The grid lines of the file as it is on disk; false after a message when it cannot be read.
bool ReadLines(TStudentFileTD* AFile) {
  // Exceptions derived from std::exception end in a message and false; others pass on to the
  // caller.
  try {
    TReadTDControl::ReadGridLines(AFile);
    return true;
  } catch (const std::exception& error) {
    ShowError("The file " + AFile->GetFileNamePresent() + " could not be read: " + QString::fromUtf8(error.what()));
    return false;
  }
}

QString Text(const TClientDataSet& ATable, const char* AField) {
  return ATable.FieldValue(QLatin1String(AField)).toString();
}

// One pass of the subject-name update over a file's grid classes: notes the changes, or makes them.
void SubjectNamesOfFile(const QString& AFileName, bool AApply) {
  // An absent file adds no note and no message, so it does not stop the update of the others.
  if (!QFileInfo::exists(AFileName)) return;
  // Declared before grids, so the table is destroyed first and the guard's destructor runs last,
  // on each way out.
  const TCompareFileGuard closeFile;
  const std::unique_ptr<TClientDataSet> grids = GridClassesOfFile(AFileName);
  if (!grids || !ClassNameList()) return;
  const QString shortName = QFileInfo(AFileName).fileName();
  for (grids->First(); !grids->Eof(); grids->Next()) {
    const QString code = Text(*grids, "Class Code");
    if (code.isEmpty()) continue;
    // A code the timetable does not have is passed over; this update creates no class names.
    auto* className = static_cast<TClassNameTD*>(ClassNameList()->ObjectFromCodeCaseSensitive(code));
    if (!className) continue;
    const QString subject = Text(*grids, "Option Name");
    const QString bos = Text(*grids, "BOS Code");
    // Both passes use this test. When two files give different subjects for the same code, the
    // preview compares each with the present name, while the applying pass works through the files
    // in order and leaves the value of the last one.
    if (subject == className->GetSubjectName() && bos == className->fBOSClassCode) continue;
    if (AApply) {
      className->SetSubjectName(subject);
      className->SetName(subject + className->GetSuffix());
      className->fBOSClassCode = bos;
      continue;
    }
    // The heading goes in with the first change and not before, so slNotes still being empty
    // afterwards means that nothing differs. UpdateSubjectNames relies on this.
    if (slNotes->isEmpty()) slNotesAdd(QStringLiteral("Preview of subject name or BOS code changes for each class code."));
    const QString lead = "File: " + shortName + " Class: " + code;
    if (subject != className->GetSubjectName())
      slNotesAdd(lead + " Subject: " + className->GetSubjectName() + " > " + subject);
    if (bos != className->fBOSClassCode) slNotesAdd(lead + " BOS Code: " + className->fBOSClassCode + " > " + bos);
  }
}

// Gives an empty string for null, so a class without a teacher, room or class name can still be
// put into a note.
template <class T>
QString ListName(const T* AItem) {
  return AItem ? AItem->NameListFormat() : QString();
}

void CloseImportForm() {
  if (SecondF && SecondF->fOpen) SecondF->done(mrCancel);
}

}  // namespace

void FormatDisplay() {
  switch (Task()) {
    case TIStudentList:
      if (GetHeader()) lblSelected1(ltStudentTD);
      // While a file is absent the student data may be behind the files, so the list is shown with
      // the warning and cannot be emailed.
      if (StudentFileTDList && StudentFileTDList->FileAbsent()) {
        ShowStudentWarning(StudentFilesAbsentWarning());
        sbButtonEnabled(QStringLiteral("Email"), false);
      }
      break;
    default: break;
  }
  // Reached for every task, including those without a case above.
  MainList();
}

void SetColourLegends() {
  if (Task() != TIStudentList) return;
  const bool repeated = StudentTDList && StudentTDList->IfDuplicateCodes();
  // Repeated codes can be highlighted when the student details have their own columns; otherwise
  // the legend tells the user to switch to that display.
  const bool separate = RegT && RegT->fStudentNamesSeparateColumns;
  UnitLegendTD(1, repeated,
               separate ? QStringLiteral("Duplicate student codes")
                        : QStringLiteral("Duplicate student codes (Display student details in separate columns to "
                                         "highlight duplicates)"),
               TColor(255), TColor(16777215));
}

void ButtonsEnabled() {
  if (Task() != TIStudentFiles) return;
  const bool linked = LinkCount() > 0;
  for (const char* name : {"Remove", "RemoveAll", "ImportGridClasses", "SubjectNames", "SubjectNamesAll"})
    sbButtonEnabled(QString::fromLatin1(name), linked);
  TStudentFileTD* file = linked ? TheStudentFileTDObj() : nullptr;
  // A link alone is not enough for editing lines: the file of the current number must also have
  // grid lines in memory.
  sbButtonEnabled(QStringLiteral("EditLines"), file && file->_ListLines.Count() > 0);
}

void OnClose() { ReadTD::UpdateStudentFilesShowingNotes(); }

bool EditGridLines(int AFileNo) {
  TStudentFileTD* file = FileOfRow(AFileNo);
  if (!file) return false;
  if (!file->fFilePresent) {
    ShowInfo(QStringLiteral("File is not present. You cannot edit Grid Lines Selected."));
    return false;
  }
  // The lines are read from disk at each edit, so the choice is made from what the file holds now.
  if (!ReadLines(file)) return false;
  // True although nothing was chosen: LinkStudentFile takes the new link out again on false, and a
  // file without lines may stay linked.
  if (file->_ListLines.Count() == 0) {
    ShowInfo("The file " + QFileInfo(file->GetFileNamePresent()).fileName() + " has no grid lines.");
    return true;
  }
  // The selection dialog is given a list type but no file, so the file's number is made the
  // current one first.
  SetTheNumber(AFileNo, lnStudentFileTD);
  QStringList chosen;
  // Leaving the dialog without a choice keeps the earlier lines and marks nothing as changed.
  if (!SelectSLFromListType(chosen, ltLinesTD)) return false;
  // The chosen texts are matched back to lines by their format, which must be the one the dialog
  // used to show them.
  file->SetLinesIncludedFromSL(chosen, NameFormatIncExc());
  MainListColRow();
  Changed();
  return true;
}

void LinkStudentFile() {
  if (!StudentFileTDList) return;
  const QString name = GetFilesF()->OpenDialog(FileTypeOpenDialog(SO9), QStringLiteral("Link Student File"), QString(),
                                               RegCore ? RegCore->GetDefaultFolder() : QString());
  if (name.isEmpty()) return;
  // The ending is compared with its case: "a.sof9" passes and "a.SOF9" is turned away.
  if (!name.endsWith(QLatin1String(".sof9"), Qt::CaseSensitive)) {
    ShowInfo(QStringLiteral("Select a version 9 student file."));
    return;
  }
  // The same file cannot be linked twice. A file of the same name in another folder can, once the
  // user has confirmed it.
  if (StudentFileTDList->IfFileLinked(name)) {
    ShowInfo(QStringLiteral("The selected file has been linked."));
    return;
  }
  if (StudentFileTDList->IfExtractFileNameLinked(name) &&
      !ShowQuestion(QFileInfo(name).fileName() + " has been linked from another folder. Do you wish to link this file?"))
    return;
  // The file has to be in the list before its lines are chosen, because EditGridLines looks it up
  // by number. If that fails or is cancelled, DeleteAndFree alone undoes the link, as no students
  // have been read from the file yet.
  auto* file = new TStudentFileTD(name, QString(), QString(), GetGuid(QString()), LinkCount() + 1);
  StudentFileTDList->Add(file);
  SetTheNumber(file->GetOrderNo(), lnStudentFileTD);
  if (!EditGridLines(file->GetOrderNo())) {
    StudentFileTDList->DeleteAndFree(file);
    return;
  }
  {
    const ModalService::TBusyCursor busy;
    // The general update waits until all linked files are present, so while one is absent the new
    // file is read by itself at once. Otherwise the flag leaves the reading to the update made
    // when the screen closes.
    if (StudentFileTDList->FileAbsent())
      TReadSOControl::ReadStudentV9File(file);
    else
      UpdateStudentFilesTD = true;
    if (Project) Project->SetDataHasChanged();
    MainList();
    // The new file has the highest number and so stands in the last row.
    if (TAdvStringGrid* asg = GetAsg(); asg && asg->RowCount() > 1) asg->SetRow(asg->RowCount() - 1);
  }
}

void RemoveLinkedStudentFile() {
  const int r = CurrentRow();
  // Row 0 is the heading, and rows after LinkCount() hold no file; both end the routine without a
  // question.
  TStudentFileTD* file = r >= 1 && r <= LinkCount() ? FileOfRow(r) : nullptr;
  if (!file) return;
  if (!ShowQuestion("Remove link to file Number " + QString::number(r) + ": " + file->GetFileNamePresent() + "?"))
    return;
  DeleteLink(file);
  MainList();
  Changed();
}

void RemoveAllLinkedStudentFiles() {
  const int r = CurrentRow();
  // The current row has to stand on a linked file, but it does not choose which links go: all of
  // them do. They are taken from the end of the list.
  if (r < 1 || r > LinkCount()) return;
  if (!ShowQuestionNo(QStringLiteral("Remove all linked files?"))) return;
  while (LinkCount() > 0) DeleteLink(StudentFileTDList->LastItem());
  MainList();
  Changed();
}

void ImportGridClasses() {
  TStudentFileTD* file = TheStudentFileTDObj();
  if (!file || !Project) return;
  if (!file->fFilePresent) {
    ShowInfo("Linked File " + file->GetFileName() + " is not present.");
    return;
  }
  if (file->GetLineNumbers().isEmpty()) {
    ShowInfo("No Grid Lines in Linked File " + file->GetFileName() + " have been selected.");
    return;
  }
  // Runs when the function is left, after OpenSecondForm has returned, and puts the file list's
  // task back. The records are dropped at the same moment, so ImportClassesGoAhead has to do its
  // work while the form is still open.
  const auto back = qScopeGuard([] {
    ImportRec.clear();
    Project->fTaskTD = TIStudentFiles;
  });
  Project->fTaskTD = TIStudentFilesImport;
  OpenSecondForm();
}

void UpdateSubjectNames(bool AllFiles) {
  if (!StudentFileTDList) return;
  const ModalService::TBusyCursor busy;
  // The notes serve as the sign that something differs, so old ones must be gone before the first
  // pass.
  slNotesClear();
  // The file names are collected once, so the preview and the update go over the same files even
  // if the current row should move in between.
  QStringList files;
  for (TStudentFileTD* file : StudentFileTDList->Records())
    if (AllFiles || file->GetOrderNo() == CurrentRow()) files << file->GetFileNamePresent();
  for (const QString& name : files) SubjectNamesOfFile(name, false);
  if (slNotes->isEmpty()) {
    ShowInfo(QStringLiteral("No updating required."));
    return;
  }
  // The first note is the heading: 4 notes mean 3 changes.
  const int changes = int(slNotes->size()) - 1;
  slNotesShow(true);
  if (!ShowQuestion("Number of subject names to be updated: " + QString::number(changes) +
                    "\r\rUpdate subject names?"))
    return;
  // The second pass opens each file again and compares afresh, this time writing the values into
  // the class names. Nothing has been altered up to here, so answering no leaves the timetable as
  // it was.
  for (const QString& name : files) SubjectNamesOfFile(name, true);
  if (Project) Project->SetDataHasChanged();
  ShowInfo(QStringLiteral("Subject names updated."));
}

bool CheckAllotmentsAfterImport() {
  TRollClassTDList* rollClasses = RollClassList();
  if (!rollClasses) return true;
  // Without a period list the cycle is 0, and the first line that brings a roll class above 0
  // periods stops the import.
  const int cycle = PeriodList() ? PeriodList()->Count() : 0;
  QHash<const TRollClassTD*, QPair<int, int>> totals;  // class groups and periods
  // Classes side by side on one line take up one class group and one set of periods, so each pair
  // of roll class and line counts once. A roll class with 20 class groups and 30 periods that gets
  // three classes from one line of 5 periods comes to 21 and 35.
  QSet<QPair<const TRollClassTD*, int>> counted;
  for (size_t r = 1; r + 1 < ImportRec.size(); ++r) {
    const TImportRec& rec = ImportRec[r];
    const TRollClassTD* rollClass = rec.Import ? rollClasses->ItemFromCode(rec.RollClass) : nullptr;
    if (!rollClass || counted.contains({rollClass, rec.LineNo})) continue;
    counted.insert({rollClass, rec.LineNo});
    auto found = totals.find(rollClass);
    // The first line met for a roll class starts from what it already holds; later lines add to
    // the running total.
    if (found == totals.end()) found = totals.insert(rollClass, {rollClass->GetBlocks(), rollClass->GetPeriods()});
    found->first += 1;
    found->second += rec.Periods;
    // Reaching a limit is allowed and passing it is not: 85 class groups go through, 86 stop the
    // import.
    if (found->first > kMaxClassGroups) {
      ShowInfo("Roll Class " + rollClass->GetCode() + " will exceed the maximum number of class groups allowed (" +
               QString::number(kMaxClassGroups) + "). Import aborted.");
      return false;
    }
    if (found->second > cycle) {
      ShowInfo("Roll Class " + rollClass->GetCode() + " will exceed the maximum number of periods in the cycle (" +
               QString::number(cycle) + "). Import aborted.");
      return false;
    }
  }
  return true;
}

TMRCGTD* MRCGObjFromLineName(const QString& ALineName, int AMRCGsBefore) {
  TMRCGTDList* mrcgs = MRCGList();
  if (!mrcgs) return nullptr;
  // Multi roll class groups that stood before the import are not searched, even if one bears the
  // same name. With 6 beforehand the search begins at index 6, which relies on new ones being
  // added at the end.
  for (int i = AMRCGsBefore; i < mrcgs->Count(); ++i)
    if (mrcgs->Item(i)->GetNameLabel().compare(ALineName, Qt::CaseInsensitive) == 0) return mrcgs->Item(i);
  return nullptr;
}

void ImportClassesGoAhead() {
  // Closes the preview on each way out, including a failed check.
  const auto close = qScopeGuard([] { CloseImportForm(); });
  TMRCGTDList* mrcgs = MRCGList();
  // The limits are checked last, once the lists are known to exist, and before anything is
  // created, so an import that is refused changes nothing.
  if (!mrcgs || !RollClassList() || !ClassNameList() || !ClassGroupList() || !CheckAllotmentsAfterImport()) return;
  const int mrcgsBefore = mrcgs->Count();
  // The latest block number and class group are kept for each roll class, so records of other roll
  // classes may stand in between.
  QHash<const TRollClassTD*, int> lastBlock;
  QHash<const TRollClassTD*, TClassGroupTD*> lastClassGroup;
  QList<TClassTD*> imported;
  for (size_t r = 1; r + 1 < ImportRec.size(); ++r) {
    const TImportRec& rec = ImportRec[r];
    TRollClassTD* rollClass = rec.Import ? RollClassList()->ItemFromCode(rec.RollClass) : nullptr;
    if (!rollClass) continue;
    auto* className = static_cast<TClassNameTD*>(ClassNameList()->ObjectFromCodeCaseSensitive(rec.ClassCode));
    // An existing class name gets the BOS code if it has none; a code already there is kept.
    if (className && className->fBOSClassCode.isEmpty() && !rec.BOSCode.isEmpty()) className->fBOSClassCode = rec.BOSCode;
    // The new class name joins the list at once, so a later record with the same class code finds
    // it instead of making a second one.
    if (!className) {
      className = new TClassNameTD(rec.OptionName, rec.ClassCode, rec.OptionName, rec.OptionCode, QString(), rec.BOSCode,
                                   QString(), QString(), GetGuid(QString()), nullptr, ClassNameList()->Count() + 1);
      ClassNameList()->Add(className);
    }
    // An empty or unknown teacher or room code gives null, and the class is still imported without
    // it.
    TTeacherTD* teacher = TeacherList() && !rec.TeacherCode.isEmpty() ? TeacherList()->ItemFromCode(rec.TeacherCode)
                                                                        : nullptr;
    TRoomTD* room = RoomList() && !rec.RoomCode.isEmpty() ? RoomList()->ItemFromCode(rec.RoomCode) : nullptr;
    // A record with the same BlockNo as the previous record of its roll class joins that class
    // group; a different one starts a new group. Block numbers 1, 1, 2 give two class groups, but
    // 1, 2, 1 would give three, so the records must come in block order. A first BlockNo of 0
    // equals the default of lastBlock, yet still starts a group because lastClassGroup holds
    // nothing.
    TClassGroupTD* classGroup = lastBlock.value(rollClass, 0) == rec.BlockNo ? lastClassGroup.value(rollClass) : nullptr;
    if (!classGroup) {
      // The new class group follows the roll class's present ones: after 3 blocks it becomes block
      // 4. ResetTotals is called once it has been added, so that the next call of GetBlocks takes
      // it into account.
      const int block = rollClass->GetBlocks() + 1;
      classGroup = new TClassGroupTD(rollClass, 0, 0, -1, 0, 0, 0, rec.Periods, block, GetGuid(QString()),
                                     QString(LetterFromNumber(block)));
      ClassGroupList()->Add(classGroup);
      rollClass->ResetTotals();
      lastClassGroup.insert(rollClass, classGroup);
    }
    lastBlock.insert(rollClass, rec.BlockNo);
    imported << classGroup->AddClass(teacher, room, GetGuid(QString()), 0, classGroup->ListClasses().Count() + 1,
                                     nullptr, className);
    // The first class of a class group settles its multi roll class group; classes added later are
    // covered by it.
    if (classGroup->ListClasses().Count() != 1 || classGroup->GetMRCG()) continue;
    if (TMRCGTD* mrcg = MRCGObjFromLineName(rec.LineName, mrcgsBefore)) {
      TClassGroupTD* first = mrcg->_ListClassGroups.First();
      // The class group joins when its periods equal those of the first member and its roll class
      // is not yet represented. If either test fails it stays by itself, and no second multi roll
      // class group is made for the line.
      if (first && first->GetPeriods() == classGroup->GetPeriods() && !mrcgs->IfRollClassInMRCG(rollClass, mrcg)) {
        mrcg->AddClassGroup(classGroup);
        SortClassGroupListOnRollClass(mrcg->_ListClassGroups.Raw());
        // Read after the sort, so the shared colour is that of whichever class group now comes
        // first, which may be the one just added.
        const int colour = mrcg->_ListClassGroups.First()->GetColourNo();
        for (TClassGroupTD* member : mrcg->_ListClassGroups) member->SetColourNo(colour);
      }
    } else {
      const QString code = rollClass->GetCode() + ' ' + classGroup->Block();
      // The line name goes in as well, because MRCGObjFromLineName finds the group by it when the
      // next roll class of the line turns up.
      auto* created = new TMRCGTD(code, mrcgs->Count() + 1, GetGuid(QString()), code, rec.LineName);
      mrcgs->Add(created);
      created->AddClassGroup(classGroup);
    }
  }
  // A line met in one roll class only needs no multi roll class group.
  for (int i = mrcgs->Count() - 1; i >= mrcgsBefore; --i) {
    // Going down from the end keeps the indexes still to be visited valid after a deletion. With 6
    // groups before the import and 9 now, items 8, 7 and 6 are examined, and older ones are left
    // alone.
    TMRCGTD* mrcg = mrcgs->Item(i);
    if (mrcg->_ListClassGroups.Count() != 1) continue;
    // The class group itself has to outlive this step: its classes are still in imported, which
    // CheckCompositeClassStatus reads at the end.
    mrcg->DeleteClassGroups();
    mrcgs->DeleteAndFree(mrcg);
  }
  // The form is still open behind the coming messages, so the button is switched off against a
  // second import of the same records.
  sbButtonEnabled(QStringLiteral("Import"), false);
  ClassGroupList()->SortList();
  if (GroupList()) GroupList()->UpdateList();
  if (Project) Project->SetDataHasChanged();
  ShowInfo(QStringLiteral(
      "Import completed. Classes from selected lines have been imported successfully into appropriate roll classes."));
  CheckCompositeClassStatus(imported);
}

// Notes each imported class for which TeacherShareAll or RoomShareAll holds, and shows the notes
// if there are any. The classes must still exist when it is called.
void CheckCompositeClassStatus(const QList<TClassTD*>& AList) {
  slNotesClear();
  for (const TClassTD* c : AList) {
    const TClassGroupTD* classGroup = c->GetClassGroup();
    const QString where = (classGroup ? classGroup->RollClassCodeAndBlock() : QString()) + ' ' +
                          ListName(c->GetClassName());
    bool added = false;
    if (c->TeacherShareAll()) {
      slNotesAdd("Teacher: " + ListName(c->GetTeacher()) + ' ' + where);
      added = true;
    }
    if (c->RoomShareAll()) {
      slNotesAdd("Room: " + ListName(c->GetRoom()) + "  " + where);
      added = true;
    }
    // One blank line closes the notes of a class, however many there are. A class with both notes
    // and one with a single note give 5 lines; the last blank is then removed and the heading
    // added in front.
    if (added) slNotesAdd(QString());
  }
  // Must come before removeLast, which needs a list that is not empty.
  if (slNotes->isEmpty()) return;
  slNotes->removeLast();
  slNotes->prepend(QStringLiteral("Composite Classes and Shared Rooms in Imported Classes\r"));
  slNotesShow(true);
}

}  // namespace TIStudentFilesUnit

void InstallStudentFilesUnit() {
  using namespace TIStudentFilesUnit;
  // The wrappers drop the arguments of the call, since the functions take the task, grid and
  // current row from shared state.
  BindTaskRoutine<TUnitRoutineTD>("TIStudentFilesUnit.FormatDisplay", [](const TUnitCallTD&) { FormatDisplay(); });
  BindTaskRoutine<TUnitRoutineTD>("TIStudentFilesUnit.SetColourLegends",
                                  [](const TUnitCallTD&) { SetColourLegends(); });
  BindTaskRoutine<TUnitRoutineTD>("TIStudentFilesUnit.ButtonsEnabled", [](const TUnitCallTD&) { ButtonsEnabled(); });
  BindTaskRoutine<void()>("TIStudentFilesUnit.OnClose", [] { OnClose(); });
  BindTaskRoutine<TButtonRoutine>("LinkStudentFile", [](int) { LinkStudentFile(); });
  BindTaskRoutine<TButtonRoutine>("RemoveLinkedStudentFile", [](int) { RemoveLinkedStudentFile(); });
  BindTaskRoutine<TButtonRoutine>("RemoveAllLinkedStudentFiles", [](int) { RemoveAllLinkedStudentFiles(); });
  // The row is read when the button is pressed, not when the routine is bound.
  BindTaskRoutine<TButtonRoutine>("EditGridLines", [](int) { EditGridLines(CurrentRow()); });
  BindTaskRoutine<TButtonRoutine>("ImportGridClasses", [](int) { ImportGridClasses(); });
  // The brackets are part of the name: two names lead to one function with a fixed argument each.
  BindTaskRoutine<TButtonRoutine>("UpdateSubjectNames(false)", [](int) { UpdateSubjectNames(false); });
  BindTaskRoutine<TButtonRoutine>("UpdateSubjectNames(true)", [](int) { UpdateSubjectNames(true); });
  BindTaskRoutine<TButtonRoutine>("ImportClassesGoAhead", [](int) { ImportClassesGoAhead(); });
}
