/*
 * Runs the Sentral transfer program on a worker thread while a modal window shows its output, then
 * keeps the exit code for the caller. Showing the window is what starts a transfer, so url,
 * schoolId, authcode, dataPath and isImport must be set beforehand. The worker never touches the
 * widgets: its text and exit code reach the window as queued signals. The form owns the thread
 * object and joins it before replacing or destroying it. One form instance is created on first use
 * and reused until it is freed.
 */
#include "exchange/links/harrowgate_form.h"

#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "platform/modal_service.h"
#include "platform/process_runner.h"
#include "platform/program_names.h"
#include "platform/windows1252.h"

namespace {

QString& Folder() {
  static QString folder;
  return folder;
}

std::unique_ptr<THarrowgateF>& Instance() {
  static std::unique_ptr<THarrowgateF> form;
  return form;
}

bool IsBlankOrControl(QChar AChar) { return AChar.unicode() <= 0x20 || AChar.unicode() == 0x7F; }

}  // namespace

QString HarrowgateProgram() {
  const QString folder = Folder().isEmpty() ? QCoreApplication::applicationDirPath() : Folder();
  return QDir(folder).filePath(Platform::ExecutableFileName(QStringLiteral("Harrowgate")));
}

void SetHarrowgateFolder(const QString& AFolder) { Folder() = AFolder; }

// Line breaks inside the chunk stay; only the ends are trimmed. For example, "\r\n fetched\r\n"
// becomes "fetched", and a chunk of blanks alone becomes an empty string, which still adds an
// empty memo line.
QString HarrowgateChunkText(const QByteArray& AChunk) {
  const qsizetype zero = AChunk.indexOf('\0');
  const QString text = Platform::DecodeWindows1252(zero < 0 ? AChunk : AChunk.left(zero));
  qsizetype first = 0, last = text.size();
  while (first < last && IsBlankOrControl(text[first])) ++first;
  while (last > first && IsBlankOrControl(text[last - 1])) --last;
  return text.mid(first, last - first);
}

// The order is fixed: the path is the eighth argument, straight after the direction switch.
QStringList HarrowgateArguments(const THarrowgateF& AForm) {
  return {QStringLiteral("-u"), AForm.url, QStringLiteral("-a"), AForm.authcode, QStringLiteral("-v"), AForm.schoolId,
          AForm.isImport ? QStringLiteral("-i") : QStringLiteral("-e"), AForm.dataPath};
}

TCommsThread::TCommsThread(const QString& AProgram, const QStringList& AArguments, QObject* AParent)
    : QThread(AParent), commandPath(AProgram), arguments(AArguments) {}

void TCommsThread::run() {
  GetDosOutput();
  emit Concluded(exitCode);
}

void TCommsThread::GetDosOutput() {
  // Set first, so that the early return below still reports failure; errorResult then holds the
  // reason.
  exitCode = kHarrowgateUnknownError;
  const Platform::TProcessOutcome outcome =
      Platform::RunProgramStreaming(commandPath, arguments, [this](const QByteArray& AChunk) {
        emit Progress(HarrowgateChunkText(AChunk));
      });
  if (!outcome.started || !outcome.error.isEmpty()) {
    errorResult = outcome.error;
    return;
  }
  exitCode = outcome.exitCode;
}

THarrowgateF::THarrowgateF(QWidget* AParent) : QDialog(AParent) {
  setObjectName(QStringLiteral("HarrowgateF"));
  setWindowTitle(QStringLiteral("Communicating with Sentral..."));
  setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
  setModal(true);
  resize(520, 360);
  auto* layout = new QVBoxLayout(this);
  mmo1 = new QPlainTextEdit(this);
  mmo1->setObjectName(QStringLiteral("mmo1"));
  mmo1->setReadOnly(true);
  mmo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  layout->addWidget(mmo1, 1);
  auto* pnl1 = new QWidget(this);
  pnl1->setObjectName(QStringLiteral("pnl1"));
  auto* buttons = new QHBoxLayout(pnl1);
  buttons->addStretch(1);
  btn1 = new QPushButton(QStringLiteral("&Close"), pnl1);
  btn1->setObjectName(QStringLiteral("btn1"));
  btn1->setEnabled(false);
  buttons->addWidget(btn1);
  layout->addWidget(pnl1);
  connect(btn1, &QPushButton::clicked, this, &THarrowgateF::reject);
}

THarrowgateF::~THarrowgateF() { WaitForThread(); }

// Blocks until the program has ended, because a QThread must not be destroyed while it runs. The
// thread has no parent, so this is where it is deleted.
void THarrowgateF::WaitForThread() {
  if (!commsThread) return;
  commsThread->wait();
  delete commsThread;
  commsThread = nullptr;
}

void THarrowgateF::ImportData(const QString& APath) {
  dataPath = APath;
  isImport = true;
  ModalService::ExecForm(*this);
}

void THarrowgateF::ExportData(const QString& APath) {
  dataPath = APath;
  isImport = false;
  ModalService::ExecForm(*this);
}

void THarrowgateF::showEvent(QShowEvent* AEvent) {
  QDialog::showEvent(AEvent);
  Run();
}

void THarrowgateF::reject() {
  // The window stays until Harrowgate has ended.
  if (commsThread && commsThread->isRunning()) return;
  QDialog::reject();
}

void THarrowgateF::Run() {
  WaitForThread();
  setResult(0);
  mmo1->clear();
  UpdateProgress(QStringLiteral("Preparing connection to Sentral..."));
  btn1->setEnabled(false);
  exitCode = kHarrowgateUnknownError;
  // The thread copies the program path and arguments, so later changes to the form's fields do not
  // affect a transfer under way.
  commsThread = new TCommsThread(HarrowgateProgram(), HarrowgateArguments(*this));
  connect(commsThread, &TCommsThread::Progress, this, &THarrowgateF::UpdateProgress, Qt::QueuedConnection);
  // Both signals are queued to this form, so output emitted before Concluded is shown before the
  // closing line.
  connect(commsThread, &TCommsThread::Concluded, this, [this](int AExitCode) {
    // Concluded is emitted from inside run(), so the thread may still be finishing; without this
    // wait, reject() could see it running and refuse to close.
    commsThread->wait();
    UpdateProgress(QStringLiteral("Communications with Sentral Concluded"));
    FinishTransfer(AExitCode);
  }, Qt::QueuedConnection);
  commsThread->start();
}

void THarrowgateF::UpdateProgress(const QString& AText) { mmo1->appendPlainText(AText); }

void THarrowgateF::FinishTransfer(int AExitCode) {
  exitCode = AExitCode;
  if (AExitCode == kHarrowgateUnknownError) {
    UpdateProgress(QStringLiteral("An unknown error has stopped the sentral "));
    UpdateProgress(commsThread ? commsThread->errorResult : QString());
  }
  btn1->setEnabled(true);
  // Success closes the window once this handler has returned; other codes leave it open for
  // reading. Both ways end in reject(), so callers must judge by exitCode, not the dialog result.
  if (AExitCode == 0) QMetaObject::invokeMethod(this, [this] { reject(); }, Qt::QueuedConnection);
}

QStringList THarrowgateF::MemoLines() const { return mmo1->toPlainText().split(QLatin1Char('\n')); }

THarrowgateF& HarrowgateF() {
  if (!Instance()) Instance() = std::make_unique<THarrowgateF>();
  return *Instance();
}

void FreeHarrowgateF() { Instance().reset(); }
