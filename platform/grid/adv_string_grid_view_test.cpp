/*
 * Checks the grid's view by driving it as a user would and then reading both the view and the
 * grid. The fixture fills one grid with a teacher list, installs the event handlers and shows a
 * view over it. Helper functions turn view coordinates into mouse and key events for the child
 * widget concerned. The events are delivered synchronously, while layout, scrolling and the
 * removal of editors may wait for the event loop, so many tests process events before they
 * measure. Expected values come from the arithmetic of the list, so a change to the filling
 * formulas changes the figures in several tests.
 */
#include "platform/grid/adv_string_grid_view.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QValidator>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <gtest/gtest.h>

#include "platform/grid/grid_text_metrics.h"
#include "platform/modal_service.h"
#include "testing/test_environment.h"
#include "testing/widget_events_for_tests.h"

// Stays outside the unnamed namespace because gtest looks for a PrintTo in the namespace of the
// argument's type, which for QString is the global one. Without it a failed comparison would not
// show the text in readable form.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// The order has to match the heading texts written to row 0. These are grid columns; the body band
// starts after the fixed column, so the tests subtract FixedCols() to get a section of its header.
enum { colNo, colTeacher, colCode, colFaculty, colLoad, colPartTime, colCount };
// The order matters: row i takes entry i % 4, so row 3 holds "Science" and row 5 "English", and
// the combo test picks "Science" by index 3.
const QStringList Faculties{"Arts", "English", "Maths", "Science"};
// Teachers take rows 1 to 30; with the heading in row 0 and the totals in row 31 the grid has 32
// rows.
constexpr int TeacherCount = 30;

// Pads the number to two digits, so 2 gives "Teacher 02". The highlighting test searches for "02"
// and relies on the zero.
QString TeacherName(int i) { return QString("Teacher %1").arg(i, 2, 10, QChar('0')); }

// A teacher list as the lists build it: a heading row and a number column, explicit and rule colours,
// heading comments, a merged totals block, a faculty combo column, a part-time check-box column, and
// validation of the codes.
void FillTeacherList(TAdvStringGrid& grid) {
  // The refill runs as one batch up to EndUpdate. It sets cells, sizes and options but no event
  // handlers, so a test can call it again, even from inside a handler.
  grid.BeginUpdate();
  grid.Clear();
  grid.SetColCount(colCount);
  grid.SetRowCount(TeacherCount + 2);
  grid.SetFixedRows(1);
  grid.SetFixedCols(1);
  grid.SetRows(0, {"No", "Teacher", "Code", "Faculty", "Load", "Part Time"});
  // Row 11, for example, gets faculty 11 % 4 = 3, "Science", load 10 + 11 % 12 = 21, "21.00", and
  // no part-time tick as 11 % 3 is 2. Row 12 starts the loads again at "10.00".
  for (int i = 1; i <= TeacherCount; ++i) {
    grid.SetInts(colNo, i, i);
    grid.SetCells(colTeacher, i, TeacherName(i));
    grid.SetCells(colCode, i, QString("T%1").arg(i));
    grid.SetCells(colFaculty, i, Faculties[i % Faculties.size()]);
    grid.SetCells(colLoad, i, QString::number(10 + i % 12) + ".00");
    grid.SetCells(colPartTime, i, i % 3 == 0 ? "Yes" : "");
    // The text and the tick come from the same condition, so reading the row as text and asking
    // for the box state agree: row 3 has "Yes" and a tick, row 4 neither.
    grid.AddCheckBox(colPartTime, i, i % 3 == 0);
    grid.SetColors(colLoad, i, clInfoBk);  // cells that take input
  }
  grid.SetColors(colCode, 4, clRed);
  grid.SetFontStyles(colTeacher, 4, fsBold);
  const int total = TeacherCount + 1;
  grid.SetCells(colTeacher, total, "Totals (Teachers/Load)");
  grid.SetCells(colLoad, total, "480.00");
  // Covers the teacher, code and faculty columns of the totals row, with the teacher cell as the
  // base. The load column lies just outside, so its total keeps a cell of its own.
  grid.MergeCells(colTeacher, total, 3, 1);
  grid.AddComment(colLoad, 0, "Default maximum load 20.00");
  grid.AddComment(colCode, 0, "Codes are unique");
  // Adds editing to the options already set instead of replacing them.
  grid.SetOptions(grid.Options() | goEditing);
  grid.AutoSizeColumns(true, 8);
  grid.EndUpdate();
}

