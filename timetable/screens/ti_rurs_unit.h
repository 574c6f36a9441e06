#pragma once
// The room usage records task: the records with their members, added, copied, edited, deleted and
// relabelled here; after a change of members it offers the rooms, teachers or class names the
// timetable's classes already combine with them.
#include <QString>

class TRURTD;

// Offers the rooms (ARoomTest) or the teachers or class names that the timetable's classes combine with
// the record's members but the record lacks, and adds them after Yes.
void TestForExtraTeachersClassesAndRooms(TRURTD* ARUR, bool ATeacherType, bool ARoomTest);
// The record number of a grid row: each record takes two rows, from row 1.
int FindRURNo(int ARow);

namespace TIRURsUnit {
void FormatDisplay();
void ButtonsEnabled();
void SetColourLegends();
bool EditApply(int ACol, int ARow, const QString& Value);
bool CheckOnClose();
void EditRUR();
void CopyRUR();
void DeleteRUR();
void DeleteAllRUR();
}  // namespace TIRURsUnit

void InstallRURsUnit();
