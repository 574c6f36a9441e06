#pragma once
// The unsupervised classes screen: classes whose lessons need no replacement teacher.
namespace DIUnsupervisedClassesUnit {
void FormatDisplay();
void ButtonsEnabled();
// A roll class picked by name, then its class names chosen: their classes join the list, each once, the
// list sorted by roll class and class-name code.
void AddClass();
// The classes of the current row's roll class with the row's class name leave the list.
void DeleteClass();
// After the question: the list is emptied.
void DeleteAllClasses();
}  // namespace DIUnsupervisedClassesUnit

void InstallUnsupervisedClassesUnit();

inline constexpr char kDODeleteAllUnsupervised[] = "Delete all Unsupervised Classes?";
