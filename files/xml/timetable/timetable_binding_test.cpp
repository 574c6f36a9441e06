/*
 * Tests the typed accessors over a timetable XML document by building small documents from literal
 * bytes and comparing what comes back: values, kinds of failure and the serialised bytes. A test
 * usually wraps a body with Document, reaches a collection from the root and a record from the
 * collection, and then reads or writes fields through that record. Outcome turns the two expected
 * read failures into strings, so that failures and values can stand in the same expected lists.
 * Several tests read one element by two routes, the ordinary getter and an in-place or one-pass
 * read, and require both to agree. Others compare the document's bytes before and after to show
 * what a call leaves untouched.
 */
#include "files/xml/timetable/timetable_binding.h"

#include <QFile>
#include <cstring>
#include <gtest/gtest.h>
#include <set>

#include "files/xml/xml_errors.h"
#include "files/xml/xml_values.h"
#include "testing/test_environment.h"

namespace {

// These bytes serve both as input and as expected output, so they must match what Serialise
// writes, down to the quotes and the lack of a line break after the declaration. Tests also cut by
// kHead.size() to reach the body.
const QByteArray kHead =
    "<?xml version=\"1.0\"?><TimetableDevelopmentData xmlns=\"http://www.kestrane.com.au/TDV9\">";
const QByteArray kTail = "</TimetableDevelopmentData>";

// The body goes in as raw XML, so a caller must escape markup characters itself and pass complete
// child elements of the root.
IXMLTimetableDevelopmentData Document(const QByteArray& body) {
  return IXMLTimetableDevelopmentData(
      XMLBinding::LoadDocumentFromBytes(kHead + body + kTail, kTDRootElement, kTDNamespacePath));
}

// Serialises the owner document and not just the root element, so the result starts with the XML
// declaration, as kHead does.
QByteArray Bytes(const IXMLTimetableDevelopmentData& root) { return XMLBinding::Serialise(root.GetOwnerDocument()); }

// What a read gives: the value as text, or the kind of failure.
template <class F>
QString Outcome(F read) {
  // Just these two exception types become text. Another one, such as EListError, passes through
  // and fails the test that called.
  try {
    return read();
  } catch (const EXMLConversionError&) {
    return "conversion failure";
  } catch (const EXMLNodeError&) {
    return "not a single text";
  }
}

TEST(TimetableBinding, TheTableDeclaresEveryFamilyOnce) {
  EXPECT_EQ(kTDFamilyCount, 44);  // and "Settings"
  std::set<int> orders;
  std::set<std::string> names;
  for (const TTDFamilyInfo& info : kTDFamilies) {
    orders.insert(info.openingOrder);
    names.insert(info.collection);
    if (info.keyElement) {
      // The family is the entry's position in the table, found by pointer subtraction. This needs
      // the loop to bind by reference, since a copied entry would have an unrelated address, and
      // needs the enum to follow the table's order.
      EXPECT_NE(TDField(TTDFamily(&info - kTDFamilies), info.keyElement), nullptr) << info.collection;
    }
    if (info.secondElement) {
      EXPECT_NE(TDField(TTDFamily(&info - kTDFamilies), info.secondElement), nullptr) << info.collection;
    }
    // Holds in both directions: a family added by Guid has no key element, and a family with
    // another add form must name one.
    EXPECT_EQ(info.addForm == TTDAddForm::Guid, info.keyElement == nullptr) << info.collection;
  }
  // 44 distinct integers with a smallest of 1 and a largest of 44 must be exactly 1 to 44, so the
  // three checks together rule out both gaps and repeats.
  EXPECT_EQ(orders.size(), 44u);
  EXPECT_EQ(*orders.begin(), 1);
  EXPECT_EQ(*orders.rbegin(), 44);
  EXPECT_EQ(names.size(), 44u);
  EXPECT_EQ(TDFamilyInfo(TTDFamily::Timetables).openingOrder, 44);
  EXPECT_EQ(IXMLTeachers_Teacher::kFieldCount, 19);
  EXPECT_EQ(IXMLSettings::kFieldCount, 25);
  // The trailing underscore belongs to the C++ name only; the element in the document is plain
  // Type.
  EXPECT_STREQ(IXMLTimetableEdits_TimetableEdit::kFields[IXMLTimetableEdits_TimetableEdit::f_Type_].element, "Type");
}

TEST(TimetableBinding, ANewFileHasAnExactFrame) {
  IXMLTimetableDevelopmentData root = NewTimetableDevelopmentData();
  // A root without children is written self-closed, so the expected bytes are kHead with its last
  // character dropped and the short ending put in its place.
  EXPECT_EQ(Bytes(root), kHead.left(kHead.size() - 1) + "/>");
  // The argument comes back as the DOStartDate text, 45356.5. The order of the elements below is
  // part of the expectation, because the comparison is byte for byte.
  root.Get_Settings().WriteNewFileValues(45356.5);
  EXPECT_EQ(Bytes(root), kHead +
                             "<Settings><ProposedTeacherLoad>0</ProposedTeacherLoad><MoveBetweenSites>false"
                             "</MoveBetweenSites><TimetableNotice/><Lopsided>false</Lopsided><Allocation>0"
                             "</Allocation><Blocking>0</Blocking><MaxDaySpread>false</MaxDaySpread><DateModified>0"
                             "</DateModified><Successive2Periods>false</Successive2Periods><Successive3Periods>false"
                             "</Successive3Periods><ConsecutivePeriods>0</ConsecutivePeriods><PeriodsTeachersOff>0"
                             "</PeriodsTeachersOff><DefaultSuffixLength>1</DefaultSuffixLength><LoadMinutes>0"
                             "</LoadMinutes><SiteNo>1</SiteNo><TeacherSpareFieldTitle1/><TeacherSpareFieldTitle2/>"
                             "<TeacherSpareFieldTitle3/><StudentSpareFieldTitle1/><StudentSpareFieldTitle2/>"
                             "<StudentSpareFieldTitle3/><OptionSpareFieldTitle/><DOStartDate>45356.5</DOStartDate>"
                             "</Settings>" + kTail);

  // Cuts the body out by removing the length of kHead from the front and of kTail from the end,
  // because Document adds both again. The values are thus read from a freshly parsed document and
  // not from the tree that wrote them.
  const IXMLSettings settings = Document(Bytes(root).mid(kHead.size(), Bytes(root).size() - kHead.size() - kTail.size()))
                                    .Get_Settings();
  EXPECT_EQ(settings.Get_ProposedTeacherLoad(), 0);
  EXPECT_EQ(settings.Get_DefaultSuffixLength(), 1);
  EXPECT_EQ(settings.Get_SiteNo(), 1);
  EXPECT_FALSE(settings.Get_Lopsided());
  EXPECT_FALSE(settings.Get_MaxDaySpread());
  EXPECT_EQ(settings.Get_DOStartDate(), 45356.5);
  // Neither folder element is among the 23 written above, though the record has 25 fields. These
  // two reads therefore cover a missing text, which gives an empty string.
  EXPECT_EQ(settings.Get_DOLastPublishFolder(), "");
  EXPECT_EQ(settings.Get_QVLastPublishFolder(), "");
}

TEST(TimetableBinding, ReadingNeverChangesTheDocument) {
  const QByteArray body = "<Teachers><Teacher><TeacherID>{T1}</TeacherID></Teacher></Teachers>";
  IXMLTimetableDevelopmentData root = Document(body);
  const QByteArray before = Bytes(root);
  IXMLTeachers_Teacher teacher = root.Get_Teachers().Get_Teacher(0);
  EXPECT_EQ(teacher.Get_TeacherID(), "{T1}");
  EXPECT_EQ(teacher.Get_Code(), "");
  // A missing number is a failure where a missing text is not: there is no ProposedLoad element to
  // convert, while the missing Code just above reads as empty.
  EXPECT_EQ(Outcome([&] { return QString::number(teacher.Get_ProposedLoad()); }), "conversion failure");
  // Neither Rooms nor Settings exists in this document. Asking for them must give a usable handle
  // without adding the element, which the byte comparison below would reveal.
  EXPECT_EQ(root.Get_Rooms().Count(), 0);
  EXPECT_EQ(Outcome([&] { return QString::number(root.Get_Settings().Get_SiteNo()); }), "conversion failure");
  EXPECT_EQ(root.Get_Settings().Get_TimetableNotice(), "");
  EXPECT_EQ(Bytes(root), before);

  // Setters create what they need, appended last.
  teacher.Set_Code("AB");
  // Get_Settings alone added nothing earlier; it is the setter that creates Settings and then
  // SiteNo inside it.
  root.Get_Settings().Set_SiteNo(2);
  EXPECT_EQ(Bytes(root), kHead +
                             "<Teachers><Teacher><TeacherID>{T1}</TeacherID><Code>AB</Code></Teacher></Teachers>"
                             "<Settings><SiteNo>2</SiteNo></Settings>" + kTail);
}

TEST(TimetableBinding, AccessorKindsReadMissingEmptyAndPresentElements) {
  // Each field appears missing, empty and with a value.
  IXMLTimetableDevelopmentData root = Document(
      "<Periods><Period/><Period><Code/><StartTime/><Load/><Doubles/></Period>"
      "<Period><Code>P3</Code><StartTime>08:45:00 AM</StartTime><Load>150</Load><Doubles>TRUE</Doubles></Period>"
      "</Periods>"
      "<YardDutySessions><YardDutySession/><YardDutySession><SessionNo/></YardDutySession>"
      "<YardDutySession><SessionNo>2</SessionNo></YardDutySession></YardDutySessions>"
      "<PublishedTimetables><PublishedTimetable/><PublishedTimetable><TimetableName/><Comments/><Deleted/>"
      "<PublishDate/></PublishedTimetable><PublishedTimetable><TimetableName>C:\\a.tdf9</TimetableName>"
      "<Comments>note</Comments><Deleted>1</Deleted><PublishDate>45356,25</PublishDate></PublishedTimetable>"
      "</PublishedTimetables>");
  auto text = [](auto get) { return [get] { return get(); }; };
  // Going through double lets one helper format integers, booleans and date-times: true becomes 1,
  // and 15 significant digits keep 45356.25 whole.
  auto number = [](auto get) { return [get] { return QString::number(double(get()), 'g', 15); }; };
  struct Case { const char* field; QStringList missingEmptyValue; std::function<QString(int)> read; };
  const IXMLPeriods periods = root.Get_Periods();
  const IXMLYardDutySessions sessions = root.Get_YardDutySessions();
  const IXMLPublishedTimetables published = root.Get_PublishedTimetables();
  // The three expected texts stand in the order of the items in the document: item 0 lacks the
  // element, item 1 has it empty, item 2 has a value. The kinds differ mostly in the first two.
  // StartTime gives its default of 09:00:00 AM only when missing, and an empty one stays empty,
  // while an optional integer gives 0 when missing but fails when empty. The date-time is stored
  // with a decimal comma, 45356,25, and still reads as 45356.25.
  const QList<Case> cases = {
      {"ordinary text", {"", "", "P3"}, [&](int i) { return Outcome(text([&] { return periods.Get_Period(i).Get_Code(); })); }},
      {"optional with a default", {"09:00:00 AM", "", "08:45:00 AM"},
       [&](int i) { return Outcome(text([&] { return periods.Get_Period(i).Get_StartTime(); })); }},
      {"ordinary integer", {"conversion failure", "conversion failure", "150"},
       [&](int i) { return Outcome(number([&] { return periods.Get_Period(i).Get_Load(); })); }},
      {"ordinary boolean", {"conversion failure", "conversion failure", "1"},
       [&](int i) { return Outcome(number([&] { return periods.Get_Period(i).Get_Doubles(); })); }},
      {"optional integer", {"0", "conversion failure", "2"},
       [&](int i) { return Outcome(number([&] { return sessions.Get_YardDutySession(i).Get_SessionNo(); })); }},
      {"optional text", {"", "conversion failure", "C:\\a.tdf9"},
       [&](int i) { return Outcome(text([&] { return published.Get_PublishedTimetable(i).Get_TimetableName(); })); }},
      {"optional, empty-safe text", {"", "", "note"},
       [&](int i) { return Outcome(text([&] { return published.Get_PublishedTimetable(i).Get_Comments(); })); }},
      {"optional boolean", {"0", "conversion failure", "1"},
       [&](int i) { return Outcome(number([&] { return published.Get_PublishedTimetable(i).Get_Deleted(); })); }},
      {"optional date-time", {"0", "conversion failure", "45356.25"},
       [&](int i) { return Outcome(number([&] { return published.Get_PublishedTimetable(i).Get_PublishDate(); })); }},
  };
  const QByteArray before = Bytes(root);
  for (const Case& c : cases)
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c.read(i), c.missingEmptyValue[i]) << c.field << " " << i;
  EXPECT_EQ(Bytes(root), before);

