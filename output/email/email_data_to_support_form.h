#pragma once
// "Email Data to Support": for the daily module, which published timetable files go with the daily data.
// Only the two options are here yet; the dialog's showing, its list panel and its zip and e-mail steps
// are still to come (pending: "EmailDataToSupportShow").
#include <QDialog>

class QRadioButton;

class TEmailDataToSupportF : public QDialog {
public:
  explicit TEmailDataToSupportF(QWidget* AParent = nullptr);

  QRadioButton* rbtnSelectedDay = nullptr;
  QRadioButton* rbtnMoreThanSelectedDay = nullptr;
};

// The dialog while it is shown; none otherwise.
extern TEmailDataToSupportF* EmailDataToSupportF;
// Whether the shown dialog asks for more than the selected date's published timetable.
bool EmailDataMoreThanSelectedDay();
