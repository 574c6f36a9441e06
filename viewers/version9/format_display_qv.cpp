/*
 * Prepares the window for the current viewer task and answers its header controls. FormatDisplayQV
 * is the entry: it resets the picker, shows a message and stops if there is no data, and otherwise
 * goes to GRBulletinsFormatDisplay or QVDisplaysFormatDisplay, which both set up the header and
 * fill the grid through MainList. The options live in RegG: the header boxes are created from
 * them, and ChkOnClickQV writes a click back and refreshes the grid where needed. InstallDisplayQV
 * connects these functions to DisplayQV, the grid rules and the header handlers, and has to run
 * before they can be reached that way.
 */
#include "viewers/version9/format_display_qv.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QSizePolicy>
#include <QSpinBox>
#include <algorithm>

#include "core/grid_utils.h"
#include "core/project.h"
#include "core/reg_g.h"
#include "core/system_services.h"
#include "daily/model/calendar_do.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "ui/dialogs/data_absent.h"
#include "ui/dialogs/select_item_form.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/header_form.h"
#include "ui/frame/header_selection_labels.h"
#include "ui/frame/task_change.h"
#include "ui/grid/a_string_grid_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/bottom_grid_form.h"
#include "ui/grid/list_methods.h"
#include "viewers/version9/dbl_click_qv.h"
#include "viewers/version9/display_settings_qv_form.h"
#include "viewers/version9/list_dispatch_qv.h"
#include "viewers/version9/list_views_qv.h"
#include "viewers/version9/methods_qv.h"
#include "viewers/version9/select_list_view_items_unit.h"

// The rows of the picker for GRBulletins, in display order. GRBulletinsFormatDisplay selects row 0
// and writes its name into the caption as fixed text, so changing the first entry here means
// changing that text too.
const QStringList ListBulletinMember = {"Teacher Absences",    "Emergency Teachers",         "Lesson Cancellations",
                                        "Teacher Activities",  "Student Activities",         "Student Attendance Changes",
                                        "Replacement Teachers", "Room Changes",              "Messages"};
const QStringList ListFileMember = {"Word", "Excel", "PDF"};

