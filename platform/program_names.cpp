/*
 * Builds an executable's file name, with the platform's suffix chosen at compile time.
 */
#include "platform/program_names.h"

QString Platform::ExecutableFileName(const QString& ABaseName) {
#ifdef Q_OS_WIN
  return ABaseName + QStringLiteral(".exe");
#else
  return ABaseName;
#endif
}
