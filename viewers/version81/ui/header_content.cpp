/*
 * Decides, task by task, what the header carries: selection labels, notes, option boxes, caption
 * and buttons. BuildTaskHeader lays out the labels and options and refreshes the display;
 * SetTaskButtons chooses the button set and TaskButtonClick turns a button's number back into an
 * action, so those two must be changed together. A task without records gets neither options nor
 * buttons. Clicks on the option boxes are stored in RegG or Prjct, which the boxes are ticked from
 * when the header is next built.
 */
#include "viewers/version81/ui/header_content.h"

#include <QCheckBox>
#include <QLabel>

#include "platform/grid/adv_string_grid.h"
#include "viewers/version81/data/classes_activities_bulletins.h"
#include "viewers/version81/data/periods_days.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/data/viewer_messages.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/run_environment.h"
#include "viewers/version81/ui/display_connections.h"
#include "viewers/version81/ui/display_settings.h"
#include "viewers/version81/ui/grid_helpers.h"
#include "viewers/version81/ui/grid_window.h"
#include "viewers/version81/ui/header_buttons.h"
#include "viewers/version81/ui/header_strip.h"
#include "viewers/version81/ui/item_navigation.h"
#include "viewers/version81/ui/item_widgets.h"
#include "viewers/version81/ui/name_selection.h"
#include "viewers/version81/ui/task_change.h"
#include "viewers/version81/ui/task_tree.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/viewer_project.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {
namespace {

using T = TTaskQV;

// HeaderOption1Click and HeaderOption2Click return at once while this is false, so ticking a box
// during its creation is not stored as the user's choice.
bool gOptionsReady = true;  // false while an option box is being placed

TTaskQV Task() { return Prjct ? Prjct->TaskQV() : T::NilG; }

// Compares with the current task, which is NilG while there is no project.
bool TaskIn(std::initializer_list<TTaskQV> tasks) {
  for (const TTaskQV task : tasks)
    if (task == Task()) return true;
  return false;
}

// The tasks whose first header button opens the timetable display settings, and those whose first
// button opens the student name details; both have the navigation buttons after it.
bool DisplayButtonTask() {
  return TaskIn({T::TeacherTT, T::TeacherTTD, T::RoomTT, T::RoomTTD, T::StudentTT, T::StudentTTD, T::StudentTeachers});
}
bool DetailsButtonTask() { return IsClassListTask(Task()) || TaskIn({T::StudentsFreeTT, T::ActivityD}); }

bool CycleTimetableTask() { return TaskIn({T::TeacherTT, T::RoomTT, T::StudentTT}); }

// Tasks that show a single day need this data as well as records; see TaskHasNoRecords.
bool DailyData() { return PrjctG && PrjctG->DODataAvailable(); }

struct TButtons {
  QStringList captions, names, hints, pictures;
  // Appends all four lists together, which keeps the entries of one button at the same index in
  // each.
  TButtons& operator+=(const TButtons& more) {
    captions += more.captions;
    names += more.names;
    hints += more.hints;
    pictures += more.pictures;
    return *this;
  }
};

// Listed from right to left, since the header places a set from its last button to its first:
// First ends up leftmost of these five and Select rightmost.
const TButtons kNavigation{{"&Select", "&Last", "&Next", "&Previous", "&First"},
                           {"Select", "Last", "Next", "Previous", "First"},
                           {"Select", "Last", "Next", "Previous", "First"},
                           {"Select", "Last", "Next", "Previous", "First"}};
const TButtons kDisplay{{"&Display"}, {"Display"}, {"Change timetable display settings"}, {"Checkbox"}};
const TButtons kDetails{{"D&etails"}, {"Details"}, {"Change student name details"}, {"Users"}};
const TButtons kWord{{"Word document of bulletin items"}, {"Word"}, {"View word document"}, {""}};

bool UseSet(const TButtons& set) {
  SetButtonSet(set.captions, set.names, set.hints, set.pictures);
  return true;
}

// The extra button is added at the end of the set, so it gets number 0 and the leftmost place, and
// each navigation button moves up by one. kNavigation itself is copied, not changed.
bool UseSetWithNavigation(const TButtons& extra) {
  TButtons set = kNavigation;
  set += extra;
  return UseSet(set);
}

void OpenBulletinDocument() {
  const auto& open = DisplayConnections().OpenBulletinWordDocument;
  if (open) open();
}

// The navigation buttons from the left: first, previous, next, last, select.
void Navigate(int n) {
  switch (n) {
    case 0: GoToItem(0); break;
    // GoToItem has its own numbering, in which 1 is next and 2 is previous, so these two cross
    // over.
    case 1: GoToItem(2); break;
    case 2: GoToItem(1); break;
    case 3: GoToItem(3); break;
    case 4: SelectItem(); break;
    default: break;
  }
}

// After a new selection of a kind: its label, its current item and the select-item pane.
template <class TItems>
void AfterSelection(TItems* items, QLabel* label) {
  if (label) {
    label->setText(items->IncludedLabel());
    label->adjustSize();
  }
  items->SetTheNumberFromIncluded();
  FillSelectItemList(true);
  ShowSelectedItem();
}

void MergeDoublesOption() { ShowHeaderOption1(20, 5, "Merge Doubles (Excel)", RegG->MergeDoublesExcel(), QString()); }
void DailyChangesNote() { ShowHeaderNote(20, 5, "List does not account for daily changes."); }
void PhotosOption(int left, const QString& caption) {
  ShowHeaderOption1(20, left, caption, Prjct->ShowPhotos(), QString());
}

// The selection a task's header starts with: the kind of item the task shows.
void ShowTaskSelection() {
  switch (Task()) {
    case T::TeacherTT:
    case T::TeacherTTD:
    case T::TeachersFreeTTD:
    case T::TeachersFreeTT:
    case T::TeacherCL:
    case T::TeacherCLD: ShowTeachersSelection(0, 5); break;
    case T::RoomTT:
    case T::RoomTTD:
    case T::RoomsFreeTTD:
    case T::RoomsFreeTT:
    case T::RoomCL:
    case T::RoomCLD: ShowRoomsSelection(0, 5); break;
    case T::StudentTT:
    case T::StudentTTD:
    case T::StudentTeachers:
    case T::StudentsFreeTTD:
    case T::StudentsFreeTT:
    case T::StudentList: ShowStudentsSelection(0, 5); break;
    case T::ClassListD:
    case T::ClassList: ShowClassNamesSelection(0, 5); break;
    case T::RCCL:
    case T::RCCLD: ShowRollClassesSelection(0, 5); break;
    default: break;
  }
}

}  // namespace

