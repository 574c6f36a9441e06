#pragma once
// The typed binding of the options document (*.sof9), made from the table of its families: the root
// reaches every family (Get_Students) and the single "Settings" element; items have a getter and a setter
// per field.
#include <QString>

#include "files/xml/options/options_binding_table.h"
#include "files/xml/xml_binding.h"

namespace OptionsXML {

inline constexpr char kSORootElement[] = "StudentOptionsData";
inline constexpr char kSONamespacePath[] = "/S0V9";

#define KS_SO_INTERFACES(Coll, Item, Prop, MClass, MProp, AStem, Kind, OpenKey, AddKey, Form) \
  KS_XML_ITEM_INTERFACE(IXML##Coll##_##Item, KS_SO_FIELDS_##Coll)                           \
  KS_XML_COLLECTION_INTERFACE(Coll, Item, IXML##Coll##_##Item, Prop)
KS_SO_FAMILIES(KS_SO_INTERFACES)
#undef KS_SO_INTERFACES

// The file's settings: a single element under the root.
class IXMLSettings : public TXMLBoundNode {
public:
  IXMLSettings() = default;
  explicit IXMLSettings(const TXMLElement& root) : TXMLBoundNode(root, "Settings") {}
  KS_XML_ITEM_MEMBERS(KS_SO_FIELDS_Settings)
};

class IXMLStudentOptionsData : public TXMLBoundNode {
public:
  using TXMLBoundNode::TXMLBoundNode;
#define KS_SO_ROOT_GETTER(Coll, Item, Prop, MClass, MProp, AStem, Kind, OpenKey, AddKey, Form) \
  IXML##Coll Get_##Coll() const { return IXML##Coll(Node()); }
  KS_SO_FAMILIES(KS_SO_ROOT_GETTER)
#undef KS_SO_ROOT_GETTER
  IXMLSettings Get_Settings() const { return IXMLSettings(Node()); }
  TXMLDocumentRef OwnerDocument() const { return GetOwnerDocument(); }
};

// The families as data, for the mapper.
enum class TSOFamily {
#define KS_SO_FAMILY_ENUM(Coll, Item, Prop, MClass, MProp, AStem, Kind, OpenKey, AddKey, Form) Coll,
  KS_SO_FAMILIES(KS_SO_FAMILY_ENUM)
#undef KS_SO_FAMILY_ENUM
};

struct TSOFamilyInfo {
  const char* collection;
  const char* item;
  const TXMLField* openKey;  // the field a loaded item is filed under
  const TXMLField* addKey;   // the field an add writes its key into
};

inline constexpr TSOFamilyInfo kSOFamilies[] = {
#define KS_SO_FAMILY_INFO(Coll, Item, Prop, MClass, MProp, AStem, Kind, OpenKey, AddKey, Form) \
  {#Coll, #Item, &IXML##Coll##_##Item::kFields[IXML##Coll##_##Item::f_##OpenKey],            \
   &IXML##Coll##_##Item::kFields[IXML##Coll##_##Item::f_##AddKey]},
    KS_SO_FAMILIES(KS_SO_FAMILY_INFO)
#undef KS_SO_FAMILY_INFO
};
inline constexpr int kSOFamilyCount = int(sizeof kSOFamilies / sizeof kSOFamilies[0]);
inline const TSOFamilyInfo& SOFamilyInfo(TSOFamily family) { return kSOFamilies[int(family)]; }

// The code of a remote option: OptionCode, or SubjectCode in files that name it so.
inline QString RemoteOptionCode(const IXMLRemoteOptions_RemoteOption& item) {
  return item.HasField(IXMLRemoteOptions_RemoteOption::kFields[IXMLRemoteOptions_RemoteOption::f_OptionCode])
             ? item.Get_OptionCode()
             : item.Get_SubjectCode();
}

}  // namespace OptionsXML

// A file parsed and its root bound; a missing file, malformed XML or a file that is not an options document
// fails with EXMLLoadError.
OptionsXML::IXMLStudentOptionsData LoadStudentOptionsData(const QString& FileName);
// A new document: only the root element, in the options namespace.
OptionsXML::IXMLStudentOptionsData NewStudentOptionsData();
