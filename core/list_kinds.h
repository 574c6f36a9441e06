/*
 * Declares four families of list kinds and the functions that lead from a list type to the other
 * three. A screen holds a TListType and asks for the number, sort kind, name format or word that
 * goes with it; there is no way back, since several types share one result. Zero is the Nil member
 * in each family and stands for "none", which is also the answer for a type outside the
 * enumeration.
 */
#pragma once
// The kinds by which screens name a list: the list type of a picker or selection, the list kind whose
// current item is remembered, the kind whose picker may be sorted and the kind whose name format the
// user chooses, with the fixed maps from list types to the others. The ordinals and member names are
// part of the stored settings: never reorder.
#include <QString>
#include <QtGlobal>

// The kind whose current item is remembered, with ordinals 0 to 61. Not all members are reached
// from a list type: lnDaySO and lnCycleDateDO, for example, have none that leads to them, so a
// search through the map alone does not show whether a member is in use.
enum TListNumber : quint8 {
  lnNil, lnStudentSO, lnOptionRwSO, lnOptionSbSO, lnOptionGrSO, lnLineSO, lnClassSO, lnDaySO, lnRollClassTD,
  lnTeacherTD, lnRoomTD, lnFacultyTD, lnFacultyGroupTD, lnUnscheduledDutyTD, lnClassNameTD, lnMRCGTD,
  lnStudentTD, lnGroupTD, lnClassGroupTD, lnBandTD, lnBandSetTD, lnDayTD, lnPeriodTD, lnYardDutySessionTD,
  lnClassRowTD, lnClassTD, lnMeetingTD, lnRURTD, lnYardDutyAreaTD, lnSameTeacherTD, lnAdjacentAllocationTD,
  lnTeacherFileTD, lnStudentFileTD, lnYearLevelCodes, lnCycleDateDO, lnRollClassDO, lnTeacherDO, lnPeriodDO,
  lnStudentDO, lnEmergencyTeacherDO, lnStudentActivityDO, lnTeacherActivityDO, lnEmergencyTeacherActivityDO,
  lnRoomActivityDO, lnPeriodYardDutySessionDayDO, lnRoomDO, lnTeacherAbsenceReasonsDO,
  lnLessonCancellationReasonsDO, lnRoomAvailabilityReasonsDO, lnReminderNotesDO, lnDayQV, lnPeriodQV,
  lnTeacherQV, lnEmergencyTeacherQAacute, lnStudentQV, lnRoomQV, lnRollClassQV, lnClassNameQV, lnMRCGQV,
  lnUnscheduledDutyQV, lnEmergencyTeacherQV, lnStudentActivityQV
};
// lnEmergencyTeacherQAacute and lnEmergencyTeacherQV are distinct kinds; no map uses the first.

enum TListSort : quint8 {
  // The ordinals run from 0 to 35. The lower-case r in lsroomQV is part of the name and must stay
  // as it is, like the other member names.
  lsNil, lsStudentSO, lsOptionSO, lsLineSO, lsClassSO, lsTeacherSO, lsRoomSO, lsLinesTD, lsRollClassTD,
  lsTeacherTD, lsRoomTD, lsFacultyTD, lsFacultyGroupTD, lsClassNameTD, lsGroupsTD, lsMeetingTD, lsMRCGTD,
  lsUnscheduledDutyTD, lsYardDutyAreaTD, lsStudentTD, lsAbsenceReasonDO, lsCancelReasonDO, lsRollClassDO,
  lsTeacherDO, lsRoomDO, lsCalendarActivityDO, lsClassNameDO, lsRoomAvailabilityReasonDO, lsStudentDO,
  lsTeacherQV, lsEmergencyTeacherQV, lsroomQV, lsClassNameQV, lsStudentQV, lsStudentActivityQV, lsRollClassQV
};

// The ordinals run from 0 to 54. Some members, such as lfPeriodSO and lfMeetingDO, are not the
// format of any list type. The lower-case d in lfFacultyGroupTd belongs to the name.
enum TListNameFormat : quint8 {
  lfNil, lfStudentSO, lfOptionSO, lfLineSO, lfClassSO, lfDaySO, lfPeriodSO, lfTeacherSO, lfRoomSO,
  lfRollClassTD, lfDayTD, lfPeriodTD, lfYardDutySessionTD, lfTeacherTD, lfRoomTD, lfRURTD, lfFacultyTD,
  lfFacultyGroupTd, lfClassNameTD, lfMeetingTD, lfUnscheduledDutyTD, lfYardDutyAreaTD, lfStudentTD,
  lfLinesTD, lfGroupTD, lfStudentDO, lfRollClassDO, lfClassNameDO, lfTeacherDO, lfDayDO, lfYardDutyAreaDO,
  lfRoomDO, lfPeriodDO, lfYardDutySessionDO, lfMeetingDO, lfAbsenceReasonDO, lfCancelReasonDO,
  lfRoomAvailabilityReasonDO, lfCalendarActivityDO, lfDayQV, lfPeriodQV, lfTeacherQV, lfEmergencyTeacherQV,
  lfStudentQV, lfRoomQV, lfRollClassQV, lfClassNameQV, lfYardDutyAreaQV, lfYardDutySessionQV, lfMeetingQV,
  lfUnscheduledDutyQV, lfStudentActivityQV, lfAbsenceReasonQV, lfCancelReasonQV, lfRoomAvailabilityReasonQV
};

