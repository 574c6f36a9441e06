#pragma once
// Hand edits of a sample data file made on its document, and the records of each family of a file, for the
// tests that open an edited file, save it and count what the save kept.
#include <QString>
#include <pugixml.hpp>
#include <cstring>
#include <map>
#include <string>

// One hand edit of a family's first record (the second for kRepeatID).
struct THandEdit {
  enum TKind { kRepeatID, kCopyRecord, kDangling, kSetText, kEmptyFamily } kind;
  const char* item;
  const char* field;  // the key (kRepeatID), the reference (kDangling) or the field set (kSetText)
  const char* text = nullptr;  // kSetText: the first record's new text
  // When the file opens: what its notes say (nullptr: none needed), and the one family its next save may
  // hold fewer records of, those the note names.
  const char* noted = nullptr;
  const char* loses = nullptr;
  bool refused = false;  // the file must be refused, its refusal naming noted
  bool alone = false;    // read without its linked options file, from the file's own copy of the students
};

inline pugi::xml_node CollectionOf(pugi::xml_node root, const char* item) {
  for (pugi::xml_node family : root.children())
    if (family.child(item) && std::strcmp(family.name(), "Settings") != 0) return family;
  return {};
}

inline bool ApplyEdit(pugi::xml_document& document, const THandEdit& edit) {
  const pugi::xml_node collection = CollectionOf(document.document_element(), edit.item);
  const pugi::xml_node first = collection.child(edit.item);
  if (!first) return false;
  switch (edit.kind) {
    case THandEdit::kRepeatID: {  // the second record takes the first's ID
      const pugi::xml_node second = first.next_sibling(edit.item);
      return second && second.child(edit.field).text().set(first.child(edit.field).text().get());
    }
    case THandEdit::kCopyRecord: {
      pugi::xml_node parent = collection;
      return bool(parent.insert_copy_after(first, first));
    }
    case THandEdit::kEmptyFamily: {
      pugi::xml_node parent = collection;
      while (parent.child(edit.item)) parent.remove_child(parent.child(edit.item));
      return true;
    }
    case THandEdit::kSetText:
      return first.child(edit.field).text().set(edit.text);
    case THandEdit::kDangling:
      for (pugi::xml_node node = first; node; node = node.next_sibling(edit.item))
        if (*node.child(edit.field).text().get())
          return node.child(edit.field).text().set("{0BAD0000-0000-4000-8000-000000000404}");
      return false;
  }
  return false;
}

// The records of each family of a file.
inline std::map<std::string, int> FamilyCounts(const QString& path) {
  pugi::xml_document document;
  document.load_file(path.toLocal8Bit().constData());
  std::map<std::string, int> counts;
  for (pugi::xml_node family : document.document_element().children())
    for (pugi::xml_node record : family.children()) {
      (void)record;
      ++counts[family.name()];
    }
  return counts;
}