namespace {

TTaskQV Task() { return Project ? Project->GetTaskQV() : NilG; }
bool BulletinOrFiles(TTaskQV ATask) { return ATask == GRBulletins || ATask == GRViewFiles; }

// The same five tasks take box 1 as "Display photos" in ChkOnClickQV; the two lists have to agree,
// or the column count would work where the photo box does not.
bool PhotoTask(TTaskQV ATask) {
  switch (ATask) {
    case GRClassListASG:
    case GRClassListClass:
    case GRClassListActivity:
    case GRRollClassStudentList:
    case GRStudentList: return true;
    default: return false;
  }
}

// Null when there is no header, no slot for this number, or no box created in the slot, so callers
// test the result.
QCheckBox* Box(int ABox) {
  THeaderF* header = GetHeader();
  QCheckBox** slot = header ? header->ChkSlot(ABox) : nullptr;
  return slot ? *slot : nullptr;
}

void SetBoxEnabled(int ABox, bool AEnabled) {
  if (QCheckBox* box = Box(ABox)) box->setEnabled(AEnabled);
}

void SetSpinEnabled(bool AEnabled) {
  if (THeaderF* header = GetHeader(); header && header->spe1) header->spe1->setEnabled(AEnabled);
}

// "Display photos" and the number of photo columns, when a photo folder is set.
void PhotoControls() {
  // FormatDisplayQV has set fDisplayPhotos to false by the time this runs, so the box starts
  // unticked and the column count disabled. SetSpinEnabled comes after spe1 because it does
  // nothing while the header has no such control.
  if (!RegG || RegG->fPhotoLocation.isEmpty()) return;
  Chk1(QStringLiteral("Display photos"), QString(), RegG->fDisplayPhotos);
  spe1(RegG->fStudentPerRow, 1, 10, QStringLiteral("Number of columns (Photo display)"));
  SetSpinEnabled(RegG->fDisplayPhotos);
}

// Box numbers are a contract with ChkOnClickQV, which finds the setting by task and number: yard
// duties are box 3 for teachers but box 4 for students and rooms. Changing a number here without
// changing it there makes a click write another setting. RegG is used without a test, as
// FormatDisplayQV returns early when it is null.
void HeaderControls(TTaskQV ATask) {
  TRegG& r = *RegG;
  const bool date = HasActiveDate();
  switch (ATask) {
    case GRTeacherTimetable:
      if (date) Chk1(QStringLiteral("Today's timetable ONLY"), QString(), r.fDisplayTeacherTodaysTimetable);
      Chk3(QStringLiteral("Yard duties on timetable"), QString(), r.fShowTeacherYardDuties);
      if (date) Chk2(QStringLiteral("Timetable without changes"), QString(), r.fDisplayTeacherTimetableWithoutChanges);
      Chk4(QStringLiteral("Composites and clashes"), QString(), r.fShowCompositesAndClashes);
      Chk5(r.fTeacherLoad ? QStringLiteral("Duties and loads on printout") : QStringLiteral("Duties on printout"),
           QString(), r.fDutiesAndLoadsOnPrintout);
      // Box 5 is disabled while only today's timetable is shown. The date is part of the test
      // because box 1 is not offered without one, and a setting left true from before must not
      // keep box 5 disabled.
      SetBoxEnabled(5, !(date && r.fDisplayTeacherTodaysTimetable));
      break;
    case GREmergencyTeacherTimetable:
      Chk3(QStringLiteral("Yard duties on timetable"), QString(), r.fShowEmergencyTeacherYardDuties);
      Chk4(QStringLiteral("Composites and clashes"), QString(), r.fShowCompositesAndClashes);
      break;
    case GRTeachersFree:
    case GRStudentsFree:
    case GRRoomsFree:
    case GRMasterTimetable:
      if (date) Chk1(QStringLiteral("Display without today's changes"), QString(), r.fDisplayFreeTodayWithoutChanges);
      lblSelected1(ATask == GRTeachersFree   ? ltTeacherQV
                   : ATask == GRStudentsFree ? ltStudentQV
                   : ATask == GRRoomsFree    ? ltRoomQV
                                             : ltRollClassQV);
      break;
    case GRStudentTimetable:
      if (date) Chk1(QStringLiteral("Today's timetable ONLY"), QString(), r.fDisplayStudentTodaysTimetable);
      Chk4(QStringLiteral("Yard duties on timetable"), QString(), r.fShowStudentYardDuties);
      if (date) Chk2(QStringLiteral("Timetable without changes"), QString(), r.fDisplayStudentTimetableWithoutChanges);
      Chk3(QStringLiteral("Clashes"), QStringLiteral("Show timetable clashes"), r.fShowStudentTimetableClashes);
      break;
    case GRTeacherClassLists:
    case GRRoomClassLists:
    case GRRollClassClassLists:
      if (date) Chk1(QStringLiteral("Display today's class lists"), QString(), r.fDisplayTodaysClassLists);
      break;
    case GRClassLists:
      if (date) Chk1(QStringLiteral("Today's class lists"), QString(), r.fDisplayTodaysClassLists);
      // Cleared so that the setting matches the box, which is created unticked each time.
      r.fDisplaySelectedClassListHorizontally = false;
      Chk2(QStringLiteral("All selected class lists (Select box inactive)"), QString(), false);
      break;
    case GRRollClassStudentList: PhotoControls(); break;
    case GRRoomTimetables:
      if (date) {
        Chk1(QStringLiteral("Today's timetable ONLY"), QString(), r.fDisplayRoomTodaysTimetable);
        Chk4(QStringLiteral("Yard duties on timetable"), QString(), r.fShowRoomYardDuties);
        Chk2(QStringLiteral("Timetable without changes"), QString(), r.fDisplayRoomTimetableWithoutChanges);
      } else {
        Chk4(QStringLiteral("Yard duties on timetable"), QString(), r.fShowRoomYardDuties);
      }
      Chk3(QStringLiteral("Shared rooms and clashes"), QString(), r.fShowSharedRoomsAndClashes);
      break;
    case GRStudentList:
      lblSelected1(ltStudentQV);
      PhotoControls();
      break;
    default: break;
  }
}

// A teacher's duties and load under the timetable; a student's photo alone.
void BottomPane(TTaskQV ATask) {
  if (!BottomGridF) return;
  if (ATask == GRTeacherTimetable) BottomGridF->ShowGrid(QStringLiteral("Timetable Duties and Load"), true);
  else if (ATask == GRStudentTimetable) BottomGridF->ShowGrid(QString(), false);
}

bool DoubleClickHint(TTaskQV ATask) {
  switch (ATask) {
    case GRTeacherTimetable:
    case GREmergencyTeacherTimetable:
    case GRTeacherClassLists:
    case GREmergencyTeacherClassLists:
    case GRRoomClassLists:
    case GRClassLists:
    case GRRollClassClassLists:
    case GRRoomTimetables: return true;
    default: return false;
  }
}

}  // namespace

