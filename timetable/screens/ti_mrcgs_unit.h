#pragma once
// The multi roll class groups task's routines that the add dialog calls: adding an MRCG from the picked
// class groups, with the checks of the selection, its teachers and its rooms.
#include <QList>
#include <QString>
#include <QStringList>

class TClassGroupTD;

// True when added at the 0-based position APosition.
bool AddMRCGItem(const QStringList& sl, const QString& ANameLable, const QString& ACodeLabel, int APosition);
// The class groups of the picked texts ("roll class code" blank "block"), sorted; empty when refused.
// AAdd chooses the ending of the messages ("created." or " changed.").
QList<TClassGroupTD*> CheckSelection(const QStringList& sl, bool AAdd);
// 1 all accepted, 0 some refused, -1 cancelled.
int CheckMRCGTeachers(const QList<TClassGroupTD*>& AList);
int CheckMRCGRooms(const QList<TClassGroupTD*>& AList);
