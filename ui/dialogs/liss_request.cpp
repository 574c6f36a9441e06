#include "ui/dialogs/liss_request.h"

#include <QHash>
#include <QMutex>

namespace {

QMutex& BuildersLock() {
  static QMutex lock;
  return lock;
}

QHash<int, std::function<QString()>>& Builders() {
  static QHash<int, std::function<QString()>> builders;
  return builders;
}

}  // namespace

QString CreateXmlRequest(int APostContent) {
  std::function<QString()> builder;
  {
    QMutexLocker locker(&BuildersLock());
    builder = Builders().value(APostContent);
  }
  return builder ? builder() : QString();
}

void RegisterXmlRequest(int APostContent, std::function<QString()> ABuilder) {
  QMutexLocker locker(&BuildersLock());
  if (ABuilder)
    Builders().insert(APostContent, std::move(ABuilder));
  else
    Builders().remove(APostContent);
}
