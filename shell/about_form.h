#pragma once
// The About box: the program's name and file version, the maker's web link, and the system
// information program. Escape closes it.
#include <QDialog>

class QLabel;
class QPushButton;

class TAboutF : public QDialog {
  Q_OBJECT
public:
  explicit TAboutF(QWidget* parent = nullptr);

  void FormActivate();
  void BtnSystemInfoClick();
  void lblURLLinkClick();

  QLabel* lblApplication = nullptr;
  QLabel* lblVersion = nullptr;
  QLabel* lblURLLink = nullptr;
  QLabel* lblSchoolName = nullptr;
  QLabel* lblFormerly = nullptr;
  QLabel* Image1 = nullptr;
  QPushButton* BtnSystemInfo = nullptr;

protected:
  void keyPressEvent(QKeyEvent* event) override;
};

extern TAboutF* AboutF;  // made on first use, kept until exit
extern QString AboutViewerDataLocation;  // the staff viewer's data folder, set by the viewer
// "Version " and the file version of the program file; the running program's own file gives the version
// it was built as; "Version Unknown" for a file without one.
QString AboutVersionText(const QString& AProgramFile);
// The version the program was built as, in four parts ("9.0.0.0").
QString ProgramVersion();
// The staff viewer's school name: the second line of "<data location>/NSchoolName.txt"; empty without.
QString ViewerSchoolName(const QString& ADataLocation);
void ShowAboutForm();
