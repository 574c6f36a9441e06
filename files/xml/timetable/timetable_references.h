#pragma once
// The identities of a timetable document checked before its families are read: a record whose ID repeats an
// earlier one of its family is given a new ID (so that both are read), and references that name no record
// of the file are found, those the readers keep as empty and those whose record cannot be read without them.
#include <QString>
#include <QStringList>

#include <functional>

#include "files/xml/mapper_indexes.h"
#include "files/xml/record_check.h"
#include "files/xml/timetable/timetable_binding.h"
#include "platform/xml/xml_element.h"

using TIdentityCheck = TRecordCheck;

// A family's records as its first walk reads them (every field), read when asked for; none where they are not
// read so, and the check reads them itself.
using TFamilyWalkOf = std::function<const MapperDetail::TRecordWalk*(TTDFamily family)>;

// Gives each record of a keyed family whose ID repeats an earlier record's, where no record names that ID,
// a new GUID in the document under root; finds the references that name no record of the file. Students'
// lessons and the linked timetable's entries are not looked at: their records come from the linked options
// files. Each family's records are read once, through walkOf.
TIdentityCheck CheckIdentities(const TXMLElement& root, const TFamilyWalkOf& walkOf);
