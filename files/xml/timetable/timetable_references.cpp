#include "files/xml/timetable/timetable_references.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/system_services.h"
#include "files/xml/key_hash.h"
#include "files/xml/timetable/timetable_binding.h"

namespace {

struct TKeyHash {
  size_t operator()(std::string_view AKey) const { return size_t(KeyHash(AKey)); }
};
using TKeys = std::unordered_set<std::string_view, TKeyHash>;

std::string_view ViewOf(const TXMLFieldView& AView) {
  return AView.text ? std::string_view(AView.text, size_t(AView.size)) : std::string_view();
}

// Each record of a family with the texts of the named fields, and the stamp and child its element is found by.
template <class F>
void VisitRecords(const TXMLElement& ARoot, const TTDFamilyInfo& AInfo, const std::vector<const char*>& ANames,
                  F AVisit) {
  const TXMLElement items = ARoot.ChildElement(AInfo.collection);
  if (items.IsNull()) return;
  struct TContext {
    F* visit;
    const TXMLElement* items;
  } context{&AVisit, &items};
  items.VisitChildRecords(
      AInfo.item, ANames.data(), int(ANames.size()),
      [](void* c, const void* child, quint64 stamp, const TXMLFieldView* views) {
        auto& x = *static_cast<TContext*>(c);
        (*x.visit)(*x.items, child, stamp, views);
      },
      &context);
}

bool HasCode(const TTDFamilyInfo& AInfo) {
  for (int i = 0; i < AInfo.fieldCount; ++i)
    if (std::strcmp(AInfo.fields[i].element, "Code") == 0) return true;
  return false;
}

// The names a family's records are read by here: the key, then the code where the family has one.
std::vector<const char*> KeyNames(const TTDFamilyInfo& AInfo) {
  std::vector<const char*> names{AInfo.keyElement};
  if (HasCode(AInfo)) names.push_back("Code");
  return names;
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

TIdentityCheck CheckIdentities(const TXMLElement& ARoot) {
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
    int target;
    int other;  // a second family it may name, or -1
  };
  struct TMet {
    int family, reference, position;
    std::string_view key, recordKey, code;
  };
  std::array<std::unordered_map<std::string_view, TFirst, TKeyHash>, kTDFamilyCount> keys;
  std::array<TKeys, kTDFamilyCount> repeated;
  std::array<std::vector<TReference>, kTDFamilyCount> referencesOf;
  std::array<bool, kTDFamilyCount> keyNamesOther{};  // the family's key is one of its references
  std::vector<TRepeat> repeats;
  std::vector<TMet> met;
  const int classGroups = FamilyOfKey("ClassGroupID"), teachers = FamilyOfKey("TeacherID"),
            classes = FamilyOfKey("ClassID");
  for (int family = 0; family < kTDFamilyCount; ++family) {
    const TTDFamilyInfo& info = kTDFamilies[family];
    if (!info.keyElement || !std::strcmp(info.collection, "StudentLessons") || !std::strcmp(info.collection, "Timetables"))
      continue;
    const bool keyed = IsKeyed(info), hasCode = HasCode(info), needsCode = NeedsCode(info);
    std::vector<TReference>& references = referencesOf[size_t(family)];
    for (int i = 0; i < info.fieldCount; ++i) {
      const char* field = info.fields[i].element;
      const size_t length = std::strlen(field);
      if (length < 3 || std::strcmp(field + length - 2, "ID") != 0) continue;
      if (keyed && std::strcmp(field, info.keyElement) == 0) continue;  // the record's own
      if (!std::strcmp(field, "GroupID"))
        references.push_back({field, classGroups, -1});
      else if (!std::strcmp(field, "ReferenceID"))
        references.push_back({field, teachers, classes});
      else if (const int target = FamilyOfKey(field); target >= 0 && target != family)
        references.push_back({field, target, -1});
    }
    if (!keyed && references.empty()) continue;
    // A link family's key is one of its references: its text is read once.
    std::vector<const char*> names = KeyNames(info);
    std::vector<size_t> viewOf;
    for (const TReference& reference : references) {
      if (std::strcmp(reference.field, info.keyElement) == 0) {
        keyNamesOther[size_t(family)] = true;
        viewOf.push_back(0);
        continue;
      }
      viewOf.push_back(names.size());
      names.push_back(reference.field);
    }
    // A record is named by its code, or by its place in the family.
    const auto label = [&](std::string_view code, int position) {
      const QString text = QString::fromUtf8(code.data(), qsizetype(code.size())).trimmed();
      return text.isEmpty() ? QStringLiteral("%1 of %2").arg(position).arg(info.collection) : text;
    };
    int position = 0;
    if (keyed) keys[size_t(family)].reserve(size_t(ARoot.ChildElement(info.collection).ChildElementCount(info.item)));
    VisitRecords(ARoot, info, names,
                 [&](const TXMLElement& items, const void* child, quint64 stamp, const TXMLFieldView* v) {
                   ++position;
                   const std::string_view key = ViewOf(v[0]);
                   const std::string_view code = hasCode ? ViewOf(v[1]) : std::string_view();
                   if (needsCode && v[1].state != TXMLTextState::NotSingleText &&
                       QString::fromUtf8(code.data(), qsizetype(code.size())).trimmed().isEmpty())
                     check.refused << QStringLiteral("%1 \"%2\": its code is empty; other records name it by its code.")
                                          .arg(RecordWords(QString::fromLatin1(info.item)),
                                               key.empty() ? label(code, position)
                                                           : QString::fromUtf8(key.data(), qsizetype(key.size())));
                   // A text the readers cannot take fails the read by its element.
                   for (size_t r = 0; r < references.size(); ++r)
                     if (v[viewOf[r]].state != TXMLTextState::NotSingleText && v[viewOf[r]].size > 0)
                       met.push_back({family, int(r), position, ViewOf(v[viewOf[r]]), key, code});
                   if (!keyed || key.empty() || v[0].state == TXMLTextState::NotSingleText) return;
                   const auto [first, fresh] = keys[size_t(family)].try_emplace(key, TFirst{position, code});
                   if (fresh) return;
                   repeated[size_t(family)].insert(key);
                   repeats.push_back({family, items.ChildOfWalk(child, stamp), key, label(code, position),
                                      label(first->second.code, first->second.position)});
                 });
  }
  // The references that name no record, and the repeated keys that are named.
  std::array<TKeys, kTDFamilyCount> named;
  for (const TMet& m : met) {
    const TTDFamilyInfo& info = kTDFamilies[m.family];
    const TReference& reference = referencesOf[size_t(m.family)][size_t(m.reference)];
    for (const int target : {reference.target, reference.other})
      if (target >= 0 && repeated[size_t(target)].count(m.key)) named[size_t(target)].insert(m.key);
    if (keys[size_t(reference.target)].count(m.key) ||
        (reference.other >= 0 && keys[size_t(reference.other)].count(m.key)) || NotedByItsReader(info, reference.field))
      continue;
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
    if (named[size_t(repeat.family)].count(repeat.key)) {
      check.refused << head + QStringLiteral(", and other records name it.");
      continue;
    }
    const QString fresh = GetGuid(QString());
    renames.emplace_back(&repeat, fresh);
    check.renamed << head + QStringLiteral("; it is read under the new ID %1.").arg(fresh);
  }
  check.refused << NegativeNumbers(ARoot, kNonNegative);
  for (const auto& [repeat, fresh] : renames) repeat->element.SetChildText(kTDFamilies[repeat->family].keyElement, fresh);
  return check;
}
