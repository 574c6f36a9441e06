/*
 * Matches the rows of an import with the options of the options file and with their tallies per
 * sub-grid, then writes the chosen rows into them. The comparisons run first: they report new and
 * changed rows through RecordStatusUpdate, and the imports then work on the record numbers picked
 * from those. Everything reads the import's current record through shared linked fields, so a
 * record must be made current before a field is read. The imports of changes find the object of
 * every chosen row before writing, so one missing option leaves the file as it was.
 */
#include "exchange/import/import_so_options.h"

#include <QSet>
#include <algorithm>

#include "core/messages.h"
#include "core/project.h"
#include "core/text_utils.h"
#include "exchange/import/import_compare.h"
#include "exchange/import/import_fields.h"
#include "exchange/import/import_readers.h"
#include "exchange/import/import_unit.h"
#include "exchange/import/wizard_import_form.h"
#include "options/model/class_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/option_so.h"
#include "platform/guid.h"

using namespace ImportUnit;

namespace {

void SetChanged() {
  if (OptionRwSOList) OptionRwSOList->SetChanged(true);
  if (Project) Project->SetDataHasChanged(true);
}

// No difference when the option's gender begins with the import's first character, case aside; an empty
// import value is none either.
bool GenderSame(const TOptionRwSO* AOption) {
  if (GenderOptnRw.isEmpty()) return true;
  // Only the first character counts: a value read as "Female" is cut to "F" and agrees with an
  // option whose gender is "F" or "f".
  const QString value = StringReadCheck(GenderOptnRw).left(1);
  return value.isEmpty() || AOption->GetGender().startsWith(value, Qt::CaseInsensitive);
}

// The code is not part of the test, because the caller has already found the option by it. The
// chain stops at the first field that differs.
bool OptionSame(const TOptionRwSO* AOption) {
  return CompareFieldStringCheck(NameOptnRw, AOption->GetName()) &&
         CompareFieldInteger(NoUnitsOptnRw, AOption->GetNoUnits()) &&
         CompareFieldInteger(NoSubGridsOptnRw, AOption->GetNoSubGrids()) &&
         CompareFieldInteger(MaxClassSizeOptnRw, AOption->GetMaxClassSize()) &&
         CompareFieldBoolean(CorrLinesOptnRw, AOption->GetCorrespondingLines()) &&
         CompareFieldBoolean(SameStudentsOptnRw, AOption->GetSameStudents()) &&
         CompareFieldStringCheck(BOSCodeOptnRw, AOption->GetBOSCode()) && GenderSame(AOption) &&
         CompareFieldStringCheck(SpareFieldOptnRw, AOption->GetSpareField());
}

// Looks by code first and falls back on the name, so a row that brings a new code for a known
// option still reaches it. The result is null when neither finds an option; OptionRwSOList must
// exist.
TOptionRwSO* OptionOfRecord(const TCodeIndex& AIndex) {
  if (auto* option = static_cast<TOptionRwSO*>(AIndex.Find(StringReadCheck(CodeOptnRw)))) return option;
  const QString name = StringReadCheck(NameOptnRw);
  return name.isEmpty() ? nullptr : static_cast<TOptionRwSO*>(OptionRwSOList->ObjectFromName(name));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Options.

void CompareSOOptions() {
  if (!OptionRwSOList) return;
  FillCodesCurrentFile(*OptionRwSOList);
  const TCodeIndex index(*OptionRwSOList);
  QSet<QString> matched;
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const QString code = StringReadCheck(CodeOptnRw);
    if (code.isEmpty()) continue;
    const auto* option = static_cast<TOptionRwSO*>(index.Find(code));
    // The option's own code goes into the set, not the import's spelling, so that it can be held
    // against the codes gathered from the list.
    if (option) matched.insert(option->GetCode());
    // An unknown code has nothing to differ from and is passed as "not found, same", which stands
    // for a new row; "found, not same" stands for a changed one.
    RecordStatusUpdate(option != nullptr, !option || OptionSame(option), RecordNo());
  }
  // What is left in slCodesCurrentFile is the list DeleteCurrentOptionsSOV9 works from, so this
  // comparison has to run before that deletion.
  KeepUnmatchedCodes(matched);
}

bool ImportNewOptionsSO() {
  if (!OptionRwSOList) return false;
  // An option needs a name and a code; a row without either creates nothing, as designed.
  QList<int> creatable;
  if (!NewRecordsToCreate(*OptionRwSOList, CodeOptnRw, QStringLiteral("option"), [] {
        return !StringReadCheck(CodeOptnRw).isEmpty() && !StringReadCheck(NameOptnRw).isEmpty();
      }, creatable))
    return false;
  if (creatable.isEmpty()) return false;
  CheckForSpareFields();
  for (int recNo : creatable) {
    GoToRecord(recNo);
    // The count shows whether an option was really added. Going from 12 to 13, the new option is
    // at index 12; had the count stayed at 12, the last index would belong to an older option,
    // whose spare field must not be overwritten.
    const int before = OptionRwSOList->Count();
    AddOptionRwSO(StringReadCheck(NameOptnRw), StringReadCheck(CodeOptnRw), StringReadCheck(BOSCodeOptnRw),
                  GenderValue(StringReadCheck(GenderOptnRw)), Platform::NewGuidText(), QString(),
                  IntegerRead(NoSubGridsOptnRw, 1), IntegerRead(NoUnitsOptnRw, 1),
                  IntegerRead(MaxClassSizeOptnRw, 0), 0, BooleanRead(CorrLinesOptnRw), BooleanRead(SameStudentsOptnRw));
    if (OptionRwSOList->Count() > before && !SpareFieldOptnRw.isEmpty())
      OptionRwSOList->Option(OptionRwSOList->Count() - 1)->SetSpareField(StringReadCheck(SpareFieldOptnRw));
  }
  SetChanged();
  OptionRwSOList->ResetOrderNo();
  // Duplicates are only reported: the new options stay and the import still counts as done.
  if (OptionRwSOList->IfDuplicateCodes())
    ShowInfo(QStringLiteral("There are duplicate codes. This must be changed in the relevant task display."));
  return true;
}

bool ImportChangesOptionsSO() {
  if (!OptionRwSOList) return false;
  const QList<int> chosen = ChosenRecords(RecordChanged);
  const TCodeIndex index(*OptionRwSOList);
  // Runs parallel to chosen: options[i] belongs to record chosen[i]. Finding them all before the
  // first write also keeps the lookups by name from meeting names changed by an earlier row.
  QList<TOptionRwSO*> options;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    TOptionRwSO* option = OptionOfRecord(index);
    if (!option) {
      ShowInfo("The option " + StringReadCheck(CodeOptnRw) + " is no longer in the file. Nothing was imported.");
      return false;
    }
    options += option;
  }
  if (chosen.isEmpty()) return false;
  CheckForSpareFields();
  CreateListClassesDefaultCode();
  for (int i = 0; i < chosen.size(); ++i) {
    GoToRecord(chosen[i]);
    TOptionRwSO* option = options[i];
    // A name or code the import leaves empty keeps the option's own: an option always has both.
    if (const QString name = StringReadCheck(NameOptnRw); !name.isEmpty()) option->SetName(name);
    if (const QString code = StringReadCheck(CodeOptnRw); !code.isEmpty()) option->SetCode(code);
    if (!GenderOptnRw.isEmpty()) option->SetGender(GenderValueO(StringReadCheck(GenderOptnRw)));
    // From here on a linked field is written even when the row's value is blank, while a field
    // that is not linked leaves the option's value alone.
    if (!BOSCodeOptnRw.isEmpty()) option->SetBOSCode(StringReadCheck(BOSCodeOptnRw));
    if (!MaxClassSizeOptnRw.isEmpty()) option->SetMaxClassSize(IntegerRead(MaxClassSizeOptnRw, 0));
    if (!NoUnitsOptnRw.isEmpty()) option->SetNoUnits(IntegerRead(NoUnitsOptnRw, 1));
    if (!NoSubGridsOptnRw.isEmpty()) {
      // Keeps the number within 1 to 9: a row asking for 12 gets 9, and one asking for 0 gets 1.
      const int subGrids = std::clamp(IntegerRead(NoSubGridsOptnRw, 1), 1, 9);
      // The file takes the sub-grids first: an option cannot have more than the file.
      if (MiscSO && MiscSO->GetNoSubGrids() < subGrids) MiscSO->SetNoSubgrids(subGrids);
      option->SetNoSubGrids(subGrids);
      // The proposed number of lines is only ever raised here: 4 with 6 sub-grids becomes 6, and 8
      // stays 8.
      if (MiscSO) MiscSO->fGridNoLinesProposed = std::max(MiscSO->fGridNoLinesProposed, subGrids);
    }
    // Stands outside the block above so that the file also covers the option's sub-grids when that
    // field is not linked.
    if (MiscSO && MiscSO->GetNoSubGrids() < option->GetNoSubGrids()) MiscSO->SetNoSubgrids(option->GetNoSubGrids());
    if (!CorrLinesOptnRw.isEmpty()) option->SetCorrespondingLines(BooleanRead(CorrLinesOptnRw));
    if (!SameStudentsOptnRw.isEmpty()) option->SetSameStudents(BooleanRead(SameStudentsOptnRw));
    if (!SpareFieldOptnRw.isEmpty()) option->SetSpareField(StringReadCheck(SpareFieldOptnRw));
  }
  if (OptionSbSOList) OptionSbSOList->UpdateNames();
  if (OptionGrSOList) OptionGrSOList->UpdateNames();
  if (ClassSOList) ClassSOList->UpdateNames();
  slNotesClear();
  SetChanged();
  return true;
}

