#pragma once
// The header strip's selection labels: up to three labels, each bound to a list kind, showing how many
// of its items the displays include; a click opens the include and exclude dialog for that kind.
#include "core/list_kinds.h"

class QLabel;

extern TListType Selected1ListType, Selected2ListType, Selected3ListType;
extern bool lblSelected1Changed;  // the selection behind label 1 changed since the label was made

// Creates selection label 1, 2 or 3 bound to the list kind, with the kind's selection text.
QLabel* lblSelected1(TListType AListType);
QLabel* lblSelected2(TListType AListType);
QLabel* lblSelected3(TListType AListType);
// Rewrites the text of the label bound to the list kind (labels 1, 2, then 3); nothing for ltNil.
void lblSelectedCaption(TListType AListType);
bool IsHeaderSelectionKind(TListType AListType);
// Whether label 1's selection changed; first makes the first included item of label 1's kind current
// under the list number when its current item is no longer included.
bool IflblSelected1Changed(TListNumber AListNumber);

void lblSelected1OnClick();
void lblSelected2OnClick();
void lblSelected3OnClick();
