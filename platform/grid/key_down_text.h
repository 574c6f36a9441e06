#pragma once
// The text of the key the grid view is passing on while its KeyDown event runs (the case a typed letter
// takes); empty for a key without one and outside the event.
#include <QString>

const QString& KeyDownText();
void SetKeyDownText(const QString& AText);