// Expects a header ready to receive new labels and boxes. The selection comes first, then the
// task's own note or options, and the display is refreshed last, when the header is complete.
void BuildTaskHeader() {
  // Without records the display is still refreshed, but the supplementary list is hidden and no
  // labels or options are made.
  if (TaskHasNoRecords()) {
    RefreshDisplay();
    const auto& setVisible = DisplayConnections().SetSuppListVisible;
    if (setVisible) setVisible(false);
    return;
  }
  ShowTaskSelection();
  switch (Task()) {
    case T::TeacherTT:
      MergeDoublesOption();
      ShowHeaderOption2(20, 5, "Include Supplementary List in Main Printout", RegG->PrintShowTeacherLoads(), QString());
      break;
    case T::RoomTT:
    case T::StudentTT: MergeDoublesOption(); break;
    case T::TeachersFreeTTD:
      ShowHeaderNote(20, 5,
                     "List excludes emergency teachers and permanent teachers not eligible to cover for absent "
                     "teachers.");
      break;
    case T::TeachersFreeTT:
      ShowHeaderNote(20, 5,
                     "List does not account for daily changes and excludes emergency teachers and permanent teachers "
                     "not eligible to cover for absences.");
      break;
    case T::RoomsFreeTT:
    case T::StudentsFreeTT: DailyChangesNote(); break;
    case T::TeacherCL:
    case T::TeacherCLD:
      // The class lists of teachers carry two selections, so the students' label stands at 250, to
      // the right of the teachers' label at 5.
      ShowStudentsSelection(0, 250);
      PhotosOption(650, "Show Photos in Excel Printout (Supplementary List)");
      break;
    case T::RoomCL:
    case T::RoomCLD: PhotosOption(650, "Show photos in Excel Printout (Supplementary List)"); break;
    case T::ClassListD:
    case T::ClassList: PhotosOption(400, "Show Photos in Excel Printout"); break;
    case T::RCCL:
    case T::RCCLD: PhotosOption(650, "Show Photos in Excel Printout (Supplementary List)"); break;
    case T::ActivityD:
    case T::StudentList: PhotosOption(5, "Show Photos in Excel Printout"); break;
    default: break;
  }
  ShowSelectItemPane(true);
  RefreshDisplay();
}

