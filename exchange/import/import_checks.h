#pragma once
// The guards of the wizard that run before any comparison: the records a kind needs in the open file,
// and the checks of a column clicked on the field-linking page.
#include <QString>

// False, after saying which task must record them, when the kind's parent records are missing.
bool CheckPrerequisiteDataExists(const QString& AType);

// The outcome of a column click while a field is being linked.
enum class TColumnClick { Ignored, Unlinked, Linked, Refused };
// Links the clicked column (0-based) to the current field, or unlinks it when it is linked there already.
TColumnClick DBGrid1ClickResponse(int AColumn);
// Whether Next may leave the current field.
bool FieldNextAllowed();
