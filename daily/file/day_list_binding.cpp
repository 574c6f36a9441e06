/*
 * Opens or creates the day-list document and wraps its root in the typed binding, giving the same
 * root name and namespace both ways.
 */
#include "daily/file/day_list_binding.h"

DayListXML::IXMLDailyOrganiserDayData LoadDailyOrganiserDayData(const QString& FileName) {
  return DayListXML::IXMLDailyOrganiserDayData(
      XMLBinding::LoadDocument(FileName, DayListXML::kDODayRootElement, DayListXML::kDODayNamespacePath));
}

DayListXML::IXMLDailyOrganiserDayData NewDailyOrganiserDayData() {
  return DayListXML::IXMLDailyOrganiserDayData(
      XMLBinding::NewDocument(DayListXML::kDODayRootElement, DayListXML::kDODayNamespacePath));
}