void InitialiseFormatDisplayOrder() {
  const TTaskQV task = Task();
  // These four tasks return before any change, so the picker, the pane and the grid stay as they
  // were.
  if (task == GRClassListsForAll || task == GRClassListASG || task == GRClassListClass || task == GRClassListActivity)
    return;
  InitialListItemsForm();
  if (BottomGridF) BottomGridF->setVisible(PickerControls().fBottomFormVisible);
  PickerControls().fPickerVisible = true;
  PickerRefresh();
  if (asgF && asgF->isHidden()) asgF->show();
}

void FormatDisplayQV() {
  if (!RegG) return;
  const TTaskQV task = Task();
  if (task != GICorvelleModule) InitialiseFormatDisplayOrder();
  // Photos are switched off whenever a task is displayed. This has to precede the header set-up,
  // where PhotoControls reads the value.
  RegG->fDisplayPhotos = false;
  TPickerControls& controls = PickerControls();
  // With no data the picker and the pane are hidden, the grid takes the message and the function
  // returns before HeaderControls, so no option boxes are offered for a task that has nothing to
  // show.
  if (IfDataAbsentQV()) {
    controls.fPickerVisible = false;
    PickerRefresh();
    // The message is all there is: no pane of an item shown before stays below it.
    controls.fBottomFormVisible = false;
    if (BottomGridF) BottomGridF->hide();
    if (MainAsg()) sgNilData(MainAsg(), DataAbsentMessageQV());
    return;
  }
  // InitialiseFormatDisplayOrder may have turned the picker on; it is turned off again for the two
  // tasks that QVDisplaysFormatDisplay does not fill it for.
  controls.fPickerVisible = task != GRStudentList && task != GRBulletinsInWord;
  PickerRefresh();
  if (BulletinOrFiles(task))
    GRBulletinsFormatDisplay();
  else
    QVDisplaysFormatDisplay();
}

void QVDisplaysFormatDisplay() {
  TRegG& r = *RegG;
  const TTaskQV task = Task();
  r.fFirstListItemActive = true;
  // Skipped for a task that reuses the list views, which keeps the rows and caption it finds, and
  // for the two tasks whose picker is hidden.
  if (!FindIfTaskReusesListViews() && task != GRStudentList && task != GRBulletinsInWord) {
    FillListViewItems();
    lblSelectedItemCaption(SelectListTypeFromTask());
  }
  // With no active date there are no changes of today to apply, so both options are forced to
  // their undated values. This has to happen before HeaderControls, which leaves out the boxes for
  // them and so gives the user no way to set them.
  if (!HasActiveDate()) {
    r.fDisplayFreeTodayWithoutChanges = true;
    r.fDisplayTodaysClassLists = false;
    InitialCheckBoxes();
    PickerRefresh();
  }
  HeaderControls(task);
  BottomPane(task);
  if (DoubleClickHint(task)) {
    lbl2(QStringLiteral("Double click on a class to display individual or photo class lists"));
    if (THeaderF* header = GetHeader(); header && header->lbl2)
      header->lbl2->setStyleSheet(QStringLiteral("color: rgb(156, 0, 0);"));
  }
  MainList();
}

