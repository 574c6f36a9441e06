#pragma once
// The comparison file: a second version-9 file read as stored on disk, beside the open one, in a
// document mapper of its own (the timetable mapper for ".tdf9" and ".ptf9", the options mapper for
// ".sof9", the daily mapper for ".dof9"). One file of each kind may be open at a time; the open file's
// own mapper and model are never touched. Its record families are read as flat tables by the readers of
// compare_tables.h.
class QString;
class TDODataModelMapper;
class TSODataModelMapper;
class TTDDataModelMapper;

// Opens the file as the comparison file of its kind, releasing the one of that kind open before. False
// for another kind of file and for a file that cannot be read as one of its kind (a message names the
// file and the reason).
bool OpenXmlCompareFile(const QString& AFileName, bool ACompare);
// Releases the comparison files of every kind.
void CloseXmlCompareFile();

// The open comparison file's mapper of its kind; null when none of that kind is open.
TTDDataModelMapper* CompareFileTD();
TSODataModelMapper* CompareFileSO();
TDODataModelMapper* CompareFileDO();

// Closes the comparison files on every way out of a scope.
struct TCompareFileGuard {
  TCompareFileGuard() = default;
  TCompareFileGuard(const TCompareFileGuard&) = delete;
  TCompareFileGuard& operator=(const TCompareFileGuard&) = delete;
  ~TCompareFileGuard() { CloseXmlCompareFile(); }
};
