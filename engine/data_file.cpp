#include "engine/data_file.h"

#include <csv.h>

#include <algorithm>

#include "engine/data_text.h"
#include "engine/exact_decimal.h"

namespace matematika {

namespace {

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == 0) return false;
    const int extra = c < 0x80             ? 0
                      : (c & 0xE0) == 0xC0 ? 1
                      : (c & 0xF0) == 0xE0 ? 2
                      : (c & 0xF8) == 0xF0 ? 3
                                           : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) return false;
    for (int k = 1; k <= extra; ++k)
      if ((static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0xC0) != 0x80) return false;
    i += static_cast<size_t>(extra) + 1;
  }
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trimmed(std::string_view cell) {
  while (!cell.empty() && IsBlank(cell.front())) cell.remove_prefix(1);
  while (!cell.empty() && IsBlank(cell.back())) cell.remove_suffix(1);
  return cell;
}

// A cell without its blanks and, where the separator left them (blanks or
// one cell a line), without the quotes around it.
std::string_view CellText(std::string_view cell) {
  cell = Trimmed(cell);
  if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"')
    cell = Trimmed(cell.substr(1, cell.size() - 2));
  return cell;
}

// A cell read as a number: "," or "." its decimal mark (not both), at most
// kMaxValueCharacters long. `out` gets it with a decimal comma made the
// user's separator; a decimal point stays, as the data field reads it.
ExactRead CellNumber(std::string_view cell, std::string_view decimalSeparator, std::string& out,
                     bool& tooLong) {
  cell = CellText(cell);
  tooLong = cell.size() > kMaxValueCharacters;
  if (tooLong) return ExactRead::NotANumber;
  const bool comma = cell.find(',') != std::string_view::npos;
  if (comma && cell.find('.') != std::string_view::npos) return ExactRead::NotANumber;
  std::string point(cell);
  if (comma) std::replace(point.begin(), point.end(), ',', '.');
  mpz_class units;
  long scale = 0;
  const ExactRead read = ReadExactDecimal(point, units, scale);
  if (read != ExactRead::Number) return read;
  out.clear();
  for (const char c : cell) {
    if (c == ',') {
      out += decimalSeparator;
    } else {
      out += c;
    }
  }
  return read;
}

// A number, or what is one but too long or beyond the exact range (which
// the reading of its column names).
bool IsNumber(std::string_view cell) {
  std::string ignored;
  bool tooLong = false;
  const ExactRead read = CellNumber(cell, ".", ignored, tooLong);
  if (tooLong) return CellText(cell).find_first_not_of("0123456789+-.,eE") == std::string_view::npos;
  return read != ExactRead::NotANumber;
}

constexpr std::string_view kDashes[] = {"-", "\xE2\x80\x93", "\xE2\x80\x94"};  // hyphen, en and em dash

bool IsDash(std::string_view cell) {
  return std::find(std::begin(kDashes), std::end(kDashes), cell) != std::end(kDashes);
}

// "150-154", "150 – 154": two numbers joined by a dash after a digit or a
// decimal mark. Sets `at` and `length` to the dash.
bool IsClassLimits(std::string_view cell, size_t& at, size_t& length) {
  for (size_t i = 1; i < cell.size(); ++i) {
    size_t before = i;
    while (before > 0 && cell[before - 1] == ' ') --before;
    if (before == 0) continue;
    const char c = cell[before - 1];
    if (!IsDigit(c) && c != '.' && c != ',') continue;
    for (const std::string_view dash : kDashes) {
      if (cell.substr(i, dash.size()) != dash) continue;
      if (IsNumber(cell.substr(0, i)) && IsNumber(cell.substr(i + dash.size()))) {
        at = i;
        length = dash.size();
        return true;
      }
    }
  }
  return false;
}

// A cell that belongs to the data: empty, a number, class limits or a lone
// dash between two limits.
bool IsDataCell(std::string_view cell) {
  cell = CellText(cell);
  size_t at = 0, length = 0;
  return cell.empty() || IsNumber(cell) || IsDash(cell) || IsClassLimits(cell, at, length);
}

