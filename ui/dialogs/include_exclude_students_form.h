#pragma once
// "Select Students to Display": filters the students of the include and exclude dialog by gender, by
// each kind of student set and by class. Every facet has a selected and an available list of values; a
// facet whose available list is empty filters nothing.
#include "ui/dialogs/include_exclude_form.h"

class QGroupBox;
class QTabBar;

class TIncludeExcludeStudentsF : public TMoveBoxesDialog {
  Q_OBJECT
public:
  explicit TIncludeExcludeStudentsF(QWidget* parent = nullptr);

  void FormShow();                   // tabs shown, captions, the active tab's lists
  void tcChanging();                 // the list boxes back into the active tab's lists
  void tcChange();                   // the new tab's lists into the list boxes
  void SetTab(int ATabIndex);        // changes tabs as a click on the tab does

  QTabBar* tc = nullptr;
  QGroupBox* gb = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  int fShownTab = 0;  // the tab whose lists the boxes show
};

extern TIncludeExcludeStudentsF* IncludeExcludeStudentsF;

// Prepares the facet lists and shows the filter modally; true after OK.
bool ShowIncludeExcludeStudents();
// Re-sorts the students of the include and exclude dialog by the filter: the options students, or the
// current module's timetable students.
void SetStudentsIncludedFromIncludeExcludeStudentsDisplaySO();
void SetStudentsIncludedFromIncludeExcludeStudentsDisplayTD();
void ClearStringLists();  // creates the missing facet lists and empties all
void FreeStringLists();
void FreeIncludeExcludeStudentsForm();
