#pragma once

#include <QString>
#include <optional>

#include "app/export/safe_write.h"

class QPagedPaintDevice;
class QTextDocument;

// A screen on paper: its title, its inputs and results as a table (matrices
// and result tables as tables of their own), and its picture, drawn as
// vectors in its own proportions, as large as it is on screen where the page
// has room for it; and, when asked, the worked steps under the heading
// "LANGKAH PERHITUNGAN", line by line as the steps window shows them.
namespace matematika {

class Form;

// Lays out the page(s) of `form` for `device`, which sets the paper and the
// margins; owned by the caller.
// `steps` is the text of the worked steps to add, empty for none.
QTextDocument* ScreenDocument(const Form& form, const QPagedPaintDevice& device,
                              const QString& steps = QString());

// Prints the screen onto `device` (a printer, the print preview, a PDF writer).
void PrintScreen(const Form& form, QPagedPaintDevice& device, const QString& steps = QString());

// Prints the screen, and `steps` when not empty, into a PDF file on A4,
// written through WriteWholeFile: a failure leaves the old file, or none,
// and says why.
std::optional<WriteFailure> PrintScreenToPdf(const Form& form, const QString& path,
                                             const QString& steps = QString());

}  // namespace matematika
