#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "app/export/picture_export.h"

class QAction;
class QMenu;
class QPrinter;
class QWidget;

// Taking work out of a calculator screen, beside its described behaviour:
// "Salin semua hasil" (Ctrl+Shift+C, and in the context menu of every field)
// copies its inputs and results as text; "Cetak…" (Ctrl+P) prints them, with
// the picture where the screen has one. A picture's context menu holds
// "Salin gambar" (Ctrl+C while the picture has the focus), "Simpan gambar…"
// (Ctrl+S) and "Cetak…". Nothing is written anywhere unless the user asks.
namespace matematika {

class Form;
class Picture;

// The names of the commands' actions.
inline constexpr const char* kCopyResultsAction = "SALINSEMUAHASIL";
inline constexpr const char* kCopyPictureAction = "SALINGAMBAR";
inline constexpr const char* kSavePictureAction = "SIMPANGAMBAR";
inline constexpr const char* kPrintAction = "CETAK";
inline constexpr const char* kCopyStepsAction = "SALINLANGKAH";

// How the commands ask the user: with Qt's dialogs in the program, answered
// without a dialog under the window tests.
class ExportDialogs {
 public:
  virtual ~ExportDialogs() = default;
  struct SaveChoice {
    QString path;
    PictureFormat format;  // the chosen type, for a name without a known suffix
  };
  // The file to save a picture in, offered `suggested` first (the dialog asks
  // before replacing a file); nothing when cancelled.
  virtual std::optional<SaveChoice> AskSavePath(QWidget* parent, const QString& suggested) = 0;
  // The file to save a table in as CSV (the practice history's "SIMPAN
  // CSV…"), offered `suggested` first; nothing when cancelled. Without an
  // override, the save dialog's choice above.
  virtual std::optional<QString> AskSaveCsvPath(QWidget* parent, const QString& suggested) {
    const auto choice = AskSavePath(parent, suggested);
    return choice ? std::optional<QString>(choice->path) : std::nullopt;
  }
  // The data file to open (the statistics screens' "BUKA DATA…"); nothing
  // when cancelled.
  virtual std::optional<QString> AskOpenPath(QWidget* parent) = 0;
  // The print dialog with its preview; `render` draws the pages on the
  // printer chosen. Cancelling prints nothing.
  virtual void Print(QWidget* parent, const QString& title, const std::function<void(QPrinter&)>& render) = 0;
  // The same dialog with the check box "Sertakan langkah perhitungan", which
  // starts as `includeSteps` is and sets it; `render` reads it. Without an
  // override, the plain dialog with the steps as `includeSteps` starts.
  virtual void PrintOfferingSteps(QWidget* parent, const QString& title, bool& includeSteps,
                                  const std::function<void(QPrinter&)>& render) {
    (void)includeSteps;
    Print(parent, title, render);
  }
};

// The dialogs in use: Qt's unless others were installed.
ExportDialogs& ExportDialogsInUse();
// Installs `dialogs` (not owned); nullptr restores Qt's.
void InstallExportDialogs(ExportDialogs* dialogs);

class ExportCommands : public QObject {
  Q_OBJECT
 public:
  // Gives `screen` the commands, their keys and context menus; owned by the screen.
  static void Install(Form& screen);
  // The commands of `screen`, or nullptr where none were installed.
  static ExportCommands* Of(const Form& screen);

  // The picture, or nullptr on a screen without one.
  Picture* picture() const { return picture_; }

  void CopyResults();
  // "Salin langkah": the worked steps as the steps window shows them, the
  // program's detail included when the window shows it.
  void CopySteps();
  void CopyPicture();
  // Asks where, then saves.
  void SavePictureAs();
  // Saves the picture; a failure shows a box naming the file and the reason.
  void SavePictureTo(const QString& path, PictureFormat format);
  // The print dialog with its preview, offering to add the worked steps
  // (offered ticked while the steps window is open).
  void Print();
  // Prints into a PDF file; a failure shows a box naming the file and the
  // reason. The worked steps are added when `withSteps` says so, and by
  // default while the steps window is open.
  void PrintToPdf(const QString& path, std::optional<bool> withSteps = std::nullopt);

  // A field's context menu: its own entries (a line field's paste routed as
  // its keys route it), then "Salin semua hasil", "Salin langkah" and "Cetak…". The caller
  // owns it.
  QMenu* FieldMenu(QWidget* field) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit ExportCommands(Form& screen);
  QAction* MakeAction(const char* name, const QString& text, const QKeySequence& keys,
                      Qt::ShortcutContext context, void (ExportCommands::*command)());

  Form& screen_;
  Picture* picture_;
  // The steps to print: none unless asked for.
  QString StepsToPrint(bool withSteps) const;

  QAction* copyResults_;
  QAction* copySteps_;
  QAction* print_;
};

}  // namespace matematika
