#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <optional>

#include "tools/soak/driver_process.h"

// The soak's saves and prints, each into a folder where an earlier file is
// kept under the target's name. After every one the file must be as it was
// (when a box said why, or the driver refused the action) or a complete new
// file in the format asked for (when no box showed), and nothing else may
// have appeared in the folder: anything else is a file lost.
namespace matematika::soak {

class SaveFolder {
 public:
  SaveFolder();
  bool ok() const { return folder_.isValid(); }

  // A save of the picture (`print` false) or a print of `form` into one of
  // the folder's targets; one in `odd` of them a target that must be refused
  // (a missing folder, a folder, a FIFO). `pick` chooses among the targets.
  QJsonObject Next(const QString& form, bool print, size_t pick, bool odd);
  // Checks the folder after the answer to the last action from Next.
  void Check(const QJsonObject& answer, Failure& failure);

  QString Figures() const;

 private:
  QByteArray Read(const QString& name) const;

  QTemporaryDir folder_;
  std::map<QString, QByteArray> kept_;  // each target's bytes before the action
  QString target_;                      // the last action's, relative to the folder
  QString format_;
  bool odd_ = false;
  long saves_ = 0, refused_ = 0, replaced_ = 0, lost_ = 0;
};

}  // namespace matematika::soak
