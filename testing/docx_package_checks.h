#pragma once
// A written .docx read back for the tests: the package rules it breaks, and the body as text.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <pugixml.hpp>

#include "platform/office/zip_reader.h"

namespace DocxChecks {

inline bool Parse(const QByteArray& bytes, pugi::xml_document& doc) {
  // Blank runs are text too.
  return doc.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default | pugi::parse_ws_pcdata);
}

// Empty when the package keeps the rules: "[Content_Types].xml" first, a content type for every part,
// every relationship's target a part of the package, the section properties last in the body.
inline QStringList PackageFaults(const QString& path, QMap<QString, QByteArray>* read = nullptr) {
  QMap<QString, QByteArray> entries;
  if (!Platform::ReadZipEntries(path, entries)) return {"not a readable zip archive"};
  if (read) *read = entries;
  QStringList faults;
  QFile raw(path);
  // The first local header's name starts at byte 30.
  if (!raw.open(QIODevice::ReadOnly) || raw.read(49).mid(30) != "[Content_Types].xml")
    faults << "[Content_Types].xml is not the first entry";
  pugi::xml_document types;
  if (!entries.contains("[Content_Types].xml") || !Parse(entries["[Content_Types].xml"], types))
    return faults << "no content types";
  QStringList defaults, overrides;
  for (pugi::xml_node n : types.child("Types").children("Default")) defaults << n.attribute("Extension").value();
  for (pugi::xml_node n : types.child("Types").children("Override")) overrides << n.attribute("PartName").value();
  for (const QString& name : entries.keys()) {
    if (name == "[Content_Types].xml" || name.endsWith('/')) continue;
    if (!overrides.contains('/' + name) && !defaults.contains(name.section('.', -1)))
      faults << "no content type for " + name;
  }
  for (const QString& part : overrides)
    if (!entries.contains(part.mid(1))) faults << "content type for a missing part " + part;
  for (const QString& name : entries.keys()) {
    if (!name.endsWith(".rels")) continue;
    pugi::xml_document rels;
    if (!Parse(entries[name], rels)) {
      faults << "unreadable " + name;
      continue;
    }
    // "_rels/x.rels" holds the relationships of "x", relative to x's folder.
    QString folder = name.section('/', 0, -3);
    for (pugi::xml_node r : rels.child("Relationships").children("Relationship")) {
      if (QString(r.attribute("TargetMode").value()) == "External") continue;
      const QString target = QDir::cleanPath((folder.isEmpty() ? QString() : folder + '/') + r.attribute("Target").value());
      if (!entries.contains(target)) faults << name + " points at a missing part " + target;
    }
  }
  pugi::xml_document document;
  if (!entries.contains("word/document.xml") || !Parse(entries["word/document.xml"], document))
    return faults << "no readable word/document.xml";
  pugi::xml_node body = document.child("w:document").child("w:body");
  if (QString(body.last_child().name()) != "w:sectPr") faults << "w:sectPr is not last in w:body";
  return faults;
}

// Lines for comparing in a test, one a line.
inline std::string Joined(const QStringList& lines) { return lines.join('\n').toStdString(); }

inline QString Text(pugi::xml_node node) {
  QString text;
  for (const pugi::xpath_node& t : node.select_nodes(".//w:t")) text += QString::fromUtf8(t.node().text().get());
  return text;
}

// The body a line per paragraph; a table's rows as "[cell|cell]"; a page break as "<page>".
inline QStringList BodyLines(const QByteArray& documentXml) {
  pugi::xml_document document;
  QStringList lines;
  if (!Parse(documentXml, document)) return lines;
  for (pugi::xml_node n : document.child("w:document").child("w:body").children()) {
    const QString name = n.name();
    if (name == "w:p") {
      if (n.select_node(".//w:br[@w:type='page']")) lines << "<page>";
      else lines << Text(n);
    } else if (name == "w:tbl") {
      for (pugi::xml_node row : n.children("w:tr")) {
        QStringList cells;
        for (pugi::xml_node cell : row.children("w:tc")) cells << Text(cell);
        lines << '[' + cells.join('|') + ']';
      }
    }
  }
  return lines;
}

}  // namespace DocxChecks
