#pragma once
// The window that runs Harrowgate, the Sentral communications program, on a worker thread and shows its
// output as it comes, one memo line per read.
#include <QDialog>
#include <QStringList>
#include <QThread>

class QPlainTextEdit;
class QPushButton;
class QWidget;

// Exit code kept when Harrowgate could not be run or did not end normally.
inline constexpr int kHarrowgateUnknownError = 10;

class TCommsThread : public QThread {
  Q_OBJECT
public:
  // AProgram is run with AArguments as they stand: no shell, no path search.
  TCommsThread(const QString& AProgram, const QStringList& AArguments, QObject* AParent = nullptr);
  QString commandPath;   // the program run
  QStringList arguments;
  QString errorResult;   // why the program could not be run
  int exitCode = kHarrowgateUnknownError;

signals:
  void Progress(const QString& AText);
  void Concluded(int AExitCode);

protected:
  void run() override;

private:
  void GetDosOutput();
};

class THarrowgateF : public QDialog {
  Q_OBJECT
public:
  explicit THarrowgateF(QWidget* AParent = nullptr);
  ~THarrowgateF() override;

  QString url, schoolId, authcode, dataPath;
  bool isImport = true;
  int exitCode = kHarrowgateUnknownError;
  TCommsThread* commsThread = nullptr;
  QPlainTextEdit* mmo1 = nullptr;
  QPushButton* btn1 = nullptr;

  // Run Harrowgate for an import into the folder APath or an export of the archive APath; return when the
  // window closes, exitCode set.
  void ImportData(const QString& APath);
  void ExportData(const QString& APath);

  void UpdateProgress(const QString& AText);
  void FinishTransfer(int AExitCode);
  QStringList MemoLines() const;

protected:
  void showEvent(QShowEvent* AEvent) override;
  void reject() override;

private:
  void Run();
  void WaitForThread();
};

// Harrowgate's command line for the settings of AForm: "-u" url "-a" code "-v" school, then "-i" folder or
// "-e" archive.
QStringList HarrowgateArguments(const THarrowgateF& AForm);
// The program in our own folder; tests point the folder elsewhere (empty restores it).
QString HarrowgateProgram();
void SetHarrowgateFolder(const QString& AFolder);
// One read of Harrowgate's output as a memo line: ANSI text up to the first zero byte, trimmed of blanks
// and control characters.
QString HarrowgateChunkText(const QByteArray& AChunk);

THarrowgateF& HarrowgateF();
void FreeHarrowgateF();
