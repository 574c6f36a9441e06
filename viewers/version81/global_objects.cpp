/*
 * Defines the global object pointers and creates, renews and frees what they point to. Two lists,
 * one for daily and one for timetable objects, drive all of these steps, so an object's place in a
 * list decides when it is emptied. CreateCoreObjects comes first, then CreateObjectsG;
 * FreeObjectsG and FreeCoreObjects undo them.
 */
#include "viewers/version81/global_objects.h"

#include "viewers/version81/data/classes_activities_bulletins.h"
#include "viewers/version81/data/daily_changes.h"
#include "viewers/version81/data/daily_students.h"
#include "viewers/version81/data/duties.h"
#include "viewers/version81/data/periods_days.h"
#include "viewers/version81/data/students.h"
#include "viewers/version81/data/teachers_rooms_classes.h"
#include "viewers/version81/ui/student_sets.h"
#include "viewers/version81/ui/tasks.h"
#include "viewers/version81/ui/timetable_files.h"
#include "viewers/version81/viewer_project.h"
#include "viewers/version81/viewer_settings.h"

namespace corvelle {

TPrjct* Prjct = nullptr;
TReg* Reg = nullptr;
TPrjctG* PrjctG = nullptr;
TPrdG* PrdG = nullptr;
TDyG* DyG = nullptr;
TTchrG* TchrG = nullptr;
TTchrChG* TchrChG = nullptr;
TTchrYDCAG* TchrYDCAG = nullptr;
TMtng* Mtng = nullptr;
TUnAvG* UnAvG = nullptr;
TRmG* RmG = nullptr;
TRmChG* RmChG = nullptr;
TRCG* RCG = nullptr;
TClssNmG* ClssNmG = nullptr;
TStdntG* StdntG = nullptr;
TStdntAbsG* StdntAbsG = nullptr;
TStdntCAG* StdntCAG = nullptr;
TRmCAG* RmCAG = nullptr;
TStdntAttChG* StdntAttChG = nullptr;
TCAG* CAG = nullptr;
TBlltnG* BlltnG = nullptr;
TClssG* ClssG = nullptr;
TClssCnclG* ClssCnclG = nullptr;
TYDG* YDG = nullptr;
TYDChG* YDChG = nullptr;
TYDCanG* YDCanG = nullptr;
TNonTTDtyG* NonTTDtyG = nullptr;
TRegG* RegG = nullptr;
TSets* RollClassSets = nullptr;
TSets* YearLevelSets = nullptr;
TSets* HouseSets = nullptr;
TSets* HomeGroupSets = nullptr;
TStdntLstG* StdntLstG = nullptr;

namespace {

// Keeps an existing object, so the create functions can be called again without losing data.
template <class T>
void Create(T*& object) {
  if (!object) object = new T;
}

// The variable is null before the object goes.
template <class T>
void Free(T*& object) {
  T* gone = object;
  object = nullptr;
  delete gone;
}

// The old object is deleted before its successor is built, and the address may change. A pointer
// copied from the global earlier is invalid afterwards.
template <class T>
void Renew(T*& object) {
  Free(object);
  object = new T;
}

// Creating, freeing and both clearing functions go through this list. Each variable is passed by
// reference because the callbacks replace the pointer itself, and the comma operators fix the
// order from left to right.
template <class F>
void ForEachDailyObject(F&& f) {
  f(TchrChG), f(TchrYDCAG), f(RmChG), f(StdntAbsG), f(StdntCAG), f(RmCAG), f(StdntAttChG), f(CAG), f(BlltnG),
      f(ClssCnclG), f(YDChG), f(YDCanG);
}

template <class F>
void ForEachTimetableObject(F&& f) {
  f(PrdG), f(DyG), f(TchrG), f(Mtng), f(UnAvG), f(RmG), f(RCG), f(ClssNmG), f(StdntG), f(ClssG), f(YDG),
      f(NonTTDtyG), f(RollClassSets), f(YearLevelSets), f(HouseSets), f(HomeGroupSets);
}

}  // namespace

void CreateCoreObjects() {
  // The module is set just once, when the project is new, which is why Create is not used here.
  if (!Prjct) {
    Prjct = new TPrjct;
    Prjct->SetModule(TModule::QV);
  }
  Create(Reg);
}

void CreateObjectsG() {
  Create(PrjctG);
  ForEachTimetableObject([](auto*& object) { Create(object); });
  ForEachDailyObject([](auto*& object) { Create(object); });
  Create(RegG);
  Create(StdntLstG);
  Create(Reg);
}

void FreeObjectsG() {
  // The published tables are forgotten before any object goes; daily objects are then freed ahead
  // of the timetable objects.
  ForgetPublishedTables();
  ForEachDailyObject([](auto*& object) { Free(object); });
  ForEachTimetableObject([](auto*& object) { Free(object); });
  Free(PrjctG);
  Free(RegG);
  Free(StdntLstG);
  // The project goes here too, while Reg stays until FreeCoreObjects. CreateObjectsG does not
  // bring the project back; that takes CreateCoreObjects.
  Free(Prjct);
}

void FreeCoreObjects() {
  Free(Reg);
  Free(Prjct);
}

void ClearDailyData() {
  ForEachDailyObject([](auto*& object) { Renew(object); });
  // These objects hold timetable data as well, so they are kept and drop just their daily part.
  // Any of them may still be null here.
  if (TchrG) TchrG->ClearChangesToday();
  if (RmG) RmG->ClearChangesToday();
  if (StdntG) StdntG->ClearChangesToday();
  if (DyG) DyG->ClearPublishedDay();
}

void ClearPublishedData() {
  ForgetPublishedTables();
  // Renewing both lists also removes the daily parts kept inside timetable objects, so no separate
  // clearing follows. PrjctG, RegG and StdntLstG are in neither list and survive.
  ForEachDailyObject([](auto*& object) { Renew(object); });
  ForEachTimetableObject([](auto*& object) { Renew(object); });
}

}  // namespace corvelle