// The ordinal is also the row number in the table behind the functions below, so a new member goes
// at the end, with a new row at the end of that table and kListTypeCount raised by one.
enum TListType : quint8 {
  ltNil, ltStudentSO, ltOptionRwSO, ltOptionSbSO, ltOptionGrSO, ltOptionSbSubGridSO, ltLineSO, ltLinesOnGrid,
  ltLineIntegerSO, ltLineTagSO, ltClassSO, ltTeacherSO, ltRoomSO, ltDaySO, ltLinesSubGridOCSO,
  ltStudentAssignSO, ltDayTD, ltPeriodTD, ltColumnTD, ltYearLevelTD, ltRollClassTD, ltFacultyTD,
  ltFacultyTagTD, ltFacultyGroupTD, ltRURTD, ltTeacherTD, ltTeacherFacultyGroupTD, ltTeacherPeriodsOffTD,
  ltTeachersConsecutivePeriodsTD, ltRoomTD, ltClassNameTD, ltMRCGTD, ltRollClassNoBand, ltClassNameFacultyTD,
  ltClassNameSameFacultyTD, ltGroupClassNamesTD, ltSameTeacherFacultyClassesTD, ltGroupTD, ltGroupSLTD,
  ltGroupMultiClassTD, ltFacultyGroupFacultiesTD, ltTeacherFacultiesTD, ltTeacherInFacultyClassTD, ltLinesTD,
  ltAdjacentAllocationTD, ltMeetingTD, ltUnscheduledDutyTD, ltYardDutyAreaTD, ltYardDutyAreaNextTD,
  ltStudentTD, ltBandSetTD, ltRollClassTwoTD, ltTeacherFreeTD, ltRoomSiteNoTD, ltRoomFreeTD,
  ltRoomFreeSeatsTD, ltGroupPeriodsUnavTD, ltTeacherUnavTD, ltTeacherNotUnavTD, ltTeacherPeriodsUnavTD,
  ltMeetingPeriodsUnavTD, ltRoomPeriodsUnavTD, ltRollClassDO, ltRollClassClassNameDO, ltAbsenceReasonDO,
  ltCancelReasonDO, ltRoomAvailabilityReasonDO, ltTeacherDO, ltEmergencyTeacherDO, ltTeacherAndEmergFreeDO,
  ltTeacherAndEmergencyTeacher, ltPeriodYardDutySessionDO, ltPreviousTeacherDO, ltDayDO, ltYardDutyAreaDO,
  ltTeacherActivityDO, ltEmergencyTeacherActivityDO, ltStudentActivityDO, ltRoomActivityDO, ltRoomDO,
  ltRoomFreeDO, ltRoomFreeSeatsDO, ltStudentDO, ltClassStudentsPeriodDO, ltStudentAtActivityDO, ltDayQV,
  ltPeriodQV, ltTeacherQV, ltStudentQV, ltRoomQV, ltRollClassQV, ltClassNameQV, ltFacultyQV,
  ltYardDutyAreaQV, ltEmergencyTeacherQV, ltStudentActivityQV, ltAbsenceReasonQV, ltCancelReasonQV,
  ltRoomAvailabilityReasonQV, ltMeetingQV, ltUnscheduledDutyQV
};

// Each count is the last ordinal plus one, kept by hand: lnStudentActivityQV is 61, so there are
// 62 numbers. A member added without raising its count falls outside arrays and range checks built
// on it.
constexpr int kListNumberCount = 62;
constexpr int kListSortCount = 36;
constexpr int kListNameFormatCount = 55;
// Sizes the table and bounds its lookup: a type at or above this count is treated as ltNil.
constexpr int kListTypeCount = 101;

// These accept any value of the type and answer Nil where there is no counterpart.
TListNumber ListNumberFromListType(TListType AListType);
TListSort ListSortFromListType(TListType AListType);
TListNameFormat GetListFormatFromListType(TListType AListType);
QString ListTypeStr(TListType AListType);  // the singular display word; empty where there is none
