/*
 * Runs the mapper of a daily document against small files written to a temporary folder. Opening
 * reads a file into a held document and files its items in keyed indexes, and the tests look at
 * both sides separately because some calls change only one of them. Saves are checked by reading
 * the file back as raw bytes or by opening it again. Tests share the mapper behind
 * DODataModelMapper(), the injected save fault and the queue of dialog answers, so each answer is
 * queued before the call that shows the dialog.
 */
#include "files/xml/daily/daily_mapper.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <set>

#include "files/xml/safe_save.h"
#include "files/xml/xml_errors.h"
#include "files/xml/xml_test_files.h"
#include "platform/modal_service.h"
#include "platform/system_info.h"
#include "testing/scripted_responder.h"
#include "testing/test_environment.h"

using namespace DailyXML;

namespace {

// The declaration holds the version alone and there is no white space between elements, which lets
// the UTF-16 test use kHead and kTail as the exact bytes expected from a save.
const QByteArray kHead = "<?xml version=\"1.0\"?><DailyOrganiserData xmlns=\"http://www.kestrane.com.au/DOV9\">";
const QByteArray kTail = "</DailyOrganiserData>";

// The outer Date is the record and the inner one its number. The value is passed as text so that a
// time of day can be given, as in 45356.5, and families is raw markup placed after the day.
QByteArray DateElement(const char* value, const char* day, const QByteArray& families = QByteArray()) {
  return "<Date><Date>" + QByteArray(value) + "</Date><Day>" + day + "</Day>" + families + "</Date>";
}

// 5 March 2024 three times (the last with its own absence), the same day at noon, and 6 March; settings,
// bulletins with a repeated identity, validation periods and cycle dates keyed by integers.
const QByteArray kDaily = kHead +
    "<Settings><Anything>kept</Anything></Settings>"
    "<Bulletins><Bulletin><BulletinID>B1</BulletinID><Text>first</Text></Bulletin>"
    "<Bulletin><BulletinID>B2</BulletinID></Bulletin><Bulletin><BulletinID>B1</BulletinID><Text>later</Text>"
    "</Bulletin></Bulletins>"
    "<CycleDates><CycleDate><Type>1</Type></CycleDate><CycleDate><Type> 2</Type></CycleDate>"
    "<CycleDate><Type>1</Type></CycleDate></CycleDates><Dates>" +
    DateElement("45356", "Tue1") + DateElement("45357", "Wed1") + DateElement("45356", "Tue2") +
    DateElement("45356.5", "Noon") +
    DateElement("45356", "Tue3", "<TeacherAbsences><TeacherAbsence><TeacherCode>ABC</TeacherCode></TeacherAbsence>"
                                 "</TeacherAbsences>") +
    "</Dates><ValidationPeriods><ValidationPeriod><ValidationID>+7</ValidationID></ValidationPeriod>"
    "</ValidationPeriods>" + kTail;

// Gives each test its own folder and resets the state that would otherwise outlive the test.
class DailyMapper : public testing::Test {
protected:
  void SetUp() override { fFolder = TestEnvironment::NewTempFolder(); }
  void TearDown() override {
    // A failed ASSERT leaves the test body at once, so a fault set there is cleared here;
    // otherwise it would also break the saves of the next test.
    SetSafeSaveFault(TSafeSaveFault::None);
    fDODataModelMapper.reset();
  }
  QString Write(const QString& name, const QByteArray& bytes) { return XMLTestFiles::Write(fFolder, name, bytes); }
  QString fFolder;
};

// Lists the day labels in document order, so that one comparison shows which dates are left and
// where they stand. A date without a Day element appears as an empty string.
QStringList Days(const IXMLDailyOrganiserData& root) {
  QStringList days;
  for (int i = 0; i < root.Get_Dates().Count(); ++i) days << root.Get_Dates().Date(i).Get_Day();
  return days;
}

// The key and identity elements the mappers write are fields the writer writes, read as they are.
bool WrittenOrdinaryField(const TDOFamilyInfo& info, const char* element) {
  // A missing element gives null, which has to be ruled out first: the subtraction below turns the
  // field's address into its position in info.fields, and writing is read at that same position.
  const TXMLField* field = DOField(info, element);
  return field && field->access == TXMLAccess::Ordinary && info.writing[field - info.fields] == TDOWriting::Written;
}

// The mappers look their elements up by the names in these tables and use the result directly, so
// a name that matches no field has to be caught here and not in the middle of an add.
TEST(DailyBinding, TheTablesNameTheFieldsTheMappersWrite) {
  // Starts with the order of the dates, which are counted on top of the kDOFamilyCount families
  // visited by the loop.
  std::set<int> orders = {KS_DO_DATES_LOADING_ORDER};
  for (const TDOFamilyInfo& info : kDOFamilies) {
    orders.insert(info.loadingOrder);
    ASSERT_NE(DOField(info, info.keyElement), nullptr) << info.collection;
    // A Text family must not have an integer key field, and the families added by number, in
    // either form, must have one.
    EXPECT_EQ(DOField(info, info.keyElement)->type == TXMLValueType::Integer, info.addForm != TDOAddForm::Text)
        << info.collection;
    EXPECT_TRUE(WrittenOrdinaryField(info, info.keyElement)) << info.collection;
    EXPECT_GE(info.fieldCount, 2) << info.collection;
  }
  // A set drops duplicates, so the size is right only if no two families share an order. Together
  // with the largest value below, this also finds gaps in orders counted from 1: 1, 2, 3, 5 has
  // four distinct values but ends at 5.
  EXPECT_EQ(orders.size(), size_t(kDOFamilyCount + 1));
  EXPECT_EQ(*orders.rbegin(), kDOFamilyCount + 1);
  for (const TDOFamilyInfo& info : kDODateFamilies) {
    EXPECT_EQ(info.keyElement != nullptr, info.addForm == TDOAddForm::Key) << info.collection;
    // One key element value can occur several times in a day, as with two absences of the same
    // teacher, so these families need the index that keeps a list under each key.
    EXPECT_EQ(info.keyElement != nullptr, info.kind == TDOIndexKind::Complex) << info.collection;
    // For a family without a key element this calls DOField with null and requires null back,
    // which is what loading a date passes on as its key field.
    EXPECT_EQ(DOField(info, info.keyElement) != nullptr, info.keyElement != nullptr) << info.collection;
    EXPECT_EQ(DOField(info, info.guidElement) != nullptr, info.guidElement != nullptr) << info.collection;
    if (info.keyElement) EXPECT_TRUE(WrittenOrdinaryField(info, info.keyElement)) << info.collection;
    if (info.guidElement) EXPECT_TRUE(WrittenOrdinaryField(info, info.guidElement)) << info.collection;
    // Every record of a date but the cancellation summary carries its archive reference and reason.
    const bool summary = std::string(info.collection) == "ClassCancellations";
    EXPECT_EQ(DOField(info, "ArchiveErrorType") == nullptr, summary) << info.collection;
    EXPECT_EQ(DOField(info, "ArchiveTimetableReference") == nullptr, summary) << info.collection;
  }
}

TEST_F(DailyMapper, OpeningDropsRepeatedDatesAndIndexesEveryFamily) {
  TDODataModelMapper mapper;
  ASSERT_TRUE(mapper.Open(Write("School.dof9", kDaily)));
  const IXMLDailyOrganiserData root = mapper.GetDailyOrganiserDataModel();
  // Of equal dates the last stays in its place; the same day at another time is another date.
  EXPECT_EQ(Days(root), QStringList({"Wed1", "Noon", "Tue3"}));
  TDateMapper& dates = mapper.GetDateMapper();
  // The key is made of year, month and day without the time, so Noon (45356.5) and Tue3 (45356)
  // share 240305. Three remaining dates thus give two keys, in the order in which each was first
  // met, and the later element holds the entry.
  EXPECT_EQ(dates.fKeyList, QStringList({"240306", "240305"}));
  EXPECT_EQ(dates["240305"]->DateRef().Get_Day(), "Tue3");
  EXPECT_FALSE(dates["240305"]->HasData());  // a date's own families wait until it is asked to load
  dates["240305"]->LoadXMLData();
  EXPECT_EQ(dates["240305"]->GetTeacherAbsenceMapper().fKeyList, QStringList({"ABC"}));

  // The repeated B1 keeps its first place in the key list, while its entry is the last bulletin
  // with that identity, the one at position 2.
  EXPECT_EQ(mapper.GetBulletinMapper().fKeyList, QStringList({"B1", "B2"}));
  EXPECT_EQ(mapper.GetBulletinMapper()["B1"], root.Get_Bulletins().Bulletin(2));
  // Integer keys are filed by their value and not by their text: " 2" becomes 2 here and "+7"
  // becomes 7 below.
  EXPECT_EQ(mapper.GetCycleDatesMapper().fKeyList, QStringList({"1", "2"}));
  // Cycle dates gather their repeats where bulletins replace them, so both records of type 1 are
  // found under one key.
  EXPECT_EQ(mapper.GetCycleDatesMapper()["1"].Count(), 2);
  EXPECT_EQ(mapper.GetValidationPeriodsMapper().fKeyList, QStringList({"7"}));
  // The file has no notices, and a family without items gets no index. HasIndex tells this apart
  // from an index that exists but is empty.
  EXPECT_FALSE(mapper.HasIndex(TDOFamily::Notices));

  // The dropped dates stay out of the saved file.
  const QString saved = fFolder + "/Saved.dof9";
  ASSERT_TRUE(mapper.Save(saved));
  const QByteArray bytes = XMLTestFiles::Read(saved);
  EXPECT_FALSE(bytes.contains("Tue1"));
  EXPECT_FALSE(bytes.contains("Tue2"));
  EXPECT_TRUE(bytes.contains("<Settings><Anything>kept</Anything></Settings>"));

  // Indexing a second document merges into the indexes.
  mapper.LoadXMLData(LoadDailyOrganiserData(Write("Other.dof9", kHead + "<Bulletins><Bulletin><BulletinID>B3"
                                                                        "</BulletinID></Bulletin></Bulletins>" + kTail)));
  EXPECT_EQ(mapper.GetBulletinMapper().fKeyList, QStringList({"B1", "B2", "B3"}));
  // The second document has no dates, and the two day entries of the first remain.
  EXPECT_EQ(mapper.GetDateMapper().Count(), 2);
}

TEST_F(DailyMapper, WhatOpeningCannotRead) {
  TDODataModelMapper mapper;
  ASSERT_TRUE(mapper.Open(Write("School.dof9", kDaily)));
  // The address is kept to show that opening another file empties an index in place, so a pointer
  // taken before the call still leads to the current one.
  TBulletinMapper* bulletins = &mapper.GetBulletinMapper();
  ASSERT_TRUE(mapper.Open(fFolder + "/Missing.dof9"));  // no failure: an empty document, emptied indexes
  EXPECT_EQ(&mapper.GetBulletinMapper(), bulletins);
  EXPECT_EQ(bulletins->Count(), 0);
  EXPECT_EQ(mapper.GetDateMapper().Count(), 0);
  EXPECT_EQ(mapper.GetDailyOrganiserDataModel().Get_Dates().Count(), 0);

  // Markup that breaks off and a root element of another kind are both load errors. A date without
  // a number is well-formed XML and fails later, as a conversion error, when the dates are
  // compared.
  EXPECT_THROW(mapper.Open(Write("Broken.dof9", kHead + "<Dates>")), EXMLLoadError);
  EXPECT_THROW(mapper.Open(Write("Timetable.tdf9", "<TimetableDevelopmentData xmlns=\"http://www.kestrane.com.au/TDV9\"/>")),
               EXMLLoadError);
  EXPECT_THROW(mapper.Open(Write("NoDate.dof9", kHead + "<Dates>" + DateElement("45356", "Tue1") +
                                                    "<Date><Date></Date></Date></Dates>" + kTail)),
               EXMLConversionError);
  // The third file was already held when its empty date failed, so its two dates are present while
  // the date index is empty. After this exception the document and its indexes do not match.
  EXPECT_EQ(mapper.GetDailyOrganiserDataModel().Get_Dates().Count(), 2);  // held, nothing removed or indexed
  EXPECT_EQ(mapper.GetDateMapper().Count(), 0);
}

TEST_F(DailyMapper, AddingADateReplacesTheDay) {
  TDODataModelMapper mapper;
  ASSERT_TRUE(mapper.Open(Write("School.dof9", kDaily)));
  // Taking a copy of the shared pointer keeps the entry alive once AddDate has put another one in
  // its place in the index.
  const std::shared_ptr<TDateCollection> old = mapper.GetDateMapper()["240305"];
  old->LoadXMLData();
  const IXMLTeacherAbsences_TeacherAbsence absence = old->GetTeacherAbsenceMapper()["ABC"][0];

  // The number decides what is replaced: Tue3 has exactly 45356 and is removed, while Noon at
  // 45356.5 stays. The new element goes to the end of the list.
  const std::shared_ptr<TDateCollection> added = mapper.AddDate(DODateKey(45356), 45356);
  const IXMLDailyOrganiserData root = mapper.GetDailyOrganiserDataModel();
  EXPECT_EQ(Days(root), QStringList({"Wed1", "Noon", ""}));  // the old element and its records are gone
  EXPECT_EQ(added->DateRef(), root.Get_Dates().Date(2));
  // The text follows the short date format of the system, so the expected value is built from that
  // format and not written out.
  EXPECT_EQ(added->DateRef().Get_DateString(), QDate(2024, 3, 5).toString(Platform::ShortDateFormat()));
  EXPECT_EQ(added->DateRef().Get_Date(), 45356);
  // Days shows a missing Day and an empty one alike, so the element itself is looked for here.
  EXPECT_FALSE(added->DateRef().HasField(IXMLDates_Date::kFields[IXMLDates_Date::f_Day]));
  // Replacing an entry leaves its key where it was in the list.
  EXPECT_EQ(mapper.GetDateMapper().fKeyList, QStringList({"240306", "240305"}));
  EXPECT_EQ(mapper.GetDateMapper()["240305"], added);
  // The entry let go of by the index is the caller's while it holds it, and reads its date as gone.
  EXPECT_TRUE(old->DateRef().IsRemoved());
  // Removing a date takes its records with it. A handle to such a record still answers, with empty
  // text.
  EXPECT_TRUE(absence.IsRemoved());
  EXPECT_EQ(absence.Get_TeacherCode(), "");

  // A date of 0 drops repeated dates instead.
  root.Get_Dates().Add().Set_Date(45357);
  mapper.AddDate("991230", 0);
  EXPECT_EQ(Days(root), QStringList({"Noon", "", "", ""}));
  EXPECT_EQ(root.Get_Dates().Date(1).Get_Date(), 45356);
  EXPECT_EQ(root.Get_Dates().Date(3).Get_Date(), 0);
}

// Takes the three resets in turn: ClearCollectiveData empties families in the document,
// ResetGlobalData discards their indexes, and ClearAllData empties both sides, dates included.
TEST_F(DailyMapper, TheResetsOfASave) {
  TDODataModelMapper mapper;
  ASSERT_TRUE(mapper.Open(Write("School.dof9", kDaily)));
  mapper.AddNotice("N1");
  mapper.ClearCollectiveData();
  const IXMLDailyOrganiserData root = mapper.GetDailyOrganiserDataModel();
  EXPECT_EQ(root.Get_Bulletins().Count(), 0);
  EXPECT_EQ(root.Get_Notices().Count(), 0);
  EXPECT_EQ(root.Get_CycleDates().Count(), 0);
  EXPECT_EQ(root.Get_Dates().Count(), 3);
  // The records inside a date are not part of this reset, which leaves the Dates element and all
  // below it alone.
  EXPECT_EQ(root.Get_Dates().Date(2).Get_TeacherAbsences().Count(), 1);
  EXPECT_TRUE(root.Get_Settings().Node().HasChildElement("Anything"));
  EXPECT_EQ(mapper.GetBulletinMapper().Count(), 2);  // the indexes stay as they were

  // Put into the document alone, so that the count of 0 after ResetGlobalData shows that the
  // indexes are dropped and not rebuilt from the document.
  root.Get_Notices().Add().Set_NoticeID("N2");
  mapper.ResetGlobalData();
  EXPECT_FALSE(mapper.HasIndex(TDOFamily::Bulletins));
  EXPECT_EQ(mapper.GetNoticeMapper().Count(), 0);
  EXPECT_EQ(mapper.GetDateMapper().Count(), 2);
  // Fetched after ResetGlobalData, which leaves no index in place. ClearAllData keeps the index
  // object and empties it, so this address has to stay the same.
  TNoticeMapper* notices = &mapper.GetNoticeMapper();
  mapper.AddNotice("N3");
  mapper.ClearAllData();
  EXPECT_EQ(&mapper.GetNoticeMapper(), notices);
  EXPECT_EQ(notices->Count(), 0);
  EXPECT_EQ(mapper.GetDateMapper().Count(), 0);
  EXPECT_EQ(mapper.GetDailyOrganiserDataModel().Get_Notices().Count(), 0);
}

TEST_F(DailyMapper, ClearFamilyEmptiesOneFamilyAndItsIndexOnly) {
  TDODataModelMapper mapper;
  ASSERT_TRUE(mapper.Open(Write("School.dof9", kDaily)));
  ASSERT_EQ(mapper.GetBulletinMapper().Count(), 2);
  const int cycleDates = mapper.GetDailyOrganiserDataModel().Get_CycleDates().Count();
  // Without any cycle dates the later comparison would hold even if ClearFamily had emptied them
  // too.
  ASSERT_GT(cycleDates, 0);
  mapper.ClearFamily(TDOFamily::Bulletins);
  const IXMLDailyOrganiserData root = mapper.GetDailyOrganiserDataModel();
  EXPECT_EQ(root.Get_Bulletins().Count(), 0);
  EXPECT_FALSE(mapper.HasIndex(TDOFamily::Bulletins));
  EXPECT_EQ(root.Get_CycleDates().Count(), cycleDates);
  EXPECT_EQ(root.Get_Dates().Count(), 3);
  // The next add has to work on a family whose element and index are both gone. One bulletin on
  // each side shows that nothing of B1 and B2 was left, and root, taken before the add, sees the
  // new item.
  mapper.AddBulletin("B9");
  EXPECT_EQ(root.Get_Bulletins().Count(), 1);
  EXPECT_EQ(mapper.GetBulletinMapper().Count(), 1);
}

// Every family under the root, added once per round with its key.
#define KS_TEST_ADD_Text(Coll, AStem) mapper.Add##AStem(QStringLiteral(#AStem "%1").arg(round));
// Takes its number as text, unlike the Number form below, because the method called converts it
// itself.
#define KS_TEST_ADD_NumberText(Coll, AStem) mapper.Add##AStem(QString::number(round));
#define KS_TEST_ADD_Number(Coll, AStem) mapper.Add##AStem(round);
// Pastes the form of the family onto the macro name, so a form without a macro of its own here
// stops the build instead of being passed over.
#define KS_TEST_ADD(Coll, Item, MStem, AStem, Order, Key, Kind, Form) KS_TEST_ADD_##Form(Coll, AStem)
#define KS_TEST_COUNT(Coll, Item, MStem, AStem, Order, Key, Kind, Form) counts << mapper.Get##MStem##Mapper().Count();

// The expanded statements refer to mapper and round by name, and those in KeyCounts to mapper and
// counts, so these names cannot be changed without the macros.
void AddOneOfEach(TDODataModelMapper& mapper, int round) { KS_DO_FAMILIES(KS_TEST_ADD) }

QList<int> KeyCounts(TDODataModelMapper& mapper) {
  QList<int> counts;
  KS_DO_FAMILIES(KS_TEST_COUNT)
  return counts;
}

TEST_F(DailyMapper, EveryFamilyIsAddedSavedAndIndexedAgain) {
  const QString path = fFolder + "/School.dof9";
  // A new mapper in each round means that what it finds came from the file. Round 1 opens a path
  // that does not exist yet and finds 0 keys per family; round 2 finds the 1 that round 1 saved.
  for (int round = 1; round <= 2; ++round) {
    TDODataModelMapper mapper;
    ASSERT_TRUE(mapper.Open(path));
    EXPECT_EQ(KeyCounts(mapper), QList<int>(kDOFamilyCount, round == 1 ? 0 : 1)) << round;
    AddOneOfEach(mapper, round);
    const std::shared_ptr<TDateCollection> date = mapper.AddDate(DODateKey(45356 + round), 45356 + round);
    date->AddTeacherAbsence("ABC");
    date->AddClassCancellation();
    // One round goes through each way of saving, so the final opening depends on both.
    ASSERT_TRUE(round == 1 ? mapper.Save(path) : mapper.SaveUNC(path));
  }
  TDODataModelMapper& mapper = DODataModelMapper();
  ASSERT_TRUE(mapper.Open(path));
  EXPECT_EQ(&DODataModelMapper(), &mapper);
  EXPECT_EQ(KeyCounts(mapper), QList<int>(kDOFamilyCount, 2));
  EXPECT_EQ(mapper.GetValidationPeriodsMapper().fKeyList, QStringList({"1", "2"}));
  // The Text macro joins the stem and the round, which makes TeacherDetails2 the key written in
  // round 2.
  EXPECT_EQ(mapper.GetTeacherDetailsMapper()["TeacherDetails2"].Get_Code(), "TeacherDetails2");
  EXPECT_EQ(mapper.GetDateMapper().fKeyList, QStringList({"240306", "240307"}));
  // Position 1 is the date of round 2: 45356 + 2 is 45358, filed as 240307.
  const std::shared_ptr<TDateCollection> date = mapper.GetDateMapper().IndexOf(1);
  date->LoadXMLData();
  EXPECT_EQ(date->GetTeacherAbsenceMapper()["ABC"].Count(), 1);
  EXPECT_EQ(date->GetClassCancellationMapper().Count(), 1);
  // The reference mapper must not be used from here on. The next line asks for the shared mapper
  // again and gets a new, empty one.
  fDODataModelMapper.reset();
  EXPECT_EQ(DODataModelMapper().GetDateMapper().Count(), 0);

  // A cycle date's key must be a number; nothing is added for one that is not.
  TDODataModelMapper other;
  // The conversion fails before an element is appended, so the document keeps no half-made cycle
  // date.
  EXPECT_THROW(other.AddCycleDate("x"), EXMLConversionError);
  EXPECT_EQ(other.GetDailyOrganiserDataModel().Get_CycleDates().Count(), 0);
  EXPECT_EQ(other.AddCycleDate("01").Get_Type_(), 1);
  // An add files the item under the text it was given, although the element reads as 1. Indexing
  // from a file goes by value instead.
  EXPECT_EQ(other.GetCycleDatesMapper().fKeyList, QStringList({"01"}));
}

TEST_F(DailyMapper, SavingWritesAFreshDeclarationInUtf8) {
  // Read with a declaration of its own in UTF-16.
  const QString text = QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>"
                                         "<DailyOrganiserData xmlns=\"http://www.kestrane.com.au/DOV9\"><Notices>"
                                         "<Notice><NoticeID>Café</NoticeID></Notice></Notices></DailyOrganiserData>");
  // These two bytes are the little-endian byte order mark. The units from utf16() are in the byte
  // order of the machine, so mark and text agree on a little-endian one; size() counts 16-bit
  // units, hence the doubling.
  QByteArray utf16("\xFF\xFE", 2);
  utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  TDODataModelMapper mapper;
  ASSERT_TRUE(mapper.Open(Write("Wide.dof9", utf16)));
  EXPECT_EQ(mapper.GetNoticeMapper().fKeyList, QStringList({QString::fromUtf8("Café")}));
  const QString saved = fFolder + "/Saved.dof9";
  ASSERT_TRUE(mapper.Save(saved));
  // Compared byte for byte: the encoding and standalone attributes are gone, and é has become the
  // two UTF-8 bytes C3 A9.
  EXPECT_EQ(XMLTestFiles::Read(saved),
            kHead + "<Notices><Notice><NoticeID>Caf\xC3\xA9</NoticeID></Notice></Notices>" + kTail);
  ASSERT_TRUE(mapper.Open(saved));
  EXPECT_EQ(mapper.GetNoticeMapper().fKeyList, QStringList({QString::fromUtf8("Café")}));
}

