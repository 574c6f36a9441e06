#pragma once
// Writing the timetable model into a new timetable document, in the writer's fixed order of families, and
// telling whether the model holds changes its file lacks: the change flags of the timetable lists and the
// project, then comparisons of chosen parts of the model with the document the global mapper holds.
#include <QString>

class TTDDataModelMapper;

// What the change test answers: something to save, nothing, or not ready (a multi roll class group still
// waits for an answer, so nothing may be saved or closed yet).
enum class TTDSaveState { Changes, NoChanges, NotReady };

class TSaveTDControl {
public:
  // Builds a new document from the model and writes it. Written to the project's own timetable file, the
  // document becomes the global mapper's and the change flags are cleared; any other target (a published
  // copy) is built in a mapper of its own and leaves both alone.
  static bool SaveData(const QString& filePath);
  // A new timetable file holding only the settings of a new file.
  static bool CreateFile(const QString& filePath);
  // Appends the publish history to the global mapper's document; always true.
  static bool SavePublishedTimetables();
  static bool SaveSettingDefaults();

  static TTDSaveState IfSave();
  // Each true when the model differs from the global mapper's document; a failure passes to the caller.
  static bool IfSaveSettings();
  static bool IfSaveClassGroups();
  static bool IfSaveCourses();
  // The students and their lessons differ from the copy the loaded file keeps of the linked files'.
  static bool IfSaveStudentCopy();
  static bool IfSaveCompareFiles();
  static bool IfSaveYardDuties();
  static bool IfSaveMeetingAllocations();
  static bool IfSaveMeetingPreallocations();
  static bool IfSaveTimetableEdit();
  static bool IfSavePublishedTimetables();
};

// True while the open timetable file is being saved: a task left for the save skips its own follow-ups.
extern bool SaveTDActive;

// Whether any change flag of the timetable is set; ResetListsTDChanges clears them all.
bool IfListsTDChanged();
void ResetListsTDChanges();

// True when the path names the project's own timetable file, or the ".tdf9" name it is saved under.
bool IsOwnTimetableFile(const QString& filePath);

inline constexpr char kTDSaveError[] = "Error on saving file. Auto backup files unchanged.";
