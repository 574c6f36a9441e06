// The sample options file's grid lines, grid classes, student classes and student codes imported: rows
// marked changed, new or left alone, the marked rows applied, refused imports leaving the file as it was,
// and the saved file read again.
#include <QDir>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QLabel>

#include "core/frame_hooks.h"
#include "core/reg_core.h"
#include "exchange/export/wizard_frame.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_so_grid.h"
#include "exchange/import/import_unit.h"
#include "exchange/import/wizard_import_form.h"
#include "files/xml/options/sample_options_fixture_test.h"
#include "files/xml/options/save_so_control.h"
#include "options/engines/conflict_so.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"
#include "platform/client_data_set.h"
#include "testing/import_state_for_tests.h"
#include "testing/import_wizard_for_tests.h"
#include "testing/scripted_responder.h"

using namespace ImportUnit;

namespace {

// Gives null when no student holds the code in exactly that case, which the tests use to show that
// an old code is gone.
TStudentSO* Student(const QString& ACode) {
  return static_cast<TStudentSO*>(StudentSOList->ObjectFromCodeCaseSensitive(ACode));
}

// Every value goes in as a string variant, so numbers and codes alike reach the comparison as
// text, as they would from a text file.
void AppendRows(TClientDataSet& ATable, const QList<QStringList>& ARows) {
  for (const QStringList& row : ARows) {
    QVariantList values;
    for (const QString& value : row) values += value;
    ATable.AppendRecord(values);
  }
}

}  // namespace

class ImportGrid : public TSampleOptionsTest {
protected:
  // The import keeps its state in globals (the source table, the links, the marks, the notes), so
  // it is reset after each test, before the base fixture takes the project down.
  void TearDown() override {
    ResetImportStateForTests();
    TSampleOptionsTest::TearDown();
  }
  // Compares the source table for that kind with its fields linked to the columns by name.
  void CompareLinked(TInfoType AType, const QMap<int, QString>& ALinks) {
    IfCDS = false;
    InfoType = AType;
    FileTypeImport = ftCSV;
    SetTTFieldNames();
    // The keys are field numbers counted from 1. The links go in after SetTTFieldNames so that
    // they replace whatever names it leaves there; set earlier, they could be lost.
    for (auto it = ALinks.cbegin(); it != ALinks.cend(); ++it) TTFieldNames[it.key()] = it.value();
    // A failed assertion here returns from this helper only. The test that called it goes on, with
    // the failure recorded.
    ASSERT_TRUE(CompareFiles(true));
  }
  // The file is opened only if it was saved. Reopening reads the records anew, so the tests look
  // them up again by code, GUID or position and do not use pointers taken before this call.
  bool SaveAndReopen() { return TSaveSOControl::SaveData(fFile) && Open(fFile); }
};

