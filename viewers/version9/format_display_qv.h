#pragma once
// Setting up a viewer display when its task is chosen: the item picker, the header strip's boxes,
// labels and spin edit with their responses, the no-data messages, the tool bar width, the grid's
// line and colour rules and the photo cells.
#include <QString>
#include <QStringList>

#include "core/list_kinds.h"
#include "platform/colors.h"

class TAdvStringGrid;

// The bulletin's sections and the kinds of files to view, as the picker lists them.
extern const QStringList ListBulletinMember;
extern const QStringList ListFileMember;

void InitialiseFormatDisplayOrder();
void FormatDisplayQV();
void QVDisplaysFormatDisplay();
void GRBulletinsFormatDisplay();
void sbButtonsEnabledQV();
void ButtonsEnabled();              // the tool bar wide and the item buttons shown while several items read as checked
void EnableDisableButtons(bool AOn);
void AdjustButtonsWidth(bool AExtend);  // the header's right-hand tool bar: 600 wide, else 300
QString DataAbsentMessageQV();
// The display settings dialog, modal; the shared command then refreshes the display.
void DisplaySettingsQV();
bool ClearToSelect(const QString& AText);

bool DrawRowQV(TAdvStringGrid* AGrid, int ARow);
bool DrawColQV(TAdvStringGrid* AGrid, int ACol);
TColor FontColorQV(TAdvStringGrid* AGrid, int ACol, int ARow, TColor ABrush);
TColor BrushColorQV(TAdvStringGrid* AGrid, int ACol, int ARow, TColor AColour);

// A photo into a cell, centred above its text, the row made high enough; false when the file is not
// a readable JPEG (the cell then keeps its text only).
bool asgInsertImage(TAdvStringGrid* AGrid, const QString& AFileName, int ACol, int AColorSpace, int AScale, int ARow);

// The viewer's responses of the header's check boxes and spin edit.
void ChkOnClickQV(int ABox, bool AChecked);
void Spe1OnChangeQV(const QString& AText);

// Binds the viewer's display routines, grid rules and header responses.
void InstallDisplayQV();
