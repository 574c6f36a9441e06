/*
 * Saves and packages small documents, then reads the XML parts back to check their text,
 * formatting, page setup and footer. Fill supplies the same content to every test, so the expected
 * lines, the byte comparison and the failed save all rest on it; a change there must be carried
 * into the expected lists.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <pugixml.hpp>

#include "platform/docx/docx_document.h"
#include "testing/docx_package_checks.h"
#include "testing/test_environment.h"

namespace {

using Platform::TDocxDocument;
using Platform::TDocxFont;

void Fill(TDocxDocument& doc) {
  TDocxFont school;
  school.Name = "Times New Roman";
  school.Size = 14;
  school.Bold = true;
  school.Colour = QColor(0x12, 0x34, 0x56);
  TDocxFont table;
  table.Italic = table.Underline = table.Strike = true;
  doc.SetParagraphSpacing(0, 0);
  // The markup characters and quotes must come back unchanged, which shows that the writer escapes
  // them.
  doc.AddParagraph("Hill School <&> \"one\"", school);
  // Character 7 is not allowed in XML 1.0, so the expected line drops it and keeps the tab.
  doc.AddParagraph(QString("bell") + QChar(7) + "\ttab", table);
  doc.AddPageBreak();
  // The one-cell row is read back as [Bell|], padded to the two columns of the heading.
  doc.AddTable({{"Teacher", "Periods"}, {"Ames", "1, 2"}, {"Bell"}}, table);
  doc.AddParagraph(QString(), table);
}

TEST(DocxDocument, APackageKeepsThePartRulesAndReadsBackAsWritten) {
  for (const bool footer : {false, true}) {
    TDocxDocument doc;
    Fill(doc);
    doc.SetLandscape(true);
    if (footer) doc.SetFooter("Printed 5/01/2026", true);
    const QString path = TestEnvironment::NewTempFolder() + "/a.docx";
    QString error;
    ASSERT_TRUE(doc.Save(path, &error)) << error.toStdString();
    QMap<QString, QByteArray> entries;
    EXPECT_EQ(DocxChecks::PackageFaults(path, &entries), QStringList());
    EXPECT_EQ(entries.contains("word/footer1.xml"), footer);
    EXPECT_EQ(DocxChecks::BodyLines(entries["word/document.xml"]),
              QStringList({"Hill School <&> \"one\"", "bell\ttab", "<page>", "[Teacher|Periods]", "[Ames|1, 2]",
                           "[Bell|]", ""}));
    pugi::xml_document document;
    ASSERT_TRUE(DocxChecks::Parse(entries["word/document.xml"], document));
    const pugi::xml_node body = document.child("w:document").child("w:body");
    // child() takes the first match, so this is the run in the school font; a missing node yields
    // empty values and fails the checks below instead of crashing.
    const pugi::xml_node first = body.child("w:p").child("w:r").child("w:rPr");
    EXPECT_STREQ(first.child("w:rFonts").attribute("w:ascii").value(), "Times New Roman");
    // w:sz counts half points: 14 points are written as 28.
    EXPECT_STREQ(first.child("w:sz").attribute("w:val").value(), "28");
    EXPECT_STREQ(first.child("w:color").attribute("w:val").value(), "123456");
    EXPECT_TRUE(first.child("w:b"));
    EXPECT_FALSE(first.child("w:i"));
    const pugi::xml_node size = body.child("w:sectPr").child("w:pgSz");
    EXPECT_STREQ(size.attribute("w:orient").value(), "landscape");
    EXPECT_GT(size.attribute("w:w").as_int(), size.attribute("w:h").as_int());
    if (footer) {
      EXPECT_TRUE(body.child("w:sectPr").child("w:footerReference"));
      EXPECT_TRUE(entries["word/footer1.xml"].contains("Printed 5/01/2026"));
      EXPECT_TRUE(entries["word/footer1.xml"].contains(" PAGE "));
    }
  }
}

TEST(DocxDocument, TheSameContentGivesTheSameBytes) {
  TDocxDocument a, b;
  Fill(a);
  Fill(b);
  const QByteArray first = a.Package();
  // Two failed packagings would both be empty and compare equal, so emptiness is ruled out first.
  ASSERT_FALSE(first.isEmpty());
  EXPECT_EQ(first, b.Package());
  EXPECT_EQ(first, a.Package());  // packaging twice changes nothing
  b.AddParagraph("more", TDocxFont());
  EXPECT_NE(first, b.Package());
}

TEST(DocxDocument, ASaveThatCannotBeWrittenSaysWhy) {
  TDocxDocument doc;
  Fill(doc);
  QString error;
  EXPECT_FALSE(doc.Save(TestEnvironment::NewTempFolder() + "/missing/folder/a.docx", &error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