// Fills the list and then installs the handlers that decide editors, editability, validation,
// colours and rules. The handlers hold the grid by reference and are stored in that same grid, so
// they do not outlive what they refer to.
void BuildTeacherList(TAdvStringGrid& grid) {
  FillTeacherList(grid);
  // Columns not named here leave the editor kind as it was passed in. The faculty branch also
  // hands the combo its items, so they are in place once the kind of a faculty cell has been asked
  // for.
  grid.OnGetEditorType = [&grid](int col, int, TEditorType& editor) {
    if (col == colFaculty) {
      editor = edComboList;
      grid.SetComboItems(Faculties);
    }
    if (col == colPartTime) editor = edDataCheckBox;
    if (col == colLoad) editor = edFloat;
  };
  // Refuses the last row alone: with 32 rows, row 31 fails 31 < 31 and row 30 passes. The row
  // count is read at each call, so the rule follows a list that grows or shrinks.
  grid.OnCanEditCell = [&grid](int, int row, bool& can) { can = row < grid.RowCount() - 1; };
  // Touches the verdict only for a code with a comma; otherwise the value passed in stands. The
  // message has to be set on the grid here, as the view shows it when the entry is refused.
  grid.OnCellValidate = [&grid](int col, int, QString& value, bool& valid) {
    if (col == colCode && value.contains(',')) {
      valid = false;
      grid.SetInvalidEntryText("Commas are not allowed");
    }
  };
  // Loads run from 10 to 21, so only rows 11 and 23 reach the limit. The row tests keep out the
  // heading, which holds no number, and the totals row, whose 480.00 would otherwise turn yellow
  // too.
  grid.OnGetCellColor = [&grid](int col, int row, TGridDrawState, TColor& brush, TGridFont&) {
    if (col == colLoad && row > 0 && row < grid.RowCount() - 1 && grid.Floats(col, row) >= 21) brush = clYellow;
  };
  // Row 0 has to be excluded by name, since 0 % 5 is 0 as well and the heading would get the thick
  // bottom line.
  grid.OnGetCellRules = [](int col, int row, TCellRules& rules) {
    if (col == colCode) rules.RightWidth = 3;
    if (row > 0 && row % 5 == 0) rules.BottomWidth = 3;
  };
}

// Takes a point in the view's coordinates and sends the event to the innermost child there, with
// the position mapped to that child. A release reports no button held, while a move reports the
// left one, which is what makes it a drag. The assertion ends only this helper, not the calling
// test.
void SendMouse(QWidget* view, QEvent::Type type, const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = view->childAt(at);
  ASSERT_NE(target, nullptr);
  const QPoint local = target->mapFrom(view, at);
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), Qt::LeftButton, buttons, modifiers);
  QApplication::sendEvent(target, &event);
}

void Click(QWidget* view, const QPoint& at) {
  SendMouse(view, QEvent::MouseButtonPress, at);
  SendMouse(view, QEvent::MouseButtonRelease, at);
}

// Sends the sequence Qt delivers for a real double click: press, release, double click, release.
// Events sent by hand are not joined into a double click, so the third one has to be given
// explicitly.
void DoubleClick(QWidget* view, const QPoint& at) {
  Click(view, at);
  SendMouse(view, QEvent::MouseButtonDblClick, at);
  SendMouse(view, QEvent::MouseButtonRelease, at);
}

// The release goes to the same widget as the press, so the target must still exist after the
// press, even when that press closes an editor.
void SendKey(QWidget* target, Qt::Key key, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
}

class GridView : public testing::Test {
protected:
  void SetUp() override {
    BuildTeacherList(grid);
    view = std::make_unique<TAdvStringGridView>(&grid);
    view->resize(520, 300);
    view->show();
    // Lets the show and the layout take effect, so that cell rectangles are final before a test
    // asks for them.
    QApplication::processEvents();
  }
  QPoint Centre(int col, int row) const { return view->VisualCellRect(col, row).center(); }
  // Reads one pixel inside the top left corner, which is clear of the thick lines at the right and
  // bottom and normally of the text, so it gives the background. The cell must be scrolled into
  // sight, and image pixels are taken as widget coordinates, which holds at a device pixel ratio
  // of 1.
  QColor PixelAt(const QImage& image, int col, int row) const {
    return image.pixelColor(view->VisualCellRect(col, row).topLeft() + QPoint(1, 1));
  }

  // Declared before the view so that it is destroyed after it; the view keeps a plain pointer to
  // the grid.
  TAdvStringGrid grid;
  std::unique_ptr<TAdvStringGridView> view;
};

