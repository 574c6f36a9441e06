#include "exchange/publish/sentral_import_export.h"

#include "exchange/export/export_unit.h"

bool SentralImportExport(bool AImport) {
  ExportHooks().NotAvailableYet(AImport ? QStringLiteral("Sentral import") : QStringLiteral("Sentral export"));
  return false;
}
