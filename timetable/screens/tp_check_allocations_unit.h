#pragma once
// The check-allocations display, which prepares the display copy of the allocations (or of the
// blocking pattern) and lists the written check; and the legend window of the roll-class and block
// allocation grids, one modeless window whose caption follows the task when it is shown.
#include <QDialog>

class QGroupBox;

// The analysis tables and the displays' allocation set-up, then the display; nothing shown when the
// tables cannot be set up. The allocation grids whose units are not built yet use it.
void AllocationDisplayFormat(bool ABlocked);

namespace TPCheckAllocationsUnit {
void FormatDisplay(bool Blocked);
}

class TTPRollClassAllocationsLegendF : public QDialog {
public:
  explicit TTPRollClassAllocationsLegendF(QWidget* parent = nullptr);
  void FormShow();
  void FormKeyPress(int Key);

  QGroupBox* gbAllocation = nullptr;
  QGroupBox* gbLookahead = nullptr;
  QGroupBox* gbCodes = nullptr;

protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// The legend window, made on first use and shown again by later calls.
TTPRollClassAllocationsLegendF* ShowRollClassAllocationsLegend();
void FreeRollClassAllocationsLegend();

void InstallCheckAllocationsUnit();
