#pragma once
// The sieve dialog of the roll-class allocation display: which kinds of allocations to remove. Made on
// first use and kept, so its boxes keep their state between uses.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;

class TTPRollClassAllocationsSieveF : public QDialog {
public:
  explicit TTPRollClassAllocationsSieveF(QWidget* parent = nullptr);

  void FormActivate();
  void chkAllGroupsClick();
  void chkAutomaticAllocationsClick();
  void chkSingeClassGroupsClick();
  void chkSingleRollClassGroupsClick();

  QGroupBox* gbRemove = nullptr;
  QCheckBox* chkAutomaticAllocations = nullptr;
  QCheckBox* chkAllGroups = nullptr;
  QCheckBox* chkSingleRollClassGroups = nullptr;
  QCheckBox* chkMeetings = nullptr;
  QCheckBox* chkSingeClassGroups = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnCancel = nullptr;

protected:
  void showEvent(QShowEvent* event) override;
};

// The dialog, made on first use.
TTPRollClassAllocationsSieveF* TPRollClassAllocationsSieveF();
