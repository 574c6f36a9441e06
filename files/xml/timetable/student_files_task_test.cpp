// Road tests of the linked student files on a copy of the sample: an options file written beside the copy
// is linked with its lines chosen, and the classes of its lines are imported as class groups, joined line
// by line in multi roll class groups, or refused as a whole.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>

#include "files/xml/timetable/linked_options_file_test.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "testing/scripted_responder.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_td.h"
#include "timetable/screens/ti_student_files_unit.h"
#include "ui/dialogs/include_exclude_form.h"

namespace {

// Fixture for linking one options file and importing from it. SetUp writes the file, Link attaches
// it with chosen lines, and Preview opens its import display and runs a test's own steps there.
// Modal forms are answered from a queue, so the answers are set up before the click that opens the
// forms.
class StudentFilesTask : public TSampleTaskTest {
protected:
  void SetUp() override {
    TSampleTaskTest::SetUp();
    // The sample's own linked file absent: its students come from the file's copy.
    ASSERT_TRUE(QFile::remove(QFileInfo(fFile).absolutePath() + "/Options 2026.sof9"));
    // Opened only after the removal, so that the sample's own linked file is already found absent
    // when the project is read.
    ASSERT_TRUE(Open());
    fOptions = QFileInfo(fFile).absolutePath() + "/Grid 2026.sof9";
    WriteLinkedOptionsFile(fOptions, "Linked", {},
                           {{1, "SCI", "Science", "B-SCI", "7PHY", "7A", "T5", "R5", 4},
                            {1, "SCI", "Science", "B-SCI", "7PHZ", "7B", "T6", "R6", 4},
                            {2, "ART", "Art", "", "7ART", "7A", "T7", "R4", 2},
                            {2, "MUS", "Music", "", "7MUS", "7A", "T8", "R3", 2},
                            {3, "DRA", "Drama", "", "7DRA", "7B", "T8", "R3", 2}});
  }
  // The open dialog picks APath; the line picker keeps the lines coded ALines (none: Cancel).
  static void AnswerLink(const QString& APath, const QStringList& ALines, bool ACancelLines = false) {
    // Queued in the order the forms appear, file dialog first and line picker second. Both lambdas
    // capture by value because they run after this function has returned.
    Responder().AnswerWith([APath](const TModalRequest& request) {
      auto* dialog = qobject_cast<QFileDialog*>(request.form);
      EXPECT_NE(dialog, nullptr);
      if (!dialog) return TModalReply{mrCancel, false, {}};
      EXPECT_EQ(dialog->windowTitle(), "Link Student File");
      dialog->selectFile(APath);
      return TModalReply{mrOk, false, {}};
    });
    Responder().AnswerWith([ALines, ACancelLines](const TModalRequest& request) {
      auto* form = static_cast<TIncludeExcludeF*>(request.form);
      // Every line is first put back in the source list, so the result does not depend on what the
      // form preselected. Both loops run from the end because takeItem shifts the later items
      // down. Each loop also reverses the order, so with an empty source list 1, 2, 3 becomes 3,
      // 2, 1 and the chosen 1 and 2 end up as 1, 2 again.
      for (int i = form->DstList->count() - 1; i >= 0; --i) form->SrcList->addItem(form->DstList->takeItem(i));
      for (int i = form->SrcList->count() - 1; i >= 0; --i)
        if (ALines.contains(form->SrcList->item(i)->text().section(" / ", -1).trimmed()))
          form->DstList->addItem(form->SrcList->takeItem(i));
      // The lines are moved even when the answer is Cancel, so a cancelled choice is tested with
      // lines already picked.
      return TModalReply{ACancelLines ? mrCancel : mrOk, false, {}};
    });
  }
  void Link(const QStringList& ALines) {
    Show(TIStudentFiles);
    AnswerLink(fOptions, ALines);
    Click("Link");
  }
  // Number 1 is the sample's own file, so the first file a test links is number 2.
  TStudentFileTD* Linked() const { return StudentFileTDList->ItemFromNumber(2); }
  static int ClassGroupsOf(const QString& ARollClass) {
    int n = 0;
    for (const TClassGroupTD* cg : ClassGroupList()->Records()) n += cg->GetRollClass()->GetCode() == ARollClass;
    return n;
  }
  // Gives the first class group holding a class of that code, or null if there is none. Tests
  // compare the returned pointers to tell whether two classes share a class group.
  static TClassGroupTD* ClassGroupWith(const QString& AClassCode) {
    for (TClassGroupTD* cg : ClassGroupList()->Records())
      for (const TClassTD* c : cg->ListClasses())
        if (c->GetClassName() && c->GetClassName()->GetCode() == AClassCode) return cg;
    return nullptr;
  }
  // Opens the preview of the linked file; AInPreview runs while it is shown, with the second display set.
  void Preview(const std::function<void()>& AInPreview) {
    Show(TIStudentFiles);
    Asg()->SetRow(2);
    // Capturing by reference works here because the answer is used up inside the Click below,
    // while AInPreview still exists.
    Responder().AnswerWith([&](const TModalRequest&) {
      EXPECT_EQ(Project->fTaskTD, TIStudentFilesImport);
      AInPreview();
      // The preview is closed with Cancel even after an import, so what a test finds changed
      // afterwards was done by the Import button and not by closing the form.
      return TModalReply{mrCancel, false, {}};
    });
    Click("ImportGridClasses");
    EXPECT_EQ(Project->fTaskTD, TIStudentFiles);
    // The import records last only as long as the preview, so a test can read or change them only
    // inside AInPreview.
    EXPECT_TRUE(ImportRec.empty());
  }

