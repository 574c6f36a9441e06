/*
 * Shows the picker pane and the export notice for either the timetable data or the file's tables,
 * depending on the project's current task, and then draws the main list.
 */
#include "timetable/screens/ti_view_file_data_unit.h"

#include "core/project.h"
#include "timetable/screens/name_list_unit_common.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_form.h"
#include "ui/grid/list_methods.h"

namespace TIViewFileDataUnit {

void FormatDisplay() {
  // Without a project the file data view is shown.
  const bool timetable = Project && Project->fTaskTD == TIViewTimetableData;
  if (timetable)
    ShowSelectItemTimetableDataView();
  else
    ShowSelectItemFileDataView();
  if (GetHeader())
    lbl1(QStringLiteral("Tables can be exported as csv files using File | Export Data | Admin System. Select file type ") +
         (timetable ? "CSV Timetable Data(*.csv)" : "CSV Files(*.csv)"));
  MainList();
}

}  // namespace TIViewFileDataUnit

void InstallViewFileDataUnit() {
  // Only the display slot is filled, so no edit handler is registered.
  NameListUnit::BindUnit("TIViewFileDataUnit", TIViewFileDataUnit::FormatDisplay, nullptr, nullptr,
                         std::function<bool(int, int, const QString&)>());
}
