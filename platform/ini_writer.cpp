#include "platform/ini_writer.h"

#include <QFileInfo>
#include <QSaveFile>

#include "platform/text_file.h"
#include "platform/windows1252.h"

namespace {

// The section named by a header line, lower case; empty for any other line.
QString HeaderName(const QString& ALine) {
  const QString line = ALine.trimmed();
  if (!line.startsWith(u'[')) return QString();
  const qsizetype close = line.indexOf(u']');
  return line.mid(1, close < 0 ? -1 : close - 1).trimmed().toLower();
}

bool IsHeader(const QString& ALine) { return ALine.trimmed().startsWith(u'['); }

// The key of a "key=value" line, lower case; empty for a comment or any other line.
QString KeyName(const QString& ALine) {
  const QString line = ALine.trimmed();
  if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'[')) return QString();
  const qsizetype equals = line.indexOf(u'=');
  return equals < 0 ? QString() : line.left(equals).trimmed().toLower();
}

}  // namespace

TIniWriter::TIniWriter(const QString& fileName) : fFileName(fileName) {
  const QFileInfo info(fileName);
  const QString found = Platform::FileInFolderIgnoringCase(info.path(), info.fileName());
  if (found.isEmpty()) return;
  fFileName = found;
  Platform::ReadTextLines(found, Platform::TTextEncoding::Windows1252, fLines);
}

int TIniWriter::SectionLine(const QString& section) const {
  const QString name = section.trimmed().toLower();
  for (int i = 0; i < fLines.size(); ++i)
    if (IsHeader(fLines[i]) && HeaderName(fLines[i]) == name) return i;
  return -1;
}

int TIniWriter::SectionEnd(int headerLine) const {
  int end = headerLine + 1;
  while (end < fLines.size() && !IsHeader(fLines[end])) ++end;
  return end;
}

void TIniWriter::WriteString(const QString& section, const QString& key, const QString& value) {
  const QString line = key + '=' + value;
  int header = SectionLine(section);
  if (header < 0) {
    if (!fLines.isEmpty() && !fLines.last().trimmed().isEmpty()) fLines << QString();
    fLines << '[' + section + ']' << line;
    return;
  }
  const QString name = key.trimmed().toLower();
  int end = SectionEnd(header);
  int found = -1;
  for (int i = header + 1; i < end; ++i) {
    if (KeyName(fLines[i]) != name) continue;
    if (found < 0) {
      found = i;
      fLines[i] = line;
    } else {
      fLines.removeAt(i--);
      --end;
    }
  }
  if (found >= 0) return;
  // After the section's last key, before the blank lines that part it from the next.
  int at = end;
  while (at > header + 1 && fLines[at - 1].trimmed().isEmpty()) --at;
  fLines.insert(at, line);
}

void TIniWriter::EraseSection(const QString& section) {
  const int first = SectionLine(section);
  if (first < 0) return;
  // The first header keeps its place, so that the keys written next land where the section was.
  const QString name = section.trimmed().toLower();
  int end = SectionEnd(first);
  while (end > first + 1 && fLines[end - 1].trimmed().isEmpty()) --end;
  fLines.erase(fLines.begin() + first + 1, fLines.begin() + end);
  for (int i = first + 1; i < fLines.size();) {
    if (IsHeader(fLines[i]) && HeaderName(fLines[i]) == name) {
      const int repeatEnd = SectionEnd(i);
      fLines.erase(fLines.begin() + i, fLines.begin() + repeatEnd);
    } else {
      ++i;
    }
  }
}

bool TIniWriter::UpdateFile() const {
  QSaveFile file(fFileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QString text;
  for (const QString& line : fLines) text += line + QStringLiteral("\r\n");
  file.write(Platform::EncodeWindows1252(text));
  return file.commit();
}