TEST_F(GridView, TeacherListReadsBackHeadless) {
  EXPECT_EQ(grid.RowCount(), TeacherCount + 2);
  EXPECT_EQ(grid.FixedRows(), 1);
  EXPECT_EQ(grid.FixedCols(), 1);
  EXPECT_EQ(grid.ColumnByHeader("Faculty"), colFaculty);
  EXPECT_EQ(grid.Rows(3), (QStringList{"3", "Teacher 03", "T3", "Science", "13.00", "Yes"}));
  EXPECT_EQ(grid.Ints(colNo, 17), 17);
  EXPECT_EQ(grid.Colors(colCode, 4), clRed);
  EXPECT_EQ(grid.CellAppearance(colCode, 4).Brush, clRed);
  EXPECT_EQ(grid.CellAppearance(colLoad, 11).Brush, clYellow);   // the colour rule: load 21.00
  EXPECT_EQ(grid.CellAppearance(colLoad, 10).Brush, clInfoBk);
  EXPECT_EQ(grid.CellAppearance(colTeacher, 0).Brush, clBtnFace);
  EXPECT_EQ(grid.CellAppearance(colTeacher, 4).Font.Style, fsBold);
  EXPECT_EQ(grid.CellAppearance(colCode, 10).Rules.RightWidth, 3);
  EXPECT_EQ(grid.CellAppearance(colTeacher, 10).Rules.BottomWidth, 3);
  EXPECT_EQ(grid.Comment(colLoad, 0), "Default maximum load 20.00");
  EXPECT_EQ(grid.BaseCell(colFaculty, TeacherCount + 1), (TGridCoord{colTeacher, TeacherCount + 1}));
  EXPECT_EQ(grid.CellSpan(colCode, TeacherCount + 1).cols, 3);
  // Has to come before the check of the combo items, because the items are set by the handler that
  // this call runs.
  EXPECT_EQ(grid.EditorTypeOf(colFaculty, 2), edComboList);
  EXPECT_EQ(grid.ComboItems(), Faculties);
  EXPECT_EQ(grid.EditorTypeOf(colPartTime, 2), edDataCheckBox);
  EXPECT_TRUE(grid.CheckBoxState(colPartTime, 3));
  EXPECT_FALSE(grid.CheckBoxState(colPartTime, 4));
  EXPECT_TRUE(grid.CanEditCell(colCode, 5));
  EXPECT_FALSE(grid.CanEditCell(colCode, TeacherCount + 1));  // the totals row
  // The handler alone would allow this cell, as 5 < 31; the refusal comes from the grid, because
  // the number column is fixed.
  EXPECT_FALSE(grid.CanEditCell(colNo, 5));
}

TEST_F(GridView, EditingThroughTheViewValidatesAndKeepsTheOldValue) {
  DoubleClick(view.get(), Centre(colCode, 2));
  auto* line = qobject_cast<QLineEdit*>(view->EditorWidget());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(), "T2");
  // A comma is what the fixture's validation refuses. Return then closes the editor all the same,
  // the cell keeps "T2", and the handler's message is what the view reports.
  line->setText("T,2");
  SendKey(line, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(view->EditorWidget(), nullptr);
  EXPECT_EQ(grid.Cells(colCode, 2), "T2");
  EXPECT_EQ(view->LastInvalidEntryShown(), "Commas are not allowed");

  // Typing over the current cell opens the editor with the typed text.
  SendKey(view->BodyView(), Qt::Key_X, "X");
  line = qobject_cast<QLineEdit*>(view->EditorWidget());
  ASSERT_NE(line, nullptr);
  // Replaces the typed letter, so the checks that follow show that typing opens an editor and that
  // its text is committed, not what the editor first contained.
  line->setText("TX2");
  SendKey(line, Qt::Key_Return);
  EXPECT_EQ(grid.Cells(colCode, 2), "TX2");
  EXPECT_FALSE(grid.IsEditing());
}

TEST_F(GridView, EndingAnEditCommitsItAndHidingDropsIt) {
  // The committing pass has to run first. It leaves "TE2" in the cell, and the second pass then
  // expects the same text, which shows that the dropped "TH2" was never stored.
  for (bool commit : {true, false}) {
    DoubleClick(view.get(), Centre(colCode, 2));
    auto* line = qobject_cast<QLineEdit*>(view->EditorWidget());
    ASSERT_NE(line, nullptr);
    line->setText(commit ? "TE2" : "TH2");
    if (commit) grid.EndInplaceEdit();
    else grid.HideInplaceEdit();
    QApplication::processEvents();
    EXPECT_EQ(view->EditorWidget(), nullptr);
    EXPECT_FALSE(grid.IsEditing());
    EXPECT_EQ(grid.Cells(colCode, 2), "TE2") << commit;
  }
}

