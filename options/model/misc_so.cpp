/*
 * Stores an options file's settings behind numbered getters and setters and picks the settings
 * object that belongs to the current module. Unknown numbers read as false or 0 and are ignored
 * when written. Limits are applied in different places: the constructor replaces 0 proposed lines,
 * the sub-grid count is corrected on both reading and setting, and the setter refuses too many
 * student units. The fields are public, so code that writes them directly bypasses these checks.
 * Changing a student caption also updates a display flag in RegS.
 */
#include "options/model/misc_so.h"

#include "core/project.h"
#include "core/text_utils.h"
#include "options/model/methods_so.h"
#include "options/model/reg_s.h"

TMiscSO* MiscSO = nullptr;
namespace MiscSUnit {
TMiscSO* MiscTDSO = nullptr;
}

// Without a project the module is taken as HP, which reaches the default and gives null. The
// result is also null in SO or TD while that module's global isn't set, so callers must be ready
// for it.
TMiscSO* MiscS() {
  switch (Project ? Project->GetModule() : HP) {
    case SO: return MiscSO;
    case TD: return MiscSUnit::MiscTDSO;
    default: return nullptr;
  }
}

// Neighbouring parameters share a type and their order differs from the members', so two swapped
// arguments would still compile. Restarting the suffix has no parameter and begins as true.
// fNoSubgrids keeps its initial 0 until GetNoSubGrids or SetNoSubgrids changes it.
TMiscSO::TMiscSO(int AStudentDefaultUnits, int AGridNoLinesProposed, int AGridDefaultClassPeriods,
                 int AOptionDefaultCodeLength, int AGridSuffixType, int AGridSuffixAdd, bool AGridAddSubGridNo,
                 bool AGridAddLineChar, bool AStudentShowRollClass, bool AStudentShowHomeGroup,
                 bool AStudentShowYearLevel, bool AStudentShowCode, bool AStudentShowGender,
                 bool AStudentShowHouse, const QString& ATimetableNotice, const QString& ATimetableClassesSaved,
                 const QString& AStudentSpareField1, const QString& AStudentSpareField2,
                 const QString& AStudentSpareField3, const QString& AOptionSpareField)
    : fGridAddLineChar(AGridAddLineChar),
      fGridAddSubGridNo(AGridAddSubGridNo),
      fRestartSuffixOnEachLine(true),
      fGridDefaultClassPeriods(AGridDefaultClassPeriods),
      fGridNoLinesProposed(AGridNoLinesProposed == 0 ? 1 : AGridNoLinesProposed),
      fGridSuffixAdd(AGridSuffixAdd),
      fGridSuffixType(AGridSuffixType),
      fOptionDefaultCodeLength(AOptionDefaultCodeLength),
      fStudentDefaultUnits(AStudentDefaultUnits),
      fStudentShowCode(AStudentShowCode),
      fStudentShowGender(AStudentShowGender),
      fStudentShowHomeGroup(AStudentShowHomeGroup),
      fStudentShowHouse(AStudentShowHouse),
      fStudentShowRollClass(AStudentShowRollClass),
      fStudentShowYearLevel(AStudentShowYearLevel),
      fStudentSpareField1(AStudentSpareField1),
      fStudentSpareField2(AStudentSpareField2),
      fStudentSpareField3(AStudentSpareField3),
      fOptionSpareField(AOptionSpareField),
      fTimetableNotice(ATimetableNotice),
      fTimetableClassesSaved(ATimetableClassesSaved) {}

// The caller owns the result. Of the boolean arguments, only the sub-grid number, the line
// character and the student code are on.
TMiscSO* TMiscSO::CreateDefault() {
  return new TMiscSO(1, 1, 5, 4, 1, 2, true, true, false, false, false, true, false, false, QString(), QString(),
                     QString(), QString(), QString(), QString());
}

bool TMiscSO::GetBooleanValues(int Index) const {
  switch (Index) {
    case 1: return fGridAddLineChar;
    case 2: return fGridAddSubGridNo;
    case 3: return fStudentShowCode;
    case 4: return fStudentShowGender;
    case 5: return fStudentShowHomeGroup;
    case 6: return fStudentShowHouse;
    case 7: return fStudentShowRollClass;
    case 8: return fStudentShowYearLevel;
    // Only the reading depends on the line character; the stored flag is kept. Switching the
    // character off and on again therefore brings the old choice back.
    case 9: return fRestartSuffixOnEachLine && fGridAddLineChar;
    default: return false;
  }
}

void TMiscSO::SetBooleanValues(int Index, bool Value) {
  switch (Index) {
    case 1: fGridAddLineChar = Value; break;
    case 2: fGridAddSubGridNo = Value; break;
    case 3: fStudentShowCode = Value; break;
    case 4: fStudentShowGender = Value; break;
    case 5: fStudentShowHomeGroup = Value; break;
    case 6: fStudentShowHouse = Value; break;
    case 7: fStudentShowRollClass = Value; break;
    case 8: fStudentShowYearLevel = Value; break;
    case 9: fRestartSuffixOnEachLine = Value; break;
    default: break;
  }
}

