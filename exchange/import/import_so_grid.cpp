/*
 * Compares and imports four kinds of options data: student codes, students' classes, grid lines
 * and the classes on the grid. Each Compare function walks the source and marks records through
 * RecordStatusUpdate by their number; the Import function for the kind takes the chosen ones from
 * those marks, returns to each with GoToRecord and reads its fields again. The comparison
 * therefore has to run first, on the same table in the same order. Student codes and lines are
 * checked in full before the first change; students' classes and the grid are applied record by
 * record.
 */
#include "exchange/import/import_so_grid.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <stdexcept>

#include "core/frame_hooks.h"
#include "core/messages.h"
#include "core/project.h"
#include "core/str_helpers.h"
#include "core/task_names.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_unit.h"
#include "options/engines/conflict_so.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/option_so.h"
#include "platform/client_data_set.h"
#include "options/model/student_so.h"

using namespace ImportUnit;

namespace {

const QString kStudentsMissing =
  QStringLiteral("One or more students in the import file are not recorded in the current file.");

void SetChanged() {
  if (StudentSOList) StudentSOList->SetChanged(true);
  if (Project) Project->SetDataHasChanged(true);
}

// The students by family and first name (A-Z folded), in list order, for the look-up by names: the first
// whose middle name matches too, any middle name when none is given.
class TStudentNameIndex {
public:
  // Students are held by pointer and keyed by the names they have now, so an index serves one run
  // and is built anew by each function that needs it.
  TStudentNameIndex() {
    if (!StudentSOList) return;
    fIndex.reserve(StudentSOList->Count());
    for (int i = 0; i < StudentSOList->Count(); ++i) {
      TStudentSO* student = StudentSOList->Student(i);
      fIndex[Key(student->GetFamilyName(), student->GetFirstName())].append(student);
    }
  }
  // With two students Ann Lee, middle names May and Joy in that order, an empty middle name finds
  // the first, "joy" finds the second, and "Sue" finds none.
  TStudentSO* Find(const QString& AFirstName, const QString& AMiddleName, const QString& AFamilyName) const {
    for (TStudentSO* student : fIndex.value(Key(AFamilyName, AFirstName)))
      if (AMiddleName.isEmpty() || Str::SameTextAscii(student->GetMiddleName(), AMiddleName)) return student;
    return nullptr;
  }

private:
  // The line break keeps the two names apart: without it "Lee" + "Ann" and "Leea" + "nn" would
  // share one key.
  static QString Key(const QString& AFamily, const QString& AFirst) {
    return Str::LowerAscii(AFamily) + QLatin1Char('\n') + Str::LowerAscii(AFirst);
  }
  QHash<QString, QList<TStudentSO*>> fIndex;
};

// An apply step that failed after the checks: the records applied so far stay, and the user is told.
bool ApplyFailed(int AApplied, int ARecNo) {
  ShowInfo("The import stopped at record " + QString::number(ARecNo) + ": " + QString::number(AApplied) +
           " records were imported before it.");
  if (AApplied > 0) SetChanged();
  return false;
}

TStudentSO* StudentFromCodeRecord(const TStudentNameIndex& AIndex) {
  return AIndex.Find(StringReadCheck(StdntFirstNameCode), StringReadCheck(StdntMiddleNameCode),
                     StringReadCheck(StdntLastNameCode));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Student codes: students found by their names take the import's code.

void CompareSOStudentCodes() {
  slCodesCurrentFile.clear();
  if (!StudentSOList) return;
  const TStudentNameIndex names;
  bool missing = false;
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const QString code = StringReadCheck(StdntCodeCode);
    if (code.isEmpty()) continue;
    TStudentSO* student = StudentFromCodeRecord(names);
    if (!student) {
      missing = true;
      continue;
    }
    if (code != student->GetCode()) RecordStatusUpdate(true, false, RecordNo());
  }
  if (missing) ShowInfo(kStudentsMissing);
}

bool ImportChangesStudentCodeSO() {
  if (!StudentSOList) return false;
  const TStudentNameIndex names;
  const QList<int> chosen = ChosenRecords(RecordChanged);
  // Entry i belongs to chosen[i]. Finding all students before setting a code means that one
  // missing student leaves the file as it was.
  QList<TStudentSO*> students;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    TStudentSO* student = StudentFromCodeRecord(names);
    if (!student) {
      ShowInfo("The student " + StringReadCheck(StdntFirstNameCode) + " " + StringReadCheck(StdntLastNameCode) +
               " is no longer in the file. Nothing was imported.");
      return false;
    }
    students += student;
  }
  for (int i = 0; i < chosen.size(); ++i) {
    GoToRecord(chosen[i]);
    students[i]->SetCode(StringReadCheck(StdntCodeCode));
  }
  if (chosen.isEmpty()) return false;
  SetChanged();
  // Tested after the last code is set, since two students swapping codes share one in between.
  // Duplicates are reported and stay.
  if (StudentSOList->IfDuplicateCodes())
    ShowInfo("There are duplicate student codes. This must be changed in " +
             FrameHooks().BranchLabelFromTaskSO(SIStudentNames));
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// Student classes: students placed into the grid's classes by class code.

void CompareSOStudentClasses() {
  if (!StudentSOList || StudentSOList->Count() == 0) return;
  const TCodeIndex students(*StudentSOList);
  const TCodeIndex classes = ClassSOList ? TCodeIndex(*ClassSOList) : TCodeIndex(TClassSOList());
  bool missing = false;
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const QString code = StringReadCheck(StdntCodePrefs);
    if (code.isEmpty()) continue;
    auto* student = static_cast<TStudentSO*>(students.Find(code));
    if (!student) {
      missing = true;
      RecordStatusUpdate(true, false, RecordNo());
      continue;
    }
    const QString classCode = StringReadCheck(ClassCodePrefs);
    if (classCode.isEmpty()) continue;
    auto* aClass = static_cast<TClassSO*>(classes.Find(classCode));
    // A class the file does not hold, or one the student already has, leaves the record without a
    // mark.
    if (aClass && !student->IfClassSOAssigned(aClass)) RecordStatusUpdate(true, false, RecordNo());
  }
  if (missing) ShowInfo(kStudentsMissing);
}