// The separator of a text, from its first lines (quoted parts skipped).
char FindSeparator(std::string_view text) {
  constexpr size_t kSampleBytes = 1 << 20;
  constexpr int kSampleLines = 200;
  bool tab = false, semicolon = false, comma = false, blanks = false;
  int lines = 0;
  int commasInLine = 0;
  bool quoted = false;
  bool cellInLine = false, blankAfterCell = false;
  const size_t end = std::min(text.size(), kSampleBytes);
  for (size_t i = 0; i < end && lines < kSampleLines; ++i) {
    const char c = text[i];
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n') {
      ++lines;
      commasInLine = 0;
      cellInLine = blankAfterCell = false;
      continue;
    }
    if (c == '\t') tab = true;
    if (c == ';') semicolon = true;
    if (c == ',') {
      const bool betweenDigits = i > 0 && IsDigit(text[i - 1]) && i + 1 < text.size() && IsDigit(text[i + 1]);
      if (!betweenDigits || ++commasInLine > 1) comma = true;
    }
    if (c == ' ' || c == '\r') {
      if (cellInLine && c == ' ') blankAfterCell = true;
    } else {
      if (blankAfterCell) blanks = true;
      cellInLine = true;
    }
  }
  if (tab) return '\t';
  if (semicolon) return ';';
  if (comma) return ',';
  if (blanks) return ' ';
  return 0;
}

struct Collector {
  std::vector<std::string>* cells;
  static void Cell(void* data, size_t size, void* self) {
    static_cast<Collector*>(self)->cells->emplace_back(static_cast<const char*>(data), size);
  }
  static void EndRow(int, void*) {}
};

// The cells of one line.
void SplitLine(std::string_view line, char separator, std::vector<std::string>& cells) {
  cells.clear();
  if (separator == 0) {
    cells.emplace_back(line);
  } else if (separator == ' ') {
    // Runs of blanks separate; a quoted cell may hold blanks.
    size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && IsBlank(line[i])) ++i;
      if (i == line.size()) break;
      const size_t start = i;
      if (line[i] == '"') {
        const size_t close = line.find('"', i + 1);
        i = close == std::string_view::npos ? line.size() : close + 1;
      }
      while (i < line.size() && !IsBlank(line[i])) ++i;
      cells.emplace_back(line.substr(start, i - start));
    }
  } else {
    csv_parser parser;
    csv_init(&parser, CSV_APPEND_NULL);
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    Collector collector{&cells};
    csv_parse(&parser, line.data(), line.size(), Collector::Cell, Collector::EndRow, &collector);
    csv_fini(&parser, Collector::Cell, Collector::EndRow, &collector);
    csv_free(&parser);
  }
}

// The cells up to the last one that holds something.
std::size_t Width(const std::vector<std::string>& cells) {
  std::size_t width = cells.size();
  while (width > 0 && Trimmed(cells[width - 1]).empty()) --width;
  return width;
}

// A header's name as the column chooser and the messages show it.
std::string ColumnName(std::string_view cell) {
  constexpr size_t kShown = 40;
  size_t end = 0, characters = 0;
  while (end < cell.size() && characters < kShown) {
    ++end;
    while (end < cell.size() && (static_cast<unsigned char>(cell[end]) & 0xC0) == 0x80) ++end;
    ++characters;
  }
  return std::string(cell.substr(0, end)) + (end < cell.size() ? "…" : "");
}

}  // namespace

