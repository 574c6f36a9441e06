/*
 * Builds a word-processing document as a pugixml tree and packs it with its companion parts into a
 * zip package. The Add methods append to the body at once, in call order, and use the paragraph
 * spacing in force at that moment, so SetParagraphSpacing must come before the content it is meant
 * for. Orientation and footer are only remembered and are written by Package, so they hold for the
 * whole document whenever they are set. Package works on a copy of the tree, so a document can be
 * saved, extended and saved again.
 */
#include "platform/docx/docx_document.h"

#include "platform/zip_writer.h"

#include <array>
#include <pugixml.hpp>

namespace Platform {

namespace {

// Namespace names are identifiers that must match the format exactly; nothing is fetched from
// them.
constexpr char kMain[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr char kRelationships[] = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr char kPackageRelationships[] = "http://schemas.openxmlformats.org/package/2006/relationships";

// pugixml may hand over its output in several pieces, so each call appends.
class TByteWriter : public pugi::xml_writer {
public:
  QByteArray bytes;
  void write(const void* data, size_t size) override { bytes.append(static_cast<const char*>(data), qsizetype(size)); }
};

QByteArray Xml(const pugi::xml_document& doc) {
  TByteWriter writer;
  // Raw format adds no indentation or line breaks between the elements.
  doc.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
  return writer.bytes;
}

// Starts a part: the declaration has to come before everything else, then follows the root
// element, which is returned for filling.
pugi::xml_node Root(pugi::xml_document& doc, const char* name) {
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  declaration.append_attribute("standalone") = "yes";
  return doc.append_child(name);
}

// Appends without looking for an attribute of that name, so set each name once per node; a
// duplicate would make the XML malformed.
void Set(pugi::xml_node node, const char* attribute, const QString& value) {
  node.append_attribute(attribute) = value.toUtf8().constData();
}

void Val(pugi::xml_node parent, const char* name, const QString& value) { Set(parent.append_child(name), "w:val", value); }

// Text the XML cannot carry (control characters other than tab) is left out.
QString XmlText(const QString& text) {
  QString clean;
  clean.reserve(text.size());
  // Line breaks are control characters too, so "a", a line break and "b" become "ab". Surrogate
  // halves lie above 0x20, so characters stored as pairs pass whole.
  for (QChar c : text)
    if (c.unicode() >= 0x20 || c == u'\t') clean += c;
  return clean;
}

// Adds one stretch of text with a single look. The properties element has to stand before the text
// within the run.
void Run(pugi::xml_node paragraph, const QString& text, const TDocxFont& font) {
  pugi::xml_node run = paragraph.append_child("w:r");
  pugi::xml_node look = run.append_child("w:rPr");
  pugi::xml_node fonts = look.append_child("w:rFonts");
  for (const char* slot : {"w:ascii", "w:hAnsi", "w:cs"}) Set(fonts, slot, font.Name);
  if (font.Bold) look.append_child("w:b");
  if (font.Italic) look.append_child("w:i");
  if (font.Strike) look.append_child("w:strike");
  if (font.Underline) Val(look, "w:u", QStringLiteral("single"));
  // The name comes as "#ff0000", while the attribute takes bare digits, so it becomes "FF0000".
  Val(look, "w:color", font.Colour.name(QColor::HexRgb).mid(1).toUpper());
  // Sizes are written in half points, so 10 becomes 20; zero and negative sizes count as 1.
  Val(look, "w:sz", QString::number(std::max(1, font.Size) * 2));
  Val(look, "w:szCs", QString::number(std::max(1, font.Size) * 2));
  pugi::xml_node t = run.append_child("w:t");
  // Without this, spaces at the start and end of the text could be dropped on reading.
  t.append_attribute("xml:space") = "preserve";
  t.text() = XmlText(text).toUtf8().constData();
}

}  // namespace

struct TDocxDocument::TData {
  pugi::xml_document document;
  // A handle into document and not an owner, so it is valid only while that tree keeps its body.
  pugi::xml_node body;
  bool landscape = false;
  int before = 0, after = 0;
  bool footer = false, pageNumbers = false;
  QString footerText;

