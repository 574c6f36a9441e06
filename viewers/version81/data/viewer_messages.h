#pragma once
// The viewer's three small dialogs, shown through the modal service.
#include <QString>

namespace corvelle {

void ShowInformation(const QString& text);  // nothing for an empty text; never throws
bool AskYesNo(const QString& text);          // Yes is the default button

// A text of acceptable length (a positive limit: 1..limit characters; otherwise 0..|limit|, 0 meaning
// no maximum), trimmed and left in InputTextValue(); false on Cancel.
bool InputText(const QString& caption, const QString& prompt, const QString& initial, int limit);
const QString& InputTextValue();
void ClearInputTextValue();

}  // namespace corvelle
