#include "viewers/version9/home_page_labels_qv.h"

#include "platform/system_info.h"

TDateAndDayLabelsQV DateAndDayLabelsQV(const QDate& AActiveDate, const QDate& AToday, const QString& ADayName) {
  TDateAndDayLabelsQV labels;
  if (AActiveDate.isNull()) {
    labels.dateHeading = QStringLiteral("Timetable Cycle Data Only");
    labels.dayHeading = QStringLiteral("No data has been published from the Dazer Ovurududo");
    labels.timetableDateAndDay = labels.dateHeading + "   " + labels.dayHeading;
    return labels;
  }
  labels.dateHeading = AActiveDate.toString(Platform::ShortDateFormat());
  labels.dayHeading = ADayName;
  labels.notUpdatedTodayShown = AToday != AActiveDate;
  labels.timetableDateAndDay = "Timetable Date: " + labels.dateHeading + "   " + "Timetable Day: " + ADayName;
  if (labels.notUpdatedTodayShown) labels.timetableDateAndDay += QStringLiteral(" (Not Today)");
  return labels;
}
