#pragma once
// Sheets of rows given as their fields, for the tests of the sheet routines, and the check of the
// results and remarks the test gave them.
#include <gtest/gtest.h>

#include <map>

#include "timetable/requirements/requirement_sheets.h"

struct TSheetRowCase {
  std::map<int, QString> fields;
  TResultTypes result = Achieved;
  QString remark;
  QString comment = QString();
};

// Rows numbered from 1 with their generated codes, under the sheet's headings.
inline TRequirementSheet SheetOfCases(int ASheet, const QList<TSheetRowCase>& ACases) {
  TRequirementSheet s;
  s.theFileNo = ASheet;
  s.findNoReqFields();
  s.getReqFields();
  int n = 0;
  for (const TSheetRowCase& c : ACases) {
    TRequireRow row;
    row.Require[0] = QString::number(++n);
    row.Require[1] = codeGenerate(ASheet, n);
    for (const auto& [field, value] : c.fields) row.Require[field] = value;
    row.RequireCommentMessage = c.comment;
    s.rows << row;
  }
  return s;
}

inline void ExpectResults(const TRequirementSheet& s, const QList<TSheetRowCase>& ACases) {
  ASSERT_EQ(s.NoRequire(), ACases.size());
  for (int r = 1; r <= ACases.size(); ++r) {
    EXPECT_EQ(s.Row(r).RequireRemarksMessage.toStdString(), ACases[r - 1].remark.toStdString()) << "row " << r;
    EXPECT_EQ(s.Row(r).RequireResult, ACases[r - 1].result) << "row " << r;
  }
}
