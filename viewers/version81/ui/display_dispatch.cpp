/*
 * Fills a grid with the display of the current task and composes the titles and the photo that go
 * with it. ListCurrentTask clears the grid, lets RunBuilder choose a timetable builder or a
 * connected one, then settles the supplementary list and the title. The task comes from Prjct and
 * the current teacher, room, student or class from the global data objects, so these must be set
 * before a call. Some class titles also read cells of the supplementary list, which therefore has
 * to be filled before they are composed.
 */
#include "viewers/version81/ui/display_dispatch.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "platform/grid/adv_string_grid.h"
#include "platform/modal_service.h"
#include "viewers/version81/data/classes_activities_bulletins.h"
#include "viewers/version81/data/periods_days.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/data/viewer_messages.h"
#include "viewers/version81/global_objects.h"
#include "viewers/version81/ui/display_connections.h"
#include "viewers/version81/ui/grid_helpers.h"
#include "viewers/version81/ui/grid_window.h"
#include "viewers/version81/ui/header_content.h"
#include "viewers/version81/ui/home_page.h"
#include "viewers/version81/ui/memo_window.h"
#include "viewers/version81/ui/task_change.h"
#include "viewers/version81/ui/task_tree.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/ui/timetables.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {

TGPhotoF* GPhotoF = nullptr;

namespace {

using T = TTaskQV;

// NilG stands in while there is no project, so the switches on the task fall through to their
// defaults instead of reading a null pointer.
TTaskQV Task() { return Prjct ? Prjct->TaskQV() : T::NilG; }

using TBuilder = void (*)(TAdvStringGrid&);

// The six timetables are called directly; null sends RunBuilder on to the connected builders.
TBuilder OwnBuilder(TTaskQV task) {
  switch (task) {
    case T::TeacherTT: return ListTeacherTimetableCycle;
    case T::TeacherTTD: return ListTeacherTimetableToday;
    case T::RoomTT: return ListRoomTimetableCycle;
    case T::RoomTTD: return ListRoomTimetableToday;
    case T::StudentTT: return ListStudentTimetableCycle;
    case T::StudentTTD: return ListStudentTimetableToday;
    default: return nullptr;
  }
}

void HideSuppList() {
  const auto& setVisible = DisplayConnections().SetSuppListVisible;
  if (setVisible) setVisible(false);
}

// Runs the builder of the task into the grid; false when the task has none.
bool RunBuilder(TAdvStringGrid& grid) {
  const TTaskQV task = Task();
  const TDisplayConnections& connections = DisplayConnections();
  // Bulletins numbered above 8 are written to the memo window instead of the grid. Number 8 itself
  // still goes on to the connected builders below.
  if (task == T::Bulletin && BlltnG->TheNumber() > 8) {
    // Tested before the grid is hidden, so a false result leaves the grid visible for the message
    // that ListCurrentTask then shows in it.
    if (!connections.ListBulletinInMemo || !MemoControl()) return false;
    if (AStringGridF) AStringGridF->SetGridVisible(false);
    MemoForm()->show();
    connections.ListBulletinInMemo(*MemoControl());
    return true;
  }
  if (const TBuilder own = OwnBuilder(task)) {
    own(grid);
    return true;
  }
  const auto builder = connections.Builders.find(task);
  // A task can be in the map with an empty function, and calling that would throw, so both cases
  // count as having no builder.
  if (builder == connections.Builders.end() || !builder->second) return false;
  builder->second(grid);
  return true;
}

QString DayAndDate() { return DyG->FindCurrentDateAndDayName(); }
QString ChosenDay() { return DyG->DayName(DyG->TheNumber()); }
QString PublishedDayName() { return DyG->DayName(DyG->CurrentDay()); }
QString TeacherNameAndCode() { return TchrG->FindNameAndCodeFromNumber(TchrG->TheNumber()); }
QString RoomNameAndCode() { return RmG->FindNameAndCodeFromNumber(RmG->TheNumber()); }
QString StudentListName() { return StdntG->ListNameFull(StdntG->TheNumber(), true); }

// Falls back to the code for a room without a name, so the short title still identifies it.
QString RoomShortName() {
  const int room = RmG->TheNumber();
  return RmG->Name(room).isEmpty() ? RmG->Code(room) : RmG->Name(room);
}

// "name / code" as the supplementary list holds teachers and rooms: the name with full names, else the code.
QString NamePart(const QString& held, bool fullNames) {
  const int slash = held.indexOf(QStringLiteral(" / "));
  // Text without the separator is returned whole, whichever part was asked for.
  if (slash < 0) return held;
  // The separator is three characters long. For "Hall / H1" slash is 4, so the name is the first 4
  // characters, "Hall", and the code starts at 7, "H1".
  return fullNames ? held.left(slash) : held.mid(slash + 3);
}

// Adds teacher and room, and for a day display the period, to a class title, but only when photos
// are shown and Excel output is in progress. The values come from column 1 of the supplementary
// list: row 2 teacher, row 3 room, row 4 period. The row count must exceed 3 because row 3 is
// read.
QString ClassDetails(bool today) {
  const TAdvStringGrid* supp = ConnectedSuppListGrid();
  const auto& excel = DisplayConnections().ExcelOutputInProgress;
  if (!Prjct->ShowPhotos() || !excel || !excel() || !supp || supp->RowCount() <= 3) return QString();
  QString details = " Teacher: " + NamePart(supp->Cells(1, 2), RegG->ShowFullTeacherNames()) +
                    " Room: " + NamePart(supp->Cells(1, 3), RegG->ShowFullRoomNames());
  if (today) details += " Period: " + supp->Cells(1, 4);
  return details;
}

// The supplementary list holds the class in its top row; without a pane the titles get an empty
// text here.
QString SuppTopCell() {
  const TAdvStringGrid* supp = ConnectedSuppListGrid();
  return supp ? supp->Cells(1, 0) : QString();
}

// Turns the photo size setting into the scale number for LoadJpegImage. The comparison is exact,
// and a text that matches none of the three, an empty one included, gives 3.
int PhotoScale(const QString& size) {
  if (size == "Full Size") return 0;
  if (size == "Half") return 1;
  if (size == "Quarter") return 2;
  return 3;
}

}  // namespace

