#pragma once
// The keyed orders of the timetable lists. Each sorts in place with the standard (not stable) sort:
// records that compare equal keep no defined order. A missing record counts as order number 0.
#include <QList>

#include "timetable/model/owned_list.h"

class TClassGroupTD;
class TClassSO;
class TClassNameTD;
class TClassTD;
class TFacultyTD;
class TGroupTD;
class TMeetingTD;
class TPeriodAllocatedTD;
class TPeriodUnavailableTD;
class TPeriodYardDutySessionTDList;
class TRollClassTD;
class TRoomTD;
class TRURTD;
class TStudentTD;
class TTeacherTD;
class TUnscheduledDutyTD;

// Gives AList the order of AOrder, which holds the list's records in another order, by exchanges; false,
// with the list left as it was, where the list holds a record twice.
bool ReorderDistinct(TBaseNameList& AList, const QList<TBaseName*>& AOrder);

void SortTeacherListOnOrderNo(QList<TTeacherTD*>& AList);
void SortTeacherListOnNameListFormat(QList<TTeacherTD*>& AList);  // ordinal
void SortRoomListOnNameListFormat(QList<TRoomTD*>& AList);        // ordinal
void SortRoomListOnOrderNo(QList<TRoomTD*>& AList);
void SortFacultyListOnOrderNo(QList<TFacultyTD*>& AList);
void SortRURListOnOrderNo(QList<TRURTD*>& AList);
void SortRollClassListOnOrderNo(QList<TRollClassTD*>& AList);
void SortUnscheduledDutiesListOnOrderNo(QList<TUnscheduledDutyTD*>& AList);
void SortMeetingsListOnOrderNo(QList<TMeetingTD*>& AList);
void SortClassNameListOnOrderNo(QList<TClassNameTD*>& AList);
void SortStudentListOnOrderNo(QList<TStudentTD*>& AList);
void SortPeriodUnavailableTDList(TOwnedList<TPeriodUnavailableTD>& AList);
void SortPeriodAllocatedTDList(TOwnedList<TPeriodAllocatedTD>& AList);
// Then numbers the classes 1, 2, 3 ... in the new order.
void SortClassListOnRollClassOrderNoBlockNoAndRowNo(QList<TClassTD*>& AList);
void SortClassListOnRollClassOrderAndClassCode(QList<TClassTD*>& AList);
// File names differing only in case compare equal.
void SortClassSOListOnFileNameRollClassOrderAndClassCode(QList<TClassSO*>& AList);
void SortClassListOnClassNameFormat(QList<TClassTD*>& AList);
void SortClassListOnNoStudentsAndClassNameFormat(QList<TClassTD*>& AList);
void SortClassListOnTeacherNameFormatAndClassNameFormat(QList<TClassTD*>& AList);
// By period; within one period the sessions before it, the period, the sessions after it, each side by
// session number.
void SortPeriodYardDutySessionList(TPeriodYardDutySessionTDList& AList);
void SortClassGroupListOnRollClass(QList<TClassGroupTD*>& AList);
void SortClassGroupListOnBlockNoRollClass(QList<TClassGroupTD*>& AList);
void SortGroupListOnRollClass(QList<TGroupTD*>& AList);
// Groups of an MRCG first, by MRCG; within the same MRCG (or none) by roll class and block.
void SortGroupListOnMRCGRollClassClassGroupBlockNo(QList<TGroupTD*>& AList);
void SortClassGroupListOnMRCGRollClassClassGroupBlockNo(QList<TClassGroupTD*>& AList);
void SortGroupListByClassGroupBlockNo(QList<TGroupTD*>& AList);