  IXMLPeriods_Period period = periods.Get_Period(0);
  // Item 0 starts with no children, so the order of these three calls becomes the order of the
  // elements checked below: Doubles, Load, StartTime.
  period.Set_Doubles(true);
  period.Set_Load(-1);
  period.Set_StartTime("");
  EXPECT_TRUE(Bytes(root).mid(kHead.size()).startsWith(
      "<Periods><Period><Doubles>true</Doubles><Load>-1</Load><StartTime/></Period>"));
  // Setting an empty text leaves an empty element in place. Had the element been removed instead,
  // this read would give the default 09:00:00 AM.
  EXPECT_EQ(period.Get_StartTime(), "");
}

// A text read in place gives what ReadText gives, for ordinary and empty-safe text fields alike: missing,
// empty or with a value; other texts and other kinds of field are left to ReadText.
TEST(TimetableBinding, TextsReadInPlaceReadAsReadTextGivesThem) {
  const IXMLPublishedTimetables published = Document(
      "<PublishedTimetables><PublishedTimetable/><PublishedTimetable><TimetableName/><Comments/>"
      "<PublishedTimetableGroup/></PublishedTimetable><PublishedTimetable><TimetableName>a</TimetableName>"
      "<Comments> note </Comments><PublishedTimetableGroup>G1</PublishedTimetableGroup></PublishedTimetable>"
      "<PublishedTimetable><Comments>\xC3\xA9</Comments><PublishedTimetableGroup>A<b/>B</PublishedTimetableGroup>"
      "</PublishedTimetable></PublishedTimetables>").Get_PublishedTimetables();
  using P = IXMLPublishedTimetables_PublishedTimetable;
  // ReadAsciiText returns false to decline a field, and the caller must then use ReadText. Latin-1
  // conversion is enough on success because the text holds only ASCII.
  const auto inPlace = [](const P& p, P::TField field) {
    std::string_view text;
    return p.ReadAsciiText(P::kFields[field], &text) ? QString::fromLatin1(text.data(), qsizetype(text.size()))
                                                      : QStringLiteral("left to ReadText");
  };
  // The last item is declined for two different reasons: its Comments hold a character beyond
  // ASCII, and its PublishedTimetableGroup has an element between two texts.
  const QStringList comments{"", "", " note ", "left to ReadText"}, groups{"", "", "G1", "left to ReadText"};
  for (int i = 0; i < published.Count(); ++i) {
    const P p = published.Get_PublishedTimetable(i);
    EXPECT_EQ(inPlace(p, P::f_Comments), comments[i]) << i;
    EXPECT_EQ(inPlace(p, P::f_PublishedTimetableGroup), groups[i]) << i;
    // Stops before the last item, whose list entry is the marker for a declined read and not a
    // text that a getter could return.
    if (i < 3) EXPECT_EQ(p.Get_Comments(), comments[i]) << i;
    if (i < 3) EXPECT_EQ(p.Get_PublishedTimetableGroup(), groups[i]) << i;
    EXPECT_EQ(inPlace(p, P::f_TimetableName), "left to ReadText") << i;  // optional: an empty one fails
    EXPECT_EQ(inPlace(p, P::f_Deleted), "left to ReadText") << i;
  }
}