void ListCurrentTask(TAdvStringGrid& grid) {
  if (TaskHasNoRecords()) {
    ShowGridMessage(grid, NoRecordsMessage());
    return;
  }
  // Lives until the function returns or throws, so it covers the builder and the closing steps.
  const ModalService::TBusyCursor busy;
  // Undoes what an earlier bulletin in the memo window left behind. RunBuilder switches back to
  // the memo if this task needs it.
  if (AStringGridF) AStringGridF->SetGridVisible(true);
  if (MemoForm()) MemoForm()->hide();
  ClearGrid(grid);
  bool built = false;
  // The closing steps, shared by the normal and the failing path. While built is false, as after
  // an exception, the supplementary list is hidden but the title is still set.
  const auto finish = [&] {
    // The supplementary list is refreshed only for the main grid, after a successful build, and
    // when FindIfTaskListsgCols is false for the task. A build into another grid hides it.
    if (built && IsMainGrid(grid) && !Prjct->FindIfTaskListsgCols())
      RefreshSuppList();
    else
      HideSuppList();
    // Comes after the refresh because ClassDetails may take the teacher, room and period from the
    // supplementary list.
    SetGridTitle(grid, CurrentTaskTitle(false));
  };
  try {
    built = RunBuilder(grid);
    if (!built) ShowGridMessage(grid, "This item will be coded when we do the new export files for V8 DO.");
  } catch (...) {
    // Rethrowing passes the same exception on to the caller once the list and the title have been
    // settled.
    finish();
    throw;
  }
  finish();
}

