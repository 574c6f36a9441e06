#pragma once
// Small value types of the string grid: coordinates, fonts, alignment, editor kinds, sort styles,
// options, key codes and the look a cell is painted with.
#include <QString>

#include "platform/colors.h"

struct TGridCoord {
  int col = -1;
  int row = -1;
  bool IsValid() const { return col >= 0 && row >= 0; }
  bool operator==(const TGridCoord& other) const = default;
};

// A block of cells, both corners included.
struct TGridRect {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;
  bool IsEmpty() const { return right < left || bottom < top; }
  bool Contains(int col, int row) const { return col >= left && col <= right && row >= top && row <= bottom; }
  int ColSpan() const { return right - left + 1; }
  int RowSpan() const { return bottom - top + 1; }
  bool operator==(const TGridRect& other) const = default;
};

enum TAlignment : quint8 { taLeftJustify, taRightJustify, taCenter };
enum TVAlignment : quint8 { vtaTop, vtaCenter, vtaBottom };

enum TFontStyle : quint8 { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = quint8;

// A font as the grid keeps it; an empty name and size 0 mean the application's font.
struct TGridFont {
  QString Name;
  int Size = 0;
  TColor Color = clWindowText;
  TFontStyles Style = 0;
  bool operator==(const TGridFont& other) const = default;
};

// The in-place editor of a cell.
enum TEditorType : quint8 {
  edNormal,           // plain text
  edNumeric,          // whole number, minus sign allowed
  edPositiveNumeric,  // digits only
  edFloat,            // decimal number
  edComboEdit,        // drop-down list of the combo items, free text allowed
  edComboList,        // drop-down list of the combo items only
  edDataCheckBox,     // the cell's check box is ticked and unticked in place, no text editor
  edDateEdit,         // date in the grid's date format
  edEditBtn           // text with an ellipsis button
};

enum TSortStyle : quint8 {
  ssAutomatic,     // numbers when every non-empty cell is one, else alphanumeric
  ssAlphabetic,    // text, letter case ignored
  ssAlphaNumeric,  // text, letter case ignored, runs of digits compared by value
  ssNumeric        // numbers; cells that are none sort first
};
enum TSortDirection : quint8 { sdAscending, sdDescending };

struct TSortSettings {
  int Column = -1;                   // the column last sorted by; -1 when unsorted
  TSortDirection Direction = sdAscending;
  bool Show = false;                 // headings act as sort buttons and show the sort mark
  bool SortSingleColumn = true;      // a shifted heading click adds a column only when this is off
  bool UndoSort = false;             // a third click on the sorted column restores the unsorted order
};

struct TSortIndex {
  int col = 0;
  TSortDirection direction = sdAscending;
};

enum TGridOption : quint32 {
  goFixedVertLine = 1u << 0,
  goFixedHorzLine = 1u << 1,
  goVertLine = 1u << 2,
  goHorzLine = 1u << 3,
  goRangeSelect = 1u << 4,
  goDrawFocusSelected = 1u << 5,
  goRowSizing = 1u << 6,
  goColSizing = 1u << 7,
  goEditing = 1u << 8,
  goTabs = 1u << 9,
  goRowSelect = 1u << 10
};
using TGridOptions = quint32;

// What a cell is while it is painted.
enum TGridDrawStateFlag : quint8 {
  gdSelected = 1, gdFocused = 2, gdFixed = 4, gdActiveRow = 8, gdMerged = 16
};
using TGridDrawState = quint8;

// Heavy rules along a cell's right and bottom edges; width 0 draws none.
struct TCellRules {
  int RightWidth = 0;
  TColor RightColor = clGray;
  int BottomWidth = 0;
  TColor BottomColor = clGray;
};

// Everything the view needs to paint a cell, after the colour, alignment and rule events.
struct TCellAppearance {
  TColor Brush = clWindow;
  TGridFont Font;
  TAlignment HAlign = taLeftJustify;
  TVAlignment VAlign = vtaTop;
  TCellRules Rules;
  TGridDrawState State = 0;
};

enum TShiftStateFlag : quint8 {
  ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64
};
using TShiftState = quint8;

enum TMouseButton : quint8 { mbLeft, mbRight, mbMiddle };

// Key codes as the program's key rules compare them (letters and digits are their upper-case
// character codes, the keypad digits 96-105).
enum TVirtualKey : int {
  vkBack = 8, vkTab = 9, vkReturn = 13, vkShift = 16, vkControl = 17, vkMenu = 18, vkEscape = 27,
  vkSpace = 32, vkPrior = 33, vkNext = 34, vkEnd = 35, vkHome = 36, vkLeft = 37, vkUp = 38,
  vkRight = 39, vkDown = 40, vkInsert = 45, vkDelete = 46, vk0 = 48, vk9 = 57, vkA = 65, vkZ = 90,
  vkNumpad0 = 96, vkNumpad9 = 105, vkF1 = 112, vkF2 = 113, vkF12 = 123
};

enum TFindParam : quint16 {
  fnMatchCase = 1u << 0,            // letter case counts
  fnMatchFull = 1u << 1,            // the whole cell text must equal the text
  fnMatchStart = 1u << 2,           // the cell text must start with the text
  fnDirectionLeftRight = 1u << 3,   // row by row, left to right; otherwise column by column
  fnBackward = 1u << 4,
  fnIncludeFixed = 1u << 5,
  fnAutoGoto = 1u << 6,             // a found cell becomes the current cell
  fnFindInCurrentRow = 1u << 7,
  fnFindInCurrentCol = 1u << 8,
  fnIncludeHiddenColumns = 1u << 9
};
using TFindParams = quint16;
