/*
 * Prepares and lists the allocation displays, and keeps a separate legend window that explains the
 * grids' colours and code letters. Both display routines must get the analysis tables set up
 * before anything else is built; if that fails they return without listing. The flag that picks
 * the blocking pattern arrives with the task routine call and is handed on to each set-up step.
 * The legend is a single window held at file level, made on first request and reused until it is
 * freed. The install routine at the end connects both parts to the task routines and the header
 * controls.
 */
#include "timetable/screens/tp_check_allocations_unit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <memory>

#include "core/project.h"
#include "timetable/analysis/analysis_setup.h"
#include "timetable/analysis/analysis_state.h"
#include "timetable/analysis/spread_control.h"
#include "timetable/lookahead/allocations_setup.h"
#include "timetable/model/methods_counts_td.h"
#include "timetable/screens/tp_roll_class_allocations_unit.h"
#include "ui/frame/header_controls.h"
#include "ui/frame/task_routines.h"
#include "ui/grid/list_methods.h"

// The short form of the display: unlike the check-allocations routine, it leaves the shared
// blocking flag and halfway value alone and runs no spread control.
void AllocationDisplayFormat(bool ABlocked) {
  if (!AnalysisTablesSetUp(ABlocked, false)) return;
  AllocationsSetup(ABlocked);
  MainList();
}

namespace TPCheckAllocationsUnit {

void FormatDisplay(bool Blocked) {
  // These two shared values are assigned before the table check, so they stay changed even when
  // the set-up fails and nothing is listed.
  TPRollClassAllocationsUnit::Blocking = Blocked;
  Halfway = NoPeriodsHalfWay();
  if (!AnalysisTablesSetUp(Blocked, false)) return;
  AllocationsSetup(Blocked);
  // Runs after both set-ups and before the listing, so MainList comes last, once all three have
  // finished.
  SpreadControl();
  MainList();
}

}  // namespace TPCheckAllocationsUnit

namespace {

// Sole owner of the window, which is created without a Qt parent; a parent would be a second owner
// and could delete it behind this pointer.
std::unique_ptr<TTPRollClassAllocationsLegendF> LegendForm;

// Holds only a pointer to the text, so callers pass literals; ColourBox copies the text into a
// QString when it builds the label.
struct TLegendLine {
  TColor colour;
  const char* text;
};

QLabel* Dot(QWidget* AParent, TColor AColour) {
  QPixmap pixmap(12, 12);
  // A new pixmap's contents are undefined, so it is cleared first; the corners around the circle
  // then show the dialog behind.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(ColorToQColor(AColour));
  painter.setPen(Qt::black);
  painter.drawEllipse(1, 1, 10, 10);
  // Painting must finish before the label takes the pixmap.
  painter.end();
  auto* label = new QLabel(AParent);
  label->setPixmap(pixmap);
  return label;
}

// Each entry takes one grid row, dot in column 0 and text in column 1, in list order. The widgets
// are children of the box, so they are deleted with it.
QGroupBox* ColourBox(QWidget* AParent, const char* ATitle, std::initializer_list<TLegendLine> ALines) {
  auto* box = new QGroupBox(QString::fromLatin1(ATitle), AParent);
  auto* layout = new QGridLayout(box);
  int row = 0;
  for (const TLegendLine& line : ALines) {
    layout->addWidget(Dot(box, line.colour), row, 0);
    layout->addWidget(new QLabel(QString::fromLatin1(line.text), box), row, 1);
    ++row;
  }
  return box;
}

}  // namespace

