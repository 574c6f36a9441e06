/*
 * Checks the PDF names in layers: the bare name a module's rule gives a task, the cleaning that
 * turns it into a path, and the save dialog on top. A test sets the task and a few globals, calls
 * one layer and compares the string. The fixture builds the Project, RegCore and RegT globals
 * those layers read and takes them down again. Dialogs are answered by a scripted responder, so
 * the answers must be queued before the call, in the order the dialogs appear.
 */
#include "output/office/pdf_file_names.h"
#include "ui/dialogs/email_rules.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLocale>

#include "core/global_values.h"
#include "core/project.h"
#include "core/reg_core.h"
#include "output/print/print_entry.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"
#include "timetable/model/reg_t.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/grid/grid_forms_for_tests.h"
#include "ui/grid/supp_list_form.h"

namespace {

class PdfFileNames : public testing::Test {
protected:
  void SetUp() override {
    fFolder = TestEnvironment::NewTempFolder();
    Project = new TProject;
    Project->SetModule(TD);
    RegCore = new TRegCore;
    // The attachments path starts from this folder, so a fresh temporary one keeps the tests'
    // folders apart and out of a real backup folder.
    RegCore->fDefaultBackupFolder = fFolder;
    RegT = new TRegT;
    GridSource = gsMainAsg;
  }
  void TearDown() override {
    // These globals outlive the fixture: a value left over would change the names the next test
    // gets. Assigning a default TEmailPrintState also drops any functions bound to it.
    GlobalActiveEmail = false;
    GlobalShwSavePdfDialogBefore = false;
    EmailPrintState() = TEmailPrintState();
    SuppListSlots().TheSuppListTitleTD = nullptr;
    TableTitle.clear();
    FreeFilesF();
    // Deleted in the reverse order of creation. The pointers are globals, so they are set to null
    // for code that tests them.
    delete RegT;
    RegT = nullptr;
    delete RegCore;
    RegCore = nullptr;
    delete Project;
    Project = nullptr;
  }
  // The dated attachments folder of the timetable module.
  QString Attachments() const {
    // Slashes in the short date would make further folder levels; a date such as 3/7/25 gives one
    // folder, 3-7-25.
    return fFolder + "/Email Attachments/TD/" +
           QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).replace('/', '-');
  }
  // An empty path cancels the dialog. The handler runs later, inside the call under test, so it
  // holds the path by value, while the string behind proposed must still exist then.
  static void AnswerSaveDialog(const QString& path, QString* proposed = nullptr) {
    Responder().AnswerWith([path, proposed](const TModalRequest& request) {
      auto* dialog = qobject_cast<QFileDialog*>(request.form);
      // Read before selectFile below, which would replace the dialog's own proposal with the
      // answer.
      if (proposed && dialog && !dialog->selectedFiles().isEmpty()) *proposed = dialog->selectedFiles().first();
      if (dialog && !path.isEmpty()) dialog->selectFile(path);
      return TModalReply{path.isEmpty() ? int(mrCancel) : int(mrOk), false, {}};
    });
  }
  TGridFormsForTests forms;
  QString fFolder;
};

