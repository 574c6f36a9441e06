#pragma once
// Importing parameters into the open daily file from a version-8 daily file (".dofx").
#include <QStringList>

// Reads the chosen kinds (the captions of the import choice) from the version-8 file; false when
// nothing was imported.
bool ImportParametersDOV8(const QString& AFileName, const QStringList& AKinds);