  // A member, so it is in place from before SetUp until the fixture is destroyed.
  TSecondDisplaySet fSecond;
  QString fOptions;
};

TEST_F(StudentFilesTask, AFileIsLinkedWithItsChosenLinesAndRefusedWhereItCannotBe) {
  ASSERT_EQ(StudentFileTDList->Count(), 1);  // the sample's own, absent
  Link({"1", "2"});
  ASSERT_EQ(StudentFileTDList->Count(), 2);
  EXPECT_EQ(Linked()->GetLineNumbers(), "1,2");
  EXPECT_EQ(Asg()->Row(), Asg()->RowCount() - 1);
  // Another file is absent: the new file's students are read at once.
  bool arrived = false;
  for (const TStudentTD* st : StudentTDList->Records()) arrived = arrived || st->GetCode() == "S0100";
  EXPECT_TRUE(arrived);

  struct TCase {
    QString path;
    QString message;
  };
  const QString copy = QFileInfo(fFile).absolutePath() + "/Grid 2026.sofx";
  // The contents are the same as those of the linked file, so the refusal below can come only from
  // the different file name.
  QFile::copy(fOptions, copy);
  for (const TCase& c : {TCase{copy, "Select a version 9 student file."},
                         TCase{fOptions, "The selected file has been linked."}}) {
    Responder().AnswerWith([&c](const TModalRequest& request) {
      qobject_cast<QFileDialog*>(request.form)->selectFile(c.path);
      return TModalReply{mrOk, false, {}};
    });
    // The second answer closes the message that follows the file dialog. No line picker is
    // answered, because a refused file never gets that far.
    Responder().Answer(mrOk);
    Click("Link");
    EXPECT_EQ(Responder().LastText(), c.message);
    EXPECT_EQ(StudentFileTDList->Count(), 2);
  }
  // Cancelling the line choice of a new link takes the link away again.
  const QString other = QFileInfo(fFile).absolutePath() + "/Other.sof9";
  WriteLinkedOptionsFile(other, "Other");
  AnswerLink(other, {"1"}, true);
  Click("Link");
  EXPECT_EQ(StudentFileTDList->Count(), 2);

  ASSERT_TRUE(SaveAndReopen());
  ASSERT_EQ(StudentFileTDList->Count(), 2);
  EXPECT_EQ(Linked()->GetLineNumbers(), "1,2");
  EXPECT_TRUE(Linked()->fFilePresent);
}

TEST_F(StudentFilesTask, TheChosenLinesBecomeClassGroupsJoinedLineByLine) {
  Link({"1", "2"});
  // Counts taken before the import, so that the checks below measure only what it adds, whatever
  // the sample already holds.
  const int blocks7A = ClassGroupsOf("7A"), blocks7B = ClassGroupsOf("7B"), mrcgs = MRCGList()->Count();
  Preview([&] {
    QStringList status;
    for (int r = 1; r < Asg()->RowCount(); ++r) status << Asg()->Cells(1, r);
    // One row for each class in the file, in file order. The class of the line left out is still
    // listed, but marked as not imported.
    EXPECT_EQ(status, QStringList({"ok to import", "ok to import", "ok to import", "ok to import",
                                   "Not to be imported"}));
    EXPECT_TRUE(ifsbButtonEnabled("Import"));
    Responder().Answer(mrOk);
    Click("Import");
    EXPECT_EQ(Responder().LastText(), "Import completed. Classes from selected lines have been imported successfully "
                                      "into appropriate roll classes.");
  });
  // 7A gains one class group for 7PHY and one shared by 7ART and 7MUS. 7B gains one for 7PHZ.
  EXPECT_EQ(ClassGroupsOf("7A"), blocks7A + 2);
  EXPECT_EQ(ClassGroupsOf("7B"), blocks7B + 1);
  EXPECT_EQ(ClassGroupWith("7DRA"), nullptr);  // line 3 is not chosen
  // Line 1 joins its class groups of 7A and 7B; line 2 met 7A only and needs none.
  ASSERT_EQ(MRCGList()->Count(), mrcgs + 1);
  // The new record is appended, so the old count is its index.
  const TMRCGTD* line1 = MRCGList()->Item(mrcgs);
  const TClassGroupTD* sci = ClassGroupWith("7PHY");
  ASSERT_NE(sci, nullptr);
  EXPECT_EQ(line1->GetNameLabel(), "Line 1");
  // The code is formed from the roll class and block of the 7A class group, the first one of the
  // line.
  EXPECT_EQ(line1->GetCode(), "7A " + sci->Block());
  EXPECT_EQ(sci->GetMRCG(), line1);
  EXPECT_EQ(ClassGroupWith("7PHZ")->GetMRCG(), line1);
  EXPECT_EQ(ClassGroupWith("7PHZ")->GetGroup(), sci->GetGroup());
  const TClassGroupTD* art = ClassGroupWith("7ART");
  EXPECT_EQ(art, ClassGroupWith("7MUS"));  // one class group for the line in 7A
  EXPECT_EQ(art->GetMRCG(), nullptr);
  EXPECT_EQ(art->GetBlockNo(), sci->GetBlockNo() + 1);
  // Two classes of 2 periods each give the class group 2 periods, not 4, as its classes share the
  // same periods.
  EXPECT_EQ(art->GetPeriods(), 2);
  const auto* science = static_cast<TClassNameTD*>(ClassNameList()->ObjectFromCodeCaseSensitive("7PHY"));
  ASSERT_NE(science, nullptr);
  EXPECT_EQ(science->GetSubjectName(), "Science");
  EXPECT_EQ(science->fBOSClassCode, "B-SCI");

  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(ClassGroupsOf("7A"), blocks7A + 2);
  ASSERT_EQ(MRCGList()->Count(), mrcgs + 1);
  EXPECT_EQ(MRCGList()->Item(mrcgs)->GetNameLabel(), "Line 1");
  EXPECT_EQ(ClassGroupWith("7PHZ")->GetMRCG(), MRCGList()->Item(mrcgs));
}

TEST_F(StudentFilesTask, AnImportThatWouldPassALimitChangesNothing) {
  Link({"1", "2"});
  const int classGroups = ClassGroupList()->Count(), mrcgs = MRCGList()->Count(), names = ClassNameList()->Count();
  Preview([&] {
    ImportRec[2].Periods = 40;  // 7B would take more periods than the cycle has
    Responder().Answer(mrOk);
    Click("Import");
    EXPECT_EQ(Responder().LastText(),
              "Roll Class 7B will exceed the maximum number of periods in the cycle (30). Import aborted.");
  });
  // Nothing is imported in part: the 7A classes, whose periods were left as they were, are not
  // added either, and no class names are left behind.
  EXPECT_EQ(ClassGroupList()->Count(), classGroups);
  EXPECT_EQ(MRCGList()->Count(), mrcgs);
  EXPECT_EQ(ClassNameList()->Count(), names);
}

TEST_F(StudentFilesTask, SubjectNamesAndBOSCodesFollowTheLinkedFiles) {
  const QString english = QFileInfo(fFile).absolutePath() + "/English.sof9";
  WriteLinkedOptionsFile(english, "English", {},
                         {{1, "ENG", "English Language", "E-7", "7ENG", "7A", "T1", "R1", 4},
                          {1, "MAT", "Mathematics", "", "7MAT", "7B", "T2", "R2", 4}});
  Show(TIStudentFiles);
  AnswerLink(english, {"1"});
  Click("Link");
  ASSERT_EQ(StudentFileTDList->Count(), 2);
  auto* eng = static_cast<TClassNameTD*>(ClassNameList()->ObjectFromCodeCaseSensitive("7ENG"));
  ASSERT_NE(eng, nullptr);
  // Kept from before the update, because the new name is the new subject name followed by the old
  // suffix.
  const QString suffix = eng->GetSuffix();
  // Declining the question changes nothing; 7MAT already has its subject and no BOS code.
  Responder().Answer(mrNo);
  TIStudentFilesUnit::UpdateSubjectNames(true);
  EXPECT_EQ(Responder().LastText(), "Number of subject names to be updated: 2\r\rUpdate subject names?");
  EXPECT_EQ(eng->GetSubjectName(), "English");
  Responder().Answer(mrYes);
  Responder().Answer(mrOk);
  TIStudentFilesUnit::UpdateSubjectNames(true);
  EXPECT_EQ(Responder().LastText(), "Subject names updated.");

  ASSERT_TRUE(SaveAndReopen());
  // Looked up again by code, since the earlier pointer belongs to the project as it was before
  // reopening.
  eng = static_cast<TClassNameTD*>(ClassNameList()->ObjectFromCodeCaseSensitive("7ENG"));
  ASSERT_NE(eng, nullptr);
  EXPECT_EQ(eng->GetSubjectName(), "English Language");
  EXPECT_EQ(eng->GetName(), "English Language" + suffix);
  EXPECT_EQ(eng->fBOSClassCode, "E-7");
  // A single answer is enough this time: with nothing to update, the question is skipped and only
  // a message appears. This also shows that the stored names and codes still agree with the linked
  // file after reopening.
  Responder().Answer(mrOk);
  TIStudentFilesUnit::UpdateSubjectNames(true);
  EXPECT_EQ(Responder().LastText(), "No updating required.");
}

}  // namespace
