/*
 * Creates the project and the global lists before each test and frees them afterwards, so that
 * options, classes and students do not pass from one test to the next. The helpers all work on
 * those globals: an option is added first, its sub-grid options and groups are then looked up from
 * it, and these in turn are what classes and student preferences are built on.
 */
#pragma once
// An open options file in memory: the module's globals, file settings with the given sub-grids and
// proposed lines, and helpers that build options, lines, classes and students.
#include <gtest/gtest.h>

#include "core/project.h"
#include "options/model/class_so.h"
#include "options/model/indices_so.h"
#include "options/model/line_so.h"
#include "options/model/methods_so.h"
#include "options/model/misc_so.h"
#include "options/model/objects_so.h"
#include "options/model/option_so.h"
#include "options/model/student_so.h"

class TOptionsModelTest : public testing::Test {
protected:
  // The module is set before the objects are made, as list functions such as OptionSbList choose
  // their list by it.
  void SetUp() override {
    Project = new TProject;
    Project->SetModule(SO);
    CreateObjectsSO();
    MiscSO = TMiscSO::CreateDefault();
  }
  // Runs in the reverse order of SetUp, so the project still exists while the lists are freed.
  void TearDown() override {
    FreeObjectsSO();
    delete Project;
    Project = nullptr;
  }
  // ANoLines lines split evenly over ANoSubGrids sub-grids (the last takes the rest).
  void Grid(int ANoSubGrids, int ANoLines) {
    MiscSO->SetNoSubgrids(ANoSubGrids);
    MiscSO->SetIntegerValues(2, ANoLines);
    // Gets only the sub-grid count, so the line total has to be stored first. Ten lines on three
    // sub-grids split into 3, 3 and 4.
    SetSubGridLinesNOS(ANoSubGrids);
  }
  void Suffixes(bool subGridNo, bool lineChar, int add, int type, bool restart) {
    // Booleans and integers are numbered separately: boolean 2 is not the integer 2 that Grid
    // sets.
    MiscSO->SetBooleanValues(2, subGridNo);
    MiscSO->SetBooleanValues(1, lineChar);
    MiscSO->SetIntegerValues(3, add);
    MiscSO->SetIntegerValues(4, type);
    MiscSO->SetBooleanValues(9, restart);
  }
  TOptionRwSO* Option(const QString& name, const QString& code, int units = 1, int subGrids = 1, int max = 25) {
    EXPECT_TRUE(AddOptionRwSO(name, code, "", "B", "", "", subGrids, units, max, OptionRwSOList->Count() + 1,
                              false, false));
    // The new option is last in the list, in line with its order number of count plus one.
    return OptionRwSOList->Option(OptionRwSOList->Count() - 1);
  }
  static TOptionSbSO* Sub(const TOptionRwSO* option, int subGrid = 1) {
    // Matches the owning option and sub-grid number rather than the name, which changes with the
    // counts; null when there is none.
    for (const TBaseName* item : *OptionSbSOList) {
      auto* sub = static_cast<TOptionSbSO*>(const_cast<TBaseName*>(item));
      if (sub->GetOptionRw() == option && sub->GetSubGridNo() == subGrid) return sub;
    }
    return nullptr;
  }
  static TOptionGrSO* Group(const TOptionRwSO* option, int subGrid = 1, int lesson = 1) {
    return OptionGrSOList->OptnGrObjFromOptnRwObjSubGridAndNoLessonNo(option, subGrid, lesson);
  }
  static TLineSO* Line(int number) { return LineSOObj(number); }
  // The line is numbered through the whole grid, not within the sub-grid.
  static TClassSO* Place(const TOptionRwSO* option, int line, int subGrid = 1, int lesson = 1) {
    return ClassSOList->AddClass(Group(option, subGrid, lesson), Line(line), 25);
  }
  TStudentSO* Student(const QString& code, int units, const QList<TOptionSbSO*>& prefs = {}) {
    // Every student made here is "F", which matters for options limited by gender.
    EXPECT_TRUE(AddStudentSO("Family" + code, "First", "", "", code, "", "F", "", "", "", "", "", "", "", "", "", "",
                             0, 0, units, StudentSOList->Count() + 1, false));
    TStudentSO* s = StudentSOList->Student(StudentSOList->Count() - 1);
    for (TOptionSbSO* sub : prefs) s->InsertPref(sub, 0);
    return s;
  }
  // Keeps the list's order, so a comparison checks positions as well as names.
  static QStringList Names(const TBaseNameList* list) {
    QStringList names;
    for (const TBaseName* item : *list) names << item->GetName();
    return names;
  }
};
