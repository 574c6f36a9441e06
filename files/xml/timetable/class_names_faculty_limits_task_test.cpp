// The class names and teacher faculty limits tasks on the sample school: suffixes, find/replace and
// character edits over the class names, and a teacher's bounds in a faculty set through the buttons,
// refused out of order, marked in the grid and found again in the saved file.
#include "core/list_kinds.h"
#include "core/number_date_utils.h"
#include "core/the_number.h"
#include "files/xml/timetable/sample_task_fixture_test.h"
#include <QLabel>
#include <QListWidget>

#include "testing/scripted_responder.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/ti_class_names_unit.h"
#include "timetable/screens/ti_teacher_faculties_unit.h"
#include "ui/dialogs/include_exclude_form.h"

namespace {

// With "ENG", inserting X at position 3 puts it before the G, and position 4, one past the end,
// appends it; 5 and 0 are out of range and leave the text alone. An exchange needs the old
// character at that spot, so 2 finds N and gives "EXG" while 1 finds E and changes nothing.
// Deleting takes any character within the text and ignores both character arguments.
TEST(ClassNameCharacterEdit, EditsOnePositionOnlyWhereItFits) {
  const struct {
    char kind;
    int position;
    QString result;
  } cases[] = {{'I', 3, "ENXG"}, {'I', 4, "ENGX"}, {'I', 5, "ENG"}, {'E', 2, "EXG"}, {'E', 1, "ENG"},
               {'D', 3, "EN"},   {'D', 4, "ENG"},  {'I', 0, "ENG"}};
  for (const auto& c : cases)
    EXPECT_EQ(TIClassNamesUnit::EditCharAt("ENG", c.kind, c.position, 'N', 'X'), c.result)
        << c.kind << ' ' << c.position;
}

class ClassNamesTask : public TSampleTaskTest {
protected:
  // The buttons are worked out again after both cursor moves, because the tests ask which buttons
  // are enabled for the new column before they click.
  void CursorOn(int ACol) {
    Asg()->SetCol(ACol);
    Asg()->SetRow(1);
    TIClassNamesUnit::ButtonsEnabled();
  }
  // The three parts are set separately and nothing ties them together, so a test can build a class
  // name whose code is not its subject code plus suffix.
  static void Recode(TClassNameTD* AClassName, const QString& ACode, const QString& ASubject, const QString& ASuffix) {
    AClassName->SetCode(ACode);
    AClassName->fSubjectCode = ASubject;
    AClassName->fSuffix = ASuffix;
  }
  // Gives null when no class name has exactly this code, upper and lower case included. Tests look
  // records up again by code after SaveAndReopen instead of keeping pointers from before it.
  static TClassNameTD* ByCode(const QString& ACode) {
    return static_cast<TClassNameTD*>(ClassNameList()->ObjectFromCodeCaseSensitive(ACode));
  }
};

TEST_F(ClassNamesTask, ASuffixLengthIsSetOnLongerCodesAndSaved) {
  Show(TIClassNames);
  ASSERT_GT(ClassNameList()->Count(), 0);
  QString longer, shorter;
  for (const TClassNameTD* className : ClassNameList()->Records()) {
    // The first code longer than the suffix length of 2 is the one that must change. The first
    // code of 2 characters or fewer, if the sample has one, must keep its subject code.
    if (className->GetCode().size() > 2 && longer.isEmpty()) longer = className->GetCode();
    if (className->GetCode().size() <= 2 && shorter.isEmpty()) shorter = className->GetCode();
  }
  ASSERT_FALSE(longer.isEmpty());
  // Read before any click, since it is the value the short code is compared with afterwards.
  const QString shorterSubject = shorter.isEmpty() ? QString() : ByCode(shorter)->GetSubjectCode();
  CursorOn(2);
  ASSERT_TRUE(ifsbButtonEnabled("Suffix"));

  // Cancelled at the question: nothing changes.
  const QString before = ByCode(longer)->GetSuffix();
  // Answers are queued before the click because the questions are modal and are answered while
  // Click runs. They are used in the order asked: first the length, then the confirmation.
  Responder().AnswerInput("2");
  Responder().Answer(mrNo);
  Click("Suffix");
  EXPECT_EQ(ByCode(longer)->GetSuffix(), before);

  Responder().AnswerInput("2");
  Responder().Answer(mrYes);
  Click("Suffix");
  EXPECT_EQ(Responder().Requests().front().caption, "Suffix Length - All Classes");
  // For example, a code "ENG10" with length 2 gets the suffix "10" and the subject code "ENG".
  EXPECT_EQ(ByCode(longer)->GetSuffix(), longer.right(2));
  EXPECT_EQ(ByCode(longer)->GetSubjectCode(), longer.left(longer.size() - 2));
  if (!shorter.isEmpty()) EXPECT_EQ(ByCode(shorter)->GetSubjectCode(), shorterSubject);

  ASSERT_TRUE(SaveAndReopen());
  ASSERT_NE(ByCode(longer), nullptr);
  EXPECT_EQ(ByCode(longer)->GetSuffix(), longer.right(2));
  EXPECT_EQ(ByCode(longer)->GetSubjectCode() + ByCode(longer)->GetSuffix(), longer);
}

TEST_F(ClassNamesTask, FindReplaceWithTheRestrictionChangesOnlyCodesThatStillMatch) {
  Show(TIClassNames);
  TClassNameTD* first = ClassNameList()->Item(0);
  TClassNameTD* second = ClassNameList()->Item(1);
  // One class name whose code follows its subject code and one whose code does not.
  Recode(first, "MAX1", "MAX", "1");
  Recode(second, "QQ2", "MAY", "2");
  ASSERT_EQ(first->GetSubjectCode(), "MAX");
  CursorOn(2);
  ASSERT_TRUE(ifsbButtonEnabled("FindReplace"));
  // The order is the text to find, its replacement, then the question about the restriction, where
  // Yes keeps it and No lifts it.
  Responder().AnswerInput("MA");
  Responder().AnswerInput("MT");
  Responder().Answer(mrYes);
  Click("FindReplace");
  EXPECT_EQ(Responder().Requests().front().caption, "Find/Replace in Subject Code");
  EXPECT_EQ(first->GetSubjectCode(), "MAX");  // MTX1 would not be its class code
  // MTY2 would not be QQ2 either, so a class name that did not match beforehand is also left
  // alone.
  EXPECT_EQ(second->GetSubjectCode(), "MAY");

  // Without the restriction every occurrence is replaced.
  Responder().AnswerInput("MA");
  Responder().AnswerInput("MT");
  Responder().Answer(mrNo);
  Click("FindReplace");
  EXPECT_EQ(first->GetSubjectCode(), "MTX");
  EXPECT_EQ(second->GetSubjectCode(), "MTY");

  // In subject names, from the name column.
  first->SetSubjectName("Maths");
  // The cursor's column chooses what is searched: column 2 the subject codes, column 3 the subject
  // names. Here only two answers are queued, as no restriction question is expected.
  CursorOn(3);
  Responder().AnswerInput("ths");
  Responder().AnswerInput("thematics");
  Click("FindReplace");
  EXPECT_EQ(first->GetSubjectName(), "Mathematics");
  // The name is the subject name followed by the suffix, so it changes along with the subject
  // name.
  EXPECT_EQ(first->GetName(), "Mathematics1");

  ASSERT_TRUE(SaveAndReopen());
  // Finding the record under "MAX1" also shows that replacing in the subject code left the class
  // code as it was.
  ASSERT_NE(ByCode("MAX1"), nullptr);
  EXPECT_EQ(ByCode("MAX1")->GetSubjectCode(), "MTX");
  EXPECT_EQ(ByCode("MAX1")->GetSubjectName(), "Mathematics");
}

TEST_F(ClassNamesTask, ACharacterIsInsertedInSubjectCodesAndCancellingChangesNothing) {
  Show(TIClassNames);
  TClassNameTD* first = ClassNameList()->Item(0);
  Recode(first, "ENG1", "ENG", "1");
  CursorOn(2);
  ASSERT_TRUE(ifsbButtonEnabled("InsertChar"));
  // The position is asked before the character, so this run is cancelled at the second question,
  // with a valid position already given.
  Responder().AnswerInput("3");
  Responder().AnswerInputCancel();
  Click("InsertChar");
  EXPECT_EQ(first->GetSubjectCode(), "ENG");
  Responder().AnswerInput("3");
  Responder().AnswerInput("X");
  Click("InsertChar");
  EXPECT_EQ(Responder().Requests().back().caption, "Character to  Insert?");
  EXPECT_EQ(first->GetSubjectCode(), "ENXG");
}

TEST_F(ClassNamesTask, EditingClassCodesOfOneRollClassSplitsAClassNameSharedWithAnother) {
  Show(TIClassNames);
  // Two classes of different roll classes made to share one class name.
  TClassTD* picked = nullptr;
  TClassTD* other = nullptr;
  for (TClassGroupTD* group : ClassGroupList()->Records())
    for (TClassTD* each : group->ListClasses()) {
      // The search for the second class starts only once the first is found, because its roll
      // class has to differ from that of the first.
      if (!picked && each->GetClassName()) picked = each;
      if (picked && !other && group->GetRollClass() != picked->GetClassGroup()->GetRollClass()) other = each;
    }
  ASSERT_NE(other, nullptr);
  TClassNameTD* shared = picked->GetClassName();
  other->SetClassName(shared);
  const QString code = shared->GetCode();
  // Only the first character differs, so "ENG1" would become "QNG1".
  const QString changed = 'Q' + code.mid(1);
  const QString rollCode = picked->GetClassGroup()->GetRollClass()->GetCode();
  const int count = ClassNameList()->Count();
  CursorOn(4);
  ASSERT_TRUE(ifsbButtonEnabled("EditChar"));
  // Stands in for the user in the include/exclude form, leaving only the picked class's roll class
  // on the included side. The roll class code is the part of an item's text after the last " / ".
  Responder().AnswerWith([rollCode](const TModalRequest& request) {
    auto* form = static_cast<TIncludeExcludeF*>(request.form);
    const auto wanted = [&](const QString& text) { return text.section(" / ", -1).trimmed() == rollCode; };
    // Both lists are walked from the end, because taking an item out shifts the ones after it and
    // a forward walk would skip some.
    for (int i = form->DstList->count() - 1; i >= 0; --i)
      if (!wanted(form->DstList->item(i)->text())) form->SrcList->addItem(form->DstList->takeItem(i));
    for (int i = form->SrcList->count() - 1; i >= 0; --i)
      if (wanted(form->SrcList->item(i)->text())) form->DstList->addItem(form->SrcList->takeItem(i));
    return TModalReply{mrOk, false, {}};
  });
  // After the form come the position, the character expected there and its replacement.
  Responder().AnswerInput("1");
  Responder().AnswerInput(code.left(1));
  Responder().AnswerInput("Q");
  Click("EditChar");
  EXPECT_EQ(shared->GetCode(), code);
  ASSERT_GT(ClassNameList()->Count(), count);  // every shared class name with that first character splits
  // Read again from the class, which should now point to a new class name, while the other class
  // keeps the shared one.
  TClassNameTD* split = picked->GetClassName();
  ASSERT_NE(split, shared);
  EXPECT_EQ(split->GetCode(), changed);
  EXPECT_EQ(split->GetName(), shared->GetName());
  EXPECT_EQ(other->GetClassName(), shared);
  // No class of the chosen roll class may still use the old class name, not just the picked one.
  for (const TClassGroupTD* group : ClassGroupList()->Records())
    for (const TClassTD* each : group->ListClasses())
      if (each->GetClassName() == shared) EXPECT_NE(group->GetRollClass()->GetCode(), rollCode);

  // The GUID identifies the same class after reopening, when its class name can no longer be
  // reached through the earlier pointers.
  const QString guid = picked->GetGuid();
  ASSERT_TRUE(SaveAndReopen());
  for (const TClassGroupTD* group : ClassGroupList()->Records())
    for (const TClassTD* each : group->ListClasses())
      if (each->GetGuid() == guid) EXPECT_EQ(TBaseName::CodeOf(each->GetClassName()), changed);
}

TEST_F(ClassNamesTask, UnusedClassNamesAreRemovedAndCounted) {
  Show(TIClassNames);
  const int count = ClassNameList()->Count();
  // No class refers to this name, so there is at least one to remove whatever the sample holds.
  ClassNameList()->Add(new TClassNameTD("Unused", "ZZUNUSED", "Unused", "ZZUNUSE", "D", QString(), QString(),
                                        QString(), QString(), nullptr, count + 1));
  CursorOn(2);
  Responder().Answer(mrYes);
  Responder().Answer(mrOk);
  Click("Remove");
  EXPECT_EQ(ByCode("ZZUNUSED"), nullptr);
  // Only the ending is compared, since the sample may have unused class names of its own that add
  // to the number.
  EXPECT_TRUE(Responder().LastText().endsWith(" unused class names removed."));
  for (const TClassNameTD* className : ClassNameList()->Records()) EXPECT_TRUE(className->IfUsed()) << qPrintable(className->GetCode());
  // The first run left only used names, so the second must report exactly 0.
  Responder().Answer(mrYes);
  Responder().Answer(mrOk);
  Click("Remove");
  EXPECT_EQ(Responder().LastText(), "0 unused class names removed.");
}

class FacultyLimitsTask : public TSampleTaskTest {
protected:
  // The cursor on the first faculty cell of the grid, its teacher current; false when there is none.
  bool FirstFacultyCell() {
    for (int row = 1; row < Asg()->RowCount(); ++row)
      if (!Asg()->Cells(2, row).trimmed().isEmpty()) {
        // Column 0 holds the teacher's order number, which leads from the grid row to the teacher
        // record.
        fTeacher = TeacherTDObj(Asg()->Cells(0, row).trimmed().toInt());
        if (!fTeacher) return false;
        // The current teacher and the cursor are both set before the buttons are worked out, as
        // the faculty lookup and the button clicks that follow depend on this selection.
        SetTheNumber(fTeacher->GetOrderNo(), lnTeacherTD);
        Asg()->SetCol(2);
        Asg()->SetRow(row);
        TITeacherFacultiesUnit::ButtonsEnabled();
        return true;
      }
    return false;
  }
  // Set by FirstFacultyCell, which has to be called again after SaveAndReopen before this is used.
  TTeacherTD* fTeacher = nullptr;
};

TEST_F(FacultyLimitsTask, ALoadLimitIsSetMarkedRefusedOutOfOrderAndSaved) {
  Show(TITeacherFaculties);
  ASSERT_TRUE(FirstFacultyCell());
  TFacultyTD* faculty = TITeacherFacultiesUnit::FindFacultyObj();
  ASSERT_NE(faculty, nullptr);
  // Copied as text so that both records can be found again in the reopened file.
  const QString teacherCode = fTeacher->GetCode(), facultyCode = faculty->GetCode();
  // Limits are whole hundredths, so 512 is typed as 5.12. The value must differ from the faculty's
  // own limit, or the cell would not count as differing from the default; 513 is used when that
  // limit is already 512.
  const int limit = faculty->GetLoadLimit() == 512 ? 513 : 512;

  Responder().AnswerInput(DecimalWrite(limit));
  Click("MaxLimit");
  EXPECT_EQ(Responder().Requests().back().caption, "Faculty: " + faculty->GetName() + " / " + facultyCode);
  ASSERT_NE(faculty->FindTeacherLoad(fTeacher), nullptr);
  EXPECT_EQ(faculty->FindTeacherLoad(fTeacher)->GetLoadLimitMax(), limit);
  // The trailing space is part of the cell's marking, and its absence is what shows at the end
  // that the reset removed it.
  EXPECT_TRUE(Asg()->Cells(2, Asg()->Row()).endsWith("Max: " + DecimalWrite(limit) + " "));
  EXPECT_TRUE(ifsbButtonEnabled("Reset"));
  EXPECT_TRUE(ifsbButtonEnabled("AllReset"));
  EXPECT_EQ(HeaderF->lblColour1 ? HeaderF->lblColour1->text().trimmed() : QString(),
            "Limit differs from default faculty limit");

  // A minimum above the maximum is refused and changes nothing.
  Responder().AnswerInput(DecimalWrite(limit + 100));
  Responder().Answer(mrOk);
  Click("MinLimit");
  EXPECT_EQ(Responder().LastText(),
            "The minimum load limit cannot exceed the maximum load limit (" + DecimalWrite(limit) + ").");
  EXPECT_EQ(faculty->FindTeacherLoad(fTeacher)->GetLoadLimitMin(), 0);
  Responder().AnswerInput("1.00");
  Click("MinLimit");
  EXPECT_EQ(faculty->FindTeacherLoad(fTeacher)->GetLoadLimitMin(), 100);

  ASSERT_TRUE(SaveAndReopen());
  TFacultyTD* reread = static_cast<TFacultyTD*>(FacultyList()->ObjectFromCode(facultyCode));
  const TTeacherTD* teacher = static_cast<TTeacherTD*>(TeacherList()->ObjectFromCode(teacherCode));
  ASSERT_NE(reread->FindTeacherLoad(teacher), nullptr);
  EXPECT_EQ(reread->FindTeacherLoad(teacher)->GetLoadLimitMax(), limit);
  EXPECT_EQ(reread->FindTeacherLoad(teacher)->GetLoadLimitMin(), 100);

  // "Reset" gives back the faculty's limit and no minimum.
  Show(TITeacherFaculties);
  // Reset works on the cell under the cursor, while the checks below use the records found by
  // code, so this must land on the same teacher and faculty as the first time.
  ASSERT_TRUE(FirstFacultyCell());
  Click("Reset");
  EXPECT_EQ(reread->FindTeacherLoad(teacher)->GetLoadLimitMax(), reread->GetLoadLimit());
  EXPECT_EQ(reread->FindTeacherLoad(teacher)->GetLoadLimitMin(), 0);
  EXPECT_FALSE(Asg()->Cells(2, Asg()->Row()).endsWith(' '));
}

}  // namespace
