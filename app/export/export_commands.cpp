/*
 * Gives a calculator screen its copy, save and print commands, and routes every question to the
 * user through a replaceable set of dialogs. Install creates an ExportCommands object owned by the
 * screen. That object builds the actions and attaches them to the screen and, when a descendant
 * named GAMBAR exists, to that picture. It then filters context-menu events of the line fields,
 * plain text fields and result tables found at that moment, so their menus gain the shared
 * commands. Each command either reads the screen and writes the clipboard, or gets a path or a
 * print preview from ExportDialogsInUse and hands the work to the picture and print functions.
 */
#include "app/export/export_commands.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStandardPaths>
#include <QToolBar>

#include "app/aids/steps_window.h"
#include "app/base/message_service.h"
#include "app/export/screen_print.h"
#include "app/export/screen_report.h"
#include "app/widgets/form.h"
#include "app/widgets/picture.h"
#include "app/widgets/result_table.h"
#include "app/widgets/undo_limit.h"

namespace matematika {

namespace {

// One entry of the save dialog's type list. The dialog's filters are built in this array's order,
// so a filter's index in that list is its index here.
struct FileType {
  PictureFormat format;
  const char* filter;
};
// The order matters: AskSavePath maps a chosen filter back by its index, and index 0 (PNG) is its
// fallback.
constexpr FileType kFileTypes[] = {
    {PictureFormat::Png, "Gambar PNG (*.png)"},
    {PictureFormat::Svg, "Gambar vektor SVG (*.svg)"},
    {PictureFormat::Pdf, "Dokumen PDF (*.pdf)"},
};

// The dialogs used when none are installed. Each one runs modally with exec, so its answer is
// ready when the method returns.
class QtDialogs : public ExportDialogs {
 public:
  std::optional<SaveChoice> AskSavePath(QWidget* parent, const QString& suggested) override {
    QFileDialog dialog(parent, QStringLiteral("Simpan gambar"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const FileType& type : kFileTypes) filters << QString::fromUtf8(type.filter);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(SuffixOf(PictureFormat::Png));
    // A name typed without a suffix gets the suffix of the type chosen.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, filters](const QString& filter) {
                       // The filter text must match a string built above exactly. A filter that is
                       // not found leaves the default suffix as it was.
                       const auto index = filters.indexOf(filter);
                       if (index >= 0) dialog.setDefaultSuffix(SuffixOf(kFileTypes[index].format));
                     });
    // The suggestion is split into folder and name, so the dialog opens in that folder with the
    // name already typed.
    dialog.setDirectory(QFileInfo(suggested).absolutePath());
    dialog.selectFile(QFileInfo(suggested).fileName());
    // Cancelling, or accepting with no file, gives nothing, and the caller then saves nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // An unknown selected filter falls back to index 0, PNG. The caller still prefers the path's
    // own suffix over this format.
    const auto index = std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()));
    return SaveChoice{dialog.selectedFiles().front(), kFileTypes[index].format};
  }

  std::optional<QString> AskSaveCsvPath(QWidget* parent, const QString& suggested) override {
    QFileDialog dialog(parent, QStringLiteral("Simpan CSV"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({QStringLiteral("CSV (*.csv)")});
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.setDirectory(QFileInfo(suggested).absolutePath());
    dialog.selectFile(QFileInfo(suggested).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
  }

  std::optional<QString> AskOpenPath(QWidget* parent) override {
    const QString path =
        QFileDialog::getOpenFileName(parent, QStringLiteral("BUKA DATA"), QString(),
                                     QStringLiteral("Data (*.csv *.txt *.tsv);;Semua berkas (*)"));
    // The static dialog gives an empty path on cancel, and that becomes nothing here.
    if (path.isEmpty()) return std::nullopt;
    return path;
  }

  void Print(QWidget* parent, const QString& title, const std::function<void(QPrinter&)>& render) override {
    // An extension that adds nothing lets the plain print share the preview code.
    Preview(parent, title, render, [](QPrintPreviewDialog&) {});
  }

  void PrintOfferingSteps(QWidget* parent, const QString& title, bool& includeSteps,
                          const std::function<void(QPrinter&)>& render) override {
    // The lambdas hold includeSteps by reference. That reference stays valid because Preview runs
    // the dialog modally and returns only after it closes.
    Preview(parent, title, render, [&includeSteps](QPrintPreviewDialog& preview) {
      // The check box sits in the preview's tool bar; the preview follows it.
      auto* steps = new QCheckBox(QStringLiteral("Sertakan langkah perhitungan"));
      steps->setObjectName(QStringLiteral("sertakanlangkah"));
      steps->setChecked(includeSteps);
      // Without a tool bar the box is parented to the preview, so it is still deleted with the
      // dialog.
      if (auto* bar = preview.findChild<QToolBar*>()) {
        bar->addSeparator();
        bar->addWidget(steps);
      } else {
        steps->setParent(&preview);
      }
      auto* view = preview.findChild<QPrintPreviewWidget*>();
      // A toggle writes the caller's flag, then updatePreview emits paintRequested again. So
      // render redraws the pages with the new choice.
      QObject::connect(steps, &QCheckBox::toggled, &preview, [&includeSteps, view](bool on) {
        includeSteps = on;
        if (view) view->updatePreview();
      });
    });
  }

 private:
  // Qt's print preview of `render`, titled "Cetak"; `extend` adds to it before it shows.
  static void Preview(QWidget* parent, const QString& title, const std::function<void(QPrinter&)>& render,
                      const std::function<void(QPrintPreviewDialog&)>& extend) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Cetak"));
    // Every paintRequested, at first showing and after each updatePreview, draws the pages anew
    // through render.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&render](QPrinter* target) { render(*target); });
    // extend runs before exec, so any widget it adds is in place when the dialog first shows.
    extend(preview);
    preview.exec();
  }
};

// Set by InstallExportDialogs and not owned, so whoever installs it must keep it alive while it is
// installed.
ExportDialogs* installedDialogs = nullptr;

// The folder of the last picture saved in this run; nothing is kept between runs.
QString lastFolder;

// Prefers the last save's folder if it still exists, then the user's pictures folder, then home.
// After a save into a folder since deleted, the pictures folder is offered.
QString FolderToSuggest() {
  if (!lastFolder.isEmpty() && QDir(lastFolder).exists()) return lastFolder;
  const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

// A scroll area's context menu starts on its viewport.
QWidget* FieldOfEvent(QObject* watched) {
  // A context-menu event caught on a viewport is mapped to its scroll area, so FieldMenu sees the
  // QPlainTextEdit or ResultTable itself. Any other widget comes back unchanged.
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget && !qobject_cast<QAbstractScrollArea*>(widget)) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget->parentWidget())) {
      if (area->viewport() == widget) return area;
    }
  }
  return widget;
}

}  // namespace