DelimitedText ReadDelimitedText(std::string_view text, RunControl* control) {
  DelimitedText table;
  if (control) control->total.store(static_cast<std::int64_t>(text.size()), std::memory_order_relaxed);
  if (!IsValidUtf8(text)) {
    table.message = "BUKAN BERKAS TEKS (ADA KARAKTER BINER)";
    return table;
  }
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark
  table.separator = FindSeparator(text);
  // Lines, numbered, so that a message can name the line: each line is
  // parsed alone (a quoted cell does not span lines in these files). The
  // cells go straight into their columns; the first row waits until it is
  // known whether it is the header.
  std::vector<std::string> first;
  std::vector<std::string> cells;
  bool haveFirst = false;
  std::size_t rows = 0;      // rows in the columns
  std::size_t rowWidth = 0;  // cells of the first data row
  const auto addRow = [&](std::vector<std::string>& row, std::size_t lineNumber) {
    const std::size_t width = Width(row);
    if (rows == 0) {
      rowWidth = width;
    } else if (width != rowWidth) {
      table.ragged = true;
    }
    if (row.size() > table.columns.size()) table.columns.resize(row.size(), std::vector<std::string>(rows));
    for (std::size_t c = 0; c < table.columns.size(); ++c)
      table.columns[c].push_back(c < row.size() ? std::move(row[c]) : std::string());
    ++rows;
    table.lines.push_back(lineNumber);
  };
  size_t start = 0;
  size_t lineNumber = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++lineNumber;
    if (end - start > kMaxLineBytes) {
      table = DelimitedText{};
      table.message = "BARIS " + std::to_string(lineNumber) + " TERLALU PANJANG (PALING BANYAK 32 MB)";
      return table;
    }
    const std::string_view line = Trimmed(text.substr(start, end - start));
    if (control && lineNumber % 4096 == 0) {
      if (control->Cancelled()) return {};
      control->done.store(static_cast<std::int64_t>(start), std::memory_order_relaxed);
    }
    start = end + 1;
    if (line.empty()) {
      if (end == text.size()) break;
      continue;
    }
    SplitLine(line, table.separator, cells);
    if (!haveFirst) {
      haveFirst = true;
      first = cells;
      // A header names its columns: no number in it, something that is not data.
      table.hasHeader =
          std::none_of(first.begin(), first.end(), [](const std::string& c) { return IsNumber(c); }) &&
          !std::all_of(first.begin(), first.end(), [](const std::string& c) { return IsDataCell(c); });
      if (!table.hasHeader) addRow(cells, lineNumber);
    } else {
      addRow(cells, lineNumber);
    }
    if (end == text.size()) break;
  }
  if (control && control->Cancelled()) return {};
  if (!haveFirst) {
    table.message = "BERKAS KOSONG";
    return table;
  }
  // A header wider than every row still names its columns.
  if (first.size() > table.columns.size()) table.columns.resize(first.size(), std::vector<std::string>(rows));
  for (size_t c = 0; c < table.columns.size(); ++c) {
    const std::string_view name = c < first.size() ? CellText(first[c]) : std::string_view();
    table.header.push_back(table.hasHeader && !name.empty() ? ColumnName(name)
                                                            : "KOLOM " + std::to_string(c + 1));
  }
  return table;
}

bool HasNumbers(const std::vector<std::string>& cells) {
  return std::any_of(cells.begin(), cells.end(), [](const std::string& cell) { return IsNumber(cell); });
}

namespace {

std::string Where(std::string_view source, size_t line) {
  std::string where = source.empty() ? std::string() : std::string(source) + " ";
  return where + "BARIS " + std::to_string(line);
}

std::string Prefix(std::string_view source) {
  return source.empty() ? std::string() : std::string(source) + ": ";
}

// Collects the values of a file or a paste into a data text, one a line,
// refusing the first cell that is not a number and the one too many.
class ValueList {
 public:
  ValueList(std::string_view decimalSeparator, std::string_view source, RunControl* control)
      : decimalSeparator_(decimalSeparator), source_(source), control_(control) {}

  // False once the list is refused or its reading cancelled.
  bool Add(std::string_view cell, std::size_t line) {
    if (++cells_ % 4096 == 0 && CancelRequested(control_)) return Refuse({});
    if (Trimmed(cell).empty()) return true;
    if (++count_ > kMaxDataValues) return Refuse(Prefix(source_) + kTooManyValuesMessage);
    bool tooLong = false;
    const ExactRead read = CellNumber(cell, decimalSeparator_, number_, tooLong);
    if (read != ExactRead::Number) {
      const std::string_view shown = CellText(cell);
      return Refuse(Where(source_, line) + ": " + QuotedInput(shown) +
                    (tooLong                         ? kTooLongWords
                     : read == ExactRead::OutOfRange ? kOutOfRangeWords
                                                     : " BUKAN BILANGAN  !!!"));
    }
    data_.text += number_;
    data_.text += '\n';
    return true;
  }

  ColumnData Take() {
    if (!data_.text.empty()) data_.text.pop_back();  // no line break after the last value
    return std::move(data_);
  }

 private:
  bool Refuse(std::string message) {
    data_.message = std::move(message);
    data_.text.clear();
    return false;
  }

