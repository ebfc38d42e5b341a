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

std::string_view Trimmed(std::string_view cell) {
  while (!cell.empty() && (cell.front() == ' ' || cell.front() == '\r')) cell.remove_prefix(1);
  while (!cell.empty() && (cell.back() == ' ' || cell.back() == '\r')) cell.remove_suffix(1);
  return cell;
}

// The cell with its decimal mark ("," or ".") made the user's separator;
// nothing when it is not a number.
bool NormalizedNumber(std::string_view cell, char separator, std::string_view decimalSeparator,
                      std::string& out) {
  cell = Trimmed(cell);
  std::string point(cell);
  if (separator != ',') std::replace(point.begin(), point.end(), ',', '.');
  mpz_class units;
  long scale = 0;
  if (ReadExactDecimal(point, units, scale) != ExactRead::Number) return false;
  out.clear();
  for (const char c : point) {
    if (c == '.') {
      out += decimalSeparator;
    } else {
      out += c;
    }
  }
  return true;
}

bool IsNumber(std::string_view cell) {
  std::string ignored;
  return NormalizedNumber(cell, ';', ".", ignored);
}

struct Collector {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  static void Cell(void* data, size_t size, void* self) {
    static_cast<Collector*>(self)->row.emplace_back(static_cast<const char*>(data), size);
  }
  static void EndRow(int, void* self) {
    auto* c = static_cast<Collector*>(self);
    c->rows.push_back(std::move(c->row));
    c->row.clear();
  }
};

}  // namespace

DelimitedText ReadDelimitedText(std::string_view text, std::string_view decimalSeparator,
                                RunControl* control) {
  DelimitedText table;
  if (control) control->total.store(static_cast<std::int64_t>(text.size()), std::memory_order_relaxed);
  if (!IsValidUtf8(text)) {
    table.message = "BUKAN BERKAS TEKS (ADA KARAKTER BINER)";
    return table;
  }
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark
  if (text.find('\t') != std::string_view::npos) {
    table.separator = '\t';
  } else if (text.find(';') != std::string_view::npos) {
    table.separator = ';';
  } else if (text.find(',') != std::string_view::npos && decimalSeparator != ",") {
    table.separator = ',';
  }
  // Lines, numbered, so that a message can name the line: each line is
  // parsed alone (a quoted cell does not span lines in these files). The
  // cells go straight into their columns; the first row waits until it is
  // known whether it is the header.
  std::vector<std::string> first;
  std::vector<std::string> cells;
  bool haveFirst = false;
  std::size_t rows = 0;  // rows in the columns
  const auto addRow = [&](std::vector<std::string>& row) {
    if (row.size() > table.columns.size()) table.columns.resize(row.size(), std::vector<std::string>(rows));
    for (std::size_t c = 0; c < table.columns.size(); ++c)
      table.columns[c].push_back(c < row.size() ? std::move(row[c]) : std::string());
    ++rows;
  };
  size_t start = 0;
  size_t lineNumber = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trimmed(text.substr(start, end - start));
    ++lineNumber;
    if (control && lineNumber % 4096 == 0) {
      if (control->Cancelled()) return {};
      control->done.store(static_cast<std::int64_t>(start), std::memory_order_relaxed);
    }
    start = end + 1;
    if (line.empty()) {
      if (end == text.size()) break;
      continue;
    }
    cells.clear();
    if (table.separator == 0) {
      cells.emplace_back(line);
    } else {
      csv_parser parser;
      csv_init(&parser, CSV_APPEND_NULL);
      csv_set_delim(&parser, static_cast<unsigned char>(table.separator));
      Collector collector;
      csv_parse(&parser, line.data(), line.size(), Collector::Cell, Collector::EndRow, &collector);
      csv_fini(&parser, Collector::Cell, Collector::EndRow, &collector);
      csv_free(&parser);
      for (auto& row : collector.rows)
        for (auto& cell : row) cells.push_back(std::move(cell));
    }
    if (!haveFirst) {
      haveFirst = true;
      first = cells;
      table.hasHeader = std::any_of(first.begin(), first.end(), [](const std::string& cell) {
        return !Trimmed(cell).empty() && !IsNumber(cell);
      });
      if (!table.hasHeader) {
        addRow(cells);
        table.lines.push_back(lineNumber);
      }
    } else {
      addRow(cells);
      table.lines.push_back(lineNumber);
    }
    if (end == text.size()) break;
  }
  if (!haveFirst) {
    table.message = "BERKAS KOSONG";
    return table;
  }
  // A header wider than every row still names its columns.
  if (first.size() > table.columns.size()) table.columns.resize(first.size(), std::vector<std::string>(rows));
  for (size_t c = 0; c < table.columns.size(); ++c) {
    table.header.push_back(table.hasHeader && c < first.size() && !Trimmed(first[c]).empty()
                               ? std::string(Trimmed(first[c]))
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

std::string Quoted(std::string_view cell) {
  std::string shown(cell.substr(0, 20));
  return "( " + shown + (cell.size() > 20 ? "..." : "") + " )";
}

}  // namespace

ColumnData ColumnValues(const DelimitedText& table, std::size_t column, std::string_view decimalSeparator,
                        std::string_view source) {
  ColumnData data;
  const std::vector<std::string>& cells = table.columns.at(column);
  if (!HasNumbers(cells)) {
    data.message = (source.empty() ? std::string() : std::string(source) + ": ") + "KOLOM " +
                   table.header[column] + " TIDAK BERISI BILANGAN  !!!";
    return data;
  }
  data.text.reserve(cells.size() * 6);
  std::string number;
  std::size_t count = 0;
  for (size_t r = 0; r < cells.size(); ++r) {
    if (Trimmed(cells[r]).empty()) continue;
    if (++count > kMaxDataValues) {
      data.message = (source.empty() ? std::string() : std::string(source) + ": ") + kTooManyValuesMessage;
      data.text.clear();
      return data;
    }
    if (!NormalizedNumber(cells[r], table.separator, decimalSeparator, number)) {
      data.message =
          Where(source, table.lines[r]) + ": " + Quoted(Trimmed(cells[r])) + " BUKAN BILANGAN  !!!";
      data.text.clear();
      return data;
    }
    data.text += number;
    data.text += '\n';
  }
  if (!data.text.empty()) data.text.pop_back();  // no line break after the last value
  return data;
}

ColumnData RowsAsLines(const DelimitedText& table, std::string_view decimalSeparator,
                       std::string_view source) {
  ColumnData data;
  const size_t rows = table.columns.empty() ? 0 : table.columns.front().size();
  std::string number;
  for (size_t r = 0; r < rows; ++r) {
    std::string line;
    for (const auto& column : table.columns) {
      const std::string_view cell = Trimmed(column[r]);
      if (cell.empty()) continue;
      if (!line.empty()) line += ' ';
      // Limits joined by a dash ("150-154") stay as written.
      line += NormalizedNumber(cell, table.separator, decimalSeparator, number) ? number : std::string(cell);
    }
    if (line.empty()) continue;
    data.text += line;
    data.text += '\n';
  }
  if (data.text.empty()) {
    data.message = std::string(source) + ": TABEL KELAS KOSONG  !!!";
  } else {
    data.text.pop_back();
  }
  return data;
}

}  // namespace matematika
