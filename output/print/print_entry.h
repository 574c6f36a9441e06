#pragma once
// The print entry: every display's Print picks the source and line style for the current task and
// opens "Print Options"; the print grid is filled by the display's own list builder through the list
// dispatcher (or from a memo, line by line) and adjusted per module; its title and the timetable notice.
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

#include "core/task_names.h"

class TAdvStringGrid;
class QPlainTextEdit;

enum TGridSource { gsMainAsg, gsSuppAsg, gsSecondAsg, gsOtherAsg, gsMainMemo, gsSuppMemo, gsNoteForm };
enum TPrintStyle { psDefault, psLines, psDrawOnly, psDrawPlus, psOther };
enum TPrintType { ptPreview, ptExcel, ptWord, ptPdf };

inline bool MemoSource(TGridSource source) { return source >= gsMainMemo && source <= gsNoteForm; }

// The task is one of the tasks listed.
template <class T>
bool TaskIn(T ATask, std::initializer_list<T> ATasks) {
  for (T task : ATasks)
    if (task == ATask) return true;
  return false;
}

extern TGridSource GridSource;
extern TPrintStyle PrintStyle;
extern QString TableTitle;
// Bulletins (core/global_values.h): true while a daily bulletin is printed.
extern bool BulletinsArray[9];
extern int BulletinsTotal;
extern int BulletinsCounter;
extern TGridSource PrivGridSource;
extern bool DiffPage;
extern int SheetCounter, SheetNo, LastNo;
extern bool GlobalSupListPrintQV;       // the viewer's supplementary list is being added to a print
extern bool GlobalSupListPrintQVFirst;

// What the print side asks of the module screens and the shell, installed at start-up. Unbound, an
// entry answers the empty text or false.
struct TPrintHooks {
  std::function<QString(TModule AModule, bool AExcelTab)> ListTitle;  // TheListTitleSO/TD/DO/QV
  std::function<QString(bool AExcelTab)> SuppListTitleQV;            // the staff viewer's supplementary list
  std::function<QString()> SchoolName;
  std::function<QString()> BranchName;          // the current task's branch in the task tree
  std::function<bool(TAdvStringGrid*)> TimetableMultiLine;
  std::function<bool()> TimetableFullNames, TimetableMergeDoubles;
  std::function<int()> SecondFormTabIndex;      // -1 without a second form
  std::function<QString()> DataFilePath;        // the current module's data file
  std::function<void(int ARow)> ClassOfRowCurrent;  // TIClassDetails: the class of a screen row
  std::function<bool()> BlockingInProgress;       // the roll-class display works on blocking columns
  std::function<void(int ASection, TAdvStringGrid*)> BulletinSection;  // a bulletin's day-change list, 1-8
  std::function<void(TAdvStringGrid*)> BulletinMessageList;           // the daily bulletin message list
};
TPrintHooks& PrintHooks();

// The office outputs and e-mail, reached through one interface; while an entry is unbound its
// buttons show disabled.
struct TOfficeOutputs {
  std::function<bool()> ExcelPrint;                            // the print grid to a workbook
  std::function<bool()> WordConnect;                           // the print grid or memo to a document
  std::function<QString(bool AMultiple)> GetPrintPDFFileName;  // the PDF file name asked for; empty: none
  std::function<void(int AButton)> OpenEmailForm;
  std::function<TAdvStringGrid*()> StudentTimeTableGrid;  // the e-mail form's colour copy of a timetable
};
TOfficeOutputs& OfficeOutputs();

// The print command of every display (header Print, Ctrl+P, File > Print).
void PrintGridClick();
void PrintGridClickSO(bool ShowPrintDialog);
void PrintGridClickTD(bool ShowPrintDialog);
void PrintGridClickDO(bool ShowPrintDialog);
void PrintGridClickQV(bool ShowPrintDialog);
void PrintGridClick2();
void PrintGridClickSupp(bool Mem);
void PrintGridShowModal(TGridSource GridSourceTypeOF, TPrintStyle PrintStyleTypeOF, bool ShowPrintDialog);
void PrintMemoShowModal(TGridSource source);
void PrintNotesShowModal();  // the notes form's Print
bool CheckTRIndividualTeacherTimetables();

// Fills the grid from the current source and sets TableTitle.
void PrintStringGrid(TAdvStringGrid* Asg);
// The bulletin's next switched-on section into the grid, BulletinsCounter stepped to it (0 after the
// last): the routine "PrintStringGridBulletins", bound by InstallPrintSlots. While it is unbound a
// bulletin prints the section on screen only.
inline constexpr char kPrintStringGridBulletins[] = "PrintStringGridBulletins";
bool BulletinSectionsWalk();
// The nine bulletin settings of the daily module into BulletinsArray, and how many are on.
void LoadBulletinsArray();
void AssignMemoToGrid(TAdvStringGrid* Asg, const QStringList& lines, TGridSource source);
void FixTheColumnsInPrintGridTD(TAdvStringGrid* Asg);
void FixTheColumnsInPrintGridDO(TAdvStringGrid* Asg);
void FixTheColumnsInPrintGridQV(TAdvStringGrid* Asg);
void DeleteColumnByHeader(TAdvStringGrid* Asg, const QString& AHeaderName);
// The screen source's column count, with the dialog's extra blank columns when asked.
void PrintStringGridExtraColumns(TAdvStringGrid* Asg, bool AAdd, int ACount);
QString GetTableTitle(bool AExcelTab);
// The memo a memo source prints, as its lines.
QStringList SourceMemoLines(TGridSource source);
// The grid the report reads: the print grid, or the display's for the uncompressed on/off lists.
TAdvStringGrid* GetPrintAsg();

// Binds the print slots of the lower layers (supplementary list, look rules).
void InstallPrintSlots();