TEST_F(GridView, AnEditThatRebuildsTheListLeavesNoEditorBehind) {
  // Replaces the fixture's validation. The list is emptied and refilled while the commit is still
  // under way, which is the moment when an editor could be left pointing at cells that have been
  // replaced.
  grid.OnCellValidate = [this](int col, int row, QString& value, bool& valid) {
    valid = true;
    const QString applied = value.toUpper();
    FillTeacherList(grid);  // as an apply rule rebuilds the display, keeping the place
    grid.SetCells(col, row, applied);
  };
  DoubleClick(view.get(), Centre(colTeacher, 3));
  auto* line = qobject_cast<QLineEdit*>(view->EditorWidget());
  ASSERT_NE(line, nullptr);
  line->setText("Renamed");
  SendKey(line, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(view->EditorWidget(), nullptr);
  EXPECT_FALSE(grid.IsEditing());
  // The handler leaves the value as "Renamed" and stores the capitals itself, so this also shows
  // that the commit does not write the typed text over the handler's own.
  EXPECT_EQ(grid.Cells(colTeacher, 3), "RENAMED");
  // Nothing is compared here; the point is that the view can still paint after the rebuild.
  view->grab();
}

TEST_F(GridView, ComboAndCheckBoxCellsEditInPlace) {
  DoubleClick(view.get(), Centre(colFaculty, 5));
  auto* combo = qobject_cast<QComboBox*>(view->EditorWidget());
  ASSERT_NE(combo, nullptr);
  EXPECT_FALSE(combo->isEditable());
  EXPECT_EQ(combo->count(), Faculties.size());
  EXPECT_EQ(combo->currentText(), Faculties[5 % Faculties.size()]);
  combo->setCurrentIndex(3);
  SendKey(combo, Qt::Key_Return);
  EXPECT_EQ(grid.Cells(colFaculty, 5), "Science");

  // Collects each call of the handler, so the comparison below also proves that one press and
  // release ticks the box once and not twice. Row 4 starts without a tick, as 4 % 3 is 1.
  std::vector<std::pair<int, bool>> ticks;
  grid.OnCheckBoxClick = [&](int, int row, bool state) { ticks.push_back({row, state}); };
  Click(view.get(), Centre(colPartTime, 4));
  EXPECT_TRUE(grid.CheckBoxState(colPartTime, 4));
  EXPECT_EQ(view->EditorWidget(), nullptr);  // a data check box has no editor
  EXPECT_EQ(ticks, (std::vector<std::pair<int, bool>>{{4, true}}));
}

TEST_F(GridView, HeadingsStayWhileTheBodyScrollsWithoutNewModels) {
  const int resets = view->ModelResets();
  const QRect heading = view->VisualCellRect(colCode, 0);
  // Row 12 serves as the probe because it is in sight both before and after the scroll to row 10.
  const QRect number = view->VisualCellRect(colNo, 12);
  grid.SetTopRow(10);
  QApplication::processEvents();
  // The body counts its rows without the heading row, so its row 9 at the top is the grid's row
  // 10.
  EXPECT_EQ(view->BodyView()->rowAt(0) + grid.FixedRows(), 10);
  EXPECT_EQ(view->VisualCellRect(colCode, 0), heading);          // frozen heading row
  EXPECT_EQ(view->VisualCellRect(colNo, 10).top(), heading.bottom() + 1);
  EXPECT_LT(view->VisualCellRect(colNo, 12).top(), number.top()); // the number column scrolls with the rows
  EXPECT_EQ(view->VisualCellRect(colNo, 12).left(), number.left());

  // The bar moves by whole rows of the body: value 3 puts body row 3 at the top, which is grid row
  // 4.
  view->BodyView()->verticalScrollBar()->setValue(3);  // the user scrolls: the grid follows
  EXPECT_EQ(grid.TopRow(), 4);
  Click(view.get(), Centre(colTeacher, 6));
  EXPECT_EQ(grid.Row(), 6);
  EXPECT_EQ(grid.Col(), colTeacher);
  EXPECT_EQ(view->ModelResets(), resets);
}

// A long list of rows of several heights: every section takes its size in one resync, and the
// headers paint again afterwards.
TEST_F(GridView, ManyRowsOfTheirOwnHeightsAreSizedInOneResync) {
  grid.BeginUpdate();
  grid.SetRowCount(5000);
  // Heights repeat in threes: row 1 gets 25, row 2 gets 32 and row 3 gets 18. Neighbouring rows
  // always differ, so sizes applied one row off would show at once.
  for (int row = 1; row < grid.RowCount(); ++row) grid.SetRowHeights(row, 18 + row % 3 * 7);
  grid.SetColWidths(colCode, 91);
  grid.EndUpdate();
  QApplication::processEvents();
  QHeaderView* down = view->BodyView()->verticalHeader();
  for (int row : {1, 2, 3, 2500, 4999}) EXPECT_EQ(down->sectionSize(row - grid.FixedRows()), 18 + row % 3 * 7) << row;
  EXPECT_EQ(down->sectionPosition(3), 25 + 32 + 18);  // rows 1 to 3 before row 4
  EXPECT_EQ(view->BodyView()->horizontalHeader()->sectionSize(colCode - grid.FixedCols()), 91);
  EXPECT_TRUE(down->updatesEnabled());
  EXPECT_TRUE(view->BodyView()->horizontalHeader()->updatesEnabled());
}

// A list written again as a redraw writes it (emptied first, then filled in a batch): its rows and
// columns take their sizes back and the body is painted once, not again for each resized section.
TEST_F(GridView, AListWrittenAgainIsPaintedOnce) {
  // Lets paints still pending from the show finish first, so that the counter starts from a view
  // at rest.
  RunEventsFor(50);
  TPaintCounter body(view->BodyView()->viewport());
  // These three calls lie outside the batch of the refill. No events run between them and the wait
  // below, so their changes and the refill's can still fall into a single paint.
  grid.Clear();
  grid.SetColCount(2);
  grid.SetRowCount(2);
  FillTeacherList(grid);
  RunEventsFor(100);
  EXPECT_EQ(body.paints, 1);
  EXPECT_EQ(view->BodyView()->horizontalHeader()->sectionSize(colTeacher - grid.FixedCols()), grid.ColWidths(colTeacher));
}

// A paint of the view is a read of its grid: every look asked while painting is asked with the read hooks
// told of that grid's read, and each read opened is closed.
TEST_F(GridView, PaintingIsAReadOfTheGridToldToTheHooks) {
  // Static so that the hooks can reach it without capturing anything. It outlives the test, which
  // is why it is cleared before use when the test is repeated in one process.
  static std::vector<std::pair<char, const TAdvStringGrid*>> told;
  told.clear();
  // The hooks are set on the class and not on one grid, so each call notes which grid it was told
  // of.
  TAdvStringGrid::SetReadHooks({[](const TAdvStringGrid* g) { told.push_back({'(', g}); },
                                [](const TAdvStringGrid* g) { told.push_back({')', g}); }});
  int looks = 0, outside = 0;
  // Replaces the colour rule with a probe. A look counts as outside unless the last thing told was
  // the opening of a read of this very grid.
  grid.OnGetCellColor = [&](int, int, TGridDrawState, TColor&, TGridFont&) {
    ++looks;
    if (told.empty() || told.back() != std::pair<char, const TAdvStringGrid*>{'(', &grid}) ++outside;
  };
  view->grab();
  // Removed before the first assertion, since a failed one leaves the test at once and would leave
  // the hooks in place for later tests.
  TAdvStringGrid::SetReadHooks({});
  ASSERT_FALSE(told.empty());
  // Even entries must be openings and odd ones closings. Reads may therefore follow one another,
  // but a read opened inside another would fail here.
  for (size_t k = 0; k < told.size(); ++k)
    EXPECT_EQ(told[k], (std::pair<char, const TAdvStringGrid*>{k % 2 == 0 ? '(' : ')', &grid})) << k;
  EXPECT_GT(looks, 0);
  EXPECT_EQ(outside, 0);
}

// A cell holding a long line shows, to the pixel, what a cell shows holding the line's first part running
// past the cell's edge and a right-to-left letter after it (such a line is drawn whole).
TEST(GridViewLongLines, ALongLineShowsAsItsFirstPartRunningPastTheEdge) {
  // AV, To and Wa are pairs that many fonts kern, and ffi may be drawn as one glyph, so the width
  // of a stretch of this text need not be the sum of its letters' widths.
  const QString periods = QStringLiteral("Day1 Assembly, Day1 Break1, Day1 ffi Break2, Day2 Pd1, AV To Wa, ");
  // Each case strains a different assumption about how much text fills a cell: thousands of narrow
  // letters, letters that each carry four combining marks and so take five characters for one
  // narrow shape, and a change of direction far beyond the visible edge.
  const struct {
    const char* name;
    QString line;
  } cases[] = {
      {"latin", periods.repeated(80)},
      {"narrow letters", QString(4000, QChar('i')) + periods},
      {"accented narrow letters", QString::fromUtf8("i\u0301\u0300\u0302\u0303").repeated(1000) + periods},
      {"a right-to-left tail", periods.repeated(40) + QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd ").repeated(200)},
  };
  for (const auto& c : cases) {
    TAdvStringGrid grid;  // the current cell (1, 1) apart
    grid.SetColCount(2);
    grid.SetRowCount(4);
    grid.SetColWidths(1, 150);
    QFontMetrics metrics(GridFontToQFont(grid.Font()));
    // The loop has no other end, so a line added to the cases must measure at least 300 pixels, or
    // it would run forever.
    qsizetype part = 1;  // the first part reaching twice the cell's width
    while (metrics.horizontalAdvance(c.line.left(part)) < 300) ++part;
    grid.SetCells(1, 2, c.line);
    grid.SetCells(1, 3, c.line.left(part) + QString::fromUtf8("\u05e9"));
    TAdvStringGridView view(&grid);
    view.resize(300, 150);
    view.show();
    QApplication::processEvents();
    const QImage image = view.grab().toImage();
    const QRect whole = view.VisualCellRect(1, 2), first = view.VisualCellRect(1, 3);
    ASSERT_EQ(whole.size(), first.size()) << c.name;
    EXPECT_EQ(image.copy(whole), image.copy(first)) << c.name;
  }
}

TEST_F(GridView, ScreenshotShowsColoursMergesAndFrozenHeadings) {
  grid.SetTopRow(4);
  QApplication::processEvents();
  const QImage image = view->grab().toImage();
  // With the variable set, the pictures go to that folder and can be looked at afterwards;
  // otherwise they go to a new temporary folder. Either way the folder must be writable, or the
  // test stops here.
  const QString folder = qEnvironmentVariableIsSet("KESTRANE_GRID_SHOTS") ? qEnvironmentVariable("KESTRANE_GRID_SHOTS")
                                                                          : TestEnvironment::NewTempFolder();
  ASSERT_TRUE(image.save(QDir(folder).filePath("teacher_list.png")));

  EXPECT_EQ(PixelAt(image, colCode, 4), QColor(255, 0, 0));        // explicit colour
  EXPECT_EQ(PixelAt(image, colLoad, 11), QColor(255, 255, 0));     // colour rule
  EXPECT_EQ(PixelAt(image, colLoad, 10), QColor(255, 255, 225));   // input cells
  EXPECT_EQ(PixelAt(image, colTeacher, 0), QColor(240, 240, 240)); // frozen heading
  EXPECT_EQ(PixelAt(image, colNo, 6), QColor(240, 240, 240));      // frozen number column
  EXPECT_EQ(image.pixelColor(view->VisualCellRect(colLoad, 0).topRight() + QPoint(-1, 1)), QColor(255, 0, 0));  // comment corner
  const QRect heading = view->VisualCellRect(colTeacher, 0);
  EXPECT_EQ(heading.top(), 0);                                     // the heading row shows above row 4
  EXPECT_EQ(view->VisualCellRect(colTeacher, 4).top(), heading.bottom() + 1);

  grid.SetTopRow(TeacherCount);  // the merged totals block
  QApplication::processEvents();
  // Asking for the code cell gives the rectangle of the whole merged block, the same as for its
  // base cell. Its width is the plain sum of the three columns, with nothing added between them.
  const QRect totals = view->VisualCellRect(colCode, TeacherCount + 1);
  EXPECT_EQ(totals, view->VisualCellRect(colTeacher, TeacherCount + 1));
  EXPECT_EQ(totals.width(), grid.ColWidths(colTeacher) + grid.ColWidths(colCode) + grid.ColWidths(colFaculty));
  ASSERT_TRUE(view->grab().toImage().save(QDir(folder).filePath("teacher_list_totals.png")));
}

TEST_F(GridView, EachEditorKindGetsItsEditor) {
  // The handler reads this variable through a reference, so assigning to it changes the editor
  // kind of each cell from the next request on.
  TEditorType kind = edNormal;
  grid.OnGetEditorType = [&](int, int, TEditorType& editor) { editor = kind; };
  struct TCase {
    TEditorType kind;
    const char* accepted;
    const char* refused;
  };
  for (const TCase& c : {TCase{edNormal, "a,b -1", nullptr}, TCase{edNumeric, "-12", "1.5"},
                         TCase{edPositiveNumeric, "12", "-1"}, TCase{edFloat, "-12.25", "1.2.3"}}) {
    kind = c.kind;
    grid.FocusCell(colTeacher, 7);
    grid.ShowInplaceEdit();
    auto* line = qobject_cast<QLineEdit*>(view->EditorWidget());
    ASSERT_NE(line, nullptr) << int(c.kind);
    // Accepts whatever the validator does not call Invalid, so text that is merely incomplete
    // passes too, and an editor without a validator accepts anything.
    auto check = [line](const char* text) {
      QString value = text;
      int position = 0;
      return !line->validator() || line->validator()->validate(value, position) != QValidator::Invalid;
    };
    EXPECT_TRUE(check(c.accepted)) << int(c.kind);
    if (c.refused) {
      EXPECT_FALSE(check(c.refused)) << int(c.kind);
    }
    grid.HideInplaceEdit();
    QApplication::processEvents();
    EXPECT_EQ(view->EditorWidget(), nullptr);
  }

  // The picker shows the grid's format; the cell holds the short date (d/M/yy here) both ways, and a cell
  // in the grid's own format still opens at its date.
  kind = edDateEdit;
  // Both texts stand for 3 February 2025, the first as the cell stores it and the second as the
  // picker displays it. The second pass overwrites the result of the first, and the cell ends up
  // holding "24/12/25" for the button test below.
  for (const char* held : {"3/2/25", "03/02/2025"}) {
    grid.SetCells(colTeacher, 7, held);
    grid.ShowInplaceEdit();
    auto* date = qobject_cast<QDateEdit*>(view->EditorWidget());
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->displayFormat(), "dd/MM/yyyy");
    EXPECT_EQ(date->date(), QDate(2025, 2, 3)) << held;
    date->setDate(QDate(2025, 12, 24));
    SendKey(date, Qt::Key_Return);
    EXPECT_EQ(grid.Cells(colTeacher, 7), "24/12/25");
  }

  kind = edEditBtn;
  grid.OnEllipsClick = [](int, int, QString& value) { value += " (picked)"; };
  grid.ShowInplaceEdit();
  QWidget* box = view->EditorWidget();
  ASSERT_NE(box, nullptr);
  // The click only changes the text in the editor; the cell gets it with the Return that follows.
  // The expected text builds on the date left by the loop above.
  box->findChild<QAbstractButton*>()->click();
  SendKey(box->findChild<QLineEdit*>(), Qt::Key_Return);
  EXPECT_EQ(grid.Cells(colTeacher, 7), "24/12/25 (picked)");
}

// A message shown through the modal service as the program shows it, closed by the user.
void ShowRealMessage(const QString& text) {
  // Without a responder the service shows a real message box. The previous one is put back
  // afterwards, because a later message would otherwise wait for a user.
  TModalResponder* scripted = ModalService::Responder();
  ModalService::SetResponder(nullptr);
  // Has to be queued before the message is shown, as that call returns only when the box is
  // closed. The timer then fires inside the box's own event loop and accepts it.
  QTimer::singleShot(0, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
  });
  ModalService::Message(TMsgDlgType::mtInformation, text, mbOK, mbOK);
  ModalService::SetResponder(scripted);
  QApplication::processEvents();
}

