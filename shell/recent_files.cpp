/*
 * Keeps one recent-files list for each of the three data modules and mirrors it in the settings
 * store. ListOf ties a module to its global list pointer, its key and its value name, and the
 * other functions go through it. At start-up CreateObjects reads the lists; after that
 * RecentFileOpened moves a file to the top, writes the list back and tells the home page. The test
 * aids reopen the listed files one after another.
 */
#include "shell/recent_files.h"

#include <QFileInfo>

#include "core/messages.h"
#include "platform/registry.h"
#include "shell/file_selection.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "shell/home_page_form.h"
#include "ui/frame/task_tree.h"

TMRUFiles* MRUFilesSO = nullptr;
TMRUFiles* MRUFilesTD = nullptr;
TMRUFiles* MRUFilesDO = nullptr;
bool TestAllFiles = false;

namespace {

constexpr int kStoredFiles = 30;

bool ContainsPath(const QStringList& AList, const QString& APath) {
  return AList.contains(APath, Qt::CaseInsensitive);
}

struct TModuleList {
  TMRUFiles** list;
  const char* key;
  const char* value;
};

// The home page and the staff viewer get null pointers, so a caller that may be given them must
// test list before following it.
TModuleList ListOf(TModule AModule) {
  switch (AModule) {
    case SO: return {&MRUFilesSO, kSOFilesKey, "SO File"};
    case TD: return {&MRUFilesTD, kTDFilesKey, "TD File"};
    case DOM: return {&MRUFilesDO, kDOFilesKey, "DO File"};
    default: return {nullptr, nullptr, nullptr};
  }
}

// Takes SO, TD or DOM, since the list pointer is followed untested. A file that fails or throws is
// reported with its zero-based position and the run goes on.
void TestAllFilesOf(TModule AModule, const QString& AFinished) {
  TMRUFiles* files = *ListOf(AModule).list;
  // Works on a copy because opening a file reorders the list itself: with A, B, C, opening B makes
  // it B, A, C, and an index into the live list would then repeat or skip files.
  const QStringList paths = files ? files->fsl : QStringList();
  for (int i = 0; i < paths.size(); ++i) {
    try {
      FileChange(paths[i]);
      if (!(Project ? Project->GetFileOf(AModule) : QString()).isEmpty())
        TestAllTasks();
      else
        ShowInfo("File not open " + QString::number(i) + " " + paths[i]);
    } catch (...) {
      ShowInfo(QString::number(i) + paths[i]);
    }
  }
  ShowInfo(AFinished);
}

}  // namespace

void TMRUFiles::ReadRegisty(const QString& AKey) {
  fsl.clear();
  TRegistry reg;
  // The list is already cleared here, so a missing key leaves it empty.
  if (!reg.OpenKey(AKey, false)) return;
  QString extension;
  // The file kind comes from the end of the key: one ending in "TDFiles" gives ".tdf9". Any other
  // key leaves the extension empty, and files of all kinds are taken.
  for (const char* kind : {"so", "td", "do"})
    if (AKey.endsWith(QLatin1String(kind) + "Files", Qt::CaseInsensitive)) extension = "." + QLatin1String(kind) + "f9";
  const int count = reg.ReadInteger("No Files", 0);
  for (int n : StoredNumberedValues(reg, QStringLiteral("File"), count)) {
    const QString path = reg.ReadString("File" + QString::number(n));
    if (path.isEmpty() || !QFileInfo::exists(path)) continue;
    if (!extension.isEmpty() && !path.endsWith(extension, Qt::CaseInsensitive)) continue;
    // Of paths that differ just in letter case, the first read stays.
    if (!ContainsPath(fsl, path)) fsl << path;
  }
}

void TMRUFiles::AddToList(const QString& AFileName) {
  // Runs backwards so that a removal does not shift entries still to be checked. Adding "B" to A,
  // b, C gives B, A, C.
  for (qsizetype i = fsl.size() - 1; i >= 0; --i)
    if (fsl[i].compare(AFileName, Qt::CaseInsensitive) == 0) fsl.removeAt(i);
  fsl.prepend(AFileName);
}

void TMRUFiles::WriteRegisty(const QString& AKey, const QString& AModuleValue) const {
  if (fsl.isEmpty()) return;
  TRegistry reg;
  // The old key goes first; otherwise, when 5 files replace 8, the values File6 to File8 would
  // stay behind.
  reg.DeleteKey(AKey);
  if (reg.OpenKey(AKey, true)) {
    const int count = qMin(int(fsl.size()), kStoredFiles);
    reg.WriteInteger("No Files", count);
    // Stored numbers start at 1 and list positions at 0, so File1 holds the most recent file.
    for (int n = 1; n <= count; ++n) reg.WriteString("File" + QString::number(n), fsl[n - 1]);
    reg.CloseKey();
  }
  if (reg.OpenKey(kMRUFilesKey, true)) {
    reg.WriteString(AModuleValue, fsl.first());
    reg.CloseKey();
  }
}

namespace FilesMRU {

void CreateObjects() {
  for (TModule module : {SO, TD, DOM}) {
    const TModuleList entry = ListOf(module);
    // An existing list is reused and read again, so pointers to it stay valid.
    if (!*entry.list) *entry.list = new TMRUFiles;
    (*entry.list)->ReadRegisty(entry.key);
    HomePageRecentFilesChanged(module);
  }
}

// Resetting each pointer to null lets MRUFilesOf report that there is no list and lets
// CreateObjects run again.
void FreeObjects() {
  for (TModule module : {SO, TD, DOM}) {
    TMRUFiles** list = ListOf(module).list;
    delete *list;
    *list = nullptr;
  }
}

}  // namespace FilesMRU

void RecentFileOpened(TModule AModule, const QString& AFileName) {
  const TModuleList entry = ListOf(AModule);
  if (!entry.list) return;
  if (!*entry.list) *entry.list = new TMRUFiles;
  (*entry.list)->AddToList(AFileName);
  (*entry.list)->WriteRegisty(entry.key, entry.value);
  HomePageRecentFilesChanged(AModule);
}

TMRUFiles* MRUFilesOf(TModule AModule) {
  const TModuleList entry = ListOf(AModule);
  return entry.list ? *entry.list : nullptr;
}

TMRUFiles* slFilesFromModule() { return MRUFilesOf(ProjectModule()); }

void TestAllFilesSO() { TestAllFilesOf(SO, "Finished testing SO files"); }

void TestAllFilesTD() {
  // The destructor clears the flag even when the run is left by an exception.
  struct TFlag {
    TFlag() { TestAllFiles = true; }
    ~TFlag() { TestAllFiles = false; }
  } flag;
  TestAllFilesOf(TD, "Finished testing TD files");
}

void TestAllFilesDO() { TestAllFilesOf(DOM, "Finished testing DO files"); }
