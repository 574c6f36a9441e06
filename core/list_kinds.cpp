/*
 * Translates a list type into the three other kinds and a display word through one constant table
 * with a row for each type. The public functions go through MapOf, which picks the row by the
 * ordinal of the type, and each returns one column of it. Nothing is computed or stored at run
 * time, so the answers depend on the argument alone. The columns are independent: a type may have
 * a sort kind but no list number, or a word and nothing else, so a caller must test the very
 * column it needs.
 */
#include "core/list_kinds.h"

namespace {

// One row of the table. The row does not name its type, which is known by position alone, so a new
// list type needs its row at the same place as its enumerator. One row too many does not compile,
// but a missing one does: the rows left over at the end are zeroed and then answer like ltNil, and
// the rows after the gap answer for the wrong type.
struct TListTypeMap {
  // Several types may share a number and with it one remembered item: ltOptionRwSO, ltOptionSbSO,
  // ltOptionGrSO and ltOptionSbSubGridSO all give lnOptionSbSO.
  TListNumber listNumber;
  // Not tied to the suffix of the type: ltRoomSiteNoTD sorts as lsRoomSO although its name format
  // is lfRoomTD.
  TListSort listSort;
  // lfNil where the type has no name format of its own to choose, as for ltColumnTD, which still
  // has a word.
  TListNameFormat nameFormat;
  // Null where the type has no display word. The text must stay Latin-1, as ListTypeStr converts
  // it that way.
  const char* word;
};

// One row per list type, in the order of the enumeration.
const TListTypeMap kListTypeMaps[kListTypeCount] = {
    {lnNil, lsNil, lfNil, nullptr},  // ltNil
    {lnStudentSO, lsStudentSO, lfStudentSO, "Student"},  // ltStudentSO
    {lnOptionSbSO, lsOptionSO, lfOptionSO, "Option"},  // ltOptionRwSO
    {lnOptionSbSO, lsOptionSO, lfOptionSO, "Option"},  // ltOptionSbSO
    {lnOptionSbSO, lsOptionSO, lfOptionSO, "Option"},  // ltOptionGrSO
    {lnOptionSbSO, lsOptionSO, lfOptionSO, "Option"},  // ltOptionSbSubGridSO
    {lnLineSO, lsLineSO, lfLineSO, "Line"},  // ltLineSO
    {lnLineSO, lsLineSO, lfLineSO, "Line"},  // ltLinesOnGrid
    {lnNil, lsNil, lfNil, "Line Numbers"},  // ltLineIntegerSO
    {lnLineSO, lsLineSO, lfLineSO, "Line"},  // ltLineTagSO
    {lnClassSO, lsClassSO, lfClassSO, "Class"},  // ltClassSO
    {lnNil, lsTeacherSO, lfTeacherSO, "Teacher"},  // ltTeacherSO
    {lnNil, lsRoomSO, lfRoomSO, "Room"},  // ltRoomSO
    {lnNil, lsNil, lfDaySO, "Day"},  // ltDaySO
    {lnNil, lsNil, lfLineSO, "Line"},  // ltLinesSubGridOCSO
    {lnStudentSO, lsStudentSO, lfStudentSO, "Student"},  // ltStudentAssignSO
    {lnNil, lsNil, lfDayTD, "Day"},  // ltDayTD
    {lnNil, lsNil, lfPeriodTD, "Period"},  // ltPeriodTD
    {lnNil, lsNil, lfNil, "Column"},  // ltColumnTD
    {lnNil, lsNil, lfNil, "Year Level"},  // ltYearLevelTD
    {lnRollClassTD, lsRollClassTD, lfRollClassTD, "Roll Class"},  // ltRollClassTD
    {lnFacultyTD, lsFacultyTD, lfFacultyTD, "Faculty"},  // ltFacultyTD
    {lnNil, lsFacultyTD, lfFacultyTD, "Faculty"},  // ltFacultyTagTD
    {lnFacultyGroupTD, lsFacultyGroupTD, lfFacultyGroupTd, "Faculty Group"},  // ltFacultyGroupTD
    {lnRURTD, lsNil, lfRURTD, "Room Usage Record"},  // ltRURTD
    {lnTeacherTD, lsTeacherTD, lfTeacherTD, "Teacher"},  // ltTeacherTD
    {lnNil, lsNil, lfTeacherTD, "Teacher"},  // ltTeacherFacultyGroupTD
    {lnTeacherTD, lsTeacherTD, lfTeacherTD, "Teacher"},  // ltTeacherPeriodsOffTD
    {lnTeacherTD, lsTeacherTD, lfTeacherTD, "Teacher"},  // ltTeachersConsecutivePeriodsTD
    {lnRoomTD, lsRoomTD, lfRoomTD, "Room"},  // ltRoomTD
    {lnClassNameTD, lsClassNameTD, lfClassNameTD, "Class"},  // ltClassNameTD
    {lnMRCGTD, lsMRCGTD, lfNil, "Group"},  // ltMRCGTD
    {lnRollClassTD, lsRollClassTD, lfRollClassTD, nullptr},  // ltRollClassNoBand
    {lnClassNameTD, lsClassNameTD, lfClassNameTD, "Class"},  // ltClassNameFacultyTD
    {lnClassNameTD, lsClassNameTD, lfClassNameTD, "Class"},  // ltClassNameSameFacultyTD
    {lnNil, lsNil, lfNil, "Class"},  // ltGroupClassNamesTD
    {lnClassNameTD, lsClassNameTD, lfClassNameTD, "Class"},  // ltSameTeacherFacultyClassesTD
    {lnNil, lsGroupsTD, lfGroupTD, "Group"},  // ltGroupTD
    {lnNil, lsGroupsTD, lfGroupTD, "Group"},  // ltGroupSLTD
    {lnNil, lsGroupsTD, lfGroupTD, "Group"},  // ltGroupMultiClassTD
    {lnFacultyTD, lsFacultyTD, lfFacultyTD, "Faculty"},  // ltFacultyGroupFacultiesTD
    {lnNil, lsNil, lfFacultyTD, "Faculty"},  // ltTeacherFacultiesTD
    {lnNil, lsTeacherTD, lfTeacherTD, "Teacher"},  // ltTeacherInFacultyClassTD
    {lnNil, lsLinesTD, lfLinesTD, "Line"},  // ltLinesTD
    {lnNil, lsNil, lfNil, "Group"},  // ltAdjacentAllocationTD
    {lnMeetingTD, lsMeetingTD, lfMeetingTD, "Meeting"},  // ltMeetingTD
    {lnUnscheduledDutyTD, lsUnscheduledDutyTD, lfUnscheduledDutyTD, "Unscheduled Duty"},  // ltUnscheduledDutyTD
    {lnYardDutyAreaTD, lsYardDutyAreaTD, lfYardDutyAreaTD, "Yard Duty Area"},  // ltYardDutyAreaTD
    {lnYardDutyAreaTD, lsYardDutyAreaTD, lfYardDutyAreaTD, nullptr},  // ltYardDutyAreaNextTD
    {lnStudentTD, lsStudentTD, lfStudentTD, "Student"},  // ltStudentTD
    {lnNil, lsNil, lfNil, nullptr},  // ltBandSetTD
    {lnRollClassTD, lsRollClassTD, lfRollClassTD, "Roll Class"},  // ltRollClassTwoTD
    {lnTeacherTD, lsTeacherTD, lfTeacherTD, "Teacher"},  // ltTeacherFreeTD
    {lnNil, lsRoomSO, lfRoomTD, "Room"},  // ltRoomSiteNoTD
    {lnRoomTD, lsRoomTD, lfRoomTD, "Room"},  // ltRoomFreeTD
    {lnRoomTD, lsRoomTD, lfRoomTD, nullptr},  // ltRoomFreeSeatsTD
    {lnNil, lsNil, lfPeriodTD, nullptr},  // ltGroupPeriodsUnavTD
    {lnTeacherTD, lsTeacherTD, lfTeacherTD, nullptr},  // ltTeacherUnavTD
    {lnTeacherTD, lsTeacherTD, lfTeacherTD, nullptr},  // ltTeacherNotUnavTD
    {lnNil, lsNil, lfPeriodTD, nullptr},  // ltTeacherPeriodsUnavTD
    {lnNil, lsNil, lfNil, nullptr},  // ltMeetingPeriodsUnavTD
    {lnNil, lsNil, lfNil, nullptr},  // ltRoomPeriodsUnavTD
    {lnRollClassDO, lsRollClassDO, lfRollClassDO, "Roll Class"},  // ltRollClassDO
    {lnNil, lsClassNameDO, lfClassNameDO, nullptr},  // ltRollClassClassNameDO
    {lnNil, lsAbsenceReasonDO, lfAbsenceReasonDO, "Absence Reason"},  // ltAbsenceReasonDO
    {lnNil, lsCancelReasonDO, lfCancelReasonDO, "Lesson Cancellation Reason"},  // ltCancelReasonDO
    {lnNil, lsRoomAvailabilityReasonDO, lfRoomAvailabilityReasonDO, "Room Availability Reason"},  // ltRoomAvailabilityReasonDO
    {lnTeacherDO, lsTeacherDO, lfTeacherDO, "Teacher"},  // ltTeacherDO
    {lnTeacherDO, lsTeacherDO, lfTeacherDO, "Emergency Teacher"},  // ltEmergencyTeacherDO
    {lnTeacherDO, lsTeacherDO, lfTeacherDO, "Teacher"},  // ltTeacherAndEmergFreeDO
    {lnNil, lsNil, lfTeacherDO, nullptr},  // ltTeacherAndEmergencyTeacher
    {lnNil, lsNil, lfNil, "Period and Yard Duty Sessions"},  // ltPeriodYardDutySessionDO
    {lnTeacherDO, lsTeacherDO, lfTeacherDO, "Teacher"},  // ltPreviousTeacherDO
    {lnNil, lsNil, lfDayDO, nullptr},  // ltDayDO
    {lnNil, lsNil, lfYardDutyAreaDO, nullptr},  // ltYardDutyAreaDO
    {lnTeacherActivityDO, lsCalendarActivityDO, lfCalendarActivityDO, "Teacher Activity"},  // ltTeacherActivityDO
    {lnEmergencyTeacherActivityDO, lsCalendarActivityDO, lfCalendarActivityDO, "Emergency Teacher Activity"},  // ltEmergencyTeacherActivityDO
    {lnStudentActivityDO, lsCalendarActivityDO, lfCalendarActivityDO, "Student Activity"},  // ltStudentActivityDO
    {lnRoomActivityDO, lsCalendarActivityDO, lfCalendarActivityDO, "Room Activity"},  // ltRoomActivityDO
    {lnRoomDO, lsRoomDO, lfRoomDO, "Room"},  // ltRoomDO
    {lnRoomDO, lsRoomDO, lfRoomDO, nullptr},  // ltRoomFreeDO
    {lnNil, lsRoomDO, lfRoomDO, "Room"},  // ltRoomFreeSeatsDO
    {lnStudentDO, lsStudentDO, lfStudentDO, "Student"},  // ltStudentDO
    {lnNil, lsNil, lfNil, nullptr},  // ltClassStudentsPeriodDO
    {lnNil, lsStudentDO, lfStudentDO, nullptr},  // ltStudentAtActivityDO
    {lnDayQV, lsNil, lfDayQV, "Day"},  // ltDayQV
    {lnPeriodQV, lsNil, lfPeriodQV, "Period"},  // ltPeriodQV
    {lnTeacherQV, lsTeacherQV, lfTeacherQV, "Teacher"},  // ltTeacherQV
    {lnStudentQV, lsStudentQV, lfStudentQV, "Student"},  // ltStudentQV
    {lnRoomQV, lsroomQV, lfRoomQV, "Room"},  // ltRoomQV
    {lnRollClassQV, lsRollClassQV, lfRollClassQV, "Roll Class"},  // ltRollClassQV
    {lnClassNameQV, lsClassNameQV, lfClassNameQV, "Class"},  // ltClassNameQV
    {lnNil, lsNil, lfNil, "Faculty"},  // ltFacultyQV
    {lnNil, lsNil, lfYardDutyAreaQV, nullptr},  // ltYardDutyAreaQV
    {lnNil, lsEmergencyTeacherQV, lfEmergencyTeacherQV, "Emergency Teacher"},  // ltEmergencyTeacherQV
    {lnStudentActivityQV, lsStudentActivityQV, lfStudentActivityQV, "Student Activity"},  // ltStudentActivityQV
    {lnNil, lsNil, lfAbsenceReasonQV, "Absence Reason"},  // ltAbsenceReasonQV
    {lnNil, lsNil, lfCancelReasonQV, "Lesson Cancellation Reason"},  // ltCancelReasonQV
    {lnNil, lsNil, lfRoomAvailabilityReasonQV, "Room Availability Reason"},  // ltRoomAvailabilityReasonQV
    {lnNil, lsNil, lfMeetingQV, nullptr},  // ltMeetingQV
    {lnNil, lsNil, lfUnscheduledDutyQV, nullptr},  // ltUnscheduledDutyQV
};

// Finds the row of a type and is the one place where the table is indexed. The reference points
// into constant static data, so it stays valid for the whole run.
const TListTypeMap& MapOf(TListType AListType) {
  // A quint8 can hold values up to 255 while the table ends at row 100, so a number beyond the
  // enumeration, such as 150 from a cast, is answered with the ltNil row: lnNil, lsNil, lfNil and
  // no word. The type is unsigned, so no test for a negative value is needed.
  return kListTypeMaps[AListType < kListTypeCount ? AListType : ltNil];
}

}  // namespace

// lnNil means that no current item is remembered for the type. That does not make the type
// unknown: ltTeacherSO gives lnNil here and still has lsTeacherSO and lfTeacherSO.
TListNumber ListNumberFromListType(TListType AListType) { return MapOf(AListType).listNumber; }
// lsNil means that the picker of the type has no sort kind. The four activity types of the DO
// group share lsCalendarActivityDO, though each has a list number of its own.
TListSort ListSortFromListType(TListType AListType) { return MapOf(AListType).listSort; }
// Types that show the same sort of item share a format, so a change to lfTeacherTD reaches
// ltTeacherTD, ltTeacherFreeTD, ltTeacherUnavTD and others at once.
TListNameFormat GetListFormatFromListType(TListType AListType) { return MapOf(AListType).nameFormat; }

QString ListTypeStr(TListType AListType) {
  const char* word = MapOf(AListType).word;
  // The null test gives types without a word an empty string, so a caller building a sentence
  // around the word must allow for that. Different types may give the same word: ltTeacherSO and
  // ltTeacherQV are both "Teacher", so the word cannot serve as a key.
  return word ? QString::fromLatin1(word) : QString();
}
