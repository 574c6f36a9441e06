#pragma once
#include <QString>

namespace Platform {
// A new GUID text: 38 characters, braces, upper-case hexadecimal in groups of 8-4-4-4-12.
QString NewGuidText();
bool IsGuidText(const QString& text);
}  // namespace Platform
