#pragma once
// The daily module's display builders: the grid or memo of the current task and its supplementary list.
class QPlainTextEdit;
class TAdvStringGrid;

void TheListAsgDO(TAdvStringGrid* asg);
void TheListMemoDO(QPlainTextEdit* memo);
void TheSuppListDO(TAdvStringGrid* asg);
// Registers them with the list dispatcher.
void InstallDailyLists();
