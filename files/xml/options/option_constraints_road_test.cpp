// The option constraints and prerequisites on the sample options file: a Joins group, line joins and a
// sub-grid limit entered, an earlier file linked and one of its options made a prerequisite, each saved and
// read back.
#include <QFile>
#include <QFileDialog>

#include "core/the_number.h"
#include "files/xml/options/sample_options_screens_fixture_test.h"
#include "files/xml/options/save_so_control.h"
#include "files/xml/xml_test_files.h"
#include "options/model/oc_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_file_so.h"
#include "options/screens/cell_edit_rules_so.h"
#include "options/screens/selection_answers_test.h"
#include "options/screens/si_option_constraints_unit.h"
#include "options/screens/si_prerequisites_forms.h"
#include "options/screens/si_prerequisites_unit.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "ui/grid/a_string_grid_form_unit.h"

namespace {

class ConstraintsRoad : public TSampleOptionsScreensTest {
protected:
  static TAdvStringGrid* Show(TTaskSO ATask) { return ShowTaskSO(ATask); }
  // The code of an option on several sub-grids carries the sub-grid, as in "ENG S1". Options are
  // looked up again after Open, since pointers from before it belong to the replaced lists.
  static TOptionSbSO* ByCode(const QString& ACode) {
    return static_cast<TOptionSbSO*>(OptionSbSOList->ObjectFromCode(ACode));
  }
  // Selections are answered by text, so the name is built in the format set for this list type.
  // The option is dereferenced and must not be null.
  static QString PickName(const TOptionSbSO* AOption) {
    return AOption->NameFormat(GetListNameFormatValueFromListType(ltOptionSbSO));
  }
  static int RowOf(TAdvStringGrid* asg, const TOptionSbSO* AOption) { return OrderNoRowSO(asg, AOption); }
  // Searches the heading row and gives -1 when no column has that heading, so callers check the
  // result before using it.
  static int ColOf(TAdvStringGrid* asg, const QString& AHeading) {
    for (int c = 0; c < asg->ColCount(); ++c)
      if (asg->Cells(c, 0) == AHeading) return c;
    return -1;
  }
};

TEST_F(ConstraintsRoad, AJoinLineJoinsAndASubGridLimitAreSavedAndReadBack) {
  Show(SIOCJoins);
  const int joins = OCJoinList->Count();
  TOptionSbSO* mat = ByCode("MAT");
  TOptionSbSO* sci = ByCode("SCI");
  // Checked before PickName dereferences them.
  ASSERT_TRUE(mat && sci && ByCode("ENG S1") && ByCode("ENG S2"));

  // English on both sub-grids is not joined with itself; Mathematics and Science are.
  AnswerSelection({PickName(ByCode("ENG S1")), PickName(ByCode("ENG S2"))});
  Responder().Answer(mrOk);
  SIOptionConstraintsUnit::AddGroup();
  // The message gives the number the refused group would have had, one past the present count.
  EXPECT_EQ(Responder().LastText(), "Join " + QString::number(joins + 1) +
                                        " has at least 2 options on different sub-grids.  The join will not be created.");
  EXPECT_EQ(OCJoinList->Count(), joins);
  AnswerSelection({PickName(mat), PickName(sci)});
  // Answers the prompt for the number of lines; it comes back as GetConstraint() 1 after the file
  // is reopened.
  Responder().AnswerInput("1");
  SIOptionConstraintsUnit::AddGroup();
  EXPECT_EQ(Responder().LastText(), "On how many of the 8 grid lines do you want the options to be joined? (range 1 - 8)");
  ASSERT_EQ(OCJoinList->Count(), joins + 1);
  // The joins grid has a column per group, after column 0. Row 0 is the heading and row 1 the
  // note, so the new group's note is at column joins + 1, row 1.
  EXPECT_TRUE(EditApplySO(joins + 1, 1, "Same line"));
  TAdvStringGrid* asg = GetAsg();
  EXPECT_EQ(asg->Cells(joins + 1, 0), "Group " + QString::number(joins + 1) + ", Lines =  1");

  // Mathematics on line 2 only.
  asg = Show(SIOCLineJoins);
  AnswerSelection({"2"});
  AsgDblClickDisplaySO(1, RowOf(asg, mat));
  EXPECT_EQ(mat->ListLineJoins(), QList<int>({2}));

  // A limit beyond the sub-grid's lines is refused; an allowed one is stored.
  asg = Show(SIOCSubGridConstraints);
  const int row = RowOf(asg, mat);
  ASSERT_GT(row, 0);
  // Pins the fixed column 7 used below to its heading, so a moved column stops the test here.
  ASSERT_EQ(asg->Cells(7, 0), "Sub-Grid 2 Max");
  // Cleared first, so that the text checked below comes from this validation.
  asg->SetInvalidEntryText(QString());
  EXPECT_FALSE(CellValidateSO(7, row, "5"));
  EXPECT_TRUE(asg->InvalidEntryText().endsWith(". The number of lines in this sub-grid is 4"))
      << asg->InvalidEntryText().toStdString();
  // Zero is a limit in its own right: it passes validation, is stored and must survive saving.
  ASSERT_TRUE(CellValidateSO(7, row, "0"));
  EXPECT_TRUE(EditApplySO(7, row, "0"));
  EXPECT_EQ(mat->MaxTimesOn(2), 0);
  // The sample's other limits do not fit their classes: leaving asks, and No leaves.
  Responder().Answer(mrNo);
  // True means the task may be left, even though the issues were not addressed.
  EXPECT_TRUE(CheckOnCloseSO());
  EXPECT_TRUE(Responder().LastText().endsWith(" Do you want to address these issues now?"));

  ASSERT_TRUE(TSaveSOControl::SaveData(fFolder + "/Constraints.sof9"));
  ASSERT_TRUE(Open(fFolder + "/Constraints.sof9"));
  asg = Show(SIOCJoins);
  ASSERT_EQ(OCJoinList->Count(), joins + 1);
  // Group() counts from 0 while the displayed numbers count from 1, so the added group is
  // Group(joins) and is shown as joins + 1.
  const TOC* join = OCJoinList->Group(joins);
  EXPECT_EQ(join->GetNote(), "Same line");
  EXPECT_EQ(join->GetConstraint(), 1);
  ASSERT_EQ(join->ListOptionSbs().Count(), 2);
  EXPECT_EQ(join->ListOptionSbs().Items(0)->GetCode(), "MAT");
  EXPECT_EQ(join->ListOptionSbs().Items(1)->GetCode(), "SCI");
  EXPECT_EQ(asg->Cells(joins + 1, 1), "Same line");
  mat = ByCode("MAT");
  EXPECT_EQ(mat->ListLineJoins(), QList<int>({2}));
  // The record is checked apart from its value, so a maximum of 0 can't be mistaken for no limit
  // having been read.
  ASSERT_TRUE(mat->SubGridContraintsObject(2));
  EXPECT_EQ(mat->MaxTimesOn(2), 0);
}

TEST_F(ConstraintsRoad, AnOptionOfALinkedFileBecomesAPrerequisiteSavedAndReadBack) {
  const QString earlier = fFolder + "/Options 2024.sof9";
  ASSERT_TRUE(QFile::copy(SourceTreeFile("testdata/options/sample.sof9"), earlier));
  TAdvStringGrid* asg = Show(SILinkPrerequisiteFiles);
  // Row 0 is the heading, so the number of links is one less than the row count.
  const int linked = asg->RowCount() - 1;
  // Runs when the dialog is requested and picks the file in it. If the form is not a QFileDialog
  // nothing is picked, and the row count below shows it.
  Responder().AnswerWith([earlier](const TModalRequest& r) {
    if (auto* dialog = qobject_cast<QFileDialog*>(r.form)) dialog->selectFile(earlier);
    return TModalReply{mrOk, false, QString()};
  });
  SIPrerequisitesUnit::LinkFile();
  asg = GetAsg();
  ASSERT_EQ(asg->RowCount() - 1, linked + 1);
  EXPECT_EQ(asg->Cells(1, linked + 1), earlier);

  // History needs Art of the earlier file.
  asg = Show(SIViewPrerequisiteOptions);
  const int fileCol = ColOf(asg, "Options 2024.sof9");
  ASSERT_GT(fileCol, 1);
  const TPrerequisiteFile* file = PrerequisiteFileList->PrerequisiteFileObjFromFilename("Options 2024.sof9");
  ASSERT_TRUE(file);
  int artRow = -1;
  // Turns the option's index in the file into its grid row: index 0 is row 1, under the heading.
  for (int k = 0; k < file->ListOptionSbPrereq().Count(); ++k)
    if (file->ListOptionSbPrereq().Items(k)->Code() == "ART") artRow = k + 1;
  ASSERT_GT(artRow, 0);
  TOptionSbSO* his = ByCode("HIS");
  asg = Show(SIAddPrerequisites);
  // AddPrerequisite works on the selected row, so History is selected before the call.
  asg->SetRow(RowOf(asg, his));
  Responder().Answer(mrOk);  // one prerequisite
  // Answers are used in the order queued: first the number of prerequisites, then this form. It
  // returns the form's own result, so an OK the form turns down isn't reported as accepted.
  Responder().AnswerWith([fileCol, artRow](const TModalRequest& r) {
    auto* form = static_cast<TSIPrereqSelectF*>(r.form);
    SIPrerequisitesUnit::SelectPrerequisite(fileCol, artRow);
    form->btnOkClick();
    return TModalReply{form->result(), false, QString()};
  });
  SIPrerequisitesUnit::AddPrerequisite();
  ASSERT_EQ(his->ListPrerequisites().Count(), 1);
  // Prerequisite() counts from 1, unlike Items().
  EXPECT_EQ(his->PrerequisitesNameFormat(true), his->Prerequisite(1)->NameListFormat() + " (Options 2024.sof9)");

  // The students without it are the ones the list counts.
  asg = GetAsg();
  // Column 3 counts the students lacking the prerequisite. The number is kept to compare with the
  // student list and with the grid after reopening.
  const int without = asg->Cells(3, RowOf(asg, his)).toInt();
  asg = Show(SIStudentsPrerequisites);
  int listed = 0;
  for (int r = 1; r < asg->RowCount(); ++r)
    if (asg->Cells(2, r) == his->NameListFormat()) {
      ++listed;
      EXPECT_TRUE(asg->Cells(3, r).startsWith("*")) << asg->Cells(3, r).toStdString();
    }
  EXPECT_EQ(listed, without);

  ASSERT_TRUE(TSaveSOControl::SaveData(fFolder + "/Prerequisites.sof9"));
  // The option and its prerequisite are fetched again from the reopened file, so the checks rest
  // on what was saved.
  ASSERT_TRUE(Open(fFolder + "/Prerequisites.sof9"));
  his = ByCode("HIS");
  ASSERT_EQ(his->ListPrerequisites().Count(), 1);
  EXPECT_EQ(his->Prerequisite(1)->Code(), "ART");
  EXPECT_EQ(his->Prerequisite(1)->fFileName, "Options 2024.sof9");
  asg = Show(SIAddPrerequisites);
  EXPECT_EQ(asg->Cells(3, RowOf(asg, his)).toInt(), without);

  // Without the link the prerequisite stays, and the link list names its file.
  asg = Show(SILinkPrerequisiteFiles);
  int earlierRow = -1;
  for (int r = 1; r < asg->RowCount(); ++r)
    if (asg->Cells(1, r) == earlier) earlierRow = r;
  ASSERT_GT(earlierRow, 0);
  // RemoveLink acts on the selected row and asks first; Yes is queued for that question.
  asg->SetRow(earlierRow);
  Responder().Answer(mrYes);
  SIPrerequisitesUnit::RemoveLink();
  EXPECT_EQ(his->Prerequisite(1)->Code(), "ART");
  // Showing the list again brings up a message naming the file that is still needed, so its answer
  // is queued beforehand.
  Responder().Answer(mrOk);
  Show(SILinkPrerequisiteFiles);
  EXPECT_TRUE(Responder().LastText().contains(":\rOptions 2024.sof9")) << Responder().LastText().toStdString();
}

// Groups numbered with a gap are read with their own options, limit and note, and shown numbered 1 to n.
TEST_F(ConstraintsRoad, GroupsNumberedWithAGapKeepTheirOptionsAndAreRenumbered) {
  QFile sample(fFile);
  ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
  QByteArray text = sample.readAll();
  sample.close();
  const QByteArray exclusive =
      "<ConstraintID>{0000002F-0000-4000-8000-000000000008}</ConstraintID><GroupNo>1</GroupNo><TypeOf>7</TypeOf>";
  // Guards the replacement: if the sample no longer held these exact bytes, replace would change
  // nothing and the test would run on unedited data.
  ASSERT_TRUE(text.contains(exclusive));
  text.replace(exclusive,
               "<ConstraintID>{0000002F-0000-4000-8000-000000000008}</ConstraintID><GroupNo>3</GroupNo><TypeOf>6</TypeOf>");
  XMLTestFiles::Write(fFolder, "Gap.sof9", text);
  ASSERT_TRUE(Open(fFolder + "/Gap.sof9"));
  ASSERT_EQ(OCJoinList->Count(), 2);
  // Found by position and not by stored number: the group saved as 3 is the second join, at index
  // 1.
  const TOC* moved = OCJoinList->Group(1);
  EXPECT_EQ(moved->GetNote(), "Kind 7");
  EXPECT_EQ(moved->GetConstraint(), 1);
  EXPECT_EQ(moved->ListOptionSbs().Count(), 2);
  EXPECT_EQ(OCJoinList->Group(0)->ListOptionSbs().Count(), 2);
  // Cleared so that the check after Show proves that displaying the groups renumbered them and
  // marked the list changed.
  OCJoinList->SetChanged(false);
  TAdvStringGrid* asg = Show(SIOCJoins);
  EXPECT_TRUE(OCJoinList->fChanged);
  // One heading column and two groups.
  ASSERT_EQ(asg->ColCount(), 3);
  EXPECT_EQ(asg->Cells(2, 0), "Group 2, Lines =  1");
  EXPECT_EQ(asg->Cells(2, 1), "Kind 7");
  // A group's options start at row 2, below its heading and note.
  EXPECT_EQ(asg->Cells(2, 2), moved->ListOptionSbs().Items(0)->NameListFormatAndUnits());
}

}  // namespace
