/*
 * Checks the argument count and the first word, then hands the work to the matching reader and
 * turns its result into an exit code.
 */
#include "platform/file_reader.h"

#include "platform/access_database.h"
#include "platform/office/sheet_reader.h"

namespace Platform {

int RunFileReader(const QStringList& AArguments, const QByteArray& AInput, QByteArray& AOutput) {
  AOutput.clear();
  bool ok = false;
  if (AArguments.size() == 2 && AArguments[0] == QLatin1String("access")) {
    if (AArguments[1] == QLatin1String("-")) {
      QByteArray data = AInput;
      AOutput = ReadAccessDatabaseForHelper(QString(), &data, &ok);
    } else {
      AOutput = ReadAccessDatabaseForHelper(AArguments[1], nullptr, &ok);
    }
    return ok ? 0 : 1;
  }
  if ((AArguments.size() == 2 || AArguments.size() == 3) && AArguments[0] == QLatin1String("xls")) {
    const QString sheet = AArguments.value(2);
    // A null pointer means no sheet was named, which an empty string could not tell apart from an
    // empty name.
    AOutput = ReadXlsForHelper(AArguments[1], AArguments.size() == 3 ? &sheet : nullptr, &ok);
    return 0;  // the stream tells whether the workbook was read
  }
  return 2;
}

}  // namespace Platform
