/*
 * Keeps one options document and its keyed indexes in step. Opening a file loads the document and
 * then files each family's items, while adding an item appends it to the document and files it at
 * once. The text builders work from the indexes alone, following keys from an option to its
 * subject or through its links to the lines. An item put into the document by another route stays
 * unknown to them until it is indexed.
 */
#include "files/xml/options/options_mapper.h"

#include "core/messages.h"
#include "core/system_services.h"
#include "files/xml/safe_save.h"

using namespace OptionsXML;

std::unique_ptr<TSODataModelMapper> fSODataModelMapper;

namespace {

// One factory for each family, in the order of KS_SO_FAMILIES. The position must equal the
// family's TSOFamily number, because the typed accessors fetch an index by that number and treat
// it as that family's mapper class.
constexpr MapperDetail::TIndexFactory kIndexFactories[] = {
#define KS_SO_INDEX_FACTORY(Coll, Item, Prop, MClass, MProp, AStem, Kind, OpenKey, AddKey, Form) \
  &MapperDetail::MakeIndex<T##MClass##Mapper>,
    KS_SO_FAMILIES(KS_SO_INDEX_FACTORY)
#undef KS_SO_INDEX_FACTORY
};

}  // namespace

TSODataModelMapper::TSODataModelMapper() : fIndexes(kIndexFactories) {
  // Called only for its effect: asking for each index once makes them all now instead of at first
  // use.
  for (int family = 0; family < kSOFamilyCount; ++family) fIndexes.Index(family);
}

TSODataModelMapper::~TSODataModelMapper() = default;

IXMLStudentOptionsData TSODataModelMapper::GetStudentOptionsDataModel() {
  if (fStudentOptionsDataModel.IsNull()) fStudentOptionsDataModel = NewStudentOptionsData();
  return fStudentOptionsDataModel;
}

TXMLElement TSODataModelMapper::AddItem(TSOFamily family, const QString& key, const QString* lineID) {
  const TSOFamilyInfo& info = SOFamilyInfo(family);
  const TXMLElement item = TXMLBoundCollection(GetStudentOptionsDataModel().Node(), info.collection, info.item).AddNode();
  const TXMLBoundNode record(item);
  record.WriteText(*info.addKey, key);
  // Line restrictions also come through here, so both kinds of link write their line under the
  // field definition of LineJoin.
  if (lineID) record.WriteText(IXMLLineJoins_LineJoin::kFields[IXMLLineJoins_LineJoin::f_LineID], *lineID);
  // Without this the item would be saved but not found by key. For example, AddLineJoin with key O
  // and line L files the item under O, where BuildLineJoins looks for it.
  fIndexes.Index(int(family)).AddElement(key, item);
  return item;
}

IXMLRemoteOptions_RemoteOption TSODataModelMapper::AddRemoteOption(const QString& optionCode, const QString& optionname,
                                                                   const QString& optionid, const QString& filePath,
                                                                   const QString& remoteID) {
  if (optionCode.isEmpty()) return IXMLRemoteOptions_RemoteOption();
  const QString key = optionCode + ' ' + filePath;
  TRemoteOptionMapper& remote = GetRemoteOptionsMapper();
  // For a known pair the name, option id and remote id passed in are ignored, and the item keeps
  // its first values.
  if (const IXMLRemoteOptions_RemoteOption known = remote.Value(key); !known.IsNull()) return known;
  const IXMLRemoteOptions_RemoteOption item = GetStudentOptionsDataModel().Get_RemoteOptions().Add();
  item.Set_RemoteOptionID(remoteID.isEmpty() ? GetGuid(QString()) : remoteID);
  item.Set_OptionCode(optionCode);
  item.Set_OptionName(optionname);
  item.Set_OptionID(optionid);
  item.Set_FilePath(filePath);
  remote.AddItem(key, item);
  return item;
}

