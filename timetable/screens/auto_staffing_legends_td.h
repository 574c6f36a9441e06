#pragma once
// The legends of the class information under automatic staffing: the flags are kept by the list and
// shown when the legends are set.
void PrepareColoursAutoStaffing(bool AAssigned, bool AProposed, bool ANone);
void SetColoursAutoStaffing();
