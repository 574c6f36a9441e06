#pragma once
// The header strip above the grid: the task caption and its tool buttons, one or two rows of task
// buttons, and the extra-information panel on which each task places its own controls.
#include <QList>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace corvelle {

class TDropDownList;

class TAHeaderF : public QWidget {
  Q_OBJECT
public:
  explicit TAHeaderF(QWidget* parent = nullptr);
  ~TAHeaderF() override;

  QWidget* pnlTaskHeading = nullptr;
  QLabel* lblTask = nullptr;
  QWidget* FlowPanel1 = nullptr;
  QToolButton* sbHome = nullptr;
  QToolButton* sbTaskTree = nullptr;
  QToolButton* sbSuppList = nullptr;
  QPushButton* btnPrevious = nullptr;
  QToolButton* sbHelp = nullptr;
  QToolButton* sbPrint = nullptr;
  QToolButton* sbSave = nullptr;
  QLabel* lblSupplistOff = nullptr;
  QWidget* tb1 = nullptr;
  QWidget* tb2 = nullptr;
  QWidget* pnlExtraInfo = nullptr;

  // The per-task controls on pnlExtraInfo; null until placed.
  QLabel* lblSelectedItem = nullptr;
  QLabel* lblSelectedStudents = nullptr;
  QLabel* lblSelectedTeachers = nullptr;
  QLabel* lblSelectedRooms = nullptr;
  QLabel* lblSelectedClassNames = nullptr;
  QLabel* lblSelectedRollClasses = nullptr;
  QCheckBox* chk1 = nullptr;
  QCheckBox* chk2 = nullptr;
  QLabel* lbl1 = nullptr;
  QLabel* lblcb1 = nullptr;
  TDropDownList* cb1 = nullptr;

  // The task buttons of the current task; the header owns them.
  QList<QToolButton*> ModuleButtons;

  void lblSelectedItemCreate(QObject* Sender, int TopMargin, int LeftMargin, const QString& captiontext);
  void lblSelectedStudentsCreate(QObject* Sender, int TopMargin, int LeftMargin, const QString& captiontext);
  void lblSelectedTeachersCreate(QObject* Sender, int TopMargin, int LeftMargin, const QString& captiontext);
  void lblSelectedRoomsCreate(QObject* Sender, int TopMargin, int LeftMargin, const QString& captiontext);
  void lblSelectedClassnamesCreate(QObject* Sender, int TopMargin, int LeftMargin, const QString& captiontext);
  void lblSelectedRollClassesCreate(QObject* Sender, int TopMargin, int LeftMargin, const QString& captiontext);
  void Chk1Create(QObject* Sender, const QString& captiontext, const QString& Hint, bool boxchecked, int TopMargin,
                  int LeftMargin);
  void Chk2Create(QObject* Sender, const QString& captiontext, const QString& Hint, bool boxchecked, int TopMargin,
                  int LeftMargin);
  void lbl1Create(QObject* Sender, int TopMargin, int LeftMargin, const QString& captiontext);
  void Cb1Create(QObject* Sender, int TopMargin, int LeftMargin, const QString& Title);
  void pnlExtraInfoHeight(int TopValue, int HeightValue);
  void FreeObjects(QObject* Sender);
  void ButtonClicked(QObject* Sender);

private:
  QLabel* SelectionLabel(QLabel*& slot, int top, int left, const QString& caption, void (*click)());
  QCheckBox* OptionBox(QCheckBox*& slot, const QString& caption, const QString& hint, bool checked, int top, int left,
                       void (*click)());
};

extern TAHeaderF* AHeaderF;  // the header in use; null while there is none
extern int HeaderExtraHeight;  // the lowest bottom edge of the controls placed for the task
int HeaderSpacing();

}  // namespace corvelle