// The names find the student and the code is what gets imported. Row 2 gives the family name in
// capitals and is still matched, so letter case does not matter in names although it does in
// codes.
TEST_F(ImportGrid, StudentCodesAreGivenToStudentsFoundByTheirNames) {
  ASSERT_GE(StudentSOList->Count(), 4);
  TStudentSO* s[4];
  for (int i = 0; i < 4; ++i) s[i] = StudentSOList->Student(i);
  // The codes are copied before the import, since the students' own codes change and the later
  // checks need the old ones.
  const QString codes[4] = {s[0]->GetCode(), s[1]->GetCode(), s[2]->GetCode(), s[3]->GetCode()};
  ADOTableWiz = std::make_unique<TClientDataSet>(QStringList{"Code", "Family", "First", "Middle"});
  struct TRow {
    QStringList values;
    TRecordMark mark;
  };
  // Each row stands beside the mark expected for it. A student who is not found leaves the row
  // unmarked, unlike in the student classes import, where such a row is marked changed.
  const TRow rows[] = {
    {{codes[0], s[0]->GetFamilyName(), s[0]->GetFirstName(), ""}, TRecordMark::Same},
    {{codes[1].toLower() + "x", s[1]->GetFamilyName().toUpper(), s[1]->GetFirstName(), ""}, TRecordMark::Changed},
    {{"", s[2]->GetFamilyName(), s[2]->GetFirstName(), ""}, TRecordMark::Same},  // no code: skipped
    {{"NEW3", s[3]->GetFamilyName(), s[3]->GetFirstName(), ""}, TRecordMark::Changed},
    {{"NOBODY", "Nobody", "At All", ""}, TRecordMark::Same},
  };
  for (const TRow& row : rows) AppendRows(*ADOTableWiz, {row.values});
  // The answer is queued before the comparison because the NOBODY row makes it show a message, and
  // the message needs a reply while CompareFiles is still running.
  Responder().Answer(mrOk);
  CompareLinked(itStudentCodesSO, {{1, "Code"}, {2, "Family"}, {3, "First"}, {4, "Middle"}});
  EXPECT_EQ(Responder().LastText(), "One or more students in the import file are not recorded in the current file.");
  // Marks are numbered from 1 and the array from 0, so rows[0] is checked against record 1.
  for (int r = 0; r < int(std::size(rows)); ++r) EXPECT_EQ(RecordMarkOf(r + 1), rows[r].mark) << "row " << r + 1;
  EXPECT_EQ(NoRecordsNew, 0);
  // Rows 2 and 4 count. Row 1 repeats the code already held, row 3 has no code and row 5 has no
  // student.
  EXPECT_EQ(NoRecordsChanged, 2);
  // This import offers no deletion: no codes are listed as missing from the source, although most
  // students have no row in it.
  EXPECT_TRUE(slCodesCurrentFile.isEmpty());
  EXPECT_FALSE(DeleteButtonOffered());

  // A code differing only in case is a change too.
  ADOTableWiz = std::make_unique<TClientDataSet>(QStringList{"Code", "Family", "First", "Middle"});
  AppendRows(*ADOTableWiz, {{codes[0].toLower(), s[0]->GetFamilyName(), s[0]->GetFirstName(), ""}});
  CompareLinked(itStudentCodesSO, {{1, "Code"}, {2, "Family"}, {3, "First"}, {4, "Middle"}});
  // Guards the check that follows: a code without capital letters would equal its lower-case form,
  // and the row would rightly be unmarked.
  ASSERT_NE(codes[0], codes[0].toLower());
  EXPECT_EQ(NoRecordsChanged, 1);

  // The comparison of the single row replaced the earlier marks, so the five rows are compared
  // again before the import applies them.
  ADOTableWiz = std::make_unique<TClientDataSet>(QStringList{"Code", "Family", "First", "Middle"});
  for (const TRow& row : rows) AppendRows(*ADOTableWiz, {row.values});
  Responder().Answer(mrOk);
  CompareLinked(itStudentCodesSO, {{1, "Code"}, {2, "Family"}, {3, "First"}, {4, "Middle"}});
  // Cleared just before the import, so that the flag found set afterwards can only come from the
  // import.
  Project->SetDataHasChanged(false);
  ASSERT_TRUE(ImportChangesStudentCodeSO());
  EXPECT_EQ(s[1]->GetCode(), codes[1].toLower() + "x");
  EXPECT_EQ(s[3]->GetCode(), "NEW3");
  // The row with an empty code leaves the student's code alone and does not blank it.
  EXPECT_EQ(s[2]->GetCode(), codes[2]);
  EXPECT_TRUE(Project->GetDataHasChanged());
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_NE(Student("NEW3"), nullptr);
  EXPECT_NE(Student(codes[1].toLower() + "x"), nullptr);
  // NEW3 took the place of the old code, so after reading the saved file again nobody answers to
  // the old one.
  EXPECT_EQ(Student(codes[3]), nullptr);
}

// The import looks the students up again by name when it applies the rows, and one that cannot be
// found stops all of them.
TEST_F(ImportGrid, StudentCodesAreRefusedWholeWhenAStudentIsNoLongerFound) {
  TStudentSO* first = StudentSOList->Student(0);
  TStudentSO* second = StudentSOList->Student(1);
  const QString firstCode = first->GetCode();
  ADOTableWiz = std::make_unique<TClientDataSet>(QStringList{"Code", "Family", "First"});
  AppendRows(*ADOTableWiz, {{"C1", first->GetFamilyName(), first->GetFirstName()},
                            {"C2", second->GetFamilyName(), second->GetFirstName()}});
  CompareLinked(itStudentCodesSO, {{1, "Code"}, {2, "Family"}, {3, "First"}});
  ASSERT_EQ(NoRecordsChanged, 2);
  // The rename comes after the comparison, when both rows are already marked changed. Done
  // earlier, it would only leave the second row unmarked and the refusal would not be reached.
  second->SetFamilyName("Renamed Since");
  Project->SetDataHasChanged(false);
  Responder().Answer(mrOk);
  EXPECT_FALSE(ImportChangesStudentCodeSO());
  EXPECT_TRUE(Responder().LastText().contains("no longer in the file")) << Responder().LastText().toStdString();
  // The first row could have been applied by itself. Its student keeps the old code, which shows
  // that nothing is written until every marked row has been found good.
  EXPECT_EQ(first->GetCode(), firstCode);
  EXPECT_FALSE(Project->GetDataHasChanged());
}

