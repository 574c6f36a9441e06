/*
 * Holds the extensions and filter text for each kind of file and runs the open and save dialogs.
 * FileTypeOpenDialog gives its text in the "description|pattern" form that the TFilesF methods
 * accept; RunFileDialog has it converted for Qt and shows the dialog. The methods hand back paths
 * only, and a cancelled dialog gives an empty string or list. One shared TFilesF is created on
 * first use and lives until FreeFilesF.
 */
#include "ui/dialogs/file_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QtGlobal>
#include <iterator>

#include "platform/window_services.h"
#include "platform/modal_service.h"

TFilesF* FilesF = nullptr;

namespace {

// The added extension is empty where a kind mixes student and timetable files, as no single one
// would fit.
struct TKind {
  QStringList accepted;
  QString added;
  QString dialog;
};

// The enumeration value is the row index, so the rows must stay in the order of TFileFilter. The
// table is static because callers receive references into it.
const TKind& KindOf(TFileFilter AFilter) {
  static const TKind kinds[] = {
      {{}, {}, {}},
      {{".sofx"}, ".sofx", "Student Files V8 (*.sofx)|*.sofx|All Files (*.*)|*.*"},
      {{".sof9"}, ".sof9", "Student Files (*.sof9)|*.sof9|All Files (*.*)|*.*"},
      {{".sof9", ".sofx"}, ".sof9",
       "Student Files (*.sof9)|*.sof9|Student Files V8 (*.sofx)|*.sofx|All Files (*.*)|*.*"},
      {{".tdfx"}, ".tdfx", "Timetable Files V8 (*.tdfx)|*.tdfx|All Files (*.*)|*.*"},
      {{".tdf9"}, ".tdf9", "Timetable Files (*.tdf9)|*.tdf9|All Files (*.*)|*.*"},
      {{".tdf9", ".tdfx"}, ".tdf9",
       "Timetable Files (*.tdf9)|*.tdf9|Timetable Files V8 (*.tdfx)|*.tdfx|All Files (*.*)|*.*"},
      {{".sof9", ".sofx", ".tdf9", ".tdfx"}, {},
       "Student Files (*.sof9)|*.sof9|Student Files (*.sofx)|*.sofx|Timetable Files (*.tdf9)|*.tdf9|Timetable Files "
       "(*.tdfx)|*.tdfx|All Files (*.*)|*.*"},
      {{".dof9"}, ".dof9", "Dazer Ovurududo Files (*.dof9)|*.dof9|All Files (*.*)|*.*"},
      {{".dofx"}, ".dofx", "Dazer Ovurududo Files V8 (*.dofx)|*.dofx|All Files (*.*)|*.*"},
      {{".dof9", ".dofx"}, ".dof9", "Dazer Ovurududo Files (*.dof9; *.dofx)|*.dof9; *.dofx"},
      {{".sofx", ".tdfx"}, {},
       "All Files (*.*)|*.*|V8 Files (*.sofx; *.tdfx)|*.sofx; *.tdfx|Student V8 Files (*.sofx)|*.sofx|Timetable V8 "
       "Files (*.tdfx)|*.tdfx"},
  };
  // Out-of-range values are clamped: -1 gives the empty first row, and 12 gives row 11, the last
  // one.
  return kinds[qBound(0, int(AFilter), int(std::size(kinds)) - 1)];
}

// "Description|pattern|..." as Qt's name filters, "Description (pattern pattern)".
QStringList QtNameFilters(const QString& AFilter) {
  // For example "Dazer Ovurududo Files (*.dof9; *.dofx)|*.dof9; *.dofx" becomes "Dazer Ovurududo
  // Files (*.dof9 *.dofx)".
  const QStringList parts = AFilter.split('|');
  QStringList filters;
  // Parts are taken in pairs, so a last description without a pattern is dropped.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    const qsizetype open = description.indexOf('(');
    // The bracketed part is cut off because the patterns are appended in brackets below; otherwise
    // they would appear twice.
    if (open > 0) description = description.left(open).trimmed();
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    // Turning "; " into blanks leaves two in a row, which simplified() folds into one.
    filters << description + " (" + patterns.simplified() + ")";
  }
  return filters;
}

QStringList RunFileDialog(QFileDialog::AcceptMode AMode, QFileDialog::FileMode AFileMode, const QString& AFilter,
                          const QString& ATitle, const QString& AFileName, const QString& AInitialDir) {
  QFileDialog dialog(QApplication::activeWindow(), ATitle);
  // Qt wants this option set before the dialog's other properties are changed.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(AMode);
  dialog.setFileMode(AFileMode);
  // An existing file is accepted without a question, so whether to overwrite it is left to the
  // caller.
  if (AMode == QFileDialog::AcceptSave) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!AFilter.isEmpty()) dialog.setNameFilters(QtNameFilters(AFilter));
  if (!AInitialDir.isEmpty()) dialog.setDirectory(AInitialDir);
  // Comes after the directory, so that a bare file name is taken relative to it.
  if (!AFileName.isEmpty()) dialog.selectFile(AFileName);
  Platform::FitFileDialogColumns(dialog);
  if (ModalService::ExecForm(dialog) != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

}  // namespace

const QStringList& FileFilterExtensions(TFileFilter AFilter) { return KindOf(AFilter).accepted; }
QString FileFilterAddedExtension(TFileFilter AFilter) { return KindOf(AFilter).added; }
QString FileTypeOpenDialog(TFileFilter AFilter) { return KindOf(AFilter).dialog; }

QString TFilesF::OpenDialog(const QString& AFilter, const QString& ATitle, const QString& AFileName,
                            const QString& AInitialDir) {
  const QStringList chosen =
      RunFileDialog(QFileDialog::AcceptOpen, QFileDialog::ExistingFile, AFilter, ATitle, AFileName, AInitialDir);
  return chosen.isEmpty() ? QString() : chosen.first();
}

QStringList TFilesF::OpenDialogMultiSelect(const QString& AFilter, const QString& ATitle, const QString& AFileName,
                                           const QString& AInitialDir) {
  return RunFileDialog(QFileDialog::AcceptOpen, QFileDialog::ExistingFiles, AFilter, ATitle, AFileName, AInitialDir);
}

QString TFilesF::SaveDialog(const QString& AFilter, const QString& ATitle, const QString& AFileName,
                            const QString& AInitialDir) {
  const QStringList chosen =
      RunFileDialog(QFileDialog::AcceptSave, QFileDialog::AnyFile, AFilter, ATitle, AFileName, AInitialDir);
  if (chosen.isEmpty()) return QString();
  QString path = chosen.first();
  // Two spaces become one, but a run of three or four still leaves two.
  path.replace(QLatin1String("  "), QLatin1String(" "));  // QString::replace makes one pass
  return path;
}

// The object stays owned here; callers must not delete it or keep the pointer past FreeFilesF.
TFilesF* GetFilesF() {
  if (!FilesF) FilesF = new TFilesF;
  return FilesF;
}

void FreeFilesF() {
  delete FilesF;
  // Cleared so that a later GetFilesF creates a new object and a second FreeFilesF does nothing.
  FilesF = nullptr;
}