  std::string_view decimalSeparator_;
  std::string_view source_;
  ColumnData data_;
  std::string number_;
  std::size_t count_ = 0;
  std::size_t cells_ = 0;
  RunControl* control_;
};

}  // namespace

ColumnData ColumnValues(const DelimitedText& table, std::size_t column, std::string_view decimalSeparator,
                        std::string_view source, RunControl* control) {
  const std::vector<std::string>& cells = table.columns.at(column);
  if (!HasNumbers(cells)) {
    return {{}, Prefix(source) + "KOLOM " + table.header[column] + " TIDAK BERISI BILANGAN  !!!"};
  }
  ValueList list(decimalSeparator, source, control);
  for (size_t r = 0; r < cells.size() && list.Add(cells[r], table.lines[r]); ++r) {
  }
  return list.Take();
}

ColumnData ListValues(const DelimitedText& table, std::string_view decimalSeparator, std::string_view source,
                      RunControl* control) {
  ValueList list(decimalSeparator, source, control);
  const std::size_t rows = table.columns.empty() ? 0 : table.columns.front().size();
  bool going = true;
  for (std::size_t r = 0; r < rows && going; ++r)
    for (std::size_t c = 0; c < table.columns.size() && going; ++c)
      going = list.Add(table.columns[c][r], table.lines[r]);
  ColumnData data = list.Take();
  if (data.message.empty() && data.text.empty() && !CancelRequested(control))
    data.message = Prefix(source) + kNoDataMessage;
  return data;
}

ColumnData RowsAsLines(const DelimitedText& table, std::string_view decimalSeparator,
                       std::string_view source) {
  ColumnData data;
  const size_t rows = table.columns.empty() ? 0 : table.columns.front().size();
  std::string number;
  bool tooLong = false;
  for (size_t r = 0; r < rows; ++r) {
    std::string line;
    for (const auto& column : table.columns) {
      const std::string_view cell = CellText(column[r]);
      if (cell.empty()) continue;
      if (cell.size() > kMaxValueCharacters) {
        return {{}, Where(source, table.lines[r]) + ": " + QuotedInput(cell) + kTooLongWords};
      }
      if (!line.empty()) line += ' ';
      size_t at = 0, length = 0;
      if (CellNumber(cell, decimalSeparator, number, tooLong) == ExactRead::Number) {
        line += number;
      } else if (IsClassLimits(cell, at, length)) {
        // "150,5-154,5": each limit with the user's decimal separator.
        CellNumber(cell.substr(0, at), decimalSeparator, number, tooLong);
        line += number + "-";
        CellNumber(cell.substr(at + length), decimalSeparator, number, tooLong);
        line += number;
      } else {
        line += cell;  // a dash, or what the class table names as not a number
      }
    }
    if (line.empty()) continue;
    data.text += line;
    data.text += '\n';
  }
  if (data.text.empty()) {
    data.message = Prefix(source) + "TABEL KELAS KOSONG  !!!";
  } else {
    data.text.pop_back();
  }
  return data;
}

DelimitedData ReadDelimitedData(std::string_view text, bool classes, std::string_view decimalSeparator,
                                std::string_view source, RunControl* control) {
  DelimitedData read;
  read.table = ReadDelimitedText(text, control);
  if (CancelRequested(control)) return read;
  const DelimitedText& table = read.table;
  if (!table.message.empty()) {
    read.data = ColumnData{{}, Prefix(source) + table.message + "  !!!"};
    return read;
  }
  if (classes) {
    read.data = RowsAsLines(table, decimalSeparator, source);
    return read;
  }
  for (std::size_t c = 0; c < table.columns.size(); ++c)
    if (HasNumbers(table.columns[c])) read.numeric.push_back(c);
  const std::size_t rows = table.columns.empty() ? 0 : table.columns.front().size();
  const bool list =
      !table.hasHeader && (table.separator == ' ' || rows == 1 || table.ragged) && !read.numeric.empty();
  if (list) {
    read.data = ListValues(table, decimalSeparator, source, control);
  } else if (read.numeric.size() <= 1) {
    read.data = ColumnValues(table, read.numeric.empty() ? 0 : read.numeric.front(), decimalSeparator, source,
                             control);
  }
  if (CancelRequested(control)) read.data.reset();
  return read;
}

}  // namespace matematika
