#pragma once
// The closing-file dialog: close, save then close, save then back up then close, or keep the file.
// The choice is left in CloseFile.
#include <QDialog>

class QLabel;
class QPushButton;
class TRadioGroup;

class TCloseModuleF : public QDialog {
  Q_OBJECT
public:
  explicit TCloseModuleF(QWidget* parent = nullptr);

  void FormActivate();
  void FormClose();
  void Button1Click();

  QLabel* lblFile = nullptr;
  TRadioGroup* rgSelect = nullptr;
  QPushButton* Button1 = nullptr;

protected:
  void closeEvent(QCloseEvent* event) override;
};

extern TCloseModuleF* CloseModuleF;
extern bool CloseFile;
// Saves the options file when the options module is current; nothing otherwise.
void SaveModule();