int TMiscSO::GetIntegerValues(int Index) const {
  switch (Index) {
    case 1: return fGridDefaultClassPeriods;
    case 2: return fGridNoLinesProposed;
    case 3: return fGridSuffixAdd;
    case 4: return fGridSuffixType;
    case 5: return fOptionDefaultCodeLength;
    case 6: return fStudentDefaultUnits;
    default: return 0;
  }
}

void TMiscSO::SetIntegerValues(int Index, int Value) {
  switch (Index) {
    case 1: fGridDefaultClassPeriods = Value; break;
    // Stores 0 unchanged, unlike the constructor.
    case 2: fGridNoLinesProposed = Value; break;
    case 3: fGridSuffixAdd = Value; break;
    case 4: fGridSuffixType = Value; break;
    case 5: fOptionDefaultCodeLength = Value; break;
    case 6:
      // A larger value is dropped, not capped: with 6 stored, setting 600001 leaves 6.
      if (Value <= 600000) fStudentDefaultUnits = Value;
      break;
    default: break;
  }
}

void TMiscSO::SetStudentSpareField(QString& field, const QString& Value, int flagPosition) {
  const QString caption = strTrim(Value);
  // Returning here keeps the display flag as it is, so setting the same caption again doesn't show
  // a field that had been hidden.
  if (caption == field) return;
  field = caption;
  // Without RegS the caption is still stored, but no flag is updated.
  if (!RegS) return;
  QString& flags = RegS->fShowDisplayFields;
  // Pads with '0' so that the position exists before it is written. "11" with position 18 grows by
  // sixteen zeros, and the last of them then becomes '1'. Positions count from 1, hence the - 1
  // below.
  if (flags.size() < flagPosition) flags = flags.leftJustified(flagPosition, '0');
  flags[flagPosition - 1] = caption.isEmpty() ? '0' : '1';
}

void TMiscSO::SetStringValues(int Index, const QString& Value) {
  switch (Index) {
    case 1: fTimetableClassesSaved = Value; break;
    case 2: fTimetableNotice = Value; break;
    case 3: fOptionSpareField = Value; break;
    // Positions 16 to 18 of the flag string belong to the three student captions in order. The
    // texts above are stored untrimmed.
    case 4: SetStudentSpareField(fStudentSpareField1, Value, 16); break;
    case 5: SetStudentSpareField(fStudentSpareField2, Value, 17); break;
    case 6: SetStudentSpareField(fStudentSpareField3, Value, 18); break;
    default: break;
  }
}

// Not const, because the correction is written back: a stored 0 becomes 1 and 12 becomes 9. Code
// reading fNoSubgrids directly may still see the uncorrected value.
int TMiscSO::GetNoSubGrids() {
  if (fNoSubgrids <= 0)
    fNoSubgrids = 1;
  else if (fNoSubgrids >= 10)
    fNoSubgrids = 9;
  return fNoSubgrids;
}

void TMiscSO::SetNoSubgrids(int Value) {
  if (Value == fNoSubgrids) return;
  fNoSubgrids = Value <= 0 ? 1 : Value > 9 ? 9 : Value;
}

// The fallback isn't brought into 1..9, so it can be 0 when no line has classes.
int TMiscSO::NoSubGridsOf(TMiscSO* misc) { return misc ? misc->GetNoSubGrids() : NoLinesWithClassesOnGrid(); }

QString TMiscSO::StudentSpareFieldOf(const TMiscSO* misc, int ANumber) {
  if (!misc) return QString();
  switch (ANumber) {
    case 1: return misc->fStudentSpareField1;
    case 2: return misc->fStudentSpareField2;
    case 3: return misc->fStudentSpareField3;
    default: return QString();
  }
}

// Counts the captions in use wherever they stand. A result of 2 may mean fields 1 and 3, so it
// can't serve as the number of the last used field.
int TMiscSO::NoStudentSpareFields() const {
  return int(!fStudentSpareField1.isEmpty()) + int(!fStudentSpareField2.isEmpty()) +
         int(!fStudentSpareField3.isEmpty());
}

bool TMiscSO::IfDuplicateSpareFields() const {
  // An empty first caption ends the check, even if the other two are equal.
  if (fStudentSpareField1.isEmpty()) return false;
  const auto same = [](const QString& a, const QString& b) {
    // Two empty captions don't count as equal; otherwise unused fields would be reported as
    // duplicates.
    return !a.isEmpty() && !b.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
  };
  return same(fStudentSpareField1, fStudentSpareField2) || same(fStudentSpareField1, fStudentSpareField3) ||
         same(fStudentSpareField2, fStudentSpareField3);
}