TEST_F(GridView, TheEditorOpensAgainAfterAModalMessage) {
  view->activateWindow();
  grid.SetDirectEdit(true);
  for (bool editorOpen : {false, true}) {
    SCOPED_TRACE(editorOpen ? "message over an open editor" : "message between edits");
    if (editorOpen) {
      Click(view.get(), Centre(colTeacher, 2));
      Click(view.get(), Centre(colTeacher, 2));
      ASSERT_NE(view->EditorWidget(), nullptr);
      view->EditorWidget()->setFocus();
    }
    ShowRealMessage("File saved.");
    // A single click opens the cell's editor, and what is typed into it is applied.
    Click(view.get(), Centre(colCode, 3));
    auto* line = qobject_cast<QLineEdit*>(view->EditorWidget());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "T3");
    SendKey(line, Qt::Key_Z, "Z");  // over the text, which the editor opens selected
    EXPECT_EQ(line->text(), "Z");
    SendKey(line, Qt::Key_Return);
    EXPECT_EQ(grid.Cells(colCode, 3), "Z");
    EXPECT_EQ(view->EditorWidget(), nullptr);
    // Restores the code, since the second pass expects the editor to open with "T3" again.
    grid.SetCells(colCode, 3, "T3");
  }
}

TEST_F(GridView, KeysGoToTheGridAndItsEvents) {
  std::vector<int> keys;
  // Only records the key. It arrives by reference, so a handler that changed it could alter what
  // the grid goes on to do.
  grid.OnKeyDown = [&](int& key, TShiftState) { keys.push_back(key); };
  grid.FocusCell(colTeacher, 1);
  QWidget* body = view->BodyView();
  SendKey(body, Qt::Key_Down);
  SendKey(body, Qt::Key_Tab);   // without goTabs Tab does not move the current cell
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(grid.Col(), colTeacher);
  grid.AddOption(goTabs);
  SendKey(body, Qt::Key_Tab);
  EXPECT_EQ(grid.Col(), colCode);
  // A digit from the keypad must reach the event as its own key code, vkNumpad0 + 7, and not as
  // the digit of the main keys.
  QKeyEvent keypad(QEvent::KeyPress, Qt::Key_7, Qt::KeypadModifier, "7");
  grid.OnGetEditorType = nullptr;
  grid.RemoveOption(goEditing);  // no editor opens for a read-only grid
  QApplication::sendEvent(body, &keypad);
  EXPECT_EQ(view->EditorWidget(), nullptr);
  // Nothing else in the window takes the focus, so the first Tab reaches the key event too.
  EXPECT_EQ(keys, (std::vector<int>{vkDown, vkTab, vkTab, vkNumpad0 + 7}));
}