bool ImportChangesStudentClassesSO() {
  if (!StudentSOList || !ClassSOList) return false;
  if (ClassSOList->IfDuplicateCodes() &&
      !ShowQuestion(QStringLiteral("There are duplicate class codes. Students will be assigned the first class on "
                                   "the list with the class code indicated. Do you wish to proceed?")))
    return false;
  slNotesClear();
  const TCodeIndex students(*StudentSOList);
  const TCodeIndex classes(*ClassSOList);
  // any tells whether a student was placed and is the result; changed also covers a class taken
  // away and decides whether the file is marked.
  bool ask = true, ignoreLimits = false, any = false, changed = false;
  for (int recNo : ChosenRecords(RecordChanged)) {
    GoToRecord(recNo);
    auto* student = static_cast<TStudentSO*>(students.Find(StringReadCheck(StdntCodePrefs).trimmed()));
    auto* aClass = static_cast<TClassSO*>(classes.Find(StringReadCheck(ClassCodePrefs)));
    if (!student || !aClass) continue;
    if (student->IfClassSONotToBeAssigned(aClass)) {
      slNotesAdd("Student " + student->GetName() + " has class " + aClass->GetCode() + "  to be NOT assigned.");
      continue;
    }
    if (student->IfClassSOAssigned(aClass)) continue;
    // A student keeps one class per line here, so the class held on the target's line goes first,
    // before the size test. If the target is at 25 of 25 and limits are kept, the held class is
    // gone, changed is true and the new class is not assigned.
    if (TClassSO* held = student->ClassInLine(aClass->GetLine())) {
      student->DeleteClassSO(held);
      changed = true;
    }
    bool fits = ignoreLimits || aClass->GetClassSizeActual() < aClass->GetClassSizeMax();
    // Asked at the first full class only; the answer holds for the rest of the run. After a no,
    // each further full class is passed over without a question.
    if (!fits && ask) {
      ignoreLimits = ShowQuestion(QStringLiteral("Is it ok to ignore maximum class size limits?"));
      ask = false;
      fits = ignoreLimits;
    }
    if (!fits) continue;
    // When the class's option is not yet nominated it is entered among the student's preferences
    // first, so that no class is assigned here without its option.
    if (!student->IfOptionSbNominated(aClass->OptionSb(), true)) student->InsertPref(aClass->OptionSb(), 0);
    student->AssignClass(aClass);
    any = changed = true;
  }
  // A student who lost a class to a full one changed the file too.
  if (changed) SetChanged();
  slNotesShow(true);
  return any;
}

// ---------------------------------------------------------------------------------------------------------
// Grid lines, found by their number.

