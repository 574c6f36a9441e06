#pragma once
// The Copy Nomination dialog of the preferences summary: an option whose nominations the included
// students get copied to another.
#include <QDialog>

class QComboBox;
class QPushButton;
class TOptionSbSO;

class TSICopyNominationsF : public QDialog {
  Q_OBJECT
public:
  explicit TSICopyNominationsF(QWidget* parent = nullptr);

  QComboBox* cbFrom;
  QComboBox* cbTo;
  QPushButton* BitBtnOk;
  QPushButton* BitBtnCancel;

  void cbFromClick() { Enabled(); }
  void cbToClick() { Enabled(); }
  void Enabled();  // OK only for two different options
};

extern TSICopyNominationsF* SICopyNominationsF;  // made on first use
void FreeCopyNominationsForm();

namespace SIPreferenceSummaryUnit {
void CopyNomination();
// Every included student who nominated AFrom also nominates ATo.
void CopyPreferenceNominations(TOptionSbSO* AFrom, TOptionSbSO* ATo);
}  // namespace SIPreferenceSummaryUnit

void InstallCopyNomination();
