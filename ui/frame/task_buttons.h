#pragma once
// The action buttons of a task, shown in the header strip: one fixed set per task, built when the task
// is selected. A click reaches the module's dispatch with the button's tag (its place in the set).
#include <QList>
#include <QString>
#include <QStringList>
#include <QToolButton>
#include <functional>
#include <memory>

#include "core/task_names.h"

class THeaderF;

// One task button. Its object name is the key by which task screens find it ("Add", "Delete" ...).
class Tsb : public QToolButton {
  Q_OBJECT
public:
  Tsb(THeaderF* AHeader, const QString& ACaption, const QString& AName, const QString& AHint,
      const QString& ABmp, int ATag);
  ~Tsb() override;
  int Tag() const { return fTag; }

private:
  int fTag;
};

// Owns its buttons: clearing or freeing the list frees them. A button freed with its header leaves the list.
class TsbList {
public:
  ~TsbList() { Clear(); }
  void Clear();
  void Add(Tsb* AButton) { fButtons.append(AButton); }
  void Remove(Tsb* AButton) { fButtons.removeAll(AButton); }
  int Count() const { return int(fButtons.size()); }
  bool isEmpty() const { return fButtons.isEmpty(); }
  Tsb* Items(int AIndex) const { return fButtons.value(AIndex); }
  Tsb* Find(const QString& AName) const;

private:
  QList<Tsb*> fButtons;
};

extern TsbList* sbSOList;  // the main header's buttons
extern TsbList* sb2List;   // the second form's header's buttons
void CreateSbLists();
void FreeSbLists();
TsbList& sbList();         // the current header's list

// Clears the current list and creates one button per caption, tag = index.
void sbDetails(const QStringList& ButtonCaptions, const QStringList& ButtonNames, const QStringList& ButtonHint,
               const QStringList& ButtonBmp);
// Builds the current task's set, unless its data is absent; the staff viewer gets none.
void CreateButtons();
void sbButtonClick(int ATag);
void sbButtonEnabled(const QString& AName, bool AEnabled);
bool ifsbButtonEnabled(const QString& AName);
bool ifsbButtonName(const QString& AName);
void sbButtonActive(const QString& AName, bool AActive);  // dark red caption while a mode runs
void sbListShowHide(bool AShowHide);
int sbListHeight(int AHeight, int aWidth);

// The button sets and clicks of each module, filled by the modules' task screens: a set builder answers
// false when the current task has none.
struct TButtonModule {
  std::function<bool()> GetButtonDetails;
  std::function<void(int ATag)> sbButtonClick;
};
extern TButtonModule ButtonsSO, ButtonsTD, ButtonsDO;
bool GetButtonDetailsSO();
bool GetButtonDetailsTD();
bool GetButtonDetailsDO();
