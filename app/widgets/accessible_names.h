#pragma once

#include <QString>

// What a screen reader says for the controls of a screen. Each control is
// named once, after the screen is built, from the label the pupil reads
// beside it: the screen's report already pairs every input and result with
// its label, so the screens do not name their controls one by one. A control
// the report does not name takes the label left of it (or above it); a name
// a screen set itself is kept.
namespace matematika {

class Form;

// Names every focusable control of `form` that has no name yet, uniquely
// within the form, and says of every read-only field that it is one.
void NameControls(Form& form);

// A label as it is spoken: single blanks, without the closing "=" or ":",
// and a label written in capitals only in ordinary case ("MATRIK  1" ->
// "Matrik 1").
QString SpokenLabel(const QString& shown);

// The description of a read-only field.
inline constexpr const char* kReadOnlyDescription = "hanya dibaca";

}  // namespace matematika