namespace {

TLineSO* LineNumbered(int ALineNo) {
  if (!LineSOList) return nullptr;
  if (ALineNo >= 1 && ALineNo <= LineSOList->Count() && LineSOList->Line(ALineNo - 1)->GetOrderNo() == ALineNo)
    return LineSOList->Line(ALineNo - 1);
  for (int i = 0; i < LineSOList->Count(); ++i)
    if (LineSOList->Line(i)->GetOrderNo() == ALineNo) return LineSOList->Line(i);
  return nullptr;
}

int TagNo(const TLineSO* ALine) { return ALine && ALine->GetLineTag() ? ALine->GetLineTag()->GetOrderNo() : 0; }

// The tag of the record's "Line Tag No" (0: none); a line is never its own tag.
void SetTagFromRecord(TLineSO* ALine) {
  // A number no line has clears the tag just as 0 does, so all the lines must exist before tags
  // are set.
  TLineSO* tag = LineNumbered(IntegerRead(QStringLiteral("Line Tag No"), 0));
  ALine->SetLineTag(tag == ALine ? nullptr : tag);
}

// Run after the lines change, on failure too, so that what is derived from the lines follows
// whatever was applied.
void LinesImported() {
  SetSubGridLinesNOSFromLines();
  LineSOList->CheckDuplicateCodes();
}

}  // namespace

void CompareSOLines() {
  if (!LineSOList || LineSOList->Count() == 0) return;
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const TLineSO* line = LineNumbered(IntegerRead(QStringLiteral("Line No"), 1));
    const bool same = line && CompareFieldStringCheck(QStringLiteral("Line Code"), line->GetCode()) &&
                      CompareFieldStringCheck(QStringLiteral("Line Name"), line->GetName()) &&
                      CompareFieldInteger(QStringLiteral("SubGrid No"), line->GetSubGridNo()) &&
                      CompareFieldInteger(QStringLiteral("Line No"), line->GetOrderNo()) &&
                      CompareFieldInteger(QStringLiteral("Line Tag No"), TagNo(line));
    RecordStatusUpdate(line != nullptr, same, RecordNo());
  }
}

bool ImportNewLinesSO() {
  if (!LineSOList) return false;
  slNotesClear();
  const QList<int> chosen = ChosenRecords(RecordNew);
  QSet<int> numbers;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    const int lineNo = IntegerRead(QStringLiteral("Line No"), 1);
    if (LineNumbered(lineNo) || numbers.contains(lineNo)) {
      ShowInfo("Line " + QString::number(lineNo) + " is already in the file or more than once in the import. "
               "Nothing was imported.");
      return false;
    }
    numbers.insert(lineNo);
  }
  QList<TLineSO*> created;
  try {
    for (int recNo : chosen) {
      GoToRecord(recNo);
      const int subGrid = IntegerRead(QStringLiteral("Subgrid No"), 1);
      const int lineNo = IntegerRead(QStringLiteral("Line No"), 1);
      auto* line = new TLineSO(StringReadCheck(QStringLiteral("Line Code")), StringReadCheck(QStringLiteral("Line Name")),
                               lineNo, 0, subGrid, StringReadCheck(QStringLiteral("LineGuid")));
      LineSOList->Add(line);
      created += line;
      if (MiscSO) {
        MiscSO->fGridNoLinesProposed = std::max(MiscSO->fGridNoLinesProposed, lineNo);
        if (MiscSO->GetNoSubGrids() < subGrid) MiscSO->SetNoSubgrids(subGrid);
      }
    }
    // Tags last: a new line may be tagged to a line made after it.
    for (int i = 0; i < chosen.size(); ++i) {
      GoToRecord(chosen[i]);
      SetTagFromRecord(created[i]);
    }
  } catch (const std::exception&) {
    LinesImported();
    LineSOList->SortOnOrderNo();
    return ApplyFailed(int(created.size()), chosen.value(created.size()));
  }
  LinesImported();
  LineSOList->SortOnOrderNo();
  if (!created.isEmpty()) SetChanged();
  slNotesShow(true);
  return !created.isEmpty();
}

