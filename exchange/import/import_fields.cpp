/*
 * Decides which source column feeds each field of an import. Each field has a global string
 * holding a column name, and the readers and comparisons look the column up by that name. For
 * source formats with known headings SetTableFieldsNames writes fixed names; for others it copies
 * the links the user made, kept in TTFieldNames by 1-based field number. SetTTFieldNames prepares
 * the linking for the kind and layout in force, and SetTableFieldsNames has to run after the links
 * are made and before records are read. FieldsOf ties field numbers to labels and variables, so
 * its order and the numbers in FieldCountsOf and FieldLabelOf must agree.
 */
#include "exchange/import/import_fields.h"

#include <QHash>
#include <vector>

#include "core/project.h"
#include "exchange/import/import_readers.h"
#include "options/model/misc_so.h"
#include "timetable/model/misc_td.h"

// One global string is defined for each name in the list, and ClearFieldNames expands the same
// list, so a field added there is both defined and cleared without further edits.
#define IMPORT_DEFINE_FIELD(name) QString name;
IMPORT_FIELD_NAMES(IMPORT_DEFINE_FIELD)
#undef IMPORT_DEFINE_FIELD

QStringList TTFieldNames;
// Number of the field being linked, counted from 1 to match the slots of TTFieldNames.
int FieldMatchNo = 0;
int NoFieldsToMatch = 0;
// Fields 1 up to this number must be linked; CheckMandatoryFieldIn enforces it.
int NoMandatoryFields = 0;
// Position of the chosen layout in DataFormatCaptions: 0 for one row per item, 1 for the wide
// layout.
int DataFormatIndex = 0;

using namespace ImportUnit;