  // Spacing is written in twentieths of a point, so 6 becomes 120. The parent is the body or a
  // table cell.
  pugi::xml_node Paragraph(pugi::xml_node parent) {
    pugi::xml_node p = parent.append_child("w:p");
    pugi::xml_node spacing = p.append_child("w:pPr").append_child("w:spacing");
    Set(spacing, "w:before", QString::number(before * 20));
    Set(spacing, "w:after", QString::number(after * 20));
    return p;
  }
};

TDocxDocument::TDocxDocument() : d(std::make_unique<TData>()) {
  pugi::xml_node root = Root(d->document, "w:document");
  root.append_attribute("xmlns:w") = kMain;
  // Declared here because the footer reference that Package adds uses the r prefix.
  root.append_attribute("xmlns:r") = kRelationships;
  d->body = root.append_child("w:body");
}

// Defined where TData is complete, which the unique_ptr needs in order to delete it.
TDocxDocument::~TDocxDocument() = default;

void TDocxDocument::SetLandscape(bool landscape) { d->landscape = landscape; }
bool TDocxDocument::Landscape() const { return d->landscape; }

void TDocxDocument::SetParagraphSpacing(int before, int after) {
  d->before = std::max(0, before);
  d->after = std::max(0, after);
}

void TDocxDocument::AddParagraph(const QString& text, const TDocxFont& font) {
  pugi::xml_node p = d->Paragraph(d->body);
  // An empty text still leaves its paragraph, which shows as a blank line.
  if (!text.isEmpty()) Run(p, text, font);
}

void TDocxDocument::AddPageBreak() {
  Set(d->Paragraph(d->body).append_child("w:r").append_child("w:br"), "w:type", QStringLiteral("page"));
}

void TDocxDocument::AddTable(const QList<QStringList>& rows, const TDocxFont& font) {
  int columns = 0;
  // The widest row sets the column count. With rows of three and two texts, the second row gets an
  // empty third cell.
  for (const QStringList& row : rows) columns = std::max(columns, int(row.size()));
  if (rows.isEmpty() || columns == 0) return;
  pugi::xml_node table = d->body.append_child("w:tbl");
  pugi::xml_node look = table.append_child("w:tblPr");
  pugi::xml_node width = look.append_child("w:tblW");
  // Width 0 with type auto leaves the sizing to the word processor.
  Set(width, "w:w", QStringLiteral("0"));
  Set(width, "w:type", QStringLiteral("auto"));
  pugi::xml_node borders = look.append_child("w:tblBorders");
  for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) {
    pugi::xml_node border = borders.append_child(side);
    Set(border, "w:val", QStringLiteral("single"));
    // Border widths are in eighths of a point, so 4 is half a point.
    Set(border, "w:sz", QStringLiteral("4"));
    Set(border, "w:space", QStringLiteral("0"));
    Set(border, "w:color", QStringLiteral("000000"));
  }
  Set(look.append_child("w:tblLayout"), "w:type", QStringLiteral("autofit"));
  pugi::xml_node grid = table.append_child("w:tblGrid");
  for (int c = 0; c < columns; ++c) grid.append_child("w:gridCol");
  for (int r = 0; r < int(rows.size()); ++r) {
    pugi::xml_node row = table.append_child("w:tr");
    // The heading row repeats on every page, white on dark.
    if (r == 0) row.append_child("w:trPr").append_child("w:tblHeader");
    // A fresh copy for each row keeps the heading's bold and white out of the rows below it.
    TDocxFont cellFont = font;
    if (r == 0) {
      cellFont.Bold = true;
      cellFont.Colour = Qt::white;
    }
    for (int c = 0; c < columns; ++c) {
      pugi::xml_node cell = row.append_child("w:tc");
      pugi::xml_node cellLook = cell.append_child("w:tcPr");
      pugi::xml_node cellWidth = cellLook.append_child("w:tcW");
      Set(cellWidth, "w:w", QStringLiteral("0"));
      Set(cellWidth, "w:type", QStringLiteral("auto"));
      if (r == 0) {
        pugi::xml_node shade = cellLook.append_child("w:shd");
        // "clear" means no pattern, so the fill colour alone shows behind the text.
        Set(shade, "w:val", QStringLiteral("clear"));
        Set(shade, "w:color", QStringLiteral("auto"));
        Set(shade, "w:fill", QStringLiteral("1F3864"));
      }
      // A cell must hold at least one paragraph, so an empty cell gets one too.
      pugi::xml_node p = d->Paragraph(cell);
      const QString text = c < rows[r].size() ? rows[r][c] : QString();
      if (!text.isEmpty()) Run(p, text, cellFont);
    }
  }
}

// Even an empty text without page numbers switches the footer on; it then holds one empty
// paragraph.
void TDocxDocument::SetFooter(const QString& text, bool pageNumbers) {
  d->footer = true;
  d->footerText = text;
  d->pageNumbers = pageNumbers;
}

QByteArray TDocxDocument::Package(QString* error) const {
  // The section's properties close the body.
  pugi::xml_document document;
  // The section properties must be the body's last child. Added to the kept tree, they would end
  // up before later paragraphs and be doubled by the next call.
  document.reset(d->document);
  pugi::xml_node section = document.child("w:document").child("w:body").append_child("w:sectPr");
  if (d->footer) {
    pugi::xml_node reference = section.append_child("w:footerReference");
    Set(reference, "w:type", QStringLiteral("default"));
    // Must be the id that the document's relationships below give to the footer.
    Set(reference, "r:id", QStringLiteral("rId2"));
  }
  pugi::xml_node size = section.append_child("w:pgSz");
  // Page measures are in twentieths of a point: 11906 by 16838 is A4 upright. Landscape swaps the
  // two sides as well as naming the orientation.
  Set(size, "w:w", d->landscape ? QStringLiteral("16838") : QStringLiteral("11906"));
  Set(size, "w:h", d->landscape ? QStringLiteral("11906") : QStringLiteral("16838"));
  if (d->landscape) Set(size, "w:orient", QStringLiteral("landscape"));
  pugi::xml_node margins = section.append_child("w:pgMar");
  // 1134 twentieths of a point are 2 cm, and the 567 below is 1 cm.
  for (const char* side : {"w:top", "w:right", "w:bottom", "w:left"}) Set(margins, side, QStringLiteral("1134"));
  for (const char* side : {"w:header", "w:footer"}) Set(margins, side, QStringLiteral("567"));
  Set(margins, "w:gutter", QStringLiteral("0"));

  QList<QPair<QString, QByteArray>> parts;
  {
    pugi::xml_document types;
    pugi::xml_node root = Root(types, "Types");
    root.append_attribute("xmlns") = "http://schemas.openxmlformats.org/package/2006/content-types";
    // A Default entry gives the type for a file extension, an Override the type for one named
    // part.
    const auto add = [&root](const char* kind, const char* key, const char* value, const char* type) {
      pugi::xml_node node = root.append_child(kind);
      node.append_attribute(key) = value;
      node.append_attribute("ContentType") = type;
    };
    add("Default", "Extension", "rels", "application/vnd.openxmlformats-package.relationships+xml");
    add("Default", "Extension", "xml", "application/xml");
    add("Override", "PartName", "/word/document.xml",
        "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    add("Override", "PartName", "/word/styles.xml",
        "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml");
    // Listed only when the footer part is really added to the package below.
    if (d->footer)
      add("Override", "PartName", "/word/footer1.xml",
          "application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml");
    parts.append({QStringLiteral("[Content_Types].xml"), Xml(types)});
  }
  // Each entry is id, type and target. Targets are relative to the folder of the part they belong
  // to, so "styles.xml" means word/styles.xml.
  const auto relationships = [](std::initializer_list<std::array<const char*, 3>> entries) {
    pugi::xml_document rels;
    pugi::xml_node root = Root(rels, "Relationships");
    root.append_attribute("xmlns") = kPackageRelationships;
    for (const auto& entry : entries) {
      pugi::xml_node node = root.append_child("Relationship");
      node.append_attribute("Id") = entry[0];
      node.append_attribute("Type") = entry[1];
      node.append_attribute("Target") = entry[2];
    }
    return Xml(rels);
  };
  // The package's entry point: a reader finds the main document through this relationship.
  parts.append({QStringLiteral("_rels/.rels"),
                relationships({{"rId1", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument",
                                "word/document.xml"}})});
  parts.append({QStringLiteral("word/document.xml"), Xml(document)});
  {
    pugi::xml_document styles;
    pugi::xml_node root = Root(styles, "w:styles");
    root.append_attribute("xmlns:w") = kMain;
    pugi::xml_node defaults = root.append_child("w:docDefaults");
    // Run states its own font and size, so these defaults matter where a paragraph has no run. The
    // size 20 is 10 points.
    pugi::xml_node runLook = defaults.append_child("w:rPrDefault").append_child("w:rPr");
    pugi::xml_node fonts = runLook.append_child("w:rFonts");
    for (const char* slot : {"w:ascii", "w:hAnsi", "w:cs"}) fonts.append_attribute(slot) = "Arial";
    Val(runLook, "w:sz", QStringLiteral("20"));
    pugi::xml_node spacing = defaults.append_child("w:pPrDefault").append_child("w:pPr").append_child("w:spacing");
    spacing.append_attribute("w:before") = "0";
    spacing.append_attribute("w:after") = "0";
    parts.append({QStringLiteral("word/styles.xml"), Xml(styles)});
  }
  if (d->footer) {
    pugi::xml_document footer;
    pugi::xml_node root = Root(footer, "w:ftr");
    root.append_attribute("xmlns:w") = kMain;
    root.append_attribute("xmlns:r") = kRelationships;
    // The footer uses the default font, whatever fonts the body was given.
    const TDocxFont font;
    pugi::xml_node p = root.append_child("w:p");
    if (!d->footerText.isEmpty()) Run(p, d->footerText, font);
    if (d->pageNumbers) {
      pugi::xml_node number = root.append_child("w:p");
      Val(number.append_child("w:pPr"), "w:jc", QStringLiteral("right"));
      pugi::xml_node field = number.append_child("w:fldSimple");
      // The word processor replaces this field with the page number; the "1" below is the stored
      // result until it does.
      field.append_attribute("w:instr") = " PAGE ";
      Run(field, QStringLiteral("1"), font);
    }
    parts.append({QStringLiteral("word/footer1.xml"), Xml(footer)});
  }
  // The styles keep rId1 in both cases, and rId2 exists only together with the footer part.
  if (d->footer)
    parts.append({QStringLiteral("word/_rels/document.xml.rels"),
                  relationships({{"rId1", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles",
                                  "styles.xml"},
                                 {"rId2", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer",
                                  "footer1.xml"}})});
  else
    parts.append({QStringLiteral("word/_rels/document.xml.rels"),
                  relationships({{"rId1", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles",
                                  "styles.xml"}})});

  QList<TZipEntry> entries;
  for (const auto& [name, bytes] : parts) entries.append({name, bytes, {}, {}});
  return ZipPackage(entries, TZipLevel::Default, error);
}

bool TDocxDocument::Save(const QString& path, QString* error) const {
  const QByteArray package = Package(error);
  // An empty package counts as failure, and then no file is written.
  return !package.isEmpty() && SaveZipPackage(path, package, error);
}

}  // namespace Platform
