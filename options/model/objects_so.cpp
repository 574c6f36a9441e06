/*
 * Creates and destroys the global lists and objects of the options module. CreateObjectsSO fills
 * in only what is missing, and FreeObjectsSO resets each pointer it deletes, so a new set can be
 * created afterwards.
 */
#include "options/model/objects_so.h"

#include "core/global_values.h"
#include "core/messages.h"
#include "core/student_set.h"
#include "core/the_number.h"
#include "options/model/class_so.h"
#include "options/model/indices_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/oc_so.h"
#include "options/model/option_so.h"
#include "options/model/reg_s.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/objects_td.h"

namespace {

// Keeps an existing object with its contents; calling this again doesn't give an empty one.
template <class T>
void Make(T*& global) {
  if (!global) global = new T;
}

// The global is reset only after the delete, so a destructor that reads it still finds the object
// being destroyed. A null global is accepted.
template <class T>
void Free(T*& global) {
  delete global;
  global = nullptr;
}

}  // namespace

TRefList<TClassSO>* ClassSOListTemp = nullptr;
TRefList<TOptionSbSO>* ConflictsExtraOptionsList = nullptr;

// MiscSO and the two lists above aren't made here, although FreeObjectsSO frees them.
void CreateObjectsSO() {
  Make(StudentSOList);
  Make(OptionRwSOList);
  Make(OptionSbSOList);
  Make(OptionGrSOList);
  CreateOCLists();
  Make(ClassSOList);
  Make(LineSOList);
  Make(SameClassSOList);
  CreateStudentSetLists(SO);
  Make(OptionSbStudentListSO);
  Make(ClassStudentListSO);
  Make(SubGridLinesNOS);
  Make(StudentFileSOList);
  Make(PrerequisiteFileList);
  Make(TTableSOList);
  CreateTimetableObjects(SO);
  CreateTheNumberObject();
  Make(RegS);
  GlobalWarnBeforeDeleting = true;
}

void FreeObjectsSO() {
  // If a step throws, the steps after it are skipped and a message is shown instead of passing the
  // exception on.
  try {
    Free(SubGridLinesNOS);
    Free(ClassSOListTemp);
    Free(ClassStudentListSO);
    Free(RegS);
    Free(ConflictsExtraOptionsList);
    FreeRollClassAndClassNameCodeDictionary(SO);
    FreeOCLists();
    Free(OptionSbStudentListSO);
    // The classes and students go before the lists they refer to; the indices are gone already.
    Free(MiscSO);
    Free(ClassSOList);
    Free(SameClassSOList);
    Free(StudentSOList);
    Free(LineSOList);
    Free(OptionSbSOList);
    Free(OptionGrSOList);
    Free(OptionRwSOList);
    Free(PrerequisiteFileList);  // after the options and students that refer to its entries
    Free(StudentFileSOList);
    Free(TTableSOList);
    FreeStudentSetLists(SO);
    FreeTimetableObjects(SO);
    slNotesClear();
  } catch (...) {
    ShowInfo(QStringLiteral("Error FreeObjectsSO"));
  }
}