TEST_F(PdfFileNames, TimetableNamesFollowTheTaskTheButtonAndTheMailKind) {
  struct Case {
    TTaskTD task;
    bool all, email;
    int kind;
    TGridSource source;
    const char* name;
  };
  // An empty name means no rule names the output. TRIndividualTeacherTimetables shows how the
  // inputs combine: by e-mail, kind 0 gives the plural name, kind 1 the singular and kind 2
  // nothing; without e-mail, the source chooses between "Teacher Loads" and "Teacher Timetable".
  const Case cases[] = {
      {TPCheckAllocations, false, false, 0, gsMainAsg, "Check Allocations"},
      {TPCheckBlockedAllocations, false, false, 0, gsMainAsg, "Check Blocked Allocations"},
      {TPTeacherAllocations, false, false, 0, gsMainAsg, ""},  // only "PDF A&ll" names it
      {TPTeacherAllocations, true, false, 0, gsMainAsg, "Teacher Allocations"},
      {TIYardDutySessionsAndLoads, true, false, 0, gsMainAsg, "Yard Duty Sessions & Loads"},
      {TITeacherNames, true, true, 0, gsMainAsg, ""},
      {TITeacherNames, true, false, 0, gsMainAsg, "Teacher Allotments"},
      {TIClassDetails, true, false, 0, gsSuppAsg, "Class Lists"},
      {TIClassDetails, true, false, 0, gsMainAsg, "Class Details"},
      {TITeacherFacultyLoads, false, true, 0, gsMainAsg, "Teacher Faculty Loads"},
      {TRIndividualTeacherTimetables, false, true, 0, gsMainAsg, "Individual Teacher Timetables"},
      {TRIndividualTeacherTimetables, false, true, 1, gsMainAsg, "Teacher Timetable"},
      {TRIndividualTeacherTimetables, false, true, 2, gsMainAsg, ""},
      {TRIndividualTeacherTimetables, true, false, 0, gsSuppAsg, "Teacher Loads"},
      {TRIndividualTeacherTimetables, true, false, 0, gsMainAsg, "Teacher Timetable"},
      {TRStudentTimetables, false, true, 2, gsMainAsg, "Student Timetable"},
      {TRStudentTimetables, false, true, 0, gsMainAsg, ""},
      {TRTeacherLoads, false, false, 0, gsMainAsg, ""},
      {TRTeacherLoads, false, true, 0, gsMainAsg, "Teacher Loads"},
      {TRTeacherTimetables, true, false, 0, gsMainAsg, ""},
      {TRMasterTimetables, true, true, 0, gsMainAsg, "Master Timetable"},
      {TRYardDutyTimetable, false, true, 0, gsMainAsg, "Yard Duty Timetable"},
      {TIStudentList, true, false, 0, gsSuppAsg, ""},
      // Any other task: the supplementary list's title, from a supplementary source only.
      {TIRoomList, false, false, 0, gsSuppAsg, "Classes of R1"},
      {TIRoomList, false, false, 0, gsMainAsg, ""},
  };
  // The two answers differ so that a rule asking for the Excel tab's title would get "R1" and fail
  // the TIRoomList row.
  SuppListSlots().TheSuppListTitleTD = [](bool AExcelTab) { return AExcelTab ? "R1" : "Classes of R1"; };
  for (const Case& c : cases) {
    // Every input is set again for each row, so no row depends on the one before it.
    Project->fTaskTD = c.task;
    GlobalActiveEmail = c.email;
    emainButtonIndex = c.kind;
    GridSource = c.source;
    EXPECT_EQ(GetPrintPDFFileNameTD(c.all), QString::fromUtf8(c.name))
        << int(c.task) << " all " << c.all << " email " << c.email << " kind " << c.kind;
  }
}

TEST_F(PdfFileNames, DailyNamesTakeTheTitleUpToOnAndTheSettings) {
  Project->SetModule(DOM);
  Project->fTaskDO = DRLessonCancellations;
  // The cut is at the separate word "on", not at the letters inside "Cancellations", and the space
  // before it stays. The same title without that word, below, gives no name at all.
  TableTitle = QStringLiteral("Lesson Cancellations on Monday 3");
  EXPECT_EQ(GetPrintPDFFileNameDO(false), "Lesson Cancellations ");  // the active date follows
  TableTitle = QStringLiteral("Lesson Cancellations");
  EXPECT_EQ(GetPrintPDFFileNameDO(false), "");
  Project->fTaskDO = DRTeacherTimetables;
  EXPECT_EQ(GetPrintPDFFileNameDO(false), "");
  EXPECT_EQ(GetPrintPDFFileNameDO(true), "Teacher Timetables ");
  Project->fTaskDO = DRCheckLessonReplacements;
  EXPECT_EQ(GetPrintPDFFileNameDO(false), "Check Replacements ");
  GlobalActiveEmail = true;
  EXPECT_EQ(GetPrintPDFFileNameDO(false), "");
}

