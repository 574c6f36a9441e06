#include "daily/lists/list_do.h"

#include "ui/frame/task_change.h"
#include "ui/grid/list_methods.h"

// The daily tasks have no lists of their own yet: each shows its data-absent message or its name.
void TheListAsgDO(TAdvStringGrid* asg) { DefaultListAsg(asg); }
void TheListMemoDO(QPlainTextEdit* memo) { DefaultListMemo(memo); }
void TheSuppListDO(TAdvStringGrid*) {}

void InstallDailyLists() {
  TModuleLists& lists = *ModuleLists(DOM);
  lists.TheListAsg = TheListAsgDO;
  lists.TheListMemo = TheListMemoDO;
  lists.TheSuppList = TheSuppListDO;
}
