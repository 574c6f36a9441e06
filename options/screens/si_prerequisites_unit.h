#pragma once
// The prerequisite tasks: linking earlier options files, viewing their options, giving an option up to
// three prerequisites combined by "and" and "or", and the students who lack them. Grids carry the option's
// order number in column 0; the add-prerequisites grid has the prerequisites text in column 2 and the
// number of students without them in column 3.
#include <QList>
#include <QString>

#include "platform/colors.h"

class TOptionSbPrereq;

namespace SIPrerequisitesUnit {

extern int NumSelections;  // prerequisites asked for; 0 after the number dialog was cancelled
extern int NumSelType;     // their combination
// The prerequisites chosen while the selection dialog is open; null otherwise.
extern QList<TOptionSbPrereq*>* ATempList;

void FormatDisplay();
void ButtonsEnabled();
void sgClick(int ACol, int ARow);
// The prerequisite files some option's prerequisites come from that are neither the open file nor linked.
QStringList UnlinkedPrerequisiteFiles();

void LinkFile();
void RemoveLink();
void AddPrerequisite();
void DeletePrerequisite();

// The number dialog for the cursor row's option; false after Cancel.
bool GetPrereqNumberAndType();
// The selection dialog's events.
void SelectPrerequisite(int ACol, int ARow);
void ClearSelections();
bool CheckSelectionsMade();
TColor SelectBrushColor(int ACol, int ARow, TColor AColour);

}  // namespace SIPrerequisitesUnit

// Binds the tasks' routines and buttons.
void InstallPrerequisitesUnit();
