/*
 * Holds one on/off switch per student detail and answers, for a detail named by its enumerator,
 * whether it is to be shown. The switches start off, so a fresh settings object shows none of the
 * details until some are turned on.
 */
#pragma once
// The switches of a module's display settings that choose which student details are shown.

enum class TStudentDetail {
  Code, BOSCode, Gender, RollClass, YearLevel, House, HomeGroup, WebChoices, SpareField1, SpareField2, SpareField3
};

struct TStudentDisplaySettings {
  bool fShowStudentCode = false;
  bool fShowStudentBOSCode = false;
  bool fShowStudentGender = false;
  bool fShowStudentRollClass = false;
  bool fShowStudentYearLevel = false;
  bool fShowStudentHouse = false;
  bool fShowStudentHomeGroup = false;
  bool fShowStudentWebChoices = false;
  bool fShowStudentSpareField1 = false;
  bool fShowStudentSpareField2 = false;
  bool fShowStudentSpareField3 = false;

  bool ShowStudentDetail(TStudentDetail detail) const {
    switch (detail) {
      case TStudentDetail::Code: return fShowStudentCode;
      case TStudentDetail::BOSCode: return fShowStudentBOSCode;
      case TStudentDetail::Gender: return fShowStudentGender;
      case TStudentDetail::RollClass: return fShowStudentRollClass;
      case TStudentDetail::YearLevel: return fShowStudentYearLevel;
      case TStudentDetail::House: return fShowStudentHouse;
      case TStudentDetail::HomeGroup: return fShowStudentHomeGroup;
      case TStudentDetail::WebChoices: return fShowStudentWebChoices;
      case TStudentDetail::SpareField1: return fShowStudentSpareField1;
      case TStudentDetail::SpareField2: return fShowStudentSpareField2;
      case TStudentDetail::SpareField3: return fShowStudentSpareField3;
    }
    // Each enumerator returns in the switch above, so this is reached only by a value outside
    // them. A new enumerator needs its own field and case; without the case its detail stays
    // hidden.
    return false;
  }
};