// The short form is the bare name, code or day; the long form puts the kind of display in front,
// with the date for a display of the day. A room called "Hall" gives "Hall" or "Room timetable: "
// followed by its name and code. Without a project, or for a task not listed, the title is empty.
QString CurrentTaskTitle(bool ShortForm) {
  if (!Prjct) return QString();
  const int teacher = TchrG->TheNumber();
  const int student = StdntG->TheNumber();
  switch (Task()) {
    case T::TeacherTT: return ShortForm ? TchrG->Name(teacher) : "Teacher timetable: " + TeacherNameAndCode();
    case T::TeacherTTD:
      return ShortForm ? TchrG->Name(teacher) : "Teacher timetable " + DayAndDate() + ": " + TeacherNameAndCode();
    case T::TeachersFreeTTD: return ShortForm ? ChosenDay() : "Teachers Free Today " + DayAndDate();
    case T::TeachersFreeTT: return ShortForm ? ChosenDay() : "Teachers Free Cycle: " + ChosenDay();
    case T::RoomTT: return ShortForm ? RoomShortName() : "Room timetable: " + RoomNameAndCode();
    case T::RoomTTD: return ShortForm ? RoomShortName() : "Room timetable " + DayAndDate() + ": " + RoomNameAndCode();
    case T::RoomsFreeTTD: return ShortForm ? ChosenDay() : "Rooms Free Today " + DayAndDate();
    case T::RoomsFreeTT: return ShortForm ? ChosenDay() : "Rooms Free Cycle: " + ChosenDay();
    case T::StudentTT: return ShortForm ? StdntG->Name(student) : "Student timetable: " + StudentListName();
    case T::StudentTTD:
      return ShortForm ? StdntG->Name(student) : "Student timetable " + DayAndDate() + ": " + StudentListName();
    case T::StudentsFreeTTD: return ShortForm ? ChosenDay() : "Students Free Today " + DayAndDate();
    case T::StudentsFreeTT: return ShortForm ? ChosenDay() : "Students Free Cycle: " + ChosenDay();
    case T::StudentTeachers: return ShortForm ? StdntG->Name(student) : "Student teachers: " + StudentListName();
    case T::TeacherCL: return ShortForm ? TchrG->Name(teacher) : "Teacher class list: " + TeacherNameAndCode();
    case T::TeacherCLD:
      return ShortForm ? TchrG->Name(teacher) : "Teacher class list " + DayAndDate() + ": " + TeacherNameAndCode();
    case T::RoomCL: return ShortForm ? RoomShortName() : "Room class list: " + RoomNameAndCode();
    case T::RoomCLD: return ShortForm ? RoomShortName() : "Room class list " + DayAndDate() + ": " + RoomNameAndCode();
    // The braces are needed in this and the later cases that declare a variable, since a switch
    // may not jump past an initialised one into another case.
    case T::ClassListD: {
      const int klass = ClssNmG->TheNumber();
      return ShortForm ? ClssNmG->Name(klass)
                       : "Class list " + DayAndDate() + ": " + ClssNmG->ListName(klass, true) + ClassDetails(true);
    }
    case T::ClassList: {
      const int klass = ClssNmG->TheNumber();
      return ShortForm ? ClssNmG->Name(klass) : "Class list: " + ClssNmG->ListName(klass, true);
    }
    case T::RCCL: {
      const QString code = RCG->Code(RCG->TheNumber());
      return ShortForm ? code : "Roll class list: " + code;
    }
    case T::RCCLD: {
      const QString code = RCG->Code(RCG->TheNumber());
      return ShortForm ? code : "Roll class list " + DayAndDate() + ": " + code;
    }
    case T::ActivityD: {
      const QString name = CAG->Name(CAG->TheNumber());
      return ShortForm ? name : "Activity class list " + DayAndDate() + ": " + name;
    }
    case T::Bulletin: {
      const QString name = BlltnG->Name(BlltnG->TheNumber());
      return ShortForm ? name : "Bulletin " + DayAndDate() + ": " + name;
    }
    case T::StudentList: return "Students";
    default: return QString();
  }
}

