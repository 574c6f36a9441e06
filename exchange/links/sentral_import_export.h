#pragma once
// The Sentral exchange through Harrowgate: the import fetches the school's data into a temporary folder of
// ours and unpacks the CSV of the import kind; the export packs the staff-viewer files of the export
// folder into an archive there and hands it to Harrowgate.
#include <QString>
#include <QStringList>
#include <functional>

// The wizard entry: reads the connection from the import (AImport) or export wizard's Sentral page, stores
// it, runs the exchange and enables the wizard's Next button with the result. ACloseWizard closes the
// export wizard after a finished export.
bool SentralImportExport(bool AImport, const std::function<void()>& ACloseWizard = {});

// Fetch and unpack: true when ImportFile is ready (ImportFolder is the download folder).
bool SentralImport();
// Outcomes are reported to the user; always true.
bool SentralExport(const QString& AServerURL, const QString& AAuthenticationCode, const QString& ASchoolID,
                   const std::function<void()>& ACloseWizard = {});

// The existing files of the open module's export list, full paths, from AFolder.
QStringList FindExportFile(const QString& AFolder);
// Copies the listed files that exist into AFolder (created when missing), overwriting; throws
// std::runtime_error when a copy fails.
void CopyExportsToArchiveDirectory(const QStringList& APaths, const QString& AFolder);

// The download folder of the last import, removed with everything in it (the wizard closes).
QString SentralDownloadFolder();
void DiscardSentralDownload();
