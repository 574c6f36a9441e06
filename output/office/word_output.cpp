/*
 * Writes the print dialog's content as a .docx and opens it. WordConnect is the way in: it settles
 * saveFile and SchoolName, creates the document and hands it to WordBulletin for the daily
 * bulletin or to WordMemo otherwise, then passes the result to ShowDocument. The WordOutput
 * variables carry state between these steps, so they must be set before a writer runs. Fonts,
 * orientation and footer come from the open print form, and the code has a fallback where there is
 * none.
 */
#include "output/office/word_output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include "core/global_values.h"
#include "core/messages.h"
#include "core/progress.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "daily/model/reg_d.h"
#include "output/print/bulletins.h"
#include "output/print/print_entry.h"
#include "output/print/print_form.h"
#include "platform/docx/docx_document.h"
#include "platform/file_services.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "platform/office/temporary_copy.h"
#include "platform/process_runner.h"
#include "platform/radio_group.h"
#include "platform/save_file_dialog.h"

namespace WordOutput {
QString SchoolName;
QString Filename;
bool saveFile = false;
}  // namespace WordOutput

using namespace WordOutput;

namespace {

constexpr char kExtension[] = ".docx";

// The dialog's font n: 1 school name, 2 table heading, 3 table.
Platform::TDocxFont SetFontWord(int AFontNo) {
  Platform::TDocxFont font;
  TPrintF* form = PrintF;
  if (!form) return font;
  const QLabel* label = AFontNo == 1 ? form->lblSchoolFont : AFontNo == 2 ? form->lblHeadingFont : form->lblMainFont;
  const QColor colour = AFontNo == 1 ? form->SchoolColour : AFontNo == 2 ? form->HeadingColour : form->MainColour;
  const QFont& f = label->font();
  font.Name = f.family();
  // Qt gives -1 as the point size of a font set in pixels; 10 stands in for it.
  font.Size = f.pointSize() > 0 ? f.pointSize() : 10;
  font.Bold = f.bold();
  font.Italic = f.italic();
  font.Strike = f.strikeOut();
  font.Underline = f.underline();
  font.Colour = colour;
  return font;
}

bool Landscape() { return PrintF && PrintF->rgPageOrientation->ItemIndex() == 1; }

QString QVDataFolder() {
  const QString folder = RegCore ? RegCore->GetQVDataFolder().trimmed() : QString();
  // The placeholder text counts as no folder. WordConnect then skips its save question and
  // saveFile stays false, so no path is built on an empty folder.
  return folder == QLatin1String("No path specified") ? QString() : folder;
}

QString InFolder(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

// The first "name(n).docx" not in use when the file is; otherwise the file is removed.
QString FreeFileName(const QString& path) {
  if (!Platform::IsFileInUse(path)) {
    QFile::remove(path);
    return path;
  }
  // Cuts the extension by length without looking at it, so the path must end in ".docx". If
  // Monday.docx is in use, the first name tried is Monday(1).docx.
  const QString stem = path.left(path.size() - int(qstrlen(kExtension)));
  for (int n = 1;; ++n) {
    const QString numbered = stem + '(' + QString::number(n) + ')' + kExtension;
    if (!Platform::IsFileInUse(numbered)) {
      // A numbered file that is no longer in use is removed and its name taken again.
      QFile::remove(numbered);
      return numbered;
    }
  }
}

// Shows the document: the saved file, or an unsaved copy the program removes at its end.
bool ShowDocument(const Platform::TDocxDocument& doc, const QString& saved, const QString& name) {
  QString path = saved;
  if (path.isEmpty()) {
    path = Platform::TemporaryFilePath(name + kExtension);
    QString error;
    if (path.isEmpty() || !doc.Save(path, &error)) {
      ShowError(QStringLiteral("The Word document could not be written: ") + error);
      return false;
    }
  }
  if (Platform::OpenWithAssociatedProgram(path)) return true;
  // Nothing shows it: an unsaved copy is kept where the message says.
  if (saved.isEmpty()) path = Platform::KeepTemporaryFile(path);
  // The path shown is the one KeepTemporaryFile returned, so the call has to come before the
  // message.
  ShowInfo(QStringLiteral("You require Word to use this feature.") + QLatin1Char('\n') + path);
  return false;
}

}  // namespace

// The caller puts its own condition on the line's position into ok. The prefix is matched with its
// case, and a setting of 0 turns the breaks off.
bool FindIfNewpage(bool ok, const QString& line) {
  if (!ok || !Project || Project->GetModule() != DOM || Project->GetTaskDO() != DRTeacherChanges) return false;
  const TRegD* reg = RegD();
  return reg && reg->fDRTeacherChangesNewPage > 0 && line.startsWith(QLatin1String("Teacher: "));
}

void WordMemo(Platform::TDocxDocument& doc) {
  const Platform::TDocxFont school = SetFontWord(1), heading = SetFontWord(2), table = SetFontWord(3);
  const QString title = GetTableTitle(true).trimmed();
  const auto headings = [&] {
    doc.AddParagraph(SchoolName, school);
    doc.AddParagraph(title, heading);
  };
  doc.SetParagraphSpacing(0, 0);
  headings();
  // A display source that is not a memo falls back to the main memo.
  const QStringList lines = SourceMemoLines(MemoSource(GridSource) ? GridSource : gsMainMemo);
  const int count = int(lines.size());
  const bool changes = Project && Project->GetModule() == DOM && Project->GetTaskDO() == DRTeacherChanges;
  if (changes) Progress().PBarSetUp(QStringLiteral("Bulletin"), QStringLiteral("Please wait while printing word ..."), count);
  for (int k = 1; k < count; ++k) {
    if (changes) Progress().PBarPosUp();
    // Breaks can come from the sixth line on, but not at the last. With 9 lines that is k from 5
    // to 7.
    if (FindIfNewpage(k > 4 && k < count - 1, lines[k])) {
      doc.AddPageBreak();
      headings();
    }
    doc.AddParagraph(lines[k], lines[k - 1].isEmpty() ? heading : table);
  }
  doc.AddParagraph(QString(), table);
  if (changes) Progress().Close();
}

void CreateTable(Platform::TDocxDocument& doc, TAdvStringGrid* grid) {
  if (!grid) return;
  // A cell's own commas would split it where the table is made of comma-separated text: they read ";".
  QList<QStringList> rows;
  for (int r = 0; r < grid->RowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < grid->ColCount(); ++c) {
      QString cell = grid->Cells(c, r);
      cell.replace(QLatin1Char(','), QLatin1Char(';'));
      // Line breaks go without a space in their place: "1", break, "2" reads "12".
      cells << cell.remove(QChar(13)).remove(QChar(10));
    }
    rows << cells;
  }
  doc.AddTable(rows, SetFontWord(3));
}

