#pragma once
// Where the displays meet the parts of the viewer that are connected separately: the supplementary list
// pane, the free lists, class lists, activity and student lists and bulletins, photo files, the school's
// provided documents and printing. Each entry point is empty until its part connects it; a caller that
// finds it empty takes its own way for "nothing there" (no builder ran, no pane, no photo, no printout).
#include <QString>
#include <functional>
#include <map>

class TAdvStringGrid;
class QPlainTextEdit;

namespace corvelle {

enum class TTaskQV;

enum class TPrintSource { MainGrid, SuppList };
enum class TPrintLayout { Normal, Timetable };
enum class TProvidedFileKind { Excel, Word, Pdf };

struct TDisplayConnections {
  // Supplementary list pane.
  std::function<bool(const TAdvStringGrid& grid)> IsSuppListGrid;
  std::function<TAdvStringGrid*()> SuppListGrid;
  std::function<bool()> SuppListVisible;
  std::function<void(bool visible)> SetSuppListVisible;
  std::function<void(const QString& text)> SetSuppListCaption;  // the pane's title: caption and hint
  std::function<void()> RefillSuppList;       // places the pane, fills its grid for the task, shows or hides it
  std::function<void()> StudentFromSuppList;  // a student clicked in the pane becomes the current student

  // Builders of the displays of the other tasks, by task, each into the grid it is given.
  std::map<TTaskQV, std::function<void(TAdvStringGrid& grid)>> Builders;
  std::function<void(QPlainTextEdit& memo)> ListBulletinInMemo;
  std::function<void()> OpenBulletinWordDocument;

  // Photo files: the photo of a person's code, or empty.
  std::function<QString(const QString& code)> FindPhotoFile;

  // The school's provided documents.
  std::function<void(TProvidedFileKind kind)> ViewProvidedFiles;

  // Printing and Excel output.
  std::function<void(TPrintSource source, TPrintLayout layout)> ShowPrintOptions;
  std::function<bool(const TAdvStringGrid& grid)> IsPrintGrid;
  std::function<void(const QString& text)> SetPrintTitle;
  std::function<bool()> ExcelOutputInProgress;
};

TDisplayConnections& DisplayConnections();

// The entry point, or false / empty when it is not connected.
bool ConnectedIsSuppListGrid(const TAdvStringGrid& grid);
bool ConnectedIsPrintGrid(const TAdvStringGrid& grid);
TAdvStringGrid* ConnectedSuppListGrid();
bool ConnectedSuppListVisible();

}  // namespace corvelle