void GRBulletinsFormatDisplay() {
  const TTaskQV task = Task();
  RegG->fFirstListItemActive = true;
  THeaderF* header = GetHeader();
  if (const QString description = ListsQV::ListTitleDescription(); !description.isEmpty() && header) {
    lbl1(description);
    if (header->lbl1) {
      QFont font = header->lbl1->font();
      font.setItalic(true);
      header->lbl1->setFont(font);
    }
  }
  TPickerItemsModel& lv = PickerItems();
  lv.SetCheckBoxes(false);
  lv.Clear();
  // Stays true over the filling of the picker and the first MainList, and is cleared after it. A
  // return added in between would leave it set.
  initializeList = true;
  QLabel* selected = header ? header->lblSelectedItemCreate() : nullptr;
  const QStringList& members = task == GRBulletins ? ListBulletinMember : ListFileMember;
  for (const QString& member : members) lv.Add(member, member, clBlack, false);
  if (task == GRBulletins) {
    // The longest entry of ListBulletinMember, at 26 characters; a longer one added there belongs
    // here as well.
    maxItemText = QStringLiteral("Student Attendance Changes");
    if (selected) selected->setText(QStringLiteral("Bulletin Item: Teacher Absences"));
  } else {
    maxItemText = QStringLiteral("Excel Files");
    if (selected) selected->setText(QStringLiteral("File Type: Word"));
    Chk1(QStringLiteral("Sort by date"), QString(), RegG->fSortByDate);
  }
  lv.SetSelected(0);
  MainList();
  initializeList = false;
  UpdateFormWidth();
  // sbButtonsEnabledQV skips bulletins and files, so the narrow width is set here.
  AdjustButtonsWidth(false);
}

void sbButtonsEnabledQV() {
  if (!BulletinOrFiles(Task())) ButtonsEnabled();
}

void ButtonsEnabled() {
  // None and one count alike: the bar stays within 300 and the four buttons are hidden. From two
  // selected items on it may grow to 600 and the buttons appear, as there is then something to
  // step through.
  const bool several = GetNumberOfSelected() > 1;
  AdjustButtonsWidth(several);
  EnableDisableButtons(several);
}

void EnableDisableButtons(bool AOn) {
  THeaderF* header = GetHeader();
  if (!header) return;
  for (const char* name : {"First", "Previous", "Next", "Last"})
    if (QWidget* button = header->findChild<QWidget*>(QString::fromLatin1(name))) button->setVisible(AOn);
}

// The tool bar takes that width where the window has room for it; on a narrower screen it gives way down to
// what its buttons need, so that the window never grows past the screen. No fixed minimum: the buttons the
// task shows afterwards set the least width, and one hidden later gives its room back.
void AdjustButtonsWidth(bool AExtend) {
  THeaderF* header = GetHeader();
  QWidget* bar = header ? header->ToolBarTopRight : nullptr;
  if (!bar) return;
  bar->setMaximumWidth(AExtend ? 600 : 300);
  bar->setMinimumWidth(0);
  bar->setSizePolicy(QSizePolicy::Expanding, bar->sizePolicy().verticalPolicy());
}

QString DataAbsentMessageQV() {
  switch (Task()) {
    case GRTeacherTimetable: return QStringLiteral("No teacher timetable assigned.");
    case GREmergencyTeacherTimetable:
    case GREmergencyTeacherClassLists: return QStringLiteral("No emergency teachers used today.");
    case GRStudentTimetable: return QStringLiteral("No student timetable assigned");
    case GRStudentList:
    case GRStudentTeachers: return QStringLiteral("There are no students in this list.");
    case GRRoomTimetables: return QStringLiteral("No room timetable assigned.");
    case GRRoomClassLists: return QStringLiteral("There are no classes to display.");  // a school without rooms
    case GRStudentsAtActivities:
    case GRActivityClassLists: return QStringLiteral("No students at activities today.");
    case GRBulletins:
    case GRViewFiles: return QStringLiteral("No bulletins recorded.");
    default: return QString();
  }
}

bool ClearToSelect(const QString&) { return true; }

// --- Grid rules -------------------------------------------------------------------------------------

bool DrawRowQV(TAdvStringGrid* AGrid, int ARow) {
  // True where the first column changes between this row and the next, so a block of equal labels
  // ends with a line. With Mon, Mon, Tue in rows 0 to 2 of a three-row grid the answer is false,
  // true, false; the last row has no next one to read. Spaces around a label do not count.
  if (!AGrid || Task() != GRMasterTimetable || ARow < 0 || ARow + 1 >= AGrid->RowCount()) return false;
  return AGrid->Cells(0, ARow).trimmed() != AGrid->Cells(0, ARow + 1).trimmed();
}