namespace {

// A class whose code no other class holds, on the line given (any line for null), other than AOther.
TClassSO* UniqueClass(const TLineSO* ALine = nullptr, const TClassSO* AOther = nullptr) {
  // The inner loop counts the class itself too, so a count of 1 means that no other class shares
  // the code. With codes A, a and B, the first two count 2 each, case aside, and the class with B
  // is returned.
  for (int i = 0; i < ClassSOList->Count(); ++i) {
    TClassSO* aClass = ClassSOList->Class(i);
    if (aClass == AOther || (ALine && aClass->GetLine() != ALine)) continue;
    int same = 0;
    for (int j = 0; j < ClassSOList->Count(); ++j)
      if (ClassSOList->Class(j)->GetCode().compare(aClass->GetCode(), Qt::CaseInsensitive) == 0) ++same;
    if (same == 1) return aClass;
  }
  return nullptr;
}

// The student is given a preference for the class's option first, if there is none yet, because
// the class is assigned through that preference.
void Place(TStudentSO* AStudent, TClassSO* AClass) {
  if (!AStudent->IfOptionSbNominated(AClass->OptionSb(), true)) AStudent->InsertPref(AClass->OptionSb(), 0);
  AStudent->AssignClass(AClass);
}

}  // namespace

TEST_F(ImportGrid, StudentClassesAreMarkedAndAssignedWithinTheClassLimits) {
  // Two classes of one line, given codes of their own: the student in the first moves to the second.
  TClassSO* roomy = nullptr;
  TClassSO* held = nullptr;
  // Both loops stop once held is set. The two pointers are set together, so the check on held
  // below covers roomy as well.
  for (int i = 0; i < ClassSOList->Count() && !held; ++i)
    for (int j = i + 1; j < ClassSOList->Count() && !held; ++j)
      if (ClassSOList->Class(i)->GetLine() == ClassSOList->Class(j)->GetLine()) {
        roomy = ClassSOList->Class(i);
        held = ClassSOList->Class(j);
      }
  ASSERT_NE(held, nullptr);
  roomy->SetCode("ROOMY");
  held->SetCode("HELD");
  TStudentSO* mover = StudentSOList->Student(0);
  TStudentSO* stayer = StudentSOList->Student(1);
  TStudentSO* loser = StudentSOList->Student(2);
  TStudentSO* later = StudentSOList->Student(3);
  TStudentSO* barred = StudentSOList->Student(4);
  Place(mover, held);
  Place(stayer, roomy);
  Place(loser, held);
  // Stayer is left out on purpose: that student must already be in the class for the first row to
  // count as the same. The other four start outside it.
  for (TStudentSO* student : {mover, loser, later, barred}) student->DeleteClassSO(roomy);
  barred->ListClassesNotToBeAssigned().Add(roomy);
  held->SetClassSizeMax(100);
  // Taken after the placements and removals above, as it depends on the actual size. With 3
  // students in the class the limit becomes 4: the mover takes the last place and the loser finds
  // the class full.
  roomy->SetClassSizeMax(roomy->GetClassSizeActual() + 1);  // room for one more
  ADOTableWiz = std::make_unique<TClientDataSet>(QStringList{"Student", "Class"});
  struct TRow {
    QStringList values;
    TRecordMark mark;
  };
  // The order of the rows matters. The mover must come before the loser and the later student to
  // use up the only free place, and the loser before the later student to bring up the question.
  const TRow rows[] = {
    {{stayer->GetCode(), roomy->GetCode()}, TRecordMark::Same},   // assigned already
    {{mover->GetCode(), roomy->GetCode().toLower()}, TRecordMark::Changed},
    {{"", roomy->GetCode()}, TRecordMark::Same},                  // no student code: skipped
    {{"ZZZ-NOBODY", roomy->GetCode()}, TRecordMark::Changed},     // not in the file
    {{mover->GetCode(), "NO-SUCH-CLASS"}, TRecordMark::Same},
    {{stayer->GetCode(), ""}, TRecordMark::Same},
    {{loser->GetCode(), roomy->GetCode()}, TRecordMark::Changed},  // no room left after the mover
    {{later->GetCode(), roomy->GetCode()}, TRecordMark::Changed},  // refused without asking again
    {{barred->GetCode(), roomy->GetCode()}, TRecordMark::Changed},  // not to be assigned: noted only
  };
  for (const TRow& row : rows) AppendRows(*ADOTableWiz, {row.values});
  Responder().Answer(mrOk);
  CompareLinked(itStudentClassesSO, {{1, "Student"}, {2, "Class"}});
  EXPECT_EQ(Responder().LastText(), "One or more students in the import file are not recorded in the current file.");
  for (int r = 0; r < int(std::size(rows)); ++r) EXPECT_EQ(RecordMarkOf(r + 1), rows[r].mark) << "row " << r + 1;
  // Rows 2, 4, 7, 8 and 9. The comparison does not look at class limits or barred classes, so rows
  // that will be refused are marked too; those rules apply during the import.
  EXPECT_EQ(NoRecordsChanged, 5);

  Project->SetDataHasChanged(false);
  // The full class's question, answered No.
  Responder().Answer(mrNo);
  // Only one answer is queued although two students meet the full class. The No given for the
  // loser also holds for the later student.
  ASSERT_TRUE(ImportChangesStudentClassesSO());
  EXPECT_EQ(Responder().LastText(), "Is it ok to ignore maximum class size limits?");
  // Both classes are on one line, so taking up the new one gives up the old one.
  EXPECT_TRUE(mover->IfClassSOAssigned(roomy));
  EXPECT_FALSE(mover->IfClassSOAssigned(held));
  // The loser's class on that line went; the full class was not given.
  EXPECT_FALSE(loser->IfClassSOAssigned(held));
  // The loser ends with neither class: the old one on that line is taken away before the size
  // limit is checked, and refusing the new one does not bring it back.
  EXPECT_FALSE(loser->IfClassSOAssigned(roomy));
  EXPECT_FALSE(later->IfClassSOAssigned(roomy));
  EXPECT_FALSE(barred->IfClassSOAssigned(roomy));
  // The notes may be in the memo or in slNotes, and either may be null, so both are searched as
  // one text.
  QPlainTextEdit* memo = FrameHooks().NotesMemo();
  const QString notes = (memo ? memo->toPlainText() : QString()) + (slNotes ? slNotes->join('\n') : QString());
  EXPECT_TRUE(notes.contains("Student " + barred->GetName() + " has class ROOMY  to be NOT assigned."))
    << notes.toStdString();
  // Shows that the question was really asked: had the import not put it, the queued No would still
  // be waiting.
  EXPECT_EQ(Responder().PendingAnswers(), 0);
  EXPECT_TRUE(Project->GetDataHasChanged());
  // Read before the file is opened again, when these class pointers are still good.
  const QString roomyGuid = roomy->GetGuid(), heldGuid = held->GetGuid();
  ASSERT_TRUE(SaveAndReopen());
  // Collects the classes through the student's preferences. A preference without a class is passed
  // over, since fClassSO is null there.
  auto classGuids = [](TStudentSO* AStudent) {
    QStringList guids;
    for (const TPreferenceSO* p : AStudent->ListPreferencesSO())
      if (p->fClassSO) guids += p->fClassSO->GetGuid();
    return guids;
  };
  // Students are taken by position after reopening: 0 is the mover and 2 the loser, as above.
  EXPECT_TRUE(classGuids(StudentSOList->Student(0)).contains(roomyGuid));
  EXPECT_FALSE(classGuids(StudentSOList->Student(0)).contains(heldGuid));
  EXPECT_FALSE(classGuids(StudentSOList->Student(2)).contains(heldGuid));
  EXPECT_FALSE(classGuids(StudentSOList->Student(2)).contains(roomyGuid));
}