ExportDialogs& ExportDialogsInUse() {
  // Qt's dialogs are built once, on first use, and an installed set takes precedence while it is
  // installed.
  static QtDialogs qt;
  return installedDialogs ? *installedDialogs : qt;
}

void InstallExportDialogs(ExportDialogs* dialogs) { installedDialogs = dialogs; }

// The object's parent is the screen, which deletes it; no pointer needs to be kept.
void ExportCommands::Install(Form& screen) { new ExportCommands(screen); }

ExportCommands* ExportCommands::Of(const Form& screen) {
  // Only direct children of the screen are searched, which is where the constructor's QObject
  // parent puts the commands.
  return screen.findChild<ExportCommands*>(QString(), Qt::FindDirectChildrenOnly);
}

ExportCommands::ExportCommands(Form& screen)
    : QObject(&screen), screen_(screen), picture_(screen.findChild<Picture*>(QStringLiteral("GAMBAR"))) {
  // WindowShortcut lets these keys work from any widget in the window holding the screen.
  copyResults_ = MakeAction(kCopyResultsAction, QStringLiteral("Salin semua hasil"),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), Qt::WindowShortcut,
                            &ExportCommands::CopyResults);
  copySteps_ = MakeAction(kCopyStepsAction, QStringLiteral("Salin langkah"), QKeySequence(),
                          Qt::WindowShortcut, &ExportCommands::CopySteps);
  print_ = MakeAction(kPrintAction, QStringLiteral("Cetak…"), QKeySequence::Print, Qt::WindowShortcut,
                      &ExportCommands::Print);
  screen.addAction(copyResults_);
  screen.addAction(copySteps_);
  screen.addAction(print_);

  if (picture_) {
    // The picture's copy uses the standard Copy key only as a WidgetShortcut. So Ctrl+C copies the
    // picture only while it has the focus, and stays with text fields elsewhere.
    QAction* copyPicture = MakeAction(kCopyPictureAction, QStringLiteral("Salin gambar"), QKeySequence::Copy,
                                      Qt::WidgetShortcut, &ExportCommands::CopyPicture);
    QAction* save = MakeAction(kSavePictureAction, QStringLiteral("Simpan gambar…"), QKeySequence::Save,
                               Qt::WindowShortcut, &ExportCommands::SavePictureAs);
    // Save is added to the screen for its window-wide key and to the picture for its menu. print_
    // is one action shown in both places.
    screen.addAction(save);
    picture_->addActions({copyPicture, save, print_});
    // The picture's context menu is built from its actions, in the order they were added.
    picture_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // A click gives the picture the focus, so that Ctrl+C copies it; Tab
    // passes it by, as before.
    picture_->setFocusPolicy(Qt::ClickFocus);
  }

  // Both a scroll area and its viewport are filtered, since the context-menu event may arrive at
  // the viewport; FieldOfEvent maps it back.
  const auto watch = [this](QWidget* field) {
    field->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(field)) area->viewport()->installEventFilter(this);
  };
  // Only fields that exist now are watched; fields created later get no added menu entries.
  for (QLineEdit* field : screen.findChildren<QLineEdit*>()) watch(field);
  for (QPlainTextEdit* field : screen.findChildren<QPlainTextEdit*>()) watch(field);
  for (ResultTable* table : screen.findChildren<ResultTable*>()) watch(table);
}

