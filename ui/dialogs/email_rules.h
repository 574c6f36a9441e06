#pragma once
// The e-mail form's rules that other parts of the program ask about its item selections.

// Whether the e-mail button pressed for the current task chooses its items without changing the main
// list; the e-mail form then keeps its selection lists written in the name format SLItemIndex.
bool FindIfTaskSelectionDoNotEffectMainList();

// Set by the e-mail form for the button being pressed, cleared when it closes.
void SetEmailSelectionLeavesMainList(bool AValue);
