#pragma once
// The options module's display builders: the grid or memo of the current task and its supplementary
// list.
class QPlainTextEdit;
class TAdvStringGrid;

void TheListAsgSO(TAdvStringGrid* asg);
void TheListMemoSO(QPlainTextEdit* memo);
void TheSuppListSO(TAdvStringGrid* asg);
// Registers them with the list dispatcher.
void InstallOptionsLists();
