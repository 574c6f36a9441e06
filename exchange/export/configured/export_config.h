#pragma once
// The configured export settings: seven export file kinds, each with a fixed list of field labels, and for
// every named setting which fields each kind writes, in which order, with how many empty fields before
// each, under which file name, with which delimiter and quoting. The model lives while the editor is open;
// it is loaded from and saved to the settings store under "Export\ExportConfig" and "Export\ExportOther".
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TFieldRecord {
public:
  TFieldRecord(const QString& AFieldName, int AFieldNo, int AOrderNo, int ANoNullFields)
      : fFieldName(AFieldName), fFieldNo(AFieldNo), fOrderNo(AOrderNo), fNoNullFields(ANoNullFields) {}
  QString FieldName() const { return fFieldName; }
  int FieldNo() const { return fFieldNo; }
  int OrderNo() const { return fOrderNo; }
  int NoNullFields() const { return fNoNullFields; }

  QString fFieldName;
  int fFieldNo = 0;
  int fOrderNo = 99;  // place among the included fields from 1; 99 excluded
  int fNoNullFields = 0;
};

constexpr int kOrderExcluded = 99;
inline bool IfOrderIncluded(int AOrderNo) { return AOrderNo <= 98; }

using TFieldRecordList = std::vector<std::unique_ptr<TFieldRecord>>;

// By order number, then field number: the included fields first in export order.
void SortList(TFieldRecordList& AList);

class TFieldSetting {
public:
  int GetNoFieldsIncluded();
  void ResetNoFieldsIncluded() { fNoFieldsIncluded = -1; }
  TFieldRecord* FieldRecordObjFromFieldName(const QString& value) const;
  TFieldRecord* Record(int AIndex) const;  // from 0 in the sorted list; null outside
  void SortList() { ::SortList(ListFieldRecords); }

  QString fFileName;
  int fNoFieldsIncluded = -1;
  bool fInvertedCommas = true;
  int fDelimiter = 0;  // 0 comma, 1 tab, 2 pipe
  TFieldRecordList ListFieldRecords;
};

class TEC {
public:
  explicit TEC(int AKindNo = 0) : fKindNo(AKindNo) {}
  virtual ~TEC() = default;
  TEC(const TEC&) = delete;
  TEC& operator=(const TEC&) = delete;

  // The kind of number 2..7; any other number gives Student Details.
  static TEC* FindObjectFromNumber(int ObjNo);
  // One more setting in every kind: all fields excluded, default file names, quotes on, comma.
  static void CreateFieldSettingObj();
  void SetUpFieldNamesArray(const char* const* ATable, int AHighIndex);

  int KindNo() const { return fKindNo; }
  int NoFields() const { return int(fFieldNamesArray.size()) - 1; }
  TFieldSetting* Setting(int ASettingNo) const;  // from 1; null outside

  std::vector<std::unique_ptr<TFieldSetting>> ListFieldSettings;
  QStringList fFieldNamesArray;  // labels at 1..fields; 0 empty

private:
  int fKindNo;
};

#define KESTRANE_EC_KIND(Name)          \
  class Name : public TEC {             \
  public:                               \
    using TEC::TEC;                     \
    static const char* const fFieldNames[]; \
    static const int fHighIndex;        \
    void FieldNamesArray();             \
  };
KESTRANE_EC_KIND(TECStudentDetails)
KESTRANE_EC_KIND(TECStudentCourses)
KESTRANE_EC_KIND(TECStudentTimetables)
KESTRANE_EC_KIND(TECTimetableDetails)
KESTRANE_EC_KIND(TECTeacherDetails)
KESTRANE_EC_KIND(TECTeacherDuty)
KESTRANE_EC_KIND(TECClassDetails)
#undef KESTRANE_EC_KIND

constexpr int kExportKinds = 7;

// The "Other Export Details" the editor's second page shows: the four export spare field texts and, for
// teachers and for students, the non-flat file name (empty: not written) and its repeated-field type
// (0 class code, 1 roll class and class code, 2 year level and class code).
struct TExportOtherDetails {
  QString SpareFields[4];
  QString TeacherNFF, StudentNFF;
  int TeacherNFFType = 0, StudentNFFType = 0;
};

extern TEC* EC;
extern TECStudentDetails* ECStudentDetails;
extern TECStudentCourses* ECStudentCourses;
extern TECStudentTimetables* ECStudentTimetables;
extern TECTimetableDetails* ECTimetableDetails;
extern TECTeacherDetails* ECTeacherDetails;
extern TECTeacherDuty* ECTeacherDuty;
extern TECClassDetails* ECClassDetails;
extern int NoSettings;
extern QString SettingCurrent;
extern QStringList* slSettingNames;
extern int SettingNumber;
extern QString SettingsNoIncluded;
extern bool HasChanged;
extern TExportOtherDetails ExportOtherDetails;

void CreateObjects();
void DestroyObjects();
void InitialiseExportFileSpecs();
void SortAllLists();
QString FindFileNameDefaultFromNumber(int ANo);
QString FindSectionNameFromNumber(int ANo);
QString FindKindHeadingFromNumber(int ANo);
bool FindIfFieldIncludedAll();
void InitialiseSettingsIncluded();

// Loading, in the designed order; LoadExportSettings runs all of it after CreateObjects.
void ReadIniFilesForSettingsAtStartUp();
void ReadIniExportFileSpecsAtStartUp();
void ReadIniFileNames(int ASettingNo);
void ReadIniNullFields(int ASettingNo);
void ReadIniFilesforIDAndNonFlatFiles();
void LoadExportSettings();

// Saving: every value written over the stored one, the keys and values no setting uses any more removed,
// then one write of the store. False when the store could not be written; the stored settings are then
// those of the last good save.
bool SaveExportFileSpecs();

// "Last Used" alone, as choosing a setting in the editor writes it.
bool SaveLastUsed(const QString& AName);