bool DrawColQV(TAdvStringGrid* AGrid, int ACol) { return AGrid && Task() == GRMasterTimetable && ACol % 3 == 0; }

TColor FontColorQV(TAdvStringGrid* AGrid, int ACol, int ARow, TColor ABrush) {
  (void)ABrush;
  // clNone and clDefault both mean that the cell has no colour of its own. A null grid is treated
  // the same way, so the result is then the window's text colour.
  const TColor stored = AGrid ? AGrid->FontColors(ACol, ARow) : clNone;
  return stored == clNone || stored == clDefault ? clWindowText : stored;
}

TColor BrushColorQV(TAdvStringGrid* AGrid, int ACol, int ARow, TColor AColour) {
  if (!AGrid) return AColour;
  const TColor stored = AGrid->Colors(ACol, ARow);
  return stored == clNone || stored == clDefault ? AColour : stored;
}

bool asgInsertImage(TAdvStringGrid* AGrid, const QString& AFileName, int ACol, int AColorSpace, int AScale, int ARow) {
  if (!AGrid) return false;
  QImage picture;
  // When JPEGOptions reports failure the grid is left unchanged. AScale has to be the number of a
  // TJPEGScale value.
  if (!JPEGOptions(picture, AFileName, TJPEGScale(AScale), AColorSpace != 0)) return false;
  // The row only ever grows, to the picture height plus one default row. With a default of 22, a
  // picture of 120 makes the row 142 high, and a second one of 80 in the same row needs 102 and
  // changes nothing.
  if (AGrid->RowHeights(ARow) < picture.height() + AGrid->DefaultRowHeight())
    AGrid->SetRowHeights(ARow, picture.height() + AGrid->DefaultRowHeight());
  AGrid->AddPicture(ACol, ARow, picture);
  return true;
}

// --- Header responses -------------------------------------------------------------------------------

void ChkOnClickQV(int ABox, bool AChecked) {
  // Clicks count only while ListOn is set and the viewer is the active module; otherwise neither
  // the settings nor the grid are touched.
  if (!ListOn || ProjectModule() != QV || !RegG) return;
  TRegG& r = *RegG;
  const TTaskQV task = Task();
  // Box 2 rebuilds through MainListColRow, box 5 refreshes nothing since it concerns printouts
  // alone, and the rest refill through MainList. Two cases below override this: box 1 rebuilds for
  // the free lists and the master timetable, and box 2 refills for GRClassLists.
  enum { Refill, Rebuild, Nothing } then = ABox == 2 ? Rebuild : ABox == 5 ? Nothing : Refill;
  switch (ABox) {
    case 1:
      switch (task) {
        case GRTeacherTimetable:
          r.fDisplayTeacherTodaysTimetable = AChecked;
          // Keeps the rule of HeaderControls while the user clicks: duties on printout are not
          // available with today's timetable alone.
          SetBoxEnabled(5, !AChecked);
          break;
        case GRTeachersFree:
        case GRStudentsFree:
        case GRRoomsFree:
        case GRMasterTimetable:
          r.fDisplayFreeTodayWithoutChanges = AChecked;
          then = Rebuild;
          break;
        case GRClassListASG:
        case GRClassListClass:
        case GRClassListActivity:
        case GRRollClassStudentList:
        case GRStudentList:
          r.fDisplayPhotos = AChecked;
          SetSpinEnabled(AChecked);
          break;
        case GRStudentTimetable: r.fDisplayStudentTodaysTimetable = AChecked; break;
        case GRTeacherClassLists:
        case GRRoomClassLists:
        case GRClassLists:
        case GRRollClassClassLists: r.fDisplayTodaysClassLists = AChecked; break;
        case GRRoomTimetables: r.fDisplayRoomTodaysTimetable = AChecked; break;
        case GRViewFiles: r.fSortByDate = AChecked; break;
        default: break;
      }
      break;
    case 2:
      switch (task) {
        case GRTeacherTimetable: r.fDisplayTeacherTimetableWithoutChanges = AChecked; break;
        case GRStudentTimetable: r.fDisplayStudentTimetableWithoutChanges = AChecked; break;
        case GRRoomTimetables: r.fDisplayRoomTimetableWithoutChanges = AChecked; break;
        case GRClassLists:
          r.fDisplaySelectedClassListHorizontally = AChecked;
          // While all selected class lists are shown the picker is disabled, as the box's caption
          // announces; unticking enables it again.
          PickerControls().fListEnabled = !AChecked;
          PickerRefresh();
          then = Refill;
          break;
        default: break;
      }
      break;
    case 3:
      switch (task) {
        case GRTeacherTimetable: r.fShowTeacherYardDuties = AChecked; break;
        case GREmergencyTeacherTimetable: r.fShowEmergencyTeacherYardDuties = AChecked; break;
        case GRStudentTimetable: r.fShowStudentTimetableClashes = AChecked; break;
        case GRRoomTimetables: r.fShowSharedRoomsAndClashes = AChecked; break;
        default: break;
      }
      break;
    case 4:
      switch (task) {
        case GRTeacherTimetable:
        case GREmergencyTeacherTimetable: r.fShowCompositesAndClashes = AChecked; break;
        case GRStudentTimetable: r.fShowStudentYardDuties = AChecked; break;
        case GRRoomTimetables: r.fShowRoomYardDuties = AChecked; break;
        default: break;
      }
      break;
    case 5:
      if (task == GRTeacherTimetable) r.fDutiesAndLoadsOnPrintout = AChecked;
      break;
    default: return;
  }
  if (then == Refill)
    MainList();
  else if (then == Rebuild)
    MainListColRow();
}

