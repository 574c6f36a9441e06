#pragma once
// The import preview of a linked student file's grid classes: one import record per grid class, filled
// by the preview list, and the state of the screen's Import button.
#include <QString>
#include <vector>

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
extern TImportRecs ImportRec;

// The "Import" button is enabled when at least one of records 1 to N is to be imported.
void CheckImportStatus();