namespace {

// The label shown for a field and the global that receives its column name. The pointer lets one
// static table serve for writing as well as for labels.
struct TFieldDef {
  const char* label;
  QString* variable;
};

// Without a project the module counts as TD, so field lookups still have a module to go by.
TModule CurrentModule() { return Project ? Project->GetModule() : TD; }

// ANumber 0 means the option's spare field; 1 to 3 mean those of a student or teacher, depending
// on the module.
QString SpareLabel(TModule AModule, int ANumber, const char* ADefault) {
  QString label;
  if (AModule == SO)
    label = ANumber == 0 ? TMiscSO::OptionSpareFieldOf(MiscSO) : TMiscSO::StudentSpareFieldOf(MiscSO, ANumber);
  else if (MiscTD)
    label = ANumber == 1 ? MiscTD->fTeacherSpareField1 : ANumber == 2 ? MiscTD->fTeacherSpareField2
                                                                      : MiscTD->fTeacherSpareField3;
  // The default also steps in when MiscTD is null, since the label is still empty then.
  return label.isEmpty() ? QString::fromLatin1(ADefault) : label;
}

// The linked fields of each kind in linking order; the spare fields are labelled from the open file.
const std::vector<TFieldDef>& FieldsOf(TInfoType AType, int ADataFormat) {
  // Position is meaning here: the entry at index n - 1 is field n. Inserting or moving an entry
  // shifts the numbers that FieldCountsOf, the spare field ranges in FieldLabelOf and the stored
  // links rely on. The last entry of itCoursesTD has a blank label and lies beyond the 13 fields
  // counted for that kind. Some variables serve two kinds, such as NameYD for yard duty areas and
  // for the teachers unavailable for them.
  static const QHash<int, std::vector<TFieldDef>> fields = {
    {itStudentsSO,
     {{"Student Code", &CodeStdnt}, {"Student Family Name", &FamilyNameStdnt}, {"Student First Name", &FirstNameStdnt},
      {"Student Preferred Name", &PreferredNameStdnt}, {"Student Middle Name", &MiddleNameStdnt},
      {"BOS Code", &BOSCodeStdnt}, {"Gender", &GenderStdnt}, {"Units to Assign", &UnitsToAssignStdnt},
      {"Roll Class", &RollClassStdnt}, {"Year Level", &YearLevelStdnt}, {"House", &HouseStdnt},
      {"Home Group", &HomeGroupStdnt}, {"Web Choices", &WebChoicesSetStdnt}, {"Email", &EmailStdnt},
      {"Spare Field 1", &SpareField1Stdnt}, {"Spare Field 2", &SpareField2Stdnt}, {"Spare Field 3", &SpareField3Stdnt}}},
    {itOptionsSO,
     {{"Option Code", &CodeOptnRw}, {"Option Name", &NameOptnRw}, {"BOS Code", &BOSCodeOptnRw},
      {"Number of Sub-Grids", &NoSubGridsOptnRw}, {"Number of Units", &NoUnitsOptnRw}, {"Gender", &GenderOptnRw},
      {"Maximum Class Size", &MaxClassSizeOptnRw}, {"Corresponding Lines", &CorrLinesOptnRw},
      {"Same Students", &SameStudentsOptnRw}, {"Spare Field", &SpareFieldOptnRw}}},
    {itTalliesSO,
     {{"Option Code", &CodeOptionSbTallies}, {"Number of Classes", &NoLessonsTallies},
      {"Number of Grid Lines", &NoLinesTallies}, {"Number of Teachers", &NoTeachersTallies}}},
    {itPreferencesSO,
     {{"Student Code", &StdntCodePrefs}, {"Option Code", &OptnCodePrefs}, {"SubGrid Number", &OptnSubGridNoPrefs},
      {"Preference Number", &PrefNoPrefs}}},
    {itStudentClassesSO, {{"Student Code", &StdntCodePrefs}, {"Class Code", &ClassCodePrefs}}},
    {itStudentCodesSO,
     {{"Student Code", &StdntCodeCode}, {"Student Family Name", &StdntLastNameCode},
      {"Student First Name", &StdntFirstNameCode}, {"Student Middle Name", &StdntMiddleNameCode}}},
    {itDayNamesTD, {{"Day Code", &CodeDy}, {"Day Name", &NameDy}}},
    {itPeriodDetailsTD,
     {{"Day No", &PrdDyNo}, {"Period No", &PrdPrdNo}, {"Period Name", &PrdNme}, {"Period Code", &PrdCde},
      {"Period Load", &PrdLd}, {"Site Move", &PrdSiteM}, {"Doubles", &PrdDbls}, {"Triples", &PrdTrpls},
      {"Quadruples", &PrdQdrs}, {"Period Start Time", &PrdStartTime}, {"Period Finish Time", &PrdFinishTime}}},
    {itYardDutyAreasTD,
     {{"Yard Duty Area Name", &NameYD}, {"Yard Duty Area Code", &CodeYD}, {"Site Number", &SiteNoYD}}},
    {itFacultiesTD, {{"Faculty Code", &CodeFclty}, {"Faculty Name", &NameFclty}, {"Load Limit", &LoadLimitFclty}}},
    {itFacultyGroupsTD, {{"Faculty Group Code", &CodeFcltyGroups}, {"Faculty Group Name", &NameFcltyGroups}}},
    {itTeachersTD,
     {{"Teacher Code", &CodeTchr}, {"Teacher Family Name", &LastNameTchr}, {"Teacher First Name", &FirstNameTchr},
      {"Teacher Middle Name", &MiddleNameTchr}, {"Title", &SalutationTchr}, {"Proposed Load", &PropLoadTchr},
      {"Days Unavailable", &DaysUnavailTchr}, {"Periods Unavailable", &PdsUnavailTchr},
      {"Max Yard Duty Load", &MaxYDLoadTchr}, {"Periods Off", &PeriodsOffTchr},
      {"Consecutive Periods", &ConsecPrdsTchr}, {"Email", &EmailTchr}, {"Spare Field 1", &SpareField1Tchr},
      {"Spare Field 2", &SpareField2Tchr}, {"Spare Field 3", &SpareField3Tchr}}},
    {itRoomsTD,
     {{"Room Code", &CodeRm}, {"Room Name", &NameRm}, {"Room Seats", &SeatsRm}, {"Room Notes", &NotesRm},
      {"Site No", &SiteNoRm}}},
    {itYearLevelsTD, {{"Year Level Code", &CodeYL}}},
    {itMeetingsTD, {{"Meeting Code", &CodeMtng}, {"Meeting Name", &NameMtng}, {"Load", &LoadMtng}}},
    {itRollClassesTD, {{"Roll Class Code", &CodeRC}, {"Roll Class Name", &NameRC}, {"Year Level Code", &YearLevelRC}}},
    {itClassNamesTD,
     {{"Class Code", &CodeClssNm}, {"Subject Code", &CodeSClssNm}, {"Class Name", &NameClssNm},
      {"Subject Name", &NameSClssNm}, {"Class Suffix", &SuffixClssNm}, {"Faculty Name", &FacultyNameClssNm},
      {"BOS Class Code", &BOSClassCodeClssNm}, {"BOS Code 2", &BOSCode2ClssNm}, {"BOS Code 3", &BOSCode3ClssNm},
      {"Teacher Code", &TchrCodeClssNm}, {"Room Code", &RmCodeClssNm}}},
    {itCoursesTD,
     {{"Roll Class Code", &RollClssClss}, {"Group (A,B,C... etc)", &GroupClss}, {"Class Code", &ClassCodeClss},
      {"ColourCode", &ColourClss}, {"Periods", &PeriodClss}, {"Doubles", &DoublesClss}, {"Triples", &TriplesClss},
      {"Quadruples", &QuadruplesClss}, {"Load", &LoadClss}, {"Teacher Code", &TeacherClss},
      {"Faculty", &FacultyClss}, {"Room Code", &RoomClss}, {"Site No", &SiteNoClss}, {"", &RowClss}}},
    {itUnscheduledDutiesTD,
     {{"Duty Code", &CodeNonTTDty}, {"Duty Name", &NameNonTTDty}, {"Duty Load", &LoadNonTTDty},
      {"Teacher Code", &TeacherCodeNonTTDty}}},
    {itFacultyGroupFacultiesTD, {{"Faculty Group", &FacultyGroupFGFclty}, {"Faculty", &FacultyFGFclty}}},
    {itMeetingTeachersTD, {{"Meeting", &MeetingMtngTchr}, {"Teacher Code", &TeacherMtngTchr}}},
    {itFacultyTeachersTD, {{"Faculty", &FacultyFcltyTchr}, {"Teacher Code", &TeacherFcltyTchr}}},
    {itFacultyClassesTD, {{"Faculty", &FacultyFcltyClssNm}, {"Class Code", &ClassFcltyClssNm}}},
    {itTeachersUnavailableTD,
     {{"Teacher Code", &TchrCodeTchrUnavail}, {"Day No", &DayNoTchrUnavail}, {"Period No", &PeriodNoTchrUnavail},
      {"Reason", &ReasonTchrUnavail}, {"Unavailable", &TypeOfTchrUnavail}}},
    {itTeachersUnavailableYardAreasTD, {{"Yard Duty Area Name", &NameYD}, {"Teacher Code", &TchrCodeTchrUnavail}}}};
  // Preferences are the one kind with a table of its own for the wide layout: there is no sub-grid
  // or preference number column to link. The other wide kinds use the same two fields in both
  // layouts.
  static const std::vector<TFieldDef> widePreferences = {{"Student Code", &StdntCodePrefs}, {"Option", &OptnCodePrefs}};
  static const std::vector<TFieldDef> absences = {
    {"Date of Absence", &DateOfAbsence}, {"Student Code", &CodeStdntD}, {"Period No", &AbsencePeriodNo},
    {"Explained", &AbsenceExplainedYN}};
  static const std::vector<TFieldDef> none;
  // In the DOM module the kind is not consulted, so this test has to come before the lookup by
  // kind.
  if (CurrentModule() == DOM) return absences;
  if (AType == itPreferencesSO && ADataFormat == 1) return widePreferences;
  const auto it = fields.constFind(AType);
  // A kind without a table gets an empty list, which leaves SetTableFieldsNames nothing to write
  // and FieldLabelOf a blank label.
  return it == fields.constEnd() ? none : *it;
}

// Writes just the variables named in the list. The others keep whatever an earlier source or link
// left in them until ClearFieldNames empties them.
void SetFixed(std::initializer_list<std::pair<QString*, const char*>> ANames) {
  for (const auto& [variable, name] : ANames) *variable = QString::fromLatin1(name);
}

// The field number is the index itself, as slot 0 is unused. A number past the end, or a list
// emptied by ClearFieldNames, reads as not linked; negative numbers are not caught.
QString Linked(int AFieldNo) { return AFieldNo < TTFieldNames.size() ? TTFieldNames[AFieldNo] : QString(); }

}  // namespace