TTPRollClassAllocationsLegendF::TTPRollClassAllocationsLegendF(QWidget* parent) : QDialog(parent) {
  setObjectName("TTPRollClassAllocationsLegendF");
  setWindowTitle("Roll Class Allocations Legend");
  setModal(false);
  auto* layout = new QGridLayout(this);
  gbAllocation = ColourBox(this, "Allocation",
                           {{clMoneyGreen, "Card can be allocated"},
                            {clSkyBlue, "Double or single can be allocated"},
                            {clYellow, "Allocated card"},
                            {clPurple, "Adjacent allocation in current roll class"},
                            {clBlue, "Adjacent allocation in other roll class"}});
  gbLookahead = ColourBox(this, "From Lookahead Test",
                          {{clLime, "Card needs to be allocated"},
                           {clGreen, "Double needs to be allocated"},
                           {clRed, "Card cannot be allocated due to issue with current roll class"},
                           {clFuchsia, "Card cannot be allocated due to issue with other teacher, room or roll class"}});
  gbCodes = new QGroupBox("Codes", this);
  auto* codes = new QGridLayout(gbCodes);
  static const char* const kLeft[] = {"A: Clash free allocated card ", "B: Both clash and unavailable",
                                      "C: Single room clash",          "G: Group unavailable",
                                      "L: Load issue ",                "M: Moving site restriction ",
                                      "P: Spread issue "};
  static const char* const kRight[] = {"Q: Band issue",
                                       "R: RUR issue ",
                                       "S: Multiple sites and staff same site all day",
                                       "T: Single Teacher clash",
                                       "U: Teacher/Room unavailable",
                                       "X: Clash ",
                                       "Y: Both unavailable and group unavailable "};
  // The bound must match the length of both arrays, seven each; a code added to one side needs a
  // partner on the other and a new bound.
  for (int i = 0; i < 7; ++i) {
    codes->addWidget(new QLabel(QString::fromLatin1(kLeft[i]), gbCodes), i, 0);
    codes->addWidget(new QLabel(QString::fromLatin1(kRight[i]), gbCodes), i, 1);
  }
  layout->addWidget(gbAllocation, 0, 0);
  layout->addWidget(gbLookahead, 0, 1);
  // Row 1, one row high and two columns wide, so the codes sit beneath both colour boxes.
  layout->addWidget(gbCodes, 1, 0, 1, 2);
}

void TTPRollClassAllocationsLegendF::FormShow() {
  // Without a project the roll-class caption is used; the null test must come first, as the task
  // is read through the pointer.
  setWindowTitle(Project && Project->fTaskTD == TPBlockRollClassAllocations ? "Block Roll Class Allocation Legend"
                                                                               : "Roll Class Allocation Legend");
}

void TTPRollClassAllocationsLegendF::FormKeyPress(int Key) {
  // 27 is the Escape character code. Closing only hides the window, since delete-on-close is not
  // set, so LegendForm stays valid for the next request.
  if (Key == 27) close();
}

void TTPRollClassAllocationsLegendF::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void TTPRollClassAllocationsLegendF::keyPressEvent(QKeyEvent* event) {
  // Translates Qt's key constant into the character code FormKeyPress expects; other keys keep the
  // normal dialog handling.
  if (event->key() == Qt::Key_Escape)
    FormKeyPress(27);
  else
    QDialog::keyPressEvent(event);
}

TTPRollClassAllocationsLegendF* ShowRollClassAllocationsLegend() {
  if (!LegendForm) LegendForm = std::make_unique<TTPRollClassAllocationsLegendF>();
  // Called directly because show() on a window that is already visible sends no show event, and
  // the caption would otherwise keep the previous task's wording.
  LegendForm->FormShow();
  LegendForm->show();
  LegendForm->raise();
  return LegendForm.get();
}

// Does nothing when no window exists; pointers returned earlier become invalid, and the next
// request builds a new window.
void FreeRollClassAllocationsLegend() { LegendForm.reset(); }

void InstallCheckAllocationsUnit() {
  BindTaskRoutine<TUnitRoutineTD>("TPCheckAllocationsUnit.FormatDisplay",
                                  [](const TUnitCallTD& call) { TPCheckAllocationsUnit::FormatDisplay(call.flag); });
  // The allocation grids' units not built yet: the blocked twins pass their flag.
  for (const char* unit : {"TPTeacherAllocationsUnit", "TPRoomAllocationsUnit", "TPRURAllocationsUnit", "TPRURNumbersUnit"})
    BindTaskRoutine<TUnitRoutineTD>(QString::fromLatin1(unit) + ".FormatDisplay",
                                    [](const TUnitCallTD& call) { AllocationDisplayFormat(call.flag); });
  HeaderUnitRoutines.ShowRollClassAllocationsLegend = [] { ShowRollClassAllocationsLegend(); };
}
