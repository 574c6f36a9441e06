/*
 * Matches a table name to one of six reader functions, opens the project's options file as a
 * compare file, and puts the one table read from it on the grid. ListFileViewSO is the entry point
 * the dispatcher uses; it takes the name from the select-item pane and ignores the result.
 */
#include "options/screens/file_view_so.h"

#include <QString>
#include <memory>

#include "core/grid_utils.h"
#include "core/messages.h"
#include "core/project.h"
#include "files/version8/compare_file.h"
#include "files/version8/second_file_so_tables.h"
#include "files/xml/xml_errors.h"
#include "platform/client_data_set.h"
#include "platform/grid/adv_string_grid.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/grid/list_methods.h"

namespace {

struct TFileTable {
  const char* name;
  std::unique_ptr<TClientDataSet> (*read)();
};

const TFileTable kTables[] = {
    {"Students", ReadSOStudents}, {"Options", ReadSOOptions}, {"Tallies", ReadSOTallies},
    {"Preferences", ReadSOPreferences}, {"Lines", ReadSOLInes}, {"Classes", ReadSOGrids},
};

}  // namespace

bool ListFileViewTableSO(const QString& ATableName, TAdvStringGrid* asg) {
  const TFileTable* table = nullptr;
  for (const TFileTable& entry : kTables)
    if (ATableName == QLatin1String(entry.name)) table = &entry;
  if (!table || !asg) return false;
  const QString file = Project ? Project->GetFileSO() : QString();
  TCompareFileGuard guard;
  try {
    // Still true when the file does not open or is not accepted: the result tells whether the name
    // and grid were usable, not whether rows were listed.
    if (!OpenXmlCompareFile(file, true) || !CompareFileSO()) return true;
    const std::unique_ptr<TClientDataSet> data = table->read();
    ListCDS(asg, data.get());
  } catch (const EXMLError& error) {
    ShowError("The table " + ATableName + " of " + file + " cannot be read: " + error.Message());
    sgNilData(asg, "No data");
  }
  return true;
}

void ListFileViewSO(TAdvStringGrid* asg) {
  TSelectItemF* select = GetSelect();
  ListFileViewTableSO(select ? select->Text() : QString(), asg);
}