bool ImportChangesLinesSO() {
  if (!LineSOList) return false;
  const QList<int> chosen = ChosenRecords(RecordChanged);
  QList<TLineSO*> lines;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    TLineSO* line = LineNumbered(IntegerRead(QStringLiteral("Line No"), 1));
    if (!line) {
      ShowInfo("Line " + QString::number(IntegerRead(QStringLiteral("Line No"), 1)) +
               " is no longer in the file. Nothing was imported.");
      return false;
    }
    lines += line;
  }
  int applied = 0;
  try {
    for (; applied < chosen.size(); ++applied) {
      GoToRecord(chosen[applied]);
      TLineSO* line = lines[applied];
      const QString code = StringReadCheck(QStringLiteral("Line Code"));
      const QString name = StringReadCheck(QStringLiteral("Line Name"));
      line->SetCode(code);
      line->SetName(name.isEmpty() ? code : name);
      line->SetSubGridNo(IntegerRead(QStringLiteral("SubGrid No"), 1));
      SetTagFromRecord(line);
    }
  } catch (const std::exception&) {
    LinesImported();
    // applied rises only after a record is finished, so it also indexes the one that failed: with
    // records 4, 7 and 9 chosen and a failure on the third, applied is 2 and the message names
    // record 9.
    return ApplyFailed(applied, chosen.value(applied));
  }
  LinesImported();
  if (applied > 0) SetChanged();
  return applied > 0;
}

// ---------------------------------------------------------------------------------------------------------
// The grid: classes of the options' lesson groups on the lines.

namespace {

const QString kOptionCode = QStringLiteral("Option Code");

// The option per sub-grid of the record; null when the file lacks the option or its sub-grid.
TOptionSbSO* GridRecordOptionSb(const TCodeIndex& AOptions) {
  const auto* option = static_cast<TOptionRwSO*>(AOptions.Find(StringReadCheck(kOptionCode)));
  return option ? OptionSbSOObjectFromOptionRwAndSubgridNo(option, IntegerRead(QStringLiteral("SubGrid No"), 1))
                : nullptr;
}

// A line made for a number the file does not hold, named by that number, at the end of the list.
TLineSO* AppendGridLine(int AName, int ASubGridNo, int ALineNo) {
  auto* line = new TLineSO(QString(), QString::number(AName), ALineNo, 0, ASubGridNo, QString());
  LineSOList->Add(line);
  return line;
}

void JoinSameClassGroup(TClassSO* AClass, const QString& AGuid) {
  if (!SameClassSOList) return;
  TSameClassSO* group = SameClassSOList->ObjFromGuid(AGuid);
  // Both can be null, when the class has no group and the id is unknown; testing group lets that
  // case go on to make a new group.
  if (group == AClass->GetSameClass() && group) return;
  // A class is in one group at most: it leaves the one it was in.
  if (TSameClassSO* old = AClass->GetSameClass()) old->_ListClasses.removeOne(AClass);
  if (group) {
    group->AddClass(AClass);
  } else {
    SameClassSOList->Add(new TSameClassSO(AClass, AGuid));
  }
}

}  // namespace

void CompareSOGrids() {
  if (!OptionRwSOList || OptionRwSOList->Count() == 0) return;
  // Ordering comes before the walk because the marks use record numbers, which are positions in
  // the table's order.
  if (!IfCDS && ADOTableWiz && ADOTableWiz->IndexOfField(QStringLiteral("Class No")) >= 0)
    ADOTableWiz->SetIndexFieldNames(QStringLiteral("Class No"));
  const TCodeIndex options(*OptionRwSOList);
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    if (StringReadCheck(kOptionCode).isEmpty()) continue;
    TOptionSbSO* optionSb = GridRecordOptionSb(options);
    if (!optionSb) {
      RecordStatusUpdate(true, false, RecordNo());
      continue;
    }
    // Such a record gets no mark and so is not imported. The heading is added while the notes are
    // empty, which keeps it to one ahead of the options.
    if (optionSb->NoNominations(true, true) == 0) {
      if (!slNotes || slNotes->isEmpty())
        slNotesAdd(QStringLiteral("No student nominated the following options. Class information will not be "
                                  "imported for these options:"));
      slNotesAdd("   " + optionSb->GetOptionRw()->NameFormatFull());
      continue;
    }
    const TOptionGrSO* group =
      OptionGrObjectFromOptnSbSubGridAndNoLessonNo(optionSb, IntegerRead(QStringLiteral("Lesson No"), 1));
    TLineSO* line = LineNumbered(IntegerRead(QStringLiteral("Line No"), 1));
    const TClassSO* aClass = group && line ? ClassSOObjectFromOptionGrAndLine(group, line) : nullptr;
    // A record is the same when its class exists, agrees on the group id if the class has a group,
    // and has the same tag level.
    bool same = aClass != nullptr;
    if (same && aClass->GetSameClass())
      same = CompareFieldString(QStringLiteral("Same As"), aClass->GetSameClass()->Guid());
    if (same) same = CompareFieldInteger(QStringLiteral("Tag Level"), aClass->GetTagLevel());
    // Found is always passed as true: a class still to be made counts as a change, so the import
    // reads RecordChanged and has no list of new records.
    RecordStatusUpdate(true, same, RecordNo());
  }
}

