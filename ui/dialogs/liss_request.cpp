/*
 * Holds the installed builder in an atomic pointer, loaded once per call so that test and call
 * agree.
 */
#include "ui/dialogs/liss_request.h"

#include <atomic>

namespace {

std::atomic<QString (*)(int)> gBuilder{nullptr};

}  // namespace

QString CreateXmlRequest(int AMethod) {
  QString (*builder)(int) = gBuilder.load();
  return builder ? builder(AMethod) : QString();
}

void InstallLissRequestBuilder(QString (*ABuilder)(int AMethod)) { gBuilder.store(ABuilder); }
