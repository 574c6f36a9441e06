#pragma once
// The program's button pictures by resource name ("Save", "Print", "Plus" ...), compared without regard
// to case. A name without a picture gives an empty icon.
#include <QIcon>
#include <QString>

QIcon ProgramGlyph(const QString& AName);
bool HasProgramGlyph(const QString& AName);