// The doubled code belongs to classes the row does not mention, which shows that the question
// concerns the whole file and not only the codes being imported.
TEST_F(ImportGrid, StudentClassesNeedTheUsersYesToRepeatedClassCodes) {
  // The row's own class has a code nobody else holds, so the row itself is not ambiguous.
  TClassSO* aClass = UniqueClass();
  ASSERT_NE(aClass, nullptr);
  // two other classes of one code
  QList<TClassSO*> others;
  for (TClassSO* c : RecordsAs<TClassSO>(ClassSOList))
    if (c != aClass && others.size() < 2) others << c;
  ASSERT_EQ(others.size(), 2);
  others[1]->SetCode(others[0]->GetCode());
  TStudentSO* student = StudentSOList->Student(0);
  // Takes the class away first, so that the row differs from the file and is marked changed.
  student->DeleteClassSO(aClass);
  ADOTableWiz = std::make_unique<TClientDataSet>(QStringList{"Student", "Class"});
  AppendRows(*ADOTableWiz, {{student->GetCode(), aClass->GetCode()}});
  CompareLinked(itStudentClassesSO, {{1, "Student"}, {2, "Class"}});
  ASSERT_EQ(NoRecordsChanged, 1);
  ASSERT_TRUE(ClassSOList->IfDuplicateCodes());
  Project->SetDataHasChanged(false);
  Responder().Answer(mrNo);
  // Answering No ends the import before anything is written: the student is not given the class
  // and the file is not flagged as changed.
  EXPECT_FALSE(ImportChangesStudentClassesSO());
  EXPECT_FALSE(student->IfClassSOAssigned(aClass));
  EXPECT_FALSE(Project->GetDataHasChanged());
}

