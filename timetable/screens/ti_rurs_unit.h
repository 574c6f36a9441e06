#pragma once
// The room usage records task's routines that the add dialog calls.
class TRURTD;

// Offers the rooms (ARoomTest) or the teachers or class names that the timetable's classes combine with
// the record's members but the record lacks, and adds them after Yes.
void TestForExtraTeachersClassesAndRooms(TRURTD* ARUR, bool ATeacherType, bool ARoomTest);
// The record number of a grid row: each record takes two rows, from row 1.
int FindRURNo(int ARow);
