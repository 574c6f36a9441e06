#pragma once
// The linked student files of a timetable: linking, removing and choosing the grid lines of each file,
// bringing subject names and BOS codes across, and importing the classes of the chosen grid lines as
// class groups joined line by line in multi roll class groups. Also the student list and data check.
#include <QList>
#include <QString>
#include <vector>

class TClassTD;
class TMRCGTD;

struct TImportRec {
  QString OptionCode, ClassCode, RollClass, TeacherCode, RoomCode, BOSCode;  // at most 22 characters
  QString OptionName, LineName;                                              // at most 80 characters
  int LineNo = 0;
  int LineNoIncluded = 0;
  int BlockNo = 0;
  int RollClassNo = 0;
  int TeacherNo = 0;
  int RoomNo = 0;
  int Periods = 0;
  QString Status;
  bool LineSelected = false;
  bool ClassCodeUnique = false;
  bool PeriodsDiffer = false;
  bool Import = false;
};
using TImportRecs = std::vector<TImportRec>;

// N + 2 records for N grid classes: records 1 to N hold them in the order read, 0 and N + 1 are unused.
// They exist while the import preview is open.
extern TImportRecs ImportRec;

// The "Import" button is enabled when at least one of records 1 to N is to be imported.
void CheckImportStatus();

// The warning of the student displays while a linked file is absent.
QString StudentFilesAbsentWarning();
// The header's first label shows the warning in the contrasting red.
void ShowStudentWarning(const QString& AText);

namespace TIStudentFilesUnit {

void FormatDisplay();
void SetColourLegends();  // the student list's repeated codes
void ButtonsEnabled();
void OnClose();  // the students are read again when the links or their lines changed

// The choice of the grid lines of the linked file numbered AFileNo; true when a choice was applied or
// the file has no lines.
bool EditGridLines(int AFileNo);
void LinkStudentFile();
void RemoveLinkedStudentFile();
void RemoveAllLinkedStudentFiles();
void ImportGridClasses();
void UpdateSubjectNames(bool AllFiles);
// The class-group and period limits of every roll class after the import; false after the message of
// the first that would be passed.
bool CheckAllotmentsAfterImport();
void ImportClassesGoAhead();
// The MRCG made by the running import whose name label is the line's name, ignoring case.
TMRCGTD* MRCGObjFromLineName(const QString& ALineName, int AMRCGsBefore);
void CheckCompositeClassStatus(const QList<TClassTD*>& AList);

}  // namespace TIStudentFilesUnit

void InstallStudentFilesUnit();
