/*
 * Keeps named values under backslash-separated keys in a QSettings store. OpenKey turns a key into
 * an encoded path held in fCurrentPath, and the value methods work below that path. Typed reads
 * and writes all pass through ReadString and WriteString, which hold text as a string or, where
 * UTF-8 cannot carry it, as bytes. Changes reach the store at the latest when CloseKey or the
 * destructor flushes.
 */
#include "platform/registry.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Shared by all stores and read when one is constructed, so it must be set before that; an
// existing object keeps its file.
QString gStoreFolder;

const QString kMarkerKey = QStringLiteral(".key");  // makes an empty key exist in the store

// The percent sign introduces an escape, so it must be escaped itself; both slashes would be taken
// for separators. Blanks matter only at the ends of a name. Surrogates are escaped one by one, so
// an unpaired half survives as well.
bool NeedsEscape(QChar c, bool atEdge) {
  const ushort u = c.unicode();
  if (u == '%' || u == '/' || u == '\\' || u < 0x20 || u == 0x7f) return true;
  if (atEdge && (u == ' ' || u == '\t')) return true;
  if (c.isSurrogate()) return true;
  return false;
}

// Text that UTF-8 cannot carry (an unpaired surrogate) is stored as its UTF-16 code units.
bool RoundTripsAsUtf8(const QString& value) {
  // A full pair such as D834 DD1E passes, and its low half is skipped so that it is not taken for
  // an unpaired one. A zero character also sends the text to the byte form.
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    if (c.isHighSurrogate()) {
      if (i + 1 >= value.size() || !value[i + 1].isLowSurrogate()) return false;
      ++i;
    } else if (c.isLowSurrogate() || c.unicode() == 0) {
      return false;
    }
  }
  return true;
}

// Low byte first on every machine: D834 becomes the bytes 34 D8. FromUtf16Bytes relies on this
// order.
QByteArray Utf16Bytes(const QString& value) {
  QByteArray bytes;
  bytes.reserve(value.size() * 2);
  for (QChar c : value) {
    bytes.append(char(c.unicode() & 0xff));
    bytes.append(char(c.unicode() >> 8));
  }
  return bytes;
}

QString FromUtf16Bytes(const QByteArray& bytes) {
  QString value;
  value.reserve(bytes.size() / 2);
  // An odd last byte has no partner and is dropped.
  for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
    value.append(QChar(ushort(uchar(bytes[i]) | (uchar(bytes[i + 1]) << 8))));
  return value;
}

}  // namespace

void TRegistry::SetStoreFolder(const QString& folder) { gStoreFolder = folder; }

QString TRegistry::StoreFileName() {
  QString folder = gStoreFolder;
  if (folder.isEmpty())
    folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Marlowick";
  return QDir(folder).filePath("Kestrane.ini");
}

TRegistry::TRegistry() {
#ifdef Q_OS_WIN
  if (gStoreFolder.isEmpty()) {
    fSettings = std::make_unique<QSettings>("HKEY_CURRENT_USER", QSettings::NativeFormat);
    return;
  }
#endif
  const QString fileName = StoreFileName();
  // Opening a file does not create its folders, so they must exist first.
  QDir().mkpath(QFileInfo(fileName).absolutePath());
  if (!QFile::exists(fileName)) {
    // Created user-only before the first write; later saves keep the permissions.
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly)) file.close();
  }
  // Applied to a file that was already there too, so wider permissions are narrowed each time a
  // store is opened.
  QFile::setPermissions(fileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  fSettings = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
}

// The result is lost here; a caller who must know whether the save worked calls Flush first.
TRegistry::~TRegistry() { Flush(); }

bool TRegistry::Flush() {
  if (!fSettings) return false;
  fSettings->sync();
  return fSettings->status() == QSettings::NoError;
}