TEST_F(GridView, DraggingAHeadingBorderSizesTheColumn) {
  std::vector<int> clicks;
  grid.OnClickCell = [&](int col, int) { clicks.push_back(col); };
  const int before = grid.ColWidths(colTeacher);
  const QRect heading = view->VisualCellRect(colTeacher, 0);
  // QRect::right() is the last pixel inside the heading, so one more is the first pixel of the
  // next column. The press there must still take hold of the border of the column to its left.
  const QPoint edge(heading.right() + 1, heading.center().y());
  SendMouse(view.get(), QEvent::MouseButtonPress, edge);
  SendMouse(view.get(), QEvent::MouseMove, edge + QPoint(25, 0));
  SendMouse(view.get(), QEvent::MouseButtonRelease, edge + QPoint(25, 0));
  EXPECT_EQ(grid.ColWidths(colTeacher), before + 25);
  // The code heading used to start at right() + 1, and the drag adds 25, which makes 26.
  EXPECT_EQ(view->VisualCellRect(colCode, 0).left(), heading.right() + 26);
  EXPECT_TRUE(clicks.empty());
  grid.RemoveOption(goColSizing);
  // Starts from where the border now stands, so the drag fails for want of the option and not
  // because it misses the border.
  SendMouse(view.get(), QEvent::MouseButtonPress, edge + QPoint(25, 0));
  SendMouse(view.get(), QEvent::MouseMove, edge + QPoint(60, 0));
  SendMouse(view.get(), QEvent::MouseButtonRelease, edge + QPoint(60, 0));
  EXPECT_EQ(grid.ColWidths(colTeacher), before + 25);
}

