#include "files/xml/timetable/timetable_references.h"

#include <algorithm>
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

// Each reference field with the families it may name.
struct TReference {
  const char* field;
  int at;  // its position among the family's fields
  int target;
  int other;  // a second family it may name, or -1
};
// The numbers of a family the model holds only from 0 up.
struct TNumber {
  int number;  // in kNonNegative
  int at;      // among the family's fields
};
// What the check reads of a family.
struct TFamilyCheck {
  bool read = false, keyed = false, needsCode = false;
  int keyAt = -1, codeAt = -1;
  bool keyNamesOther = false;  // the family's key is one of its references
  std::vector<TReference> references;
  std::vector<TNumber> numbers;
};

std::array<TFamilyCheck, kTDFamilyCount> FamilyChecks() {
  std::array<TFamilyCheck, kTDFamilyCount> families;
  const int classGroups = FamilyOfKey("ClassGroupID"), teachers = FamilyOfKey("TeacherID"),
            classes = FamilyOfKey("ClassID");
  for (int family = 0; family < kTDFamilyCount; ++family) {
    const TTDFamilyInfo& info = kTDFamilies[family];
    if (!info.keyElement || !std::strcmp(info.collection, "StudentLessons") || !std::strcmp(info.collection, "Timetables"))
      continue;
    TFamilyCheck& f = families[size_t(family)];
    f.keyed = IsKeyed(info);
    f.needsCode = NeedsCode(info);
    f.keyAt = FieldAt(info, info.keyElement);
    f.codeAt = FieldAt(info, "Code");
    for (int i = 0; i < info.fieldCount; ++i) {
      const char* field = info.fields[i].element;
      const size_t length = std::strlen(field);
      if (length < 3 || std::strcmp(field + length - 2, "ID") != 0) continue;
      if (f.keyed && i == f.keyAt) continue;  // the record's own
      if (!std::strcmp(field, "GroupID"))
        f.references.push_back({field, i, classGroups, -1});
      else if (!std::strcmp(field, "ReferenceID"))
        f.references.push_back({field, i, teachers, classes});
      else if (const int target = FamilyOfKey(field); target >= 0 && target != family)
        f.references.push_back({field, i, target, -1});
      else
        continue;
      if (i == f.keyAt) f.keyNamesOther = true;  // a link family's key is one of its references
    }
    for (size_t n = 0; n < std::size(kNonNegative); ++n)
      if (!std::strcmp(kNonNegative[n].collection, info.collection) && !std::strcmp(kNonNegative[n].item, info.item))
        if (const int at = FieldAt(info, kNonNegative[n].element); at >= 0) f.numbers.push_back({int(n), at});
    f.read = f.keyed || !f.references.empty() || !f.numbers.empty();
  }
  return families;
}

}  // namespace