namespace ImportUnit {

// These six kinds are the ones DataFormatCaptions gives two captions, and the two lists must stay
// in step: a kind captioned but absent here would offer a wide layout that WideLayoutField does
// not recognise.
bool HasWideLayout(TInfoType AType) {
  return AType == itPreferencesSO || AType == itStudentClassesSO || AType == itFacultyGroupFacultiesTD ||
         AType == itMeetingTeachersTD || AType == itFacultyTeachersTD || AType == itFacultyClassesTD;
}

// The order of the captions sets the value of DataFormatIndex, so the wide layout must stay
// second. An empty list means the kind has a single layout.
QStringList DataFormatCaptions(TInfoType AType) {
  switch (AType) {
    case itPreferencesSO: return {"One row per option", "One row per student"};
    case itStudentClassesSO: return {"One row per class", "One row per student"};
    case itFacultyGroupFacultiesTD: return {"One row per faculty", "One row per faculty group"};
    case itMeetingTeachersTD: return {"One row per teacher", "One row per meeting"};
    case itFacultyTeachersTD: return {"One row per teacher", "One row per faculty"};
    case itFacultyClassesTD: return {"One row per class", "One row per faculty"};
    default: return {};
  }
}

// Each triple gives the number of fields to link, how many of them must be linked, and the last
// field labelled as required. The second number goes to CheckMandatoryFieldIn through
// NoMandatoryFields, the third to FieldLabelOf. The first must not exceed the entries FieldsOf
// holds for the kind, or the extra fields would have no label and no variable.
TFieldCounts FieldCountsOf(TModule AModule, TInfoType AType, int ADataFormat) {
  if (AModule == DOM) return {4, 2, 2};
  switch (AType) {
    case itStudentsSO: return {17, 3, 3};
    case itOptionsSO: return {10, 2, 2};
    case itTalliesSO: return {4, 2, 3};
    // The wide layout drops the sub-grid and preference numbers, leaving the 2 fields of
    // widePreferences.
    case itPreferencesSO: return {ADataFormat == 1 ? 2 : 4, 2, 2};
    case itStudentClassesSO: return {2, 2, 5};
    case itStudentCodesSO: return {4, 3, 3};
    case itDayNamesTD: return {2, 1, 1};
    case itPeriodDetailsTD: return {11, 2, 2};
    case itYardDutyAreasTD: return {3, 1, 1};
    case itFacultiesTD: return {3, 2, 2};
    case itFacultyGroupsTD: return {2, 2, 2};
    case itTeachersTD: return {15, 2, 2};
    case itRoomsTD: return {5, 1, 1};
    case itYearLevelsTD: return {1, 1, 1};
    case itMeetingsTD: return {3, 2, 2};
    case itRollClassesTD: return {3, 1, 1};
    case itClassNamesTD: return {11, 1, 1};
    case itCoursesTD: return {13, 3, 3};
    case itUnscheduledDutiesTD: return {4, 2, 2};
    case itFacultyGroupFacultiesTD:
    case itMeetingTeachersTD:
    case itFacultyTeachersTD:
    case itFacultyClassesTD: return {2, 2, 2};
    case itTeachersUnavailableTD: return {5, 3, 3};
    case itTeachersUnavailableYardAreasTD: return {2, 2, 2};
    default: return {-1, 2, -1};  // no linking; the field count stays as it was
  }
}

// FieldsOf goes by the module of the open project while the counts go by AModule, so the caller
// must pass the module in force.
TFieldLabel FieldLabelOf(TModule AModule, TInfoType AType, int ADataFormat, int AFieldNo) {
  TFieldLabel result;
  const auto& fields = FieldsOf(AType, ADataFormat);
  // A number outside the table leaves the label blank.
  if (AFieldNo >= 1 && AFieldNo <= int(fields.size())) result.label = QString::fromLatin1(fields[AFieldNo - 1].label);
  // Spare fields carry the name the open file gives them. Field 16 of a student becomes spare
  // number 16 - 14 = 2, with "Spare Field 2" as the fallback; teachers subtract 12 from 13 to 15
  // in the same way.
  if (AType == itStudentsSO && AFieldNo >= 15 && AFieldNo <= 17)
    result.label = SpareLabel(SO, AFieldNo - 14, fields[AFieldNo - 1].label);
  else if (AType == itOptionsSO && AFieldNo == 10)
    result.label = SpareLabel(SO, 0, "Spare Field");
  else if (AType == itTeachersTD && AFieldNo >= 13 && AFieldNo <= 15)
    result.label = SpareLabel(TD, AFieldNo - 12, fields[AFieldNo - 1].label);
  // In a wide layout the second field covers a run of columns but is linked by its first one,
  // which the hint tells the user. DOM is left out because its second field is the student code.
  if (AFieldNo == 2 && AModule != DOM) {
    if (AType == itPreferencesSO && ADataFormat == 1)
      result.hint = QStringLiteral("(Click first column with Option codes or names)");
    else if (AType == itStudentClassesSO && ADataFormat == 1)
      result.hint = QStringLiteral("(Click first column with class codes)");
    else if (AType == itFacultyGroupFacultiesTD && ADataFormat == 1)
      result.hint = QStringLiteral("(Click first column with Faculty)");
    else if ((AType == itMeetingTeachersTD || AType == itFacultyTeachersTD) && ADataFormat == 1)
      result.hint = QStringLiteral("(Click first column with Teacher codes)");
    else if (AType == itFacultyClassesTD)
      result.hint = QStringLiteral("(Click first column with Class codes)");
  }
  // A negative limit marks every field as required. For rooms the limit is 1, so the code is
  // required and the name, field 2, is not.
  const int upTo = FieldCountsOf(AModule, AType, ADataFormat).requiredUpTo;
  result.required = upTo < 0 || AFieldNo <= upTo;
  return result;
}

}  // namespace ImportUnit

