#pragma once
// The two dialogs of the prerequisites task: how many prerequisites an option needs and how they
// combine, and the choice of the prerequisite options in a grid of every prerequisite file's options.
// Both forward their events to SIPrerequisitesUnit.
#include <QDialog>

class QLabel;
class QPushButton;
class TAdvStringGrid;
class TAdvStringGridView;
class TRadioGroup;

class TSIPrereqNumberF : public QDialog {
public:
  explicit TSIPrereqNumberF(QWidget* AParent = nullptr);

  void FormActivate();            // before the dialog shows
  void rgNumberOfPrereqsClick();  // shows the combination group that fits the number

  QLabel* lblOptionSb = nullptr;
  TRadioGroup* rgNumberOfPrereqs = nullptr;
  TRadioGroup* rgBothEither = nullptr;
  TRadioGroup* rgAllThree = nullptr;
  QPushButton* btnCancel = nullptr;
  QPushButton* btnOK = nullptr;
};

class TSIPrereqSelectF : public QDialog {
public:
  explicit TSIPrereqSelectF(QWidget* AParent = nullptr);
  ~TSIPrereqSelectF() override;

  void btnOkClick();  // closes with OK only once the asked number is chosen
  void sbClearClick();

  QLabel* lblNote = nullptr;
  TAdvStringGrid* asgPrereq = nullptr;
  TAdvStringGridView* asgPrereqView = nullptr;
  QPushButton* sbClear = nullptr;
  QPushButton* btnOk = nullptr;
  QPushButton* btnCancel = nullptr;
};

// The dialogs while an action shows them; null otherwise.
extern TSIPrereqNumberF* SIPrereqNumberF;
extern TSIPrereqSelectF* SIPrereqSelectF;
