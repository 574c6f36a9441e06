#pragma once
// Helpers of the configured-export tests: a settings store that cannot be written for a while, and the
// store's file read back through a second store, as another run of the program would read it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "platform/registry.h"
#include "testing/test_environment.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

// While it lives no file may be written to, so the store's next write fails and
// the file keeps what it held. Works for every user, root included.
class TStoreWriteFailure {
public:
  TStoreWriteFailure() {
#ifdef Q_OS_UNIX
    getrlimit(RLIMIT_FSIZE, &fOld);
    fOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = fOld;
    limit.rlim_cur = 0;
    fActive = setrlimit(RLIMIT_FSIZE, &limit) == 0;
#endif
  }
  ~TStoreWriteFailure() {
#ifdef Q_OS_UNIX
    setrlimit(RLIMIT_FSIZE, &fOld);
    std::signal(SIGXFSZ, fOldHandler);
#endif
  }
  bool Active() const { return fActive; }

private:
  bool fActive = false;
#ifdef Q_OS_UNIX
  rlimit fOld{};
  void (*fOldHandler)(int) = SIG_DFL;
#endif
};

// Runs ARead against a copy of the store as it is on disk now, then goes back to the store.
inline void WithCopyOfStore(const std::function<void()>& ARead) {
  const QString original = QFileInfo(TRegistry::StoreFileName()).absolutePath();
  const QString copy = TestEnvironment::NewTempFolder();
  ASSERT_TRUE(QFile::copy(TRegistry::StoreFileName(), QDir(copy).filePath(QFileInfo(TRegistry::StoreFileName()).fileName())));
  TRegistry::SetStoreFolder(copy);
  ARead();
  TRegistry::SetStoreFolder(original);
}
