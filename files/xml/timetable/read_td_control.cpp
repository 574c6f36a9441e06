#include "files/xml/timetable/read_td_control.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <utility>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/frame_hooks.h"
#include "daily/model/room_do.h"
#include "daily/model/teacher_do.h"
#include "core/messages.h"
#include "core/progress.h"
#include "core/str_helpers.h"
#include "core/text_utils.h"
#include "files/xml/key_hash.h"
#include "files/xml/timetable/save_td_control.h"
#include "files/xml/timetable/timetable_mapper.h"
#include "files/xml/timetable/timetable_references.h"
#include "files/xml/xml_errors.h"
#include "files/xml/xml_values.h"
#include "core/project.h"
#include "timetable/model/adjacent_allocation_td.h"
#include "timetable/model/band_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/class_name_td.h"
#include "timetable/model/class_td.h"
#include "timetable/model/day_td.h"
#include "timetable/model/faculty_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/meeting_td.h"
#include "files/xml/options/options_mapper.h"
#include "platform/modal_service.h"
#include "timetable/model/task_branches_td.h"
#include "files/xml/options/read_so_control.h"
#include "options/model/class_so.h"
#include "options/model/line_so.h"
#include "options/model/option_so.h"
#include "options/model/student_file_so.h"
#include "options/model/student_so.h"
#include "core/student_set.h"
#include "timetable/model/methods_removal_td.h"
#include "timetable/model/misc_td.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/objects_td.h"
#include "timetable/model/period_td.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/model/room_td.h"
#include "timetable/model/methods_lookups_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/rur_td.h"
#include "timetable/model/same_teacher_td.h"
#include "timetable/model/student_file_td.h"
#include "timetable/model/student_data_check_td.h"
#include "timetable/model/student_td.h"
#include "timetable/model/teacher_td.h"
#include "timetable/model/unscheduled_duty_td.h"
#include "timetable/model/yard_duty_session_td.h"
#include "timetable/model/yard_duty_td.h"

