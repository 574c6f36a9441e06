/*
 * Asks how staffing should treat current teachers, then runs it under the TIAutoStaff task.
 * AutoStaff switches the project's task for the run and the result form, and a scope guard
 * switches it back and redraws the class information grid.
 */
#include "timetable/screens/ti_class_information_auto_staff.h"

#include <QScopeGuard>
#include <QVBoxLayout>

#include "core/project.h"
#include "platform/modal_service.h"
#include "platform/radio_group.h"
#include "timetable/screens/name_list_unit_common.h"
#include "timetable/staffing/auto_staff_entries.h"
#include "ui/dialogs/ok_cancel_row.h"
#include "ui/frame/task_tree.h"
#include "ui/grid/list_methods.h"

TTIStaffAutoSelectOptionF::TTIStaffAutoSelectOptionF(QWidget* parent) : QDialog(parent) {
  setObjectName("TTIStaffAutoSelectOptionF");
  setWindowTitle("Auto Staff Selection");
  auto* layout = new QVBoxLayout(this);
  rgOptions = new TRadioGroup(this);
  rgOptions->setObjectName("rgOptions");
  rgOptions->setTitle("Select one of the following options:");
  rgOptions->SetItems({
      "Remove teachers from yard duties and unallocated classes with faculty tags",
      "Remove teachers  from unallocated classes with faculty tags. Auto Staff these classes and cover yard duties.",
      "Remove teachers  from unallocated classes with faculty tags and Auto Staff them.",
      "Keep current teachers and Auto Staff any remaining unallocated classes with faculty tags. Cover yard duties.",
      "Keep current teachers and Auto Staff any remaining unallocated classes with faculty tags.",
  });
  rgOptions->SetItemIndex(0);
  layout->addWidget(rgOptions);
  AddOkCancelRow(this, layout, btnOK, btnCancel);
}

namespace TIClassInformationUnit {

void AutoStaff() {
  TTIStaffAutoSelectOptionF form;
  if (ModalService::ExecForm(form) != mrOk || form.rgOptions->ItemIndex() < 0) return;
  // The radio group counts from 0, while AutoStaffingInfo gets 1 to 5 in the order of the texts.
  const int option = form.rgOptions->ItemIndex() + 1;
  // Created before the task changes, so each later way out restores it. Cancel has already
  // returned above, with nothing to undo.
  const auto back = qScopeGuard([] {
    if (Project) Project->fTaskTD = TIClassInformation;
    FindTreeBranch();
    MainList();
  });
  if (Project) Project->fTaskTD = TIAutoStaff;
  // The second form opens only when the run returns true, and the guard acts after that call has
  // returned.
  if (AutoStaffingInfo(option)) NameListUnit::OpenSecondFormOnTask(TIAutoStaff);
}

}  // namespace TIClassInformationUnit
