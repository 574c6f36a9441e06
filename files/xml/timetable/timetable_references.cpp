#include "files/xml/timetable/timetable_references.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/system_services.h"
#include "files/xml/key_hash.h"
#include "files/xml/timetable/timetable_binding.h"

namespace {

std::string_view ViewOf(const TXMLFieldView& AView) {
  return AView.text ? std::string_view(AView.text, size_t(AView.size)) : std::string_view();
}

// Each record of a family in document order with the texts of all its fields, and the family's element, the
// child and the stamp its element is found by: from the family's walk where there is one.
template <class F>
void VisitRecords(const TXMLElement& ARoot, int AFamily, const MapperDetail::TRecordWalk* AWalk, F AVisit) {
  if (AWalk) {
    for (size_t i = 0; i < AWalk->children.size(); ++i)
      AVisit(AWalk->items, AWalk->children[i], AWalk->stamp, AWalk->views.Record(i));
    return;
  }
  const TTDFamilyInfo& info = kTDFamilies[AFamily];
  const TXMLElement items = ARoot.ChildElement(info.collection);
  if (items.IsNull()) return;
  struct TContext {
    F* visit;
    const TXMLElement* items;
  } context{&AVisit, &items};
  items.VisitChildRecords(
      info.item, TDFieldNames(TTDFamily(AFamily)), info.fieldCount,
      [](void* c, const void* child, quint64 stamp, const TXMLFieldView* views) {
        auto& x = *static_cast<TContext*>(c);
        (*x.visit)(*x.items, child, stamp, views);
      },
      &context);
}

// The position of a family's field by element name; -1 where it has none.
int FieldAt(const TTDFamilyInfo& AInfo, const char* AElement) {
  for (int i = 0; i < AInfo.fieldCount; ++i)
    if (std::strcmp(AInfo.fields[i].element, AElement) == 0) return i;
  return -1;
}

bool IsKeyed(const TTDFamilyInfo& AInfo) { return AInfo.keyElement && AInfo.kind == TTDIndexKind::Simple; }

int FamilyOfKey(const char* AKeyElement) {
  for (int family = 0; family < kTDFamilyCount; ++family)
    if (IsKeyed(kTDFamilies[family]) && std::strcmp(kTDFamilies[family].keyElement, AKeyElement) == 0) return family;
  return -1;
}

// Families whose records others and the student files name by code: a record without one cannot be read.
bool NeedsCode(const TTDFamilyInfo& AInfo) {
  return !std::strcmp(AInfo.collection, "RollClasses") || !std::strcmp(AInfo.collection, "Classes");
}

bool Is(const TTDFamilyInfo& AInfo, const char* ACollection, const char* AField, const char* AElement) {
  return std::strcmp(AInfo.collection, ACollection) == 0 && std::strcmp(AField, AElement) == 0;
}

// References whose record the readers read without them (the reference then empty), noted by their own
// readers. A period without its day is refused: periods are told apart by their days.
bool NotedByItsReader(const TTDFamilyInfo& AInfo, const char* AField) {
  return Is(AInfo, "RollClasses", AField, "YearLevelID") || Is(AInfo, "Faculties", AField, "FacultyGroupID");
}

bool KeptEmpty(const TTDFamilyInfo& AInfo, const char* AField) {
  static const std::array<std::pair<const char*, const char*>, 8> kept = {{{"Classes", "FacultyID"},
                                                                           {"Courses", "TeacherID"},
                                                                           {"Courses", "RoomID"},
                                                                           {"Courses", "FacultyID"},
                                                                           {"UnscheduledDuties", "TeacherID"},
                                                                           {"YardDuties", "TeacherID"},
                                                                           {"SameTeachers", "FacultyID"},
                                                                           {"MeetingAllocations", "PeriodID"}}};
  for (const auto& [collection, field] : kept)
    if (Is(AInfo, collection, AField, field)) return true;
  return NotedByItsReader(AInfo, AField);
}

// Numbers the model holds only from 0 up: one below would be read, and saved, as another.
constexpr TRecordNumber kNonNegative[] = {
    {"ClassGroups", "ClassGroup", "Doubles"},
    {"ClassGroups", "ClassGroup", "Triples"},
    {"ClassGroups", "ClassGroup", "Quadruples"},
    {"Courses", "Course", "SiteNo"},
    {"Faculties", "Faculty", "LoadLimit"},
    {"FacultyTeachers", "FacultyTeacher", "LoadLimitMax"},
    {"MeetingPreallocations", "MeetingPreallocation", "ColumnNo"},
    {"YardDutyAreas", "YardDutyArea", "Site"},
    {"YardDutySessions", "YardDutySession", "Load"},
    {"YardDutySessions", "YardDutySession", "SessionNo"},
    {"AdjacentAllocations", "AdjacentAllocation", "MoreFourPeriods"},
};

}  // namespace