TEST_F(GridView, CustomDrawingGoesOverOrInsteadOfTheGridsOwn) {
  // Fills only the upper half of one cell, so the lower half shows whether the grid's own painting
  // happened beneath it.
  view->OnDrawCell = [](int col, int row, QPainter& painter, const QRect& rect) {
    if (col == colTeacher && row == 2) painter.fillRect(rect.adjusted(0, 0, 0, -rect.height() / 2), Qt::green);
  };
  QImage image = view->grab().toImage();
  const QRect teacher = view->VisualCellRect(colTeacher, 2);
  EXPECT_EQ(image.pixelColor(teacher.topLeft() + QPoint(1, 1)), QColor(0, 255, 0));
  EXPECT_EQ(image.pixelColor(teacher.bottomLeft() + QPoint(1, -3)), QColor(255, 255, 255));
  view->SetDefaultDrawing(false);
  image = view->grab().toImage();
  EXPECT_EQ(image.pixelColor(teacher.topLeft() + QPoint(1, 1)), QColor(0, 255, 0));
  EXPECT_NE(PixelAt(image, colCode, 4), QColor(255, 0, 0));  // the explicit colour is not painted
}

// The columns of the cell's rectangle that hold the colour somewhere, from its left edge.
QList<int> ColumnsWithColour(const QImage& image, const QRect& rect, const QColor& colour) {
  QList<int> columns;
  for (int x = rect.left(); x <= rect.right(); ++x)
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      if (image.pixelColor(x, y) == colour) {
        // Each column is noted once, in rising order, so first() and last() give the extent of the
        // coloured part. The match is exact, and blended pixels at the edges of letters do not
        // count.
        columns << x - rect.left();
        break;
      }
  return columns;
}

