#include "options/screens/list_so.h"

#include "ui/frame/task_change.h"
#include "ui/grid/list_methods.h"

// The options tasks have no lists of their own yet: each shows its data-absent message or its name.
void TheListAsgSO(TAdvStringGrid* asg) { DefaultListAsg(asg); }
void TheListMemoSO(QPlainTextEdit* memo) { DefaultListMemo(memo); }
void TheSuppListSO(TAdvStringGrid*) {}

void InstallOptionsLists() {
  TModuleLists& lists = *ModuleLists(SO);
  lists.TheListAsg = TheListAsgSO;
  lists.TheListMemo = TheListMemoSO;
  lists.TheSuppList = TheSuppListSO;
}
