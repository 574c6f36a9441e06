/*
 * Puts named secrets into one backend, picked when first needed and then kept for the life of the
 * process. The free functions ProtectString and UnprotectString ask Current() for it: a backend
 * installed through SetBackend wins, then the keychain if a trial read gets an answer, else a file
 * of encoded lines. The file backend holds nothing between calls, so a change reads the whole
 * file, alters the map and writes it all back.
 */
#include "platform/secret_store.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QSettings>
#include <memory>
#include <qt6keychain/keychain.h>

#include "platform/registry.h"

namespace SecretStore {
namespace {

const char* const kService = "Marlowick Kestrane";

// The keychain through QtKeychain; each job runs to its end before the call returns.
class TKeychainBackend : public TBackend {
public:
  // True when the keychain answers at all (a missing entry is an answer).
  bool Probe() {
    QKeychain::ReadPasswordJob job(kService);
    // The job lives on the stack, so QtKeychain must not delete it when it finishes; the same
    // holds for the jobs below.
    job.setAutoDelete(false);
    job.setKey("probe");
    Run(job);
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
  }
  bool Read(const QString& AName, QString& AValue) override {
    QKeychain::ReadPasswordJob job(kService);
    job.setAutoDelete(false);
    job.setKey(AName);
    Run(job);
    if (job.error() != QKeychain::NoError) return false;
    AValue = job.textData();
    return true;
  }
  bool Write(const QString& AName, const QString& AValue) override {
    QKeychain::WritePasswordJob job(kService);
    job.setAutoDelete(false);
    job.setKey(AName);
    job.setTextData(AValue);
    Run(job);
    return job.error() == QKeychain::NoError;
  }
  bool Remove(const QString& AName) override {
    QKeychain::DeletePasswordJob job(kService);
    job.setAutoDelete(false);
    job.setKey(AName);
    Run(job);
    return job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound;
  }

private:
  // Turns the asynchronous job into a blocking call. The connection is made before the start so
  // that the finish cannot be missed. The local loop also delivers the thread's other events
  // meanwhile, so other handlers may run before a read or write returns.
  static void Run(QKeychain::Job& job) {
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
  }
};

// A file readable by the user alone, apart from the settings file.
class TFileBackend : public TBackend {
public:
  bool Read(const QString& AName, QString& AValue) override {
    const QMap<QString, QString> secrets = Load();
    if (!secrets.contains(AName)) return false;
    AValue = secrets.value(AName);
    return true;
  }
  bool Write(const QString& AName, const QString& AValue) override {
    QMap<QString, QString> secrets = Load();
    secrets.insert(AName, AValue);
    return Save(secrets);
  }
  bool Remove(const QString& AName) override {
    QMap<QString, QString> secrets = Load();
    // Removing a name that is not there succeeds without touching the file, as the keychain
    // backend also counts a missing entry as removed.
    if (!secrets.remove(AName)) return true;
    return Save(secrets);
  }

private:
  // One line per secret: the name and the value, each percent-encoded, joined by "=".
  static QMap<QString, QString> Load() {
    QMap<QString, QString> secrets;
    QFile file(FallbackFileName());
    if (!file.open(QIODevice::ReadOnly)) return secrets;
    for (const QByteArray& line : file.readAll().split('\n')) {
      // Percent-encoding leaves no "=" or line break in a name or value, so the first "=" is the
      // separator: name "a b" with value "p=w" is the line "a%20b=p%3Dw". Lines without a name,
      // such as the empty piece after the last line break, are skipped.
      const int at = line.indexOf('=');
      if (at <= 0) continue;
      secrets.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(line.left(at))),
                     QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(at + 1))));
    }
    return secrets;
  }
  static bool Save(const QMap<QString, QString>& secrets) {
    QDir().mkpath(QFileInfo(FallbackFileName()).absolutePath());
    QSaveFile file(FallbackFileName());
    if (!file.open(QIODevice::WriteOnly)) return false;
    // Narrowed before the first secret is written, so that none goes into the file under the
    // permissions it was opened with.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (auto it = secrets.cbegin(); it != secrets.cend(); ++it)
      file.write(it.key().toUtf8().toPercentEncoding() + '=' + it.value().toUtf8().toPercentEncoding() + '\n');
    // QSaveFile writes to a temporary file and replaces the old one only here; after a failed
    // write commit fails and the earlier secrets stay.
    if (!file.commit()) return false;
    return QFile::setPermissions(FallbackFileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
};

TBackend*& Installed() {
  static TBackend* backend = nullptr;
  return backend;
}

// A secret service can only answer on a session bus; without one the keychain is not asked at all.
bool SessionBusExpected() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
  return true;
#else
  return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
#endif
}

TBackend* Current() {
  // Checked on each call and before the cached choice, so a backend can be installed or taken away
  // at any time; the default choice made earlier is then used again.
  if (Installed()) return Installed();
  static std::unique_ptr<TBackend> chosen;
  if (!chosen) {
    auto keychain = std::make_unique<TKeychainBackend>();
    if (SessionBusExpected() && keychain->Probe())
      chosen = std::move(keychain);
    else
      chosen = std::make_unique<TFileBackend>();
  }
  return chosen.get();
}

}  // namespace

void SetBackend(TBackend* ABackend) { Installed() = ABackend; }

QString FallbackFileName() {
  return QFileInfo(TRegistry::StoreFileName()).absolutePath() + "/secrets.dat";
}

}  // namespace SecretStore

bool ProtectString(const QString& AName, const QString& AValue) {
  SecretStore::TBackend* backend = SecretStore::Current();
  return AValue.isEmpty() ? backend->Remove(AName) : backend->Write(AName, AValue);
}

bool UnprotectString(const QString& AName, QString& AValue) {
  // Cleared before and after a failed read, so the caller gets neither its old text nor anything a
  // backend left behind.
  AValue.clear();
  if (SecretStore::Current()->Read(AName, AValue)) return true;
  AValue.clear();
  return false;
}

bool TMemorySecretStore::Read(const QString& AName, QString& AValue) {
  if (!fSecrets.contains(AName)) return false;
  AValue = fSecrets.value(AName);
  return true;
}

bool TMemorySecretStore::Write(const QString& AName, const QString& AValue) {
  fSecrets.insert(AName, AValue);
  return true;
}

bool TMemorySecretStore::Remove(const QString& AName) {
  fSecrets.remove(AName);
  return true;
}
