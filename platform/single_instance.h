#pragma once
#include <QObject>
#include <QString>

class QLocalServer;

namespace Platform {

// One running copy per user: the first copy listens; a later copy finds it, asks it to come to the
// front and is told to stop.
class TSingleInstanceGuard : public QObject {
  Q_OBJECT
public:
  explicit TSingleInstanceGuard(const QString& programKey, QObject* parent = nullptr);
  ~TSingleInstanceGuard() override;

  // True when another copy runs (it has been asked to come to the front); false when this is the first.
  bool AnotherCopyRuns();

signals:
  void ActivationRequested();

private:
  QString fServerName;
  QLocalServer* fServer = nullptr;
};

}  // namespace Platform
