/*
 * Wraps an XML document, parsed from a path or newly made, in the typed options root, using one
 * root name and namespace for both.
 */
#include "files/xml/options/options_binding.h"

OptionsXML::IXMLStudentOptionsData LoadStudentOptionsData(const QString& FileName) {
  return OptionsXML::IXMLStudentOptionsData(
      XMLBinding::LoadDocument(FileName, OptionsXML::kSORootElement, OptionsXML::kSONamespacePath));
}

OptionsXML::IXMLStudentOptionsData NewStudentOptionsData() {
  return OptionsXML::IXMLStudentOptionsData(
      XMLBinding::NewDocument(OptionsXML::kSORootElement, OptionsXML::kSONamespacePath));
}
