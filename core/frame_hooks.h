#pragma once
// What the lower layers reach of the frame, the home page, the module lists and the module settings at
// run time. Installed at start-up (InstallFrameHooks); until then each entry does what the code does
// when that part is absent: it answers null, false, 0 or an empty text, or does nothing.
#include <QString>
#include <QStringList>
#include <functional>

#include "core/base_lists.h"
#include "core/list_kinds.h"
#include "core/task_names.h"
#include "platform/colors.h"

class QDialog;
class QMenu;
class QPlainTextEdit;
class QWidget;
class TAdvStringGrid;
class TBaseNameList;
class TRegCore;
struct TStudentDisplaySettings;

struct TFrameHooks {
  // core

  // The current grid and its panes.
  std::function<TAdvStringGrid*()> GetAsg = [] { return nullptr; };  // the current grid
  // The current grid's window paints at once, without running the event loop.
  std::function<void()> RepaintAsgNow = [] {};
  std::function<bool()> GetAsgEditMode = [] { return false; };
  std::function<void(bool)> SetAsgEditMode = [](bool) {};
  std::function<int()> GetAsgQuickEditCol = [] { return 0; };
  // Rebuilds the grid keeping the current cell, the scroll position and edit mode (MainList, below,
  // rebuilds the whole display from the current item).
  std::function<void()> MainListColRow = [] {};
  std::function<bool()> TimetableTranspose = [] { return false; };  // the display shows days down the side
  std::function<QWidget*()> GetSuppList = [] { return nullptr; };   // the supplementary list pane
  std::function<TAdvStringGrid*()> GetSuppListAsg = [] { return nullptr; };
  std::function<void()> SuppList = [] {};  // fills the supplementary list for the current item
  // Shows the lines in the pane's memo (when the pane is on) and empties the list.
  std::function<void(QStringList*)> SuppListShowMemo = [](QStringList*) {};
  // The supplementary list's per-task places that RegCore keeps: remember where the pane floats for a
  // task, place it for the current task, keep it clear of the current cell.
  std::function<void(TRegCore&, const QString& ATaskName)> SetSuppListAlignRecords = [](TRegCore&, const QString&) {};
  std::function<void(TRegCore&)> SetSuppListAlign = [](TRegCore&) {};
  std::function<void()> CheckSuppListAlign = [] {};
  std::function<bool()> NamePickFActive = [] { return false; };
  std::function<int()> SecondFormTabIndex = [] { return -1; };  // -1 without the form or a tab
  std::function<int()> SecondFormTabCount = [] { return 0; };

  // The header strip and the task tree.
  std::function<bool()> HeaderFirstCheckBoxChecked = [] { return false; };
  std::function<int()> HeaderRadioGroupIndex = [] { return -1; };  // its first radio group; -1 without one
  std::function<void(QMenu*)> HeaderPreviousTasksMenu = [](QMenu*) {};
  std::function<void(int AIndex)> ApplyMainGridFontSize = [](int) {};
  std::function<QString(bool AFullName)> BranchNameFromTask = [](bool) { return QString(); };
  std::function<QString(TTaskSO)> BranchLabelFromTaskSO = [](TTaskSO) { return QString(); };
  std::function<bool(TTaskSO)> TaskChangeSO = [](TTaskSO) { return false; };  // moves to that options task
  std::function<int(TTaskSO)> StageNoFromTaskSO = [](TTaskSO) { return 0; };  // 0 root .. 3 reports
  std::function<void(const QString& aBranchName)> SelectTask = [](const QString&) {};
  // The daily task tree's names of its tasks: the task of a short branch name (NilD for none), a task's
  // short branch name (empty for none) and its stage (1 information, 2 processing, 3 reports; 0 none).
  std::function<TTaskDO(const QString& AName)> TaskDOFromBranchName = [](const QString&) { return NilD; };
  std::function<QString(TTaskDO)> BranchShortNameFromTaskDO = [](TTaskDO) { return QString(); };
  std::function<int(TTaskDO)> StageNoFromTaskDO = [](TTaskDO) { return 0; };

  // The home page, the file commands and the small forms.
  std::function<QWidget*()> GetHomePageForm = [] { return nullptr; };
  std::function<void()> UpdateFileMenuItems = [] {};
  std::function<void(TModule)> ModuleDisplaySetChanged = [](TModule) {};  // the display set moves to its page
  std::function<void(const QString& ACaption, bool AChecked)> HomePageViewMenuChecked = [](const QString&, bool) {};
  std::function<void(const QString& APath)> FileChange = [](const QString&) {};  // opens that file instead
  std::function<QDialog*()> NotesF = [] { return nullptr; };  // the notes form; null when absent
  std::function<QPlainTextEdit*()> NotesMemo = [] { return nullptr; };
  // The staff viewer's folder chooser; empty when cancelled.
  std::function<QString(const QString& FormCaption, const QString& value, bool AShowCheckbox)> FindQVFolder =
      [](const QString&, const QString&, bool) { return QString(); };

  // The modules' lists behind list kinds, types, tasks and sort choices.
  std::function<TBaseNameList*()> BaseListTask = [] { return nullptr; };
  std::function<TBaseNameList*(TListType)> BaseListListType = [](TListType) { return nullptr; };
  std::function<TBaseNameList*(TListNumber)> BaseList = [](TListNumber) { return nullptr; };
  std::function<TBaseNameList*(TSortType)> BaseListSort = [](TSortType) { return nullptr; };
  std::function<int()> PeriodYardDutySessionDODAYCount = [] { return -1; };  // -1 while no day timeline exists
  // After a kind's current number changed: the numbers and objects that follow it are brought in line.
  std::function<void(int ANumber, TListNumber)> TheNumberChanged = [](int, TListNumber) {};

  // The module settings.
  std::function<int(TModule, TListNameFormat)> GetNameFormat = [](TModule, TListNameFormat) { return 0; };
  std::function<const TStudentDisplaySettings*(TModule)> StudentDisplaySettings = [](TModule) { return nullptr; };
  std::function<bool()> ShowStudentCodeOnly = [] { return false; };                // options settings
  std::function<bool()> TIStaffingFacultyClassesTranspose = [] { return false; };  // timetable settings
  std::function<int()> DRShowTeacherTypeIndex = [] { return 0; };                  // daily settings
  std::function<int()> StudentCountTD = [] { return 0; };  // the timetable's student list

  // models and files

  // The current header strip: label 1 shows the text (made when missing) or takes the text colour;
  // label 3 takes the text only when it is shown.
  std::function<void(const QString& AText)> lbl1 = [](const QString&) {};
  std::function<void(TColor AColour)> lbl1FontColour = [](TColor) {};
  std::function<void(const QString& AText)> lbl3IfShown = [](const QString&) {};
  // The open daily document's data of one date, by its date key: true when it holds any, with the
  // timetable-day code stored with it; and the queue of dates whose data goes at the next save.
  std::function<bool(const QString& ADateKey, QString* ADayCode)> DODayData = [](const QString&, QString*) {
    return false;
  };
  std::function<void(int ADate)> DOQueueDateClear = [](int) {};
  std::function<void()> MainList = [] {};  // rebuilds the current task's display
  // The home page's caption of the timetable's linked student files.
  std::function<void()> LinkedStudentFilesCaption = [] {};
  // The timetable file command: saves the open file when it has changes; true when it was written.
  std::function<bool()> SaveTDFile = [] { return false; };
  // After the timetable file was written to APath: its corruption copy and its automatic backups.
  std::function<void(const QString& APath)> BackupSavedTDFile = [](const QString&) {};
};

TFrameHooks& FrameHooks();
