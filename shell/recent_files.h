#pragma once
// The data files each module opened recently, most recent first, kept in the settings store.
#include <QString>
#include <QStringList>

#include "core/task_names.h"

class TMRUFiles {
public:
  // Replaces the list with the stored entries that exist and fit the key's kind of file.
  void ReadRegisty(const QString& AKey);
  void AddToList(const QString& AFileName);  // to the top; an entry of any letter case moves there
  // Stores at most 30 entries and the first as the module's value of the MRUFiles key; an empty list
  // leaves the stored one alone.
  void WriteRegisty(const QString& AKey, const QString& AModuleValue) const;

  QStringList fsl;
};

extern TMRUFiles* MRUFilesSO;
extern TMRUFiles* MRUFilesTD;
extern TMRUFiles* MRUFilesDO;
TMRUFiles* MRUFilesOf(TModule AModule);  // null for the home page and the staff viewer, or before start-up

inline constexpr char kSOFilesKey[] = "\\Software\\Marlowick\\Kestrane\\SOFiles";
inline constexpr char kTDFilesKey[] = "\\Software\\Marlowick\\Kestrane\\TDFiles";
inline constexpr char kDOFilesKey[] = "\\Software\\Marlowick\\Kestrane\\DOFiles";
inline constexpr char kMRUFilesKey[] = "\\Software\\Marlowick\\Kestrane\\MRUFiles";

namespace FilesMRU {
// Creates and reads the three lists and hands each to the home page; FreeObjects frees them.
void CreateObjects();
void FreeObjects();
}  // namespace FilesMRU

// After a successful open of a module's file: the file heads the module's list, which is stored and
// shown again.
void RecentFileOpened(TModule AModule, const QString& AFileName);
TMRUFiles* slFilesFromModule();  // the current module's list; null on the home page and the viewer

// Test aids: open every recent file of a module in turn and run all its tasks.
void TestAllFilesSO();
void TestAllFilesTD();
void TestAllFilesDO();
extern bool TestAllFiles;