void Spe1OnChangeQV(const QString& AText) {
  if (!RegG || !PhotoTask(Task())) return;
  bool number = false;
  // Text that is not a number, such as an empty field while typing, keeps the last column count;
  // the grid is rebuilt in either case.
  const int value = AText.trimmed().toInt(&number);
  if (number) RegG->fStudentPerRow = value;
  MainListColRow();
}

void DisplaySettingsQV() {
  if (ShowDisplaySettingsQVF() != mrOk || IfDataAbsentQV()) return;
  const TTaskQV task = Task();
  // The selected item's caption is written again because its name format may have changed.
  // Bulletins and files have fixed captions, and the other two tasks have no picker.
  if (!BulletinOrFiles(task) && task != GRStudentList && task != GRBulletinsInWord)
    lblSelectedItemCaption(SelectListTypeFromTask());
}

void InstallDisplayQV() {
  static bool installed = false;  // the header handlers wrap the ones before them: once only
  if (installed) return;
  installed = true;
  InstallListDispatchQV();
  InstallDblClickQV();
  DisplayQV.FormatDisplay = FormatDisplayQV;
  DisplayQV.sbButtonsEnabled = sbButtonsEnabledQV;
  DisplayQV.DisplaySettings = DisplaySettingsQV;
  TGridModuleRules& rules = GridRules(QV);
  rules.DrawRow = [](TAdvStringGrid* grid, int, int row) { return DrawRowQV(grid, row); };
  rules.DrawCol = DrawColQV;
  rules.FontColor = [](TAdvStringGrid* grid, int col, int row, const QString&, TColor brush, TColor) {
    return FontColorQV(grid, col, row, brush);
  };
  rules.BrushColor = [](TAdvStringGrid* grid, int col, int row, const QString&, TColor colour) {
    return BrushColorQV(grid, col, row, colour);
  };
  // The strip's handlers answer for the viewer in its module and as before elsewhere.
  HeaderHandlers.ChkClick = [other = HeaderHandlers.ChkClick](int ABox) {
    // The captured other is the handler that was in place before this assignment, copied into the
    // lambda first, and it gets the clicks of the other modules. Inside the viewer a box that does
    // not exist is ignored.
    if (ProjectModule() == QV) {
      if (QCheckBox* box = Box(ABox)) ChkOnClickQV(ABox, box->isChecked());
    } else if (other) {
      other(ABox);
    }
  };
  HeaderHandlers.Spe1Change = [other = HeaderHandlers.Spe1Change] {
    if (ProjectModule() == QV) {
      if (THeaderF* header = GetHeader(); header && header->spe1) Spe1OnChangeQV(header->spe1->cleanText());
    } else if (other) {
      other();
    }
  };
}
