/*
 * Opens or creates a daily organiser document under its fixed root element and namespace, and
 * turns a bound field into text according to its declared type.
 */
#include "daily/file/daily_binding.h"

#include "files/xml/xml_values.h"

DailyXML::IXMLDailyOrganiserData LoadDailyOrganiserData(const QString& FileName) {
  return DailyXML::IXMLDailyOrganiserData(
      XMLBinding::LoadDocument(FileName, DailyXML::kDORootElement, DailyXML::kDONamespacePath));
}

DailyXML::IXMLDailyOrganiserData NewDailyOrganiserData() {
  return DailyXML::IXMLDailyOrganiserData(
      XMLBinding::NewDocument(DailyXML::kDORootElement, DailyXML::kDONamespacePath));
}

QString DailyXML::DOFieldText(const TXMLBoundNode& node, const TXMLField& field) {
  switch (field.type) {
    case TXMLValueType::Text: return node.ReadText(field);
    case TXMLValueType::Integer: return QString::number(node.ReadInteger(field));
    case TXMLValueType::Boolean: return node.ReadBoolean(field) ? QStringLiteral("true") : QStringLiteral("false");
    case TXMLValueType::Real:
    // A date and time is read as its real number and comes out as that number's text, not as a
    // formatted date.
    case TXMLValueType::DateTime: return XMLValue::FromReal(node.ReadReal(field));
  }
  // Reached only for a type value that none of the cases covers.
  return QString();
}