namespace {

// Stands in for the table read from a version-9 options file. The tests that use it call
// CompareFiles directly, without linking any columns themselves, and the values keep their types
// instead of all being text.
void UseFileTable(TInfoType AType, const QStringList& AFields, const QList<QVariantList>& ARecords) {
  UseFileTableForTests(AType, ftSOF9, AFields, ARecords);
}

const QStringList kLineFields{"Line Code", "SubGrid No", "Line Name", "Line No", "Line Tag No", "LineGuid"};

QString LineText(int ALineNo) {
  const TLineSO* line = LineSOList->Line(ALineNo - 1);
  return line->GetCode() + "|" + line->GetName() + "|" + QString::number(line->GetSubGridNo()) + "|" +
         (line->GetLineTag() ? line->GetLineTag()->GetCode() : QString());
}

}  // namespace

TEST_F(ImportGrid, GridLinesAreMarkedChangedAndAddedWithTheirTags) {
  ASSERT_EQ(LineSOList->Count(), 8);
  const QVariant none;
  struct TRow {
    QVariantList values;
    TRecordMark mark;
  };
  const TRow rows[] = {
    {{"L1", 1, "Line 1", 1, none, ""}, TRecordMark::Same},
    {{"L2x", 1, "Line 2", 2, none, ""}, TRecordMark::Changed},
    {{"L3", 1, "Line 3", 3, 4, ""}, TRecordMark::Same},
    {{"L4", 1, "Line 4", 4, 1, ""}, TRecordMark::Changed},   // another tag
    {{"L5", 1, "Line 5", 5, none, ""}, TRecordMark::Changed},  // another sub-grid
    {{"l6", 2, "Line 6", 6, none, ""}, TRecordMark::Changed},  // the code's case counts
    {{"7", 2, "", 7, none, ""}, TRecordMark::Changed},         // a number: stored as no code
    {{"L9", 2, "Line 9", 9, 10, "{00000029-0000-4000-8000-0000000000a9}"}, TRecordMark::New},
    {{"L10", 2, "Line 10", 10, none, ""}, TRecordMark::New},
  };
  QList<QVariantList> records;
  for (const TRow& row : rows) records += row.values;
  UseFileTable(itLinesSO, kLineFields, records);
  ASSERT_TRUE(CompareFiles(true));
  for (int r = 0; r < int(std::size(rows)); ++r) EXPECT_EQ(RecordMarkOf(r + 1), rows[r].mark) << "row " << r + 1;
  EXPECT_EQ(NoRecordsNew, 2);
  // Records 2, 4, 5, 6 and 7, each differing in one respect: code, tag, sub-grid, letter case, and
  // a number in place of a code.
  EXPECT_EQ(NoRecordsChanged, 5);

  Project->SetDataHasChanged(false);
  ASSERT_TRUE(ImportChangesLinesSO());
  EXPECT_EQ(LineText(2), "L2x|Line 2|1|");
  EXPECT_EQ(LineText(4), "L4|Line 4|1|L1");
  EXPECT_EQ(LineText(5), "L5|Line 5|1|");
  EXPECT_EQ(LineText(6), "l6|Line 6|2|");
  EXPECT_EQ(LineText(7), "7|7|2|");  // neither code nor name stored: both read the number
  EXPECT_TRUE(LineSOList->Line(6)->fCode.isEmpty());
  // The changed and the new lines are applied by separate calls working from the same comparison.
  ASSERT_TRUE(ImportNewLinesSO());
  ASSERT_EQ(LineSOList->Count(), 10);
  EXPECT_EQ(LineText(9), "L9|Line 9|2|L10");
  EXPECT_EQ(LineText(10), "L10|Line 10|2|");
  EXPECT_EQ(LineSOList->Line(8)->GetGuid(), "{00000029-0000-4000-8000-0000000000a9}");
  // The proposed number of lines has to cover the added ones, or the grid would be narrower than
  // its list of lines.
  EXPECT_GE(MiscSO->fGridNoLinesProposed, 10);
  EXPECT_TRUE(Project->GetDataHasChanged());
  ASSERT_TRUE(SaveAndReopen());
  ASSERT_EQ(LineSOList->Count(), 10);
  EXPECT_EQ(LineText(4), "L4|Line 4|1|L1");
  EXPECT_EQ(LineText(9), "L9|Line 9|2|L10");
}