void ShowTaskCaption(bool withPublishedDate) {
  // isHidden is true only if the header itself was hidden, so the caption is also set while the
  // window around it is not yet on screen.
  if (!AHeaderF || AHeaderF->isHidden()) return;
  QString caption = "Task: " + CurrentTaskCaption(true);
  bool red = false;
  // A caption such as "Task: Rooms Today" becomes "Task: Rooms " followed by the date and day name
  // of the published day. Captions with another ending are left alone.
  if (withPublishedDate && caption.endsWith("Today", Qt::CaseInsensitive)) {
    caption.remove("Today", Qt::CaseInsensitive);
    caption += DyG->FindCurrentDateAndDayName();
    // The dates are compared as text, so both have to be in the short date format. An empty
    // published date also differs from today and turns the caption red.
    if (Today().toString(ShortDateFormat()) != DyG->CurrentDate()) {
      caption += " (Not today)";
      red = true;
    }
  }
  AHeaderF->lblTask->setText(caption);
  AHeaderF->lblTask->setStyleSheet(red ? "color: #ff0000;" : "color: #1c2f67;");
  QString hint;
  if (red)
    hint = DyG->CurrentDate().isEmpty() ? QStringLiteral("No published day was read: the home page shows the data folder.")
                                        : "The published day is " + DyG->CurrentDate() + ", not today.";
  // When the caption is not red the hint is empty, which clears one left from an earlier task.
  AHeaderF->lblTask->setToolTip(hint);
}

// Stores the button set of the current task and answers whether there is one; on false the caller
// must not create buttons, as the shared set still holds an earlier task's.
bool SetTaskButtons() {
  if (TaskHasNoRecords()) return false;
  // The select-item pane offers the choice of item itself, so the navigation buttons are used only
  // while it is off.
  const bool pane = Reg && Reg->SelectItemShow;
  if (DisplayButtonTask()) return pane ? UseSet(kDisplay) : UseSetWithNavigation(kDisplay);
  if (DetailsButtonTask()) return pane ? UseSet(kDetails) : UseSetWithNavigation(kDetails);
  switch (Task()) {
    case T::StudentsFreeTTD:
    case T::StudentList: return UseSet(kDetails);
    case T::TeachersFreeTT:
    // These tasks have nothing but navigation, so with the pane on they get no buttons at all.
    case T::RoomsFreeTT: return pane ? false : UseSet(kNavigation);
    case T::Bulletin:
      if (BlltnG->WordDocAvailable()) return pane ? UseSet(kWord) : UseSetWithNavigation(kWord);
      return pane ? false : UseSet(kNavigation);
    default: return false;
  }
}

// Takes the button's number from the left, 0 being the last button of the set. For a student
// timetable without the pane, 0 is Display, 1 is First and 5 is Select.
void TaskButtonClick(int n) {
  const bool display = DisplayButtonTask();
  if (display || DetailsButtonTask() || Task() == T::StudentsFreeTTD) {
    if (n != 0)
      Navigate(n - 1);
    else if (display)
      ShowDisplaySettings();
    else
      ShowStudentNameDetails();
    return;
  }
  switch (Task()) {
    case T::StudentList:
      if (n == 0) ShowStudentNameDetails();
      break;
    case T::TeachersFreeTT:
    case T::RoomsFreeTT: Navigate(n); break;
    case T::Bulletin:
      // The same test as in SetTaskButtons: with a document its button holds number 0 and the
      // navigation starts at 1, without one it starts at 0.
      if (!BlltnG->WordDocAvailable())
        Navigate(n);
      else if (n == 0)
        OpenBulletinDocument();
      else
        Navigate(n - 1);
      break;
    default: break;
  }
}

// Tasks of a single day count as empty when the daily data is missing, even if there are records.
// Tasks that are not listed, such as the plain class lists, answer false and go on to build their
// header.
bool TaskHasNoRecords() {
  if (!Prjct || !TchrG) return false;
  const bool daily = DailyData();
  switch (Task()) {
    case T::TeacherTT:
    case T::TeacherCL: return TchrG->NoRecords() == 0;
    case T::TeacherTTD:
    case T::TeachersFreeTTD:
    case T::TeacherCLD: return !daily || TchrG->NoRecords() == 0;
    case T::RoomTT:
    case T::RoomCL: return RmG->NoRecords() == 0;
    case T::RoomTTD:
    case T::RoomsFreeTTD:
    case T::RoomCLD: return !daily || RmG->NoRecords() == 0;
    case T::StudentTT: return StdntG->NoRecords() == 0;
    case T::StudentTTD:
    case T::StudentsFreeTTD:
    case T::StudentTeachers: return !daily || StdntG->NoRecords() == 0;
    case T::RCCL: return RCG->NoRecords() == 0;
    case T::RCCLD: return !daily || RCG->NoRecords() == 0;
    case T::ActivityD: return CAG->NoRecords() == 0;
    case T::Bulletin: return BlltnG->NoRecords() == 0;
    default: return false;
  }
}

