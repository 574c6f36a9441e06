// The prerequisite tasks: linking files, the options view, the number and selection dialogs, deleting
// prerequisites and the students who lack them.
#include "options/screens/si_prerequisites_unit.h"

#include <QFile>
#include <QFileDialog>
#include <QPushButton>

#include "core/model_facts.h"
#include "core/project.h"
#include "options/model/model_facts_so.h"
#include "core/the_number.h"
#include "options/model/student_file_so.h"
#include "options/screens/list_so.h"
#include "options/screens/options_screens_fixture_test.h"
#include "options/screens/si_prerequisites_forms.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "platform/radio_group.h"
#include "testing/source_files.h"
#include "testing/test_environment.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/list_methods.h"

namespace {

using namespace SIPrerequisitesUnit;

// Sets up a project with options a, b and x in rows 1 to 3 and two prerequisite files: the open
// file at index 0, whose entries stand for those options, and Old.sof9 at index 1 with ART, CHE
// and PHY and no link. The tests queue answers for the modal dialogs in the order they will open,
// then run the action.
class Prerequisites : public TOptionsListsScreensTest {
protected:
  void SetUp() override {
    TOptionsListsScreensTest::SetUp();
    // InstallModelFactsSO works on the global ModelFacts, so the former value is kept here and put
    // back by TearDown.
    fFacts = ModelFacts;
    InstallModelFactsSO();
    fFolder = TestEnvironment::NewTempFolder();
    for (const char* name : {"Current.sof9", "Old.sofx"}) {
      QFile file(fFolder + "/" + name);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    Project->SetFileSO(fFolder + "/Current.sof9");
    a = Sub(Option("Art", "ART"));
    b = Sub(Option("Biology", "BIO"));
    x = Sub(Option("Extension", "EXT"));
    auto* old = new TPrerequisiteFile("Old.sof9");
    for (const char* code : {"ART", "CHE", "PHY"})
      old->ListOptionSbPrereq().Add(new TOptionSbPrereq(nullptr, QString(code).toLower(), code, "", "Old.sof9"));
    // The open file has to be added first: index 0 stands for it, and
    // DropUnlinkedPrerequisiteFiles passes over that index.
    PrerequisiteFileList->Add(new TPrerequisiteFile("Current.sof9"));
    for (TOptionSbSO* o : {a, b, x})
      PrerequisiteFileList->First()->ListOptionSbPrereq().Add(new TOptionSbPrereq(o, "", "", "", "Current.sof9"));
    PrerequisiteFileList->Add(old);
  }
  void TearDown() override {
    ModelFacts = fFacts;
    TOptionsListsScreensTest::TearDown();
  }
  static TAdvStringGrid* Show(TTaskSO ATask) { return ShowTaskSO(ATask); }
  // Entry(0, 2) is x itself and Entry(1, 1) is CHE of Old.sof9. Grid cells count from 1 in both
  // directions, so Entry(1, 1) shows in column 2, row 2.
  static TOptionSbPrereq* Entry(int AFile, int AIndex) {
    return PrerequisiteFileList->Items(AFile)->ListOptionSbPrereq().Items(AIndex);
  }
  static QString N(int AFile, int AIndex) { return Entry(AFile, AIndex)->NameListFormat(); }
  // Bypasses the dialogs and appends to whatever the option already has.
  static void Give(TOptionSbSO* AOption, const QList<TOptionSbPrereq*>& APrereqs, int AType) {
    for (TOptionSbPrereq* p : APrereqs) AOption->ListPrerequisites().Add(p);
    AOption->SetPrereqTypeOf(quint8(AType));
  }
  // Queues the answer for a file dialog that opens later, which is why the path is captured by
  // value.
  static void AnswerFile(const QString& APath) {
    Responder().AnswerWith([APath](const TModalRequest& r) {
      if (auto* dialog = qobject_cast<QFileDialog*>(r.form)) dialog->selectFile(APath);
      return TModalReply{mrOk, false, QString()};
    });
  }
  TModelFacts fFacts;
  QString fFolder;
  TOptionSbSO *a = nullptr, *b = nullptr, *x = nullptr;
};

TEST_F(Prerequisites, LinkedFilesAreVersionNineOtherThanTheCurrentAndLinkedOnce) {
  // Old.sof9 is known but not linked: the link list says so each time it is shown.
  const QString unlinked =
      "The following file(s) are the source of one or more option prerequisites but are not presently linked:\r"
      "Old.sof9";
  // The message is modal and needs its answer queued before Show.
  Responder().Answer(mrOk);
  TAdvStringGrid* asg = Show(SILinkPrerequisiteFiles);
  EXPECT_TRUE(Responder().LastText().startsWith(unlinked)) << Responder().LastText().toStdString();
  // No links: one column holding only the message.
  EXPECT_EQ(asg->ColCount(), 1);
  EXPECT_EQ(asg->Cells(0, 0), "No other student files have been linked to the current file  ");
  for (const char* name : {"Current.sof9", "Old.sofx"}) {
    QFile file(fFolder + "/" + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }

  struct Case {
    QString path, message;
  };
  const QString other = fFolder + "/Other.sof9";
  // A real options file is needed here, since linking reads its options.
  ASSERT_TRUE(QFile::copy(SourceTreeFile("testdata/options/sample.sof9"), other));
  // The order matters: the third case links Other.sof9, and the fourth can then be refused as a
  // repeat.
  const Case cases[] = {
      {Project->GetFileSO(), "You have selected the current file, " + Project->GetFileSO() +
                                 ". Use this item to select student files other than the current file."},
      {fFolder + "/Old.sofx", "The file must be in Version 9 format."},
      {other, ""},
      {other, "This file is already linked."},
  };
  for (const Case& c : cases) {
    Responder().Reset();
    AnswerFile(c.path);
    if (!c.message.isEmpty()) Responder().Answer(mrOk);
    LinkFile();
    // One request is the file dialog alone; a refusal adds its message as the second.
    EXPECT_EQ(Responder().Requests().size(), c.message.isEmpty() ? 1 : 2) << c.path.toStdString();
    if (!c.message.isEmpty()) EXPECT_EQ(Responder().LastText(), c.message);
  }
  EXPECT_EQ(StudentFileSOList->NumberOfLinkedPrerequisiteFiles(), 1);
  asg = GetAsg();
  EXPECT_EQ(asg->Cells(1, 1), other);

  ASSERT_EQ(PrerequisiteFileList->Count(), 3);  // the linked file's options were read
  EXPECT_EQ(PrerequisiteFileList->Items(2)->GetFileName(), "Other.sof9");
  EXPECT_GT(PrerequisiteFileList->Items(2)->ListOptionSbPrereq().Count(), 0);

  // Removing a link drops that file's options, but not those of Old.sof9, which a prerequisite still uses.
  Give(x, {Entry(1, 1)}, 1);
  // RemoveLink works on the cursor row, and row 1 is the only link.
  asg->SetRow(1);
  Responder().Reset();
  Responder().Answer(mrYes);
  RemoveLink();
  EXPECT_EQ(Responder().LastText(), "Remove the link to " + other + "?");
  EXPECT_EQ(StudentFileSOList->NumberOfLinkedPrerequisiteFiles(), 0);
  // Other.sof9 is gone; the open file stays, and so does Old.sof9, which is unlinked but
  // referenced by x.
  EXPECT_EQ(PrerequisiteFileList->Count(), 2);
  EXPECT_EQ(x->PrerequisitesNameFormat(false), N(1, 1));
  EXPECT_EQ(GetAsg()->ColCount(), 1);
}

TEST_F(Prerequisites, ViewingTheOptionsMarksTheCurrentOptionsPrerequisitesAndChangesNothing) {
  Give(x, {Entry(0, 0), Entry(1, 2)}, 2);
  // The marks follow the current option, so it is set before the grid is filled.
  SetTheNumber(x->GetOrderNo(), lnOptionSbSO);
  // Starting from both states shows that viewing neither sets nor clears the flag.
  for (const bool changed : {false, true}) {
    OptionSbSOList->SetChanged(changed);
    StudentFileSOList->SetChanged(false);
    TAdvStringGrid* asg = Show(SIViewPrerequisiteOptions);
    EXPECT_EQ(OptionSbSOList->fChanged, changed);
    EXPECT_FALSE(StudentFileSOList->fChanged);
    ASSERT_EQ(asg->ColCount(), 3);
    EXPECT_EQ(asg->Cells(0, 0), "No.");
    EXPECT_EQ(asg->Cells(1, 0), "Current File");
    EXPECT_EQ(asg->Cells(2, 0), "Old.sof9");
    // The trailing space is the mark: Entry(0, 0) is chosen, while b in the next row is not.
    EXPECT_EQ(asg->Cells(1, 1), a->NameListFormat() + " ");
    EXPECT_EQ(asg->Cells(1, 2), b->NameListFormat());
    EXPECT_EQ(asg->Cells(2, 3), Entry(1, 2)->NameListFormat() + " ");
    EXPECT_EQ(asg->Cells(0, 3), "3");
  }
}

TEST_F(Prerequisites, TheNumberDialogStartsFromTheOptionsPrerequisites) {
  Give(x, {Entry(0, 0), Entry(1, 1)}, 2);
  TAdvStringGrid* asg = Show(SIAddPrerequisites);
  asg->SetRow(3);
  ASSERT_EQ(OptionSbObj(asg->Cells(0, 3).toInt()), x);
  EXPECT_EQ(asg->Cells(2, 3), a->NameListFormat() + " or " + N(1, 1));
  Responder().AnswerWith([](const TModalRequest& r) {
    auto* form = static_cast<TSIPrereqNumberF*>(r.form);
    // Two prerequisites give index 1 (2 - 1), and type 2, an or, gives index 1 of the second
    // group.
    EXPECT_EQ(form->rgNumberOfPrereqs->ItemIndex(), 1);
    EXPECT_EQ(form->rgBothEither->ItemIndex(), 1);
    EXPECT_FALSE(form->rgBothEither->isHidden());
    EXPECT_TRUE(form->rgAllThree->isHidden());
    return TModalReply{mrOk, false, QString()};
  });
  ASSERT_TRUE(GetPrereqNumberAndType());
  EXPECT_EQ(NumSelections, 2);
  EXPECT_EQ(NumSelType, 2);

  // Three, with the four-way choice kept for the next time.
  Responder().AnswerWith([](const TModalRequest& r) {
    auto* form = static_cast<TSIPrereqNumberF*>(r.form);
    form->rgNumberOfPrereqs->SetItemIndex(2);
    // Setting the index in code is followed by the handler called by hand, which swaps the groups.
    form->rgNumberOfPrereqsClick();
    EXPECT_TRUE(form->rgBothEither->isHidden());
    form->rgAllThree->SetItemIndex(3);
    return TModalReply{mrOk, false, QString()};
  });
  ASSERT_TRUE(GetPrereqNumberAndType());
  EXPECT_EQ(NumSelections, 3);
  // Index 3 of the three-way group plus 1.
  EXPECT_EQ(NumSelType, 4);
  Responder().AnswerWith([](const TModalRequest& r) {
    // Opened a third time, the group starts at the index accepted before, not at the type stored
    // in the option.
    EXPECT_EQ(static_cast<TSIPrereqNumberF*>(r.form)->rgAllThree->ItemIndex(), 3);
    return TModalReply{mrCancel, false, QString()};
  });
  EXPECT_FALSE(GetPrereqNumberAndType());
  // Cancel leaves 0 and not the 3 of the call before.
  EXPECT_EQ(NumSelections, 0);
}

TEST_F(Prerequisites, TheSelectionTakesExactlyTheNumberAskedAndNeverTheOptionItself) {
  // Three to begin with while two will be asked for, so the selection opens with one too many.
  Give(x, {Entry(0, 0), Entry(0, 1), Entry(1, 1)}, 1);
  TAdvStringGrid* asg = Show(SIAddPrerequisites);
  asg->SetRow(3);
  Responder().AnswerWith([](const TModalRequest& r) {
    static_cast<TSIPrereqNumberF*>(r.form)->rgNumberOfPrereqs->SetItemIndex(1);  // two, BOTH
    return TModalReply{mrOk, false, QString()};
  });
  Responder().AnswerWith([this](const TModalRequest& r) {
    auto* form = static_cast<TSIPrereqSelectF*>(r.form);
    EXPECT_EQ(form->windowTitle(), "Select 2 Prerequisites for " + x->NameFormatFull());
    EXPECT_TRUE(form->sbClear->isEnabled());
    TAdvStringGrid* grid = form->asgPrereq;
    EXPECT_EQ(grid->Cells(2, 2), N(1, 1) + " ");
    // Entry(1, 1) came in with the option, so it is marked before any click.
    EXPECT_EQ(SelectBrushColor(2, 2, clWindow), clAqua);
    EXPECT_EQ(SelectBrushColor(1, 3, clWindow), clBtnFace);  // the option itself
    // Each refusal shows a message, so an answer is queued before the call that causes it.
    Responder().Answer(mrOk);
    SelectPrerequisite(2, 3);  // a fourth
    Responder().Answer(mrOk);
    form->btnOkClick();
    EXPECT_EQ(form->result(), 0);  // still open
    SelectPrerequisite(1, 2);  // Biology unchosen
    EXPECT_EQ(grid->Cells(1, 2), b->NameListFormat());
    // With Biology out, two remain, so the same click now closes the dialog.
    form->btnOkClick();
    return TModalReply{form->result(), false, QString()};
  });
  AddPrerequisite();
  const QStringList texts = Responder().Texts();
  EXPECT_TRUE(texts.contains("You already have selected the required number of prerequisites."));
  EXPECT_TRUE(texts.contains("You have not selected the required 2 prerequisites."));
  // What was left keeps its order, and type 1 joins it with and.
  EXPECT_EQ(x->ListPrerequisites().ItemList(), QList<TOptionSbPrereq*>({Entry(0, 0), Entry(1, 1)}));
  EXPECT_EQ(x->GetPrereqTypeOf(), 1);
  EXPECT_TRUE(OptionSbSOList->fChanged);
  EXPECT_EQ(x->fPrereqGuid, x->GetGuid());
  EXPECT_EQ(GetAsg()->Cells(2, 3), a->NameListFormat() + " and " + N(1, 1));

  // One more, picked after Clear: the own cell is refused, the same text in the other file's column is not.
  Responder().AnswerWith([](const TModalRequest& r) {
    static_cast<TSIPrereqNumberF*>(r.form)->rgNumberOfPrereqs->SetItemIndex(0);
    return TModalReply{mrOk, false, QString()};
  });
  Responder().AnswerWith([](const TModalRequest& r) {
    auto* form = static_cast<TSIPrereqSelectF*>(r.form);
    form->sbClearClick();
    EXPECT_FALSE(form->sbClear->isEnabled());
    EXPECT_EQ(form->asgPrereq->Cells(2, 2), N(1, 1));
    Responder().Answer(mrOk);
    // Uses up the queued answer: x is row 3 of the open file's column.
    SelectPrerequisite(1, 3);
    SelectPrerequisite(2, 1);
    EXPECT_TRUE(form->sbClear->isEnabled());
    form->btnOkClick();
    EXPECT_EQ(Responder().Texts().count("You cannot select an option to be its own prerequisite."), 1);
    return TModalReply{form->result(), false, QString()};
  });
  AddPrerequisite();
  EXPECT_EQ(x->ListPrerequisites().ItemList(), QList<TOptionSbPrereq*>({Entry(1, 0)}));

  // Cancel keeps them; Delete empties them.
  Responder().Answer(mrOk);
  // The number dialog is accepted and the selection cancelled, so the copy is dropped and the
  // option is not written.
  Responder().Answer(mrCancel);
  AddPrerequisite();
  EXPECT_EQ(x->ListPrerequisites().Count(), 1);
  DeletePrerequisite();
  EXPECT_EQ(x->ListPrerequisites().Count(), 0);
  EXPECT_TRUE(GetAsg()->Cells(2, 3).isEmpty());
}

TEST_F(Prerequisites, StudentsLackingPrerequisitesAreListedWithTheOmittedOnesMarked) {
  // (art and che) or phy of the old file, the student holding art only.
  Give(x, {Entry(1, 0), Entry(1, 1), Entry(1, 2)}, 3);
  // Takes x but holds only the first of its three entries, so neither side of the or is met.
  TStudentSO* lacking = Student("S1", 2, {x, b});
  lacking->ListPrerequisiteOptionsAssigned().Add(Entry(1, 0));
  TStudentSO* holding = Student("S2", 2, {x});
  // PHY alone meets the or, so this student is not listed.
  holding->ListPrerequisiteOptionsAssigned().Add(Entry(1, 2));
  Student("S3", 1, {b});
  OptionSbSOList->SetChanged(false);
  TAdvStringGrid* asg = Show(SIStudentsPrerequisites);
  ASSERT_EQ(asg->RowCount(), 2);
  EXPECT_EQ(asg->Cells(1, 1), lacking->NameFull());
  EXPECT_EQ(asg->Cells(2, 1), x->NameListFormat());
  // A star marks each prerequisite the student does not hold; ART is held and has none.
  EXPECT_EQ(asg->Cells(3, 1), "(" + N(1, 0) + " and *" + N(1, 1) + ") or *" + N(1, 2));
  asg = Show(SIAddPrerequisites);
  EXPECT_EQ(asg->Cells(3, 3), "1");
  // A count of none shows as an empty cell, which sgClick takes as nothing to list.
  EXPECT_TRUE(asg->Cells(3, 1).isEmpty());

  // CHE completes the first side, so PHY may stay missing.
  lacking->ListPrerequisiteOptionsAssigned().Add(Entry(1, 1));
  asg = Show(SIStudentsPrerequisites);
  EXPECT_EQ(asg->Cells(0, 0), "There are no students with prerequisites omitted");
}

}  // namespace
