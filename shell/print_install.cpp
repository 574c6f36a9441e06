/*
 * Connects the print code to the rest of the program by filling shared hook objects with small
 * functions. The output installers run first, then the hooks through which printing asks for
 * titles, file paths and timetable rules. The functions capture nothing and look up globals such
 * as Project and SecondF when called, so installation does not depend on those objects existing
 * yet.
 */
#include "shell/print_install.h"

#include <QTabBar>

#include "core/project.h"
#include "daily/lists/change_lists_do.h"
#include "daily/lists/dr_bulletins_unit.h"
#include "daily/lists/list_do.h"
#include "options/screens/list_so.h"
#include "output/email/email_form.h"
#include "output/office/excel_output.h"
#include "output/office/pdf_file_names.h"
#include "output/office/word_output.h"
#include "output/print/print_entry.h"
#include "output/print/print_form.h"
#include "platform/registry.h"
#include "shell/file_seams.h"
#include "shell/start_up.h"
#include "timetable/lists/display_td.h"
#include "timetable/lists/list_methods_timetable.h"
#include "timetable/model/class_td.h"
#include "timetable/screens/ti_class_details_unit.h"
#include "timetable/screens/tp_roll_class_allocations_unit.h"
#include "ui/grid/second_form.h"

void InstallPrint() {
  FileSeams.PrintGridClick = [] { PrintGridClick(); };
  FileSeams.PrintNotesShowModal = [] { PrintNotesShowModal(); };
  InstallPrintSlots();
  InstallPdfOutput();
  InstallExcelOutput();
  InstallEmailForm();
  InstallWordOutput();
  // Taken by reference: assignments to a copy would not reach the shared hooks.
  TPrintHooks& hooks = PrintHooks();
  hooks.ListTitle = [](TModule AModule, bool AExcelTab) {
    switch (AModule) {
      case SO: return TheListTitleSO(AExcelTab);
      case TD: return TheListTitleTD(AExcelTab);
      case DOM: return TheListTitleDO(AExcelTab);
      // Modules without lists of their own get an empty title.
      default: return QString();
    }
  };
  hooks.SchoolName = [] {
    TRegistry reg;
    return reg.OpenKeyReadOnly(QStringLiteral("\\Software\\Marlowick\\Kestrane\\Settings"))
               ? reg.ReadString(QStringLiteral("School Name"))
               : QString();
  };
  hooks.TimetableMultiLine = [](TAdvStringGrid* asg) { return asg && TimetableMultiLine(asg); };
  hooks.TimetableFullNames = [] { return TimetableFullNames(); };
  hooks.TimetableMergeDoubles = [] { return TimetableMergeDoubles(); };
  // -1 means that there is no second form or that it has no tab bar.
  hooks.SecondFormTabIndex = [] { return SecondF && SecondF->tc1 ? SecondF->tc1->currentIndex() : -1; };
  hooks.DataFilePath = [] { return Project ? Project->GetFileName() : QString(); };
  hooks.ClassOfRowCurrent = [](int ARow) {
    // A row without a class leaves the previous TheClassTDObj in place.
    if (TClassTD* aClass = TIClassDetailsUnit::FindClassObjFromRow(ARow)) TheClassTDObj = aClass;
  };
  hooks.BlockingInProgress = [] { return TPRollClassAllocationsUnit::Blocking; };
  hooks.BulletinSection = [](int ASection, TAdvStringGrid* asg) { ListBulletinSection(asg, ASection); };
  hooks.BulletinMessageList = [](TAdvStringGrid* asg) { ListDRBulletinMessageList(asg); };
  // The creation step is empty, so start-up makes no form here; the entry is there for its release
  // step.
  RegisterStartUpForm("TPrintF", [] {}, [] { FreePrintF(); });
}
