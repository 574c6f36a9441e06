/*
 * Opens or creates a timetable document, writes a new file's settings, and answers lookups of
 * fields by family from the static tables the header expands.
 */
#include "files/xml/timetable/timetable_binding.h"

#include <array>
#include <vector>

#include "files/xml/xml_values.h"

IXMLTimetableDevelopmentData LoadTimetableDevelopmentData(const QString& FileName) {
  return IXMLTimetableDevelopmentData(XMLBinding::LoadDocument(FileName, kTDRootElement, kTDNamespacePath));
}

IXMLTimetableDevelopmentData NewTimetableDevelopmentData() {
  return IXMLTimetableDevelopmentData(XMLBinding::NewDocument(kTDRootElement, kTDNamespacePath));
}

void IXMLSettings::WriteNewFileValues(double createdAt) const {
  for (int i = 0; i < kFieldCount; ++i) {
    // kFields and kNewFileValues expand from the same settings list, so index i means the same
    // setting in both.
    switch (kNewFileValues[i].kind) {
      case TXMLNewFileValue::Value:
        WriteText(kFields[i], QString::fromUtf8(kNewFileValues[i].text));
        break;
      case TXMLNewFileValue::Now:
        WriteDateTime(kFields[i], createdAt);
        break;
      case TXMLNewFileValue::None:
        break;
    }
  }
}

const TXMLField* TDField(TTDFamily family, const char* element) {
  const TTDFamilyInfo& info = TDFamilyInfo(family);
  return XMLBinding::FindField(info.fields, info.fieldCount, element);
}

const char* const* TDFieldNames(TTDFamily family) {
  // Built once, on the first call, and kept until exit, so returned pointers stay valid. A list
  // has no end mark; its length is the family's fieldCount.
  static const std::array<std::vector<const char*>, kTDFamilyCount> names = [] {
    std::array<std::vector<const char*>, kTDFamilyCount> all;
    for (int i = 0; i < kTDFamilyCount; ++i)
      for (int j = 0; j < kTDFamilies[i].fieldCount; ++j) all[size_t(i)].push_back(kTDFamilies[i].fields[j].element);
    return all;
  }();
  return names[size_t(family)].data();
}