bool WordBulletin(Platform::TDocxDocument& doc) {
  if (PrintF && !Landscape() &&
      ShowQuestion(QStringLiteral("Landscape page orientation is recommended. Do you want to change to Landscape?"))) {
    // The document got its orientation from the form in WordConnect, so a Yes here has to change
    // both.
    PrintF->rgPageOrientation->SetItemIndex(1);
    doc.SetLandscape(true);
  }
  doc.SetParagraphSpacing(0, 0);
  doc.AddParagraph(SchoolName, SetFontWord(1));
  // Filename holds the list title for the moment; it is cleared before any saving starts.
  Filename = PrintHooks().ListTitle ? PrintHooks().ListTitle(DOM, true) : QString();
  doc.AddParagraph(Filename, SetFontWord(2));
  TAdvStringGrid* grid = PrintF ? PrintF->asgPrint : nullptr;
  // Sections count from 1 and the array from 0. Without a print form there is no grid and all
  // sections are skipped.
  for (int n = 1; n <= 9 && grid; ++n) {
    if (!BulletinsArray[n - 1]) continue;
    // Holds the section's number while the grid is filled and the title read; WordConnect sets it
    // back to 0 at the end.
    BulletinsCounter = n;
    ListBulletinsItems(n, grid);
    FixTheColumnsInPrintGridDO(grid);
    const QString title = GetTableTitle(true);
    // The top row does not go into the table, but a grid with a single row keeps it.
    if (grid->RowCount() > 1) grid->RemoveRows(0, 1);
    doc.AddParagraph(QString(), SetFontWord(2));
    doc.AddParagraph(title, SetFontWord(2));
    CreateTable(doc, grid);
  }
  doc.AddParagraph(QString(), SetFontWord(3));
  doc.SetFooter(PrintF ? PrintF->GetFooter() : QString(), true);

  // Only the viewers' copy is saved: otherwise the user gets an unsaved document and no file is left
  // behind (nor one of that name removed) in the backup folder.
  Filename.clear();
  if (!saveFile) return false;
  // The name comes from the day's name: with nothing left of it there is no file to save.
  const QString name = BulletinFileName();
  if (name.isEmpty()) return false;
  Filename = FreeFileName(InFolder(QVDataFolder(), name + kExtension));
  QString error;
  if (doc.Save(Filename, &error)) return true;
  ShowInfo(QStringLiteral("Saving Aborted. A Word file with name ") + Filename +
           QStringLiteral(" may be open or you do not have access to the Published Data Folder for ") +
           QStringLiteral("Corvelle specified in Configure File Locations.You will need to choose ") +
           QStringLiteral("another filename and/or location before saving"));
  // A failed save gives the user one chance to pick another place; if that fails too, the bulletin
  // stays unsaved.
  QString chosen = Platform::AskSaveFilePath(
      QStringLiteral("New Microsoft Word Document File: Type File name then click Save"), Filename);
  if (chosen.isEmpty()) {
    Filename.clear();
    return false;
  }
  // A name typed without a suffix gets one: "week" becomes week.docx, while "week.doc" stays as
  // typed.
  if (QFileInfo(chosen).suffix().isEmpty()) chosen += kExtension;
  Filename = chosen;
  QFile::remove(Filename);
  if (doc.Save(Filename, &error)) return true;
  ShowInfo(QStringLiteral("Saving aborted. A Word file with the name ") + Filename + QStringLiteral(" may be open"));
  // Each return of false leaves Filename empty, so the caller can't take a failed path for a saved
  // file.
  Filename.clear();
  return false;
}

