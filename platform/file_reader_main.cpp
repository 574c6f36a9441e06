// kestrane_file_reader: the helper program that reads the files outside libraries read, in a process of
// its own (platform/reader_helper.h). "access <path>" or "access -" (the database on standard input), and
// "xls <path> [<sheet>]"; what was read goes to standard output, the exit code is 0 when it could be read.
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>

#include "platform/file_reader.h"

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
  QByteArray input;
  if (arguments.size() == 2 && arguments[0] == QLatin1String("access") && arguments[1] == QLatin1String("-")) {
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) return 2;
    input = in.readAll();
  }
  QByteArray bytes;
  const int code = Platform::RunFileReader(arguments, input, bytes);
  if (code == 2) std::fputs("usage: kestrane_file_reader access <path>|- | xls <path> [<sheet>]\n", stderr);
  if (code != 0) return code;
  return WriteAll(bytes) ? 0 : 3;
}
