#include "platform/xml/xml_element.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "platform/xml/xml_document.h"

namespace {

TXMLDocumentRef Parse(const QByteArray& bytes) {
  TXMLError error;
  TXMLDocumentRef document = TXMLDocumentRef::LoadFromBytes(bytes, &error);
  EXPECT_FALSE(document.IsNull()) << error.Text().toStdString();
  return document;
}

QString TextOf(const TXMLElement& element, const char* child) {
  QString text;
  element.ChildText(child, &text);
  return text;
}

TEST(XmlElement, HandlesKeepTheirDocumentAlive) {
  TXMLElement teacher;
  {
    TXMLDocumentRef document = Parse("<R><Teachers><Teacher><Code>AB</Code></Teacher></Teachers></R>");
    teacher = document.DocumentElement().ChildElement("Teachers").ChildElement("Teacher");
  }
  ASSERT_FALSE(teacher.IsNull());
  EXPECT_EQ(TextOf(teacher, "Code"), "AB");
  EXPECT_EQ(teacher.OwnerDocument().DocumentElement().Name(), "R");
  EXPECT_EQ(teacher.SetChildText("Code", "CD"), TXMLWriteResult::Done);
  EXPECT_EQ(teacher.OwnerDocument().SaveToBytes("<?xml version=\"1.0\"?>"),
            "<?xml version=\"1.0\"?><R><Teachers><Teacher><Code>CD</Code></Teacher></Teachers></R>");
}

TEST(XmlElement, RemovedElementsReadAsAbsentAndRefuseWrites) {
  TXMLDocumentRef document = Parse("<R><Teachers><Teacher><Code>AB</Code></Teacher>"
                                   "<Teacher><Code>CD</Code></Teacher></Teachers></R>");
  TXMLElement teachers = document.DocumentElement().ChildElement("Teachers");
  TXMLElement first = teachers.ChildElementAt("Teacher", 0);
  TXMLElement code = first.ChildElement("Code");
  TXMLElement second = teachers.ChildElementAt("Teacher", 1);
  const TXMLElement copy = first;
  EXPECT_EQ(document.HandledNodeCount(), 4);  // the copy shares its entry

  ASSERT_TRUE(teachers.RemoveChildElement(first));
  for (const TXMLElement* stale : {&first, &code, static_cast<TXMLElement*>(nullptr)}) {
    if (!stale) stale = &copy;
    EXPECT_TRUE(stale->IsRemoved());
    EXPECT_TRUE(stale->IsNull());
    EXPECT_TRUE(stale->OwnerDocument().IsNull());
    EXPECT_EQ(stale->Name(), QString());
    QString text = "unchanged";
    EXPECT_EQ(stale->Text(&text), TXMLTextState::Missing);
    EXPECT_EQ(text, "unchanged");
  }
  EXPECT_EQ(document.HandledNodeCount(), 2);
  EXPECT_EQ(first, copy);
  EXPECT_EQ(code.SetText("XY"), TXMLWriteResult::NoElement);
  EXPECT_TRUE(first.AppendElement("Name").IsNull());
  EXPECT_FALSE(teachers.RemoveChildElement(first));

  // New elements may reuse the freed memory; the stale handles stay apart from them.
  for (int i = 0; i < 50; ++i) teachers.AppendElement("Teacher").SetChildText("Code", QString::number(i));
  TXMLElement fresh = teachers.ChildElementAt("Teacher", 1);
  EXPECT_NE(fresh, first);
  EXPECT_TRUE(first.IsRemoved());
  EXPECT_EQ(TextOf(second, "Code"), "CD");
  EXPECT_EQ(teachers.RemoveChildElements("Teacher"), 51);
  EXPECT_TRUE(second.IsRemoved());
  EXPECT_TRUE(fresh.IsRemoved());
}

TEST(XmlElement, ValuesAreSingleTextNodes) {
  TXMLDocumentRef document = Parse(
      "<R><Empty/><Blank> </Blank><Text>a &amp; b</Text><Data><![CDATA[<x>]]></Data>"
      "<Mixed>a<b/></Mixed><Nested><Code>1</Code></Nested></R>");
  TXMLElement root = document.DocumentElement();
  struct Case { const char* name; TXMLTextState state; QString text; };
  const QList<Case> cases = {
      {"Empty", TXMLTextState::Text, ""},     {"Blank", TXMLTextState::Text, " "},
      {"Text", TXMLTextState::Text, "a & b"}, {"Data", TXMLTextState::Text, "<x>"},
      {"Mixed", TXMLTextState::NotSingleText, ""}, {"Nested", TXMLTextState::NotSingleText, ""},
      {"Missing", TXMLTextState::Missing, ""},
  };
  for (const Case& c : cases) {
    QString text;
    EXPECT_EQ(root.ChildText(c.name, &text), c.state) << c.name;
    if (c.state == TXMLTextState::Text) {
      EXPECT_EQ(text, c.text) << c.name;
    }
  }
  TXMLElement mixed = root.ChildElement("Mixed");
  EXPECT_EQ(mixed.SetText("x"), TXMLWriteResult::NotSingleText);
  EXPECT_EQ(root.SetChildText("Data", "y"), TXMLWriteResult::Done);
  EXPECT_EQ(root.SetChildText("Text", ""), TXMLWriteResult::Done);
  EXPECT_FALSE(root.HasChildElement("Missing"));
  EXPECT_EQ(document.SaveToBytes("<?xml version=\"1.0\"?>"),
            "<?xml version=\"1.0\"?><R><Empty/><Blank> </Blank><Text/><Data><![CDATA[y]]></Data>"
            "<Mixed>a<b/></Mixed><Nested><Code>1</Code></Nested></R>");
}

TEST(XmlElement, PositionsFollowInsertsAndRemovals) {
  TXMLDocumentRef document = TXMLDocumentRef::Create();
  TXMLElement root = document.CreateDocumentElement("R");
  EXPECT_TRUE(document.CreateDocumentElement("Other").IsNull());
  QStringList expected;
  for (int i = 0; i < 6; ++i) {
    root.AppendElement("Item").SetText(QString::number(i));
    root.AppendElement("Note");
    expected << QString::number(i);
  }
  auto items = [&] {
    QStringList texts;
    for (int i = 0; i < root.ChildElementCount("Item"); ++i) {
      QString text;
      root.ChildElementAt("Item", i).Text(&text);
      texts << text;
    }
    return texts;
  };
  EXPECT_EQ(items(), expected);
  root.InsertElementBefore("Item", root.ChildElementAt("Item", 2)).SetText("new");
  expected.insert(2, "new");
  EXPECT_EQ(items(), expected);
  root.RemoveChildElement(root.ChildElementAt("Item", 4));
  expected.removeAt(4);
  EXPECT_EQ(items(), expected);
  root.AppendElement("Item").SetText("last");
  expected << "last";
  EXPECT_EQ(items(), expected);
  EXPECT_TRUE(root.ChildElementAt("Item", expected.size()).IsNull());
  EXPECT_EQ(root.ChildElementAt("Item", 3).IndexAmongSiblings("Item"), 3);
  EXPECT_TRUE(root.ChildElementAt("Item", 3).IsWithin(root));
  EXPECT_FALSE(root.IsWithin(root.ChildElementAt("Item", 3)));
}

TEST(XmlElement, SavedBytesHoldOnlyWhatXml10Allows) {
  TXMLDocumentRef document = TXMLDocumentRef::Create();
  TXMLElement root = document.CreateDocumentElement("R");
  QString text = QStringLiteral("a\x01""b\tc\r\nd");
  text += QChar(0xFFFF);
  text += QChar(0xD800);  // a lone surrogate
  text += QString::fromUtf8("é😀");
  root.SetChildText("Value", text);
  const QByteArray bytes = document.SaveToBytes("<?xml version=\"1.0\"?>");
  EXPECT_EQ(bytes, "<?xml version=\"1.0\"?><R><Value>ab\tc&#13;\nd?" + QString::fromUtf8("é😀").toUtf8() +
                       "</Value></R>");
  TXMLDocumentRef reread = Parse(bytes);
  EXPECT_EQ(TextOf(reread.DocumentElement(), "Value"), QString::fromUtf8("ab\tc\r\nd?é😀"));

  // What a loaded file brings in: a control character reference and malformed UTF-8.
  TXMLDocumentRef loaded = Parse("<R><V>x&#1;y\xC3(\xED\xA0\x80z\xEF\xBF\xBE</V></R>");
  EXPECT_EQ(loaded.SaveToBytes("<?xml version=\"1.0\"?>"), "<?xml version=\"1.0\"?><R><V>xy(z</V></R>");
}

TEST(XmlElement, FilesDeclareTheirEncoding) {
  QByteArray utf16 = "\xFF\xFE";
  for (char c : QByteArray("<R><V>\xE9</V></R>")) utf16 += QByteArray(1, c) + QByteArray(1, '\0');
  utf16[utf16.indexOf('\xE9')] = '\xE9';
  TXMLDocumentRef wide = Parse(utf16);
  EXPECT_EQ(TextOf(wide.DocumentElement(), "V"), QString::fromUtf8("é"));
  TXMLDocumentRef latin = Parse("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><R><V>\xE9</V></R>");
  EXPECT_EQ(TextOf(latin.DocumentElement(), "V"), QString::fromUtf8("é"));
  EXPECT_EQ(latin.SaveToBytes("<?xml version=\"1.0\"?>"), QByteArray("<?xml version=\"1.0\"?><R><V>\xC3\xA9</V></R>"));
}

// Fields are found by name whatever order they are read in, the first of a repeated name wins, and a look-up
// after the record's children change sees the change.
TEST(XmlElement, ChildrenAreFoundByNameInAnyOrder) {
  TXMLDocumentRef document = Parse("<R><A>1</A><B>2</B><C>3</C><D>4</D></R>");
  TXMLElement record = document.DocumentElement();
  const struct {
    const char* name;
    const char* text;
  } reads[] = {{"C", "3"}, {"D", "4"}, {"A", "1"}, {"X", ""}, {"B", "2"}, {"D", "4"}, {"C", "3"}, {"A", "1"}};
  for (const auto& read : reads) {
    EXPECT_EQ(TextOf(record, read.name), read.text) << read.name;
    EXPECT_EQ(record.HasChildElement(read.name), *read.text != 0) << read.name;
  }

  TXMLDocumentRef repeated = Parse("<R><A>1</A><B>2</B><A>3</A><C>4</C></R>");
  TXMLElement twice = repeated.DocumentElement();
  const std::pair<const char*, const char*> twiceReads[] = {{"B", "2"}, {"A", "1"}, {"C", "4"}, {"A", "1"}};
  for (const auto& [name, text] : twiceReads) EXPECT_EQ(TextOf(twice, name), text) << name;

  // The child found last is removed, another is added before the rest, then one of that name after it.
  ASSERT_TRUE(record.RemoveChildElement(record.ChildElement("A")));
  EXPECT_EQ(TextOf(record, "A"), "");
  EXPECT_EQ(record.InsertElementBefore("E", record.ChildElement("B")).SetText("5"), TXMLWriteResult::Done);
  EXPECT_EQ(TextOf(record, "E"), "5");
  EXPECT_EQ(TextOf(record, "D"), "4");
  EXPECT_EQ(record.AppendElement("B").SetText("6"), TXMLWriteResult::Done);
  EXPECT_EQ(TextOf(record, "C"), "3");
  EXPECT_EQ(TextOf(record, "B"), "2");
  EXPECT_EQ(record.ChildElement("B").Name(), "B");
}

// The call waiting for the next change runs once, before any change through any handle, and sees the
// document as it was; reading never runs it.
// The texts of a record's fields in one pass: in any order, the first of a repeated name, states as ChildTextView
// gives them; the order learnt from one record does not mislead the next.
TEST(XmlElement, ChildTextsAreReadInOnePass) {
  TXMLDocumentRef document = Parse(
      "<R><I><A>1</A><B/><C>x<d/>y</C></I><I><C>3</C>gap<A>4</A><A>5</A><Z>9</Z></I><I/></R>");
  const char* const names[] = {"A", "B", "C"};
  std::vector<int> order;
  TXMLFieldView views[3];
  const auto texts = [&](const TXMLElement& record) {
    record.ReadChildTexts(names, 3, views, &order);
    QStringList out;
    for (const TXMLFieldView& view : views) {
      const char* text;
      qsizetype size;
      EXPECT_EQ(view.state, record.ChildTextView(names[&view - views], &text, &size));
      out << (view.state == TXMLTextState::Missing         ? QStringLiteral("missing")
              : view.state == TXMLTextState::NotSingleText ? QStringLiteral("mixed")
                                                           : QString::fromUtf8(view.text, view.size));
    }
    return out;
  };
  const TXMLElement first = document.DocumentElement().ChildElement("I");
  EXPECT_EQ(texts(first), (QStringList{"1", "", "mixed"}));
  EXPECT_EQ(texts(first.NextSiblingElement("I")), (QStringList{"4", "missing", "3"}));
  EXPECT_EQ(texts(first.NextSiblingElement("I").NextSiblingElement("I")), (QStringList{"missing", "missing", "missing"}));
  EXPECT_EQ(texts(first), (QStringList{"1", "", "mixed"}));
}

// Every kind of content a field can hold reads in one pass as ChildTextView reads it alone.
// Texts read from a file are written over, emptied and written again as texts set by the program are, and
// an element of text and elements keeps refusing a text.
TEST(XmlElement, ReadTextsAreRewritten) {
  TXMLDocumentRef document = Parse("<R><A>old</A><B>x<c/></B><C>&#0;<!-- c -->y</C><D/></R>");
  const TXMLElement root = document.DocumentElement();
  EXPECT_EQ(root.SetChildText("A", "new"), TXMLWriteResult::Done);
  EXPECT_EQ(TextOf(root, "A"), "new");
  EXPECT_EQ(root.SetChildText("B", "z"), TXMLWriteResult::NotSingleText);
  EXPECT_EQ(root.SetChildText("C", "z"), TXMLWriteResult::NotSingleText);
  EXPECT_EQ(root.SetChildText("D", "d"), TXMLWriteResult::Done);
  const QByteArray declaration = "<?xml version=\"1.0\"?>";
  EXPECT_EQ(document.SaveToBytes(declaration),
            declaration + "<R><A>new</A><B>x<c/></B><C>y</C><D>d</D></R>");
  EXPECT_EQ(root.SetChildText("A", ""), TXMLWriteResult::Done);
  QString text = "not read";
  EXPECT_EQ(root.ChildText("A", &text), TXMLTextState::Text);
  EXPECT_TRUE(text.isNull());
  EXPECT_EQ(document.SaveToBytes(declaration), declaration + "<R><A/><B>x<c/></B><C>y</C><D>d</D></R>");
  EXPECT_EQ(root.SetChildText("A", "again"), TXMLWriteResult::Done);
  EXPECT_EQ(TextOf(root, "A"), "again");
}

TEST(XmlElement, ChildTextsTellEveryKindOfContent) {
  const struct {
    const char* content;
    TXMLTextState state;
    const char* text;
  } cases[] = {
      {"", TXMLTextState::Text, ""},
      {"a b", TXMLTextState::Text, "a b"},
      {" ", TXMLTextState::Text, " "},
      {"<![CDATA[c<d]]>", TXMLTextState::Text, "c<d"},
      {"<![CDATA[]]>", TXMLTextState::Text, ""},
      {"<d/>", TXMLTextState::NotSingleText, ""},
      {"<d>e</d>", TXMLTextState::NotSingleText, ""},
      {"a<d/>", TXMLTextState::NotSingleText, ""},
      {"<d/>a", TXMLTextState::NotSingleText, ""},
      {"a<![CDATA[b]]>", TXMLTextState::NotSingleText, ""},
      {"a<!-- c -->b", TXMLTextState::NotSingleText, ""},
      {"&#0;<!-- c -->b", TXMLTextState::NotSingleText, ""},  // an empty text ahead of another
  };
  const char* const names[] = {"A"};
  for (const auto& c : cases) {
    TXMLDocumentRef document = Parse(QByteArray("<R><I><A>") + c.content + "</A></I></R>");
    const TXMLElement record = document.DocumentElement().ChildElement("I");
    std::vector<int> order;
    TXMLFieldView view;
    record.ReadChildTexts(names, 1, &view, &order);
    const char* alone;
    qsizetype size;
    EXPECT_EQ(view.state, c.state) << c.content;
    EXPECT_EQ(record.ChildTextView("A", &alone, &size), c.state) << c.content;
    EXPECT_EQ(QByteArray(view.text, view.size), QByteArray(c.text)) << c.content;
    EXPECT_EQ(QByteArray(alone, size), QByteArray(c.text)) << c.content;
  }
}

// A text's length and whether it is plain ASCII, read with the text: every length up to a few 16-byte steps,
// each with one character above 127 at every position or none, at every place in a step (a field before it
// shifts it), so that a step that misses a byte or counts one past the end shows.
TEST(XmlElement, ChildTextsTellTheirLengthAndPlainAscii) {
  struct TCase {
    QByteArray text;
    bool ascii;
  };
  std::vector<TCase> cases;
  for (int length = 0; length <= 40; ++length) {
    QByteArray plain(length, 'a');
    for (int i = 0; i < length; ++i) plain[i] = char('a' + i % 26);
    cases.push_back({plain, true});
    for (int at = 0; at < length; ++at) cases.push_back({plain.left(at) + "\xC3\xA9" + plain.mid(at + 1), false});
  }
  QByteArray bytes = "<R>";
  for (const TCase& c : cases)
    for (int shift = 0; shift < 16; ++shift) bytes += "<I><P>" + QByteArray(shift, 'p') + "</P><A>" + c.text + "</A></I>";
  TXMLDocumentRef document = Parse(bytes + "</R>");
  const char* const names[] = {"A", "P"};
  std::vector<int> order;
  TXMLFieldView views[2];
  TXMLElement record = document.DocumentElement().ChildElement("I");
  for (const TCase& c : cases)
    for (int shift = 0; shift < 16; ++shift, record = record.NextSiblingElement("I")) {
      record.ReadChildTexts(names, 2, views, &order);
      ASSERT_EQ(QByteArray(views[0].text ? views[0].text : "", views[0].size), c.text) << c.text.size() << ' ' << shift;
      ASSERT_EQ(views[0].ascii, c.ascii) << c.text.toStdString() << ' ' << shift;
      ASSERT_EQ(views[1].size, shift);
      ASSERT_TRUE(views[1].ascii);
    }
}

// Records of as many fields as a word of marks holds, one fewer and one more: each field met is read once,
// the first of a repeated name, and every other reads as missing, the last field included.
TEST(XmlElement, ChildTextsOfManyFieldsMarkEachFieldMet) {
  for (const int count : {63, 64, 65}) {
    std::vector<QByteArray> fieldNames;
    for (int i = 0; i < count; ++i) fieldNames.push_back("F" + QByteArray::number(i));
    std::vector<const char*> names;
    for (const QByteArray& name : fieldNames) names.push_back(name.constData());
    const QByteArray last = fieldNames.back();
    TXMLDocumentRef document = Parse("<R><I><" + last + ">x</" + last + "><F1/><" + last + ">y</" + last +
                                     "><F0>z</F0></I><I><F2>w</F2></I></R>");
    std::vector<int> order;
    std::vector<TXMLFieldView> views(size_t(count), TXMLFieldView{"stale", 5, TXMLTextState::Text, false});
    const TXMLElement first = document.DocumentElement().ChildElement("I");
    first.ReadChildTexts(names.data(), count, views.data(), &order);
    for (int i = 0; i < count; ++i) {
      const TXMLFieldView& view = views[size_t(i)];
      const QByteArray text(view.text ? view.text : "", view.size);
      if (i == 0 || i == count - 1) {
        EXPECT_EQ(view.state, TXMLTextState::Text) << count << ' ' << i;
        EXPECT_EQ(text, i == 0 ? "z" : "x") << count;
      } else if (i == 1) {
        EXPECT_EQ(view.state, TXMLTextState::Text) << count;
        EXPECT_EQ(view.text, nullptr) << count;
      } else {
        EXPECT_EQ(view.state, TXMLTextState::Missing) << count << ' ' << i;
        EXPECT_EQ(view.text, nullptr) << count << ' ' << i;
      }
    }
    // The next record, read into the same views, keeps nothing of the one before.
    first.NextSiblingElement("I").ReadChildTexts(names.data(), count, views.data(), &order);
    for (int i = 0; i < count; ++i)
      EXPECT_EQ(views[size_t(i)].state, i == 2 ? TXMLTextState::Text : TXMLTextState::Missing) << count << ' ' << i;
  }
}

TEST(XmlElement, TheCallBeforeTheNextChangeRunsOnceBeforeIt) {
  struct TSeen {
    TXMLElement record;
    QStringList texts;
    int calls = 0;
  };
  const std::function<void(TXMLElement)> changes[] = {
      [](TXMLElement r) { r.SetChildText("A", "9"); },
      [](TXMLElement r) { r.ChildElement("A").SetText("9"); },
      [](TXMLElement r) { r.AppendElement("C"); },
      [](TXMLElement r) { r.InsertElementBefore("C", r.ChildElement("A")); },
      [](TXMLElement r) { r.EnsureChildElement("C"); },
      [](TXMLElement r) { r.SetAttribute("x", "1"); },
      [](TXMLElement r) { r.RemoveChildElement(r.ChildElement("B")); },
      [](TXMLElement r) { r.RemoveChildElements("B"); },
  };
  int change = 0;
  for (const auto& makeChange : changes) {
    TXMLDocumentRef document = Parse("<R><A>1</A><B>2</B></R>");
    TSeen seen{document.DocumentElement(), {}, 0};
    document.SetBeforeChange(
        [](void* context) {
          auto* s = static_cast<TSeen*>(context);
          ++s->calls;
          s->texts << QString::fromUtf8(s->record.OwnerDocument().SaveToBytes("-"));
        },
        &seen);
    QString text;
    seen.record.ChildText("A", &text);
    seen.record.EnsureChildElement("A");  // there already: no change
    EXPECT_EQ(seen.calls, 0) << change;
    makeChange(seen.record);
    makeChange(seen.record);
    EXPECT_EQ(seen.calls, 1) << change;
    EXPECT_EQ(seen.texts, QStringList({"-<R><A>1</A><B>2</B></R>"})) << change;
    ++change;
  }
}

// A walk of children by a key child's text: each key read in place, the states of the key as Text gives
// them, and the elements handed out only while no element has come or gone.
TEST(XmlElement, KeyedChildrenGiveTheirKeysInPlace) {
  TXMLDocumentRef document =
      Parse("<R><I><K>b</K></I><X/><I><K/></I><I/><I><K>a<E/></K></I><I><K><![CDATA[c]]></K></I></R>");
  const TXMLElement root = document.DocumentElement();
  std::vector<TXMLKeyedChild> children;
  const quint64 stamp = root.KeyedChildren("I", "K", &children);
  ASSERT_EQ(children.size(), 5u);
  const std::pair<TXMLTextState, const char*> expected[] = {{TXMLTextState::Text, "b"},
                                                            {TXMLTextState::Text, ""},
                                                            {TXMLTextState::Missing, ""},
                                                            {TXMLTextState::NotSingleText, ""},
                                                            {TXMLTextState::Text, "c"}};
  for (size_t i = 0; i < children.size(); ++i) {
    EXPECT_EQ(children[i].keyState, expected[i].first) << i;
    EXPECT_EQ(QByteArray(children[i].key, children[i].keySize), expected[i].second) << i;
  }
  const int handled = document.HandledNodeCount();
  EXPECT_EQ(root.KeyedChild(children[4], stamp), root.ChildElementAt("I", 4));
  EXPECT_EQ(document.HandledNodeCount(), handled);  // the walk itself made no handle
  root.AppendElement("I");
  EXPECT_TRUE(root.KeyedChild(children[0], stamp).IsNull());
}

// A walk of records: every child of the name with its fields read as ReadChildTexts reads them, no handle
// made; a child's element is handed out only while the document is unchanged, a change of text included.
TEST(XmlElement, ChildRecordsAreReadInOneWalk) {
  TXMLDocumentRef document =
      Parse("<R><I><A>1</A><B>2</B></I><X><A>7</A></X><I><B>3</B>gap<A>x<y/></A></I><I/></R>");
  const TXMLElement root = document.DocumentElement();
  const char* const names[] = {"A", "B"};
  std::vector<const void*> children;
  TXMLRecordViews views;
  const int handled = document.HandledNodeCount();
  const quint64 stamp = root.ReadChildRecords("I", names, 2, &children, &views);
  EXPECT_EQ(document.HandledNodeCount(), handled);
  ASSERT_EQ(children.size(), 3u);
  ASSERT_EQ(views.Records(), 3u);
  std::vector<int> order;
  for (int i = 0; i < 3; ++i) {
    const TXMLElement child = root.ChildOfWalk(children[size_t(i)], stamp);
    EXPECT_EQ(child, root.ChildElementAt("I", i)) << i;
    TXMLFieldView one[2];
    child.ReadChildTexts(names, 2, one, &order);
    for (int f = 0; f < 2; ++f) {
      const TXMLFieldView& view = views.Record(size_t(i))[f];
      EXPECT_EQ(view.state, one[f].state) << i << f;
      EXPECT_EQ(QByteArray(view.text, view.size), QByteArray(one[f].text, one[f].size)) << i << f;
    }
  }
  EXPECT_EQ(views.Record(1)[0].state, TXMLTextState::NotSingleText);
  // A second walk appends its records after those already held, each with views of its own.
  const TXMLElement other = root.ChildElement("X");
  EXPECT_EQ(root.ReadChildRecords("X", names, 2, &children, &views), stamp);
  ASSERT_EQ(children.size(), 4u);
  ASSERT_EQ(views.Records(), 4u);
  EXPECT_EQ(root.ChildOfWalk(children[3], stamp), other);
  EXPECT_EQ(QByteArray(views.Record(3)[0].text, views.Record(3)[0].size), "7");
  EXPECT_EQ(views.Record(3)[1].state, TXMLTextState::Missing);
  EXPECT_EQ(QByteArray(views.Record(2)[0].text, views.Record(2)[0].size), "");  // the third I, still its own
  EXPECT_EQ(views.Record(2)[0].state, TXMLTextState::Missing);
  EXPECT_TRUE(root.UnchangedSince(stamp));
  root.ChildElement("I").ChildElement("A").SetText("9");  // a text alone: no element comes or goes
  EXPECT_FALSE(root.UnchangedSince(stamp));
  EXPECT_TRUE(root.ChildOfWalk(children[0], stamp).IsNull());
}

// Records visited as they are read give what a walk keeping them gives, in document order, each with its own
// views while its visit lasts. A visit that changes the document ends the walk: false while records of the
// name were still to come, true after the last.
TEST(XmlElement, ChildRecordsAreVisitedAsTheyAreRead) {
  const QByteArray text = "<R><I><A>1</A><B>2</B></I><X><A>7</A></X>text<I><B>3</B>gap<A>x<y/></A></I><I/></R>";
  const char* const names[] = {"A", "B"};
  struct TSeen {
    TXMLElement root;
    QStringList texts;
    std::vector<TXMLElement> elements;
    int changeAt = -1;
  };
  const auto visit = [](void* context, const void* child, quint64 stamp, const TXMLFieldView* views) {
    auto& seen = *static_cast<TSeen*>(context);
    seen.elements.push_back(seen.root.ChildOfWalk(child, stamp));
    for (int f = 0; f < 2; ++f)
      seen.texts << (views[f].state == TXMLTextState::Missing        ? QStringLiteral("-")
                     : views[f].state == TXMLTextState::NotSingleText ? QStringLiteral("*")
                                                                       : QString::fromUtf8(views[f].text, views[f].size));
    if (int(seen.elements.size()) - 1 == seen.changeAt) seen.root.ChildElement("X").SetChildText("A", "8");
  };
  TXMLDocumentRef document = Parse(text);
  TSeen seen{document.DocumentElement()};
  const int handled = document.HandledNodeCount();
  EXPECT_TRUE(seen.root.VisitChildRecords("I", names, 2, visit, &seen));
  EXPECT_EQ(document.HandledNodeCount(), handled + 3);  // the handles the visits made, no more
  EXPECT_EQ(seen.texts, (QStringList{"1", "2", "*", "3", "-", "-"}));
  ASSERT_EQ(seen.elements.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(seen.elements[size_t(i)], seen.root.ChildElementAt("I", i)) << i;
  for (const int changeAt : {0, 1, 2}) {
    TXMLDocumentRef changed = Parse(text);
    TSeen ended{changed.DocumentElement(), {}, {}, changeAt};
    EXPECT_EQ(ended.root.VisitChildRecords("I", names, 2, visit, &ended), changeAt == 2) << changeAt;
    EXPECT_EQ(int(ended.elements.size()), changeAt + 1);
  }
  TSeen none{TXMLElement()};
  EXPECT_TRUE(none.root.VisitChildRecords("I", names, 2, visit, &none));
  EXPECT_TRUE(none.elements.empty());
}

// A walk tells records and fields by their whole names: names that share a beginning with them, are one
// character longer or shorter, differ only in case, or run past a step of 16 bytes are others.
TEST(XmlElement, ChildRecordsAndFieldsAreToldByTheirWholeNames) {
  const char* const names[] = {"FieldOfFifteen1", "FieldOfSixteen12", "FieldOfSeventeen3", "F"};
  TXMLDocumentRef document = Parse(
      "<R><Item><FieldOfFifteen1>a</FieldOfFifteen1><FieldOfSixteen12>b</FieldOfSixteen12>"
      "<FieldOfSeventeen3>c</FieldOfSeventeen3><F>d</F></Item>"
      "<Ite><F>x</F></Ite><Items><F>x</F></Items><item><F>x</F></item>text"
      "<Item><FieldOfFifteen>x</FieldOfFifteen><FieldOfFifteen12>x</FieldOfFifteen12><FieldOfSixteen1>x</FieldOfSixteen1>"
      "<FieldOfSixteen123>x</FieldOfSixteen123><FieldOfSeventeen>x</FieldOfSeventeen><FieldOfSeventeen34>x</FieldOfSeventeen34>"
      "<Fx>x</Fx><f>x</f></Item><Item><F>e</F><FieldOfSeventeen3>f</FieldOfSeventeen3></Item></R>");
  const TXMLElement root = document.DocumentElement();
  std::vector<const void*> children;
  TXMLRecordViews views;
  const quint64 stamp = root.ReadChildRecords("Item", names, 4, &children, &views);
  ASSERT_EQ(children.size(), 3u);
  const auto texts = [&](size_t record) {
    QStringList out;
    for (int f = 0; f < 4; ++f) {
      const TXMLFieldView& view = views.Record(record)[f];
      out << (view.state == TXMLTextState::Missing ? QStringLiteral("-") : QString::fromUtf8(view.text, view.size));
    }
    return out;
  };
  EXPECT_EQ(texts(0), (QStringList{"a", "b", "c", "d"}));
  EXPECT_EQ(texts(1), (QStringList{"-", "-", "-", "-"}));
  EXPECT_EQ(texts(2), (QStringList{"-", "-", "f", "e"}));
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(root.ChildOfWalk(children[i], stamp), root.ChildElementAt("Item", int(i)));
}

// Records of walks long enough to fill many blocks of views: each record keeps views of its own, where they
// were made, a record of more views than a block holds and one of none included.
TEST(XmlElement, RecordViewsOfLongWalksStayWhereTheyWereMade) {
  QByteArray text = "<R>";
  for (int i = 0; i < 3000; ++i) text += "<I><A>" + QByteArray::number(i) + "</A><B>b</B></I>";
  TXMLDocumentRef document = Parse(text + "</R>");
  const TXMLElement root = document.DocumentElement();
  const char* const names[] = {"A", "B"};
  std::vector<const void*> children;
  TXMLRecordViews views;
  root.ReadChildRecords("I", names, 2, &children, &views);
  const TXMLFieldView* first = views.Record(0);
  std::vector<const char*> wide(5000, "B");
  wide[4999] = "A";
  root.ReadChildRecords("I", wide.data(), int(wide.size()), &children, &views);
  root.ReadChildRecords("I", names, 0, &children, &views);
  ASSERT_EQ(views.Records(), 9000u);
  EXPECT_EQ(views.Record(0), first);
  for (size_t i = 0; i < 3000; ++i) {
    const QByteArray number = QByteArray::number(qsizetype(i));
    ASSERT_EQ(QByteArray(views.Record(i)[0].text, views.Record(i)[0].size), number) << i;
    ASSERT_EQ(QByteArray(views.Record(i)[1].text, views.Record(i)[1].size), "b") << i;
    const TXMLFieldView* record = views.Record(3000 + i);
    ASSERT_EQ(QByteArray(record[0].text, record[0].size), "b") << i;
    ASSERT_EQ(record[1].state, TXMLTextState::Missing) << i;  // only the first B counts
    ASSERT_EQ(QByteArray(record[4999].text, record[4999].size), number) << i;
  }
}

}  // namespace