// A field's bytes read in place decode to what ReadText gives, missing, empty, plain ASCII or not; an element
// of more than one text fails as ReadText does.
TEST(TimetableBinding, TextBytesDecodeAsReadTextGivesThem) {
  const IXMLPublishedTimetables published = Document(
      "<PublishedTimetables><PublishedTimetable/><PublishedTimetable><Comments/></PublishedTimetable>"
      "<PublishedTimetable><Comments> note </Comments></PublishedTimetable><PublishedTimetable>"
      "<Comments>\xC3\xA9t\xC3\xA9</Comments></PublishedTimetable><PublishedTimetable><Comments>A<b/>B</Comments>"
      "</PublishedTimetable></PublishedTimetables>").Get_PublishedTimetables();
  using P = IXMLPublishedTimetables_PublishedTimetable;
  const QStringList comments{"", "", " note ", QString::fromUtf8("\xC3\xA9t\xC3\xA9"), "not a single text"};
  for (int i = 0; i < published.Count(); ++i) {
    const P p = published.Get_PublishedTimetable(i);
    // The byte read must happen inside the lambda, since it is the step that throws for the
    // mixed-content item and Outcome can only catch what runs within its call.
    EXPECT_EQ(Outcome([&] { return XMLBinding::TextOfBytes(p.ReadTextBytes(P::kFields[P::f_Comments])); }),
              comments[i]) << i;
    EXPECT_EQ(Outcome([&] { return p.Get_Comments(); }), comments[i]) << i;
  }
}