TIdentityCheck CheckIdentities(const TXMLElement& ARoot, const TFamilyWalkOf& AWalkOf) {
  TIdentityCheck check;
  // Two passes over the records read once, in place (the document does not change before the end): the first
  // takes the keys of every keyed family, the later records that repeat one with the first's label, the
  // empty codes and the numbers below 0; the second resolves every reference, all keys being known.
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
  // What the check reads of each family, the same for every file; and each family's records read.
  static const std::array<TFamilyCheck, kTDFamilyCount> families = FamilyChecks();
  std::array<const MapperDetail::TRecordWalk*, kTDFamilyCount> walks{};
  for (int family = 0; family < kTDFamilyCount; ++family)
    if (families[size_t(family)].read) walks[size_t(family)] = AWalkOf(TTDFamily(family));
  std::array<TKeyNumbers, kTDFamilyCount> keys;  // numbered as firsts holds them
  std::array<std::vector<TFirst>, kTDFamilyCount> firsts;
  std::array<TKeyNumbers, kTDFamilyCount> repeated;
  std::array<TKeyNumbers, kTDFamilyCount> named;  // repeated keys that references name
  std::vector<TRepeat> repeats;
  std::array<QStringList, std::size(kNonNegative)> negative;
  const TXMLFieldView none;
  for (int family = 0; family < kTDFamilyCount; ++family) {
    const TFamilyCheck& f = families[size_t(family)];
    if (!f.read || (!f.keyed && !f.needsCode && f.numbers.empty())) continue;
    const TTDFamilyInfo& info = kTDFamilies[family];
    // A record is named by its code, or by its place in the family.
    const auto label = [&](std::string_view code, int position) {
      const QString text = QString::fromUtf8(code.data(), qsizetype(code.size())).trimmed();
      return text.isEmpty() ? QStringLiteral("%1 of %2").arg(position).arg(info.collection) : text;
    };
    if (f.keyed && walks[size_t(family)]) {
      keys[size_t(family)].Reserve(walks[size_t(family)]->children.size());
      firsts[size_t(family)].reserve(walks[size_t(family)]->children.size());
    }
    int position = 0;
    VisitRecords(ARoot, family, walks[size_t(family)], [&](const TXMLElement& items, const void* child, quint64 stamp, const TXMLFieldView* v) {
      ++position;
      const TXMLFieldView& keyView = f.keyAt >= 0 ? v[f.keyAt] : none;
      const std::string_view key = ViewOf(keyView);
      const std::string_view code = f.codeAt >= 0 ? ViewOf(v[f.codeAt]) : std::string_view();
      if (f.needsCode && f.codeAt >= 0 && v[f.codeAt].state != TXMLTextState::NotSingleText &&
          QString::fromUtf8(code.data(), qsizetype(code.size())).trimmed().isEmpty())
        check.refused << QStringLiteral("%1 \"%2\": its code is empty; other records name it by its code.")
                             .arg(RecordWords(QString::fromLatin1(info.item)),
                                  key.empty() ? label(code, position)
                                              : QString::fromUtf8(key.data(), qsizetype(key.size())));
      // A number below 0 has a minus sign.
      for (const TNumber& number : f.numbers) {
        const TXMLFieldView& view = v[number.at];
        if (view.state != TXMLTextState::Text || !view.text || !std::memchr(view.text, '-', size_t(view.size))) continue;
        const QString line = NegativeNumberLine(kNonNegative[size_t(number.number)], position,
                                                QString::fromUtf8(view.text, qsizetype(view.size)));
        if (!line.isEmpty()) negative[size_t(number.number)] << line;
      }
      if (!f.keyed || key.empty() || keyView.state == TXMLTextState::NotSingleText) return;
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

  // The references that name no record, and the repeated keys that are named. Records mostly name the records
  // of another family in its order: one that names the record named last, or one of the few after it, is
  // resolved without a look-up where no key of the families it may name repeats.
  constexpr int kAhead = 4;
  struct TNamed {
    int family = -1, number = -1;
  };
  for (int family = 0; family < kTDFamilyCount; ++family) {
    const TFamilyCheck& f = families[size_t(family)];
    if (!f.read || f.references.empty()) continue;
    const TTDFamilyInfo& info = kTDFamilies[family];
    std::vector<char> inOrder(f.references.size());
    std::vector<TNamed> namedLast(f.references.size());
    std::vector<std::string_view> lastText(f.references.size());  // the text that named it, none at first
    for (size_t r = 0; r < f.references.size(); ++r) {
      const TReference& reference = f.references[r];
      inOrder[r] = repeated[size_t(reference.target)].Empty() &&
                   (reference.other < 0 || repeated[size_t(reference.other)].Empty());
      if (inOrder[r]) namedLast[r] = TNamed{reference.target, -1};  // the first record is next
    }
    int position = 0;
    VisitRecords(ARoot, family, walks[size_t(family)], [&](const TXMLElement&, const void*, quint64, const TXMLFieldView* v) {
      ++position;
      for (size_t r = 0; r < f.references.size(); ++r) {
        const TXMLFieldView& view = v[f.references[r].at];
        // A text the readers cannot take fails the read by its element.
        if (view.state == TXMLTextState::NotSingleText || view.size == 0) continue;
        const std::string_view text = ViewOf(view);
        TNamed& last = namedLast[r];
        if (last.family >= 0) {
          if (SameKey(text, lastText[r])) continue;  // the record before named the same
          // One of the next few records of the family named.
          const TKeyNumbers& known = keys[size_t(last.family)];
          const int ahead = std::min(known.Count(), last.number + 1 + kAhead);
          int number = last.number + 1;
          while (number < ahead && !SameKey(text, known.Key(number))) ++number;
          if (number < ahead) {
            last.number = number;
            lastText[r] = text;
            continue;
          }
        }
        const TReference& reference = f.references[r];
        for (const int target : {reference.target, reference.other})
          if (target >= 0 && !repeated[size_t(target)].Empty() && repeated[size_t(target)].Find(text) >= 0)
            named[size_t(target)].FindOrAdd(text);
        TNamed found;
        for (const int target : {reference.target, reference.other})
          if (const int number = target >= 0 ? keys[size_t(target)].Find(text) : -1; number >= 0 && found.family < 0)
            found = TNamed{target, number};
        if (found.family >= 0) {
          if (inOrder[r]) {
            last = found;
            lastText[r] = text;
          }
          continue;
        }
        if (NotedByItsReader(info, reference.field)) continue;
        // A record is named by its code, else by its own ID; a link record, whose key names another record, by
        // its place, so that two links of one record read as two lines.
        const std::string_view code = f.codeAt >= 0 ? ViewOf(v[f.codeAt]) : std::string_view();
        QString record = QString::fromUtf8(code.data(), qsizetype(code.size())).trimmed();
        if (record.isEmpty() && !f.keyNamesOther && f.keyAt >= 0) {
          const std::string_view key = ViewOf(v[f.keyAt]);
          record = QString::fromUtf8(key.data(), qsizetype(key.size()));
        }
        if (record.isEmpty()) record = QStringLiteral("%1 of %2").arg(position).arg(info.collection);
        const QString field = QString::fromLatin1(reference.field);
        const QString line = DanglingText(RecordWords(QString::fromLatin1(info.item)), record,
                                          "its " + InnerWords(RecordWords(field.chopped(2))), QString::fromUtf8(text.data(), qsizetype(text.size())));
        (KeptEmpty(info, reference.field) ? check.kept : check.refused) << line;
      }
    });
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
