#include "core/list_controls.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <functional>
#include <stdexcept>
#include <QTextDocument>

namespace {

struct TRefill {
  const char* name;
  QStringList before, after;
  int mostWritten;  // characters the second fill may write; -1: any
};

// A memo filled again shows exactly what a fresh memo filled with the new lines shows, and writes no more
// than the lines that changed.
TEST(MemoFillWithSL, ARefillShowsTheNewLinesWritingOnlyThoseThatChanged) {
  const QStringList report = {"CHECK", "  line one", "", "  line three", "  line four", "END"};
  const auto with = [&](int at, const QString& line) {
    QStringList lines = report;
    lines[at] = line;
    return lines;
  };
  const TRefill cases[] = {
      {"same", report, report, 0},
      {"a middle line", report, with(3, "  line 3"), 9},
      {"the first line", report, with(0, "CHECKED"), 8},
      {"the last line", report, with(5, "END."), 5},
      {"lines added at the end", report, report + QStringList{"more", ""}, 6},
      {"lines gone from the end", report, report.mid(0, 4), 0},
      {"an empty line added at the end", report, report + QStringList{""}, 1},
      {"a line added before the last", report, report.mid(0, 5) + QStringList{"new"} + report.mid(5), 4},
      {"the first line gone", report, report.mid(1), 0},
      {"a line emptied", report, with(1, ""), 1},
      {"a line added at the start", report, QStringList{"TOP"} + report, 4},
      {"lines gone from the middle", report, report.mid(0, 2) + report.mid(4), 0},
      {"a line of two lines", report, with(2, "a\nb"), 4},
      {"carriage returns", report, with(2, "a\rb"), -1},
      {"most lines new", report, {"x", "y"}, -1},
      {"from a blank memo", {}, report, -1},
      {"to no lines", report, {}, -1},
  };
  // The lines given as a list, or as one text with a newline between two lines.
  const std::function<void(QPlainTextEdit*, const QStringList&)> fills[] = {
      MemoFillWithSL, [](QPlainTextEdit* memo, const QStringList& sl) { MemoFillWithText(memo, sl.join('\n')); }};
  for (const auto& fill : fills)
    for (const TRefill& c : cases) {
      SCOPED_TRACE(c.name);
      QPlainTextEdit memo;
      fill(&memo, c.before);
      int written = 0;
      QObject::connect(memo.document(), &QTextDocument::contentsChange,
                       [&](int, int, int added) { written += added; });
      fill(&memo, c.after);
      QPlainTextEdit fresh;
      MemoFillWithSL(&fresh, c.after);
      EXPECT_EQ(memo.document()->toRawText(), fresh.document()->toRawText());
      EXPECT_EQ(memo.document()->blockCount(), fresh.document()->blockCount());
      EXPECT_EQ(memo.document()->isUndoAvailable(), fresh.document()->isUndoAvailable());
      EXPECT_EQ(memo.textCursor().position(), 0);
      if (c.mostWritten >= 0) EXPECT_LE(written, c.mostWritten);
      // Written over by other means, the memo is filled with the same lines again.
      memo.appendPlainText("typed");
      fill(&memo, c.after);
      EXPECT_EQ(memo.document()->toRawText(), fresh.document()->toRawText());
    }
}

// A display's rebuild leaves its memo for the routine's fill: filled, it keeps the lines that stay; a
// routine that writes it its own way keeps what it wrote; one that writes nothing, or fills another memo,
// or fails, leaves it empty.
TEST(MemoFillWithSL, ARebuildKeepsTheMemoOnlyForItsOwnFill) {
  const QStringList report = {"CHECK", "  line one", "END"};
  QPlainTextEdit memo, other;
  const auto rebuild = [&](const std::function<void()>& ARoutine) {
    MemoFillWithSL(&memo, report);
    int written = 0;
    const auto watch = QObject::connect(memo.document(), &QTextDocument::contentsChange,
                                        [&](int, int, int added) { written += added; });
    try {
      const TMemoRefill refill(&memo);
      ARoutine();
    } catch (const std::runtime_error&) {
    }
    QObject::disconnect(watch);
    return written;
  };
  EXPECT_EQ(rebuild([&] { MemoFillWithSL(&memo, report); }), 0);
  EXPECT_EQ(memo.toPlainText(), report.join('\n'));
  rebuild([&] {
    memo.clear();
    memo.setPlainText("---- Period 1 ----");
    memo.appendPlainText("clash");
  });
  EXPECT_EQ(memo.toPlainText(), "---- Period 1 ----\nclash");
  for (const auto& routine : std::initializer_list<std::function<void()>>{
           [] {}, [&] { MemoFillWithSL(&other, report); }, [] { throw std::runtime_error("failed"); }}) {
    rebuild(routine);
    EXPECT_TRUE(memo.document()->isEmpty());
  }
}

}  // namespace
