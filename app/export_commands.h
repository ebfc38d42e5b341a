#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "app/picture_export.h"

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
  // The print dialog with its preview; `render` draws the pages on the
  // printer chosen. Cancelling prints nothing.
  virtual void Print(QWidget* parent, const QString& title, const std::function<void(QPrinter&)>& render) = 0;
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
  void CopyPicture();
  // Asks where, then saves.
  void SavePictureAs();
  // Saves the picture; a failure shows a box naming the file and the reason.
  void SavePictureTo(const QString& path, PictureFormat format);
  // The print dialog with its preview.
  void Print();
  // Prints into a PDF file; a failure shows a box naming the file and the reason.
  void PrintToPdf(const QString& path);

  // A field's context menu: its own entries (a line field's paste routed as
  // its keys route it), then "Salin semua hasil" and "Cetak…". The caller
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
  QAction* copyResults_;
  QAction* print_;
};

}  // namespace matematika
