#pragma once
// The identities of a timetable document checked before its families are read: a record whose ID repeats an
// earlier one of its family is given a new ID (so that both are read), and references that name no record
// of the file are found, those the readers keep as empty and those whose record cannot be read without them.
#include <QString>
#include <QStringList>

#include "platform/xml/xml_element.h"

struct TIdentityCheck {
  QStringList renamed;  // records given a new ID: their ID repeats an earlier record's that nothing names
  QStringList kept;     // records read with a reference empty: it names no record of the file
  QStringList refused;  // records that cannot be read as the file has them
};

// Gives each record of a keyed family whose ID repeats an earlier record's, where no record names that ID,
// a new GUID in the document under root; finds the references that name no record of the file. Students'
// lessons and the linked timetable's entries are not looked at: their records come from the linked options
// files.
TIdentityCheck CheckIdentities(const TXMLElement& root);

// One line of the notes for a reference the file cannot resolve.
QString DanglingText(const QString& family, const QString& record, const QString& what, const QString& guid);
