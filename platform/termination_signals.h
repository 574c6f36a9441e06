#pragma once
// The requests from outside to end the program (SIGTERM, SIGHUP: a logout, a kill), delivered as a
// signal on the user-interface thread. The signal handler itself only writes a byte into a pipe; all
// the work is done by whoever is connected to Requested.
#include <QObject>

class QSocketNotifier;

namespace Platform {

class TTerminationSignals : public QObject {
  Q_OBJECT
public:
  // One object at a time; it takes the two signals over until it goes.
  explicit TTerminationSignals(QObject* parent = nullptr);
  ~TTerminationSignals() override;

  bool Active() const { return fNotifier != nullptr; }  // false where the system has no such signals

signals:
  void Requested(int signalNumber);

private:
  void Read();

  QSocketNotifier* fNotifier = nullptr;
};

// For tests: the request arrives as the system would send it.
void RaiseTerminationSignal(int signalNumber);
int TerminateSignalNumber();  // SIGTERM, or 0 where there is none
int HangUpSignalNumber();     // SIGHUP, or 0 where there is none

}  // namespace Platform
