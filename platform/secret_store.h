#pragma once
// Secrets of the current user (passwords, tokens), kept out of the settings store. They live in the
// operating system's keychain where a secret service runs, otherwise in a file only the user may read
// (mode 0600) beside the settings file. Tests put an in-memory store in place.
#include <QMap>
#include <QString>

namespace SecretStore {

class TBackend {
public:
  virtual ~TBackend() = default;
  virtual bool Read(const QString& AName, QString& AValue) = 0;  // false: no such secret
  virtual bool Write(const QString& AName, const QString& AValue) = 0;
  virtual bool Remove(const QString& AName) = 0;
};

// Null restores the default choice (keychain or user-only file). The store does not own the backend.
void SetBackend(TBackend* ABackend);

// The user-only file used where no keychain is available.
QString FallbackFileName();

}  // namespace SecretStore

// Stores the secret under its name for the current user; an empty value removes it.
bool ProtectString(const QString& AName, const QString& AValue);
// The secret stored under the name; false (and empty text) when there is none.
bool UnprotectString(const QString& AName, QString& AValue);

// Secrets held in memory only, for tests.
class TMemorySecretStore : public SecretStore::TBackend {
public:
  TMemorySecretStore() { SecretStore::SetBackend(this); }
  ~TMemorySecretStore() override { SecretStore::SetBackend(nullptr); }
  TMemorySecretStore(const TMemorySecretStore&) = delete;
  TMemorySecretStore& operator=(const TMemorySecretStore&) = delete;

  bool Read(const QString& AName, QString& AValue) override;
  bool Write(const QString& AName, const QString& AValue) override;
  bool Remove(const QString& AName) override;
  int Count() const { return int(fSecrets.size()); }

private:
  QMap<QString, QString> fSecrets;
};