TEST_F(DailyMapper, AFailedSaveSaysSoAndLeavesThePreviousFile) {
  const QString path = Write("School.dof9", kDaily);
  TDODataModelMapper mapper;
  // The mapper has not opened the file and holds B9 alone, so a save that got through would leave
  // bytes other than kDaily.
  mapper.AddBulletin("B9");
  const QString message = "File access was denied when saving. Please ensure the file property has not been set "
                          "to Read-only.";
  // Access keeps the designed text; a broken write and a short read-back say their cause.
  struct Case { const char* name; TSafeSaveFault fault; bool readOnly; QString shown; };
  for (const Case& c : {Case{"read-only", TSafeSaveFault::None, true, message},
                        Case{"write breaks off", TSafeSaveFault::Write, false,
                             "\"" + path + "\" could not be saved: the write broke off."},
                        Case{"read back short", TSafeSaveFault::ReadBack, false,
                             "\"" + path + "\" could not be saved: the file written did not hold what was written to it."}}) {
    // Set anew for each case, because the read-only case would otherwise also decide the outcome
    // of those after it.
    QFile::setPermissions(path, c.readOnly ? QFileDevice::ReadOwner : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    SetSafeSaveFault(c.fault);
    // The failing save shows its message before it returns, so the answer has to be waiting.
    Responder().Answer(mrOk);
    EXPECT_FALSE(mapper.Save(path)) << c.name;
    EXPECT_EQ(Responder().LastText().toStdString(), c.shown.toStdString()) << c.name;
    EXPECT_EQ(XMLTestFiles::Read(path), kDaily) << c.name;  // checked before it replaces the old file
    if (c.fault != TSafeSaveFault::ReadBack) {
      Responder().Answer(mrOk);
      EXPECT_FALSE(mapper.SaveUNC(path)) << c.name;
      EXPECT_EQ(XMLTestFiles::Read(path), kDaily) << c.name;
      // Hidden files are listed too, so a temporary file left behind by either save would show up
      // here.
      EXPECT_EQ(QDir(fFolder).entryList(QDir::Files | QDir::Hidden), QStringList({"School.dof9"})) << c.name;
    }
  }
  SetSafeSaveFault(TSafeSaveFault::None);
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  // The failed saves have not touched the index, and the same mapper can save as soon as the
  // obstacles are gone.
  EXPECT_EQ(mapper.GetBulletinMapper().fKeyList, QStringList({"B9"}));
  EXPECT_TRUE(mapper.Save(path));
  EXPECT_TRUE(XMLTestFiles::Read(path).contains("<BulletinID>B9</BulletinID>"));
}

TEST_F(DailyMapper, DateRemovalsWhileIndexEntriesAreHeld) {
  TDODataModelMapper& mapper = DODataModelMapper();
  ASSERT_TRUE(mapper.Open(Write("School.dof9", kDaily)));
  std::shared_ptr<TDateCollection> held = mapper.GetDateMapper()["240306"];
  held->AddLoadAdjustment("ABC");
  const IXMLLoadAdjustments_LoadAdjustment adjustment = held->GetLoadAdjustmentMapper()["ABC"][0];
  const IXMLDailyOrganiserData root = mapper.GetDailyOrganiserDataModel();

  // Removes the date from the document directly, so the index is not told and goes on holding an
  // entry whose element is gone.
  CleanseXmlDates(root, 45357);  // the index still holds the entry
  // New elements are likely to take over the memory of the removed one, so a handle that still
  // pointed there would read one of these dates instead of reporting its own as removed.
  for (int i = 0; i < 100; ++i) root.Get_Dates().Add().Set_Date(50000 + i);
  EXPECT_TRUE(mapper.GetDateMapper()["240306"]->DateRef().IsRemoved());
  EXPECT_TRUE(adjustment.IsRemoved());
  EXPECT_EQ(adjustment.Get_LoadAdjustmentID(), "");
  EXPECT_THROW(held->AddRoomEdit(), EXMLNodeError);
  // A load returns early for a removed date, before it discards anything, so the adjustment filed
  // earlier is still counted.
  held->LoadXMLData();
  EXPECT_EQ(held->GetLoadAdjustmentMapper().Count(), 1);

  // The writer's way: drop the entry, then replace the date; the caller's copy outlives both.
  mapper.GetDateMapper().Remove("240306");
  mapper.GetDateMapper().fKeyList.removeOne("240306");
  mapper.AddDate("240306", 45357);
  root.Get_Dates().Clear();
  mapper.ClearAllData();
  // From here held is the test's own copy, without the mapper that made it, and its date and
  // records must still answer as removed.
  fDODataModelMapper.reset();
  EXPECT_TRUE(held->DateRef().IsRemoved());
  EXPECT_TRUE(held->GetLoadAdjustmentMapper()["ABC"][0].IsRemoved());
}

}  // namespace