TIdentityCheck CheckIdentities(const TXMLElement& ARoot, const TFamilyWalkOf& AWalkOf) {
  TIdentityCheck check;
  // One walk of each family reads its keys and references in place (the document does not change before the
  // end): the keys of every keyed family, the later records that repeat one with the first's label, and
  // every reference met, resolved once all keys are known.
  struct TFirst {
    int position;
    std::string_view code;
  };
  struct TRepeat {
    int family;
    TXMLElement element;
    std::string_view key;
    QString label, firstLabel;
  };
  // Each reference field with the families it may name.
  struct TReference {
    const char* field;
    int at;  // its position among the family's fields
    int target;
    int other;  // a second family it may name, or -1
  };
  struct TMet {
    int family, reference, position;
    std::string_view key, recordKey, code;
  };
  // The numbers of a family the model holds only from 0 up.
  struct TNumber {
    int number;  // in kNonNegative
    int at;      // among the family's fields
  };
  std::array<TKeyNumbers, kTDFamilyCount> keys;  // numbered as firsts holds them
  std::array<std::vector<TFirst>, kTDFamilyCount> firsts;
  std::array<TKeyNumbers, kTDFamilyCount> repeated;
  std::array<std::vector<TReference>, kTDFamilyCount> referencesOf;
  std::array<bool, kTDFamilyCount> keyNamesOther{};  // the family's key is one of its references
  std::vector<TRepeat> repeats;
  std::vector<TMet> met;  // references not resolved as they were met
  std::array<TKeyNumbers, kTDFamilyCount> named;  // repeated keys that references name
  std::array<QStringList, std::size(kNonNegative)> negative;
  // The record a reference names, by its family and its key's number; none where it names no record of the
  // file, its families' keys all known. A repeated key it names is marked named.
  struct TNamed {
    int family = -1, number = -1;
  };
  const auto resolve = [&](const TReference& reference, std::string_view key) {
    for (const int target : {reference.target, reference.other})
      if (target >= 0 && !repeated[size_t(target)].Empty() && repeated[size_t(target)].Find(key) >= 0)
        named[size_t(target)].FindOrAdd(key);
    for (const int target : {reference.target, reference.other})
      if (const int number = target >= 0 ? keys[size_t(target)].Find(key) : -1; number >= 0) return TNamed{target, number};
    return TNamed();
  };
  const int classGroups = FamilyOfKey("ClassGroupID"), teachers = FamilyOfKey("TeacherID"),
            classes = FamilyOfKey("ClassID");
  const TXMLFieldView none;
  for (int family = 0; family < kTDFamilyCount; ++family) {
    const TTDFamilyInfo& info = kTDFamilies[family];
    if (!info.keyElement || !std::strcmp(info.collection, "StudentLessons") || !std::strcmp(info.collection, "Timetables"))
      continue;
    const bool keyed = IsKeyed(info), needsCode = NeedsCode(info);
    const int keyAt = FieldAt(info, info.keyElement), codeAt = FieldAt(info, "Code");
    std::vector<TReference>& references = referencesOf[size_t(family)];
    for (int i = 0; i < info.fieldCount; ++i) {
      const char* field = info.fields[i].element;
      const size_t length = std::strlen(field);
      if (length < 3 || std::strcmp(field + length - 2, "ID") != 0) continue;
      if (keyed && i == keyAt) continue;  // the record's own
      if (!std::strcmp(field, "GroupID"))
        references.push_back({field, i, classGroups, -1});
      else if (!std::strcmp(field, "ReferenceID"))
        references.push_back({field, i, teachers, classes});
      else if (const int target = FamilyOfKey(field); target >= 0 && target != family)
        references.push_back({field, i, target, -1});
      else
        continue;
      if (i == keyAt) keyNamesOther[size_t(family)] = true;  // a link family's key is one of its references
    }
    std::vector<TNumber> numbers;
    for (size_t n = 0; n < std::size(kNonNegative); ++n)
      if (!std::strcmp(kNonNegative[n].collection, info.collection) && !std::strcmp(kNonNegative[n].item, info.item))
        if (const int at = FieldAt(info, kNonNegative[n].element); at >= 0) numbers.push_back({int(n), at});
    if (!keyed && references.empty() && numbers.empty()) continue;
    // A reference to families read before is resolved as it is met. Records mostly name the records of
    // another family in its order: one that names the record named last, or the record after it, where no
    // key of those families repeats, is resolved without a look-up.
    std::vector<char> atOnce(references.size()), inOrder(references.size());
    std::vector<TNamed> namedLast(references.size());
    for (size_t r = 0; r < references.size(); ++r) {
      const TReference& reference = references[r];
      atOnce[r] = reference.target < family && reference.other < family;
      inOrder[r] = atOnce[r] && repeated[size_t(reference.target)].Empty() &&
                   (reference.other < 0 || repeated[size_t(reference.other)].Empty());
    }
    // A record is named by its code, or by its place in the family.
    const auto label = [&](std::string_view code, int position) {
      const QString text = QString::fromUtf8(code.data(), qsizetype(code.size())).trimmed();
      return text.isEmpty() ? QStringLiteral("%1 of %2").arg(position).arg(info.collection) : text;
    };
    const MapperDetail::TRecordWalk* walk = AWalkOf(TTDFamily(family));
    if (keyed && walk) {
      keys[size_t(family)].Reserve(walk->children.size());
      firsts[size_t(family)].reserve(walk->children.size());
    }
    int position = 0;
    VisitRecords(ARoot, family, walk, [&](const TXMLElement& items, const void* child, quint64 stamp, const TXMLFieldView* v) {
      ++position;
      const TXMLFieldView& keyView = keyAt >= 0 ? v[keyAt] : none;
      const std::string_view key = ViewOf(keyView);
      const std::string_view code = codeAt >= 0 ? ViewOf(v[codeAt]) : std::string_view();
      if (needsCode && codeAt >= 0 && v[codeAt].state != TXMLTextState::NotSingleText &&
          QString::fromUtf8(code.data(), qsizetype(code.size())).trimmed().isEmpty())
        check.refused << QStringLiteral("%1 \"%2\": its code is empty; other records name it by its code.")
                             .arg(RecordWords(QString::fromLatin1(info.item)),
                                  key.empty() ? label(code, position)
                                              : QString::fromUtf8(key.data(), qsizetype(key.size())));
      // A text the readers cannot take fails the read by its element.
      for (size_t r = 0; r < references.size(); ++r) {
        const TXMLFieldView& view = v[references[r].at];
        if (view.state == TXMLTextState::NotSingleText || view.size == 0) continue;
        const std::string_view text = ViewOf(view);
        if (atOnce[r]) {
          TNamed& last = namedLast[r];
          if (last.family >= 0) {
            const TKeyNumbers& known = keys[size_t(last.family)];
            if (SameKey(text, known.Key(last.number))) continue;
            if (last.number + 1 < known.Count() && SameKey(text, known.Key(last.number + 1))) {
              ++last.number;
              continue;
            }
          }
          if (const TNamed found = resolve(references[r], text); found.family >= 0) {
            if (inOrder[r]) last = found;
            continue;
          }
        }
        met.push_back({family, int(r), position, text, key, code});
      }
      // A number below 0 has a minus sign.
      for (const TNumber& number : numbers) {
        const TXMLFieldView& view = v[number.at];
        if (view.state != TXMLTextState::Text || !view.text || !std::memchr(view.text, '-', size_t(view.size))) continue;
        const QString line = NegativeNumberLine(kNonNegative[size_t(number.number)], position,
                                                QString::fromUtf8(view.text, qsizetype(view.size)));
        if (!line.isEmpty()) negative[size_t(number.number)] << line;
      }
      if (!keyed || key.empty() || keyView.state == TXMLTextState::NotSingleText) return;
      const int first = keys[size_t(family)].FindOrAdd(key);
      if (first < 0) {
        firsts[size_t(family)].push_back(TFirst{position, code});
        return;
      }
      repeated[size_t(family)].FindOrAdd(key);
      const TFirst& earlier = firsts[size_t(family)][size_t(first)];
      repeats.push_back({family, items.ChildOfWalk(child, stamp), key, label(code, position),
                         label(earlier.code, earlier.position)});
    });
  }
  // The references that name no record, and the repeated keys that are named.
  for (const TMet& m : met) {
    const TTDFamilyInfo& info = kTDFamilies[m.family];
    const TReference& reference = referencesOf[size_t(m.family)][size_t(m.reference)];
    if (resolve(reference, m.key).family >= 0 || NotedByItsReader(info, reference.field)) continue;
    // A record is named by its code, else by its own ID; a link record, whose key names another record, by
    // its place, so that two links of one record read as two lines.
    QString record = QString::fromUtf8(m.code.data(), qsizetype(m.code.size())).trimmed();
    if (record.isEmpty() && !keyNamesOther[size_t(m.family)]) record = QString::fromUtf8(m.recordKey.data(), qsizetype(m.recordKey.size()));
    if (record.isEmpty()) record = QStringLiteral("%1 of %2").arg(m.position).arg(info.collection);
    const QString field = QString::fromLatin1(reference.field);
    const QString text = DanglingText(RecordWords(QString::fromLatin1(info.item)), record, "its " + InnerWords(RecordWords(field.chopped(2))),
                                      QString::fromUtf8(m.key.data(), qsizetype(m.key.size())));
    (KeptEmpty(info, reference.field) ? check.kept : check.refused) << text;
  }
  // A repeated ID that nothing names is given to the first record and the later one takes a new ID; one that
  // other records name could mean either record. The document changes only once every text is read.
  std::vector<std::pair<const TRepeat*, QString>> renames;
  for (const TRepeat& repeat : repeats) {
    const QString words = RecordWords(QString::fromLatin1(kTDFamilies[repeat.family].item));
    const QString head = QStringLiteral("%1 \"%2\": its ID %3 is the ID of the earlier %4 \"%5\"")
                             .arg(words, repeat.label, QString::fromUtf8(repeat.key.data(), qsizetype(repeat.key.size())),
                                  InnerWords(words), repeat.firstLabel);
    if (named[size_t(repeat.family)].Find(repeat.key) >= 0) {
      check.refused << head + QStringLiteral(", and other records name it.");
      continue;
    }
    const QString fresh = GetGuid(QString());
    renames.emplace_back(&repeat, fresh);
    check.renamed << head + QStringLiteral("; it is read under the new ID %1.").arg(fresh);
  }
  for (const QStringList& lines : negative) check.refused << lines;
  for (const auto& [repeat, fresh] : renames) repeat->element.SetChildText(kTDFamilies[repeat->family].keyElement, fresh);
  return check;
}
