/*
 * Drives the XML document layer through its public calls with small in-memory documents and files
 * in new temporary folders. Two tests cover loads that must fail and what the error then holds;
 * the other two edit a tree through node handles and check the saved bytes or a reread copy. Each
 * test builds its own documents, so none depends on the order of the run.
 */
#include "platform/xml/xml_document.h"

#include <QFile>
#include <gtest/gtest.h>

#include "testing/test_environment.h"

namespace {

TEST(XmlDocument, MalformedDocumentsGiveAClearError) {
  struct Case { QByteArray bytes; qint64 offset; const char* reason; };
  // Offsets count bytes from 0: in the first case the tags take 6 and 10 bytes and "</" two more,
  // so 18 is the name in the closing tag. In the second, 15 is the byte after the stray "<". An
  // offset of -2 marks a case whose offset is not checked.
  const QList<Case> cases = {
      {"<TDV9><Teachers></TDV9>", 18, "mismatch"},
      {"<TDV9><Name>a < b</Name></TDV9>", 15, ""},
      {"", -2, "no document element"},
      {"<?xml version=\"1.0\"?>", -2, "no document element"},
      {"<TDV9", 4, ""},
  };
  for (const Case& c : cases) {
    TXMLDocument document;
    TXMLError error;
    EXPECT_FALSE(document.LoadFromBytes(c.bytes, &error, "School.tdf9")) << c.bytes.constData();
    EXPECT_EQ(error.fileName, "School.tdf9");
    if (c.offset >= -1) {
      EXPECT_EQ(error.offset, c.offset) << c.bytes.constData();
    }
    EXPECT_TRUE(error.reason.contains(c.reason, Qt::CaseInsensitive)) << error.reason.toStdString();
    EXPECT_TRUE(error.Text().startsWith("The file \"School.tdf9\" could not be read")) << error.Text().toStdString();
    EXPECT_TRUE(document.DocumentElement().IsNull());
  }
}

TEST(XmlDocument, MissingFileIsAnError) {
  TXMLDocument document;
  TXMLError error;
  const QString path = TestEnvironment::NewTempFolder() + "/missing.tdf9";
  EXPECT_FALSE(document.LoadFromFile(path, &error));
  EXPECT_EQ(error.fileName, path);
  EXPECT_FALSE(error.reason.isEmpty());
}

TEST(XmlDocument, ReadersNeverCreateAndSettersDo) {
  TXMLDocument document;
  ASSERT_TRUE(document.LoadFromBytes("<TDV9><Settings><Name>Old</Name></Settings></TDV9>"));
  TXMLNode root = document.DocumentElement();
  EXPECT_TRUE(root.ChildNode("Missing").IsNull());
  // QString compares null and empty as equal, so this accepts either.
  EXPECT_EQ(root.ChildText("Missing"), QString());
  EXPECT_FALSE(root.HasChild("Missing"));
  TXMLNode settings = root.ChildNode("Settings");
  settings.SetChildText("Name", QString::fromUtf8("Zoë & <Co>"));
  settings.SetChildText("Cycle", "10");
  // The whole output is compared, so it also fixes the order: the changed Name keeps its place and
  // the new Cycle follows it.
  EXPECT_EQ(document.SaveToBytes(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><TDV9><Settings><Name>Zoë &amp; &lt;Co&gt;</Name><Cycle>10</Cycle></Settings></TDV9>");
}

TEST(XmlDocument, ItemCollectionsAndSavedFileRoundTrip) {
  TXMLDocument document;
  TXMLNode root = document.EnsureDocumentElement("TDV9");
  TXMLNode teachers = root.EnsureChild("Teachers");
  for (const char* code : {"AB", "CD", "EF"}) teachers.AddChild("Teacher").SetChildText("Code", code);
  // A sibling of another name, which the count of 3 below must leave out.
  teachers.AddChild("Note");
  EXPECT_EQ(teachers.ItemCount("Teacher"), 3);
  EXPECT_EQ(teachers.Item("Teacher", 1).ChildText("Code"), "CD");
  // Valid indexes are 0 to 2, so 3 is the first past the end.
  EXPECT_TRUE(teachers.Item("Teacher", 3).IsNull());
  EXPECT_TRUE(teachers.Item("Teacher", -1).IsNull());

  const QString path = TestEnvironment::NewTempFolder() + "/out.xml";
  ASSERT_TRUE(document.SaveToFile(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><TDV9>"));
  EXPECT_FALSE(bytes.contains('\n'));

  // A second document, so the codes can only come from the file.
  TXMLDocument reread;
  ASSERT_TRUE(reread.LoadFromFile(path));
  QStringList codes;
  for (TXMLNode teacher : reread.DocumentElement().ChildNode("Teachers").Items("Teacher"))
    codes << teacher.ChildText("Code");
  EXPECT_EQ(codes, QStringList({"AB", "CD", "EF"}));
}

}  // namespace
