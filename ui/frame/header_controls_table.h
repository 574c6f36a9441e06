#pragma once
// The header controls as data: for each (module, task, supplementary tab, control) the items, the
// stored setting it shows and changes, and what a change does next. One row per task; a task listed
// twice for one control has one row per tab.
#include <QStringList>

#include "core/task_names.h"

class TRegD;
class TRegS;
class TRegT;

// A setting of the current module's settings object, named by its field.
template <class T>
struct TSettingRef {
  T TRegT::*td = nullptr;
  T TRegS::*so = nullptr;
  T TRegD::*dom = nullptr;
  constexpr TSettingRef() = default;
  constexpr TSettingRef(T TRegT::*AField) : td(AField) {}
  constexpr TSettingRef(T TRegS::*AField) : so(AField) {}
  constexpr TSettingRef(T TRegD::*AField) : dom(AField) {}
  constexpr bool IsSet() const { return td || so || dom; }
  constexpr TModule Module() const { return td ? TD : so ? SO : dom ? DOM : HP; }
  T* Ref() const;  // null while the module's settings object is absent
};
using TBoolSetting = TSettingRef<bool>;
using TIntSetting = TSettingRef<int>;
using TTextSetting = TSettingRef<QString>;

constexpr int kAnyTabRow = -1;

// Items of a combo box or radio group: fixed texts, or made from the open file.
enum class TItemSource { Fixed, GroupColourOptions, SetTypesAndSpareFields };
struct TItems {
  const char* const* texts = nullptr;
  int count = 0;
  TItemSource source = TItemSource::Fixed;
  QStringList List() const;  // the fixed texts, or those the open file gives
};
template <int N>
constexpr TItems Fixed(const char* const (&ATexts)[N]) {
  return {ATexts, N, TItemSource::Fixed};
}
constexpr TItems Made(TItemSource ASource) { return {nullptr, 0, ASource}; }

// What runs after a combo box's setting is stored, before the display is rebuilt.
enum class TComboStep { None, GroupColour, PaneMultiClassGroups, PaneBandSets, ButtonsEnabled, StudentsOfCategory,
                         InteractiveLong, TopGridClick };

struct TComboRow {
  TModule module;
  int task;
  int tab;  // kAnyTabRow, or the supplementary tab it belongs to
  int box;  // 1 to 3
  const char* title;
  TItems items;
  TIntSetting index;  // unset: starts at the first item and stores nothing
  TComboStep step;
  // Instead of an index: the item with this text is chosen (the first when none has it) and stored.
  TTextSetting text = {};
};

// What a radio group's change does after storing its index.
enum class TRadioAfter { MainList, MainListColRow, SuppList, EndQuickEditThenMainList, PeriodDetailItem,
                         TeacherTypeOfTotals };

struct TRadioRow {
  TModule module;
  int task;
  int tab;
  int group;  // 1 or 2
  const char* caption;
  TItems items;
  TIntSetting index;  // unset: starts at the first item and stores nothing
  bool hidesSelectPane;
  TRadioAfter after;
  const char* hint = nullptr;
  bool dateCaption = false;  // the caption is followed by the active date
  TBoolSetting firstItem = {};  // instead of an index: true exactly while the first item is chosen
};

struct TSpinRow {
  int task;  // of the timetable module
  const char* label;
  TIntSetting value;
  int maximum;  // kMaxBlocks: the largest number of blocks in any roll class
  const char* hint;
};
constexpr int kMaxBlocks = -1;

// When a check box is put on the strip at all.
enum class TShownWhen { Always, LoadInMinutes, DuplicateStudentCodes, NinePointOne, YardDutyAreas,
                        PrerequisiteFilesLinked, ActiveDate };

// What a check box's click does after storing; Default is the rebuild of its box number.
enum class TBoxAfter { Default, OwnSuppList, SelectPaneThenDefault, AllDaysRuleThenDefault,
                       EnableBox2AndButtonsThenDefault, FreezeUnassignedColumn, EnableBox2ThenOwnSuppList,
                       ButtonsThenDefault };

struct TCheckBoxRow {
  TModule module;
  int task;
  int tab;
  int box;  // 1 to 10
  const char* caption;
  const char* hint;
  TShownWhen shown;
  TBoolSetting state;  // unset: created unchecked
  bool stores;         // a click writes the box into state
  TBoxAfter after;
  bool createdUnchecked = false;  // shown unchecked whatever the setting holds
};

template <class Row>
struct TRows {
  const Row* rows;
  int count;
  const Row* begin() const { return rows; }
  const Row* end() const { return rows + count; }
};

TRows<TComboRow> HeaderComboRows();
TRows<TRadioRow> HeaderRadioRows();
TRows<TSpinRow> HeaderSpinRows();
TRows<TCheckBoxRow> HeaderCheckBoxRows();

// The row of the current module's task for a control, given the supplementary tab; null for none.
const TComboRow* FindComboRow(TModule AModule, int ATask, int ATab, int ABox);
const TRadioRow* FindRadioRow(TModule AModule, int ATask, int ATab, int AGroup);
const TSpinRow* FindSpinRow(int ATaskTD);
const TCheckBoxRow* FindCheckBoxRow(TModule AModule, int ATask, int ATab, int ABox);

// The current module's task, as a number of its enumeration; 0 without a project.
int HeaderCurrentTask();
