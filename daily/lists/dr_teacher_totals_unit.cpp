/*
 * Runs the teacher totals screen by passing its commands on to the shared linked daily files code,
 * with the teacher file count and the teacher kind supplied here. InstallTeacherTotalsUnit binds
 * the functions to task routine names, so it has to run before a task can reach them by name.
 * Linking, removing and viewing each refresh the buttons afterwards.
 */
#include "daily/lists/dr_teacher_totals_unit.h"

#include "core/messages.h"
#include "daily/file/teacher_totals_list.h"
#include "daily/lists/linked_daily_files.h"
#include "daily/model/file_lists_do.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/list_methods.h"

namespace {
const QString kTeacher = QStringLiteral("T");
}

namespace DRTeacherTotalsUnit {

void FormatDisplay() {
  MainList();
  ButtonsEnabled();
}

// Without a file list the count passed on is 0, as if no teacher file were linked.
void ButtonsEnabled() { LinkedDailyFiles::ButtonsEnabled(FileUsedDOList ? FileUsedDOList->TeacherFileCount() : 0); }

void EditApply(int ACol, int ARow, const QString& AValue) { LinkedDailyFiles::EditApply(ACol, ARow, AValue); }

void LinkFile() {
  LinkedDailyFiles::LinkFile(kTeacher);
  ButtonsEnabled();
}

void RemoveFile() {
  LinkedDailyFiles::RemoveFile();
  ButtonsEnabled();
}

void EditFile() { LinkedDailyFiles::EditFile(); }

void ViewReports() {
  LinkedDailyFiles::ViewReports(DRTeacherTotalsReports, DRTeacherTotalsFiles, [] {
    // The load must come before the Overlaps test, which reads what the load left in the shared
    // list. Overlaps are shown in one message, a line for each.
    TTeacherTotalsList::List().LoadData(FileUsedDOList);
    if (!TTeacherTotalsList::List().Overlaps().isEmpty()) ShowInfo(TTeacherTotalsList::List().Overlaps().join('\n'));
  });
  ButtonsEnabled();
}

QString RetrieveLinkFile() { return LinkedDailyFiles::RetrieveLinkFile(); }

}  // namespace DRTeacherTotalsUnit

void InstallTeacherTotalsUnit() {
  using namespace DRTeacherTotalsUnit;
  BindTaskRoutine<void()>(QStringLiteral("DRTeacherTotalsUnit.FormatDisplay"), [] { FormatDisplay(); });
  BindTaskRoutine<void()>(QStringLiteral("DRTeacherTotalsUnit.ButtonsEnabled"), [] { ButtonsEnabled(); });
  BindTaskRoutine<bool(int, int, const QString&)>(QStringLiteral("DRTeacherTotalsUnit.EditApply"),
                                                  [](int ACol, int ARow, const QString& AValue) {
                                                    EditApply(ACol, ARow, AValue);
                                                    // EditApply returns nothing, so the bound routine
                                                    // answers true whatever was typed.
                                                    return true;
                                                  });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("DRTeacherTotalsUnit.LinkFile"), [](int) { LinkFile(); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("DRTeacherTotalsUnit.RemoveFile"), [](int) { RemoveFile(); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("DRTeacherTotalsUnit.EditFile"), [](int) { EditFile(); });
  BindTaskRoutine<TButtonRoutine>(QStringLiteral("DRTeacherTotalsUnit.ViewReports"), [](int) { ViewReports(); });
}