// Starts the linking afresh and discards earlier links. InfoType and DataFormatIndex must be set
// first, since the counts depend on both.
void SetTTFieldNames() {
  const TFieldCounts counts = FieldCountsOf(CurrentModule(), InfoType, DataFormatIndex);
  // A kind without linking returns -1, and the previous count then stays in force.
  if (counts.fields >= 0) NoFieldsToMatch = counts.fields;
  NoMandatoryFields = counts.mandatory;
  // Slot 0 is unused, so 20 slots hold fields 1 to 19, enough for the largest kind, students with
  // 17. A kind with more fields than that needs a longer list.
  TTFieldNames = QStringList(20, QString());
  FieldMatchNo = 1;
}

// Field 1 names the owner of the row, such as the student or meeting; field 2 is the one spread
// over several columns.
bool WideLayoutField(int AFieldNo) {
  return AFieldNo == 2 && DataFormatIndex == 1 && HasWideLayout(InfoType);
}

// Empties the links along with the names. TTFieldNames has no slots afterwards, so SetTTFieldNames
// must run before a new link can be stored by field number. The counts and FieldMatchNo are left
// as they are.
void ClearFieldNames() {
#define IMPORT_CLEAR_FIELD(name) name.clear();
  IMPORT_FIELD_NAMES(IMPORT_CLEAR_FIELD)
#undef IMPORT_CLEAR_FIELD
  TTFieldNames.clear();
}

