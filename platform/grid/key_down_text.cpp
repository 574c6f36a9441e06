/*
 * Keeps one shared text that each call of the setter replaces.
 */
#include "platform/grid/key_down_text.h"

namespace {
QString Text;
}

const QString& KeyDownText() { return Text; }
void SetKeyDownText(const QString& AText) { Text = AText; }
