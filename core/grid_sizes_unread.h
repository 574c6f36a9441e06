#pragma once
// A grid whose column widths and row heights nobody reads while it is filled again and again.

class TAdvStringGrid;

// Held over such a grid (a print grid that a report lays out with its own measures): sgFormatListing, the
// sgAutoSize functions and the timetables' own sizing leave its sizes as they are.
class TGridSizesUnread {
public:
  explicit TGridSizesUnread(TAdvStringGrid* AGrid);
  ~TGridSizesUnread();
  TGridSizesUnread(const TGridSizesUnread&) = delete;
  TGridSizesUnread& operator=(const TGridSizesUnread&) = delete;

private:
  TAdvStringGrid* fGrid = nullptr;
};
bool GridSizesUnread(const TAdvStringGrid* asg);
