/*
 * Holds the one shared table of entry points and asks the pane and print questions through it, so
 * callers get a plain answer without testing each function object themselves.
 */
#include "viewers/version81/ui/display_connections.h"

#include "viewers/version81/ui/tasks.h"

namespace corvelle {

// Built on the first call, so it exists whichever part connects first.
TDisplayConnections& DisplayConnections() {
  static TDisplayConnections connections;
  return connections;
}

bool ConnectedIsSuppListGrid(const TAdvStringGrid& grid) {
  const auto& test = DisplayConnections().IsSuppListGrid;
  return test && test(grid);
}

bool ConnectedIsPrintGrid(const TAdvStringGrid& grid) {
  const auto& test = DisplayConnections().IsPrintGrid;
  return test && test(grid);
}

TAdvStringGrid* ConnectedSuppListGrid() {
  const auto& grid = DisplayConnections().SuppListGrid;
  return grid ? grid() : nullptr;
}

bool ConnectedSuppListVisible() {
  const auto& visible = DisplayConnections().SuppListVisible;
  return visible && visible();
}

}  // namespace corvelle
