/*
 * Keeps what a fake transport is handed in a shared log under one lock, so that a test can read it
 * while the run's own thread is sending.
 */
#include "output/email/mail_transport.h"

QList<TFakeMailLog::TSent> TFakeMailLog::Sent() const {
  std::lock_guard<std::mutex> guard(fLock);
  return fSent;
}

int TFakeMailLog::Attempts() const {
  std::lock_guard<std::mutex> guard(fLock);
  return fAttempts;
}

bool TFakeMailTransport::Send(const TMailEnvelope& AEnvelope, const QByteArray& AMessage, QString& AError) {
  std::lock_guard<std::mutex> guard(fLog->fLock);
  ++fLog->fAttempts;
  // With fRefuseFrom 2, attempt 1 is kept and attempt 2 and later ones fail; 0 refuses none.
  if (fLog->fRefuseFrom > 0 && fLog->fAttempts >= fLog->fRefuseFrom) {
    AError = fLog->fReason;
    return false;
  }
  fLog->fSent.append({AEnvelope, AMessage});
  return true;
}

void TFakeMailTransport::RefuseFrom(int ANumber, const QString& AReason) {
  std::lock_guard<std::mutex> guard(fLog->fLock);
  fLog->fRefuseFrom = ANumber;
  fLog->fReason = AReason;
}
