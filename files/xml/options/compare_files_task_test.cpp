// The student file comparison and the display settings on the sample options file: compare files linked
// through the dialog with its refusals, one of them gone from disk, a student renamed in the compared file,
// "Compare Files" opening the second form on the file list, and a name format set for one task, then all.
#include <QFile>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QTabBar>

#include "core/list_kinds.h"
#include "files/version8/compare_file.h"
#include "files/version8/compare_tables_so.h"
#include "files/xml/options/sample_options_screens_fixture_test.h"
#include "files/xml/options/save_so_control.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include "files/xml/xml_test_files.h"
#include "options/model/reg_s.h"
#include "ui/frame/header_form.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"
#include "options/screens/cell_look_rules_so.h"
#include "options/screens/display_settings_sof.h"
#include "options/screens/si_students_compare_files_unit.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "testing/scripted_responder.h"
#include "testing/source_files.h"
#include "timetable/lists/display_settings_tdf.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/second_form.h"

namespace {

class CompareFilesTask : public TSampleOptionsScreensTest {
protected:
  void TearDown() override {
    CloseXmlCompareFile();
    FreeObjectsCompareSO();
    comparefileNumberSO = 0;
    delete SecondF;
    SecondF = nullptr;
    TSampleOptionsScreensTest::TearDown();
  }
  // A copy of the sample beside the open file, with the replacements made in its text.
  QString Copy(const QString& AName, const QList<std::pair<QByteArray, QByteArray>>& AChanges = {}) {
    QByteArray text = XMLTestFiles::Read(SourceTreeFile("testdata/options/sample.sof9"));
    for (const auto& [from, to] : AChanges) text.replace(from, to);
    XMLTestFiles::Write(fFolder, AName, text);
    return fFolder + "/" + AName;
  }
  // Runs the link action with the path chosen in its dialog; the message shown, if any.
  static QString LinkThrough(const QString& APath) {
    QString message;
    const auto answer = [APath, &message](const TModalRequest& r) {
      if (auto* dialog = qobject_cast<QFileDialog*>(r.form)) {
        EXPECT_EQ(dialog->windowTitle(), "Link Student File");
        dialog->selectFile(APath);
      } else {
        message = r.text;
      }
      return TModalReply{mrOk, false, QString()};
    };
    Responder().AnswerWith(answer);
    Responder().AnswerWith(answer);
    SIStudentsCompareFilesUnit::LinkStudentCompareFile();
    Responder().Reset();
    return message;
  }
  static QStringList Column(TAdvStringGrid* asg, int ACol) {
    QStringList texts;
    for (int row = 1; row < asg->RowCount(); ++row) texts << asg->Cells(ACol, row);
    return texts;
  }
  // The comparison's tab shown in the main grid.
  TAdvStringGrid* Tab(int ATab) {
    Project->fTaskSO = SIStudentsCompareFiles;
    if (!SecondF) {
      SecondF = new TSecondF;
      for (const QString& caption : SecondFormTabsFor(SO, SIStudentsCompareFiles).captions) SecondF->tc1->addTab(caption);
    }
    SecondF->tc1->setCurrentIndex(ATab);
    if (!HeaderF) HeaderF = new THeaderF;
    if (!HeaderF->cb1) {  // the full list of tabs 1 and 2
      HeaderF->cb1 = new QComboBox(HeaderF);
      HeaderF->cb1->addItems({"Full", "Differences", "Missing"});
    }
    TAdvStringGrid* asg = GetAsg();
    TheListAsgSO(asg);
    return asg;
  }
  // The row pair of the student with the code: its Current row.
  static int CurrentRowOf(TAdvStringGrid* asg, const QString& ACode) {
    for (int row = 1; row < asg->RowCount(); row += 2)
      if (asg->Cells(2, row) == ACode) return row;
    return -1;
  }
};

TEST_F(CompareFilesTask, ThreeLinkedFilesOneGoneAndARenamedStudentOnTheFirstTabs) {
  StudentFileSOList->DeleteStudentCompareFile(fFolder + "/Compare 2026.sof9");  // the sample's link has no file beside it
  const QString renamed = Copy("Renamed.sof9", {{"<LastName>Number 1</LastName>", "<LastName>Renumbered 1</LastName>"}});
  const QString same = Copy("Same.sof9");
  const QString gone = Copy("Gone.sof9");
  const QString text = fFolder + "/notes.txt";
  QFile(text).open(QIODevice::WriteOnly);

  EXPECT_EQ(LinkThrough(fFile), "You have selected the current file, Options 2026.sof9. Use this item to select "
                                "student files other than the current file.");
  EXPECT_EQ(LinkThrough(text), "The file must be in Version 9 format.");
  for (const QString& path : {renamed, same, gone}) EXPECT_EQ(LinkThrough(path), "");
  EXPECT_EQ(LinkThrough(same), "This file is already linked.");
  EXPECT_EQ(StudentFileSOList->GetStudentCompareFiles(), QStringList({renamed, same, gone}));

  ASSERT_TRUE(QFile::remove(gone));
  TAdvStringGrid* asg = Tab(0);
  asg->SetRow(1);
  SIStudentsCompareFilesUnit::SelectStudentCompareFile();
  asg = Tab(0);
  EXPECT_EQ(Column(asg, 2), QStringList({"Selected", "Present", "Not Present"}));
  EXPECT_EQ(BrushColorSO(asg, 2, 3, asg->Cells(2, 3), clWindow), clRed);

  // The renamed student has no counterpart in the selected file: an empty Selected row on both tabs.
  for (int tab : {1, 2}) {
    asg = Tab(tab);
    const int number1 = CurrentRowOf(asg, "S0001"), number2 = CurrentRowOf(asg, "S0002");
    ASSERT_GT(number1, 0) << tab;
    ASSERT_GT(number2, 0) << tab;
    EXPECT_EQ(asg->Cells(3, number1 + 1), "Selected");
    for (int col = 4; col < asg->ColCount(); ++col) EXPECT_EQ(asg->Cells(col, number1 + 1), "") << tab << "," << col;
    EXPECT_EQ(asg->Rows(number2).mid(4).join('|').isEmpty(), false);
    if (tab == 1) EXPECT_FALSE(asg->Cells(4, number2 + 1).isEmpty());
  }

  // The links are part of the file.
  ASSERT_TRUE(TSaveSOControl::SaveData(fFile));
  ASSERT_TRUE(Open(fFile));
  EXPECT_EQ(StudentFileSOList->GetStudentCompareFiles(), QStringList({renamed, same, gone}));
}

TEST_F(CompareFilesTask, CompareFilesOpensTheSecondFormOnItsFileListAndComesBack) {
  TSecondDisplaySet second;
  for (const QString& caption : SecondFormTabsFor(SO, SIStudentsCompareFiles).captions) SecondF->tc1->addTab(caption);
  Project->fTaskSO = SIStudentNames;
  FormatDisplaySO();
  TTaskSO during = NilS;
  bool tables = false;
  QStringList firstRow;
  Responder().AnswerWith([&](const TModalRequest&) {
    during = Project->fTaskSO;
    tables = isObjectDictionaryDefinedSO;
    if (GetAsg() && GetAsg()->RowCount() > 1) firstRow = GetAsg()->Rows(1);
    return TModalReply{mrCancel, false, {}};
  });
  ASSERT_TRUE(CallTaskRoutine<TButtonRoutine>(QStringLiteral("SIStudentNamesUnit.CompareFiles"), 0));
  EXPECT_EQ(during, SIStudentsCompareFiles);
  EXPECT_TRUE(tables);
  EXPECT_EQ(firstRow.value(2), "Not Present") << firstRow.join('|').toStdString();
  EXPECT_EQ(Project->fTaskSO, SIStudentNames);
  EXPECT_FALSE(isObjectDictionaryDefinedSO);
}

TEST_F(CompareFilesTask, TheSettingsDialogSetsTheOptionFormatForOneTaskThenForAll) {
  TDisplaySettingsSOF dialog;
  const auto set = [&dialog](TTaskSO ATask, int AOptions, bool AAll) {
    Project->fTaskSO = ATask;
    dialog.FormShow();
    TDisplaySettingsTDF::SetItemIndex(dialog.rgOptionsNameFormat, AOptions);
    dialog.chkAllTasks->setChecked(AAll);
    dialog.FormClose(mrOk);
  };
  const QString before = RegS->GetNameFormatTask(SITallies);
  set(SIOptionDetails, 0, false);
  EXPECT_EQ(RegS->GetNameFormatTask(SIOptionDetails).left(1), "0");
  EXPECT_EQ(RegS->GetNameFormatTask(SITallies), before);
  Project->fTaskSO = SIOptionDetails;
  EXPECT_EQ(RegS->GetNameFormat(lfOptionSO), 0);

  set(SITallies, 2, true);
  for (TTaskSO task : {SIOptionDetails, SITallies, SPDevelopGrid, SRGridReport})
    EXPECT_EQ(RegS->GetNameFormatTask(task).left(1), "2") << int(task);

  // Cancel stores nothing, whatever was moved.
  Project->fTaskSO = SITallies;
  dialog.FormShow();
  TDisplaySettingsTDF::SetItemIndex(dialog.rgOptionsNameFormat, 1);
  dialog.chkCode->setChecked(!RegS->fShowStudentCode);
  const bool code = RegS->fShowStudentCode;
  dialog.FormClose(mrCancel);
  EXPECT_EQ(RegS->GetNameFormatTask(SITallies).left(1), "2");
  EXPECT_EQ(RegS->fShowStudentCode, code);
}

}  // namespace