QString NoRecordsMessage() {
  const bool cycle = TaskIn({T::TeacherTT, T::RoomTT, T::StudentTT, T::TeacherCL, T::RoomCL, T::RCCL});
  const bool day = TaskIn({T::TeacherTTD, T::TeachersFreeTTD, T::RoomTTD, T::RoomsFreeTTD, T::StudentTTD,
                           T::StudentsFreeTTD, T::StudentTeachers, T::TeacherCLD, T::RoomCLD, T::RCCLD, T::ActivityD,
                           T::Bulletin});
  // A task in neither list has no message, and the caller gets a null string.
  if (!cycle && !day) return QString();
  // The daily data is there, so it is the records themselves that are lacking.
  if (DailyData()) return "No records are available";
  return cycle ? "No export data for this day has been provided by Kestrane."
               : "No export data for this day has been provided by the Dazer Ovurududo.";
}

// Selection labels.

namespace {

using TLabelCreate = void (TAHeaderF::*)(QObject*, int, int, const QString&);

template <class TItems>
void ShowSelection(TItems* items, TLabelCreate create, int top, int left) {
  // A kind without records gets no label, so there is nothing to click that would open an empty
  // selection.
  if (AHeaderF && items->NoRecords() > 0) (AHeaderF->*create)(nullptr, top, left, items->IncludedLabel());
}

template <class TItems>
void ChangeSelection(TNameKind kind, TItems* items, QLabel* TAHeaderF::*label) {
  // A cancelled selection changes nothing. The label is read from the header only after the dialog
  // has closed, so it is the one in place at that moment.
  if (SelectNames(kind)) AfterSelection(items, AHeaderF ? AHeaderF->*label : nullptr);
}

}  // namespace

void ShowStudentsSelection(int TopMargin, int LeftMargin) {
  ShowSelection(StdntG, &TAHeaderF::lblSelectedStudentsCreate, TopMargin, LeftMargin);
}
void ShowTeachersSelection(int TopMargin, int LeftMargin) {
  ShowSelection(TchrG, &TAHeaderF::lblSelectedTeachersCreate, TopMargin, LeftMargin);
}
void ShowRoomsSelection(int TopMargin, int LeftMargin) {
  ShowSelection(RmG, &TAHeaderF::lblSelectedRoomsCreate, TopMargin, LeftMargin);
}
void ShowClassNamesSelection(int TopMargin, int LeftMargin) {
  ShowSelection(ClssNmG, &TAHeaderF::lblSelectedClassnamesCreate, TopMargin, LeftMargin);
}
void ShowRollClassesSelection(int TopMargin, int LeftMargin) {
  ShowSelection(RCG, &TAHeaderF::lblSelectedRollClassesCreate, TopMargin, LeftMargin);
}

void ChangeStudentsSelection() { ChangeSelection(TNameKind::Students, StdntG, &TAHeaderF::lblSelectedStudents); }
void ChangeTeachersSelection() { ChangeSelection(TNameKind::Teachers, TchrG, &TAHeaderF::lblSelectedTeachers); }
void ChangeRoomsSelection() { ChangeSelection(TNameKind::Rooms, RmG, &TAHeaderF::lblSelectedRooms); }
void ChangeClassNamesSelection() {
  ChangeSelection(TNameKind::ClassNames, ClssNmG, &TAHeaderF::lblSelectedClassNames);
}
void ChangeRollClassesSelection() {
  ChangeSelection(TNameKind::RollClasses, RCG, &TAHeaderF::lblSelectedRollClasses);
}

// Notes and options.

void ShowHeaderNote(int TopMargin, int LeftMargin, const QString& text) {
  if (AHeaderF) AHeaderF->lbl1Create(nullptr, TopMargin, LeftMargin, text);
}