TEST_F(ImportGrid, NewLinesAreRefusedWholeWhenTheirNumberIsTakenSinceTheComparison) {
  UseFileTable(itLinesSO, kLineFields,
               {{"L9", 2, "Line 9", 9, QVariant(), ""}, {"L10", 2, "Line 10", 10, QVariant(), ""}});
  ASSERT_TRUE(CompareFiles(true));
  ASSERT_EQ(NoRecordsNew, 2);
  // Number 9 is taken after both records were marked new, so only a check made at the time of the
  // import can notice it.
  LineSOList->Add(new TLineSO("X", "Extra", 9, 0, 2, QString()));
  Project->SetDataHasChanged(false);
  Responder().Answer(mrOk);
  EXPECT_FALSE(ImportNewLinesSO());
  EXPECT_TRUE(Responder().LastText().startsWith("Line 9 is already in the file"));
  EXPECT_EQ(LineSOList->Count(), 9);
  EXPECT_FALSE(Project->GetDataHasChanged());
}

namespace {

// The order matters: the tests alter single values by position, 0 for the option, 1 for the
// sub-grid, 5 for the class code, 10 for Same As and 11 for the tag level. GridRecord must list
// its values in the same order.
const QStringList kGridFields{"Option Code", "SubGrid No", "Line No",    "Lesson No", "Maximum Class Size",
                              "Class Code",  "Teacher Code", "Roll Class Code", "Room Code", "Periods",
                              "Same As",     "Tag Level",  "Line Tag No"};

// The class as a grid record of a version-9 options file holds it.
QVariantList GridRecord(const TClassSO* AClass) {
  // A class in no same-class group gives an empty text, and a line without a tag gives 0, the
  // forms in which the record says none.
  const TLineSO* line = AClass->GetLine();
  return {AClass->OptionRw()->GetCode(),   AClass->OptionSb()->GetSubGridNo(),
          line->GetOrderNo(),              AClass->LessonNo(),
          AClass->GetClassSizeMax(),       AClass->GetCode(),
          AClass->GetTeacherCode(),        AClass->GetRollClassCode(),
          AClass->GetRoomCode(),           AClass->GetNoPeriods(),
          AClass->GetSameClass() ? AClass->GetSameClass()->Guid() : QString(),
          AClass->GetTagLevel(),           line->GetLineTag() ? line->GetLineTag()->GetOrderNo() : 0};
}

TClassSO* ClassWithGuid(const QString& AGuid) { return static_cast<TClassSO*>(ClassSOList->ObjectFromGuid(AGuid)); }

}  // namespace

