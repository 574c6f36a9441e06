#pragma once
// The per-file settings of an options file: how class codes are built on the grid, the proposed lines
// and sub-grids, defaults for new options, classes and students, which student details show, the
// spare-field captions, the timetable notice and when the linked timetable was last read.
//
// The ...Of accessors answer for a missing object (false, 0, empty text), as the settings of the current
// module may be missing.
#include <QString>

class TMiscSO {
public:
  TMiscSO(int AStudentDefaultUnits, int AGridNoLinesProposed, int AGridDefaultClassPeriods,
          int AOptionDefaultCodeLength, int AGridSuffixType, int AGridSuffixAdd, bool AGridAddSubGridNo,
          bool AGridAddLineChar, bool AStudentShowRollClass, bool AStudentShowHomeGroup,
          bool AStudentShowYearLevel, bool AStudentShowCode, bool AStudentShowGender, bool AStudentShowHouse,
          const QString& ATimetableNotice, const QString& ATimetableClassesSaved,
          const QString& AStudentSpareField1, const QString& AStudentSpareField2,
          const QString& AStudentSpareField3, const QString& AOptionSpareField);
  // The settings of a file whose settings element is empty.
  static TMiscSO* CreateDefault();

  // 1 line character, 2 sub-grid number, 3 show code, 4 gender, 5 home group, 6 house, 7 roll class,
  // 8 year level, 9 restart the suffix on each line (only together with the line character).
  bool GetBooleanValues(int Index) const;
  void SetBooleanValues(int Index, bool Value);
  // 1 default class periods, 2 proposed lines, 3 suffix add, 4 suffix type, 5 option code length,
  // 6 student default units (at most 600000).
  int GetIntegerValues(int Index) const;
  void SetIntegerValues(int Index, int Value);
  // 1 timetable classes saved, 2 timetable notice, 3 option spare field, 4..6 student spare fields 1..3
  // (trimmed; their display flag follows).
  void SetStringValues(int Index, const QString& Value);

  int GetNoSubGrids();  // repairs the stored value to 1..9
  void SetNoSubgrids(int Value);
  int NoStudentSpareFields() const;
  bool IfDuplicateSpareFields() const;

  bool GridAddLineChar() const { return GetBooleanValues(1); }
  bool GridAddSubGridNo() const { return GetBooleanValues(2); }
  bool RestartSuffixOnEachLine() const { return GetBooleanValues(9); }
  int GridDefaultClassPeriods() const { return GetIntegerValues(1); }
  int GridNoLinesProposed() const { return GetIntegerValues(2); }
  int GridSuffixAdd() const { return GetIntegerValues(3); }
  int GridSuffixType() const { return GetIntegerValues(4); }
  int OptionDefaultCodeLength() const { return fOptionDefaultCodeLength; }
  int StudentDefaultUnits() const { return GetIntegerValues(6); }
  const QString& TimetableClassesSaved() const { return fTimetableClassesSaved; }
  const QString& TimetableNotice() const { return fTimetableNotice; }
  const QString& StudentSpareField1() const { return fStudentSpareField1; }
  const QString& StudentSpareField2() const { return fStudentSpareField2; }
  const QString& StudentSpareField3() const { return fStudentSpareField3; }
  const QString& OptionSpareField() const { return fOptionSpareField; }

  static bool BooleanValuesOf(const TMiscSO* misc, int Index) { return misc && misc->GetBooleanValues(Index); }
  static int IntegerValuesOf(const TMiscSO* misc, int Index) { return misc ? misc->GetIntegerValues(Index) : 0; }
  // On a missing object: the number of the last grid line that holds classes.
  static int NoSubGridsOf(TMiscSO* misc);
  static QString StudentSpareFieldOf(const TMiscSO* misc, int ANumber);  // 1..3
  static QString OptionSpareFieldOf(const TMiscSO* misc) { return misc ? misc->fOptionSpareField : QString(); }

  bool fGridAddLineChar = false;
  bool fGridAddSubGridNo = false;
  bool fRestartSuffixOnEachLine = false;
  int fGridDefaultClassPeriods = 0;
  int fGridNoLinesProposed = 0;
  int fNoSubgrids = 0;
  int fGridSuffixAdd = 0;
  int fGridSuffixType = 0;
  int fOptionDefaultCodeLength = 0;
  int fStudentDefaultUnits = 0;
  bool fStudentShowCode = false;
  bool fStudentShowGender = false;
  bool fStudentShowHomeGroup = false;
  bool fStudentShowHouse = false;
  bool fStudentShowRollClass = false;
  bool fStudentShowYearLevel = false;
  QString fStudentSpareField1;
  QString fStudentSpareField2;
  QString fStudentSpareField3;
  QString fOptionSpareField;
  QString fTimetableNotice;
  QString fTimetableClassesSaved;
  double fTimetableFileRead = 0;

private:
  void SetStudentSpareField(QString& field, const QString& Value, int flagPosition);
};

// The open options file's settings; null while none is open.
extern TMiscSO* MiscSO;
// The settings of student files in the timetable module (made only by the version-8 reader). The
// timetable model has a global of the same name for the linked timetable's settings, hence the unit.
namespace MiscSUnit {
extern TMiscSO* MiscTDSO;
}
// MiscSO in the options module, MiscTDSO in the timetable module, null elsewhere.
TMiscSO* MiscS();