// Each action is a child of this object and carries the given constant as its object name, so
// findChild can reach it by that name.
QAction* ExportCommands::MakeAction(const char* name, const QString& text, const QKeySequence& keys,
                                    Qt::ShortcutContext context, void (ExportCommands::*command)()) {
  auto* action = new QAction(text, this);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(keys);
  action->setShortcutContext(context);
  action->setShortcutVisibleInContextMenu(true);
  connect(action, &QAction::triggered, this, command);
  return action;
}

void ExportCommands::CopyResults() { QApplication::clipboard()->setText(ReportText(GatherReport(screen_))); }

void ExportCommands::CopySteps() {
  // The steps' detail follows what the steps window currently shows.
  QApplication::clipboard()->setText(StepsTextOf(&screen_, screen_.stepsShown().detail));
}

QString ExportCommands::StepsToPrint(bool withSteps) const {
  // An empty text means the printout carries no steps.
  return withSteps ? StepsTextOf(&screen_, screen_.stepsShown().detail) : QString();
}

void ExportCommands::CopyPicture() {
  if (picture_) QApplication::clipboard()->setImage(picture_->image());
}

void ExportCommands::SavePictureAs() {
  if (!picture_) return;
  // The title becomes the file name, with .png, in FolderToSuggest(). For example, "MENGGAMBAR
  // ELIPS" with no earlier save gives menggambar-elips.png in the pictures folder.
  const QString suggested =
      QDir(FolderToSuggest()).filePath(FileNameFromTitle(screen_.titleText()) + QStringLiteral(".png"));
  const auto choice = ExportDialogsInUse().AskSavePath(&screen_, suggested);
  if (!choice) return;
  // A known suffix in the typed path wins over the dialog's type: "a.svg" chosen under the PNG
  // filter is written as SVG. The dialog's type counts only for other suffixes.
  SavePictureTo(choice->path, FormatOfPath(choice->path).value_or(choice->format));
}

void ExportCommands::SavePictureTo(const QString& path, PictureFormat format) {
  if (!picture_) return;
  // The title is passed simplified, its whitespace runs collapsed and its ends trimmed, as the
  // title the vector file carries.
  if (const auto failure = SavePicture(picture_->image(), path, format, screen_.titleText().simplified(),
                                       picture_->caption())) {
    Messages().Message(FailureBoxText(QStringLiteral("GAMBAR TIDAK DAPAT DISIMPAN !!!"), *failure));
    return;
  }
  // Only a successful save moves lastFolder; a failed one leaves the next suggestion as it was.
  lastFolder = QFileInfo(path).absolutePath();
}

void ExportCommands::Print() {
  // The box starts ticked only while the steps window is open. render reads withSteps by
  // reference, and that local outlives the modal dialog that calls render.
  bool withSteps = screen_.stepsShown().windowOpen;
  ExportDialogsInUse().PrintOfferingSteps(
      &screen_, screen_.titleText().simplified(), withSteps, [this, &withSteps](QPrinter& printer) {
        PrintScreen(screen_, printer, StepsToPrint(withSteps));
        // The printer's state is checked after every rendering the dialog asks for.
        if (printer.printerState() == QPrinter::Error) {
          Messages().Message(QStringLiteral("HALAMAN TIDAK DAPAT DICETAK !!!"));
        }
      });
}

void ExportCommands::PrintToPdf(const QString& path, std::optional<bool> withSteps) {
  // Without an explicit choice, the steps follow whether the steps window is open, as Print's box
  // starts.
  const QString steps = StepsToPrint(withSteps.value_or(screen_.stepsShown().windowOpen));
  if (const auto failure = PrintScreenToPdf(screen_, path, steps)) {
    Messages().Message(FailureBoxText(QStringLiteral("HALAMAN TIDAK DAPAT DICETAK KE FILE !!!"), *failure));
  }
}

QMenu* ExportCommands::FieldMenu(QWidget* field) const {
  QMenu* menu = nullptr;
  // A line field takes its menu from FieldContextMenu and a plain text field takes Qt's standard
  // one. Anything else, such as a result table, gets an empty menu parented to it.
  if (auto* edit = qobject_cast<QLineEdit*>(field)) {
    menu = FieldContextMenu(edit);
  } else if (auto* area = qobject_cast<QPlainTextEdit*>(field)) {
    menu = area->createStandardContextMenu();
  } else {
    menu = new QMenu(field);
  }
  // A separator is added only when the menu already has entries, so a table's menu does not start
  // with one.
  if (!menu->isEmpty()) menu->addSeparator();
  menu->addAction(copyResults_);
  menu->addAction(copySteps_);
  menu->addAction(print_);
  return menu;
}

bool ExportCommands::eventFilter(QObject* watched, QEvent* event) {
  // Only context-menu events are taken; every other event passes on untouched.
  if (event->type() != QEvent::ContextMenu) return false;
  QWidget* field = FieldOfEvent(watched);
  if (!field) return false;
  QMenu* menu = FieldMenu(field);
  // popup returns at once and nothing else keeps the menu, so it deletes itself when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
  // Returning true consumes the event, so the widget does not also show its own menu.
  return true;
}

}  // namespace matematika
