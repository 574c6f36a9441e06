#pragma once
// The header strip above the current display. Only what the shared code reads and sets is here yet:
// its set-type radio group and its labels.
#include <QWidget>

class QLabel;
class TRadioGroup;

class THeaderF : public QWidget {
  Q_OBJECT
public:
  explicit THeaderF(QWidget* parent = nullptr);

  // Roll class, year level, house, home group, web choices, spare fields 1 to 3, in this order.
  TRadioGroup* rg1 = nullptr;
  QLabel* lbl1 = nullptr;
  QLabel* lbl3 = nullptr;
};

// The header strip of the current display; null while there is none.
extern THeaderF* HeaderF;
THeaderF* GetHeader();

// Shows the text, trimmed and with one blank on each side, in label 1 of the current header strip.
void lbl1(const QString& text);
