#pragma once
// The options document mapper: owns one options document and a keyed index per family, all made with the
// mapper. Opening a second file with the same mapper merges its records into the indexes.
#include <QString>
#include <memory>

#include "files/xml/mapper_indexes.h"
#include "files/xml/options/options_binding.h"

namespace OptionsXML {
#define KS_SO_INDEX_KIND_Simple TSimpleCollection
#define KS_SO_INDEX_KIND_Complex TComplexCollection
#define KS_SO_INDEX_CLASS(Coll, Item, Prop, MClass, MProp, AStem, Kind, OpenKey, AddKey, Form) \
  class T##MClass##Mapper : public KS_SO_INDEX_KIND_##Kind<IXML##Coll##_##Item> {};
KS_SO_FAMILIES(KS_SO_INDEX_CLASS)
#undef KS_SO_INDEX_CLASS
}  // namespace OptionsXML

class TSODataModelMapper {
public:
  TSODataModelMapper();
  ~TSODataModelMapper();
  TSODataModelMapper(const TSODataModelMapper&) = delete;
  TSODataModelMapper& operator=(const TSODataModelMapper&) = delete;

  // The held document; a new empty one is made and held when there is none.
  OptionsXML::IXMLStudentOptionsData GetStudentOptionsDataModel();
  OptionsXML::IXMLStudentOptionsData StudentOptionsDataModel() { return GetStudentOptionsDataModel(); }

  // GetStudentMapper() and StudentMapper() and the like: a family's index.
#define KS_SO_INDEX_ACCESSOR(Coll, Item, Prop, MClass, MProp, AStem, Kind, OpenKey, AddKey, Form) \
  OptionsXML::T##MClass##Mapper& Get##MProp##Mapper() {                                        \
    return fIndexes.Collection<OptionsXML::T##MClass##Mapper>(int(OptionsXML::TSOFamily::Coll)); \
  }                                                                                            \
  OptionsXML::T##MClass##Mapper& MProp##Mapper() { return Get##MProp##Mapper(); }
  KS_SO_FAMILIES(KS_SO_INDEX_ACCESSOR)
#undef KS_SO_INDEX_ACCESSOR

  // AddStudent(key) and the like: appends an item to its family (the document made first when there is
  // none), writes the key into the family's key element and files the item under the key. AddLineJoin and
  // AddLineRestriction write "OptionID" = key, then "LineID".
#define KS_SO_ADD_One(Coll, Item, AStem)                                         \
  OptionsXML::IXML##Coll##_##Item Add##AStem(const QString& key) {               \
    return OptionsXML::IXML##Coll##_##Item(AddItem(OptionsXML::TSOFamily::Coll, key)); \
  }
#define KS_SO_ADD_Two(Coll, Item, AStem)                                                       \
  OptionsXML::IXML##Coll##_##Item Add##AStem(const QString& key, const QString& lineID) {      \
    return OptionsXML::IXML##Coll##_##Item(AddItem(OptionsXML::TSOFamily::Coll, key, &lineID)); \
  }
#define KS_SO_ADD_Remote(Coll, Item, AStem)
#define KS_SO_ADD(Coll, Item, Prop, MClass, MProp, AStem, Kind, OpenKey, AddKey, Form) \
  KS_SO_ADD_##Form(Coll, Item, AStem)
  KS_SO_FAMILIES(KS_SO_ADD)
#undef KS_SO_ADD
#undef KS_SO_ADD_One
#undef KS_SO_ADD_Two
#undef KS_SO_ADD_Remote

  // One remote option per option code and options file, filed under the code, a blank and the path: a known
  // pair gives the item filed for it, an empty code none. A new item takes the identity given, or a new one.
  OptionsXML::IXMLRemoteOptions_RemoteOption AddRemoteOption(const QString& optionCode, const QString& optionname,
                                                             const QString& optionid, const QString& filePath,
                                                             const QString& remoteID = QString());

  // The option's subject code (name), followed by " S" and its sub-grid number where the subject has other
  // than one sub-grid (more than one, for the name). Empty for an unknown option, and with a note for an
  // option whose subject is not in the file.
  QString BuildOptionCode(const QString& optionKey);
  QString BuildOptionName(const QString& optionKey);
  // The "LineID"s of the option's joined (restricted) lines, ", " between them; a join to a line the file
  // does not hold is left out with a note.
  QString BuildLineJoins(const QString& optionKey);
  QString BuildLineRestrictions(const QString& optionKey);

  // Lets go of the held document, loads the file and files its items in the indexes without emptying them
  // first. A file that cannot be loaded fails with EXMLLoadError, leaving no document held.
  bool Open(const QString& filePath);
  // Writes the held document through the safe save; on any failure, no document held included, shows "File
  // access was denied when saving. Please ensure the file property has not been set to Read-only." and
  // answers false.
  bool Save(const QString& filepath);
  // The same for files that may lie on network paths: the written file is checked against a kept copy.
  bool SaveUNC(const QString& filepath);
  // Empties every index; the document stays.
  void ClearAllData() { fIndexes.ClearAllData(); }

private:
  TXMLElement AddItem(OptionsXML::TSOFamily family, const QString& key, const QString* lineID = nullptr);
  QString BuildOptionText(const QString& optionKey, bool name);
  template <class C>
  QString BuildLines(C& links, const QString& optionKey, const char* what);

  OptionsXML::IXMLStudentOptionsData fStudentOptionsDataModel;
  MapperDetail::TIndexSlots<OptionsXML::kSOFamilyCount> fIndexes;
};

// The shared mapper of the open options file: made on first use; NewSODataModelMapper frees it and makes
// a new one. Closing the file clears the variable.
extern std::unique_ptr<TSODataModelMapper> fSODataModelMapper;
TSODataModelMapper& SODataModelMapper();
TSODataModelMapper& NewSODataModelMapper();