namespace {

TTDDataModelMapper& Mapper() { return TDDataModelMapper(); }

// ---- look-ups through indexes ----------------------------------------------------------------------------
// Each list is indexed by GUID and by code on first use; the first record in list order wins a key. An index
// is built again when its list's length changed, and all are dropped at the start and end of a read.
// References are resolved by GUID wherever the file gives one; a code of the file is looked up in the form
// the records store their codes in (cut, commas made blanks), so that a changed code still finds its record.

QString CodeKey(const QString& code, bool caseSensitive) {
  const QString trimmed = code.trimmed();
  return caseSensitive ? trimmed : trimmed.toCaseFolded();
}

// Writes a GUID's text as its UTF-8 bytes at out (a lone surrogate as the three bytes its code would take,
// so that two texts have the same bytes only where they are equal) and answers the end; out has room for
// three bytes a character.
char* PutGuidBytes(const QString& text, char* out) {
  const auto* in = reinterpret_cast<const char16_t*>(text.constData());
  const qsizetype size = text.size();
  for (qsizetype k = 0; k < size; ++k) {
    const char32_t c = in[k];
    if (c < 0x80) {
      *out++ = char(c);
    } else if (c < 0x800) {
      *out++ = char(0xC0 | (c >> 6));
      *out++ = char(0x80 | (c & 0x3F));
    } else if (QChar::isHighSurrogate(c) && k + 1 < size && QChar::isLowSurrogate(in[k + 1])) {
      const char32_t code = QChar::surrogateToUcs4(char16_t(c), in[++k]);
      *out++ = char(0xF0 | (code >> 18));
      *out++ = char(0x80 | ((code >> 12) & 0x3F));
      *out++ = char(0x80 | ((code >> 6) & 0x3F));
      *out++ = char(0x80 | (code & 0x3F));
    } else {
      *out++ = char(0xE0 | (c >> 12));
      *out++ = char(0x80 | ((c >> 6) & 0x3F));
      *out++ = char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Records by the bytes of their GUIDs (PutGuidBytes): open addressing over a table at most half full, the
// first record in list order winning. A GUID read in place is sought by the document's bytes, any other by
// its text's. Files mostly name records in list order, so the record found last and the one after it are
// tried before the table. An empty GUID finds nothing.
class TGuidTable {
public:
  void Build(const TBaseNameList* list) {
    Build(*list, list->Count(), [](const TBaseName* record) -> const QString& { return record->fGuid; });
  }
  // records: count of them in order, each's GUID as guidOf gives it.
  template <class Records, class GuidOf>
  void Build(const Records& records, qsizetype count, GuidOf guidOf) {
    size_t size = 16;
    while (size < size_t(count) * 2) size *= 2;
    fSlots.assign(size, TSlot());
    fMask = size - 1;
    fRecords.assign(size_t(count), nullptr);
    fKeys.assign(size_t(count), std::string_view());
    fWinner.assign(size_t(count), 0);
    fLast = 0;
    size_t total = 0;
    for (const auto* record : records) total += size_t(guidOf(record).size());
    fBytes.resize(total * 3);  // sized once: the keys point into it as each is written
    char* out = fBytes.data();
    size_t i = 0;
    for (auto* record : records) {
      char* const end = PutGuidBytes(guidOf(record), out);
      const std::string_view key(out, size_t(end - out));
      out = end;
      fRecords[i] = record;
      fKeys[i] = key;
      const quint64 hash = KeyHash(key);
      size_t slot = hash & fMask;
      for (; fSlots[slot].position >= 0; slot = (slot + 1) & fMask)
        if (fSlots[slot].hash == quint32(hash) && SameKey(fKeys[size_t(fSlots[slot].position)], key)) break;
      if (fSlots[slot].position < 0) {
        fSlots[slot] = TSlot{quint32(hash), int(i)};
        fWinner[i] = 1;
      }
      ++i;
    }
  }
  // The record found last and the one after it are tried in place, the table by a call.
  [[gnu::always_inline]] TBase* Find(std::string_view key) const {
    if (key.empty()) return nullptr;
    for (size_t position = fLast; position < fLast + 2 && position < fKeys.size(); ++position)
      if (fWinner[position] && SameKey(fKeys[position], key)) {
        fLast = position;
        return fRecords[position];
      }
    return FindInTable(key);
  }
  TBase* Find(const QString& guid) const {
    fScratch.resize(size_t(guid.size()) * 3);
    return Find(std::string_view(fScratch.data(), size_t(PutGuidBytes(guid, fScratch.data()) - fScratch.data())));
  }
  // The GUID of a record's field: in place where it can be read so.
  template <class R>
  TBase* Find(const R& record, typename R::TField fieldNo) const {
    const TXMLField& field = R::kFields[fieldNo];
    std::string_view guid;
    if (record.ReadAsciiText(field, &guid)) return Find(guid);
    return Find(record.ReadText(field));
  }

private:
  [[gnu::noinline]] TBase* FindInTable(std::string_view key) const {
    if (fSlots.empty()) return nullptr;
    const quint64 hash = KeyHash(key);
    for (size_t slot = hash & fMask; fSlots[slot].position >= 0; slot = (slot + 1) & fMask) {
      const size_t position = size_t(fSlots[slot].position);
      if (fSlots[slot].hash == quint32(hash) && SameKey(fKeys[position], key)) {
        fLast = position;
        return fRecords[position];
      }
    }
    return nullptr;
  }

  struct TSlot {
    quint32 hash = 0;
    int position = -1;  // in the list; -1: free
  };
  std::vector<TSlot> fSlots;
  size_t fMask = 0;
  std::vector<TBase*> fRecords;
  std::vector<std::string_view> fKeys;  // into fBytes
  std::vector<char> fWinner;            // the first record of its GUID (bytes: read on every look-up)
  std::string fBytes;
  mutable std::string fScratch;  // the bytes of a GUID sought by its text
  mutable size_t fLast = 0;
};

struct TListIndex {
  int guidCount = -1;
  int codeCount = -1;
  TGuidTable guids;
  QHash<QString, TBaseName*> codes;
};

// By list; an entry stays where it is while others are added, so the few used last are kept at hand (a
// record mostly names two or three lists).
struct TListIndexes {
  static constexpr int kAtHand = 4;
  std::unordered_map<const TBaseNameList*, TListIndex> byList;
  const TBaseNameList* lists[kAtHand] = {};
  TListIndex* indexes[kAtHand] = {};
  int next = 0;
  TListIndex& Of(const TBaseNameList* list) {
    for (int i = 0; i < kAtHand; ++i)
      if (indexes[i] && lists[i] == list) return *indexes[i];
    TListIndex* index = &byList[list];
    lists[next] = list;
    indexes[next] = index;
    next = (next + 1) % kAtHand;
    return *index;
  }
  void Clear() {
    byList.clear();
    std::fill(std::begin(lists), std::end(lists), nullptr);
    std::fill(std::begin(indexes), std::end(indexes), nullptr);
    next = 0;
  }
};

TListIndexes& Indexes() {
  static TListIndexes indexes;
  return indexes;
}

// A list's records by GUID, or by code: each table made on its first use.
const TGuidTable& GuidsOf(const TBaseNameList* list) {
  TListIndex& index = Indexes().Of(list);
  if (index.guidCount == list->Count()) return index.guids;
  index.guids.Build(list);
  index.guidCount = list->Count();
  return index.guids;
}

const QHash<QString, TBaseName*>& CodesOf(const TBaseNameList* list) {
  TListIndex& index = Indexes().Of(list);
  if (index.codeCount == list->Count()) return index.codes;
  index.codes.clear();
  index.codes.reserve(list->Count());
  for (TBaseName* record : *list) {
    const QString code = CodeKey(record->GetCode(), list->CodesCaseSensitive());
    if (!index.codes.contains(code)) index.codes.insert(code, record);
  }
  index.codeCount = list->Count();
  return index.codes;
}

template <class T>
T* ByGuid(const TNameListOf<T>* list, const QString& guid) {
  if (!list) return nullptr;
  return static_cast<T*>(GuidsOf(list).Find(guid));
}

// A GUID field with no list to look in: read all the same, so that one that cannot be read fails here.
template <class R>
std::nullptr_t NoListToFind(const R& record, typename R::TField fieldNo) {
  std::string_view guid;
  if (!record.ReadAsciiText(R::kFields[fieldNo], &guid)) record.ReadText(R::kFields[fieldNo]);
  return nullptr;
}

// The record of a GUID field (r.f_TeacherID).
template <class T, class R>
T* ByGuid(const TNameListOf<T>* list, const R& record, typename R::TField fieldNo) {
  if (!list) return NoListToFind(record, fieldNo);
  return static_cast<T*>(GuidsOf(list).Find(record, fieldNo));
}

// The records of one list by GUID field, for a walk that names it on every record: the list's table is
// looked up once, and again only when the list's length changed.
template <class T>
class TGuidField {
public:
  explicit TGuidField(const TNameListOf<T>* list) : fList(list) {}
  template <class R>
  T* Of(const R& record, typename R::TField fieldNo) {
    if (!fList) return NoListToFind(record, fieldNo);
    if (!fTable || fCount != fList->Count()) {
      fTable = &GuidsOf(fList);
      fCount = fList->Count();
    }
    return static_cast<T*>(fTable->Find(record, fieldNo));
  }

private:
  const TNameListOf<T>* fList;
  const TGuidTable* fTable = nullptr;
  int fCount = -1;
};

template <class T>
T* ByCode(const TNameListOf<T>* list, const QString& code) {
  const QString stored = TBaseName::StoredCode(code);
  if (!list || stored.isEmpty()) return nullptr;
  return static_cast<T*>(CodesOf(list).value(CodeKey(stored, list->CodesCaseSensitive())));
}

// The classes of the current module's class groups by GUID, the first in list order winning, found by a
// record's class GUID field; made on first use, for one read step, while no class comes or goes.
class TClassesByGuid {
public:
  template <class R>
  TClassTD* Of(const R& record, typename R::TField fieldNo) const {
    if (!fBuilt) {
      std::vector<TClassTD*> classes;
      if (const TClassGroupTDList* classGroups = ClassGroupList())
        for (const TClassGroupTD* group : classGroups->Records())
          for (TClassTD* c : group->ListClasses()) {
            c->GetGuid();  // made where it is empty
            classes.push_back(c);
          }
      fTable.Build(classes, qsizetype(classes.size()), [](const TClassTD* c) -> const QString& { return c->fGuid; });
      fBuilt = true;
    }
    return static_cast<TClassTD*>(fTable.Find(record, fieldNo));
  }

private:
  mutable bool fBuilt = false;
  mutable TGuidTable fTable;
};

struct TIndexScope {
  TIndexScope() { Indexes().Clear(); }
  ~TIndexScope() { Indexes().Clear(); }
};

// The bands read the class groups and roll classes again where the model cannot stand in for them: their
// records are read from the document once.
struct TKeptWalksScope {
  TKeptWalksScope() { Mapper().KeepWalks({TTDFamily::ClassGroups, TTDFamily::RollClasses}); }
  ~TKeptWalksScope() { Mapper().KeepWalks({}); }
};

// ---- walks -----------------------------------------------------------------------------------------------

// Every record of a simple family in key order, with its position (1, 2, ...).
template <class M, class F>
void WalkSimple(const M& family, F visit) {
  int position = 0;
  family.ForEachItem([&](const auto& item) { visit(item, ++position); });
}

// Every record of a timetable family by its index class, with its position, read without filing the family
// where it is still to be filed: of a simple family as WalkSimple gives them; of a link family keys in order
// of first appearance, records in document order.
template <class M, class F>
void WalkRecords(F visit) {
  int position = 0;
  Mapper().ForEachRecord<M>([&](const typename M::TItem& record) { visit(record, ++position); });
}


template <class T>
void AddDistinct(TRefList<T>& list, T* item) {
  if (item && !list.Contains(item)) list.Add(item);
}

template <class T>
void Empty(TNameListOf<T>* list) {
  if (!list) return;
  const QList<TBaseName*> records = list->ItemList();
  list->Clear();
  qDeleteAll(records);
}

QDateTime Serial(double value) { return XMLValue::DateTimeFromSerial(value); }

// A reference the file cannot resolve: the record is read without it, and a note names both.
void NoteDangling(const QString& family, const QString& record, const QString& what, const QString& guid) {
  slNotesAdd(DanglingText(family, record, what, guid));
}

// Before the model reads a record: records that cannot be read as the file has them end the read, naming
// them; records read with a reference empty, or under a new ID, are noted.
void TakeIdentities() { TakeRecordCheck(Mapper().Identities()); }

// The opening error with its cause: the file's fault, or loads that add up past what an integer holds.
void ShowOpeningFailure(const std::exception& failure, const QString& filePath) {
  QString reason = ReadFailureReason(failure, filePath);
  if (reason.isEmpty() && dynamic_cast<const std::overflow_error*>(&failure))
    reason = QStringLiteral("Loads in the file add up to more than can be counted (%1).").arg(failure.what());
  ShowInfo(QString::fromLatin1(kTDOpenError) + filePath + (reason.isEmpty() ? QString() : "\r" + reason));
}

// Runs steps while every earlier one succeeded.
class TChain {
public:
  void Run(std::initializer_list<std::function<bool()>> steps) {
    for (const auto& step : steps)
      if (fOk) fOk = step();
  }
  bool Ok() const { return fOk; }

private:
  bool fOk = true;
};

bool ValidateList(bool enough, const QString& filename, const char* what) {
  if (enough) return true;
  ShowInfo(QStringLiteral("The Timetable file, ") + filename + QStringLiteral(" is missing essential data (eg ") +
           QString::fromLatin1(what) + QStringLiteral("). No link is established with this timetable database."));
  return false;
}

// The daily and viewer reads: both read their lists; errors reach the caller.
bool ReadPublished(const QString& filePath, bool viewer) {
  TIndexScope scope;
  NewTDDataModelMapper().Open(filePath, true);
  using R = TReadTDControl;
  TChain chain;
  const auto v = [&](bool (*check)(const QString&)) { return [&, check] { return check(filePath); }; };
  chain.Run({R::ReadSettings});
  if (viewer) chain.Run({R::ReadDays});
  if (!viewer) chain.Run({R::ReadPeriods, v(R::ValidatePeriods)});
  chain.Run({R::ReadYearLevels, R::ReadRollClasses, v(R::ValidateRollClasses), R::ReadFacultyGroups, R::ReadFaculties,
             R::ReadTeachersDO, v(R::ValidateTeachers), R::ReadUnscheduledDuties, R::ReadMeetings,
             R::ReadMeetingTeachers, R::ReadRoomsDO, R::ReadClasses, v(R::ValidateClasses), R::ReadFacultyTeachers,
             R::ReadClassGroups, R::ReadCourses, R::ReadMRCGs, R::ReadMRCGClassGroups});
  if (viewer) chain.Run({R::ReadPeriods, v(R::ValidatePeriods)});
  chain.Run({R::ReadYardDutyAreas, R::ReadYardDutySessions, R::ReadYardDuties});
  if (TGroupTDList* groups = GroupList()) groups->CreateList();
  chain.Run({R::ReadMeetingUnavailables, R::ReadTeacherUnavailables, R::ReadRoomUnavailables,
             R::ReadTeacherYardDutyUnavailables});
  if (!viewer) chain.Run({R::ReadYardDutyAreaUnavailables});
  chain.Run({R::ReadAllocations, R::ReadMeetingAllocations, [viewer] { return R::ReadTimetableEdits(viewer); }});
  if (TClassGroupTDList* classGroups = ClassGroupList()) classGroups->ClassRowUpdate();
  chain.Run({R::ReadStudents, [] { return R::ReadStudentLessons(true); }});
  return chain.Ok();
}

}  // namespace

// ---- read sequences --------------------------------------------------------------------------------------

bool TReadTDControl::ReadData(const QString& filePath, bool newFile) {
  TIndexScope scope;
  try {
    NewTDDataModelMapper().Open(filePath, false, true);
    TakeIdentities();
    const TKeptWalksScope keptWalks;
    TChain chain;
    chain.Run({[newFile] { return newFile || ReadSettings(); }, ReadDays, ReadYearLevels, ReadRollClasses,
               ReadFacultyGroups, ReadFaculties, ReadTeachers, ReadUnscheduledDuties, ReadMeetings, ReadMeetingTeachers,
               ReadRooms, ReadClasses, ReadFacultyTeachers, ReadRURs, ReadRURRooms, ReadRURReferences,
               ReadClassGroups, ReadCourses, ReadMRCGs, ReadMRCGClassGroups, ReadPeriods, ReadYardDutyAreas,
               ReadYardDutySessions, ReadYardDuties, ReadBands, ReadSameTeachers});
    if (GroupTDList) GroupTDList->CreateList();
    chain.Run({ReadAdjacentAllocations, ReadGroupUnavailables, ReadMeetingUnavailables, ReadTeacherUnavailables, ReadRoomUnavailables,
               ReadTeacherYardDutyUnavailables, ReadYardDutyAreaUnavailables, ReadAllocations, ReadPreAllocations,
               ReadMeetingAllocations, ReadMeetingPreAllocations});
    if (ClassGroupTDList) ClassGroupTDList->ClassRowUpdate();
    chain.Run({[] { return ReadTimetableEdits(true); }, ReadCompareFiles, ReadPublishedTimetables,
               [] { return ReadStudentFiles(true); }});
    bool studentsChanged = false;
    if (chain.Ok() && StudentFileTDList && !StudentFileTDList->IsEmpty()) {
      if (StudentFileTDList->FileAbsent()) {
        // The file's own copy stands in for the students of the absent files.
        chain.Run({ReadStudents, [] { return ReadStudentLessons(true); }});
        if (StudentTDList) StudentTDList->CoreClasses();
        studentsChanged = RemoveStudentsFromClassesIneligible();
        studentsChanged = ReadTD::UpdateStudentFilesPresent(false) || studentsChanged;
      } else {
        studentsChanged = ReadTD::UpdateStudentFiles();
        CheckStudentFilesDataAlertOnly();
      }
    }
    if (TeacherTDList) TeacherTDList->UpdateAllLoadValues();
    ResetListsTDChanges();
    // What was read or removed is saved; a copy the file already keeps as read is no change.
    if (studentsChanged && StudentTDList && TSaveTDControl::IfSaveStudentCopy()) StudentTDList->SetChanged(true);
    slNotesShow(true);
    slNotesClear();
    return chain.Ok();
  } catch (const std::exception& failure) {
    ShowOpeningFailure(failure, filePath);
    return false;
  } catch (...) {
    ShowInfo(QString::fromLatin1(kTDOpenError) + filePath);
    return false;
  }
}

void ReadTD::CreateObjectsDO() {
  FreeTDDataModelMapper();
  CreateTimetableObjects(DOM);
  FreeRollClassAndClassNameCodeDictionary(DOM);
}

bool TReadTDControl::ReadDataDO(const QString& filePath) {
  ReadTD::CreateObjectsDO();
  return ReadPublished(filePath, false);
}

namespace {

QString& FailureQV() {
  static QString failure;
  return failure;
}

}  // namespace

bool TReadTDControl::ReadDataQV(const QString& filePath) {
  FailureQV().clear();
  try {
    return ReadPublished(filePath, true);
  } catch (const std::exception& failure) {
    FailureQV() = ReadFailureReason(failure, filePath);
    if (FailureQV().isEmpty()) FailureQV() = QString::fromUtf8(failure.what());
    throw;
  }
}

QString TReadTDControl::LastFailureQV() { return FailureQV(); }

bool TReadTDControl::ReadDataSO(const QString& filePath) {
  TIndexScope scope;
  TChain chain;
  try {
    NewTDDataModelMapper().Open(filePath, true);
    chain.Run({ReadSettings, ReadDays, ReadPeriods, ReadTeachers, ReadRooms, ReadYearLevels, ReadRollClasses,
               ReadClasses, ReadClassGroups, ReadCourses});
    if (chain.Ok())
      if (TGroupTDList* groups = GroupList()) groups->CreateList();
    chain.Run({ReadTimetables});
    return chain.Ok();
  } catch (...) {
    if (ProjectModule() != SO) return chain.Ok();  // what the steps before the error gave
    ShowInfo("An error occurred when reading from the linked Timetable file " + filePath +
             ". The link has been removed.");
    if (StudentFileSOList) StudentFileSOList->DeleteTimetableFiles();
    return false;
  }
}

bool TReadTDControl::ValidateClasses(const QString& filename) {
  return ValidateList(ClassNameList() && !ClassNameList()->IsEmpty(), filename, "no class names");
}

bool TReadTDControl::ValidatePeriods(const QString& filename) {
  return ValidateList(PeriodList() && PeriodList()->Count() >= 2, filename, "insufficient periods");
}

bool TReadTDControl::ValidateRollClasses(const QString& filename) {
  return ValidateList(RollClassList() && !RollClassList()->IsEmpty(), filename, "no roll classes");
}

bool TReadTDControl::ValidateTeachers(const QString& filename) {
  return ValidateList(TeacherList() && !TeacherList()->IsEmpty(), filename, "no teachers");
}

// ---- settings and the cycle ------------------------------------------------------------------------------

bool TReadTDControl::ReadSettings() {
  TMiscTD* misc = GetMiscTD();
  const IXMLSettings s = Mapper().GetTimetableDevelopmentDataModel().Get_Settings();
  if (!misc) return true;
  misc->ReadTMisc(s.Get_MoveBetweenSites(), s.Get_Successive2Periods(), s.Get_Successive3Periods(), s.Get_Lopsided(),
                  s.Get_MaxDaySpread(), s.Get_PeriodsTeachersOff(), s.Get_ProposedTeacherLoad(),
                  s.Get_ConsecutivePeriods(), s.Get_DefaultSuffixLength(), s.Get_LoadMinutes(), s.Get_SiteNo(),
                  s.Get_TimetableNotice(), s.Get_TeacherSpareFieldTitle1(), s.Get_TeacherSpareFieldTitle2(),
                  s.Get_TeacherSpareFieldTitle3(), s.Get_StudentSpareFieldTitle1(), s.Get_StudentSpareFieldTitle2(),
                  s.Get_StudentSpareFieldTitle3(), s.Get_OptionSpareFieldTitle(), Serial(s.Get_DateModified()),
                  Serial(s.Get_Allocation()), Serial(s.Get_Blocking()), Serial(s.Get_DOStartDate()));
  if (ProjectModule() == TD) misc->fDefaultDOArchivePath = s.Get_DOLastPublishFolder();
  return true;
}

bool TReadTDControl::ReadDays() {
  TDayTDList* days = DayList();
  Empty(days);
  // Periods are told apart by their day's code, so every day is read with a code of its own.
  QSet<QString> used;
  WalkRecords<TDayMapper>([&](const IXMLDays_Day& r, int position) {
    const QString guid = r.Get_DayID(), code = r.Get_Code(), name = r.Get_Name();
    if (!days) return;
    auto* day = new TDayTD(name, position, 0, guid, code);
    const bool caseSensitive = days->CodesCaseSensitive();
    if (used.contains(CodeKey(day->GetCode(), caseSensitive))) {
      const QString stored = day->GetCode();
      for (int n = 2;; ++n) {
        const QString suffix = QString::number(n);
        const QString distinct = Str::TextCut(stored, TBaseName::kCodeWidth - int(suffix.size())) + suffix;
        if (used.contains(CodeKey(distinct, caseSensitive))) continue;
        day->SetCode(distinct);
        break;
      }
      slNotesAdd(QStringLiteral("Day \"%1\": its code \"%2\" is the code of an earlier day; it is read as \"%3\".")
                     .arg(name, code, day->GetCode()));
    }
    used.insert(CodeKey(day->GetCode(), caseSensitive));
    days->Add(day);
  });
  return true;
}

bool TReadTDControl::ReadPeriods() {
  TPeriodTDList* periods = PeriodList();
  Empty(periods);
  const QStringList& dayKeys = Mapper().GetDayMapper().fKeyList;
  QHash<QString, int> dayNumbers;
  for (int i = dayKeys.size() - 1; i >= 0; --i) dayNumbers.insert(dayKeys[i], i + 1);
  WalkRecords<TPeriodMapper>([&](const IXMLPeriods_Period& r, int position) {
    const QString dayID = r.Get_DayID();
    const int dayNo = dayNumbers.value(dayID, 0);
    auto* period = new TPeriodTD(r.Get_Name(), position, r.Get_Load(), r.Get_Index(), r.Get_Number(), dayNo,
                                 r.Get_SiteMove(), r.Get_Quadruples(), r.Get_Triples(), r.Get_Doubles(),
                                 r.Get_FinishTime().trimmed(), r.Get_StartTime().trimmed(), r.Get_PeriodID(),
                                 r.Get_Code());
    if (dayNo == 0)
      slNotesAdd(QStringLiteral("Period \"%1\": its day %2 is not in the file; it takes day number 0.")
                     .arg(period->GetCode(), dayID));
    if (periods)
      periods->Add(period);
    else
      delete period;
  });
  if (periods) periods->SortList();
  return true;
}

// ---- year levels, roll classes, faculties, teachers, rooms -----------------------------------------------

bool TReadTDControl::ReadYearLevels() {
  TYearLevelTDList* list = YearLevelList();
  Empty(list);
  WalkRecords<TYearLevelMapper>([&](const IXMLYearLevels_YearLevel& r, int position) {
    if (list) list->Add(new TYearLevelTD(QString(), r.Get_Code(), r.Get_YearLevelID(), position));
  });
  return true;
}

bool TReadTDControl::ReadRollClasses() {
  TRollClassTDList* list = RollClassList();
  Empty(list);
  TGuidField yearLevels(YearLevelList());
  WalkRecords<TRollClassMapper>([&](const IXMLRollClasses_RollClass& r, int position) {
    const QString code = r.Get_Code();
    if (code.isEmpty() || !list) return;
    TYearLevelTD* yearLevel = yearLevels.Of(r, r.f_YearLevelID);
    if (!yearLevel)
      if (const QString yearLevelID = r.Get_YearLevelID(); !yearLevelID.isEmpty())
        NoteDangling(QStringLiteral("Roll class"), code, QStringLiteral("its year level"), yearLevelID);
    auto* rollClass = new TRollClassTD(r.Get_Name(), code, QString(), r.Get_RollClassID(), position);
    const TModule module = ProjectModule();
    if (module == TD || module == DOM || module == QV) rollClass->SetYearLevel(yearLevel);
    list->Add(rollClass);
  });
  return true;
}

bool TReadTDControl::ReadFacultyGroups() {
  TFacultyGroupTDList* list = FacultyGroupList();
  WalkRecords<TFacultyGroupMapper>([&](const IXMLFacultyGroups_FacultyGroup& r, int position) {
    if (list) list->Add(new TFacultyGroupTD(r.Get_Name(), position, r.Get_FacultyGroupID(), r.Get_Code()));
  });
  if (list) {
    list->OrderNoUpdate();
    list->UpdateFacultyLists();
  }
  return true;
}

bool TReadTDControl::ReadFaculties() {
  TFacultyTDList* list = FacultyList();
  WalkRecords<TFacultyMapper>([&](const IXMLFaculties_Faculty& r, int position) {
    const QString groupID = r.Get_FacultyGroupID();
    TFacultyGroupTD* group = ByGuid(FacultyGroupList(), groupID);
    if (!groupID.isEmpty() && !group)
      NoteDangling(QStringLiteral("Faculty"), r.Get_Code(), QStringLiteral("its faculty group"), groupID);
    auto* faculty = new TFacultyTD(r.Get_Name(), position, r.Get_LoadLimit(), r.Get_FacultyID(), QString(), r.Get_Code());
    faculty->fFacultyGroup = group;
    if (list)
      list->Add(faculty);
    else
      delete faculty;
  });
  if (TFacultyGroupTDList* groupList = FacultyGroupList()) groupList->UpdateFacultyLists();
  return true;
}

namespace {

TTeacherTD* TeacherFromRecord(const IXMLTeachers_Teacher& r, int position) {
  return new TTeacherTD(r.Get_LastName(), r.Get_FirstName(), r.Get_ConsecutivePeriods(), r.Get_PeriodsOff(), position,
                        r.Get_PeriodsUnavailable(), r.Get_DaysUnavailable(), r.Get_MaxYardDutyLoad(),
                        r.Get_ProposedLoad(), r.Get_SpareField1(), r.Get_SpareField2(), r.Get_SpareField3(),
                        r.Get_TeacherID(), r.Get_Email(), r.Get_Salutation(), r.Get_Code(), r.Get_MiddleName());
}

TRoomTD* RoomFromRecord(const IXMLRooms_Room& r, int position) {
  return new TRoomTD(r.Get_Name(), position, r.Get_Seats(), r.Get_SiteNo(), r.Get_RoomID(), r.Get_Notes(),
                     r.Get_Code());
}

}  // namespace

namespace {

// A teacher's name the next save writes otherwise than the file has it (line breaks and other control
// characters taken out, blanks at the ends trimmed, cut at its width): the note says what it writes. Codes and
// record names are noted by the entry filter itself.
void NoteWritten(const QString& teacher, const QString& what, const QString& inFile, const QString& held) {
  const QString written = XMLValue::CleanText(held);
  if (inFile == written) return;
  QString shown = inFile;
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  shown.replace(QLatin1Char('\n'), QLatin1String(" [line break] "));
  slNotesAdd(QStringLiteral("Teacher \"%1\": its %2 \"%3\" is read as \"%4\".").arg(teacher, what, shown, written));
}

}  // namespace

bool TReadTDControl::ReadTeachers() {
  TTeacherTDList* list = TeacherList();
  Empty(list);
  WalkRecords<TTeacherMapper>([&](const IXMLTeachers_Teacher& r, int position) {
    std::unique_ptr<TTeacherTD> teacher(TeacherFromRecord(r, position));
    const QString code = teacher->GetCode();
    NoteWritten(code, QStringLiteral("family name"), r.Get_LastName(), teacher->fFamilyName);
    NoteWritten(code, QStringLiteral("first name"), r.Get_FirstName(), teacher->fFirstName);
    NoteWritten(code, QStringLiteral("middle name"), r.Get_MiddleName(), teacher->fMiddleName);
    if (list) list->Add(teacher.release());
  });
  return true;
}

bool TReadTDControl::ReadTeachersDO() {
  TTeacherTDList* list = TeacherList();
  WalkRecords<TTeacherMapper>([&](const IXMLTeachers_Teacher& r, int position) {
    std::unique_ptr<TTeacherTD> teacher(new TTeacherDO(
        r.Get_LastName(), r.Get_FirstName(), r.Get_MiddleName(), r.Get_Code(), r.Get_Salutation(), r.Get_Email(),
        r.Get_TeacherID(), r.Get_SpareField1(), r.Get_SpareField2(), r.Get_SpareField3(), r.Get_ProposedLoad(),
        r.Get_ActualLoad(), r.Get_FinalLoad(), r.Get_MaxYardDutyLoad(), r.Get_DaysUnavailable(),
        r.Get_PeriodsUnavailable(), position, r.Get_PeriodsOff(), r.Get_ConsecutivePeriods()));
    if (!list || list->ContainsTeacher(teacher->GetCode())) return;
    list->AddTeacher(teacher.release());
  });
  return true;
}

bool TReadTDControl::ReadRooms() {
  TRoomTDList* list = RoomList();
  Empty(list);
  WalkRecords<TRoomMapper>([&](const IXMLRooms_Room& r, int position) {
    std::unique_ptr<TRoomTD> room(RoomFromRecord(r, position));
    if (list) list->Add(room.release());
  });
  return true;
}

bool TReadTDControl::ReadRoomsDO() {
  TRoomTDList* list = RoomList();
  WalkRecords<TRoomMapper>([&](const IXMLRooms_Room& r, int position) {
    if (list)
      list->Add(new TRoomDO(r.Get_Name(), position, r.Get_Seats(), r.Get_SiteNo(), r.Get_RoomID(), r.Get_Notes(),
                            r.Get_Code()));
  });
  return true;
}

bool TReadTDControl::ReadUnscheduledDuties() {
  TUnscheduledDutyTDList* list = UnscheduledDutyList();
  WalkRecords<TUnscheduledDutyMapper>([&](const IXMLUnscheduledDuties_UnscheduledDuty& r, int position) {
    TTeacherTD* teacher = ByGuid(TeacherList(), r, r.f_TeacherID);
    auto* duty = new TUnscheduledDutyTD(r.Get_Name(), r.Get_Code(), QString(), r.Get_UnscheduledDutyID(), r.Get_Load(),
                                        position);
    duty->SetTeacher(teacher);
    if (list)
      list->Add(duty);
    else
      delete duty;
  });
  return true;
}

bool TReadTDControl::ReadMeetings() {
  TMeetingTDList* list = MeetingList();
  WalkRecords<TMeetingMapper>([&](const IXMLMeetings_Meeting& r, int position) {
    auto* meeting = new TMeetingTD(r.Get_Name(), r.Get_Code(), r.Get_MeetingID(), r.Get_Load(), position + 1);
    if (list)
      list->Add(meeting);
    else
      delete meeting;
  });
  return true;
}

bool TReadTDControl::ReadMeetingTeachers() {
  // A meeting's teachers come as the walk keyed by teacher gives them: teachers in the order each first
  // appears, each teacher's records in document order.
  TGuidField meetings(MeetingList());
  TGuidField teachers(TeacherList());
  WalkRecords<TMeetingTeacherMapper>([&](const IXMLMeetingTeachers_MeetingTeacher& r, int) {
    TMeetingTD* meeting = meetings.Of(r, r.f_MeetingID);
    TTeacherTD* teacher = teachers.Of(r, r.f_TeacherID);
    if (meeting && teacher) meeting->AddTeacher(teacher);
  });
  return true;
}

bool TReadTDControl::ReadFacultyTeachers() {
  WalkRecords<TFacultyTeacherMapper>([](const IXMLFacultyTeachers_FacultyTeacher& r, int) {
    TTeacherTD* teacher = ByGuid(TeacherList(), r, r.f_TeacherID);
    TFacultyTD* faculty = ByGuid(FacultyList(), r, r.f_FacultyID);
    const int minimum = r.Get_LoadLimitMin(), maximum = r.Get_LoadLimitMax();
    if (teacher && faculty) faculty->AddTeacherAndLoadLimits(teacher, maximum, minimum);
  });
  return true;
}

// ---- class names, room usage records, class groups, classes, MRCGs -------------------------------------

bool TReadTDControl::ReadClasses() {
  TClassNameTDList* list = ClassNameList();
  Empty(list);
  WalkRecords<TClassMapper>([&](const IXMLClasses_Class& r, int position) {
    const QString code = r.Get_Code();
    if (code.isEmpty() || !list) return;
    list->Add(new TClassNameTD(r.Get_Name(), code, r.Get_SubjectName(), r.Get_SubjectCode(), r.Get_Suffix(),
                               r.Get_BOSClassCode1(), r.Get_BOSClassCode2(), r.Get_BOSClassCode3(), r.Get_ClassID(),
                               ByGuid(FacultyList(), r, r.f_FacultyID), position));
  });
  return true;
}

bool TReadTDControl::ReadRURs() {
  WalkRecords<TRURMapper>([](const IXMLRURs_RUR& r, int position) {
    if (RURTDList) RURTDList->Add(new TRURTD(r.Get_Name(), r.Get_Code(), r.Get_RURID(), position));
  });
  return true;
}

bool TReadTDControl::ReadRURRooms() {
  WalkRecords<TRURRoomMapper>([](const IXMLRURRooms_RURRoom& r, int) {
    TRURTD* rur = ByGuid(RURTDList, r, r.f_RURID);
    TRoomTD* room = ByGuid(RoomTDList, r, r.f_RoomID);
    if (rur) AddDistinct(rur->_ListRooms, room);
  });
  return true;
}

bool TReadTDControl::ReadRURReferences() {
  const auto& rurs = Mapper().GetRURMapper();
  WalkRecords<TRURReferenceMapper>([&](const IXMLRURReferences_RURReference& r, int) {
    const QString rurID = r.Get_RURID(), reference = r.Get_ReferenceID();
    const IXMLRURs_RUR record = rurs.Value(rurID);
    if (record.IsNull()) {
      NoteDangling(QStringLiteral("Room usage reference"), reference, QStringLiteral("its room usage record"), rurID);
      return;
    }
    TRURTD* rur = ByGuid(RURTDList, rurID);
    if (!rur) return;
    // The type names the kind looked in first; a record of both kinds is typed "S", so the other kind is
    // looked in too.
    TClassNameTD* className = ByGuid(ClassNameTDList, reference);
    TTeacherTD* teacher = ByGuid(TeacherTDList, reference);
    const bool classFirst = record.Get_RURType() == QLatin1String("S");
    if (classFirst ? className != nullptr : teacher == nullptr)
      AddDistinct(rur->_ListClassNames, className);
    else
      AddDistinct(rur->_ListTeachers, teacher);
  });
  return true;
}

namespace {

// A text field of one ASCII character, as ReadText gives it, without making a text: the characters' texts
// stand in a table of their own.
template <class R>
QString OneCharacterText(const R& record, typename R::TField fieldNo) {
  static const std::array<QChar, 128> characters = [] {
    std::array<QChar, 128> all;
    for (size_t i = 0; i < all.size(); ++i) all[i] = QChar(char16_t(i));
    return all;
  }();
  const TXMLField& field = R::kFields[fieldNo];
  std::string_view text;
  if (record.ReadAsciiText(field, &text) && text.size() == 1)
    return QString::fromRawData(&characters[size_t(uchar(text.front()))], 1);
  return record.ReadText(field);
}

}  // namespace

bool TReadTDControl::ReadClassGroups() {
  TClassGroupTDList* list = ClassGroupList();
  Empty(list);
  TGuidField rollClasses(RollClassList());
  WalkRecords<TClassGroupMapper>([&](const IXMLClassGroups_ClassGroup& r, int position) {
    TRollClassTD* rollClass = rollClasses.Of(r, r.f_RollClassID);
    if (!rollClass || !list) return;
    // The block letter only gives the block's number.
    list->Add(new TClassGroupTD(rollClass, position + 1, r.Get_ColourCode(), r.Get_Load(), r.Get_Quadruples(),
                                r.Get_Triples(), r.Get_Doubles(), r.Get_Periods(), 0, r.Get_ClassGroupID(),
                                OneCharacterText(r, r.f_RollClassBlock)));
  });
  return true;
}

bool TReadTDControl::ReadCourses() {
  TClassGroupTDList* list = ClassGroupList();
  TGuidField classGroups(list);
  TGuidField teachers(TeacherList());
  TGuidField rooms(RoomList());
  TGuidField faculties(FacultyList());
  TGuidField classNames(ClassNameList());
  WalkRecords<TCourseMapper>([&](const IXMLCourses_Course& r, int) {
    TClassGroupTD* classGroup = classGroups.Of(r, r.f_ClassGroupID);
    if (!classGroup) return;
    const int row = r.Get_Row(), site = r.Get_SiteNo();
    TTeacherTD* teacher = teachers.Of(r, r.f_TeacherID);
    TRoomTD* room = rooms.Of(r, r.f_RoomID);
    const QString id = r.Get_CourseID();
    TFacultyTD* faculty = faculties.Of(r, r.f_FacultyID);
    classGroup->AddClass(teacher, room, id, site, row, faculty, classNames.Of(r, r.f_ClassID));
  });
  if (list) {
    list->DeleteClassGroupsWithNoClasses();
    list->SortList();
  }
  return true;
}

bool TReadTDControl::ReadMRCGs() {
  TMRCGTDList* list = MRCGList();
  WalkRecords<TMRCGMapper>([&](const IXMLMRCGs_MRCG& r, int position) {
    if (list) list->Add(new TMRCGTD(r.Get_DefaultCode(), position, r.Get_MRCGID(), r.Get_Code(), r.Get_Name()));
  });
  return true;
}

// The members' share values are reset once for each MRCG, after its last member, not again at each member.
bool TReadTDControl::ReadMRCGClassGroups() {
  QSet<TMRCGTD*> added;
  WalkRecords<TMRCGClassGroupMapper>([&](const IXMLMRCGClassGroups_MRCGClassGroup& r, int) {
    TMRCGTD* mrcg = ByGuid(MRCGList(), r, r.f_MRCGID);
    TClassGroupTD* classGroup = ByGuid(ClassGroupList(), r, r.f_ClassGroupID);
    if (!mrcg || !classGroup || mrcg->ListClassGroups().Contains(classGroup)) return;
    classGroup->SetMRCG(mrcg, false);
    if (TGroupTD* group = classGroup->GetGroup()) group->SetMRCG(mrcg);
    mrcg->AddClassGroup(classGroup, false);
    added.insert(mrcg);
  });
  if (TMRCGTDList* list = MRCGList()) {
    for (TMRCGTD* mrcg : list->Records())
      if (added.contains(mrcg)) mrcg->ResetMembersShareValues();
    list->CodeUpdate();
  }
  return true;
}

// ---- yard duties -------------------------------------------------------------------------------------------

bool TReadTDControl::ReadYardDutyAreas() {
  TYardDutyAreaTDList* list = YardDutyAreaList();
  WalkRecords<TYardDutyAreaMapper>([&](const IXMLYardDutyAreas_YardDutyArea& r, int position) {
    if (list) list->Add(new TYardDutyAreaTD(r.Get_Name(), r.Get_Code(), r.Get_YardDutyAreaID(), r.Get_Site(), position));
  });
  return true;
}

bool TReadTDControl::ReadYardDutySessions() {
  TYardDutySessionTDList* list = YardDutySessionList();
  WalkRecords<TYardDutySessionMapper>([&](const IXMLYardDutySessions_YardDutySession& r, int position) {
    TPeriodTD* period = ByGuid(PeriodList(), r, r.f_PeriodID);
    const int sessionNo = r.Get_SessionNo();
    const bool precedes = r.Get_Precedes();
    if (!period || !list) return;
    list->Add(new TYardDutySessionTD(period, precedes, quint8(std::clamp(sessionNo, 0, 255)), position,
                                     r.Get_YardDutySessionID(), r.Get_Code(), r.Get_Name()));
  });
  return true;
}

bool TReadTDControl::ReadYardDuties() {
  TYardDutyTDList* list = YardDutyList();
  WalkRecords<TYardDutyMapper>([&](const IXMLYardDuties_YardDuty& r, int) {
    TYardDutySessionTD* session = ByGuid(YardDutySessionList(), r, r.f_YardDutySessionID);
    TYardDutyAreaTD* area = ByGuid(YardDutyAreaList(), r, r.f_YardDutyAreaID);
    const int load = r.Get_Load();
    if (!session || !area || !list) return;
    auto* duty = new TYardDutyTD(session, area, load, r.Get_YardDutyID());
    duty->fTeacher = ByGuid(TeacherList(), r, r.f_TeacherID);
    list->Add(duty);
  });
  if (ProjectModule() == TD) {
    if (TYardDutySessionTDList* sessions = YardDutySessionList()) sessions->RemoveUnusedYardDutySessions();
    if (list) list->SortList();
  }
  return true;
}

// ---- unavailable periods ---------------------------------------------------------------------------------

bool TReadTDControl::ReadGroupUnavailables() {
  WalkRecords<TGroupPeriodUnavailableMapper>([](const IXMLGroupPeriodUnavailables_GroupPeriodUnavailable& r,
                                                           int) {
    TGroupTD* group = ByGuid(GroupList(), r, r.f_ClassGroupID);
    if (group) group->ListPeriodsUnavailableAdd(ByGuid(PeriodList(), r, r.f_PeriodID), r.Get_Reason());
  });
  if (TGroupTDList* groups = GroupList()) groups->SortListPeriodsUnavailable();
  return true;
}

bool TReadTDControl::ReadMeetingUnavailables() {
  WalkRecords<TMeetingUnavailableMapper>([](const IXMLMeetingUnavailables_MeetingUnavailable& r, int) {
    TPeriodTD* period = ByGuid(PeriodList(), r, r.f_PeriodID);
    TMeetingTD* meeting = ByGuid(MeetingList(), r, r.f_MeetingID);
    if (!period || !meeting) return;
    for (const TPeriodUnavailableTD* u : meeting->_ListPeriodsUnavailable)
      if (u->fPeriod == period) return;
    meeting->_ListPeriodsUnavailable.Add(new TPeriodUnavailableTD(period, false, r.Get_Reason()));
  });
  return true;
}

bool TReadTDControl::ReadTeacherUnavailables() {
  WalkRecords<TTeacherUnavailableMapper>([](const IXMLTeacherUnavailables_TeacherUnavailable& r, int) {
    const bool available = r.Get_Unavailable();
    TTeacherTD* teacher = ByGuid(TeacherList(), r, r.f_TeacherID);
    if (teacher) teacher->ListPeriodsUnavailableAdd(ByGuid(PeriodList(), r, r.f_PeriodID), r.Get_Reason(), !available);
  });
  return true;
}

bool TReadTDControl::ReadRoomUnavailables() {
  WalkRecords<TRoomUnavailableMapper>([](const IXMLRoomUnavailables_RoomUnavailable& r, int) {
    TRoomTD* room = ByGuid(RoomList(), r, r.f_RoomID);
    if (room) room->ListPeriodsUnavailableAdd(ByGuid(PeriodList(), r, r.f_PeriodID), r.Get_Reason());
  });
  return true;
}

bool TReadTDControl::ReadTeacherYardDutyUnavailables() {
  using TRecord = IXMLTeacherYardDutyUnavailables_TeacherYardDutyUnavailable;
  WalkRecords<TTeacherYardDutyUnavailableMapper>([](const TRecord& r, int) {
    const QString sessionID = r.Get_YardDutySessionID(), teacherID = r.Get_TeacherID();
    const bool notAtSchool = r.Get_Unavailable();
    TYardDutySessionTD* session = ByGuid(YardDutySessionList(), sessionID);
    TTeacherTD* teacher = ByGuid(TeacherList(), teacherID);
    if (session && teacher)
      teacher->_ListYardDutySessionsUnavailable.Add(new TYardDutySessionUnavailableTD(session, notAtSchool));
  });
  return true;
}

bool TReadTDControl::ReadYardDutyAreaUnavailables() {
  WalkRecords<TYardDutyAreaUnavailableMapper>([](const IXMLYardDutyAreaUnavailables_YardDutyAreaUnavailable& r, int) {
    TTeacherTD* teacher = ByGuid(TeacherList(), r, r.f_TeacherID);
    TYardDutyAreaTD* area = ByGuid(YardDutyAreaList(), r, r.f_YardDutyAreaID);
    if (teacher && area) teacher->_ListUnavailableYardDutyAreas.Add(area);
  });
  return true;
}

// ---- allocations and edits -------------------------------------------------------------------------------

bool TReadTDControl::ReadAllocations() {
  TGuidField classGroups(ClassGroupList());
  TGuidField periods(PeriodList());
  const int periodCount = PeriodList() ? PeriodList()->Count() : 0;
  // Where the groups have no allocations yet and no two periods are equal, a group's allocations are told
  // apart by their periods alone.
  bool distinct = PeriodList() && PeriodList()->NoTwoEqual();
  // The lists' notices of the adds are given after the walk (or on a throw), each run of one group's at once.
  struct TAdds {
    std::vector<std::pair<TGroupTD*, int>> runs;
    bool given = false;
    void Give() {
      if (!given) TGroupTD::NoticePeriodsAllocatedAdded(runs);
      given = true;
    }
    ~TAdds() { Give(); }
  } adds;
  if (const TGroupTDList* groups = GroupList()) {
    for (const TGroupTD* group : groups->Records()) distinct = distinct && group->_ListPeriodsAllocated.IsEmpty();
    adds.runs.reserve(size_t(groups->Count()));
  }
  WalkRecords<TAllocationMapper>([&](const IXMLAllocations_Allocation& r, int) {
    const bool manual = r.Get_Manual();
    TClassGroupTD* classGroup = classGroups.Of(r, r.f_ClassGroupID);
    TGroupTD* group = classGroup ? classGroup->GetGroup() : nullptr;
    if (!group) return;
    if (adds.runs.empty() || adds.runs.back().first != group) adds.runs.emplace_back(group, 0);
    // A group is mostly allocated its class group's periods, each period once: room for them at the first.
    if (group->_ListPeriodsAllocated.IsEmpty())
      group->_ListPeriodsAllocated.Raw().reserve(std::clamp(classGroup->fPeriods, 1, std::max(periodCount, 1)));
    adds.runs.back().second +=
        group->ListPeriodsAllocatedAddUnnoticed(periods.Of(r, r.f_PeriodID), manual, r.Get_AllocationID(), distinct);
  });
  adds.Give();
  if (TGroupTDList* groups = GroupList()) groups->SortListPeriodsAllocated();
  return true;
}

bool TReadTDControl::ReadPreAllocations() {
  TGuidField periods(PeriodList());
  TGuidField groups(GroupList());
  WalkRecords<TBlockingAllocationMapper>([&](const IXMLBlockingAllocations_BlockingAllocation& r, int) {
    const bool manual = r.Get_Manual();
    TPeriodTD* period = periods.Of(r, r.f_PeriodID);
    TGroupTD* group = groups.Of(r, r.f_ClassGroupID);
    if (period && group && group->_ListBlockPeriodsAllocated)
      group->_ListBlockPeriodsAllocated->Add(new TPeriodAllocatedTD(period, r.Get_BlockingAllocationID(), manual));
  });
  return true;
}

bool TReadTDControl::ReadMeetingAllocations() {
  using R = IXMLMeetingAllocations_MeetingAllocation;
  TGuidField meetings(MeetingList());
  TGuidField periods(PeriodList());
  const auto allocate = [&](const R& r) {
    const bool manual = r.Get_Manual();
    TMeetingTD* meeting = meetings.Of(r, r.f_MeetingID);
    if (!meeting) return;
    meeting->SetPeriod(periods.Of(r, r.f_PeriodID));
    meeting->fManualAllocation = manual;
  };
  WalkRecords<TMeetingAllocationMapper>([&](const R& r, int) { allocate(r); });
  return true;
}

bool TReadTDControl::ReadMeetingPreAllocations() {
  WalkRecords<TMeetingPreallocationMapper>([](const IXMLMeetingPreallocations_MeetingPreallocation& r, int) {
    const int column = r.Get_ColumnNo();
    if (TMeetingTD* meeting = ByGuid(MeetingList(), r, r.f_MeetingID)) meeting->fColPeriod = PeriodTDObj(column);
  });
  return true;
}

namespace {

// The records of one list by the codes a walk names, each code looked up once: for a walk that adds to no
// list it looks in.
template <class T>
class TCodesOfWalk {
public:
  explicit TCodesOfWalk(const TNameListOf<T>* list) : fList(list) {}
  T* Of(const QString& code) {
    const auto found = fFound.constFind(code);
    if (found != fFound.constEnd()) return *found;
    T* record = ByCode(fList, code);
    fFound.insert(code, record);
    return record;
  }

private:
  const TNameListOf<T>* fList;
  QHash<QString, T*> fFound;
};

// A one-letter text field's letter where it is ASCII; 0 for any other text.
template <class R>
char Letter(const R& r, typename R::TField fieldNo) {
  std::string_view text;
  if (r.ReadAsciiText(R::kFields[fieldNo], &text)) return text.size() == 1 ? text[0] : '\0';
  const QString wide = r.ReadText(R::kFields[fieldNo]);
  return wide.size() == 1 && wide.front().unicode() < 0x80 ? char(wide.front().unicode()) : '\0';
}

}  // namespace

bool TReadTDControl::ReadTimetableEdits(bool includeBlanks) {
  using R = IXMLTimetableEdits_TimetableEdit;
  TGuidField periods(PeriodList());
  TGuidField classGroups(ClassGroupList());
  TCodesOfWalk teachers(TeacherList());
  TCodesOfWalk classNames(ClassNameList());
  TCodesOfWalk rooms(RoomList());
  // An edit the model cannot hold is noted: the next save leaves it out.
  const auto notKept = [](const R& r, const QString& why) {
    slNotesAdd(QStringLiteral("Timetable edit \"%1\": %2; it is not kept.").arg(r.Get_TimetableEditID(), why));
  };
  WalkRecords<TTimetableEditMapper>([&](const R& r, int) {
    TPeriodTD* period = periods.Of(r, r.f_PeriodID);
    TClassGroupTD* classGroup = classGroups.Of(r, r.f_ClassGroupID);
    TGroupTD* group = classGroup ? classGroup->GetGroup() : nullptr;
    if (!group || !period) return;  // refused or noted by the reference check
    if (!group->IfPeriodAllocated(period)) {
      notKept(r, QStringLiteral("its period %1 is not allocated to class group %2")
                     .arg(period->GetCode(), classGroup->RollClassCodeAndBlock()));
      return;
    }
    const int row = r.Get_Row();
    if (row < 1 || row > classGroup->ListClasses().Count()) {
      notKept(r, QStringLiteral("its row \"%1\" is not a row of class group %2 (1 to %3)")
                     .arg(r.ReadText(R::kFields[R::f_Row]), classGroup->RollClassCodeAndBlock())
                     .arg(classGroup->ListClasses().Count()));
      return;
    }
    TClassTD* theClass = classGroup->ListClasses().Items(row - 1);
    const char type = Letter(r, r.f_Type_);
    if (type != 'T' && type != 'S' && type != 'C' && type != 'R' && type != 'A') {
      notKept(r, QStringLiteral("its type \"%1\" is not a type of edit (T, S, C, R or A)").arg(r.Get_Type_()));
      return;
    }
    const QString code = r.Get_ItemCode();
    const QString guid = r.Get_TimetableEditID();
    if (type == 'T') {
      TTeacherTD* teacher = !code.isEmpty() ? teachers.Of(code) : includeBlanks ? TchrBlank : nullptr;
      theClass->ListClassTeacherEditsAdd(period, teacher, guid);
    } else if (type == 'S' || type == 'C') {
      TClassNameTD* className = !code.isEmpty() ? classNames.Of(code) : includeBlanks ? ClssNmBlank : nullptr;
      theClass->ListClassNameEditsAdd(period, className, guid);
    } else if (type == 'R' || type == 'A') {
      TRoomTD* room = !code.isEmpty() ? rooms.Of(code) : includeBlanks ? RmBlank : nullptr;
      theClass->ListClassRoomEditsAdd(period, room, type == 'A', guid, code);
    }
  });
  return true;
}

// ---- bands, same-teacher sets and adjacent allocations -------------------------------------------------

namespace {

// A field of a record met on a walk, kept for a later step: one that cannot be read fails where the
// step uses it, as a read of the record itself would.
template <class V>
class TKept {
public:
  TKept() = default;
  template <class Read>
  explicit TKept(Read read) {
    try {
      fValue = read();
    } catch (const EXMLError&) {
      fError = std::current_exception();
    }
  }
  const V& Value() const {
    if (fError) std::rethrow_exception(fError);
    return fValue;
  }
  bool Failed() const { return bool(fError); }

private:
  V fValue{};
  std::exception_ptr fError;
};

class TKeptText : public TKept<QString> {
public:
  TKeptText() = default;
  template <class R>
  TKeptText(const R& record, typename R::TField field)
      : TKept<QString>([&] { return record.ReadText(R::kFields[field]); }) {}
  explicit TKeptText(const QString& text) : TKept<QString>([&] { return text; }) {}
  const QString& Text() const { return Value(); }
};

// A band record as the bands are placed from it: its key (its BandID), and its fields kept as TKeptText
// keeps texts.
struct TBandRecord {
  QString key;
  TKeptText classGroupID;
  TKept<int> bandNo, setNo;
};

// The band records, keys in the order of their first record and each key's records in document order.
std::vector<TBandRecord> BandRecords() {
  std::vector<TBandRecord> records;
  WalkRecords<TBandMapper>([&](const IXMLBands_Band& r, int) {
    TBandRecord& record = records.emplace_back();
    record.key = r.Get_BandID();  // read as its family was filed or walked by it, so it reads
    record.classGroupID = TKeptText(r, r.f_ClassGroupID);
    record.bandNo = TKept<int>([&] { return r.Get_BandNo(); });
    record.setNo = TKept<int>([&] { return r.Get_SetNo(); });
  });
  return records;
}

}  // namespace

bool TReadTDControl::ReadBands() {
  TBandTDList* bands = BandList();
  if (!bands) return true;
  const std::vector<TBandRecord> records = BandRecords();
  if (records.empty()) {
    // the class groups and roll classes are not walked for nothing
    bands->SortBandSetListClassGroups();
    return true;
  }
  // The class groups the bands name; all of them where a band's class group cannot be read, so that the
  // error comes where it always has.
  QSet<QString> named;
  bool all = false;
  for (const TBandRecord& r : records) {
    if (r.classGroupID.Failed()) {
      all = true;
      break;
    }
    named.insert(r.classGroupID.Text());
  }
  // Those class groups' roll classes and blocks, and their roll classes' codes, by GUID as their indexes
  // would give them, read in one walk each without filing the two families.
  QHash<QString, std::pair<TKeptText, TKeptText>> classGroups;
  QSet<QString> namedRollClasses;
  WalkRecords<TClassGroupMapper>([&](const IXMLClassGroups_ClassGroup& r, int) {
    const QString id = r.Get_ClassGroupID();
    if (!all && !named.contains(id)) return;
    const TKeptText rollClass(r, r.f_RollClassID);
    if (rollClass.Failed())
      all = true;
    else
      namedRollClasses.insert(rollClass.Text());
    classGroups.insert(id, {rollClass, TKeptText(r, r.f_RollClassBlock)});
  });
  QHash<QString, TKeptText> rollClasses;
  WalkRecords<TRollClassMapper>([&](const IXMLRollClasses_RollClass& r, int) {
    const QString id = r.Get_RollClassID();
    if (all || namedRollClasses.contains(id)) rollClasses.insert(id, TKeptText(r, r.f_Code));
  });
  // The code a band's roll class is placed by: the stored roll class's, else the file's in stored form.
  const auto placedCode = [](const QString& rollClassID, const QString& fileCode) {
    const TRollClassTD* stored = ByGuid(RollClassList(), rollClassID);
    return stored ? stored->GetCode() : TBaseName::StoredCode(fileCode);
  };
  QSet<QString> placed;  // roll-class code and block of every class group placed so far
  // The class groups by roll-class code and block, the first in list order winning, as
  // ClassGroupObjFromRollClassCodeAndBlock finds them; no class group comes or goes here. A class group's
  // block is one letter: by it, without making its text.
  using TPlacement = std::pair<QString, char16_t>;
  QHash<TPlacement, TClassGroupTD*> byPlacement;
  if (const TClassGroupTDList* list = ClassGroupList()) {
    byPlacement.reserve(list->Count());
    for (TClassGroupTD* group : list->Records()) {
      const TPlacement placement{TBaseName::CodeOf(group->fRollClass), LetterFromNumber(group->fBlockNo).unicode()};
      if (!byPlacement.contains(placement)) byPlacement.insert(placement, group);
    }
  }
  const auto placedGroup = [&](const QString& code, const QString& block) {
    return block.size() == 1 ? byPlacement.value({code, block.front().unicode()}) : nullptr;
  };
  int lastBandNo = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    const TBandRecord& r = records[i];
    const QString& key = r.key;
    if (i == 0 || key != records[i - 1].key) lastBandNo = 0;
    const QString& classGroupID = r.classGroupID.Text();
    const auto classGroup = classGroups.constFind(classGroupID);
    if (classGroup == classGroups.cend()) {
      NoteDangling(QStringLiteral("Band"), key, QStringLiteral("its class group"), classGroupID);
      continue;
    }
    const QString rollClassID = classGroup->first.Text();
    const auto rollClass = rollClasses.constFind(rollClassID);
    if (rollClass == rollClasses.cend()) {
      NoteDangling(QStringLiteral("Band"), key, QStringLiteral("the roll class of its class group"), rollClassID);
      continue;
    }
    const QString code = placedCode(rollClassID, rollClass->Text());
    const QString block = classGroup->second.Text();
    const QString placement = code + QLatin1Char(' ') + block;
    if (placed.contains(placement)) continue;
    const int bandNo = r.bandNo.Value();
    if (bandNo != lastBandNo) {
      bands->Add(new TBandTD(QString::number(bandNo), key, bandNo));
      lastBandNo = bandNo;
    }
    const int setNo = r.setNo.Value();
    if (!code.isEmpty() && !block.isEmpty()) bands->AddBandSet(bandNo, setNo, placedGroup(code, block));
    placed.insert(placement);
  }
  bands->SortBandSetListClassGroups();
  return true;
}

bool TReadTDControl::ReadSameTeachers() {
  TSameTeacherTDList* list = SameTeacherTDList;
  if (!list) return true;
  const TClassesByGuid classes;
  TSameTeacherTD* set = nullptr;
  QString current;
  int setNo = 0;
  WalkRecords<TSameTeacherMapper>([&](const IXMLSameTeachers_SameTeacher& r, int) {
    const QString id = r.Get_SameTeacherID();
    if (!set || id != current) {
      current = id;
      ++setNo;
      const QString number = QString::number(setNo);
      set = new TSameTeacherTD(number, number, id, setNo, ByGuid(FacultyTDList, r, r.f_FacultyID));
      list->Add(set);
    }
    if (TClassTD* c = classes.Of(r, r.f_CourseID)) set->_ListClasses.Add(c);
  });
  list->TeacherListUpdate();
  return true;
}

bool TReadTDControl::ReadAdjacentAllocations() {
  TAdjacentAllocationTDList* list = AdjacentAllocationTDList;
  if (!list) return true;
  // The rules' groups by the rules' IDs, each ID's in document order; a group's class group is read only
  // where a rule of its ID is read, so one that cannot be read fails there and nowhere else.
  QHash<QString, std::vector<TKept<TGroupTD*>>> groupsByID;
  WalkRecords<TAdjacentAllocationGroupMapper>([&](const IXMLAdjacentAllocationGroups_AdjacentAllocationGroup& g, int) {
    groupsByID[g.Get_AdjacentAllocationID()].emplace_back([&]() -> TGroupTD* {
      TClassGroupTD* classGroup = ByGuid(ClassGroupTDList, g, g.f_GroupID);
      return classGroup ? classGroup->GetGroup() : nullptr;
    });
  });
  WalkRecords<TAdjacentAllocationMapper>([&](const IXMLAdjacentAllocations_AdjacentAllocation& r, int position) {
    const QString id = r.Get_AdjacentAllocationID();
    auto* rule = new TAdjacentAllocationTD(r.Get_Name(), QString(), id, r.Get_Doubles(), r.Get_Triples(),
                                           r.Get_Quadruples(), r.Get_TwoPeriods(), r.Get_ThreePeriods(),
                                           r.Get_FourPeriods(), r.Get_MoreFourPeriods(), position, r.Get_CanExceed());
    list->Add(rule);
    if (const auto found = groupsByID.constFind(id); found != groupsByID.cend())
      for (const TKept<TGroupTD*>& group : *found)
        if (group.Value()) rule->_ListGroups.Add(group.Value());
  });
  return true;
}

// ---- linked files and students -------------------------------------------------------------------------

bool TReadTDControl::ReadCompareFiles() {
  TTeacherFileTDList* list = TeacherFileTDList;
  if (!list) return true;
  WalkRecords<TCompareFileMapper>([&](const IXMLComparisonFiles_ComparisonFile& r, int position) {
    list->Add(new TTeacherFileTD(r.Get_FileName(), QString(), r.Get_ComparisonFileID(), r.Get_Weight(), position + 1));
  });
  list->OrderNoUpdate();
  return true;
}

bool TReadTDControl::ReadStudentFiles(bool) {
  TStudentFileTDList* list = StudentFileTDList;
  if (!list) return true;
  WalkRecords<TStudentFileMapper>([&](const IXMLStudentFiles_StudentFile& r, int position) {
    list->Add(new TStudentFileTD(r.Get_FileName(), QString(), r.Get_Lines(), r.Get_StudentFileID(), position));
  });
  return true;
}

namespace {

// The name of a student's set as the record gives it: its bytes where they are ASCII, its text otherwise.
struct TSetName {
  std::string_view ascii;
  QString text;
  bool isAscii = false;
  template <class R>
  void Read(const R& r, typename R::TField fieldNo) {
    isAscii = r.ReadAsciiText(R::kFields[fieldNo], &ascii);
    if (!isAscii) text = r.ReadText(R::kFields[fieldNo]);
  }
  // The set of the name, added to the set type's list where absent.
  TStudentSet* Set(TSetType type) const {
    if (isAscii ? ascii.empty() : text.isEmpty()) return nullptr;  // names no set, in any list
    TStudentSetList* list = SetList(type);
    if (!list) return nullptr;
    return isAscii ? list->AddSetLatin1(QLatin1StringView(ascii.data(), qsizetype(ascii.size()))) : list->AddSet(text);
  }
};

}  // namespace

bool TReadTDControl::ReadStudents() {
  using R = IXMLStudents_Student;
  TStudentTDList* list = StudentList();
  if (!list) return true;
  static constexpr R::TField kSetFields[8] = {R::f_RollClass, R::f_YearLevel,   R::f_House,       R::f_HomeGroup,
                                              R::f_WCSet,     R::f_SpareField1, R::f_SpareField2, R::f_SpareField3};
  WalkRecords<TStudentMapper>([&](const R& r, int) {
    const QString family = r.Get_FamilyName(), first = r.Get_FirstName(), preferred = r.Get_PreferredName(),
                  middle = r.Get_MiddleName(), code = r.Get_Code(), bosCode = r.Get_BOSCode(),
                  gender = OneCharacterText(r, R::f_Gender), email = r.Get_Email(), guid = r.Get_StudentID();
    TSetName names[8];
    for (int i = 0; i < 8; ++i) names[i].Read(r, kSetFields[i]);
    // The sets are found once every field is read, as a record that fails to read adds none.
    TStudentTT::TSets sets;
    for (int i = 0; i < 8; ++i) sets[size_t(i)] = names[i].Set(TSetType(stRollClass + i));
    list->Add(new TStudentTD(family, first, preferred, middle, code, bosCode, gender, sets, email, guid, 0));
  });
  list->OrderNoUpdate();
  return true;
}

namespace {

// A lesson's type; the one-letter types without a text made for each lesson.
QString LessonType(const IXMLStudentLessons_StudentLesson& r) {
  using R = IXMLStudentLessons_StudentLesson;
  const std::string_view type = r.ReadTextBytes(R::kFields[R::f_LessonType]);
  if (type.size() <= 1) {
    switch (type.empty() ? '\0' : type[0]) {
      case '\0': return QString();
      case 'B': return QStringLiteral("B");
      case 'C': return QStringLiteral("C");
      case 'E': return QStringLiteral("E");
      case 'O': return QStringLiteral("O");
      case 'S': return QStringLiteral("S");
      default: break;
    }
  }
  return XMLBinding::TextOfBytes(type);
}

// The classes a lesson names, each in turn: by its class GUID, or in the code form every class of its
// roll-class and class-name codes.
template <class F>
void ForEachClassOfLesson(const IXMLStudentLessons_StudentLesson& r, bool byCodes, const TClassesByGuid& classes,
                          F visit) {
  if (byCodes) {
    const QString rollClass = r.Get_RollClassCode(), className = r.Get_ClassCode();
    if (rollClass.isEmpty() || className.isEmpty()) return;
    const QList<TClassTD*> classes = ClassListFromRollClassCodeAndClassNameCodeValue(
                                         TBaseName::StoredCode(rollClass) + QLatin1Char(' ') +
                                         TBaseName::StoredCode(className))
                                         .Copy();
    for (TClassTD* c : classes) visit(c);
  } else if (TClassTD* c = classes.Of(r, r.f_CourseID)) {
    visit(c);
  }
}

// Whether a text field reads as "", seen in place.
template <class R>
bool IsEmptyText(const R& r, typename R::TField fieldNo) {
  return r.ReadTextBytes(R::kFields[fieldNo]).empty();
}

// Every lesson in the order of its student's filing, with whether the records of its student name their
// classes by codes: so when the student's first record has no class GUID (and, with requireCodes, has both
// codes); and whether it names the student of the lesson before. The lessons are read in place, without
// filing the family.
template <class F>
void ForEachLessonKey(bool requireCodes, F visit) {
  using R = IXMLStudentLessons_StudentLesson;
  std::string_view key;  // the student of the records before, read in place (the document's bytes)
  bool started = false, byCodes = false;
  WalkRecords<TStudentLessonMapper>([&](const R& r, int) {
    const std::string_view id = r.ReadTextBytes(R::kFields[R::f_StudentID]);
    const bool same = started && XMLBinding::SameTextOfBytes(key, id);
    started = true;
    key = id;
    if (!same)
      byCodes = IsEmptyText(r, R::f_CourseID) &&
                (!requireCodes || (!IsEmptyText(r, R::f_RollClassCode) && !IsEmptyText(r, R::f_ClassCode)));
    visit(r, byCodes, same);
  });
}

}  // namespace

bool TReadTDControl::ReadStudentLessons(bool allTypes) {
  TStudentTDList* students = StudentList();
  if (!students) return true;
  const TBandTDList* bands = BandList();
  const TClassesByGuid classes;
  TStudentTD* student = nullptr;  // of the lessons of one student, looked up at the first read
  bool found = false;
  ForEachLessonKey(true, [&](const IXMLStudentLessons_StudentLesson& r, bool byCodes, bool sameStudent) {
    found = found && sameStudent;
    const QString type = LessonType(r);
    if (type.isEmpty()) return;
    if (!allTypes && (type == QLatin1String("O") || type == QLatin1String("C"))) return;
    if (!found) {
      student = ByGuid(students, r, r.f_StudentID);
      // Read from the file's own copy of the students, the lessons name a student of the file; read after
      // the linked files, those of students the files no longer hold go, as the files say.
      if (!student && allTypes)
        slNotesAdd(QStringLiteral("Student lessons of student %1: the student is not in the file; they are not kept.")
                       .arg(r.Get_StudentID()));
    }
    found = true;
    if (!student) return;
    const char16_t first = type.front().unicode();
    const bool lettered = first == u'B' || first == u'C' || first == u'E' || first == u'O' || first == u'S';
    ForEachClassOfLesson(r, byCodes, classes, [&](TClassTD* c) {
      if (lettered) {
        student->AddClass(c, type);
        return;
      }
      const int bandNo = type.toInt();  // a band number; 0 when not a number
      if (!bands || bands->IsEmpty() || bandNo < 1 || bandNo > bands->Count()) return;
      student->AddClass(c, c->IfSingleClassGroup() ? QStringLiteral("B") : QStringLiteral("S"));
    });
  });
  return true;
}

bool TReadTDControl::ReadStudentLessonsSO() {
  if (!StudentSOList) return true;
  StudentSOList->ClearTTClasses();
  const auto& optionsStudents = SODataModelMapper().GetStudentMapper();
  const TClassesByGuid classes;
  ForEachLessonKey(false, [&](const IXMLStudentLessons_StudentLesson& r, bool byCodes, bool) {
    const QString type = LessonType(r);
    if (type == QLatin1String("O")) return;
    const QString studentID = r.Get_StudentID();
    if (!optionsStudents.ContainsKey(studentID)) return;
    auto* student = static_cast<TStudentSO*>(StudentSOList->ObjectFromGuid(studentID));
    if (!student) return;
    ForEachClassOfLesson(r, byCodes, classes, [&](TClassTD* c) { student->AddClassTT(c, type); });
  });
  return true;
}

bool TReadTDControl::ReadStudentLessonsOType() {
  TStudentTDList* students = StudentList();
  if (!students) return true;
  const TClassesByGuid classes;
  ForEachLessonKey(false, [&](const IXMLStudentLessons_StudentLesson& r, bool byCodes, bool) {
    if (LessonType(r) != QLatin1String("O")) return;
    TStudentTD* student = ByGuid(students, r, r.f_StudentID);
    if (!student) return;
    ForEachClassOfLesson(r, byCodes, classes, [&](TClassTD* c) { student->AddClass(c, QStringLiteral("O")); });
  });
  return true;
}

bool TReadTDControl::ReadTimetables() {
  if (!TTableSOList) return true;
  TTableSOList->Clear();
  WalkRecords<TTimetableMapper>([&](const IXMLTimetables_Timetable& r, int) {
    TPeriodTD* period = ByGuid(PeriodList(), r, r.f_PeriodID);
    TClassNameTD* className = ByGuid(ClassNameList(), r, r.f_ClassID);
    if (!period || !className) return;
    TTableSOList->Add(new TTTableSO(className, ByGuid(RollClassList(), r, r.f_RollClassID), period->GetDay(), period,
                                    ByGuid(TeacherList(), r, r.f_TeacherID), ByGuid(RoomList(), r, r.f_RoomID)));
  });
  // The allocations themselves are not read here; without entries, whether there are any tells a timetable
  // never saved by the timetable module from one with nothing allocated.
  if (TTableSOList->IsEmpty())
    WalkRecords<TAllocationMapper>([](const IXMLAllocations_Allocation&, int) { TTableSOList->fLinkedAllocations = true; });
  return true;
}

bool TReadTDControl::ReadPublishedTimetables() {
  TPublishedTimetableList* history = PublishedTimetablesList();
  history->Clear();
  WalkRecords<TPublishedTimetablesMapper>([&](const IXMLPublishedTimetables_PublishedTimetable& r, int) {
    TPublishedTimetable* entry = history->Add();
    entry->fTimetableName = r.Get_TimetableName();
    entry->fArchiveName = r.Get_ArchiveName();
    entry->fFolder = r.Get_Folder();
    entry->fQVFolder = r.Get_QVFolder();
    entry->SetPublishDate(Serial(r.Get_PublishDate()));
    entry->SetStartDate(Serial(r.Get_StartDate()));
    entry->fComments = r.Get_Comments();
    entry->fDeleted = r.Get_Deleted();
    entry->fPublishedTimetableGroup = r.Get_PublishedTimetableGroup();
  });
  return true;
}

// ---- refresh after an outside program -----------------------------------------------------------------

namespace {

// Records of the file update their namesakes by GUID or are added with the running counter as order
// number; records the file no longer holds are removed with everything that refers to them.
template <class T, class M, class Key, class Make, class Update>
void RefreshList(TNameListOf<T>* list, const M& family, int& counter, Key key, Make make, Update update,
                 void (*remove)(T*)) {
  if (!list) return;
  QHash<QString, T*> byGuid;
  for (T* record : list->Records()) byGuid.insert(TBase::GuidOf(record), record);
  QSet<QString> inFile;
  WalkSimple(family, [&](const auto& r, int) {
    ++counter;
    inFile.insert(key(r));
    if (T* found = byGuid.value(key(r)))
      update(found, r);
    else
      list->Add(make(r, counter));
  });
  QList<T*> gone;
  for (T* record : list->Records())
    if (!inFile.contains(TBase::GuidOf(record))) gone << record;
  for (T* record : gone) remove(record);
}

}  // namespace

bool TReadTDControl::RefreshTeachersAndRooms(const QString& filePath) {
  TIndexScope scope;
  try {
    NewTDDataModelMapper().Open(filePath, false);
    int counter = 0;
    RefreshList(
        TeacherList(), Mapper().GetTeacherMapper(), counter,
        [](const IXMLTeachers_Teacher& r) { return r.Get_TeacherID(); }, TeacherFromRecord,
        [](TTeacherTD* t, const IXMLTeachers_Teacher& r) {
          t->SetFamilyName(r.Get_LastName());
          t->SetFirstName(r.Get_FirstName());
        },
        DeleteTeacherObjFromLists);
    RefreshList(
        RoomList(), Mapper().GetRoomMapper(), counter, [](const IXMLRooms_Room& r) { return r.Get_RoomID(); },
        RoomFromRecord,
        [](TRoomTD* room, const IXMLRooms_Room& r) {
          room->SetCode(r.Get_Code());
          room->SetName(r.Get_Name());
        },
        DeleteRoomObjFromLists);
    return true;
  } catch (const std::exception& failure) {
    ShowOpeningFailure(failure, filePath);
    return false;
  } catch (...) {
    ShowInfo(QString::fromLatin1(kTDOpenError) + filePath);
    return false;
  }
}

// ---- students and lines of a linked options file ---------------------------------------------------------

void TReadTDControl::RefreshStudent(TStudentTD* st, const OptionsXML::IXMLStudents_Student& r, const QString& fileName) {
  st->SetFirstName(r.Get_FirstName());
  st->SetPreferredName(r.Get_PreferredName());
  st->SetMiddleName(r.Get_MiddleName());
  st->SetFamilyName(r.Get_LastName());
  st->SetCode(r.Get_StudentCode());
  st->SetBOSCode(r.Get_BOSCode());
  const QString sets[8] = {r.Get_RollClass(), r.Get_YearLevel(),   r.Get_House(),       r.Get_HomeGroup(),
                           r.Get_WCSet(),     r.Get_SpareField1(), r.Get_SpareField2(), r.Get_SpareField3()};
  for (int i = 0; i < 8; ++i) {
    const TSetType type = TSetType(stRollClass + i);
    TStudentSetList* list = SetList(type);
    TStudentSet* set = list && !sets[i].trimmed().isEmpty() ? list->AddSet(sets[i].trimmed()) : nullptr;
    switch (type) {
      case stRollClass: st->SetRollClassSet(set); break;
      case stYearLevel: st->SetYearLevelSet(set); break;
      case stHouse: st->SetHouseSet(set); break;
      case stHomeGroup: st->SetHomeGroupSet(set); break;
      case stWebChoices: st->SetWebChoicesSet(set); break;
      case stSpareField1: st->SetSpareField1(set); break;
      case stSpareField2: st->SetSpareField2(set); break;
      default: st->SetSpareField3(set); break;
    }
  }
  st->SetGender(r.Get_Gender());
  st->SetEmail(r.Get_Email());
  st->SetFilePresent(true);
  st->SetFileName(fileName);
  st->SetGuid(r.Get_StudentID());
  st->fIncluded = false;
}

void TReadTDControl::ReadStudentFile(TStudentFileTD* studentFile) {
  TStudentTDList* students = StudentList();
  if (!studentFile || !students) return;
  TSODataModelMapper mapper;
  mapper.Open(studentFile->GetFileNamePresent());
  QHash<QString, TStudentTD*> byGuid, byCode;
  for (TStudentTD* st : students->Records()) {
    byGuid.insert(TBase::GuidOf(st), st);
    if (!st->GetCode().isEmpty() && !byCode.contains(st->GetCode())) byCode.insert(st->GetCode(), st);
  }
  int count = students->Count();
  const auto& family = mapper.GetStudentMapper();
  for (const QString& key : family.fKeyList) {
    const OptionsXML::IXMLStudents_Student r = family.Items(key);
    ++count;
    TStudentTD* st = byGuid.value(r.Get_StudentID());
    if (!st) st = byCode.value(r.Get_StudentCode());
    if (st) {
      RefreshStudent(st, r, studentFile->fFileName);
    } else {
      st = new TStudentTD(r.Get_LastName(), r.Get_FirstName(), r.Get_PreferredName(), r.Get_MiddleName(),
                          r.Get_StudentCode(), r.Get_BOSCode(), r.Get_Gender(), r.Get_RollClass(), r.Get_YearLevel(),
                          r.Get_House(), r.Get_HomeGroup(), r.Get_WCSet(), r.Get_Email(), r.Get_StudentID(),
                          r.Get_SpareField1(), r.Get_SpareField2(), r.Get_SpareField3(), count);
      students->Add(st);
      st->SetFilePresent(true);
      st->SetFileName(studentFile->fFileName);
      st->fIncluded = true;
      byGuid.insert(r.Get_StudentID(), st);
    }
  }
  students->OrderNoUpdate();
}

void TReadTDControl::ReadGridLines(TStudentFileTD* studentFile) {
  if (!studentFile) return;
  studentFile->_ListLines.Clear();
  TSODataModelMapper mapper;
  mapper.Open(studentFile->GetFileNamePresent());
  const auto& family = mapper.GetLineMapper();
  for (const QString& key : family.fKeyList) {
    const OptionsXML::IXMLLines_Line r = family.Items(key);
    // Older files may lack the class and sub-grid numbers: they read as 0 and sub-grid 1.
    const auto numberOr = [](auto read, int fallback) {
      try {
        return read();
      } catch (...) {
        return fallback;
      }
    };
    const int classNo = numberOr([&r] { return r.Get_ClassNo(); }, 0);
    const int subGridNo = numberOr([&r] { return r.Get_SubgridNo(); }, 1);
    // Numbered by position; a code or name that only repeats the number is not kept.
    studentFile->_ListLines.Add(new TLineSO(r.Get_Code(), r.Get_Name(), studentFile->_ListLines.Count() + 1, classNo,
                                            subGridNo, r.Get_LineID()));
  }
  studentFile->SetLinesIncludedFromLineNumbers();
}

// ---- students of the linked files ------------------------------------------------------------------------

namespace ReadTD {

bool ReadLinkedTimetableSO(const QString& filePath) {
  // Nothing may point into the timetable lists about to be read again: the classes keep their codes, the
  // entries go, and the students' timetable classes are made again after the read, whatever it gave.
  if (ClassSOList) ClassSOList->ForgetRollClassTeacherAndRoomObjects();
  if (TTableSOList) TTableSOList->Clear();
  FreeRollClassAndClassNameCodeDictionary(SO);
  TTDMapperSetAside setAside;
  const bool read = TReadTDControl::ReadDataSO(filePath);
  if (ClassSOList) ClassSOList->UpdateRollClassTeacherAndRoomObjects();
  if (read) return TReadTDControl::ReadStudentLessonsSO();
  if (StudentSOList) StudentSOList->ClearTTClasses();
  return false;
}

namespace {

// After every update, also after an error: the home page's list of linked files, the students' included
// flags and the cursor.
struct TAfterStudentUpdate {
  ModalService::TBusyCursor busy;
  ~TAfterStudentUpdate() {
    FrameHooks().LinkedStudentFilesCaption();
    if (StudentTDList) StudentTDList->SetIncludedFromFilePresent();
  }
};

QString StudentDataCheckLabel() { return BranchLabelFromTaskTD(TIStudentDataCheck); }

}  // namespace

bool ReadStudentFiles() {
  if (!StudentFileTDList || !StudentFileTDList->IfV9FilesPresent()) return false;
  const bool result = TReadSOControl::ReadStudentV9Files();
  if (StudentTDList) StudentTDList->OrderNoUpdate();
  return result;
}

bool UpdateStudentFilesPresent(bool AllPresent) {
  if (!AllPresent && !UpdateStudentFilesTD) return false;
  TAfterStudentUpdate after;
  if (StudentFileTDList)
    for (TStudentFileTD* file : StudentFileTDList->Records()) {
      if (!file->fFilePresent) continue;
      const QDateTime now = TStudentFileTD::ModifiedAtStoredPrecision(file->GetFileNamePresent());
      if (AllPresent || (now.isValid() && (!file->fDateTimeModified.isValid() || now > file->fDateTimeModified)))
        TReadSOControl::ReadStudentV9File(file);
    }
  UpdateStudentFilesTD = false;
  if (StudentTDList && StudentTDList->IfDuplicateCodes())
    ShowInfo(QStringLiteral("Two or more students have codes used by other students. Timetables and class lists for "
                            "these students may not be accurate until this is addressed. The student details are "
                            "shown in ") +
             StudentDataCheckLabel());
  if (RegT && !RegT->fShowStudentCode && StudentTDList && StudentTDList->IfDuplicateNames())
    RegT->fShowStudentCode = true;
  return AllPresent && RemoveStudentsFromClassesIneligible();
}

bool UpdateStudentFiles() {
  if (!UpdateStudentFilesTD) return false;
  if (StudentFileTDList && StudentFileTDList->FileAbsent()) {
    UpdateStudentFilesPresent(false);
    return false;
  }
  if (StudentTDList && StudentTDList->StudentClassSEBChanges() &&
      ShowQuestion("Do you wish to save student class changes made since your last save before updating student "
                   "data?"))
    FrameHooks().SaveTDFile();
  TAfterStudentUpdate after;
  struct TCloseProgress {
    ~TCloseProgress() { Progress().Close(); }
  } closeProgress;
  const int files = StudentFileTDList ? StudentFileTDList->Count() : 0;
  Progress().PBarSetUp(QFileInfo(Project ? Project->GetFileTD() : QString()).fileName(),
                     QStringLiteral("Updating student data ..."), files + 6);
  Progress().PBarPosUp();
  bool result = false;
  if (UpdateStudentFilesTD) {
    // The students and classes deleted here would leave their lists' look-up tables pointing at them.
    TIndexScope scope;
    if (StudentTDList) {
      StudentTDList->ClearAllClasses();
      DeleteStudentsFromList(StudentTDList);
    }
    if (MiscTD) MiscTD->ClearStudentSpareFields();
    // The copies of the linked files' classes and options, read again below; classes before the groups,
    // sub-grid options and options they refer to.
    for (TOwningNameList* list : std::initializer_list<TOwningNameList*>{ClassTDList, OptionGrTDList,
                                                                          OptionSbTDList, OptionRwTDList})
      while (list && !list->IsEmpty()) list->DeleteIndex(list->Count() - 1);
    if (ClassGroupTDList) ClassGroupTDList->ResetStudentOptionsClass();
    Progress().PBarPosUp();
    ReadStudentFiles();
    Progress().PBarPosUp();
    TReadTDControl::ReadStudentLessons(false);
    Progress().PBarPosUp();
    if (StudentTDList) StudentTDList->CoreClasses();
    if (StudentFileTDList) StudentFileTDList->UpdateDateTimeModified();
    if (StudentTDList) StudentTDList->ResetStudentClassChanges();
    if (RegT && RegT->fDuplicateStudentCodes && GlobalDuplicateStudentCodes) {
      ShowInfo(QStringLiteral("There are students with duplicate student codes in the linked Zarered Iderovu files.") +
               "\r\r" +
               "Class allocations for students with the same code will be treated as though they are assigned to one "
               "student as you have selected to do this under Configure Settings - Export." +
               " Timetables and class lists for these students may not be accurate and clashes may exist. The [6C] "
               "Student Data screen will not list the students with duplicate codes." +
               "\r\r" +
               "NOTE: Changing the linked Zarered Iderovu files could remove classes assigned in Duzivaruz "
               "Aduvirerada [9] Student Classes for these students");
    } else if (RegT && !RegT->fDuplicateStudentCodes && StudentTDList && StudentTDList->IfDuplicateCodes()) {
      ShowInfo("There are students with duplicate student codes in the linked Zarered Iderovu files.  Timetables and "
               "class lists for these students may not be accurate.  The student details are shown in " +
               StudentDataCheckLabel());
      RegT->fShowStudentCode = true;
    }
    RemoveStudentsFromClassesIneligible();
    result = true;
  }
  Progress().PBarPosUp();
  UpdateStudentFilesTD = false;
  UpdateStudentCheckTD = false;
  return result;
}

void UpdateStudentFilesShowingNotes() {
  UpdateStudentFiles();
  slNotesShow(true);
}

void UpdateStudentFilesIfSOFileModified() {
  if (!Project || Project->GetFileTD().isEmpty() || !StudentFileTDList || !StudentFileTDList->IfFilesModified())
    return;
  if (StudentFileTDList->FileAbsent()) {
    ShowInfo("A linked Student File has been changed. Student data cannot be updated until all files are present.");
    return;
  }
  if (!ShowQuestion("A linked student file has been changed. Do you wish to update the student data in the "
                    "timetable file?"))
    return;
  UpdateStudentFilesTD = true;
  UpdateStudentFilesShowingNotes();
}

}  // namespace ReadTD
