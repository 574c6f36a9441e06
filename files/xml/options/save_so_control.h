#pragma once
// Writing the options model into a new options document, and telling whether the model holds changes the
// document last read or written lacks: the change flags of the options lists and the project, then
// comparisons of settings, options, classes, lines and linked files with the shared mapper's document.
#include <QString>

class TSaveSOControl {
public:
  // Builds a new document in a fresh shared mapper and writes it; true when the file was written, and
  // only then are the change flags cleared.
  static bool SaveData(const QString& filePath);
  // A new options file holding only default settings; true when it was written.
  static bool CreateFile(const QString& filePath);

  // True when the options data differs from the shared mapper's document; false with no file open.
  static bool IfSave();
  static bool IfSaveSettings();
  static bool IfSaveSubjects();
  static bool IfSaveOptions();
  static bool IfSaveClasses();
  static bool IfSaveLines();
  static bool IfSaveFiles();

  // The family writers, into the shared mapper; each true when done, a failure throws.
  static bool SaveSettingDefaults();
  static bool SaveSettings();
  static bool SaveStudents();
  static bool SaveSubjects();
  static bool SaveLines();
  static bool SaveOptions();
  static bool SavePreferences();
  static bool SavePrerequisites();
  static bool SaveClassRestrictions();
  static bool SaveClasses();
  static bool SaveFiles();
  static bool SaveConstraints();
  static bool SaveSubgridConstraints();

  // Saves go through the mapper's network-safe save while this is on.
  static bool fUseUNCSave;
};

bool IfListsSOChanged();
// Lists in the notes which parts of the options model hold unsaved changes; shows nothing when none do.
void SaveTestAllSO();
void ResetListsSOChanges();

inline constexpr char kSOSaveError[] = "Error on saving file. Auto backup files unchanged.";
