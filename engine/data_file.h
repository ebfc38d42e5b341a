#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run_control.h"

// Delimited text as teachers have it: a CSV or text file, or cells copied and
// pasted from a spreadsheet. Quoted cells are parsed with libcsv; this unit
// finds the separator, the header row and each cell's decimal mark, and turns
// the cells into the statistics screens' data text or table of classes.
//
// The separator is found from the text itself, whatever the user's locale:
// the tab when a line holds one, else ";", else "," when a comma stands
// anywhere but between two digits ("Ani,7.5", "1,2,3", "x, y") — a single
// comma between digits on every line ("7,5") is a decimal comma — else blanks
// when a line holds two cells, else one cell a line. A first row with a cell
// that is neither a number nor class limits ("150-154", a lone dash) is the
// header. A cell may be quoted ("7,5", "1"); its decimal mark is "," or ".".
namespace matematika {

// The longest line read; a longer one is refused before its cells are made.
inline constexpr std::size_t kMaxLineBytes = std::size_t{32} << 20;

struct DelimitedText {
  char separator = 0;               // 0: one cell a line; ' ': blanks
  std::vector<std::string> header;  // a name for each column ("KOLOM 2" without a header row)
  bool hasHeader = false;
  bool ragged = false;  // the rows do not all have the same number of cells
  // Cells by column; row r of every column came from line lines[r] (1-based).
  std::vector<std::vector<std::string>> columns;
  std::vector<std::size_t> lines;
  std::string message;  // empty, or what is wrong, naming the line
};

// `text` is UTF-8. A text with a NUL byte or not UTF-8 is refused as not a
// text, one without any cell as empty, a line longer than kMaxLineBytes as
// too long. With a control the reading counts its bytes as done of total and
// stops early when cancelled (no message, no cells).
DelimitedText ReadDelimitedText(std::string_view text, RunControl* control = nullptr);

// Whether a column holds at least one number.
bool HasNumbers(const std::vector<std::string>& cells);

struct ColumnData {
  std::string text;  // the values, one a line, or the classes, one a line
  std::string message;
};

// The values of column `column`; empty cells are skipped. A cell with a
// decimal comma gets the user's decimal separator, a decimal point stays (the
// data field reads both, and names "1.500" where "." separates thousands). A
// cell that is not a number is named with its line ("BARIS 7: ( abc ) BUKAN
// BILANGAN"), and so are a cell longer than kMaxValueCharacters and one
// beyond the exact range; a column without numbers gets its own message, and
// so does a column of more than kMaxDataValues values, as soon as the one too
// many is reached. `source` names the file in the messages ("BERKAS
// nilai.csv"), or is empty for a paste.
// With a control the values stop being read when it is cancelled (no text,
// no message).
ColumnData ColumnValues(const DelimitedText& table, std::size_t column, std::string_view decimalSeparator,
                        std::string_view source, RunControl* control = nullptr);

// Every cell row by row, left to right: a list of values rather than a table.
ColumnData ListValues(const DelimitedText& table, std::string_view decimalSeparator, std::string_view source,
                      RunControl* control = nullptr);

// Every row as a line of blank-separated cells (a table of classes).
ColumnData RowsAsLines(const DelimitedText& table, std::string_view decimalSeparator,
                       std::string_view source);

// What a file or a paste gives a data field or a table of classes: the data
// text, or the columns of numbers to choose from when there are several.
// Without a header a blank-separated text, a single row and rows of unequal
// length are lists of values (the data field's own form), read across.
struct DelimitedData {
  DelimitedText table;
  std::vector<std::size_t> numeric;  // the columns holding numbers
  std::optional<ColumnData> data;    // nothing: a column must be chosen (or the reading was cancelled)
};
DelimitedData ReadDelimitedData(std::string_view text, bool classes, std::string_view decimalSeparator,
                                std::string_view source, RunControl* control = nullptr);

}  // namespace matematika
