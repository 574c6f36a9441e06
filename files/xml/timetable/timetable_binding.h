#pragma once
// The typed binding of the timetable document (*.tdf9, *.ptf9), made from the table of its families and
// fields. An item interface has a getter and a setter per field (Get_TeacherID, Set_TeacherID); a collection
// interface counts, indexes, adds and inserts its items; the root reaches every family (Get_Teachers) and
// the single "Settings" element.
#include <QString>

#include "files/xml/timetable/timetable_binding_table.h"
#include "files/xml/xml_binding.h"

inline constexpr char kTDRootElement[] = "TimetableDevelopmentData";
inline constexpr char kTDNamespacePath[] = "/TDV9";

// Every item interface is its element alone, so that the mapper's indexes keep the elements.
#define KS_TD_INTERFACES(Coll, Item, Prop, MStem, AStem, Order, Key, Kind, Form, Second) \
  KS_XML_ITEM_INTERFACE(IXML##Coll##_##Item, KS_TD_FIELDS_##Coll)                       \
  template <>                                                                            \
  inline constexpr bool kXMLElementRecord<IXML##Coll##_##Item> = true;                   \
  KS_XML_COLLECTION_INTERFACE(Coll, Item, IXML##Coll##_##Item, Prop)
KS_TD_FAMILIES(KS_TD_INTERFACES)
#undef KS_TD_INTERFACES

enum class TXMLNewFileValue { Value, Now, None };

#define KS_TD_SETTING_ENUM(P, T, A, N, V) KS_XML_FIELD_ENUM(P, T, A, "")
#define KS_TD_SETTING_INFO(P, T, A, N, V) KS_XML_FIELD_INFO(P, T, A, "")
#define KS_TD_SETTING_GETTER(P, T, A, N, V) KS_XML_GETTER(P, T, A, "")
#define KS_TD_SETTING_SETTER(P, T, A, N, V) KS_XML_SETTER(P, T, A, "")
#define KS_TD_SETTING_NEW_FILE(P, T, A, N, V) {TXMLNewFileValue::N, V},

// The file-level settings: a single element under the root, looked up at every access and created by the
// first setter.
class IXMLSettings : public TXMLBoundNode {
public:
  IXMLSettings() = default;
  explicit IXMLSettings(const TXMLElement& root) : TXMLBoundNode(root, "Settings") {}
  enum TField { KS_TD_SETTINGS_FIELDS(KS_TD_SETTING_ENUM) kFieldCount };
  static constexpr TXMLField kFields[] = {KS_TD_SETTINGS_FIELDS(KS_TD_SETTING_INFO)};
  struct TNewFileValue {
    TXMLNewFileValue kind;
    const char* text;
  };
  static constexpr TNewFileValue kNewFileValues[] = {KS_TD_SETTINGS_FIELDS(KS_TD_SETTING_NEW_FILE)};
  KS_TD_SETTINGS_FIELDS(KS_TD_SETTING_GETTER)
  KS_TD_SETTINGS_FIELDS(KS_TD_SETTING_SETTER)

  // The values of a new file, in declaration order; DOStartDate takes the moment of creation.
  void WriteNewFileValues(double createdAt) const;
};

class IXMLTimetableDevelopmentData : public TXMLBoundNode {
public:
  using TXMLBoundNode::TXMLBoundNode;
#define KS_TD_ROOT_GETTER(Coll, Item, Prop, MStem, AStem, Order, Key, Kind, Form, Second) \
  IXML##Coll Get_##Coll() const { return IXML##Coll(Node()); }
  KS_TD_FAMILIES(KS_TD_ROOT_GETTER)
#undef KS_TD_ROOT_GETTER
  IXMLSettings Get_Settings() const { return IXMLSettings(Node()); }
};

// A file parsed and its root bound; a file that is not a timetable document fails with EXMLLoadError.
IXMLTimetableDevelopmentData LoadTimetableDevelopmentData(const QString& FileName);
// A new document: only the root element, in the timetable namespace.
IXMLTimetableDevelopmentData NewTimetableDevelopmentData();

// The families as data, for the mapper and for code that walks every family.
enum class TTDFamily {
#define KS_TD_FAMILY_ENUM(Coll, Item, Prop, MStem, AStem, Order, Key, Kind, Form, Second) Coll,
  KS_TD_FAMILIES(KS_TD_FAMILY_ENUM)
#undef KS_TD_FAMILY_ENUM
};
enum class TTDIndexKind { Simple, Complex };
enum class TTDAddForm { One, Two, Guid };

struct TTDFamilyInfo {
  const char* collection;
  const char* item;
  int openingOrder;        // 1 to 44: the order in which opening a file indexes the families
  const char* keyElement;  // none for "PublishedTimetables"
  TTDIndexKind kind;
  TTDAddForm addForm;
  const char* secondElement;
  const TXMLField* fields;  // in declaration order
  int fieldCount;
};

inline constexpr TTDFamilyInfo kTDFamilies[] = {
#define KS_TD_FAMILY_INFO(Coll, Item, Prop, MStem, AStem, Order, Key, Kind, Form, Second)                     \
  {#Coll, #Item, Order, Key, TTDIndexKind::Kind, TTDAddForm::Form, Second, IXML##Coll##_##Item::kFields, \
   IXML##Coll##_##Item::kFieldCount},
    KS_TD_FAMILIES(KS_TD_FAMILY_INFO)
#undef KS_TD_FAMILY_INFO
};
inline constexpr int kTDFamilyCount = int(sizeof kTDFamilies / sizeof kTDFamilies[0]);

inline const TTDFamilyInfo& TDFamilyInfo(TTDFamily family) { return kTDFamilies[int(family)]; }
// The field of a family by element name; none when the family has no such field.
const TXMLField* TDField(TTDFamily family, const char* element);
// The element names of a family's fields, in the order of its fields.
const char* const* TDFieldNames(TTDFamily family);
