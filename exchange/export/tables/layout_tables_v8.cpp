#include "exchange/export/tables/layout_tables_v8.h"

#include "exchange/export/export_unit.h"

bool ExportAllFileTypes(TFileType, const QString&, bool, int) {
  // The version-8 layout tables are not built yet; ExportHTMLFiles joins the exporters with them.
  ExportFailure = QStringLiteral("This export is not available yet.");
  return false;
}
