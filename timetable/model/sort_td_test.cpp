/*
 * Runs the timetable sorts over small models built by the fixture and compares the order that
 * comes out. The first test covers text order and the renumbering of classes, the second the
 * precedence of class groups and groups that belong to an MRCG.
 */
#include "timetable/model/sort_td.h"

#include "timetable/model/model_fixture_test.h"
#include "timetable/model/mrcg_td.h"
#include "timetable/model/reg_t.h"

namespace {

using Sorts = TModelTest;

TEST_F(Sorts, TextOrders) {
  TTeacherTD* brown = Teacher("Brown");
  TTeacherTD* adams = Teacher("adams");
  QList<TTeacherTD*> teachers{adams, brown};
  SortTeacherListOnNameListFormat(teachers);  // ordinal: capitals first
  EXPECT_EQ(teachers, QList<TTeacherTD*>({brown, adams}));

  TClassGroupTD* cg = ClassGroup(RollClass("7A"), 1, 2);
  TClassTD* maths = Class(cg, ClassName("Maths"));
  TClassTD* capitals = Class(cg, ClassName("MATHS"));
  TClassTD* art = Class(cg, ClassName("ART"));
  QList<TClassTD*> classes{maths, capitals, art};
  SortClassListOnClassNameFormat(classes);
  EXPECT_EQ(classes.first(), art);  // Maths and MATHS are equal: their order is not asserted

  QList<TClassTD*> numbered{capitals, art, maths};
  // All three classes start with the same number, so the 1, 2, 3 found after the sort must have
  // been written by the sort itself.
  for (TClassTD* c : numbered) c->SetClassNo(42);
  SortClassListOnRollClassOrderNoBlockNoAndRowNo(numbered);
  EXPECT_EQ(numbered, QList<TClassTD*>({maths, capitals, art}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(numbered.at(i)->GetClassNo(), i + 1);
}

TEST_F(Sorts, GroupsOfAnMRCGComeFirst) {
  TClassGroupTD* a = ClassGroup(RollClass("7A"), 1, 2);
  TClassGroupTD* b = ClassGroup(RollClass("7B"), 1, 2);
  TClassGroupTD* c = ClassGroup(RollClass("7C"), 1, 2);
  for (TClassGroupTD* cg : {a, b, c}) Class(cg, ClassName(cg->GetCode()));
  TMRCGTD* mrcg = AddMRCGTD("7C A", "", "", "");
  // The link is made by hand on both sides: the class group points at its MRCG, and the MRCG lists
  // the class group.
  c->fMRCG = mrcg;
  mrcg->_ListClassGroups.Add(c);
  QList<TClassGroupTD*> classGroups{b, a, c};
  SortClassGroupListOnMRCGRollClassClassGroupBlockNo(classGroups);
  EXPECT_EQ(classGroups, QList<TClassGroupTD*>({c, a, b}));
  MakeGroups();
  QList<TGroupTD*> groups{a->fGroup, b->fGroup, c->fGroup};
  SortGroupListOnMRCGRollClassClassGroupBlockNo(groups);
  EXPECT_EQ(groups.first(), c->fGroup);
  EXPECT_EQ(groups.last(), b->fGroup);
}

}  // namespace