TEST_F(GridView, HighlightedTextIsMarkedInEveryCellHoldingIt) {
  const QColor marked = ColorToQColor(clHighlight);
  grid.SetHighlightText("02", false);
  QImage image = view->grab().toImage();
  // Marked behind "02" only: right of "Teacher ", and nowhere in a cell without it or in the headings.
  const QList<int> columns = ColumnsWithColour(image, view->VisualCellRect(colTeacher, 2), marked);
  ASSERT_FALSE(columns.isEmpty());
  // Allows one pixel of difference in the measured text widths, here and in the extent checked
  // next.
  EXPECT_GE(columns.first(), grid.TextWidth("Teacher ") - 1);
  EXPECT_LE(columns.last() - columns.first(), grid.TextWidth("02") + 1);
  EXPECT_TRUE(ColumnsWithColour(image, view->VisualCellRect(colTeacher, 3), marked).isEmpty());
  grid.SetHighlightText("teach", false);
  image = view->grab().toImage();
  EXPECT_FALSE(ColumnsWithColour(image, view->VisualCellRect(colTeacher, 3), marked).isEmpty());
  EXPECT_TRUE(ColumnsWithColour(image, view->VisualCellRect(colTeacher, 0), marked).isEmpty());
  // The second argument asks for matching case: "teach" marks "Teacher 03" without it and finds
  // nothing with it.
  grid.SetHighlightText("teach", true);
  image = view->grab().toImage();
  EXPECT_TRUE(ColumnsWithColour(image, view->VisualCellRect(colTeacher, 3), marked).isEmpty());
}

TEST_F(GridView, PinnedTotalsRowStaysAtTheBottom) {
  grid.SetFloatingFooterVisible(true);
  QApplication::processEvents();
  const QRect totals = view->VisualCellRect(colLoad, TeacherCount + 1);
  ASSERT_TRUE(totals.isValid());
  grid.SetTopRow(8);
  QApplication::processEvents();
  EXPECT_EQ(view->VisualCellRect(colLoad, TeacherCount + 1), totals);
  // The point is given in the view's coordinates, so the grid has to count the pinned row in when
  // it maps a point to a cell, although the rows above it have scrolled.
  EXPECT_EQ(grid.MouseToCell(totals.center().x(), totals.center().y()), (TGridCoord{colLoad, TeacherCount + 1}));
  // With row 8 at the top, this is the last row the grid counts as visible; it must end above the
  // pinned row, so that row's height is not counted as room for scrolling rows.
  EXPECT_LE(view->VisualCellRect(colLoad, 8 + grid.VisibleRowCount() - 1).bottom(), totals.top());
}

TEST_F(GridView, TheGridGoingFirstLeavesAnEmptyView) {
  // Held on the heap so that it can be destroyed before the view, the reverse of the order in the
  // fixture.
  auto other = std::make_unique<TAdvStringGrid>();
  TAdvStringGridView orphan(other.get());
  other.reset();
  // The view's pointer does not clear itself; it becomes null through the notice the grid gives
  // its listener on destruction.
  EXPECT_EQ(orphan.Grid(), nullptr);
  EXPECT_EQ(orphan.BodyView()->model()->rowCount(), 0);
  orphan.grab();  // paints nothing and does not crash
}

}  // namespace