QString TSODataModelMapper::BuildOptionText(const QString& optionKey, bool name) {
  const IXMLOptions_Option option = GetOptionMapper().Value(optionKey);
  if (option.IsNull()) return QString();
  const QString subjectKey = option.Get_SubjectID();
  const IXMLSubjects_Subject subject = GetSubjectMapper().Value(subjectKey);
  // An unknown option gives an empty text silently, but a known option with a missing subject is
  // an inconsistency in the file and leaves a note.
  if (subject.IsNull()) {
    slNotesAdd(QStringLiteral("The option %1 refers to the subject %2, which is not in the options file.")
                   .arg(optionKey, subjectKey));
    return QString();
  }
  const QString text = name ? subject.Get_SubjectName() : subject.Get_SubjectCode();
  const int subgrids = subject.Get_Subgrids();
  // Code and name differ only below one sub-grid. For sub-grid number 1 and a subject MAT, a count
  // of 2 gives "MAT S1", a count of 1 gives "MAT", and a count of 0 gives "MAT S1" as code but the
  // bare name as name.
  if (subgrids == 1 || (name && subgrids < 1)) return text;
  return text + QStringLiteral(" S") + QString::number(option.Get_SubgridNo());
}

QString TSODataModelMapper::BuildOptionCode(const QString& optionKey) { return BuildOptionText(optionKey, false); }
QString TSODataModelMapper::BuildOptionName(const QString& optionKey) { return BuildOptionText(optionKey, true); }

template <class C>
QString TSODataModelMapper::BuildLines(C& links, const QString& optionKey, const char* what) {
  // An option can have several links, so its key leads to a list, and a null list means that it
  // has none.
  const TDestuctableList<typename C::TItem>* list = links.Value(optionKey);
  if (!list) return QString();
  QStringList lines;
  for (const auto& link : *list) {
    const QString lineKey = link.Get_LineID();
    const IXMLLines_Line line = GetLineMapper().Value(lineKey);
    if (line.IsNull())
      slNotesAdd(QStringLiteral("A %1 of the option %2 refers to the line %3, which is not in the options file.")
                     .arg(QString::fromUtf8(what), optionKey, lineKey));
    else
      lines << line.Get_LineID();
  }
  return lines.join(QStringLiteral(", "));
}

QString TSODataModelMapper::BuildLineJoins(const QString& optionKey) {
  return BuildLines(GetLineJoinMapper(), optionKey, "line join");
}

QString TSODataModelMapper::BuildLineRestrictions(const QString& optionKey) {
  return BuildLines(GetLineRestrictionMapper(), optionKey, "line restriction");
}

bool TSODataModelMapper::Open(const QString& filePath) {
  // Cleared before loading, so that a load that throws leaves no document held instead of the
  // previous one. The indexes are not touched in that case and keep their earlier entries.
  fStudentOptionsDataModel = IXMLStudentOptionsData();
  fStudentOptionsDataModel = LoadStudentOptionsData(filePath);
  for (int family = 0; family < kSOFamilyCount; ++family) {
    const TSOFamilyInfo& info = kSOFamilies[family];
    MapperDetail::IndexItems(fIndexes, family, fStudentOptionsDataModel.Node(), info.collection, info.item,
                             info.openKey);
  }
  return true;
}

bool TSODataModelMapper::Save(const QString& filepath) {
  // Uses the member directly, because GetStudentOptionsDataModel would make an empty document and
  // that would then be saved.
  return SaveDocumentOrShowDenied(fStudentOptionsDataModel.GetOwnerDocument(), filepath, false);
}

bool TSODataModelMapper::SaveUNC(const QString& filepath) {
  return SaveDocumentOrShowDenied(GetStudentOptionsDataModel().GetOwnerDocument(), filepath, true);
}

TSODataModelMapper& SODataModelMapper() {
  if (!fSODataModelMapper) fSODataModelMapper = std::make_unique<TSODataModelMapper>();
  return *fSODataModelMapper;
}

TSODataModelMapper& NewSODataModelMapper() {
  // Frees the old mapper before the new one is built, so the two never exist together. References
  // obtained earlier from SODataModelMapper are invalid from here on.
  fSODataModelMapper.reset();
  fSODataModelMapper = std::make_unique<TSODataModelMapper>();
  return *fSODataModelMapper;
}
