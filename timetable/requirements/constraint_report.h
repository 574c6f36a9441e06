#pragma once
// The Constraint Report's own logic: the links of the requirement rows to the constraints by Code, and
// the tests of the constraints written in square brackets ("[TML,25]").
#include <QList>

#include "timetable/requirements/requirement_sheets.h"

constexpr int kConstraintLinksKept = 9;

struct TConstraintLink {
  int sheet = 0;
  int row = 0;
  QString comment, remarks;
  TResultTypes result = NotDetermined;
};

// The requirement rows linked to one constraint: all are counted, the first nine kept.
struct TConstraintLinks {
  int count = 0;
  QList<TConstraintLink> kept;
};

// Counts and keeps the links of the rows of a sheet just read and tested (every row with a Constraint
// No. links to each constraint whose trimmed Code equals it). A sheet without a test gives its links
// no result.
void matchReqsWithConstraints(const TRequirementSheet& ASheet, bool ATested, const QList<TRequireRow>& AConstraints,
                              QList<TConstraintLinks>& ALinks);
// The display row of a constraint: its own comment and stored result, or those of its first link.
void ShowFirstLink(TRequireRow& AConstraint, const TConstraintLinks& ALinks);
// Tests a constraint whose text is "[kind,arguments]"; other texts are left as they are.
void getSquareInfo(TRequireRow& ARow);