bool DeleteCurrentOptionsSOV9() {
  if (!OptionRwSOList) return false;
  const TCodeIndex index(*OptionRwSOList);
  bool any = false;
  // Runs backwards because removeAt shifts the later entries down; the indexes still to be visited
  // keep their codes. The code of an option that stays remains in the list.
  for (int i = int(slCodesCurrentFile.size()) - 1; i >= 0; --i) {
    auto* option = static_cast<TOptionRwSO*>(index.Find(slCodesCurrentFile[i]));
    // Options held by a constraint stay, without a word.
    if (!option || !ImportHooks().OptionMayBeDeleted(option)) continue;
    DeleteOptionRwObj(option);
    slCodesCurrentFile.removeAt(i);
    any = true;
  }
  NoRecordsDelete = 0;
  if (any) SetChanged();
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// Tallies: the numbers of lines, classes and teachers of each option per sub-grid.

void CompareSOTallies() {
  // The notes must start empty, since the loop adds its heading only when it finds none.
  slNotesClear();
  if (!OptionSbSOList) return;
  const TCodeIndex index(*OptionSbSOList);
  for (FirstRecord(); !IfEOF(); NextRecord()) {
    const QString code = StringReadCheck(CodeOptionSbTallies);
    if (code.isEmpty()) continue;
    auto* optionSb = static_cast<TOptionSbSO*>(index.Find(code));
    if (!optionSb) {
      if (!slNotes || slNotes->isEmpty())
        slNotesAdd(QStringLiteral("The following options in the import file are not recorded in the current file. "
                                  "Their tally records will not be imported"));
      slNotesAdd(code);
      continue;
    }
    // Only differing rows are reported. A tally belongs to an option that already exists, so there
    // is no new row to mark.
    if (!CompareFieldInteger(NoLinesTallies, optionSb->GetNoLines()) ||
        !CompareFieldInteger(NoLessonsTallies, optionSb->GetNoLessons()) ||
        !CompareFieldInteger(NoTeachersTallies, optionSb->GetNoTeachers()))
      RecordStatusUpdate(true, false, RecordNo());
  }
}

bool ImportChangesTalliesSO() {
  if (!OptionSbSOList) return false;
  const TCodeIndex index(*OptionSbSOList);
  const QList<int> chosen = ChosenRecords(RecordChanged);
  // As with the options, every row is resolved first and a single missing option stops the import
  // before any tally is written.
  QList<TOptionSbSO*> options;
  for (int recNo : chosen) {
    GoToRecord(recNo);
    auto* optionSb = static_cast<TOptionSbSO*>(index.Find(StringReadCheck(CodeOptionSbTallies)));
    if (!optionSb) {
      ShowInfo("The option " + StringReadCheck(CodeOptionSbTallies) +
               " is no longer in the file. Nothing was imported.");
      return false;
    }
    options += optionSb;
  }
  if (chosen.isEmpty()) return false;
  for (int i = 0; i < chosen.size(); ++i) {
    GoToRecord(chosen[i]);
    if (!NoLinesTallies.isEmpty()) options[i]->SetNoLines(IntegerRead(NoLinesTallies, 1));
    if (!NoLessonsTallies.isEmpty()) options[i]->SetNoLessons(IntegerRead(NoLessonsTallies, 1));
    if (!NoTeachersTallies.isEmpty()) options[i]->SetNoTeachers(IntegerRead(NoTeachersTallies, 1));
  }
  SetChanged();
  return true;
}
