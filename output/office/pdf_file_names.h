#pragma once
// PDF output: the name a PDF gets per module and task, its cleaning and its place in the dated e-mail
// attachments folder, the save dialog with its overwrite question, and the steps that put one e-mail
// recipient on the display and make that recipient's PDF.
#include <QString>
#include <functional>

#include "core/task_names.h"

class TBaseName;

// What the e-mail run tells the print side; the e-mail form keeps it while a run is on. Unbound
// functions answer false and do nothing. The button pressed and the recipient being served are the
// e-mail form's own globals (`emainButtonIndex`, `EmailRecipients::GlobalselectObj`).
struct TEmailPrintState {
  bool ActiveEmailShowOneInFullReport = false;  // one recipient shown per attachment; up for a run's length
  bool EmailFullReportPdfFileIsCreated = false;  // the run's full report is still to be made
  QString SendTestEmail;                        // a test run's address; empty for a real run
  std::function<bool()> FindIfEmailFullReport;  // one report of all recipients goes to everybody
  std::function<bool()> IfEmailSOTDinSO;        // the student options mail goes to students
  // The teacher whose change pages an e-mail PDF holds (order number, +10000 for an emergency
  // teacher) when that report prints one teacher per page; -1 outside a run.
  int TeacherChangesKey = -1;
};
TEmailPrintState& EmailPrintState();

extern bool GlobalShwSavePdfDialogBefore;  // the save dialog was shown already during this print

QString GetPrintPDFFileName(bool PDFAll);  // asks the user; empty when cancelled
QString GetPDFFileName(bool PDFAll);       // the suggested path; empty when no rule names the output
QString FixPDFFileName(const QString& AName);
// The name without the characters no output file name takes.
QString OutputFileBaseName(const QString& AName);
// The name the task's rules give its output (a PDF, or the workbook of the same display); empty when no
// rule names it.
QString OutputNameOfTask(bool PDFAll);
QString GetDialogFileName(const QString& ASuggested);

// The bare name of each module's rule: no folder, no extension, possibly empty.
QString GetPrintPDFFileNameSO(bool PDFAll);
QString GetPrintPDFFileNameTD(bool PDFAll);
QString GetPrintPDFFileNameDO(bool PDFAll);
QString GetPrintPDFFileNameQV(const QString& ATitle, bool PDFAll);
// What the staff viewer's rule asks of the viewer: its current list task and current names.
struct TPdfNameHooksQV {
  std::function<TTaskQV()> TaskQVTemp;
  std::function<QString()> TeacherName, EmergencyTeacherName, RoomName, RollClassCode, DayName;
};
TPdfNameHooksQV& PdfNameHooksQV();

// E-mail: the display moved to the recipient (null: nobody), then the recipient's PDF made; the
// path, or empty when no rule names the output.
void SetTheNumberPDF(TBaseName* ARecipient);
QString PreparePDFFilesForEmailAttachments(TBaseName* ARecipient);

// Binds the PDF buttons of "Print Options".
void InstallPdfOutput();
