#pragma once
// The export wizard's remembered settings under the user's Settings key, per module.
#include <QString>

#include "core/task_names.h"

struct TExportPageSettings {
  QString Caption;                     // the kind chosen last
  QString Delimiter = QStringLiteral("CSVDelimited");
  bool ShowFieldNames = true;
  bool IncludeReminders = false;       // DO
};

// Reads the module's settings; also sets the connection values, the dates and ExportOptions.
TExportPageSettings ReadExportSettings(TModule AModule);
// Writes them with the connection values; in TD the caption is also the quick-export text.
void WriteExportSettings(TModule AModule, const TExportPageSettings& ASettings);

// "CSVDelimited", "TabDelimited", "Delimited(|)" and the Delimiter group's index; -1 for another text.
int DelimiterIndex(const QString& AText);
QString DelimiterText(int AIndex);