bool WordConnect() {
  bool shown = false;
  try {
    ModalService::TBusyCursor busy;
    // Cleared on each run, since the question below is not always asked and an earlier Yes would
    // otherwise still count.
    saveFile = false;
    const bool bulletin = Bulletins && Project && Project->GetModule() == DOM;
    if (bulletin && !QVDataFolder().isEmpty()) saveFile = ShowQuestion(QStringLiteral("Save Word file to Corvelle?"));
    SchoolName = PrintHooks().SchoolName ? PrintHooks().SchoolName() : QString();
    Platform::TDocxDocument doc;
    doc.SetLandscape(Landscape());
    if (bulletin) {
      // Saved for the viewers the file is what the user sees; otherwise an unsaved copy.
      const bool saved = WordBulletin(doc);
      const QString name = BulletinFileName();
      // With a saved path ShowDocument opens that file and ignores the name, which serves the
      // unsaved copy.
      shown = ShowDocument(doc, saved ? Filename : QString(), name.isEmpty() ? QStringLiteral("Bulletin") : name);
    } else {
      WordMemo(doc);
      QString name = GetTableTitle(true).trimmed();
      // The title becomes a file name, where a slash would be read as a folder.
      name = Platform::FileNameWithoutSeparators(name);
      shown = ShowDocument(doc, QString(), name.isEmpty() ? QStringLiteral("Marlowick") : name);
    }
  } catch (...) {
    shown = false;
  }
  // Stands after the try block so that it also runs when an exception was caught.
  BulletinsCounter = 0;
  return shown;
}

void InstallWordOutput() { OfficeOutputs().WordConnect = [] { return WordConnect(); }; }
