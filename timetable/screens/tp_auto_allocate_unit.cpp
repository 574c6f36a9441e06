#include "timetable/screens/tp_auto_allocate_unit.h"

#include <QCheckBox>
#include <QPointer>
#include <QScopeGuard>
#include <functional>

#include "core/frame_hooks.h"
#include "core/project.h"
#include "core/text_utils.h"
#include "platform/grid/adv_string_grid.h"
#include "platform/grid/adv_string_grid_view.h"
#include "timetable/allocation/allocation_run.h"
#include "timetable/allocation/run_beside_the_screen.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/match_tables.h"
#include "timetable/lists/cell_look_slots_td.h"
#include "timetable/model/class_group_td.h"
#include "timetable/model/group_list_td.h"
#include "timetable/model/group_td.h"
#include "timetable/model/reg_t.h"
#include "timetable/model/roll_class_td.h"
#include "timetable/screens/auto_allocate_progress.h"
#include "ui/frame/button_sets.h"
#include "ui/frame/header_form.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/a_string_grid_form.h"
#include "ui/grid/a_string_grid_form_unit.h"
#include "ui/grid/second_form.h"

namespace TPAutoAllocateUnit {

namespace {

QCheckBox* HeaderBox(int ABox) {
  THeaderF* header = GetHeader();
  QCheckBox** slot = header ? header->ChkSlot(ABox) : nullptr;
  return slot ? *slot : nullptr;
}

// The class group of the block the cell's letter names in roll class ARow; null when the letter names
// no block of it.
TClassGroupTD* CellClassGroup(const QString& st, int ARow) {
  const int blocks = TableEntry(GroupNoFromRC, ARow, 0);
  const int b = st.trimmed().isEmpty() ? 0 : NumberFromLetter(st.trimmed().left(1));
  if (b < 1 || b > blocks) return nullptr;
  const int g = TableEntry(GroupNoFromRC, ARow, b);
  if (g < 1 || !GroupTDList || g > GroupTDList->Count()) return nullptr;
  return GroupTDList->Item(g - 1)->ClassGroup();
}

int RollClasses() { return RollClassTDList ? RollClassTDList->Count() : 0; }

}  // namespace

std::optional<AllocationRun::TRunResult> AutoAllocations(const AllocationRun::TRunSettings& ASettings) {
  // A press while a run is under way does nothing: the screen lets messages through during the run, and
  // with the progress form closed the form's Start can be pressed again; a second run would rebuild the
  // state the first is working on.
  static bool running = false;
  if (running) return std::nullopt;
  running = true;
  const auto done = qScopeGuard([] { running = false; });
  // Blocking runs the first-generation engine, which alone works on the pattern's columns.
  const bool blocking = Project && Project->fTaskTD == TPAutoBlock;
  const bool ninePointOne = NinePointOneTD && !blocking;
  const QCheckBox* lock = blocking ? nullptr : HeaderBox(1);
  const bool locked = lock && lock->isChecked();
  const QCheckBox* phases = blocking ? nullptr : HeaderBox(2);
  const bool trials = phases && !phases->isHidden() && phases->isChecked();
  if (RegT && !blocking) RegT->fTPAutoAllocateTrials = trials;
  using AllocationRun::TMode;
  AllocationRun::TRunResult result;
  {
    // The run has the form's grid draw the best state it keeps, now and then (TAutoAllocateProgress), and
    // every message the run lets through would paint the whole grid again: it is held for the run and
    // drawn by those paints, then once at the end. Its window's paints are held too
    // (the progress form taking the focus from it would have the whole grid painted while the run waits):
    // the screen shows what it last drew until the run has it drawn.
    TAdvStringGrid* asg = GetAsg();
    if (asg) asg->BeginUpdate();
    const TAStringGridF* form = GetASgForm();
    const QPointer<QWidget> view = form && form->View() && form->View()->updatesEnabled() ? form->View() : nullptr;
    if (view) view->setUpdatesEnabled(false);
    TFrameHooks& hooks = FrameHooks();
    const std::function<void()> repaint = hooks.RepaintAsgNow;
    // Let go, the window asks for its whole paint, bands and body, which it gets at once.
    hooks.RepaintAsgNow = [&repaint, view] {
      if (!view) return repaint();
      view->setUpdatesEnabled(true);
      view->repaint();
      view->setUpdatesEnabled(false);
    };
    TAutoAllocateProgress progress;
    AllocationRun::InstallRunProgress(&progress);
    const auto release = qScopeGuard([asg, view, &repaint] {
      AllocationRun::InstallRunProgress(nullptr);
      FrameHooks().RepaintAsgNow = repaint;
      if (view) view->setUpdatesEnabled(true);
      if (asg && asg == GetAsg()) asg->EndUpdate();
    });
    const TMode mode = blocking ? TMode::Blocking : !ninePointOne ? TMode::FirstGeneration : trials ? TMode::ThreePhases : TMode::OneRun;
    result = AllocationRun::RunBesideTheScreen(mode, locked, ASettings);
  }
  if (SecondF && SecondF->fOpen) SecondF->done(QDialog::Accepted);
  return result;
}

TColor BrushColor(TAdvStringGrid*, const QString& st, int, int ARow, TColor Color) {
  if (st.trimmed().isEmpty()) return TColor(0xFFFFFF);
  if (ARow > RollClasses()) return Color;
  const TClassGroupTD* cg = CellClassGroup(st, ARow);
  return cg ? QColorToColor(cg->Colour(true)) : Color;
}

TColor FontColor(TAdvStringGrid*, const QString& st, int Acol, int ARow, TColor Color) {
  if (Acol < 1 || st.trimmed().isEmpty() || ARow < 1 || ARow > RollClasses()) return Color;
  const TClassGroupTD* cg = CellClassGroup(st, ARow);
  return cg ? QColorToColor(cg->Colour(false)) : Color;
}

}  // namespace TPAutoAllocateUnit

void InstallAutoAllocateUnit() {
  using namespace TPAutoAllocateUnit;
  BindTaskRoutine<TButtonRoutine>("AutoAllocations", [](int) { AutoAllocations(); });
  using TRule = TCellLookSlotsTD::TColourRule;
  BindTaskRoutine<TSignatureOfT<TRule>>("TPAutoAllocateUnit.BrushColor",
                                        [](TAdvStringGrid* asg, int col, int row, const QString& text, TColor colour) {
                                          return BrushColor(asg, text, col, row, colour);
                                        });
  BindTaskRoutine<TSignatureOfT<TRule>>("TPAutoAllocateUnit.FontColor",
                                        [](TAdvStringGrid* asg, int col, int row, const QString& text, TColor colour) {
                                          return FontColor(asg, text, col, row, colour);
                                        });
}
