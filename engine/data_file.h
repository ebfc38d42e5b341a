#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/run_control.h"

// Delimited text as a spreadsheet writes it: a CSV or text file, or cells
// copied and pasted (tab-separated rows). Parsed with libcsv, which knows
// the quoting rules; this unit decides the separator, the header row and the
// decimal mark, and turns one column into the statistics screens' data text.
//
// The separator is the tab when the text holds one, else ";" when it holds
// one, else "," unless the user's decimal separator is "," (a spreadsheet of
// a decimal-comma locale writes ";" between cells); with none of them each
// line is one cell. A first row with a cell that is not a number is the
// header. A cell's decimal mark may be "," or "." (not the separator).
namespace matematika {

struct DelimitedText {
  char separator = 0;               // 0: one cell a line
  std::vector<std::string> header;  // a name for each column ("KOLOM 2" without a header row)
  bool hasHeader = false;
  // Cells by column; row r of every column came from line lines[r] (1-based).
  std::vector<std::vector<std::string>> columns;
  std::vector<std::size_t> lines;
  std::string message;  // empty, or what is wrong, naming the line
};

// `text` is UTF-8. A text with a NUL byte or not UTF-8 is refused as not a
// text; one without any cell as empty. With a control the reading counts its
// bytes as done of total and stops early when cancelled (no message, no cells).
DelimitedText ReadDelimitedText(std::string_view text, std::string_view decimalSeparator,
                                RunControl* control = nullptr);

// Whether a column holds at least one number.
bool HasNumbers(const std::vector<std::string>& cells);

struct ColumnData {
  std::string text;  // the values, one a line, with the user's decimal separator
  std::string message;
};

// The values of column `column`; empty cells are skipped. A cell that is not
// a number is named with its line ("BARIS 7: ( abc ) BUKAN BILANGAN"); a
// column without numbers gets its own message, and so does a column of more
// than kMaxDataValues values, as soon as the one too many is reached.
// `source` names the file in the messages ("BERKAS nilai.csv"), or is empty
// for a paste.
ColumnData ColumnValues(const DelimitedText& table, std::size_t column, std::string_view decimalSeparator,
                        std::string_view source);

// Every row as a line of blank-separated cells (a table of classes).
ColumnData RowsAsLines(const DelimitedText& table, std::string_view decimalSeparator,
                       std::string_view source);

}  // namespace matematika
