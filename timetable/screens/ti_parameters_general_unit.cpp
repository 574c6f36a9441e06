/*
 * Edits the file-level parameters straight into the TMiscTD record and decides on leaving whether
 * they may stand. FormatDisplay notes the default load in TeacherProposesLoadUnit; CheckOnClose
 * later compares the stored load with it and can pass a change on to the teachers. FormatDisplay
 * must therefore run before the edits, or an older load serves as the starting point.
 * InstallParametersGeneralUnit binds these routines by name.
 */
#include "timetable/screens/ti_parameters_general_unit.h"

#include "core/messages.h"
#include "core/number_date_utils.h"
#include "core/text_utils.h"
#include "timetable/lists/task_unit_edit_slots_td.h"
#include "ui/frame/task_routines.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/screens/unit_legends_td.h"
#include "ui/grid/list_methods.h"

namespace TIParametersGeneralUnit {

// In hundredths, like the stored load: 21.5 typed is held as 2150.
int TeacherProposesLoadUnit = 0;

void FormatDisplay() {
  if (const TMiscTD* misc = GetMiscTD()) TeacherProposesLoadUnit = misc->fTeacherProposedLoad;
  MainList();
  SetDuplicateSpareFieldsColourLegends();
}

void SetDuplicateSpareFieldsColourLegends() {
  const TMiscTD* misc = GetMiscTD();
  UnitLegendTD(1, misc && misc->IfDuplicateSpareFields(), QStringLiteral("Duplicate spare field names"), clRed,
               clWhite);
}

void EditApply(int ACol, int ARow, const QString& Value) {
  TMiscTD* misc = GetMiscTD();
  if (!misc || ACol != 1) return;
  switch (ARow) {
    case 2: misc->SetTeacherSpareField1(Value); break;
    case 3: misc->SetTeacherSpareField2(Value); break;
    case 4: misc->SetTeacherSpareField3(Value); break;
    // The rows from here on return at once, as they cannot change a title; the title rows above
    // break so that the duplicate legend is refreshed.
    case 6: misc->SetTeacherProposedLoad(DecimalRead(Value)); return;
    case 7: misc->SetLoadMinutes(Value.toInt()); return;
    case 8: misc->SetDefaultSuffixLength(Value.toInt()); return;
    case 10: {
      // toInt gives 0 for text that is no number, so without the flag an entry such as "two" would
      // overwrite the number of sites.
      bool number = false;
      const int sites = Value.toInt(&number);
      if (number) misc->SetNoSites(sites);
      return;
    }
    // The row asks whether teachers stay on one site all day, so the stored flag is the reverse:
    // "No" permits moves, other text forbids them.
    case 11: misc->SetSiteMove(Value == QLatin1String("No")); return;
    default: return;
  }
  SetDuplicateSpareFieldsColourLegends();
}

bool CheckOnClose() {
  TMiscTD* misc = GetMiscTD();
  if (!misc) return true;
  const bool t1 = !misc->fTeacherSpareField1.isEmpty();
  const bool t2 = !misc->fTeacherSpareField2.isEmpty();
  const bool t3 = !misc->fTeacherSpareField3.isEmpty();
  // Each title needs the one before it: Bus, blank, Bike fails because the third has no second,
  // while three blanks pass.
  const bool inOrder = (!t2 || t1) && (!t3 || t2);
  if (!inOrder) {
    ShowInfo(QStringLiteral("Indicate a Teacher Spare Field 1 first, then Teacher Spare Field 2 then Teacher Spare "
                            "Field 3 if required."));
    return false;
  }
  if (misc->IfDuplicateSpareFields()) {
    ShowInfo(QStringLiteral("At least two Teacher Spare Fields have the same name indicated in red. This must be "
                            "changed."));
    return false;
  }
  const int before = TeacherProposesLoadUnit;
  const int now = misc->fTeacherProposedLoad;
  TTeacherTDList* teachers = TeacherList();
  if (now != before && teachers && !teachers->IsEmpty() &&
      ShowQuestion("Do you want teachers with a proposed load of " + DecimalWrite(before) +
                   " to have that number changed to " + DecimalWrite(now) + "?"))
    for (TTeacherTD* teacher : teachers->Records())
      if (teacher->GetLoadProposed() == before) teacher->SetLoadProposed(now);
  // Moved on after a No as well, so the same change is not asked about at a second close.
  TeacherProposesLoadUnit = now;
  return true;
}

}  // namespace TIParametersGeneralUnit

void InstallParametersGeneralUnit() {
  using namespace TIParametersGeneralUnit;
  BindTaskRoutine<TUnitRoutineTD>("TIParametersGeneralUnit.FormatDisplay", [](const TUnitCallTD&) { FormatDisplay(); });
  BindTaskRoutine<TEditApplyTD>("TIParametersGeneralUnit.EditApply", [](int ACol, int ARow, const QString& Value) {
    EditApply(ACol, ARow, Value);
    return true;
  });
  BindTaskRoutine<bool()>("TIParametersGeneralUnit.CheckOnClose",
                          [] { return TIParametersGeneralUnit::CheckOnClose(); });
}
