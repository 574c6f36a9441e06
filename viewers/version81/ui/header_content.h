#pragma once
// What the header shows for each task: its caption, its task buttons and their actions, the selection
// labels, option boxes and note on the extra-information panel, and the test that a task has nothing to
// show with the message shown instead.
#include <QString>

namespace corvelle {

void BuildTaskHeader();
void ShowTaskCaption(bool withPublishedDate);
bool SetTaskButtons();
void TaskButtonClick(int n);
bool TaskHasNoRecords();
QString NoRecordsMessage();

void ShowStudentsSelection(int TopMargin, int LeftMargin);
void ShowTeachersSelection(int TopMargin, int LeftMargin);
void ShowRoomsSelection(int TopMargin, int LeftMargin);
void ShowClassNamesSelection(int TopMargin, int LeftMargin);
void ShowRollClassesSelection(int TopMargin, int LeftMargin);
void ChangeStudentsSelection();
void ChangeTeachersSelection();
void ChangeRoomsSelection();
void ChangeClassNamesSelection();
void ChangeRollClassesSelection();

void ShowHeaderNote(int TopMargin, int LeftMargin, const QString& text);
void ShowHeaderOption1(int TopMargin, int LeftMargin, const QString& caption, bool ticked, const QString& hint);
void ShowHeaderOption2(int TopMargin, int LeftMargin, const QString& caption, bool ticked, const QString& hint);
void HeaderOption1Click();
void HeaderOption2Click();
void CheckMergeDoubles();
void ShowFindClassColumn(int TopMargin, int LeftMargin, const QString& title);
void FindClassColumn();
void ShowSuppListOff(bool On);
void PrintCurrentDisplay();

}  // namespace corvelle
