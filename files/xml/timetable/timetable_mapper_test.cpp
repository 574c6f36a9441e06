#include "files/xml/timetable/timetable_mapper.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "core/system_services.h"
#include "files/xml/safe_save.h"
#include "files/xml/xml_errors.h"
#include "platform/guid.h"
#include "platform/modal_service.h"
#include "platform/process_runner.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"

namespace {

const QByteArray kHead =
    "<?xml version=\"1.0\"?><TimetableDevelopmentData xmlns=\"http://www.kestrane.com.au/TDV9\">";
const QByteArray kTail = "</TimetableDevelopmentData>";

// Teachers with a repeated identity, their unavailabilities, two publishings and one timetable entry.
const QByteArray kSchool = kHead +
    "<Teachers><Teacher><TeacherID>{T1}</TeacherID><Code>AB</Code></Teacher>"
    "<Teacher><TeacherID>{T2}</TeacherID><Code>CD</Code></Teacher>"
    "<Teacher><TeacherID>{T1}</TeacherID><Code>EF</Code></Teacher><Teacher><Code>NoID</Code></Teacher></Teachers>"
    "<TeacherUnavailables><TeacherUnavailable><TeacherID>{T1}</TeacherID><PeriodID>{P1}</PeriodID>"
    "</TeacherUnavailable><TeacherUnavailable><TeacherID>{T2}</TeacherID><PeriodID>{P1}</PeriodID>"
    "</TeacherUnavailable><TeacherUnavailable><TeacherID>{T1}</TeacherID><PeriodID>{P2}</PeriodID>"
    "</TeacherUnavailable></TeacherUnavailables>"
    "<PublishedTimetables><PublishedTimetable><ArchiveName>a.ptf9</ArchiveName></PublishedTimetable>"
    "<PublishedTimetable><ArchiveName>b.ptf9</ArchiveName></PublishedTimetable></PublishedTimetables>"
    "<Timetables><Timetable><TimetableID>{E1}</TimetableID></Timetable></Timetables>" + kTail;

class TimetableMapper : public testing::Test {
protected:
  void SetUp() override { fFolder = TestEnvironment::NewTempFolder(); }
  void TearDown() override {
    SetSafeSaveFault(TSafeSaveFault::None);
    FreeTDDataModelMapper();
  }
  QString Write(const QString& name, const QByteArray& bytes) {
    QFile file(fFolder + '/' + name);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }
  static QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Written files must also satisfy xmllint where it is installed.
  static void ExpectXmllintAccepts(const QString& path) {
    const QString xmllint = QStandardPaths::findExecutable("xmllint");
    if (xmllint.isEmpty()) return;
    EXPECT_EQ(Platform::RunProgramAndWait(xmllint, {"--noout", path}).exitCode, 0) << path.toStdString();
  }
  QString fFolder;
};

QStringList Codes(const TDestuctableList<IXMLTeacherUnavailables_TeacherUnavailable>& list) {
  QStringList periods;
  for (const auto& item : list) periods << item.Get_PeriodID();
  return periods;
}

TEST_F(TimetableMapper, OpeningIndexesEveryFamilyByItsKey) {
  TTDDataModelMapper mapper;
  ASSERT_TRUE(mapper.Open(Write("School.tdf9", kSchool), false));
  TTeacherMapper& teachers = mapper.GetTeacherMapper();
  EXPECT_EQ(teachers.fKeyList, QStringList({"{T1}", "{T2}", ""}));
  EXPECT_EQ(teachers["{T1}"].Get_Code(), "EF");  // the later item, at the first one's place
  EXPECT_EQ(teachers[""].Get_Code(), "NoID");
  TTeacherUnavailableMapper& unavailables = mapper.TeacherUnavailableMapper();
  EXPECT_EQ(unavailables.fKeyList, QStringList({"{T1}", "{T2}"}));
  EXPECT_EQ(Codes(unavailables["{T1}"]), QStringList({"{P1}", "{P2}"}));
  TPublishedTimetablesMapper& published = mapper.GetPublishedTimetablesMapper();
  ASSERT_EQ(published.Count(), 2);
  EXPECT_EQ(published.IndexOf(0).Get_ArchiveName(), "a.ptf9");
  EXPECT_EQ(published.IndexOf(1).Get_ArchiveName(), "b.ptf9");
  EXPECT_TRUE(Platform::IsGuidText(published.fKeyList[0]));
  EXPECT_FALSE(mapper.HasIndex(TTDFamily::Timetables));
  EXPECT_TRUE(mapper.HasIndex(TTDFamily::Rooms));
  // Indexing reads the document without changing it.
  EXPECT_EQ(XMLBinding::Serialise(mapper.GetTimetableDevelopmentDataModel().GetOwnerDocument()), kSchool);

  // A second open into the same mapper: simple indexes take the new items, complex ones gather them again,
  // and the publishings get new keys.
  const QStringList firstKeys = published.fKeyList;
  ASSERT_TRUE(mapper.Open(fFolder + "/School.tdf9", true));
  EXPECT_EQ(teachers.Count(), 3);
  EXPECT_FALSE(teachers["{T1}"].IsRemoved());
  EXPECT_EQ(unavailables["{T1}"].Count(), 4);
  EXPECT_EQ(published.Count(), 4);
  EXPECT_NE(published.fKeyList.mid(2), firstKeys);
  EXPECT_EQ(mapper.GetTimetableMapper().fKeyList, QStringList({"{E1}"}));
}

// The places in the document of a family's items, in the order the mapper walks them.
QList<int> WalkOrder(TTDDataModelMapper& mapper, TTDFamily family) {
  QList<int> places;
  const char* item = TDFamilyInfo(family).item;
  mapper.ForEachItem(family, [&](const TXMLElement& element) { places << element.IndexAmongSiblings(item); });
  return places;
}

// The same of a walk of records, each record's first field read from the walk as from its element.
template <class M>
QList<int> RecordOrder(TTDDataModelMapper& mapper) {
  using T = typename M::TItem;
  QList<int> places;
  const char* item = TDFamilyInfo(M::kFamily).item;
  mapper.ForEachRecord<M>([&](const T& record) {
    EXPECT_EQ(record.ReadText(T::kFields[0]), T(record.Node()).ReadText(T::kFields[0]));
    places << record.Node().IndexAmongSiblings(item);
  });
  return places;
}

// A walk before the family is filed gives the items in the order of the filed index, and files nothing;
// where only filing tells the order or the fault, the walk files the family and gives what filing gives.
TEST_F(TimetableMapper, WalksGiveTheOrderOfTheFiledIndexWithoutFilingIt) {
  const QByteArray school = kSchool.left(kSchool.size() - kTail.size()) +
      "<Rooms><Room><RoomID>{\xC3\x84}</RoomID></Room><Room><RoomID>{A}</RoomID></Room>"
      "<Room><RoomID>{\xC3\x84}</RoomID></Room></Rooms>"
      "<Periods><Period><PeriodID>{P1}</PeriodID></Period><Period><PeriodID>{P1}</PeriodID></Period>"
      "<Period><PeriodID>{P2}</PeriodID></Period><Period><PeriodID>{P1}</PeriodID></Period></Periods>"
      "<RoomUnavailables><RoomUnavailable><RoomID>{R1}</RoomID></RoomUnavailable>"
      "<RoomUnavailable><RoomID>{R1}</RoomID></RoomUnavailable><RoomUnavailable><RoomID>{R2}</RoomID>"
      "</RoomUnavailable><RoomUnavailable><RoomID>{R1}</RoomID></RoomUnavailable><RoomUnavailable>"
      "<RoomID>{R2}</RoomID></RoomUnavailable></RoomUnavailables>"
      "<Days><Day><DayID>{D1}</DayID></Day><Day><DayID>{D1}</DayID></Day><Day><DayID>{D2}</DayID></Day>"
      "<Day><DayID>{D3}</DayID></Day><Day><DayID>{D3}</DayID></Day></Days>"
      "<GroupPeriodUnavailables><GroupPeriodUnavailable><PeriodID>{P1}</PeriodID></GroupPeriodUnavailable>"
      "<GroupPeriodUnavailable><PeriodID>{P2}</PeriodID></GroupPeriodUnavailable><GroupPeriodUnavailable>"
      "<PeriodID>{P2}</PeriodID></GroupPeriodUnavailable><GroupPeriodUnavailable><PeriodID>{P3}</PeriodID>"
      "</GroupPeriodUnavailable></GroupPeriodUnavailables>" + kTail;
  const QString path = Write("School.tdf9", school);
  const struct {
    TTDFamily family;
    QList<int> order;
    bool filed;
    QList<int> (*records)(TTDDataModelMapper&);
  } cases[] = {
      // a repeated key: the later item, at the first one's place
      {TTDFamily::Teachers, {2, 1, 3}, false, RecordOrder<TTeacherMapper>},
      // a key's items together, in document order
      {TTDFamily::TeacherUnavailables, {0, 2, 1}, false, RecordOrder<TTeacherUnavailableMapper>},
      // no key: every item in document order
      {TTDFamily::PublishedTimetables, {0, 1}, false, RecordOrder<TPublishedTimetablesMapper>},
      // keys beyond ASCII are compared as filing does
      {TTDFamily::Rooms, {2, 1}, true, RecordOrder<TRoomMapper>},
      // each key's items together: of a simple family the last of each, of a complex one all in turn
      {TTDFamily::Days, {1, 2, 4}, false, RecordOrder<TDayMapper>},
      {TTDFamily::GroupPeriodUnavailables, {0, 1, 2, 3}, false, RecordOrder<TGroupPeriodUnavailableMapper>},
      // a key repeated at once and again later
      {TTDFamily::Periods, {3, 2}, false, RecordOrder<TPeriodMapper>},
      {TTDFamily::RoomUnavailables, {0, 1, 3, 2, 4}, false, RecordOrder<TRoomUnavailableMapper>},
  };
  for (const auto& c : cases) {
    TTDDataModelMapper walked;
    ASSERT_TRUE(walked.Open(path, true));
    const int handled = walked.GetTimetableDevelopmentDataModel().GetOwnerDocument().HandledNodeCount();
    EXPECT_EQ(WalkOrder(walked, c.family), c.order) << TDFamilyInfo(c.family).collection;
    EXPECT_EQ(walked.GetTimetableDevelopmentDataModel().GetOwnerDocument().HandledNodeCount() > handled, c.filed)
        << TDFamilyInfo(c.family).collection;
    TTDDataModelMapper walkedRecords;
    ASSERT_TRUE(walkedRecords.Open(path, true));
    EXPECT_EQ(c.records(walkedRecords), c.order) << TDFamilyInfo(c.family).collection;
    TTDDataModelMapper filed;
    ASSERT_TRUE(filed.Open(path, true));
    filed.GetTeacherMapper();
    filed.GetTeacherUnavailableMapper();
    filed.GetPublishedTimetablesMapper();
    filed.GetRoomMapper();
    filed.GetDayMapper();
    filed.GetGroupPeriodUnavailableMapper();
    filed.GetPeriodMapper();
    filed.GetRoomUnavailableMapper();
    EXPECT_EQ(WalkOrder(filed, c.family), c.order) << TDFamilyInfo(c.family).collection;
    EXPECT_EQ(c.records(filed), c.order) << TDFamilyInfo(c.family).collection;
  }

  // In document order while the family is still to be filed; once it is filed, nothing.
  const auto documentOrder = [](TTDDataModelMapper& mapper, QList<int>* places) {
    return mapper.ForEachRecordInDocumentOrder<TTeacherUnavailableMapper>(
        [&](const IXMLTeacherUnavailables_TeacherUnavailable& record) {
          places->append(record.Node().IndexAmongSiblings("TeacherUnavailable"));
        });
  };
  TTDDataModelMapper pending;
  ASSERT_TRUE(pending.Open(path, true));
  QList<int> places;
  EXPECT_TRUE(documentOrder(pending, &places));
  EXPECT_EQ(places, QList<int>({0, 1, 2}));
  pending.GetTeacherUnavailableMapper();
  places.clear();
  EXPECT_FALSE(documentOrder(pending, &places));
  EXPECT_TRUE(places.isEmpty());

  // A key of more than one text fails the walk as it fails filing.
  const QString broken = Write("Broken.tdf9", kHead + "<Days><Day><DayID>a<b/></DayID></Day></Days>" + kTail);
  TTDDataModelMapper walked;
  ASSERT_TRUE(walked.Open(broken, false));
  EXPECT_THROW(WalkOrder(walked, TTDFamily::Days), EXMLNodeError);
  TTDDataModelMapper walkedRecords;
  ASSERT_TRUE(walkedRecords.Open(broken, false));
  EXPECT_THROW(RecordOrder<TDayMapper>(walkedRecords), EXMLNodeError);
  TTDDataModelMapper filed;
  ASSERT_TRUE(filed.Open(broken, false));
  EXPECT_THROW(filed.GetDayMapper(), EXMLNodeError);
}

// Keys of GUID length, each after the one before or coming back: coming back at any place, also where only
// their first bytes or only their last bytes tell them apart, the walk gives the filed index's order.
TEST_F(TimetableMapper, WalksOfLongKeysGiveTheOrderOfTheFiledIndex) {
  const auto guid = [](const char* first, const char* last) {
    return QByteArray("{") + first + "-0000-4000-8000-0000" + last + "}";
  };
  const QByteArray a = guid("00000001", "00000001"), b = guid("00000001", "00000002"),
                   c = guid("00000002", "00000001"), d = guid("00000001", "00000010");
  const QList<QByteArray> orders[] = {
      {a, b, d},        // each after the one before
      {a, a, b, b, d},  // runs of one key
      {a, b, a},        // back, told by the last bytes
      {a, c, a},        // back, told by the first bytes
      {b, a, c, b},     // down, then back
      {d, b, a},        // down throughout
      {a, c, b, a, d},
  };
  for (const QList<QByteArray>& keys : orders) {
    QByteArray periods = "<Periods>", unavailables = "<RoomUnavailables>";
    for (const QByteArray& key : keys) {
      periods += "<Period><PeriodID>" + key + "</PeriodID></Period>";
      unavailables += "<RoomUnavailable><RoomID>" + key + "</RoomID></RoomUnavailable>";
    }
    const QString path = Write("Long.tdf9", kHead + periods + "</Periods>" + unavailables + "</RoomUnavailables>" + kTail);
    TTDDataModelMapper walked, filed;
    ASSERT_TRUE(walked.Open(path, false));
    ASSERT_TRUE(filed.Open(path, false));
    filed.GetPeriodMapper();
    filed.GetRoomUnavailableMapper();
    const QByteArray named = keys.join(' ');
    EXPECT_EQ(RecordOrder<TPeriodMapper>(walked), RecordOrder<TPeriodMapper>(filed)) << named.constData();
    EXPECT_EQ(RecordOrder<TRoomUnavailableMapper>(walked), RecordOrder<TRoomUnavailableMapper>(filed))
        << named.constData();
    EXPECT_EQ(WalkOrder(walked, TTDFamily::Periods), WalkOrder(filed, TTDFamily::Periods)) << named.constData();
  }
}

// A walk in document order whose visit changes the document fails where records are still to come.
TEST_F(TimetableMapper, AWalkInDocumentOrderFailsOnceItsDocumentChanges) {
  const QString path = Write("School.tdf9", kSchool);
  for (const int changeAt : {0, 1, 2}) {
    TTDDataModelMapper mapper;
    ASSERT_TRUE(mapper.Open(path, false));
    int visited = 0;
    const auto walk = [&] {
      return mapper.ForEachRecordInDocumentOrder<TTeacherUnavailableMapper>(
          [&](const IXMLTeacherUnavailables_TeacherUnavailable& record) {
            if (visited++ == changeAt) record.Node().SetChildText("PeriodID", "{P9}");
          });
    };
    if (changeAt < 2)
      EXPECT_THROW(walk(), EXMLNodeError) << changeAt;
    else
      EXPECT_TRUE(walk());
    EXPECT_EQ(visited, changeAt + 1);
  }
}

// A kept walk is visited again while its document is in hand and unchanged: every walk gives what a mapper
// keeping nothing gives, also after another file is opened and after a change.
TEST_F(TimetableMapper, AKeptWalkGivesWhatAFreshReadGives) {
  const QString school = Write("School.tdf9", kSchool);
  const QString other = Write("Other.tdf9", kHead + "<Teachers><Teacher><TeacherID>{T7}</TeacherID><Code>GH</Code>"
                                                     "</Teacher></Teachers>" + kTail);
  const auto walks = [&](bool keep) {
    TTDDataModelMapper mapper;
    QList<QStringList> seen;
    const auto walk = [&] {
      seen.append(QStringList());
      mapper.ForEachRecord<TTeacherMapper>([&](const IXMLTeachers_Teacher& r) { seen.last() << r.Get_Code(); });
    };
    EXPECT_TRUE(mapper.Open(school, false));
    if (keep) mapper.KeepWalks({TTDFamily::Teachers});
    walk();
    walk();
    EXPECT_TRUE(mapper.Open(other, false));
    walk();
    mapper.GetTimetableDevelopmentDataModel().Get_Teachers().Get_Teacher(0).Set_Code("IJ");
    walk();
    return seen;
  };
  const QList<QStringList> kept = walks(true);
  ASSERT_EQ(kept.size(), 4);
  EXPECT_EQ(kept[0], QStringList({"EF", "CD", "NoID"}));
  EXPECT_EQ(kept, walks(false));
}

// Items are filed as the file had them, whatever changes the document before their index is first used.
TEST_F(TimetableMapper, ItemsAreFiledAsOpenedWhenTheDocumentChangesFirst) {
  TTDDataModelMapper mapper;
  ASSERT_TRUE(mapper.Open(Write("School.tdf9", kSchool), false));
  const IXMLTimetableDevelopmentData root = mapper.GetTimetableDevelopmentDataModel();
  root.Get_Teachers().Get_Teacher(1).Set_TeacherID("{T9}");
  root.Get_Teachers().Add().Set_TeacherID("{T10}");
  EXPECT_EQ(mapper.GetTeacherMapper().fKeyList, QStringList({"{T1}", "{T2}", ""}));
  EXPECT_EQ(mapper.GetTeacherMapper()["{T2}"].Get_TeacherID(), "{T9}");
  EXPECT_EQ(mapper.GetTeacherUnavailableMapper().fKeyList, QStringList({"{T1}", "{T2}"}));

  // Adding through the mapper files the rest first, and a record removed is dropped from every index.
  TTDDataModelMapper adding;
  ASSERT_TRUE(adding.Open(fFolder + "/School.tdf9", false));
  adding.AddTeacher("{T3}");
  EXPECT_EQ(adding.GetTeacherMapper().fKeyList, QStringList({"{T1}", "{T2}", "", "{T3}"}));
  TTDDataModelMapper removing;
  ASSERT_TRUE(removing.Open(fFolder + "/School.tdf9", false));
  const IXMLTeacherUnavailables family = removing.GetTimetableDevelopmentDataModel().Get_TeacherUnavailables();
  ASSERT_TRUE(removing.RemoveNode(family.CollectionElement()));
  EXPECT_EQ(removing.GetTeacherUnavailableMapper().Count(), 0);
  EXPECT_EQ(removing.GetTeacherMapper().Count(), 3);
}

TEST_F(TimetableMapper, IndexesHandOutTheirEntriesAsRecords) {
  TTDDataModelMapper mapper;
  ASSERT_TRUE(mapper.Open(Write("School.tdf9", kSchool), false));
  QStringList codes;  // in the index's own order
  for (const IXMLTeachers_Teacher& teacher : mapper.GetTeacherMapper()) codes << teacher.Get_Code();
  codes.sort();
  EXPECT_EQ(codes, QStringList({"CD", "EF", "NoID"}));

  // A key's list taken out keeps its records, and takes more.
  TTeacherUnavailableMapper& unavailables = mapper.GetTeacherUnavailableMapper();
  const std::unique_ptr<TTeacherUnavailableMapper::TList> taken = unavailables.Remove("{T1}");
  ASSERT_TRUE(taken);
  EXPECT_EQ(Codes(*taken), QStringList({"{P1}", "{P2}"}));
  EXPECT_FALSE(unavailables.ContainsKey("{T1}"));
  EXPECT_FALSE(unavailables.Remove("{T1}"));
  const IXMLTeacherUnavailables_TeacherUnavailable other = unavailables["{T2}"][0];
  EXPECT_FALSE(taken->Contains(other));
  taken->Add(other);
  EXPECT_TRUE(taken->Contains(other));
  EXPECT_EQ(Codes(*taken), QStringList({"{P1}", "{P2}", "{P1}"}));
  EXPECT_EQ(taken->Items(2), other);
}

TEST_F(TimetableMapper, AFileThatCannotBeOpenedFailsAfterReleasingTheDocument) {
  TTDDataModelMapper mapper;
  ASSERT_TRUE(mapper.Open(Write("School.tdf9", kSchool), false));
  const IXMLTeachers_Teacher held = mapper.GetTeacherMapper()["{T2}"];
  EXPECT_THROW(mapper.Open(Write("Broken.tdf9", kHead + "<Teachers>"), false), EXMLLoadError);
  EXPECT_THROW(mapper.Open(Write("Daily.dof9", "<DailyOrganiserData xmlns=\"http://www.kestrane.com.au/DOV9\"/>"), false),
               EXMLLoadError);
  EXPECT_EQ(mapper.GetTeacherMapper().Count(), 3);  // the indexes keep what they held, with their document
  EXPECT_EQ(held.Get_Code(), "CD");
  EXPECT_EQ(mapper.GetTimetableDevelopmentDataModel().Get_Teachers().Count(), 0);  // a new document
}

TEST_F(TimetableMapper, AddingWritesTheKeyElementsFirstAndIndexes) {
  TTDDataModelMapper mapper;
  IXMLMeetingTeachers_MeetingTeacher link = mapper.AddMeetingTeacher("{T1}", "{M1}");
  mapper.AddMeetingTeacher("{T1}", "{M2}");
  mapper.AddRURRoom("{R1}", "{ROOM}").Set_RURID("{R1}");
  IXMLTeachers_Teacher teacher = mapper.AddTeacher("{T9}");
  teacher.Set_Code("GH");
  mapper.AddPublishedTimetable().Set_ArchiveName("c.ptf9");
  EXPECT_EQ(mapper.GetMeetingTeacherMapper()["{T1}"].Count(), 2);
  EXPECT_EQ(mapper.GetMeetingTeacherMapper()["{T1}"][0], link);
  EXPECT_EQ(mapper.GetTeacherMapper()["{T9}"].Get_Code(), "GH");
  EXPECT_EQ(mapper.GetPublishedTimetablesMapper().Count(), 1);
  EXPECT_EQ(XMLBinding::Serialise(mapper.GetTimetableDevelopmentDataModel().GetOwnerDocument()),
            kHead +
                "<MeetingTeachers><MeetingTeacher><TeacherID>{T1}</TeacherID><MeetingID>{M1}</MeetingID>"
                "</MeetingTeacher><MeetingTeacher><TeacherID>{T1}</TeacherID><MeetingID>{M2}</MeetingID>"
                "</MeetingTeacher></MeetingTeachers><RURRooms><RURRoom><RURID>{R1}</RURID><RoomID>{ROOM}</RoomID>"
                "</RURRoom></RURRooms><Teachers><Teacher><TeacherID>{T9}</TeacherID><Code>GH</Code></Teacher>"
                "</Teachers><PublishedTimetables><PublishedTimetable><ArchiveName>c.ptf9</ArchiveName>"
                "</PublishedTimetable></PublishedTimetables>" + kTail);
}

// A value of the field's type for every field an add left unset.
template <class TItem>
TItem Filled(TItem item, int round) {
  for (int i = 0; i < TItem::kFieldCount; ++i) {
    const TXMLField& field = TItem::kFields[i];
    if (item.HasField(field)) continue;
    switch (field.type) {
      case TXMLValueType::Text:  // with a character XML cannot hold, which the file leaves out
        item.WriteText(field, QStringLiteral("%1 & <%2>\x01").arg(field.element).arg(round));
        break;
      case TXMLValueType::Integer: item.WriteInteger(field, round * 100 + i); break;
      case TXMLValueType::Boolean: item.WriteBoolean(field, (round + i) % 2 == 0); break;
      case TXMLValueType::Real:
      case TXMLValueType::DateTime: item.WriteDateTime(field, 45356.5 + round); break;
    }
  }
  return item;
}

#define KS_TEST_ADD_One(Coll, Item, AStem) mapper.Add##AStem(GetGuid(QString()))
#define KS_TEST_ADD_Two(Coll, Item, AStem) mapper.Add##AStem(GetGuid(QString()), GetGuid(QString()))
#define KS_TEST_ADD_Guid(Coll, Item, AStem) mapper.Add##AStem()
#define KS_TEST_ADD(Coll, Item, Prop, MStem, AStem, Order, Key, Kind, Form, Second) \
  Filled(KS_TEST_ADD_##Form(Coll, Item, AStem), round);
#define KS_TEST_COUNT(Coll, Item, Prop, MStem, AStem, Order, Key, Kind, Form, Second) \
  counts << mapper.Get##MStem##Mapper().Count();

void AddOneOfEach(TTDDataModelMapper& mapper, int round) { KS_TD_FAMILIES(KS_TEST_ADD) }

QList<int> KeyCounts(TTDDataModelMapper& mapper) {
  QList<int> counts;
  KS_TD_FAMILIES(KS_TEST_COUNT)
  return counts;
}

TEST_F(TimetableMapper, EveryFamilyIsExtendedSavedAndIndexedAgain) {
  const QString path = fFolder + "/School.tdf9";
  {
    TTDDataModelMapper& mapper = NewTDDataModelMapper();
    AddOneOfEach(mapper, 1);
    ASSERT_TRUE(mapper.Save(path));
  }
  ExpectXmllintAccepts(path);
  for (int round = 2; round <= 3; ++round) {
    TTDDataModelMapper& mapper = NewTDDataModelMapper();
    ASSERT_TRUE(mapper.Open(path, true));
    EXPECT_EQ(KeyCounts(mapper), QList<int>(kTDFamilyCount, round - 1)) << round;
    AddOneOfEach(mapper, round);
    ASSERT_TRUE(mapper.SaveUNC(path));
    ExpectXmllintAccepts(path);
  }
  TTDDataModelMapper& mapper = TDDataModelMapper();
  EXPECT_EQ(KeyCounts(mapper), QList<int>(kTDFamilyCount, 3));
  // Every field reads back as written.
  ASSERT_TRUE(NewTDDataModelMapper().Open(path, true));
  const IXMLTeachers_Teacher teacher = TDDataModelMapper().GetTeacherMapper().IndexOf(1);
  EXPECT_EQ(teacher.Get_Salutation(), "Salutation & <2>");
  EXPECT_EQ(teacher.Get_FinalLoad(), 213);
  EXPECT_FALSE(teacher.Get_PeriodsOff());
  const IXMLPublishedTimetables_PublishedTimetable publishing = TDDataModelMapper().GetPublishedTimetablesMapper().IndexOf(2);
  EXPECT_EQ(publishing.Get_StartDate(), 45359.5);
  EXPECT_EQ(TDDataModelMapper().GetSameTeacherMapper().IndexOf(0)[0].Get_FacultyID(), "FacultyID & <1>");
  EXPECT_EQ(TDDataModelMapper().GetTimetableEditMapper().IndexOf(2)[0].Get_Type_(), "Type & <3>");
}

TEST_F(TimetableMapper, SavingAnEmptyMapperWritesTheFrame) {
  TTDDataModelMapper mapper;
  const QString path = fFolder + "/New.tdf9";
  ASSERT_TRUE(mapper.Save(path));
  EXPECT_EQ(Read(path), kHead.left(kHead.size() - 1) + "/>");
  ExpectXmllintAccepts(path);

  // Clearing keeps an empty document held; a fresh mapper holds none and makes one when it saves.
  mapper.AddDay("{D1}");
  mapper.ClearAllData();
  EXPECT_EQ(mapper.GetDayMapper().Count(), 0);
  EXPECT_EQ(mapper.GetTimetableDevelopmentDataModel().Get_Days().Count(), 0);
  EXPECT_FALSE(mapper.HasIndex(TTDFamily::Rooms));
  TTDDataModelMapper fresh;
  fresh.ClearAllData();
  ASSERT_TRUE(fresh.Save(path));
  EXPECT_EQ(Read(path), kHead.left(kHead.size() - 1) + "/>");
}

TEST_F(TimetableMapper, AFailedSaveSaysSoAndLeavesThePreviousFile) {
  TTDDataModelMapper mapper;
  mapper.AddTeacher("{T1}").Set_Code("AB");
  const QString path = Write("School.tdf9", kSchool);
  const QString message = "File access was denied when saving. Please ensure the file property has not been set "
                          "to Read-only.";
  // Access keeps the designed text; a broken write says its cause.
  struct Case { const char* name; TSafeSaveFault fault; bool readOnly; QString shown; };
  for (const Case& c : {Case{"read-only", TSafeSaveFault::None, true, message},
                        Case{"write breaks off", TSafeSaveFault::Write, false,
                             "\"" + path + "\" could not be saved: the write broke off."}}) {
    QFile::setPermissions(path, c.readOnly ? QFileDevice::ReadOwner : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    SetSafeSaveFault(c.fault);
    Responder().Answer(mrOk);
    EXPECT_FALSE(mapper.Save(path)) << c.name;
    EXPECT_EQ(Responder().LastText().toStdString(), c.shown.toStdString()) << c.name;
    Responder().Answer(mrOk);
    EXPECT_FALSE(mapper.SaveUNC(path)) << c.name;
    EXPECT_EQ(Read(path), kSchool) << c.name;
    EXPECT_EQ(QDir(fFolder).entryList(QDir::Files | QDir::Hidden), QStringList({"School.tdf9"})) << c.name;
  }
  SetSafeSaveFault(TSafeSaveFault::None);
  Responder().Answer(mrOk);
  EXPECT_FALSE(mapper.Save(fFolder + "/missing/School.tdf9"));
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  EXPECT_TRUE(mapper.Save(path));
  EXPECT_TRUE(Read(path).contains("<Code>AB</Code>"));
}

TEST_F(TimetableMapper, RemovalsWhileIndexEntriesAreHeld) {
  TTDDataModelMapper& mapper = TDDataModelMapper();
  ASSERT_TRUE(mapper.Open(Write("School.tdf9", kSchool), false));
  const IXMLTeachers_Teacher first = mapper.GetTeacherMapper()["{T1}"];
  const TDestuctableList<IXMLTeacherUnavailables_TeacherUnavailable>& held = mapper.GetTeacherUnavailableMapper()["{T1}"];
  IXMLTimetableDevelopmentData root = mapper.GetTimetableDevelopmentDataModel();

  // Straight through the binding: the entries stay, and read as records that are gone.
  root.Get_TeacherUnavailables().Clear();
  for (int i = 0; i < 200; ++i) root.Get_TeacherUnavailables().Add().Set_Reason("reuses the freed memory");
  ASSERT_EQ(held.Count(), 2);
  for (const auto& item : held) {
    EXPECT_TRUE(item.IsRemoved());
    EXPECT_EQ(item.Get_PeriodID(), "");
    EXPECT_THROW(item.Set_Reason("x"), EXMLNodeError);
  }

  // Through the mapper: every entry into the removed subtree goes first, and so do entries already gone.
  EXPECT_TRUE(mapper.RemoveNode(first.Node()));
  EXPECT_TRUE(first.IsRemoved());
  EXPECT_EQ(mapper.GetTeacherMapper().fKeyList, QStringList({"{T2}", ""}));
  EXPECT_FALSE(mapper.GetTeacherMapper().ContainsKey("{T1}"));
  EXPECT_EQ(mapper.GetTeacherUnavailableMapper().Count(), 0);
  EXPECT_TRUE(mapper.RemoveNode(root.Get_Teachers().CollectionElement()));
  EXPECT_EQ(mapper.GetTeacherMapper().Count(), 0);
  EXPECT_TRUE(mapper.GetTeacherMapper().fKeyList.isEmpty());
  EXPECT_FALSE(mapper.RemoveNode(root.Node()));
  EXPECT_FALSE(mapper.RemoveNode(TXMLElement()));
  EXPECT_EQ(mapper.GetPublishedTimetablesMapper().Count(), 2);

  // The held document goes with the mapper; the entries a caller still holds keep theirs.
  const IXMLTeachers_Teacher second = mapper.AddTeacher("{T3}");
  FreeTDDataModelMapper();
  EXPECT_EQ(second.Get_TeacherID(), "{T3}");
}

TEST_F(TimetableMapper, TheGlobalMapperIsMadeOnFirstUseAndReplaced) {
  TTDDataModelMapper* first = &TDDataModelMapper();
  EXPECT_EQ(&TDDataModelMapper(), first);
  first->AddDay("{D1}");
  TTDDataModelMapper& second = NewTDDataModelMapper();
  EXPECT_EQ(&TDDataModelMapper(), &second);
  EXPECT_EQ(second.GetDayMapper().Count(), 0);
  FreeTDDataModelMapper();
  EXPECT_EQ(TDDataModelMapper().GetDayMapper().Count(), 0);
}

}  // namespace
