#pragma once
// The program fields of each data kind with their labels, the linking of source columns to them on the
// field page, and the field-name variables the comparison and import routines read through.
#include <QString>
#include <QStringList>

#include "exchange/import/import_unit.h"

#define IMPORT_FIELD_NAMES(X)                                                                                    \
  X(CodeStdnt) X(FamilyNameStdnt) X(FirstNameStdnt) X(PreferredNameStdnt) X(MiddleNameStdnt) X(BOSCodeStdnt)    \
  X(GenderStdnt) X(UnitsToAssignStdnt) X(RollClassStdnt) X(YearLevelStdnt) X(HouseStdnt) X(HomeGroupStdnt)      \
  X(WebChoicesSetStdnt) X(EmailStdnt) X(SpareField1Stdnt) X(SpareField2Stdnt) X(SpareField3Stdnt) X(LockStdnt)  \
  X(CodeOptnRw) X(NameOptnRw) X(BOSCodeOptnRw) X(NoSubGridsOptnRw) X(NoUnitsOptnRw) X(GenderOptnRw)            \
  X(MaxClassSizeOptnRw) X(CorrLinesOptnRw) X(SameStudentsOptnRw) X(SpareFieldOptnRw) X(CodeOptionSbTallies)    \
  X(NoLessonsTallies) X(NoLinesTallies) X(NoTeachersTallies) X(StdntCodePrefs) X(OptnCodePrefs)                  \
  X(OptnSubGridNoPrefs) X(PrefNoPrefs) X(ClassCodePrefs) X(StdntFullNamePrefs) X(StdntCodeCode)                  \
  X(StdntLastNameCode) X(StdntFirstNameCode) X(StdntMiddleNameCode) X(CodeDy) X(NameDy) X(PrdDyNo) X(PrdPrdNo)   \
  X(PrdNme) X(PrdCde) X(PrdLd) X(PrdSiteM) X(PrdDbls) X(PrdTrpls) X(PrdQdrs) X(PrdStartTime) X(PrdFinishTime)    \
  X(PrdIndx) X(NameYD) X(CodeYD) X(SiteNoYD) X(CodeFclty) X(NameFclty) X(LoadLimitFclty) X(CodeFcltyGroups)      \
  X(NameFcltyGroups) X(CodeTchr) X(LastNameTchr) X(FirstNameTchr) X(MiddleNameTchr) X(SalutationTchr)            \
  X(PropLoadTchr) X(DaysUnavailTchr) X(PdsUnavailTchr) X(MaxYDLoadTchr) X(PeriodsOffTchr) X(ConsecPrdsTchr)      \
  X(EmailTchr) X(SpareField1Tchr) X(SpareField2Tchr) X(SpareField3Tchr) X(CodeRm) X(NameRm) X(SeatsRm)          \
  X(NotesRm) X(SiteNoRm) X(CodeYL) X(CodeMtng) X(NameMtng) X(LoadMtng) X(CodeRC) X(NameRC) X(YearLevelRC)        \
  X(CodeClssNm) X(CodeSClssNm) X(NameClssNm) X(NameSClssNm) X(SuffixClssNm) X(FacultyNameClssNm)                 \
  X(BOSClassCodeClssNm) X(BOSCode2ClssNm) X(BOSCode3ClssNm) X(TchrCodeClssNm) X(RmCodeClssNm) X(RollClssClss)   \
  X(GroupClss) X(ClassCodeClss) X(ColourClss) X(ColourFontClss) X(PeriodClss) X(DoublesClss) X(TriplesClss)     \
  X(QuadruplesClss) X(LoadClss) X(TeacherClss) X(FacultyClss) X(RoomClss) X(SiteNoClss) X(RowClss)               \
  X(CodeNonTTDty) X(NameNonTTDty) X(LoadNonTTDty) X(TeacherCodeNonTTDty) X(FacultyGroupFGFclty)                  \
  X(FacultyFGFclty) X(MeetingMtngTchr) X(TeacherMtngTchr) X(FacultyFcltyTchr) X(TeacherFcltyTchr)                \
  X(FacultyFcltyClssNm) X(ClassFcltyClssNm) X(TchrCodeTchrUnavail) X(DayNoTchrUnavail) X(PeriodNoTchrUnavail)    \
  X(ReasonTchrUnavail) X(TypeOfTchrUnavail) X(TMiscSiteMove) X(TMiscTchrLoad) X(TMiscTTNotice) X(TMiscLopsided)  \
  X(TMiscMaxDaySpread) X(TMiscSuccessive2Periods) X(TMiscSuccessive3Periods) X(TMiscPeriodsTeacherOff)           \
  X(TMiscConsecutivePeriods) X(DyNoYDSess) X(PrdNoYDSess) X(SessNoYDSess) X(SessNmYDSess) X(SessCodeYDSess)      \
  X(PrecYDSess) X(AreaCodeYDSess) X(AreaNameYDSess) X(TchrCodeYDSess) X(LoadYDSess) X(TchrUnavailYDSess)         \
  X(DateOfAbsence) X(CodeStdntD) X(AbsencePeriodNo) X(AbsenceExplainedYN) X(AllDayAbsentYN) X(AbsenceCode)

#define IMPORT_DECLARE_FIELD(name) extern QString name;
IMPORT_FIELD_NAMES(IMPORT_DECLARE_FIELD)
#undef IMPORT_DECLARE_FIELD

// Entry n (1 to 19) names the source column linked to field n; entry 0 is not used.
extern QStringList TTFieldNames;
extern int FieldMatchNo;
extern int NoFieldsToMatch;
extern int NoMandatoryFields;
// The data-format choice: 0 one row per pair, 1 a key column and then value columns.
extern int DataFormatIndex;

namespace ImportUnit {

struct TFieldCounts {
  int fields = 0;
  int mandatory = 2;
  int requiredUpTo = 0;  // fields up to this one are labelled "(Required)"; -1 for every field
};
// The counts of the kind in the module, for the data format in force.
TFieldCounts FieldCountsOf(TModule AModule, TInfoType AType, int ADataFormat);
// The label of field n, with its hint ("" for none) and whether it is labelled required.
struct TFieldLabel {
  QString label;
  QString hint;
  bool required = false;
};
TFieldLabel FieldLabelOf(TModule AModule, TInfoType AType, int ADataFormat, int AFieldNo);
// Whether the kind offers the wide layout on the data-format page.
bool HasWideLayout(TInfoType AType);
// The two data-format captions of a kind with the wide layout.
QStringList DataFormatCaptions(TInfoType AType);

}  // namespace ImportUnit

// Starts the linking at field 1 for the current kind.
void SetTTFieldNames();
// Fills the field-name variables for the module, file type and kind in force.
void SetTableFieldsNames();
// The 1-based position of the first column of the source table named exactly so; 0 when none.
int FindFieldColNoFromFieldName(const QString& AName);
bool CheckMandatoryFieldIn(int AFieldNo);
// Empties every field-name variable and the links.
void ClearFieldNames();
// Whether the current kind reads the wide layout with field AFieldNo as its first value column.
bool WideLayoutField(int AFieldNo);
