/*
 * Parses the file once in the constructor into a hash of sections, each a hash of keys and texts,
 * from which the read methods answer. Names are trimmed and lower-cased both when stored and when
 * looked up, so the two sides must change together. ReadBool rests on ReadInteger, which parses
 * the text ReadString finds.
 */
#include "platform/ini_file.h"

#include <QFileInfo>
#include <climits>

#include "platform/text_file.h"

namespace {

// Leaves value untouched on failure. The number is read in 64 bits and then range-checked, so
// 99999999999 is refused, not wrapped.
bool ParseInteger(QString text, int& value) {
  text = text.trimmed();
  bool negative = false;
  if (text.startsWith(u'-') || text.startsWith(u'+')) {
    negative = text.startsWith(u'-');
    text.remove(0, 1);
  }
  int base = 10;
  if (text.startsWith(u'$')) {
    base = 16;
    text.remove(0, 1);
  } else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
    base = 16;
    text.remove(0, 2);
  }
  if (text.isEmpty()) return false;
  // Signs and blanks left inside are refused here, since toLongLong would take a second sign, as
  // in "+-5".
  for (const QChar c : text)
    if (!(c.isDigit() || (base == 16 && QStringLiteral("abcdefABCDEF").contains(c))) || c.unicode() > 127)
      return false;
  bool ok = false;
  const qlonglong number = text.toLongLong(&ok, base);
  if (!ok) return false;
  const qlonglong signedNumber = negative ? -number : number;
  if (base == 10 && (signedNumber < INT_MIN || signedNumber > INT_MAX)) return false;
  if (base == 16 && number > 0xFFFFFFFFLL) return false;
  // Hexadecimal covers all 32 bits: "$FFFFFFFF" gives -1, while decimal 4294967295 is refused.
  value = base == 16 ? int(quint32(signedNumber)) : int(signedNumber);
  return true;
}

}  // namespace

TIniFile::TIniFile(const QString& fileName) : fFileName(fileName) {
  const QFileInfo info(fileName);
  const QString found = Platform::FileInFolderIgnoringCase(info.path(), info.fileName());
  // The asked-for name stays and every read gives its default.
  if (found.isEmpty()) return;
  QStringList lines;
  if (!Platform::ReadTextLines(found, Platform::TTextEncoding::Windows1252, lines)) return;
  fFileName = found;
  fExists = true;
  QHash<QString, QString>* section = nullptr;
  for (const QString& raw : lines) {
    const QString line = raw.trimmed();
    if (line.isEmpty() || line.startsWith(u';')) continue;
    if (line.startsWith(u'[')) {
      const qsizetype close = line.indexOf(u']');
      const QString name = line.mid(1, close < 0 ? -1 : close - 1).trimmed().toLower();
      // A repeated header finds the same hash again, so its keys join the earlier ones.
      section = &fSections[name];
      continue;
    }
    const qsizetype equals = line.indexOf(u'=');
    if (!section || equals < 0) continue;
    const QString key = line.left(equals).trimmed().toLower();
    QString value = line.mid(equals + 1).trimmed();
    // The length test keeps a lone quote as it is.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
      value = value.mid(1, value.size() - 2);
    if (!section->contains(key)) section->insert(key, value);
  }
}

bool TIniFile::SectionExists(const QString& section) const {
  return fSections.contains(section.trimmed().toLower());
}

bool TIniFile::ValueExists(const QString& section, const QString& key) const {
  const auto it = fSections.constFind(section.trimmed().toLower());
  return it != fSections.cend() && it->contains(key.trimmed().toLower());
}

QString TIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const {
  const auto it = fSections.constFind(section.trimmed().toLower());
  if (it == fSections.cend()) return defaultValue;
  const auto value = it->constFind(key.trimmed().toLower());
  return value == it->cend() ? defaultValue : *value;
}

int TIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const {
  int value = 0;
  // A missing key reads as empty text, which ParseInteger refuses, so both cases give the default.
  return ParseInteger(ReadString(section, key, QString()), value) ? value : defaultValue;
}

bool TIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const {
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}
