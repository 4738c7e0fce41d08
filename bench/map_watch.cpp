// Starts a program and tells how long it took until its window was mapped, as the X server saw it.
//
//   map_watch RESULT-FILE WINDOW-NAME command [args...]
//
// Watches the root window for MapNotify before the program is started, so no map can slip by and
// no polling interval is added to the figure. A window counts when its _NET_WM_PID is the started
// process (so the command must exec the program itself, as `env` does) and its name is exactly
// WINDOW-NAME. Then writes "<pid> <milliseconds>" to RESULT-FILE ("<pid> -1" if the program ended
// or 30 s passed first), stays until the program ends and exits with its status. SIGTERM and
// SIGINT are passed on to the program; the program ends with the watcher.

#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

pid_t gChild = 0;

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// The property's bytes, or nothing when the window has none (or is already gone).
bool property(xcb_connection_t *c, xcb_window_t w, xcb_atom_t prop, xcb_atom_t type, std::string &out)
{
    xcb_get_property_reply_t *r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, type, 0, 1024), nullptr);
    if (!r)
        return false;
    const bool ok = r->type != XCB_ATOM_NONE;
    if (ok)
        out.assign(static_cast<const char *>(xcb_get_property_value(r)), size_t(xcb_get_property_value_length(r)));
    std::free(r);
    return ok;
}

void writeResult(const char *file, pid_t pid, double ms)
{
    const std::string tmp = std::string(file) + ".tmp";
    FILE *f = std::fopen(tmp.c_str(), "w");
    if (!f)
        return;
    std::fprintf(f, "%d %.1f\n", int(pid), ms);
    std::fclose(f);
    std::rename(tmp.c_str(), file); // the reader never sees half a line
}

int exitStatus(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: map_watch RESULT-FILE WINDOW-NAME command [args...]\n");
        return 2;
    }
    const char *resultFile = argv[1];
    const std::string wanted = argv[2];

    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "map_watch: cannot open the display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the selection is in force before the program starts.
    if (xcb_generic_error_t *e = xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask))) {
        std::fprintf(stderr, "map_watch: cannot watch the root window (X error %d)\n", int(e->error_code));
        return 2;
    }
    const xcb_atom_t pidAtom = atom(c, "_NET_WM_PID");
    const xcb_atom_t nameAtom = atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8Atom = atom(c, "UTF8_STRING");

    struct sigaction pass {};
    pass.sa_handler = [](int sig) {
        if (gChild > 0)
            kill(gChild, sig);
    };
    sigemptyset(&pass.sa_mask);
    sigaction(SIGTERM, &pass, nullptr);
    sigaction(SIGINT, &pass, nullptr);

    const double t0 = nowMs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("map_watch: fork");
        return 2;
    }
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execvp(argv[3], argv + 3);
        std::fprintf(stderr, "map_watch: cannot start %s: %s\n", argv[3], std::strerror(errno));
        _exit(127);
    }
    gChild = child;

    bool found = false;
    int status = 0;
    bool reaped = false;
    const double deadline = t0 + 30000;
    pollfd pfd{xcb_get_file_descriptor(c), POLLIN, 0};
    while (!found) {
        if (waitpid(child, &status, WNOHANG) == child) {
            reaped = true;
            break;
        }
        if (nowMs() > deadline || xcb_connection_has_error(c))
            break;
        xcb_generic_event_t *ev = xcb_poll_for_event(c);
        if (!ev) {
            poll(&pfd, 1, 50);
            continue;
        }
        if ((ev->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const double t1 = nowMs();
            const xcb_window_t w = reinterpret_cast<xcb_map_notify_event_t *>(ev)->window;
            std::string pid, name;
            if (property(c, w, pidAtom, XCB_ATOM_CARDINAL, pid) && pid.size() >= 4
                && *reinterpret_cast<const uint32_t *>(pid.data()) == uint32_t(child)
                && (property(c, w, nameAtom, utf8Atom, name) || property(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, name))
                && name == wanted) {
                writeResult(resultFile, child, t1 - t0);
                found = true;
            }
        }
        std::free(ev);
    }
    if (!found)
        writeResult(resultFile, child, -1);
    xcb_disconnect(c);

    while (!reaped) {
        if (waitpid(child, &status, 0) == child)
            reaped = true;
        else if (errno != EINTR)
            return 1;
    }
    return exitStatus(status);
}
