#include "daily/file/daily_binding.h"

DailyXML::IXMLDailyOrganiserData LoadDailyOrganiserData(const QString& FileName) {
  return DailyXML::IXMLDailyOrganiserData(
      XMLBinding::LoadDocument(FileName, DailyXML::kDORootElement, DailyXML::kDONamespacePath));
}

DailyXML::IXMLDailyOrganiserData NewDailyOrganiserData() {
  return DailyXML::IXMLDailyOrganiserData(
      XMLBinding::NewDocument(DailyXML::kDORootElement, DailyXML::kDONamespacePath));
}
