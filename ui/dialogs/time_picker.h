#pragma once
// The time picker: a board of clock times, 8:00 AM to 9:00 PM by quarter hours, from which the period
// details display takes a period's start or finish time.
#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;

class TStartEndTimePickerF : public QDialog {
  Q_OBJECT
public:
  explicit TStartEndTimePickerF(QWidget* parent = nullptr);

  void FormShow();
  void TimeClick(int AIndex);     // stores the box's text and closes the picker
  void TimeHover(int AIndex, bool AInside);

  QList<QLabel*> Times;           // column by column, 14 a column
  QPushButton* BtnClose = nullptr;
  bool applyChanged = false;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

extern TStartEndTimePickerF* StartEndTimePickerF;

// The 56 box texts in column order: the hours, then a quarter past, half past and a quarter to.
QStringList TimePickerTexts();
// Shows the picker for the period details grid's current cell and applies a chosen time to the
// period of that cell's day and column in the start-finish view; true when a time was applied.
bool StartEndTimePickerShow();
// The chosen time into the period at the grid's row and column (rows in threes per day).
bool StartEndTimePickerApply(int ACol, int ARow, const QString& ATime);
void CreateStartEndTimePickerF(QWidget* AOwner);
void FreeStartEndTimePickerF();
