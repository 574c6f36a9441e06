// kestrane_file_reader: the helper program that reads the files outside libraries read, in a process of
// its own (platform/reader_helper.h). "access <path>" or "access -" (the database on standard input), and
// "xls <path> [<sheet>]"; what was read goes to standard output, the exit code is 0 when it could be read.
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>

#include "platform/access_database.h"
#include "platform/office/sheet_reader.h"

namespace {

bool WriteAll(const QByteArray& bytes) {
  QFile out;
  if (!out.open(stdout, QIODevice::WriteOnly)) return false;
  return out.write(bytes) == bytes.size() && out.flush();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = app.arguments().mid(1);
  bool ok = false;
  QByteArray bytes;
  if (arguments.size() == 2 && arguments[0] == QLatin1String("access")) {
    if (arguments[1] == QLatin1String("-")) {
      QFile in;
      if (!in.open(stdin, QIODevice::ReadOnly)) return 2;
      QByteArray data = in.readAll();
      bytes = ReadAccessDatabaseForHelper(QString(), &data, &ok);
    } else {
      bytes = ReadAccessDatabaseForHelper(arguments[1], nullptr, &ok);
    }
    if (!ok) return 1;
  } else if ((arguments.size() == 2 || arguments.size() == 3) && arguments[0] == QLatin1String("xls")) {
    const QString sheet = arguments.value(2);
    bytes = Platform::ReadXlsForHelper(arguments[1], arguments.size() == 3 ? &sheet : nullptr, &ok);
  } else {
    std::fputs("usage: kestrane_file_reader access <path>|- | xls <path> [<sheet>]\n", stderr);
    return 2;
  }
  return WriteAll(bytes) ? 0 : 3;
}
