#pragma once
// The typed binding of the daily document (*.dof9), made from the table of its families: the root reaches
// every family (Get_Bulletins), the "Dates" family and the single "Settings" element; a "Date" element
// reaches its own families (Get_TeacherAbsences), a cycle date its "DateDay". Items have a getter and a
// setter per field; reading never changes the document (see files/xml/xml_binding.h).
#include <QString>

#include "daily/file/daily_binding_table.h"
#include "files/xml/xml_binding.h"

namespace DailyXML {

inline constexpr char kDORootElement[] = "DailyOrganiserData";
inline constexpr char kDONamespacePath[] = "/DOV9";

// Whether the writer creates a field.
enum class TDOWriting { Written, NotWritten };

// An item interface's members over a field table whose rows carry the writing column: the field table
// kFields, kWriting beside it, a getter and a setter per field.
#define KS_DO_FIELD_ENUM(P, T, A, D, W) KS_XML_FIELD_ENUM(P, T, A, D)
#define KS_DO_FIELD_INFO(P, T, A, D, W) KS_XML_FIELD_INFO(P, T, A, D)
#define KS_DO_FIELD_WRITING(P, T, A, D, W) TDOWriting::W,
#define KS_DO_GETTER(P, T, A, D, W) KS_XML_GETTER(P, T, A, D)
#define KS_DO_SETTER(P, T, A, D, W) KS_XML_SETTER(P, T, A, D)
#define KS_DO_ITEM_MEMBERS(FIELDS)                                                                \
  enum TField { FIELDS(KS_DO_FIELD_ENUM) kFieldCount };                                           \
  static constexpr TXMLField kFields[] = {FIELDS(KS_DO_FIELD_INFO) KS_XML_NO_FIELD};              \
  static constexpr TDOWriting kWriting[] = {FIELDS(KS_DO_FIELD_WRITING) TDOWriting::NotWritten}; \
  FIELDS(KS_DO_GETTER)                                                                            \
  FIELDS(KS_DO_SETTER)

// What an item interface offers beyond its fields: nothing, except where specialised below.
template <class TItem>
class TDOItemExtras {};

#define KS_DO_ITEM_INTERFACE(INTF, FIELDS)                              \
  class INTF : public TXMLBoundNode, public TDOItemExtras<INTF> {      \
  public:                                                              \
    using TXMLBoundNode::TXMLBoundNode;                                \
    KS_DO_ITEM_MEMBERS(FIELDS)                                         \
  };

// "DateDay" of a cycle date: a single element, looked up at every access and created by the first setter.
class IXMLDateAndDay : public TXMLBoundNode {
public:
  IXMLDateAndDay() = default;
  explicit IXMLDateAndDay(const TXMLElement& cycleDate) : TXMLBoundNode(cycleDate, "DateDay") {}
  KS_DO_ITEM_MEMBERS(KS_DO_FIELDS_DateDay)
};

class IXMLCycleDates_CycleDate;
template <>
class TDOItemExtras<IXMLCycleDates_CycleDate> {
public:
  IXMLDateAndDay Get_DateDay() const;
};
class IXMLPeriodReplacements_PeriodReplacement;
template <>
class TDOItemExtras<IXMLPeriodReplacements_PeriodReplacement> {
public:
  // The element is "IsComposites".
  bool Get_IsComposite() const;
  void Set_IsComposite(bool value) const;
};

#define KS_DO_FAMILY_INTERFACES(Coll, Item, MStem, AStem, Order, Key, Kind, Form) \
  KS_DO_ITEM_INTERFACE(IXML##Coll##_##Item, KS_DO_FIELDS_##Coll)                  \
  KS_XML_COLLECTION_INTERFACE(Coll, Item, IXML##Coll##_##Item, Item)
KS_DO_FAMILIES(KS_DO_FAMILY_INTERFACES)
#undef KS_DO_FAMILY_INTERFACES

#define KS_DO_DATE_FAMILY_INTERFACES(Coll, Item, Intf, MStem, AStem, Key, Id, Kind, Form) \
  KS_DO_ITEM_INTERFACE(Intf, KS_DO_FIELDS_##Coll) KS_XML_COLLECTION_INTERFACE(Coll, Item, Intf, Item)
KS_DO_DATE_FAMILIES(KS_DO_DATE_FAMILY_INTERFACES)
#undef KS_DO_DATE_FAMILY_INTERFACES

inline IXMLDateAndDay TDOItemExtras<IXMLCycleDates_CycleDate>::Get_DateDay() const {
  return IXMLDateAndDay(static_cast<const IXMLCycleDates_CycleDate*>(this)->Node());
}
inline bool TDOItemExtras<IXMLPeriodReplacements_PeriodReplacement>::Get_IsComposite() const {
  return static_cast<const IXMLPeriodReplacements_PeriodReplacement*>(this)->Get_IsComposites();
}
inline void TDOItemExtras<IXMLPeriodReplacements_PeriodReplacement>::Set_IsComposite(bool value) const {
  static_cast<const IXMLPeriodReplacements_PeriodReplacement*>(this)->Set_IsComposites(value);
}

// One calendar date: its values and its own families.
class IXMLDates_Date : public TXMLBoundNode {
public:
  using TXMLBoundNode::TXMLBoundNode;
  KS_DO_ITEM_MEMBERS(KS_DO_FIELDS_Dates)
#define KS_DO_DATE_GETTER(Coll, Item, Intf, MStem, AStem, Key, Id, Kind, Form) \
  IXML##Coll Get_##Coll() const { return IXML##Coll(Node()); }
  KS_DO_DATE_FAMILIES(KS_DO_DATE_GETTER)
#undef KS_DO_DATE_GETTER
};
KS_XML_COLLECTION_INTERFACE(Dates, Date, IXMLDates_Date, Date)

// The file-level settings: a single element under the root, looked up at every access and created by the
// first setter.
class IXMLSettings : public TXMLBoundNode {
public:
  IXMLSettings() = default;
  explicit IXMLSettings(const TXMLElement& root) : TXMLBoundNode(root, "Settings") {}
  KS_DO_ITEM_MEMBERS(KS_DO_FIELDS_Settings)
};

class IXMLDailyOrganiserData : public TXMLBoundNode {
public:
  using TXMLBoundNode::TXMLBoundNode;
#define KS_DO_ROOT_GETTER(Coll, Item, MStem, AStem, Order, Key, Kind, Form) \
  IXML##Coll Get_##Coll() const { return IXML##Coll(Node()); }
  KS_DO_FAMILIES(KS_DO_ROOT_GETTER)
#undef KS_DO_ROOT_GETTER
  IXMLDates Get_Dates() const { return IXMLDates(Node()); }
  IXMLSettings Get_Settings() const { return IXMLSettings(Node()); }
};

// The families as data, for the mapper.
enum class TDOFamily {
#define KS_DO_FAMILY_ENUM(Coll, Item, MStem, AStem, Order, Key, Kind, Form) Coll,
  KS_DO_FAMILIES(KS_DO_FAMILY_ENUM)
#undef KS_DO_FAMILY_ENUM
};
enum class TDODateFamily {
#define KS_DO_DATE_FAMILY_ENUM(Coll, Item, Intf, MStem, AStem, Key, Id, Kind, Form) Coll,
  KS_DO_DATE_FAMILIES(KS_DO_DATE_FAMILY_ENUM)
#undef KS_DO_DATE_FAMILY_ENUM
};
enum class TDOIndexKind { Simple, Complex };
enum class TDOAddForm { Text, Number, NumberText, Key, Given, None };

struct TDOFamilyInfo {
  const char* collection;
  const char* item;
  int loadingOrder;  // a family of the root: 1 to 23, 17 being "Dates"; a family of a date: 1 to 13
  const char* keyElement;
  const char* guidElement;  // a new item of a date gets a new GUID here
  TDOIndexKind kind;
  TDOAddForm addForm;
  const TXMLField* fields;  // in writing order
  const TDOWriting* writing;
  int fieldCount;
};

inline constexpr TDOFamilyInfo kDOFamilies[] = {
#define KS_DO_FAMILY_INFO(Coll, Item, MStem, AStem, Order, Key, Kind, Form)                                \
  {#Coll, #Item, Order, Key, nullptr, TDOIndexKind::Kind, TDOAddForm::Form, IXML##Coll##_##Item::kFields, \
   IXML##Coll##_##Item::kWriting, IXML##Coll##_##Item::kFieldCount},
    KS_DO_FAMILIES(KS_DO_FAMILY_INFO)
#undef KS_DO_FAMILY_INFO
};
inline constexpr int kDOFamilyCount = int(sizeof kDOFamilies / sizeof kDOFamilies[0]);

inline constexpr TDOFamilyInfo kDODateFamilies[] = {
#define KS_DO_DATE_FAMILY_INFO(Coll, Item, Intf, MStem, AStem, Key, Id, Kind, Form) \
  {#Coll, #Item, int(TDODateFamily::Coll) + 1, Key, Id, TDOIndexKind::Kind, TDOAddForm::Form, Intf::kFields, \
   Intf::kWriting, Intf::kFieldCount},
    KS_DO_DATE_FAMILIES(KS_DO_DATE_FAMILY_INFO)
#undef KS_DO_DATE_FAMILY_INFO
};
inline constexpr int kDODateFamilyCount = int(sizeof kDODateFamilies / sizeof kDODateFamilies[0]);

inline const TDOFamilyInfo& DOFamilyInfo(TDOFamily family) { return kDOFamilies[int(family)]; }
inline const TDOFamilyInfo& DODateFamilyInfo(TDODateFamily family) { return kDODateFamilies[int(family)]; }
// The field of a family by element name; none for no name.
inline const TXMLField* DOField(const TDOFamilyInfo& info, const char* element) {
  return element ? XMLBinding::FindField(info.fields, info.fieldCount, element) : nullptr;
}

// A field's value as its one text: texts as read, integers in digits, Booleans as "true" or "false", reals and
// dates in the file's encoding. A field that cannot be read fails with EXMLConversionError.
QString DOFieldText(const TXMLBoundNode& node, const TXMLField& field);

}  // namespace DailyXML

// A file parsed and its root bound; a file that is not a daily document fails with EXMLLoadError.
DailyXML::IXMLDailyOrganiserData LoadDailyOrganiserData(const QString& FileName);
// A new document: only the root element, in the daily namespace.
DailyXML::IXMLDailyOrganiserData NewDailyOrganiserData();