// Names what the supplementary list shows beside the main display, which can differ from the
// display itself: a teacher's timetable for the day is accompanied by that teacher's class list.
// Tasks without a case get an empty title.
QString SuppListTitle(bool ShortForm) {
  if (!Prjct) return QString();
  // Both arguments are worked out before the call, so the prefix is composed even when the short
  // form drops it.
  const auto titled = [ShortForm](const QString& prefix, const QString& value) {
    return ShortForm ? value : prefix + value;
  };
  switch (Task()) {
    case T::TeacherTT:
      return titled(RegG->ShowTeacherLoads() ? "Timetable Duties and Load: " : "Timetable Duties: ",
                    TeacherNameAndCode());
    case T::TeacherTTD: return titled("Teacher class list " + DayAndDate() + ": ", TeacherNameAndCode());
    case T::RoomTTD: return titled("Room class list " + DayAndDate() + ": ", RoomNameAndCode());
    // The free lists for today name the day from CurrentDay, while those for the cycle name the
    // day chosen in DyG.
    case T::TeachersFreeTTD: return titled("Teachers Free Today: ", PublishedDayName());
    case T::TeachersFreeTT: return titled("Teachers Free Cycle: ", ChosenDay());
    case T::RoomsFreeTTD: return titled("Rooms Free Today: ", PublishedDayName());
    case T::RoomsFreeTT: return titled("Rooms Free Cycle: ", ChosenDay());
    case T::StudentsFreeTTD: return titled("Students Free Today: ", PublishedDayName());
    case T::StudentsFreeTT: return titled("Students Free Cycle: ", ChosenDay());
    case T::TeacherCL:
    case T::RoomCL:
    // Here the title depends on the content of the supplementary grid, so ask for it only after
    // that grid has been filled.
    case T::RCCL: return ShortForm ? SuppTopCell() : "Class: " + SuppTopCell() + ClassDetails(false);
    case T::TeacherCLD:
    case T::RoomCLD:
    case T::RCCLD: return ShortForm ? SuppTopCell() : "Class: " + SuppTopCell() + ClassDetails(true);
    default: return QString();
  }
}

// Shows the photo for the teacher and student tasks tested below. For other tasks, or when there
// are no records, it returns without touching a photo window that is already open.
void ShowItemPhoto(TAdvStringGrid& grid) {
  (void)grid;
  const TTaskQV task = Task();
  if (TaskHasNoRecords()) return;
  const bool teacher = task == T::TeacherTT || task == T::TeacherTTD || task == T::TeacherCL || task == T::TeacherCLD;
  const bool student = task == T::StudentTT || task == T::StudentTTD;
  if (!teacher && !student) return;
  const QString code = teacher ? TchrG->Code(TchrG->TheNumber()) : StdntG->Code(StdntG->TheNumber());
  const auto& find = DisplayConnections().FindPhotoFile;
  const QString file = find ? find(code) : QString();
  // No photo, or no photo search connected: the window is closed so that it doesn't go on showing
  // the previous person.
  if (file.isEmpty()) {
    ClosePhotoWindow();
    return;
  }
  // Created on first need and then reused, since closing only hides it. As a child of the home
  // page it is deleted along with that page.
  if (!GPhotoF) GPhotoF = new TGPhotoF(AHomePageQVF);
  if (AStringGridF) {
    const QPoint gridLeft = AStringGridF->mapToGlobal(QPoint(0, 0));
    const int treeTop = ATaskTreeF ? ATaskTreeF->mapToGlobal(QPoint(0, 0)).y() : gridLeft.y();
    // Places the window at the grid's right edge, 50 pixels below the top of the task tree, or of
    // the grid if there is no tree. With the grid at x 300, 800 wide, and the tree top at y 120,
    // it goes to 1100, 170.
    GPhotoF->move(gridLeft.x() + AStringGridF->width(), treeTop + 50);
  }
  if (LoadJpegImage(GPhotoF->Image1, file, PhotoScale(RegG->PhotoSize()), RegG->PhotoColor() == 1)) {
    GPhotoF->setWindowTitle(code);
    // The new picture can differ in size from the last one, so the window is fitted to it before
    // it is shown.
    GPhotoF->adjustSize();
    GPhotoF->show();
  } else {
    ClosePhotoWindow();
  }
}

void TakeStudentFromSuppList() {
  const auto& take = DisplayConnections().StudentFromSuppList;
  if (take) take();
}

void ClosePhotoWindow() {
  if (GPhotoF) GPhotoF->close();
}

TGPhotoF::TGPhotoF(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName("GPhotoF");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Ties the window to the size its label asks for, so the user can't resize it and no empty
  // border appears around the photo.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  layout->addWidget(Image1);
}

TGPhotoF::~TGPhotoF() {
  // Without this ShowItemPhoto and ClosePhotoWindow would use a deleted window. The test keeps the
  // pointer when some other instance is the one destroyed.
  if (GPhotoF == this) GPhotoF = nullptr;
}

}  // namespace corvelle