// A grid record names a place, that is an option, sub-grid, lesson and line, rather than a class.
// A record for an empty place therefore counts as changed, not new, and applying it creates the
// class.
TEST_F(ImportGrid, GridClassesAreMarkedChangedAndPlacedOnTheirLines) {
  // A nominated option free of sub-grid and line rules and a line without a class of it that the grid engine
  // allows.
  TOptionSbSO* placed = nullptr;
  TLineSO* freeLine = nullptr;
  {
    // The engine lives only within this block and is gone before the comparison and the import
    // run. Its possible values are set up before it is asked about any line.
    TConflictSOScope engine;
    engine->SetPossibleValuesForAllOptnSb();
    for (int i = 0; i < OptionSbSOList->Count() && !placed; ++i) {
      TOptionSbSO* optionSb = OptionSbSOList->OptionSb(i);
      TOptionGrSO* group = OptionGrObjectFromOptnSbSubGridAndNoLessonNo(optionSb, 1);
      // An option nobody nominated, one with several sub-grids or one with line joins is passed
      // over, since another rule could then decide whether the class may be placed.
      if (!group || optionSb->NoNominations(true, true) == 0 ||
          TOptionRwSO::NoSubGridsOf(optionSb->GetOptionRw()) > 1 || !optionSb->ListLineJoins().isEmpty())
        continue;
      // The list counts lines from 0 and the engine from 1, hence l + 1 for the same line.
      for (int l = 0; l < LineSOList->Count() && !placed; ++l)
        if (!ClassSOObjectFromOptionGrAndLine(group, LineSOList->Line(l)) &&
            engine->FindIfPossibleForOptnSb(optionSb, l + 1)) {
          placed = optionSb;
          freeLine = LineSOList->Line(l);
        }
    }
  }
  ASSERT_NE(placed, nullptr);
  TSameClassSO* grouped = nullptr;
  // A group of at least two is needed, so that the class taken from it leaves others behind.
  for (TSameClassSO* group : SameClassSOList->ItemList())
    if (group->_ListClasses.size() >= 2) grouped = group;
  ASSERT_NE(grouped, nullptr);
  TClassSO* inGroup = grouped->_ListClasses.first();
  // Added without any student choosing it, to bring up the note about options with no nominations.
  ASSERT_TRUE(AddOptionRwSO("Unchosen", "UNCH", "", "B", "", "", 1, 1, 20, 0, false, false));

  struct TRow {
    QVariantList values;
    TRecordMark mark;
  };
  QList<TRow> rows;
  // Row i is class i, so the positions in ClassSOList serve below to pick the rows to alter.
  for (int i = 0; i < ClassSOList->Count(); ++i) rows += {GridRecord(ClassSOList->Class(i)), TRecordMark::Same};
  TClassSO* tagged = nullptr;
  // The class must be on a tagged line and must not be the one used for the group change, so that
  // the two changes fall on two different rows.
  for (int i = 0; i < ClassSOList->Count() && !tagged; ++i)
    if (ClassSOList->Class(i)->GetLine()->GetLineTag() && ClassSOList->Class(i) != inGroup) {
      tagged = ClassSOList->Class(i);
      rows[i].values[11] = tagged->GetTagLevel() + 1;
      rows[i].values[5] = "TAGGED";
      rows[i].mark = TRecordMark::Changed;
    }
  ASSERT_NE(tagged, nullptr);
  const int inGroupRow = ClassSOList->IndexOf(inGroup);
  // No group in the file has this GUID, so the import has to make one and move the class into it.
  rows[inGroupRow].values[10] = "{00000077-0000-4000-8000-000000000001}";
  rows[inGroupRow].mark = TRecordMark::Changed;
  QVariantList fresh = {placed->GetOptionRw()->GetCode(), placed->GetSubGridNo(), freeLine->GetOrderNo(), 1, 25,
                        "FRESH", "T9", "7A", "R9", 3, "", 0, 0};
  rows += {fresh, TRecordMark::Changed};
  // A copy of the fresh record with an option the file lacks. It is marked changed all the same,
  // and applying it creates nothing.
  QVariantList unknown = fresh;
  unknown[0] = "NO-SUCH-OPTION";
  rows += {unknown, TRecordMark::Changed};
  QVariantList blank = fresh;
  blank[0] = "";
  rows += {blank, TRecordMark::Same};  // no option code: skipped
  QVariantList unchosen = fresh;
  unchosen[0] = "UNCH";
  unchosen[1] = 1;
  rows += {unchosen, TRecordMark::Same};  // nobody nominated it: noted only
  rows += {GridRecord(ClassSOList->Class(0)), TRecordMark::Same};  // still compared after those

  QList<QVariantList> records;
  for (const TRow& row : rows) records += row.values;
  UseFileTable(itGridSO, kGridFields, records);
  ASSERT_TRUE(CompareFiles(true));
  for (int r = 0; r < rows.size(); ++r) EXPECT_EQ(RecordMarkOf(r + 1), rows[r].mark) << "row " << r + 1;
  EXPECT_EQ(NoRecordsNew, 0);
  // The tagged class, the class with another group, the fresh record and the one with the unknown
  // option.
  EXPECT_EQ(NoRecordsChanged, 4);
  ASSERT_NE(slNotes, nullptr);
  EXPECT_EQ(*slNotes, (QStringList{"No student nominated the following options. Class information will not be "
                                   "imported for these options:",
                                   "   Unchosen / UNCH"}));
  // Empties the notes of the comparison, so that they are not carried into the import.
  slNotesClear();

  const int classes = ClassSOList->Count();
  const QString taggedGuid = tagged->GetGuid(), inGroupGuid = inGroup->GetGuid();
  const int taggedLevel = tagged->GetTagLevel();
  Project->SetDataHasChanged(false);
  ASSERT_TRUE(ImportChangesGridSO());
  // Two marked records had no class in the file, but only the fresh one could be placed, so the
  // count rises by one.
  EXPECT_EQ(ClassSOList->Count(), classes + 1);
  // Found by the place the record named, not by its code, which shows that the class landed on the
  // right line.
  TClassSO* made = ClassSOObjectFromOptionGrAndLine(OptionGrObjectFromOptnSbSubGridAndNoLessonNo(placed, 1), freeLine);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetCode(), "FRESH");
  EXPECT_EQ(made->GetTeacherCode(), "T9");
  EXPECT_EQ(made->GetRoomCode(), "R9");
  EXPECT_EQ(made->GetNoPeriods(), 3);
  EXPECT_EQ(made->GetClassSizeMax(), 25);
  EXPECT_EQ(tagged->GetTagLevel(), taggedLevel + 1);
  EXPECT_EQ(tagged->GetCode(), "TAGGED");
  ASSERT_NE(inGroup->GetSameClass(), nullptr);
  EXPECT_EQ(inGroup->GetSameClass()->Guid(), "{00000077-0000-4000-8000-000000000001}");
  // The class belongs to one group at a time: joining the new one takes it off the old group's
  // list.
  EXPECT_FALSE(grouped->_ListClasses.contains(inGroup));
  EXPECT_TRUE(Project->GetDataHasChanged());

  const QString madeGuid = made->GetGuid();
  ASSERT_TRUE(SaveAndReopen());
  EXPECT_EQ(ClassSOList->Count(), classes + 1);
  ASSERT_NE(ClassWithGuid(madeGuid), nullptr);
  EXPECT_EQ(ClassWithGuid(madeGuid)->GetCode(), "FRESH");
  EXPECT_EQ(ClassWithGuid(taggedGuid)->GetTagLevel(), taggedLevel + 1);
  ASSERT_NE(ClassWithGuid(inGroupGuid)->GetSameClass(), nullptr);
}