// Bytes hold the same text where they are the same, or where they are not plain ASCII and decode alike: two
// malformed sequences both read as the replacement character.
TEST(TimetableBinding, BytesHoldTheSameTextWhereTheyDecodeAlike) {
  // The two cases with FF show where comparing bytes is not enough: FF and FE are different bytes
  // that both decode to the replacement character, so they count as the same, while a real
  // question mark does not.
  const struct {
    std::string_view a, b;
    bool same;
  } cases[] = {{"", "", true},       {"{A}", "{A}", true},        {"{A}", "{a}", false},
               {"\xC3\xA9", "\xC3\xA9", true}, {"\xC3\xA9", "e", false}, {"{\xFF}", "{\xFE}", true},
               {"{\xFF}", "{?}", false}, {"\xC3\xA9", "\xC3\xA8", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(XMLBinding::SameTextOfBytes(c.a, c.b), c.same) << c.a << " " << c.b;
    // Checks the table's own verdict by decoding both sides in full, so SameTextOfBytes is held to
    // the result of a complete decode.
    EXPECT_EQ(XMLBinding::TextOfBytes(c.a) == XMLBinding::TextOfBytes(c.b), c.same) << c.a << " " << c.b;
  }
}

// Integer and boolean fields read as their text converts, plain ASCII texts and others alike.
TEST(TimetableBinding, NumbersAndBooleansReadAsTheirTextConverts) {
  // Some literals are split in two because a hex escape takes as many hex digits as follow it.
  // Without the break, the 5 after A0 or the 1 after 14 would become part of the escape.
  const char* const texts[] = {"0", "2550", " 42 ", "+7", "\t-7\n", "2147483647", "-2147483648", "2147483648",
                               "99999999999", "00000000012", "999999999", "000000007", "1234567890", "", " ", "-", "+", "1.0", "12a", "1 2",
                               "\xC2\xA0" "5\xC2\xA0", "\xEF\xBC\x95", "true", "false", "FALSE", " True ", "1", "-1", "2,5",
                               "yes", "t", "truex", "\x14" "1"};
  for (const char* text : texts) {
    // Hex 14 is decimal 20, so that byte is put into the document as a numeric character
    // reference; the other texts go in as they stand.
    const QByteArray value = QByteArray(text).replace("\x14", "&#20;");
    const IXMLPeriods_Period period = Document("<Periods><Period><Code>" + value + "</Code><Load>" + value +
                                               "</Load><Doubles>" + value + "</Doubles></Period></Periods>")
                                          .Get_Periods()
                                          .Get_Period(0);
    // Code holds the same text as Load and Doubles. The expectation is worked out from it with the
    // XMLValue conversions, so the test pins agreement between the getters and those functions and
    // lists no results of its own. A new text can be added without saying whether it converts.
    const QString stored = period.Get_Code();
    int integer = 0;
    const bool isInteger = XMLValue::ToInteger(stored, &integer);
    bool boolean = false;
    const bool isBoolean = XMLValue::ToBoolean(stored, &boolean);
    EXPECT_EQ(Outcome([&] { return QString::number(period.Get_Load()); }),
              isInteger ? QString::number(integer) : "conversion failure")
        << text;
    EXPECT_EQ(Outcome([&] { return QString::number(period.Get_Doubles()); }),
              isBoolean ? QString::number(boolean) : "conversion failure")
        << text;
  }
}

// A record whose fields are read in one pass reads as the record read from the document: fields in any order,
// a name given twice (the first counts), unknown, missing, empty and mixed-content fields, text between the
// fields. A copy of it reads from the document.
TEST(TimetableBinding, ARecordReadInOnePassReadsAsTheDocument) {
  IXMLTimetableDevelopmentData root = Document(
      "<Periods><Period><Code>P1</Code><Load>150</Load><Doubles>true</Doubles><StartTime/></Period>"
      "<Period><Doubles>0</Doubles><Extra>x</Extra><Load> 7 </Load><Code>P2</Code><Code>P9</Code></Period>"
      "<Period><Load/><Code>A<b/>B</Code>text<StartTime>08:45:00 AM</StartTime><Name><![CDATA[]]></Name></Period>"
      "<Period/><Period><Code>P5</Code><Load>x</Load><Doubles>true</Doubles><StartTime/></Period></Periods>");
  const IXMLPeriods periods = root.Get_Periods();
  using P = IXMLPeriods_Period;
  // HasField is included because Get_Name gives an empty string both for a missing Name and for
  // one present but empty; only the last entry tells them apart.
  const auto values = [](const P& p) {
    return QStringList{Outcome([&] { return p.Get_Code(); }), Outcome([&] { return p.Get_Name(); }),
                       Outcome([&] { return QString::number(p.Get_Load()); }),
                       Outcome([&] { return QString::number(p.Get_Doubles()); }),
                       Outcome([&] { return p.Get_StartTime(); }), p.HasField(P::kFields[P::f_Name]) ? "named" : "-"};
  };
  // One reader serves all the records in turn, so a value left over from an earlier record would
  // show up in a later one, most clearly in the record with no fields at all.
  TXMLRecordReader<P> reader;
  for (int i = 0; i < periods.Count(); ++i)
    EXPECT_EQ(values(reader.Read(periods.Get_Period(i).Node())), values(periods.Get_Period(i))) << i;
  // Traces the second record: the first Code, P2, wins over P9, the spaces around 7 are dropped,
  // and the missing StartTime gives its default.
  EXPECT_EQ(values(reader.Read(periods.Get_Period(1).Node())),
            (QStringList{"P2", "", "7", "0", "09:00:00 AM", "-"}));
  // Load is empty and Doubles is missing, yet both fail alike. Name holds an empty CDATA section,
  // so it reads as empty but still counts as present.
  EXPECT_EQ(values(reader.Read(periods.Get_Period(2).Node())),
            (QStringList{"not a single text", "", "conversion failure", "conversion failure", "08:45:00 AM", "named"}));

  const P read = reader.Read(periods.Get_Period(0).Node());
  const P copy = read;
  // The change comes after the copy was made. Finding Q1 and not P1 shows that the copy did not
  // keep the text from the pass.
  periods.Get_Period(0).Set_Code("Q1");
  EXPECT_EQ(copy.Get_Code(), "Q1");
}

// Texts of every length up to a few steps of the conversion read as written, every character at every
// place, plain ASCII and with a character beyond it, from the document and from a record read in one pass.
TEST(TimetableBinding, TextsOfEveryLengthReadAsWritten) {
  const char* const alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  QStringList written;
  for (int size = 1; size <= 40; ++size) {
    QString text;
    // The step of 13 shares no factor with the 62 characters, so no character repeats within 40
    // places, and the size shifts the start. Size 2 uses indexes 14 and 27, giving ER.
    for (int i = 0; i < size; ++i) text += QChar::fromLatin1(alphabet[(size * 7 + i * 13) % 62]);
    written << text;
    // Puts a character of two UTF-8 bytes at a place that moves with the length and stays in
    // range: index 0 for size 1 and 26 for size 40. The plain version was already stored, so each
    // size gives two texts.
    text[size - 1 - size / 3] = QChar(0xE9);
    written << text;
  }
  QByteArray body = "<Teachers>";
  for (const QString& text : written) body += "<Teacher><Code>" + text.toUtf8() + "</Code></Teacher>";
  const IXMLTeachers teachers = Document(body + "</Teachers>").Get_Teachers();
  // Must stop the test on a mismatch, because the loop below uses the record's index to look into
  // written.
  ASSERT_EQ(teachers.Count(), written.size());
  TXMLRecordReader<IXMLTeachers_Teacher> reader;
  for (int i = 0; i < teachers.Count(); ++i) {
    EXPECT_EQ(teachers.Get_Teacher(i).Get_Code(), written[i]) << i;
    EXPECT_EQ(reader.Read(teachers.Get_Teacher(i).Node()).Get_Code(), written[i]) << i;
  }
}

// A record met on a walk of records reads from its texts; its element is found when asked for, a copy of it
// reads from the document, and after a change only the copy still finds its element.
TEST(TimetableBinding, ARecordOfAWalkFindsItsElementWhileTheDocumentIsUnchanged) {
  IXMLTimetableDevelopmentData root =
      Document("<Periods><Period><Code>P1</Code><Load>150</Load></Period><Period><Code>P2</Code></Period></Periods>");
  using P = IXMLPeriods_Period;
  const TXMLElement periods = root.Get_Periods().CollectionElement();
  std::vector<const char*> names;
  // The names go in the order of kFields, the same table the record is given below, so that
  // positions in the views and in the table agree.
  for (int i = 0; i < P::kFieldCount; ++i) names.push_back(P::kFields[i].element);
  std::vector<const void*> children;
  TXMLRecordViews views;
  const quint64 stamp = periods.ReadChildRecords("Period", names.data(), P::kFieldCount, &children, &views);
  ASSERT_EQ(children.size(), 2u);
  // The child pointer and the views must come from the same index, and the stamp from the same
  // walk. The stamp ties the record to the document as it was then.
  const P second(periods, children[1], stamp, views.Record(1), P::kFields, P::kFieldCount);
  EXPECT_EQ(second.Get_Code(), "P2");
  EXPECT_EQ(second.Node(), root.Get_Periods().Get_Period(1).Node());
  EXPECT_FALSE(second.IsRemoved());
  const P copy = second;
  // The write goes through a separate handle to the same element, so neither second nor copy is
  // told of it directly.
  root.Get_Periods().Get_Period(1).Set_Code("Q2");
  EXPECT_EQ(copy.Get_Code(), "Q2");
  EXPECT_EQ(copy.Node(), root.Get_Periods().Get_Period(1).Node());
  // The document has changed since the walk, so the record no longer hands out an element. The
  // copy was made before the change and is still attached to its own.
  EXPECT_TRUE(second.Node().IsNull());
  P assigned;
  assigned = copy;
  EXPECT_EQ(assigned.Get_Code(), "Q2");
}

TEST(TimetableBinding, AnElementHoldingMoreThanOneTextCannotBeReadOrWritten) {
  // The b element splits the Code into two texts, A and B. A lone CDATA section counts as a single
  // text, so Seats still converts to 24.
  IXMLTimetableDevelopmentData root =
      Document("<Rooms><Room><Code>A<b/>B</Code><Seats><![CDATA[24]]></Seats></Room></Rooms>");
  IXMLRooms_Room room = root.Get_Rooms().Get_Room(0);
  EXPECT_EQ(Outcome([&] { return room.Get_Code(); }), "not a single text");
  // A write is refused as well, so the mixed content is not silently replaced.
  EXPECT_THROW(room.Set_Code("C"), EXMLNodeError);
  EXPECT_EQ(room.Get_Seats(), 24);
}

TEST(TimetableBinding, LoadingChecksTheRootAndItsNamespace) {
  const QString folder = TestEnvironment::NewTempFolder();
  // Each call overwrites the same file and closes it before loading, so that the bytes have
  // reached the disk. The result is either the word loaded or the error's message.
  auto load = [&](const QByteArray& bytes) {
    QFile file(folder + "/f.tdf9");
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    try {
      return LoadTimetableDevelopmentData(folder + "/f.tdf9").Get_Days().Count() >= 0 ? QString("loaded") : QString();
    } catch (const EXMLLoadError& error) {
      return error.Message();
    }
  };
  EXPECT_EQ(load("<TimetableDevelopmentData xmlns=\"http://www.kestrane.com.au/TDV9\"/>"), "loaded");
  // A different host is accepted as long as the namespace ends in TDV9, and so are a declaration
  // and white space between the elements.
  EXPECT_EQ(load("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TimetableDevelopmentData "
                 "xmlns=\"http://an.older.host/data/TDV9\">\n  <Days/>\n</TimetableDevelopmentData>"),
            "loaded");
  // The reverse case: the host matches, but the ending DOV9 belongs to another kind of document,
  // so the load is refused.
  EXPECT_TRUE(load("<TimetableDevelopmentData xmlns=\"http://www.kestrane.com.au/DOV9\"/>")
                  .contains("is not a TimetableDevelopmentData document"));
  EXPECT_TRUE(load("<TimetableDevelopmentData/>").contains("namespace \"\""));
  EXPECT_TRUE(load("<DailyOrganiserData xmlns=\"http://www.kestrane.com.au/TDV9\"/>").contains("\"DailyOrganiserData\""));
  EXPECT_TRUE(load("<TimetableDevelopmentData xmlns=\"x/TDV9\"><Days>").contains("could not be read"));
  EXPECT_THROW(LoadTimetableDevelopmentData(folder + "/missing.tdf9"), EXMLLoadError);
}

TEST(TimetableBinding, CollectionsSeeOnlyTheirItemsInTheFirstFamilyElement) {
  IXMLTimetableDevelopmentData root = Document(
      "<Days><Day><Code>Mon</Code></Day><Note/><Day><Code>Tue</Code></Day></Days>"
      "<Days><Day><Code>Hidden</Code></Day></Days>");
  IXMLDays days = root.Get_Days();
  // Two, not three or four: Note is not an item, and the second Days element is not looked at.
  ASSERT_EQ(days.Count(), 2);
  // The index counts Day elements and not children. Tue is item 1 although Note stands between it
  // and Mon.
  EXPECT_EQ(days.Day(1).Get_Code(), "Tue");
  EXPECT_THROW(days.Get_Day(2), EListError);
  EXPECT_THROW(days.Get_Day(-1), EListError);
  days.Insert(1).Set_Code("Wed");
  // After the insertion of Wed the count is 3, so an index of 3 means append. An index equal to
  // the count is allowed, and one beyond it is not, as 5 shows below when the count is 4.
  days.Insert(3).Set_Code("Fri");
  QStringList codes;
  for (int i = 0; i < days.Count(); ++i) codes << days.Get_Day(i).Get_Code();
  EXPECT_EQ(codes, QStringList({"Mon", "Wed", "Tue", "Fri"}));
  EXPECT_THROW(days.Insert(5), EListError);
  // Remove returns the index the item had, and -1 for a node that is not one of the collection's
  // items.
  EXPECT_EQ(days.Remove(days.Get_Day(2).Node()), 2);
  EXPECT_EQ(days.Remove(root.Node()), -1);
  days.Delete(0);
  EXPECT_EQ(days.Count(), 2);
  days.Clear();
  EXPECT_EQ(days.Count(), 0);
  // Clear takes out only the Day items. Note, the emptied Days element and the second Days all
  // stay.
  EXPECT_EQ(Bytes(root).mid(kHead.size()), "<Days><Note/></Days><Days><Day><Code>Hidden</Code></Day></Days>" + kTail);

  // Adding to a missing family makes its element at the end of the root first.
  IXMLClasses_Class name = root.Get_Classes().Add();
  name.Set_Code("ENG7A");
  root.Get_TimetableEdits().Add().Set_Type_("T");
  EXPECT_EQ(root.Get_Classes().Get_Class_(0).Get_Code(), "ENG7A");
  EXPECT_TRUE(Bytes(root).endsWith("<Classes><Class><Code>ENG7A</Code></Class></Classes>"
                                    "<TimetableEdits><TimetableEdit><Type>T</Type></TimetableEdit></TimetableEdits>" +
                                    kTail));
}

TEST(TimetableBinding, ARemovedRecordReadsAsEmptyAndRefusesWrites) {
  IXMLTimetableDevelopmentData root = Document("<Meetings><Meeting><Code>Staff</Code><Load>50</Load></Meeting></Meetings>");
  IXMLMeetings_Meeting meeting = root.Get_Meetings().Get_Meeting(0);
  // The record handle is kept across the Clear, so the checks below act on an element that is no
  // longer in the document.
  root.Get_Meetings().Clear();
  EXPECT_TRUE(meeting.IsRemoved());
  EXPECT_EQ(meeting.Get_Code(), "");
  // A removed record behaves like one whose fields are missing: text reads as empty, but an
  // ordinary integer has nothing to convert.
  EXPECT_THROW(meeting.Get_Load(), EXMLConversionError);
  // Setters create a missing field element in a live record, but here they must throw, as a value
  // written to a detached element would be lost.
  EXPECT_THROW(meeting.Set_Code("X"), EXMLNodeError);
}

}  // namespace