// Codes below 0x100 become %XX, others %uXXXX: "a/b" gives "a%2Fb" and " x " gives "%20x%20". A
// name that already looks escaped stays distinct: "%2F" is stored as "%252F" and decodes to "%2F"
// again.
QString TRegistry::EncodeName(const QString& name) {
  QString out;
  out.reserve(name.size());
  for (qsizetype i = 0; i < name.size(); ++i) {
    const QChar c = name[i];
    const bool atEdge = i == 0 || i == name.size() - 1;
    if (!NeedsEscape(c, atEdge))
      out += c;
    else if (c.unicode() < 0x100)
      out += '%' + QString::number(c.unicode(), 16).rightJustified(2, '0').toUpper();
    else
      out += "%u" + QString::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
  }
  return out;
}

QString TRegistry::DecodeName(const QString& stored) {
  QString out;
  out.reserve(stored.size());
  const qsizetype size = stored.size();
  for (qsizetype i = 0; i < size; ++i) {
    const QChar c = stored[i];
    bool ok = false;
    // The six-character form is tried first. A percent sign that starts no complete, valid escape
    // is kept as it stands.
    if (c == '%' && i + 5 < size && stored[i + 1] == 'u') {
      const ushort u = stored.mid(i + 2, 4).toUShort(&ok, 16);
      if (ok) { out += QChar(u); i += 5; continue; }
    }
    if (c == '%' && i + 2 < size) {
      const ushort u = stored.mid(i + 1, 2).toUShort(&ok, 16);
      if (ok) { out += QChar(u); i += 2; continue; }
    }
    out += c;
  }
  return out;
}

// With "Software/Marlowick" open, "Kestrane" gives "Software/Marlowick/Kestrane", while
// "\Kestrane" gives "Kestrane". Empty parts are skipped, so doubled or trailing backslashes do no
// harm, and an empty key means the open one.
QString TRegistry::AbsolutePath(const QString& key) const {
  QString path = key.startsWith('\\') ? QString() : fCurrentPath;
  const QStringList parts = key.split('\\', Qt::SkipEmptyParts);
  for (const QString& part : parts) {
    if (!path.isEmpty()) path += '/';
    path += EncodeName(part);
  }
  return path;
}

// On failure the key opened before stays open. Both path and check are worked out before
// fCurrentPath changes, since a relative key depends on it.
bool TRegistry::OpenKey(const QString& key, bool canCreate) {
  const QString path = AbsolutePath(key);
  if (!canCreate && !KeyExists(key)) return false;
  if (canCreate && !path.isEmpty()) {
    fSettings->beginGroup(path);
    const bool exists = !fSettings->childKeys().isEmpty() || !fSettings->childGroups().isEmpty();
    // QSettings knows a group only by its contents. The marker stays when values are deleted, so a
    // key created here outlives its last value.
    if (!exists) fSettings->setValue(kMarkerKey, QString());
    fSettings->endGroup();
  }
  fCurrentPath = path;
  fKeyOpen = true;
  return true;
}

// Afterwards relative keys start at the root again.
void TRegistry::CloseKey() {
  Flush();
  fCurrentPath.clear();
  fKeyOpen = false;
}

bool TRegistry::KeyExists(const QString& key) const {
  const QString path = AbsolutePath(key);
  if (path.isEmpty()) return true;
  // Each beginGroup needs its endGroup: the other methods pass paths counted from the root, which
  // a group left open would shift.
  fSettings->beginGroup(path);
  const bool exists = !fSettings->childKeys().isEmpty() || !fSettings->childGroups().isEmpty();
  fSettings->endGroup();
  return exists;
}

bool TRegistry::DeleteKey(const QString& key) {
  const QString path = AbsolutePath(key);
  // The root is refused, because QSettings takes the removal of an empty key as the removal of
  // everything.
  if (path.isEmpty() || !KeyExists(key)) return false;
  fSettings->remove(path);
  return true;
}

