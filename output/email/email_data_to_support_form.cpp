#include "output/email/email_data_to_support_form.h"

#include <QRadioButton>
#include <QVBoxLayout>

TEmailDataToSupportF* EmailDataToSupportF = nullptr;

TEmailDataToSupportF::TEmailDataToSupportF(QWidget* AParent) : QDialog(AParent) {
  setWindowTitle(QStringLiteral("Email Data to Support"));
  auto* layout = new QVBoxLayout(this);
  rbtnSelectedDay = new QRadioButton(
      QStringLiteral("Issue relates to the selected date (Current published timetable file only is included)"), this);
  rbtnMoreThanSelectedDay = new QRadioButton(
      QStringLiteral("Issue relates to more than the selected date (Select up to 10 published timetable files to include)"),
      this);
  layout->addWidget(rbtnSelectedDay);
  layout->addWidget(rbtnMoreThanSelectedDay);
  rbtnSelectedDay->setChecked(true);
}

bool EmailDataMoreThanSelectedDay() {
  return EmailDataToSupportF && EmailDataToSupportF->rbtnMoreThanSelectedDay &&
         EmailDataToSupportF->rbtnMoreThanSelectedDay->isChecked();
}
