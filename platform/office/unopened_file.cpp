/*
 * Asks whether to copy the file, asks for a target, copies, and returns true only after
 * QFile::copy has succeeded; declining either question returns false without a further message.
 */
#include "platform/office/unopened_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/modal_service.h"
#include "platform/save_file_dialog.h"

namespace Platform {

bool OfferCopyOfUnopenedFile(const QString& message, const QString& path) {
  const QString text = message + "\n\nThe file is " + QDir::toNativeSeparators(path) +
                       "\n\nDo you want to save a copy of it elsewhere?";
  if (ModalService::Message(TMsgDlgType::mtInformation, text, mbYes | mbNo, mbNo) != mrYes) return false;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString target = AskSaveFilePath("Save a copy", QDir(documents).filePath(QFileInfo(path).fileName()));
  // An empty target means the dialog was cancelled. The comparison with the source must come
  // before the removal below, which would otherwise delete the very file to be copied.
  if (target.isEmpty() || QFileInfo(target) == QFileInfo(path)) return false;
  // The dialog has asked before a file is replaced.
  if (QFileInfo::exists(target)) QFile::remove(target);
  // QFile::copy refuses to overwrite, hence the removal first.
  if (QFile::copy(path, target)) return true;
  ModalService::Message(TMsgDlgType::mtInformation,
                        "The copy could not be saved as " + QDir::toNativeSeparators(target) + ".", mbOK, mbOK);
  return false;
}

}  // namespace Platform
