#pragma once
// The options module's supplementary list: for the current task and the selected cell of the main grid
// (or the item being printed), whether there is one, what it lists and its title.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TAdvStringGrid;
class TClassSO;
class TStudentSO;

// Whether the current task shows a supplementary list for the selected cell; with TaskCheck, whether the
// task has one at all.
bool ShowSupplistSO(bool TaskCheck);
// The title; AExcelTab asks the short form.
QString TheSuppListTitleSO(bool AExcelTab);

// The student sublists the supplementary list shows, bound at install (tests put their own in place);
// unbound, a list shows nothing.
struct TSuppSublistsSO {
  // The included students of the list, under the class's header rows when a class is given; frees the
  // list with AFree.
  std::function<void(TAdvStringGrid*, QList<TStudentSO*>*, TClassSO*, bool AFree)> ListStudentsFromList;
  // The students of the list with their nominated options; empties the list.
  std::function<void(TAdvStringGrid*, QList<TStudentSO*>*)> ListStudentPreferencesFromList;
  std::function<void(TAdvStringGrid*)> ListSRStudentCoursesSupplist;  // the selected course's students
};
TSuppSublistsSO& SuppSublistsSO();

// Binds the title to the supplementary pane.
void InstallSuppListsSO();
