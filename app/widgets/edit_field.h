#pragma once

#include <QColor>
#include <QLineEdit>
#include <functional>
#include <string>

// The single-line edit field every screen uses. Besides QLineEdit's maximum
// length and read-only, it can force typed letters to lower case, act on Enter
// (usually: move the focus to the next field of its screen), run a leave
// handler when the focus leaves it (inside the fault guard), and carry a
// background colour that the driver reports.
namespace matematika {

class EditField : public QLineEdit {
  Q_OBJECT
 public:
  // `name` becomes the objectName: the control's name on its screen.
  EditField(const QString& name, QWidget* parent);

  void setForceLowerCase(bool on);

  // Enter (character 13) gives the focus to `next`; other keys are typed as usual.
  void setEnterTarget(QWidget* next);
  // Enter runs `action` instead (the matrix screen runs a leave handler).
  void setEnterAction(std::function<void()> action);
  // Runs when the keyboard focus leaves the field.
  void setLeaveHandler(std::function<void()> handler);

  void setBackground(const QColor& colour);
  // Right-justified number texts line up only in a fixed-pitch font.
  void setFixedPitch();
  QColor background() const;

  // The text as the engine reads it, and writing an engine text. A written
  // text shows its beginning, so a value wider than the field keeps its sign
  // in view.
  std::string engineText() const;
  void setEngineText(const std::string& text);

  // Whether the whole text shows at the field's width. A text that does not
  // fit is the field's tooltip, so it can be read in full.
  bool textFits() const;
  // Where the text is drawn, within the field.
  QRect textArea() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void UpdateFullTextTip();

  bool forceLowerCase_ = false;
  std::function<void()> enterAction_;
  std::function<void()> leaveHandler_;
};

// Formula fields take at most this many characters.
inline constexpr int kFormulaMaxLength = 300;

// Makes `field` a formula field: lower case forced, at most 300 characters,
// and leaving it drops the blanks of a text that is not empty.
void SetUpFormulaField(EditField* field);

}  // namespace matematika
