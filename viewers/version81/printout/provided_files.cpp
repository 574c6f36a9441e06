/*
 * Lists the files of one kind in the project's data folder, lets the user pick one in the shared
 * name picker and opens it with the associated program. The kind is judged by the extension alone.
 * Workbooks and Word documents are opened as temporary copies, PDF files in place. When no program
 * takes the file, the user is offered a copy of the original.
 */
#include "viewers/version81/printout/provided_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/file_services.h"
#include "platform/modal_service.h"
#include "platform/office/temporary_copy.h"
#include "platform/office/unopened_file.h"
#include "platform/process_runner.h"
#include "platform/save_file_dialog.h"
#include "viewers/version81/data/viewer_messages.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/ui/display_connections.h"
#include "viewers/version81/ui/home_page.h"
#include "viewers/version81/ui/item_widgets.h"
#include "viewers/version81/ui/name_picker.h"
#include "viewers/version81/viewer_project.h"

namespace corvelle {
namespace {

const char* NoneMessage(TProvidedFileKind kind) {
  switch (kind) {
    case TProvidedFileKind::Excel: return "There are no Excel files to view.";
    case TProvidedFileKind::Word: return "There are no Word files to view.";
    default: return "There are no PDF files to view.";
  }
}

// The original stays as it is: its program gets a copy of its own to work on.
void OpenCopy(const QString& path, const char* missingProgram) {
  const QString copy = Platform::TemporaryCopy(path);
  // A failed copy and a failed opening end in the same offer, which is given the original's path.
  if (copy.isEmpty() || !Platform::OpenWithAssociatedProgram(copy))
    Platform::OfferCopyOfUnopenedFile(QString::fromLatin1(missingProgram), path);
}

}  // namespace

bool ProvidedFileKindOf(const QString& fileName, TProvidedFileKind& kind) {
  if (Platform::FileHasExtension(fileName, {".xls", ".xlsx"}))
    kind = TProvidedFileKind::Excel;
  else if (Platform::FileHasExtension(fileName, {".doc", ".docx"}))
    kind = TProvidedFileKind::Word;
  else if (Platform::FileHasExtension(fileName, {".pdf"}))
    kind = TProvidedFileKind::Pdf;
  else
    return false;
  return true;
}

void ViewProvidedFiles(TProvidedFileKind kind) {
  if (!GNamePickF) return;
  // The picker is shared, so names left by an earlier use are cleared first.
  TSimpleCombo& list = *GNamePickF->cbNamePick;
  list.Clear();
  const QString folder = PrjctG->FolderQVData();
  QStringList names;
  for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
    TProvidedFileKind found;
    // ProvidedFileKindOf sets its result only when it returns true, so the order of this condition
    // keeps an unset value from being read.
    if (ProvidedFileKindOf(name, found) && found == kind) names << name;
  }
  if (names.isEmpty()) {
    ShowInformation(QString::fromLatin1(NoneMessage(kind)));
    return;
  }
  for (const QString& name : names) list.Add(name);
  if (ModalService::ExecForm(*GNamePickF) != mrOk) return;
  if (AHomePageQVF) AHomePageQVF->update();
  // Only a listed name is opened; text typed into the box names no document.
  const int index = list.ItemIndex();
  const QString chosen = index >= 0 ? list.Item(index) : list.EditText();
  // The comparison is exact, including letter case: typing "X.PDF" does not open a listed "x.pdf".
  if (!names.contains(chosen)) return;
  const QString path = QDir(folder).filePath(chosen);
  // The file may have been removed or renamed while the picker was open.
  if (!QFileInfo(path).isFile()) return;
  switch (kind) {
    case TProvidedFileKind::Excel: OpenExcelDocument(path); break;
    case TProvidedFileKind::Word: OpenWordDocument(path); break;
    case TProvidedFileKind::Pdf: OpenPdfDocument(path); break;
  }
}

void OpenExcelDocument(const QString& path) { OpenCopy(path, "You require Excel to use this feature."); }

void OpenWordDocument(const QString& path) { OpenCopy(path, "You require Word to use this feature."); }

void OpenPdfDocument(const QString& path) {
  if (!Platform::OpenWithAssociatedProgram(path))
    Platform::OfferCopyOfUnopenedFile("You require an Acrobat Reader to use this feature.", path);
}

}  // namespace corvelle
