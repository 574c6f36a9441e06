#pragma once
// "Email Data to Support": for the daily module, which published timetable files go with the daily data:
// only the one in force on the selected date, or up to 10 ticked in the published-timetable list that the
// second form shows inside the dialog. The chosen files join the shared zip file list.
#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QRadioButton;

class TEmailDataToSupportF : public QDialog {
public:
  explicit TEmailDataToSupportF(QWidget* AParent = nullptr);

  QWidget* pnlContainer = nullptr;  // holds the second form with the published-timetable list
  QLabel* lblSelectedDate = nullptr;
  QLabel* lblDate = nullptr;
  QLabel* lblDay = nullptr;
  QRadioButton* rbtnSelectedDay = nullptr;
  QRadioButton* rbtnMoreThanSelectedDay = nullptr;
  QPushButton* btnClose = nullptr;
  QPushButton* btnEmail = nullptr;

  QStringList ZipFilesList;  // the shared list as it was when "Email Data to Support" was pressed
  bool Cancel = false;
  bool CloseRequest = false;

  void FormShow();
  void OptionClick();        // either option: the list enabled for the second only, and refilled
  void btnEmailClick();      // the chosen files into the shared list, or the limit message
  void btnCloseClick();
  // Adds the chosen files to the shared list; false when more than 10 were ticked.
  bool CreateSupportZipFile();

  void done(int r) override;
};

// The dialog while it is shown; none otherwise.
extern TEmailDataToSupportF* EmailDataToSupportF;
// Whether the shown dialog asks for more than the selected date's published timetable.
bool EmailDataMoreThanSelectedDay();

// Shows the dialog modally over the published-timetable list, the daily task restored afterwards. The
// shared zip file list then holds the files to send; empty when the user closed the dialog.
void EmailDataToSupportShow();
// Closes the second form and the dialog.
void EmailDataToSupportClose();