// Goes through the wizard's forms from choosing the file to the import itself, where the tests
// above call the comparison and import functions directly.
TEST_F(ImportGrid, LinesOfAnotherOptionsFileComeThroughTheWizard) {
  // Another options file: line 2 with a new code, a ninth line tagged to line 1.
  QByteArray text = XMLTestFiles::Read(fFile);
  // Without this text the replacement would do nothing, and the test would fail later for a less
  // obvious reason.
  ASSERT_TRUE(text.contains("<Code>L2</Code>"));
  text.replace("<Code>L2</Code>", "<Code>L2B</Code>");
  const QByteArray ninth = "<Line><LineID>{00000029-0000-4000-8000-000000000009}</LineID><Code>L9</Code><Name>Line 9"
                           "</Name><SubgridNo>2</SubgridNo><LineNo>9</LineNo><ClassNo>0</ClassNo><LineTagID>"
                           "{00000029-0000-4000-8000-000000000001}</LineTagID></Line>";
  const int end = text.lastIndexOf("</Line>");
  ASSERT_GT(end, 0);
  // "</Line>" has 7 characters, so the new line goes in right after the last one closes.
  text.insert(end + 7, ninth);
  const QString source = TestEnvironment::NewTempFolder();
  XMLTestFiles::Write(source, "Other.sof9", text);
  const QString other = source + "/Other.sof9";
  const QByteArray bytes = XMLTestFiles::Read(other);

  RegCore = new TRegCore;
  CreateWizardF(nullptr);
  CreateWizardImportF(WizardF);
  QStringList texts;
  // The first callback runs on the import form with the comparison done. The source has nine
  // lines: one new, one changed and seven the same.
  const bool compared = ImportThroughWizardForTests(
    "Lines", "", other,
    [](TWizardImportF* form) {
      EXPECT_EQ(FileTypeImport, ftSOF9);
      EXPECT_EQ(form->lblNewCount->text(), "1");
      EXPECT_EQ(form->lblChangedCount->text(), "1");
      EXPECT_EQ(form->lblSameCount->text(), "7");
      // isVisibleTo tells whether the button would show along with the form, whether or not the
      // form itself is on screen.
      EXPECT_FALSE(form->BtnDeleteRecords->isVisibleTo(form));
    },
    [] { WizardShow(wtSOImport, 0); }, texts);
  // The forms and RegCore are released before the assertions that follow, since a failing one
  // returns from the test at once and would leave them behind.
  FreeWizardF();
  delete RegCore;
  RegCore = nullptr;
  ASSERT_TRUE(compared);
  // Asked once after the changed lines and once after the new one.
  EXPECT_EQ(texts.count("Import completed. Close Wizard?"), 2);
  EXPECT_FALSE(texts.contains("No records were eligible for importing."));
  EXPECT_FALSE(WizardShowing());
  ASSERT_EQ(LineSOList->Count(), 9);
  EXPECT_EQ(LineText(2), "L2B|Line 2|1|");
  EXPECT_EQ(LineText(9), "L9|Line 9|2|L1");
  EXPECT_TRUE(Project->GetDataHasChanged());
  ASSERT_TRUE(SaveAndReopen());
  ASSERT_EQ(LineSOList->Count(), 9);
  EXPECT_EQ(LineText(9), "L9|Line 9|2|L1");
  // The source is only read: its bytes are as they were before the import.
  EXPECT_EQ(XMLTestFiles::Read(other), bytes);
}
