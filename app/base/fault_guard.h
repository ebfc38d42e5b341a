#pragma once

#include <QGuiApplication>
#include <functional>
#include <stdexcept>
#include <string>

// Every button handler and every leave handler runs inside RunGuarded: an
// arithmetic fault (or another platform error) that the handler does not catch
// ends it there and shows the general error box, with its text and a full stop,
// under the application's title. What the handler wrote before stays.
namespace matematika {

// A platform error other than an arithmetic fault, for example a text that is
// not a whole number. Its text is shown in the general error box.
class GeneralError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

void RunGuarded(const std::function<void()>& handler);

// Shows the busy cursor while a long computation runs.
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace matematika