// The box is created already ticked or not, and gOptionsReady is off meanwhile so that its click
// handler does nothing. The flag has to be on again afterwards, or the user's clicks would be
// ignored.
void ShowHeaderOption1(int TopMargin, int LeftMargin, const QString& caption, bool ticked, const QString& hint) {
  if (!AHeaderF) return;
  gOptionsReady = false;
  AHeaderF->Chk1Create(nullptr, caption, hint, ticked, TopMargin, LeftMargin);
  gOptionsReady = true;
}

void ShowHeaderOption2(int TopMargin, int LeftMargin, const QString& caption, bool ticked, const QString& hint) {
  if (!AHeaderF) return;
  gOptionsReady = false;
  AHeaderF->Chk2Create(nullptr, caption, hint, ticked, TopMargin, LeftMargin);
  gOptionsReady = true;
}

// What the first box means depends on the task: merging doubles in the cycle timetables, photos in
// the lists.
void HeaderOption1Click() {
  if (!gOptionsReady || !AHeaderF || !AHeaderF->chk1) return;
  const bool ticked = AHeaderF->chk1->isChecked();
  if (CycleTimetableTask()) {
    RegG->SetMergeDoublesExcel(ticked);
  } else if (TaskIn({T::TeacherCL, T::TeacherCLD, T::RoomCL, T::RoomCLD, T::ClassListD, T::ClassList, T::RCCL,
                     T::RCCLD, T::ActivityD, T::StudentList})) {
    Prjct->SetShowPhotos(ticked);
    // The photo choice concerns the printout only, so the display is not refreshed.
    return;
  }
  // The new setting may not go with the display settings, so it is checked, and perhaps taken
  // back, before the refresh.
  CheckMergeDoubles();
  RefreshDisplay();
}

void HeaderOption2Click() {
  if (!gOptionsReady || !AHeaderF || !AHeaderF->chk2) return;
  if (Task() == T::TeacherTT) RegG->SetPrintShowTeacherLoads(AHeaderF->chk2->isChecked());
  CheckMergeDoubles();
  RefreshDisplay();
}

// Switches merging off when it is combined with a transposed cycle timetable and full names of any
// kind. All of these must hold; one of them missing leaves the setting as it is.
void CheckMergeDoubles() {
  const bool fullNames = RegG->ShowFullClassNames() || RegG->ShowFullTeacherNames() || RegG->ShowFullRoomNames();
  if (!RegG->MergeDoublesExcel() || !RegG->Transpose() || !fullNames || !CycleTimetableTask()) return;
  // Cleared before the box is touched: HeaderOption1Click below calls this function again, and the
  // second call then returns at its first test instead of looping.
  RegG->SetMergeDoublesExcel(false);
  ShowInformation("You cannot merge doubles with transpose and full names format for subjects, teachers or rooms");
  if (AHeaderF && AHeaderF->chk1) {
    AHeaderF->chk1->setChecked(false);
    HeaderOption1Click();  // as the box's click on unticking
  }
}

void ShowFindClassColumn(int TopMargin, int LeftMargin, const QString& title) {
  if (AHeaderF) AHeaderF->Cb1Create(nullptr, TopMargin, LeftMargin, title);
}

void FindClassColumn() {
  TAdvStringGrid* grid = MainGrid();
  if (!grid || !AHeaderF || !AHeaderF->cb1) return;
  const QString heading = AHeaderF->cb1->Text();
  for (int col = 0; col < grid->ColCount(); ++col) {
    // An empty choice matches nothing, so a blank heading in row 0 cannot be taken for it. Of
    // several equal headings the leftmost is used, and with no match the grid stays where it is.
    if (heading.isEmpty() || grid->Cells(col, 0) != heading) continue;
    GoToCol(*grid, col);
    grid->Repaint();
    return;
  }
}

// The label says that the list is off, so it shows exactly when On is false.
void ShowSuppListOff(bool On) {
  if (AHeaderF) AHeaderF->lblSupplistOff->setVisible(!On);
}

void PrintCurrentDisplay() {
  const auto& print = DisplayConnections().ShowPrintOptions;
  if (!print) return;
  // The same condition under which the grid draws its lines three rows apart, so the printed
  // layout groups the rows as the screen does.
  const bool threeRows = CycleTimetableTask() && ClssG->FindTTFullNamesListing();
  print(TPrintSource::MainGrid, threeRows ? TPrintLayout::Timetable : TPrintLayout::Normal);
}

}  // namespace corvelle
