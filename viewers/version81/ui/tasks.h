/*
 * Holds the state that decides what the viewer displays: the active module, the current task and
 * the requested one. A task change goes through the requested task first and becomes current by
 * SetTaskQV. Questions about the display are then answered from the module and the current task,
 * so nothing else has to be kept in step. Many predicates have a fixed answer here.
 */
#pragma once
// The viewer's tasks (one per display), the kind of item each lets the user pick, and the project
// object that holds the current, previous and requested task.
#include <QString>
#include <initializer_list>

class TAdvStringGrid;

namespace corvelle {

enum class TModule { HP, SO, TD, QV, DOM };

// The values index kTasks and kPlaces, so a new task needs a row at the same position in both
// tables.
enum class TTaskQV {
  NilG, HPG, TeacherTT, TeacherTTD, TeachersFreeTTD, TeachersFreeTT, RoomTT, RoomTTD, RoomsFreeTTD,
  RoomsFreeTT, StudentTT, StudentTTD, StudentsFreeTTD, StudentsFreeTT, StudentTeachers, TeacherCL,
  TeacherCLD, RoomCL, RoomCLD, ClassListD, ClassList, RCCL, RCCLD, ActivityD, Bulletin, StudentList
};
// Counts up to StudentList, which must therefore stay last; a task added after it would fall
// outside the tables and be treated as NilG.
constexpr int kTaskQVCount = int(TTaskQV::StudentList) + 1;

// The tests pin some of these numbers, SelectTchrG as 18 and SelectDyG as 25, so unused names
// can't be removed freely.
enum class TSelectType {
  SelectNil, SelectStdntS, SelectOptnSbS, SelectStdntT, SelectRCT, SelectTchrT, SelectRmT, SelectClssNmT,
  SelectMtngT, SelectRURT, SelectDyT, SelectRCAndGrpT, SelectBndT, SelectTchrD, SelectRmD, SelectStdntD,
  SelectCAD, SelectBlltnD, SelectTchrG, SelectRmG, SelectRCG, SelectClssNmG, SelectStdntG, SelectCAG,
  SelectBlltnG, SelectDyG
};

// Not in the same order as TSelectType: NumberDyG follows NumberTchrG directly, while SelectDyG
// comes last. Convert through the task, never by casting.
enum class TNumberType {
  NumberNil, NumberStdntS, NumberOptnRwS, NumberOptnSbS, NumberOptnGrS, NumberClassNoS, NumberFcltyT,
  NumberRCT, NumberYLT, NumberNonTTDtyT, NumberTchrT, NumberRmT, NumberClssNmT, NumberMtngT, NumberMRCGT,
  NumberRURT, NumberDyT, NumberRCAndGrpT, NumberBndT, NumberStdntT, NumberTchrD, NumberRmD, NumberStdntD,
  NumberCAD, NumberBlltnD, NumberTchrG, NumberDyG, NumberRmG, NumberRCG, NumberClssNmG, NumberStdntG,
  NumberCAG, NumberBlltnG
};

// The caption code that names a task; -1 for NilG.
int CaptionCodeOfTask(TTaskQV task);
TSelectType SelectTypeOfTask(TTaskQV task);
TNumberType NumberTypeOfTask(TTaskQV task);
// The class lists of a teacher, a room, a class or a roll class, for the cycle or today.
bool IsClassListTask(TTaskQV task);

// Plain state with no signals: a setter stores its value and redraws nothing.
class TPrjct {
public:
  TModule Module() const { return fModule; }
  void SetModule(TModule module) { fModule = module; }
  // Outside module QV this reads NilG, even though the stored task is kept and shows again once
  // the module is QV.
  TTaskQV TaskQV() const { return fModule == TModule::QV ? fTaskQV : TTaskQV::NilG; }
  // Stores the task in any module and leaves the previous task alone; the caller sets that
  // separately.
  void SetTaskQV(TTaskQV task) { fTaskQV = task; }
  TTaskQV TaskQVPrevious() const { return fTaskQVPrevious; }
  void SetTaskQVPrevious(TTaskQV task) { fTaskQVPrevious = task; }
  // The request, set by TaskFromCaption and carried out by ChangeTask. It is independent of the
  // module.
  TTaskQV TaskQVTemp() const { return fTaskQVTemp; }
  void SetTaskQVTemp(TTaskQV task) { fTaskQVTemp = task; }
  bool ShowPhotos() const { return fShowphotos; }
  void SetShowPhotos(bool show) { fShowphotos = show; }
  bool ClosingModule() const { return fClosingModule; }
  void SetClosingModule(bool closing) { fClosingModule = closing; }
  // Closing overrides the drawing flag without clearing it.
  bool DrawGrid() const { return fDrawGrid && !fClosingModule; }
  void SetDrawGrid(bool draw) { fDrawGrid = draw; }
  TSelectType SelectType() const;
  TNumberType NumberType() const;
  QString FileName() const { return QString(); }  // the viewer opens no data file
  int TaskSO() const { return 0; }
  int TaskTD() const { return 0; }
  int TaskDO() const { return 0; }

  // True for every task of module QV, HPG and NilG included.
  bool FindIfTaskUsesGrid() const;
  bool FindIfTaskUsesMemo() const { return false; }
  bool FindIfTaskUsesCutAndPaste() const { return false; }
  bool FindIfTaskListsgCols() const;
  bool FindIfTaskFindStudent() const;
  bool FindIfTaskFindStudentMain() const { return false; }
  bool FindIfTaskUsesStudentTrailor() const;
  bool FindIfTaskHasOptionsInSuppList() const { return false; }
  bool FindIfTaskHasStudentsInSuppList() const;
  // Same answer as for students in the list, so a change there changes both.
  bool FindIfTaskHasSelectedItemInSuppList() const { return FindIfTaskHasStudentsInSuppList(); }
  bool FindIfTaskFindTeacher() const { return false; }
  bool FindIfTaskFindTeacherMain() const { return false; }
  bool FindIfTaskSortTeacher() const { return false; }
  bool FindIfTaskFindRoom() const { return false; }
  bool FindIfTaskFindFaculty() const { return false; }
  bool FindIfTaskFindClassName() const { return false; }
  bool FindIfTaskFindClassNameMain() const { return false; }
  bool FindIfTaskFindOptionRw() const { return false; }
  bool FindIfTaskFindOptionSb() const { return false; }
  bool FindIfTaskFindOptionSbMain() const { return false; }
  bool FindIfTaskFindOptionGr() const { return false; }

  QString SelectTypeCaption() const;

  // The grid, its pop-up menu and the main menu for the current task.
  void InitialiseGrid();
  void SetSgOptions(TAdvStringGrid& sg) const;

private:
  // Basis of the predicates above; always false outside module QV.
  bool TaskIsOneOf(std::initializer_list<TTaskQV> tasks) const;

  // With HP as the start, TaskQV() reads NilG until the module is set to QV, and then HPG.
  TModule fModule = TModule::HP;
  TTaskQV fTaskQV = TTaskQV::HPG;
  TTaskQV fTaskQVPrevious = TTaskQV::HPG;
  TTaskQV fTaskQVTemp = TTaskQV::NilG;
  bool fClosingModule = false;
  // Starts off, so DrawGrid() is false until SetDrawGrid(true).
  bool fDrawGrid = false;
  bool fShowphotos = false;
};

}  // namespace corvelle
