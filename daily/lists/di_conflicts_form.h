#pragma once
// "Timetable Conflicts": the records of the active date that no longer match its timetable, kept aside
// by the archive manager, listed as text, with the command that discards all of them.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TConflictsForm : public QDialog {
public:
  explicit TConflictsForm(QWidget* AOwner = nullptr);

  void ListConflicts();
  void AddLine(const QString& AText);
  void btn1Click();  // "Clear All Conflicts"

  QPushButton* btn1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
};

// The form, made on first use and kept.
TConflictsForm* ConflictsForm();
void FreeConflictsForm();
// Lists the conflicts, then shows the form modally.
void ShowConflicts();
