#pragma once
// The unsupervised classes screen: classes whose lessons need no replacement teacher.
namespace DIUnsupervisedClassesUnit {
void FormatDisplay();
void ButtonsEnabled();
// The classes of the current row's roll class with the row's class name leave the list.
void DeleteClass();
// After the question: the list is emptied.
void DeleteAllClasses();
}  // namespace DIUnsupervisedClassesUnit

void InstallUnsupervisedClassesUnit();

inline constexpr char kDODeleteAllUnsupervised[] = "Delete all Unsupervised Classes?";
