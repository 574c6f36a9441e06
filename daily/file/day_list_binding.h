#pragma once
// The typed binding of the published day list "TimetableDays.xml": a root with one "Days" family whose
// "Day" items hold a code and a name.
#include <QString>

#include "files/xml/xml_binding.h"

namespace DayListXML {

inline constexpr char kDODayRootElement[] = "DailyOrganiserDayData";
inline constexpr char kDODayNamespacePath[] = "/DODV9";

#define KS_DOD_FIELDS_Days(X) X(Code, Text, Ordinary, "") X(Name, Text, Ordinary, "")

class IXMLDays_Day : public TXMLBoundNode {
public:
  using TXMLBoundNode::TXMLBoundNode;
  KS_XML_ITEM_MEMBERS(KS_DOD_FIELDS_Days)
};

class IXMLDays : public TXMLBoundCollection {
public:
  IXMLDays() = default;
  explicit IXMLDays(const TXMLElement& root) : TXMLBoundCollection(root, "Days", "Day") {}
  KS_XML_COLLECTION_MEMBERS(IXMLDays_Day, Day)
};

class IXMLDailyOrganiserDayData : public TXMLBoundNode {
public:
  using TXMLBoundNode::TXMLBoundNode;
  IXMLDays Get_Days() const { return IXMLDays(Node()); }
  IXMLDays Days() const { return Get_Days(); }
};

}  // namespace DayListXML

// A file parsed and its root bound; a file that is not a day list fails with EXMLLoadError.
DayListXML::IXMLDailyOrganiserDayData LoadDailyOrganiserDayData(const QString& FileName);
// A new document: only the root element, in the day-list namespace.
DayListXML::IXMLDailyOrganiserDayData NewDailyOrganiserDayData();
