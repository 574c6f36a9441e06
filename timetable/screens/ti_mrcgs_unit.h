#pragma once
// The multi roll class groups task: its display and buttons, adding an MRCG from the picked class groups
// with the checks of the selection, its teachers and its rooms, editing, relabelling and dissolving, and
// the questions asked again for the MRCGs whose composite classes or shared rooms were refused.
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

class TMRCGTD;

namespace TIMRCGsUnit {

extern bool UpdateGroupList;  // the allocation groups are rebuilt on leaving

void FormatDisplay();
void ButtonsEnabled();
bool EditApply(int ACol, int ARow, const QString& Value);
void OnClose();
void EditGroup();
void DeleteMRCG();
void DeleteAllMRCG();
// Nil ignored; an MRCG is listed once.
void UpdateMRCGCompositeClassListAdd(TMRCGTD* amrcg);
void UpdateMRCGCompositeClassListDelete(TMRCGTD* amrcg);
void UpdateMRCGSharedRoomListAdd(TMRCGTD* amrcg);
void UpdateMRCGSharedRoomListDelete(TMRCGTD* amrcg);
// Asks again about the waiting MRCGs, last first; true when none waits any more.
bool AskAgainMRCGs();

}  // namespace TIMRCGsUnit

void InstallMRCGsUnit();
