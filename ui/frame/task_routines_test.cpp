/*
 * Checks the routine registry through its public templates: declaring, binding, calling, refusing
 * and unbinding. The registry is shared by the whole process and has no reset, so the tests use
 * names of their own and compare the shared lists by membership or by what was added. Unbinding
 * empties slots but leaves names declared, which is why each test declares its name before it
 * binds.
 */
#include "ui/frame/task_routines.h"

#include <gtest/gtest.h>

namespace {

using TApply = bool(int ACol, int ARow, const QString& AValue);

TEST(TaskRoutines, ARoutineIsBoundAndCalledWithTheSignatureItWasDeclaredWith) {
  ASSERT_TRUE(DeclareTaskRoutine<TApply>("RoutinesTestUnit.EditApply"));
  EXPECT_TRUE(TaskRoutineDeclared("RoutinesTestUnit.EditApply"));
  EXPECT_FALSE(TaskRoutineBound("RoutinesTestUnit.EditApply"));
  EXPECT_TRUE(PendingTaskRoutines().contains("RoutinesTestUnit.EditApply"));
  // An unbound routine comes back as an empty std::function, which converts to false.
  EXPECT_FALSE(TaskRoutine<TApply>("RoutinesTestUnit.EditApply"));

  QString seen;
  ASSERT_TRUE(BindTaskRoutine<TApply>("RoutinesTestUnit.EditApply", [&seen](int ACol, int ARow, const QString& AValue) {
    seen = QString("%1,%2,%3").arg(ACol).arg(ARow).arg(AValue);
    return ACol == 2;
  }));
  EXPECT_TRUE(TaskRoutineBound("RoutinesTestUnit.EditApply"));
  EXPECT_FALSE(PendingTaskRoutines().contains("RoutinesTestUnit.EditApply"));
  const auto apply = TaskRoutine<TApply>("RoutinesTestUnit.EditApply");
  ASSERT_TRUE(apply);
  EXPECT_TRUE(apply(2, 5, "Mon"));
  EXPECT_EQ(seen, "2,5,Mon");
  EXPECT_FALSE(apply(3, 5, "Tue"));
  // Asked for with another signature, the routine is not there.
  EXPECT_FALSE(TaskRoutine<bool(int, int, QString)>("RoutinesTestUnit.EditApply"));
  // The lookup with void() finds no slot, so the call gets an empty function and answers false
  // without running the bound one.
  EXPECT_FALSE(CallTaskRoutine<void()>("RoutinesTestUnit.EditApply"));
}

TEST(TaskRoutines, BindsOfUndeclaredNamesOrOtherSignaturesAreRefused) {
  ASSERT_TRUE(DeclareTaskRoutine<void(int)>("RoutinesTestUnit.Click"));
  int clicks = 0;
  ASSERT_TRUE(BindTaskRoutine<void(int)>("RoutinesTestUnit.Click", [&clicks](int ATag) { clicks += ATag; }));
  // The refusal list is never cleared, so its length is noted first and only the entries added
  // after it are compared.
  const qsizetype refused = RefusedTaskRoutineBinds().size();
  EXPECT_FALSE(BindTaskRoutine<void()>("RoutinesTestUnit.Click", [] {}));
  EXPECT_FALSE(BindTaskRoutine<void(bool)>("RoutinesTestUnit.Click", [](bool) {}));
  EXPECT_FALSE(BindTaskRoutine<void(int)>("RoutinesTestUnit.NoSuchRoutine", [](int) {}));
  EXPECT_FALSE(TaskRoutineDeclared("RoutinesTestUnit.NoSuchRoutine"));
  // Clicks were refused twice and are listed twice: unlike conflicts, refusals are not reduced to
  // one entry per name.
  EXPECT_EQ(RefusedTaskRoutineBinds().mid(refused),
            QStringList({"RoutinesTestUnit.Click", "RoutinesTestUnit.Click", "RoutinesTestUnit.NoSuchRoutine"}));
  // The refused binds left the routine as it was.
  EXPECT_TRUE(CallTaskRoutine<void(int)>("RoutinesTestUnit.Click", 3));
  EXPECT_EQ(clicks, 3);
}

TEST(TaskRoutines, ANameKeepsItsFirstSignatureAndAConflictingDeclarationIsListed) {
  EXPECT_TRUE(DeclareTaskRoutine<void()>("RoutinesTestUnit.PasteIt"));
  EXPECT_TRUE(DeclareTaskRoutine<void()>("RoutinesTestUnit.PasteIt"));  // the same again
  EXPECT_FALSE(TaskRoutineConflicts().contains("RoutinesTestUnit.PasteIt"));
  EXPECT_FALSE(DeclareTaskRoutine<void(int)>("RoutinesTestUnit.PasteIt"));
  EXPECT_TRUE(TaskRoutineConflicts().contains("RoutinesTestUnit.PasteIt"));
  // The failed declaration did not change the slot, so a bind with void(int) is refused while one
  // with void() still succeeds.
  EXPECT_FALSE(BindTaskRoutine<void(int)>("RoutinesTestUnit.PasteIt", [](int) {}));
  EXPECT_TRUE(BindTaskRoutine<void()>("RoutinesTestUnit.PasteIt", [] {}));
}

TEST(TaskRoutines, UnbindingKeepsTheDeclarationsAndEveryChangeIsSeen) {
  ASSERT_TRUE(DeclareTaskRoutine<int()>("RoutinesTestUnit.WorkLine"));
  // Read after the declaration, since declaring does not move the counter; only the bind that
  // follows does.
  const quint64 declared = TaskRoutinesGeneration();
  ASSERT_TRUE(BindTaskRoutine<int()>("RoutinesTestUnit.WorkLine", [] { return 4; }));
  const quint64 bound = TaskRoutinesGeneration();
  EXPECT_NE(bound, declared);
  UnbindTaskRoutine("RoutinesTestUnit.WorkLine");
  EXPECT_NE(TaskRoutinesGeneration(), bound);
  EXPECT_FALSE(TaskRoutineBound("RoutinesTestUnit.WorkLine"));
  EXPECT_TRUE(TaskRoutineDeclared("RoutinesTestUnit.WorkLine"));

  ASSERT_TRUE(BindTaskRoutine<int()>("RoutinesTestUnit.WorkLine", [] { return 4; }));
  // This empties every slot in the process, including those other tests have bound.
  UnbindTaskRoutines();
  EXPECT_FALSE(TaskRoutine<int()>("RoutinesTestUnit.WorkLine"));
  EXPECT_TRUE(TaskRoutineNames().contains("RoutinesTestUnit.WorkLine"));
  // The slot survived the unbinding, so no new declaration is needed before binding again.
  EXPECT_TRUE(BindTaskRoutine<int()>("RoutinesTestUnit.WorkLine", [] { return 5; }));
  EXPECT_EQ(TaskRoutine<int()>("RoutinesTestUnit.WorkLine")(), 5);
  UnbindTaskRoutines();
}

TEST(TaskRoutines, ARoutineMayRebindItsOwnNameWhileItRuns) {
  ASSERT_TRUE(DeclareTaskRoutine<TUnitRoutineTD>("RoutinesTestUnit.FormatDisplay"));
  QStringList calls;
  // The running lambda replaces itself in the slot and then still uses its capture. That works
  // because CallTaskRoutine calls its own copy of the function, which lives until the call
  // returns.
  ASSERT_TRUE(BindTaskRoutine<TUnitRoutineTD>("RoutinesTestUnit.FormatDisplay", [&calls](const TUnitCallTD& ACall) {
    BindTaskRoutine<TUnitRoutineTD>("RoutinesTestUnit.FormatDisplay",
                                    [&calls](const TUnitCallTD&) { calls << "second"; });
    calls << QString("first %1,%2,%3").arg(ACall.col).arg(ACall.row).arg(ACall.flag);
  }));
  TUnitCallTD call;
  call.col = 2;
  call.row = 3;
  call.flag = true;
  EXPECT_TRUE(CallTaskRoutine<TUnitRoutineTD>("RoutinesTestUnit.FormatDisplay", call));
  EXPECT_TRUE(CallTaskRoutine<TUnitRoutineTD>("RoutinesTestUnit.FormatDisplay", call));
  // The first call finishes in the old routine, with the flag true written as 1; only the second
  // call reaches the replacement.
  EXPECT_EQ(calls, QStringList({"first 2,3,1", "second"}));
  // Both lambdas refer to the local list, so the name is unbound before the list goes away.
  UnbindTaskRoutine("RoutinesTestUnit.FormatDisplay");
  EXPECT_FALSE(CallTaskRoutine<TUnitRoutineTD>("RoutinesTestUnit.FormatDisplay", call));
}

}  // namespace