bool ImportChangesGridSO() {
  if (!OptionRwSOList || !OptionSbSOList || !OptionGrSOList || !LineSOList || !ClassSOList) return false;
  OptionSbSOList->SortUpdate();
  const TCodeIndex options(*OptionRwSOList);
  // failedAt holds the record in hand and goes back to 0 only when the loop ends normally, so a
  // value above 0 after the block means an exception ended it.
  int applied = 0, failedAt = 0;
  {
    TConflictSOScope engine;
    try {
      for (int recNo : ChosenRecords(RecordChanged)) {
        failedAt = recNo;
        GoToRecord(recNo);
        TOptionSbSO* optionSb = GridRecordOptionSb(options);
        if (!optionSb) continue;
        const int subGrid = IntegerRead(QStringLiteral("SubGrid No"), 1);
        const int lessonNo = IntegerRead(QStringLiteral("Lesson No"), 1);
        const int lineNo = IntegerRead(QStringLiteral("Line No"), 1);
        TLineSO* line = LineNumbered(lineNo);
        if (!line) {
          line = AppendGridLine(lineNo, subGrid, LineSOList->Count() + 1);
          LineSOList->OrderNoUpdate();
        }
        TOptionGrSO* group = OptionGrObjectFromOptnSbSubGridAndNoLessonNo(optionSb, lessonNo);
        if (!group) group = OptionGrSOList->AddToList(optionSb, lessonNo);
        // Worked out again for each record, since the one before may have added a line, a lesson
        // group or a class.
        engine->SetPossibleValuesForAllOptnSb();
        if (!engine->FindIfPossibleForOptnSb(optionSb, line->GetOrderNo())) continue;
        TClassSO* aClass = ClassSOObjectFromOptionGrAndLine(group, line);
        // An existing class of this group on this line is reused, so importing the same record
        // twice updates one class instead of adding a second.
        if (!aClass) {
          const TOptionRwSO* option = optionSb->GetOptionRw();
          aClass = new TClassSO(option->GetName(), option->GetCode(), QString(), QString(), QString(), QString(),
                                QString(), QString(), group, line, nullptr, 1, optionSb->GetSubGridNo(), lessonNo, 0,
                                IntegerRead(QStringLiteral("Maximum Class Size"), 0), false);
          ClassSOList->Add(aClass);
          line->AddToListClasses(aClass);
        }
        // From here new and existing classes are treated alike: the fields are overwritten, and an
        // empty column clears a code or gives 1 period.
        aClass->SetCode(StringReadCheck(QStringLiteral("Class Code")));
        aClass->SetTeacherCode(StringReadCheck(QStringLiteral("Teacher Code")));
        aClass->SetRollClassCode(StringReadCheck(QStringLiteral("Roll Class Code")));
        aClass->SetRoomCode(StringReadCheck(QStringLiteral("Room Code")));
        aClass->SetNoPeriods(IntegerRead(QStringLiteral("Periods"), 1));
        const int tagNo = IntegerRead(QStringLiteral("Line Tag No"), 0);
        // Unlike SetTagFromRecord, a tag number of 0 leaves the line's tag as it is; another
        // record on the same line may have set it.
        if (tagNo > 0) {
          TLineSO* tag = LineNumbered(tagNo);
          if (!tag) tag = AppendGridLine(tagNo, subGrid, IntegerRead(QStringLiteral("Line Tag No"), 1));
          if (tag != line) line->SetLineTag(tag);
        }
        // Read after the tag is settled: the level is taken only on a line with a tag and is 0
        // otherwise.
        aClass->SetTagLevel(line->GetLineTag() ? IntegerRead(QStringLiteral("Tag Level"), 0) : 0);
        const QString sameAs = StringRead(QStringLiteral("Same As"));
        if (!sameAs.isEmpty()) JoinSameClassGroup(aClass, sameAs);
        // Counted at the very end, so a record that failed halfway is not reported as imported.
        ++applied;
      }
      failedAt = 0;
    } catch (const std::exception&) {
    }
  }
  // Runs after a failure too, because the records applied until then stay in the lists.
  OptionGrSOList->SortUpdate();
  LineSOList->CheckNamesAndCodes();
  LineSOList->SortOnOrderNo();
  ClassSOList->SortUpdate();
  if (failedAt > 0) return ApplyFailed(applied, failedAt);
  if (applied > 0) SetChanged();
  slNotesShow(true);
  return applied > 0;
}
