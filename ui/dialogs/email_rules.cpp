#include "ui/dialogs/email_rules.h"

#include "core/global_values.h"

namespace {
bool SelectionLeavesMainList = false;
}  // namespace

bool FindIfTaskSelectionDoNotEffectMainList() { return GlobalActiveEmail && SelectionLeavesMainList; }

void SetEmailSelectionLeavesMainList(bool AValue) { SelectionLeavesMainList = AValue; }