QStringList TRegistry::GetKeyNames() const {
  QStringList names;
  fSettings->beginGroup(fCurrentPath);
  for (const QString& group : fSettings->childGroups()) names << DecodeName(group);
  fSettings->endGroup();
  return names;
}

QString TRegistry::StoredKey(const QString& name) const {
  const QString encoded = EncodeName(name);
  return fCurrentPath.isEmpty() ? encoded : fCurrentPath + '/' + encoded;
}

// The escaped form first; a name written unescaped (by hand, or by an older store) is read too.
QString TRegistry::FoundKey(const QString& name) const {
  const QString key = StoredKey(name);
  if (fSettings->contains(key)) return key;
  const QString raw = fCurrentPath.isEmpty() ? name : fCurrentPath + '/' + name;
  if (raw != key && !name.isEmpty() && fSettings->contains(raw)) return raw;
  return QString();
}

bool TRegistry::ValueExists(const QString& name) const { return !FoundKey(name).isEmpty(); }

bool TRegistry::DeleteValue(const QString& name) {
  const QString key = FoundKey(name);
  if (key.isEmpty()) return false;
  fSettings->remove(key);
  return true;
}

QStringList TRegistry::GetValueNames() const {
  QStringList names;
  fSettings->beginGroup(fCurrentPath);
  for (const QString& key : fSettings->childKeys())
    if (key != kMarkerKey) names << DecodeName(key);
  fSettings->endGroup();
  return names;
}

QString TRegistry::ReadString(const QString& name) const {
  const QString key = FoundKey(name);
  if (key.isEmpty()) return QString();
  const QVariant value = fSettings->value(key);
  // The stored type tells the two forms apart: WriteString stores bytes only for text that failed
  // RoundTripsAsUtf8.
  if (value.typeId() == QMetaType::QByteArray) return FromUtf16Bytes(value.toByteArray());
  return value.toString();
}

void TRegistry::WriteString(const QString& name, const QString& value) {
  // Written under the escaped name, which FoundKey tries first, so a later read gets this value
  // even beside an unescaped entry.
  const QString key = StoredKey(name);
  const QVariant stored = RoundTripsAsUtf8(value) ? QVariant(value) : QVariant(Utf16Bytes(value));
  // A value written again as it stands leaves the store as it is, so that it is not saved anew.
  if (fSettings->contains(key) && fSettings->value(key) == stored) return;
  fSettings->setValue(key, stored);
}

// Subkeys go with all they hold, then the values not listed; listed ones are left for WriteString
// to compare, since deleting them first would force a save. The key stays open, and the marker,
// which GetValueNames hides, keeps it in being even with an empty list.
bool TRegistry::WriteKeyAnew(const QString& key, const QList<QPair<QString, QString>>& values) {
  if (!OpenKey(key, true)) return false;
  QStringList kept;
  for (const auto& value : values) kept << value.first;
  for (const QString& name : GetKeyNames()) fSettings->remove(StoredKey(name));
  for (const QString& name : GetValueNames())
    if (!kept.contains(name)) DeleteValue(name);
  for (const auto& [name, value] : values) WriteString(name, value);
  return true;
}

// Missing, non-numeric and out-of-range values all give the default; blanks around the number are
// ignored.
int TRegistry::ReadInteger(const QString& name, int defaultValue) const {
  bool ok = false;
  const int value = ReadString(name).trimmed().toInt(&ok);
  return ok ? value : defaultValue;
}

void TRegistry::WriteInteger(const QString& name, int value) { WriteString(name, QString::number(value)); }

// Any number but 0 counts as true. Text that is no number gives the default, as a missing value
// does.
bool TRegistry::ReadBool(const QString& name, bool defaultValue) const {
  if (!ValueExists(name)) return defaultValue;
  return ReadInteger(name, defaultValue ? 1 : 0) != 0;
}

void TRegistry::WriteBool(const QString& name, bool value) { WriteInteger(name, value ? 1 : 0); }
