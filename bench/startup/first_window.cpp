// Starts a program on the X display and prints, on its first line, the
// milliseconds from the start until the program's first window is mapped and
// the program's resident memory in KiB a settling time later (VmRSS, then the
// peak VmHWM); then one line per window it mapped by then, in order, with the
// window's title. Ends the program afterwards.
// Usage: first_window SETTLE_MS PROGRAM [ARGUMENTS...]
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Returns the number after a line's label in /proc/<pid>/status, found by a prefix test: "VmRSS:
// 51200 kB" gives 51200, since strtol skips the spaces and stops at " kB". Gives -1 when the file
// cannot be read or has no such line, as when the process has already ended.
long StatusKiB(pid_t pid, const char* field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::strtol(line.c_str() + std::strlen(field), nullptr, 10);
  }
  return -1;
}

// Gives XCB_ATOM_NONE when the server sends no reply.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = r ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(r);
  return atom;
}

// The two atoms are interned once, on the first call, with that call's connection. At most 1024
// four-byte units are read. A window without a UTF-8 _NET_WM_NAME gives an empty title.
std::string Title(xcb_connection_t* c, xcb_window_t window) {
  static const xcb_atom_t name = Atom(c, "_NET_WM_NAME");
  static const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
  xcb_get_property_reply_t* r =
      xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, utf8, 0, 1024), nullptr);
  std::string title;
  if (r) title.assign(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
  std::free(r);
  return title;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: first_window SETTLE_MS PROGRAM [ARGUMENTS...]\n");
    return 2;
  }
  // A SETTLE_MS that is not a number gives 0, so the wait ends at the first map.
  const auto settle = std::chrono::milliseconds(std::atoi(argv[1]));
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "first_window: cannot connect to the X display\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // Listening on the root for its children's map events before the fork ensures no early map of
  // the program is missed. The checked request waits until the server has applied it.
  xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));

  // Taken before fork, so the time includes starting the process.
  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[2], argv + 2);
    // Reached only if exec fails; the parent then sees the child end without a window.
    std::_Exit(127);
  }

  std::vector<xcb_window_t> mapped;
  Clock::time_point first{};
  const Clock::time_point giveUp = start + std::chrono::seconds(30);
  while (true) {
    const Clock::time_point now = Clock::now();
    // Until the first map the limit is 30 s from the start; after it, the settling time. With
    // SETTLE_MS 500 and a first map at 800 ms, the loop runs to 1300 ms.
    const Clock::time_point until = mapped.empty() ? giveUp : first + settle;
    if (now >= until) break;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    // The added millisecond keeps the truncated wait from ending just before the deadline.
    poll(&fd, 1, static_cast<int>(Milliseconds(until - now)) + 1);
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
      // The mask drops the bit that marks events sent by another client.
      if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
        const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
        // Override-redirect windows such as menus and tooltips are not counted.
        if (!map->override_redirect) {
          if (mapped.empty()) first = Clock::now();
          mapped.push_back(map->window);
        }
      }
      std::free(event);
    }
    if (mapped.empty() && waitpid(pid, nullptr, WNOHANG) == pid) {
      std::fprintf(stderr, "first_window: %s ended without a window\n", argv[2]);
      return 1;
    }
  }
  if (mapped.empty()) {
    std::fprintf(stderr, "first_window: no window within 30 seconds\n");
    // The program is killed outright after the time limit.
    kill(pid, SIGKILL);
    return 1;
  }
  // Memory is read while the program still runs, after it has settled.
  std::printf("%.1f %ld %ld\n", Milliseconds(first - start), StatusKiB(pid, "VmRSS:"),
              StatusKiB(pid, "VmHWM:"));
  for (xcb_window_t window : mapped) std::printf("window \"%s\"\n", Title(c, window).c_str());
  // Asks the program to end, then reaps it.
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  xcb_disconnect(c);
  return 0;
}