// Module and file type are tested together, because ftSentralImport occurs under both SO and TD
// with different fields. Each format with fixed headings returns at once; falling through would
// overwrite its names with the user's links, most likely blank ones.
void SetTableFieldsNames() {
  const TModule module = CurrentModule();
  const TFileType type = FileTypeImport;
  // The names must equal the source's headings letter for letter, since
  // FindFieldColNoFromFieldName compares them exactly. The preferred name and the spare fields get
  // no name here, and a CompareField function given a blank name answers true.
  if (module == SO && (type == ftSCSV || type == ftEngageSCSV)) {
    SetFixed({{&CodeStdnt, "StudentCode"}, {&FirstNameStdnt, "FirstName"}, {&MiddleNameStdnt, "MiddleName"},
              {&FamilyNameStdnt, "LastName"}, {&BOSCodeStdnt, "BOSCode"}, {&UnitsToAssignStdnt, "UnitsToAssign"},
              {&GenderStdnt, "Gender"}, {&RollClassStdnt, "RollClass"}, {&YearLevelStdnt, "YearLevel"},
              {&HouseStdnt, "House"}, {&HomeGroupStdnt, "HomeGroup"}, {&WebChoicesSetStdnt, "WCSet"},
              {&EmailStdnt, "Email"}});
    return;
  }
  // The option's spare field is not among the names set for this format.
  if (module == SO && type == ftOCSV) {
    SetFixed({{&CodeOptnRw, "OptionCode"}, {&NameOptnRw, "OptionName"}, {&BOSCodeOptnRw, "BOSCode"},
              {&NoSubGridsOptnRw, "NoSubGrids"}, {&NoUnitsOptnRw, "NoUnits"}, {&GenderOptnRw, "Gender"},
              {&MaxClassSizeOptnRw, "MaxClassSize"}, {&CorrLinesOptnRw, "CorrespondingLines"},
              {&SameStudentsOptnRw, "SameStudents"}});
    return;
  }
  if (module == SO && type == ftPCSV) {
    SetFixed({{&StdntCodePrefs, "StudentCode"}, {&OptnCodePrefs, "OptionCode"}, {&OptnSubGridNoPrefs, "SubGridNo"},
              {&PrefNoPrefs, "PreferenceNo"}});
    return;
  }
  // One file type carries either options or students, so the kind decides. Any kind other than
  // itOptionsSO gets the student names. The headings contain spaces, unlike those of ftSCSV and
  // ftOCSV.
  if (module == SO && type == ftSentralImport) {
    if (InfoType == itOptionsSO)
      SetFixed({{&CodeOptnRw, "Option Code"}, {&NameOptnRw, "Option Name"}, {&BOSCodeOptnRw, "BOS Code"},
                {&NoSubGridsOptnRw, "Number of Sub-Grids"}, {&NoUnitsOptnRw, "Number of Units"},
                {&GenderOptnRw, "Gender"}, {&MaxClassSizeOptnRw, "Maximum Class Size"},
                {&CorrLinesOptnRw, "Corresponding Lines"}, {&SameStudentsOptnRw, "Same Students"}});
    else
      SetFixed({{&CodeStdnt, "Student Code"}, {&FirstNameStdnt, "First Name"}, {&MiddleNameStdnt, "Middle Name"},
                {&FamilyNameStdnt, "Family Name"}, {&BOSCodeStdnt, "BOS Code"},
                {&UnitsToAssignStdnt, "Units To Assign"}, {&GenderStdnt, "Gender"}, {&RollClassStdnt, "Roll Class"},
                {&YearLevelStdnt, "Year Level"}, {&HouseStdnt, "House"}, {&HomeGroupStdnt, "Home Group"},
                {&WebChoicesSetStdnt, "Web Choices"}, {&EmailStdnt, "Email"}});
    return;
  }
  // The same file type serves several kinds, so the names for all of them are set at once whatever
  // InfoType is.
  if (module == SO && type == ftSOF9) {
    // One heading can feed several variables: "Student Code" goes to CodeStdnt, StdntCodePrefs and
    // StdntCodeCode, because each kind reads through its own variable. Changing a heading means
    // changing each of its entries.
    SetFixed({{&FirstNameStdnt, "First Name"}, {&MiddleNameStdnt, "Middle Name"}, {&FamilyNameStdnt, "Family Name"},
              {&PreferredNameStdnt, "Preferred Name"}, {&CodeStdnt, "Student Code"},
              {&UnitsToAssignStdnt, "Units To Assign"}, {&GenderStdnt, "Gender"}, {&RollClassStdnt, "Roll Class"},
              {&YearLevelStdnt, "Year Level"}, {&HouseStdnt, "House"}, {&HomeGroupStdnt, "Home Group"},
              {&WebChoicesSetStdnt, "Web Choices"}, {&BOSCodeStdnt, "BOS Code"}, {&EmailStdnt, "Email"},
              {&LockStdnt, "Lock Lessons"}, {&NameOptnRw, "Option Name"}, {&CodeOptnRw, "Option Code"},
              {&BOSCodeOptnRw, "BOS Code"}, {&NoUnitsOptnRw, "No Units"}, {&NoSubGridsOptnRw, "No Sub-Grids"},
              {&GenderOptnRw, "Gender"}, {&CorrLinesOptnRw, "Corresponding Lines"},
              {&SameStudentsOptnRw, "Same Students"}, {&MaxClassSizeOptnRw, "Max Class Size"},
              {&CodeOptionSbTallies, "Option Code"}, {&NoLinesTallies, "No Lines"},
              {&NoLessonsTallies, "No Lessons"}, {&NoTeachersTallies, "No Teachers"},
              {&StdntFullNamePrefs, "Student Name"}, {&StdntCodePrefs, "Student Code"},
              {&OptnCodePrefs, "Option Code"}, {&PrefNoPrefs, "Preference No"}, {&OptnSubGridNoPrefs, "SubGrid No"},
              {&ClassCodePrefs, "Class Code"}, {&StdntCodeCode, "Student Code"}, {&StdntLastNameCode, "Family Name"},
              {&StdntFirstNameCode, "First Name"}, {&StdntMiddleNameCode, "Middle Name"}});
    // Spare fields have no fixed heading, so their names are obtained separately instead of being
    // listed above.
    SecondFileSpareFieldNames(SpareField1Stdnt, SpareField2Stdnt, SpareField3Stdnt, SpareFieldOptnRw);
    return;
  }
  // ConsecPrdsTchr and the three spare fields get no name from this format.
  if (module == TD && type == ftTCSV) {
    SetFixed({{&CodeTchr, "TeacherCode"}, {&FirstNameTchr, "FirstName"}, {&LastNameTchr, "LastName"},
              {&MiddleNameTchr, "MiddleName"}, {&SalutationTchr, "Title"}, {&PropLoadTchr, "ProposedLoad"},
              {&MaxYDLoadTchr, "MaxYardDutyLoad"}, {&DaysUnavailTchr, "DaysUnavailable"},
              {&PdsUnavailTchr, "PeriodsUnavailable"}, {&PeriodsOffTchr, "PeriodsOff"}, {&EmailTchr, "Email"}});
    return;
  }
  if (module == TD && type == ftRCSV) {
    SetFixed({{&NameRm, "RoomName"}, {&CodeRm, "RoomCode"}, {&SeatsRm, "RoomSeats"}, {&NotesRm, "RoomNotes"},
              {&SiteNoRm, "RoomSiteNo"}});
    return;
  }
  // The same teacher fields as for ftTCSV, but with spaced headings and "Family Name" in place of
  // "LastName", so the two lists cannot be merged.
  if (module == TD && type == ftSentralImport) {
    SetFixed({{&CodeTchr, "Teacher Code"}, {&FirstNameTchr, "First Name"}, {&LastNameTchr, "Family Name"},
              {&MiddleNameTchr, "Middle Name"}, {&SalutationTchr, "Title"}, {&PropLoadTchr, "Proposed Load"},
              {&MaxYDLoadTchr, "Max YardDuty Load"}, {&DaysUnavailTchr, "Days Unavailable"},
              {&PdsUnavailTchr, "Periods Unavailable"}, {&PeriodsOffTchr, "Periods Off"}, {&EmailTchr, "Email"}});
    return;
  }
  // As with ftSOF9, the names for all kinds are set together, here for the whole timetable.
  if (module == TD && type == ftTDF9) {
    // Faculties are not referred to in one way throughout: the members of a faculty group go by
    // "Faculty Code", while a faculty's teachers and classes, the class names and the courses go
    // by "Faculty Name". Code that looks a faculty up has to use the matching key. "Year Level
    // Code" likewise serves both the year levels and the year level of a roll class.
    SetFixed({{&TMiscSiteMove, "Move Between Sites"}, {&TMiscTchrLoad, "Proposed Teacher Load"},
              {&TMiscTTNotice, "Timetable Notice"}, {&TMiscLopsided, "Lopsided"},
              {&TMiscMaxDaySpread, "Max Day Spread"}, {&TMiscSuccessive2Periods, "Successive 2 Periods"},
              {&TMiscSuccessive3Periods, "Successive 3 Periods"}, {&TMiscPeriodsTeacherOff, "Periods Teachers Off"},
              {&TMiscConsecutivePeriods, "Consecutive Periods"}, {&CodeDy, "Day Code"}, {&NameDy, "Day Name"},
              {&PrdDyNo, "Day No"}, {&PrdPrdNo, "Period No"}, {&PrdDbls, "Doubles"}, {&PrdTrpls, "Triples"},
              {&PrdQdrs, "Quadruples"}, {&PrdSiteM, "Site Move"}, {&PrdLd, "Period Load"}, {&PrdNme, "Period Name"},
              {&PrdCde, "Period Code"}, {&PrdIndx, "Period Index"}, {&PrdStartTime, "Period Start Time"},
              {&PrdFinishTime, "Period Finish Time"}, {&NameYD, "Yard Duty Area Name"},
              {&CodeYD, "Yard Duty Area Code"}, {&SiteNoYD, "Site No"}, {&NameFclty, "Faculty Name"},
              {&CodeFclty, "Faculty Code"}, {&NameFcltyGroups, "Faculty Group Name"},
              {&CodeFcltyGroups, "Faculty Group Code"}, {&LoadLimitFclty, "Load Limit"},
              {&FirstNameTchr, "First Name"}, {&LastNameTchr, "Family Name"}, {&CodeTchr, "Teacher Code"},
              {&MiddleNameTchr, "Middle Name"}, {&SalutationTchr, "Title"}, {&PropLoadTchr, "Proposed Load"},
              {&MaxYDLoadTchr, "Max Yard Duty Load"}, {&DaysUnavailTchr, "Days Unavailable"},
              {&PdsUnavailTchr, "Periods Unavailable"}, {&PeriodsOffTchr, "Periods Off"}, {&EmailTchr, "Email"},
              {&NameMtng, "Meeting Name"}, {&CodeMtng, "Meeting Code"}, {&LoadMtng, "Load"},
              {&NameRm, "Room Name"}, {&CodeRm, "Room Code"}, {&SeatsRm, "Room Seats"}, {&NotesRm, "Room Notes"},
              {&SiteNoRm, "Room Site No"}, {&CodeYL, "Year Level Code"}, {&CodeRC, "Roll Class Code"},
              {&NameRC, "Roll Class Name"}, {&YearLevelRC, "Year Level Code"}, {&NameNonTTDty, "Duty Name"},
              {&CodeNonTTDty, "Duty Code"}, {&LoadNonTTDty, "Duty Load"}, {&TeacherCodeNonTTDty, "Teacher Code"},
              {&MeetingMtngTchr, "Meeting Code"}, {&TeacherMtngTchr, "Teacher Code"},
              {&FacultyGroupFGFclty, "Faculty Group Code"}, {&FacultyFGFclty, "Faculty Code"},
              {&FacultyFcltyTchr, "Faculty Name"}, {&TeacherFcltyTchr, "Teacher Code"},
              {&FacultyFcltyClssNm, "Faculty Name"}, {&ClassFcltyClssNm, "Class Code"}, {&CodeClssNm, "Class Code"},
              {&NameClssNm, "Class Name"}, {&CodeSClssNm, "Subject Code"}, {&NameSClssNm, "Subject Name"},
              {&FacultyNameClssNm, "Faculty Name"}, {&BOSClassCodeClssNm, "BOS Class Code"},
              {&BOSCode2ClssNm, "BOS Code 2"}, {&BOSCode3ClssNm, "BOS Code 3"}, {&TchrCodeClssNm, "Teacher Code"},
              {&RmCodeClssNm, "Room Code"}, {&RollClssClss, "Roll Class Code"}, {&ClassCodeClss, "Class Code"},
              {&RoomClss, "Room Code"}, {&TeacherClss, "Teacher Code"}, {&PeriodClss, "Periods"},
              {&GroupClss, "Roll Class Block"}, {&RowClss, "Row No"}, {&SiteNoClss, "Site No"}, {&LoadClss, "Load"},
              {&FacultyClss, "Faculty Name"}, {&DoublesClss, "Doubles"}, {&TriplesClss, "Triples"},
              {&QuadruplesClss, "Quadruples"}, {&ColourClss, "ColourCode"}, {&ColourFontClss, "ColourFont"},
              {&TchrCodeTchrUnavail, "Teacher Code"}, {&DayNoTchrUnavail, "Day No"},
              {&PeriodNoTchrUnavail, "Period No"}, {&ReasonTchrUnavail, "Reason"},
              {&TypeOfTchrUnavail, "Unavailable"}, {&DyNoYDSess, "Day No"}, {&PrdNoYDSess, "Period No"},
              {&SessNoYDSess, "Session No"}, {&SessNmYDSess, "Session Name"}, {&SessCodeYDSess, "Session Code"},
              {&PrecYDSess, "Precedes"}, {&AreaCodeYDSess, "Area Code"}, {&AreaNameYDSess, "Area Name"},
              {&TchrCodeYDSess, "Teacher Code"}, {&LoadYDSess, "Load Fraction"},
              {&TchrUnavailYDSess, "Unavailable"}});
    // The fourth name is the option's spare field in the SO call above. Timetable data has no use
    // for it, so a local string takes it and SpareFieldOptnRw stays untouched.
    QString unused;
    SecondFileSpareFieldNames(SpareField1Tchr, SpareField2Tchr, SpareField3Tchr, unused);
    return;
  }
  // Both file types share one set of headings, and the absence code gets no name from them.
  if (module == DOM && (type == ftDOFX || type == ftDOF9)) {
    SetFixed({{&DateOfAbsence, "DateOf"}, {&CodeStdntD, "Student Code"}, {&AbsencePeriodNo, "Period No"},
              {&AllDayAbsentYN, "All Day"}, {&AbsenceExplainedYN, "Explained"}});
    return;
  }
  // The one branch here that names a column for AbsenceCode.
  if (module == DOM && type == ftDayMap) {
    SetFixed({{&DateOfAbsence, "Date"}, {&CodeStdntD, "StudentCode"}, {&AbsencePeriodNo, "TimetablePeriodID"},
              {&AbsenceCode, "AbsenceCode"}, {&AllDayAbsentYN, "PresentDuringDay"},
              {&AbsenceExplainedYN, "Acknowledged"}});
    return;
  }
  // Linked sources: each field's variable takes its link.
  const auto& fields = FieldsOf(InfoType, DataFormatIndex);
  // Fields not linked are written as blank, which also wipes a name left from an earlier run. If
  // field 3 of rooms is linked to "Seats" and field 4 is not, SeatsRm becomes "Seats" and NotesRm
  // becomes blank, and a CompareField function given NotesRm then treats the notes as equal.
  for (int n = 1; n <= int(fields.size()); ++n) *fields[n - 1].variable = Linked(n);
}

// Answers a 1-based column so that 0 can mean not found; the column of a click in
// DBGrid1ClickResponse is 0-based. Case and blanks count, and the first of two equal headings
// wins.
int FindFieldColNoFromFieldName(const QString& AName) {
  const QStringList names = SourceFieldNames();
  for (int i = 0; i < names.size(); ++i)
    if (names[i] == AName) return i + 1;
  return 0;
}

// Says whether the field has its link, as long as the linking is still among the mandatory fields.
bool CheckMandatoryFieldIn(int AFieldNo) {
  // The test looks at the current field, not at AFieldNo. With 2 mandatory fields, everything
  // passes once FieldMatchNo is 3, while at 1 or 2 the field asked about must be linked.
  if (NoMandatoryFields < FieldMatchNo) return true;
  return !Linked(AFieldNo).isEmpty();
}
