/*
 * Fills the table returned by DisplayConnections() with the functions behind the lists, the pane,
 * photos, documents and printing, so that displays reach them through the table. Single functions
 * go in through Connect, which respects an entry already set, while the list builders are stored
 * in Builders under their task. Nothing is shown or filled here: the stored lambdas look up the
 * pane and its grid when a display calls them.
 */
#include "viewers/version81/printout/viewer_parts.h"

#include <QLabel>

#include "platform/grid/adv_string_grid.h"
#include "viewers/version81/printout/photo_files.h"
#include "viewers/version81/printout/print_options.h"
#include "viewers/version81/printout/provided_files.h"
#include "viewers/version81/ui/class_lists.h"
#include "viewers/version81/ui/display_connections.h"
#include "viewers/version81/ui/free_lists.h"
#include "viewers/version81/ui/student_lists.h"
#include "viewers/version81/ui/supp_list.h"
#include "viewers/version81/ui/tasks.h"

namespace corvelle {
namespace {

// An entry point already connected (a test's own, say) is left as it is.
template <class TEntry, class TValue>
void Connect(TEntry& entry, TValue value) {
  // The value is taken only while the entry is empty, so a replacement has to be set before
  // ConnectViewerParts runs, and a second run leaves the entries set through here unchanged.
  if (!entry) entry = value;
}

}  // namespace

void ConnectViewerParts() {
  TDisplayConnections& c = DisplayConnections();
  Connect(c.IsSuppListGrid, [](const TAdvStringGrid& grid) { return IsSuppListGrid(grid); });
  Connect(c.SuppListGrid, [] { return SuppListGrid(); });
  // The pane is fetched at each call and not kept, so a pane that does not exist yet simply counts
  // as hidden.
  Connect(c.SuppListVisible, [] { return SuppListPane() && SuppListPane()->isVisible(); });
  Connect(c.SetSuppListVisible, [](bool visible) {
    if (SuppListPane()) SuppListPane()->setVisible(visible);
  });
  Connect(c.SetSuppListCaption, [](const QString& text) {
    if (!SuppListPane()) return;
    QLabel* label = SuppListPane()->lbl;
    label->setText(text);  // the label goes on over the lines a long caption needs
    label->setToolTip(text);
  });
  Connect(c.RefillSuppList, [] {
    // Without a grid the request is dropped and no message is given.
    if (TAdvStringGrid* grid = SuppListGrid()) FillSuppList(*grid);
  });
  Connect(c.StudentFromSuppList, [] { StudentFromSuppList(); });

  using T = TTaskQV;
  // The two tasks of each free list share one builder, while the class lists have separate
  // builders for the whole timetable and for the current day.
  c.Builders.emplace(T::TeachersFreeTTD, ListTeachersFree);
  c.Builders.emplace(T::TeachersFreeTT, ListTeachersFree);
  c.Builders.emplace(T::RoomsFreeTTD, ListRoomsFree);
  c.Builders.emplace(T::RoomsFreeTT, ListRoomsFree);
  c.Builders.emplace(T::StudentsFreeTTD, ListStudentsFree);
  c.Builders.emplace(T::StudentsFreeTT, ListStudentsFree);
  c.Builders.emplace(T::StudentTeachers, ListStudentTeachers);
  c.Builders.emplace(T::TeacherCL, ListTeacherClassLists);
  c.Builders.emplace(T::TeacherCLD, ListTeacherClassListsToday);
  c.Builders.emplace(T::RoomCL, ListRoomClassLists);
  c.Builders.emplace(T::RoomCLD, ListRoomClassListsToday);
  c.Builders.emplace(T::ClassList, ListClassLists);
  c.Builders.emplace(T::ClassListD, ListClassListsToday);
  c.Builders.emplace(T::RCCL, ListRollClassClassLists);
  c.Builders.emplace(T::RCCLD, ListRollClassClassListsToday);
  c.Builders.emplace(T::ActivityD, ListActivityStudents);
  c.Builders.emplace(T::StudentList, ListStudentList);
  c.Builders.emplace(T::Bulletin, ListBulletinInGrid);
  Connect(c.ListBulletinInMemo, [](QPlainTextEdit& memo) { ListBulletinInMemo(memo); });
  Connect(c.OpenBulletinWordDocument, [] { OpenBulletinWordDocument(); });

  Connect(c.FindPhotoFile, [](const QString& code) { return FindPhotoFile(code); });
  Connect(c.ViewProvidedFiles, [](TProvidedFileKind kind) { ViewProvidedFiles(kind); });

  Connect(c.ShowPrintOptions, [](TPrintSource source, TPrintLayout layout) { ShowPrintOptions(source, layout); });
  Connect(c.IsPrintGrid, [](const TAdvStringGrid& grid) { return IsPrintGrid(grid); });
  Connect(c.SetPrintTitle, [](const QString& text) { SetPrintHeadingText(text); });
  Connect(c.ExcelOutputInProgress, [] { return ExcelOutputInProgress(); });
}

}  // namespace corvelle