TEST_F(PdfFileNames, TheCleanedNameGoesIntoTheDatedAttachmentsFolder) {
  struct Case {
    const char* name;
    const char* file;  // empty: no path at all
  };
  // Characters are dropped, not replaced: "Check 7.2" becomes "Check 72", leaving the extension's
  // dot as the last one. Spaces stay, hence the two between "Me" and "x". A name with nothing left
  // gives an empty path, not a bare ".pdf".
  const Case cases[] = {
      {"Yard Duty Sessions & Loads", "Yard Duty Sessions & Loads.pdf"},
      {"Room Usage Record Timetable - Roll Classes selected: All (12) ; Rooms: 3 (5)",
       "Room Usage Record Timetable - Roll Classes selected All (12)  Rooms 3 (5).pdf"},
      {"Check 7.2", "Check 72.pdf"},
      {"a/b\\c:d'e,f;g<h>i", "abcdefghi.pdf"},
      {"Why? *Me* | \"x\"\t\n", "Why Me  x.pdf"},
      {"./:;", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    const QString expected = *c.file ? Attachments() + "/" + QString::fromUtf8(c.file) : QString();
    EXPECT_EQ(FixPDFFileName(QString::fromUtf8(c.name)), expected) << c.name;
  }
  // Nothing in this test makes the folder, so it exists because FixPDFFileName created it.
  EXPECT_TRUE(QDir(Attachments()).exists());
  Project->fTaskTD = TPCheckAllocations;
  EXPECT_EQ(GetPDFFileName(false), Attachments() + "/Check Allocations.pdf");
  // Without the all flag this task has no name, and the empty name must come through as an empty
  // path.
  Project->fTaskTD = TPTeacherAllocations;
  EXPECT_EQ(GetPDFFileName(false), "");
}

TEST_F(PdfFileNames, TheSaveDialogAsksBeforeReplacingAndAddsTheExtension) {
  Project->fTaskTD = TPCheckAllocations;
  const QString existing = fFolder + "/old.pdf";
  QFile file(existing);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();

  // Cancelled: nothing.
  QString proposed;
  AnswerSaveDialog(QString(), &proposed);
  EXPECT_EQ(GetPrintPDFFileName(false), "");
  EXPECT_EQ(proposed, Attachments() + "/Check Allocations.pdf");

  // No reopens the dialog on the same path; Yes keeps it.
  AnswerSaveDialog(existing);
  // Four answers wait in turn: dialog, No, dialog, Yes. The second dialog reports its proposal,
  // which must be the path chosen before and not the suggestion again.
  Responder().Answer(mrNo);
  AnswerSaveDialog(existing, &proposed);
  Responder().Answer(mrYes);
  EXPECT_EQ(GetPrintPDFFileName(false), existing);
  EXPECT_EQ(proposed, existing);
  EXPECT_EQ(Responder().LastText(), existing + " already exists.  Do you want to replace it?");
  // Nothing left in the queue proves that both dialogs and both questions really came up.
  EXPECT_EQ(Responder().PendingAnswers(), 0);

  // A new name without an extension gets ".pdf"; no question for a file that is not there.
  AnswerSaveDialog(fFolder + "/fresh");
  // One answer is queued, for the dialog alone; an overwrite question here would find none.
  EXPECT_EQ(GetPrintPDFFileName(false), fFolder + "/fresh.pdf");

  // The dialog was shown already in this print: the suggestion at once.
  GlobalShwSavePdfDialogBefore = true;
  EXPECT_EQ(GetPrintPDFFileName(false), Attachments() + "/Check Allocations.pdf");
  EXPECT_EQ(Responder().PendingAnswers(), 0);
}

}  // namespace
