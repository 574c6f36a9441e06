#include "files/xml/safe_save.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <exception>

#include "core/messages.h"
#include "core/unc_save.h"
#include "files/xml/xml_binding.h"

namespace {

TSafeSaveFault gFault = TSafeSaveFault::None;

TSafeSaveResult Failed(const QString& why) { return TSafeSaveResult{false, why}; }

bool ReadOnlyByItsBits(const QString& fileName) {
  return QFileInfo::exists(fileName) && !(QFile::permissions(fileName) & QFileDevice::WriteOwner);
}

}  // namespace

void SetSafeSaveFault(TSafeSaveFault fault) { gFault = fault; }

TSafeSaveResult SafeSaveDocument(const TXMLDocumentRef& document, const QString& fileName, bool verifyWithUser) {
  if (document.IsNull()) return Failed(QStringLiteral("There is no document to save"));
  return SafeSaveBytes(XMLBinding::Serialise(document), fileName, verifyWithUser);
}

bool SaveDocumentOrShowDenied(const TXMLDocumentRef& document, const QString& fileName, bool verifyWithUser) {
  try {
    if (SafeSaveDocument(document, fileName, verifyWithUser).saved) return true;
  } catch (const std::exception&) {
  }
  ShowInfo(QString::fromUtf8(kSaveAccessDenied));
  return false;
}

TSafeSaveResult SafeSaveBytes(const QByteArray& bytes, const QString& fileName, bool verifyWithUser) {
  const QFileInfo target(fileName);
  if (fileName.isEmpty() || target.isDir()) return Failed(QStringLiteral("\"%1\" is not a file name").arg(fileName));
  if (ReadOnlyByItsBits(fileName)) return Failed(QStringLiteral("\"%1\" is read-only").arg(fileName));

  const bool kept = verifyWithUser || IsUNCOrNetworkPath(target.absolutePath());
  if (kept && !KeepUncFileContent(bytes, fileName))
    return Failed(QStringLiteral("The copy for checking the save of \"%1\" could not be kept").arg(fileName));

  QSaveFile file(fileName);
  file.setDirectWriteFallback(false);  // never write over the target in place
  if (!file.open(QIODevice::WriteOnly)) return Failed(file.errorString());
  if (gFault == TSafeSaveFault::Write) {
    file.write(bytes.left(bytes.size() / 2));
    file.cancelWriting();
  } else if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
  }
  if (!file.commit())  // flushed to disk and renamed over the target
    return Failed(QStringLiteral("\"%1\" could not be written: %2").arg(fileName, file.errorString()));

  QFile written(fileName);
  if (gFault == TSafeSaveFault::ReadBack && written.open(QIODevice::ReadWrite)) {  // the write got lost on its way
    written.resize(written.size() / 2);
    written.close();
  }
  QByteArray back;
  if (written.open(QIODevice::ReadOnly)) back = written.readAll();
  const bool same = back == bytes;
  if (kept) IsUncFileContentSaved(fileName);
  if (!same) return Failed(QStringLiteral("\"%1\" does not hold what was written to it").arg(fileName));
  return TSafeSaveResult{true, QString()};
}
