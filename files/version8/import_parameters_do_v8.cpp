#include "files/version8/import_parameters_do_v8.h"

#include "core/messages.h"

bool ImportParametersDOV8(const QString& /*AFileName*/, const QStringList& /*AKinds*/) {
  ShowInfo(QStringLiteral("Importing from version 8 Dazer Ovurududo files is not available yet."));
  return false;
}
