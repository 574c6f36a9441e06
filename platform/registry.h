#pragma once
// The per-user settings store, used the way the program uses the Windows registry: keys written as
// "\Software\Marlowick\Kestrane\Settings" holding named values. On Windows QSettings is the registry;
// elsewhere it is a user-only INI file whose names and values are escaped where INI cannot hold them.
#include <QString>
#include <QStringList>
#include <memory>

class QSettings;

class TRegistry {
public:
  TRegistry();
  ~TRegistry();
  TRegistry(const TRegistry&) = delete;
  TRegistry& operator=(const TRegistry&) = delete;

  // Where the INI store lives; tests point it at a temporary folder. Empty restores the default.
  static void SetStoreFolder(const QString& folder);
  static QString StoreFileName();

  // A key starting with "\" is absolute; otherwise it is relative to the open key.
  bool OpenKey(const QString& key, bool canCreate);
  bool OpenKeyReadOnly(const QString& key) { return OpenKey(key, false); }
  void CloseKey();
  QString CurrentPath() const { return fCurrentPath; }

  bool KeyExists(const QString& key) const;
  bool DeleteKey(const QString& key);
  QStringList GetKeyNames() const;

  bool ValueExists(const QString& name) const;
  bool DeleteValue(const QString& name);
  QStringList GetValueNames() const;

  QString ReadString(const QString& name) const;
  void WriteString(const QString& name, const QString& value);
  // Opens key (creating it) and leaves it holding these values and nothing else: what it already holds as
  // it stands is not written again.
  bool WriteKeyAnew(const QString& key, const QList<QPair<QString, QString>>& values);
  int ReadInteger(const QString& name, int defaultValue = 0) const;
  void WriteInteger(const QString& name, int value);
  bool ReadBool(const QString& name, bool defaultValue = false) const;
  void WriteBool(const QString& name, bool value);

  // Writes pending changes to the store now (also done when the object goes). False when the store could
  // not be written; the store then keeps what it held before.
  bool Flush();

  // Escaping of one key or value name for the INI store, and its inverse.
  static QString EncodeName(const QString& name);
  static QString DecodeName(const QString& stored);

private:
  QString AbsolutePath(const QString& key) const;
  QString StoredKey(const QString& name) const;
  QString FoundKey(const QString& name) const;

  std::unique_ptr<QSettings> fSettings;
  QString fCurrentPath;  // "Software/Marlowick/..." with encoded segments; empty when no key is open
  bool fKeyOpen = false;
};
