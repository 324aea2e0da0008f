// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and measures from outside how long it takes until its window is on screen in
// full: it follows the X server's damage reports for every new top-level window and stops the
// clock when the damage of the window with the given title covers that window's whole area.
// Then it reads the CPU time the program has used so far and its peak resident set size, and
// kills it.
//
//   watcher TITLE PROGRAM [ARGUMENT...]
//
// prints "MILLISECONDS CPU_MILLISECONDS PEAK_RSS_KIB" on success and exits 1 if the program
// ends, or has not painted its window within 30 seconds. The CPU time is less disturbed than the
// time on the clock when other work shares the machine.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

using Uhr = std::chrono::steady_clock;

struct Fenster {
    Damage damage;
    Region bemalt;
    int breite;
    int hoehe;
    bool gesucht;
};

// Windows can vanish between their creation report and our requests about them; such errors
// only mean that the window was not the one we wait for.
int ignoriereFehler(Display *, XErrorEvent *) { return 0; }

std::string titel(Display *dpy, Window w)
{
    static const Atom netWmName = XInternAtom(dpy, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom typ;
    int format;
    unsigned long anzahl;
    unsigned long rest;
    unsigned char *daten = nullptr;
    std::string name;
    if (XGetWindowProperty(dpy, w, netWmName, 0, 1024, False, utf8, &typ, &format, &anzahl, &rest,
                           &daten) == Success &&
        daten) {
        name.assign(reinterpret_cast<char *>(daten), anzahl);
        XFree(daten);
    }
    if (name.empty()) {
        char *alt = nullptr;
        if (XFetchName(dpy, w, &alt) && alt) {
            name = alt;
            XFree(alt);
        }
    }
    return name;
}

long peakRssKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string zeile;
    while (std::getline(status, zeile))
        if (zeile.rfind("VmHWM:", 0) == 0)
            return std::stol(zeile.substr(6));
    return -1;
}

// CPU time of all of the program's threads, in milliseconds.
double cpuMs(pid_t pid)
{
    double ns = 0;
    for (const auto &faden :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
        double laufzeit = 0;
        std::ifstream(faden.path() / "schedstat") >> laufzeit;
        ns += laufzeit;
    }
    return ns / 1e6;
}

bool ganzBemalt(const Fenster &f)
{
    return f.gesucht && f.breite > 0 && f.hoehe > 0 &&
           XRectInRegion(f.bemalt, 0, 0, f.breite, f.hoehe) == RectangleIn;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const std::string gesuchterTitel = argv[1];

    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "watcher: cannot open the display\n");
        return 2;
    }
    int damageEreignis;
    int damageFehler;
    if (!XDamageQueryExtension(dpy, &damageEreignis, &damageFehler)) {
        std::fprintf(stderr, "watcher: the X server has no DAMAGE extension\n");
        return 2;
    }
    XSetErrorHandler(ignoriereFehler);
    const Window wurzel = DefaultRootWindow(dpy);
    XSelectInput(dpy, wurzel, SubstructureNotifyMask);
    XSync(dpy, False);
    fcntl(ConnectionNumber(dpy), F_SETFD, FD_CLOEXEC);

    const auto start = Uhr::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        std::perror("watcher: exec");
        _exit(127);
    }

    std::map<Window, Fenster> fenster;
    const auto ende = start + std::chrono::seconds(30);
    pollfd verbindung{ConnectionNumber(dpy), POLLIN, 0};
    while (Uhr::now() < ende) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "watcher: %s ended before its window was painted\n", argv[2]);
            return 1;
        }
        if (!XPending(dpy)) {
            poll(&verbindung, 1, 50);
            continue;
        }
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type == CreateNotify && e.xcreatewindow.parent == wurzel) {
            const Window w = e.xcreatewindow.window;
            XSelectInput(dpy, w, StructureNotifyMask | PropertyChangeMask);
            Fenster neu{XDamageCreate(dpy, w, XDamageReportRawRectangles), XCreateRegion(),
                        e.xcreatewindow.width, e.xcreatewindow.height, false};
            neu.gesucht = titel(dpy, w) == gesuchterTitel;
            fenster.insert_or_assign(w, neu);
        } else if (e.type == PropertyNotify) {
            if (auto f = fenster.find(e.xproperty.window); f != fenster.end())
                f->second.gesucht = titel(dpy, f->first) == gesuchterTitel;
        } else if (e.type == ConfigureNotify) {
            if (auto f = fenster.find(e.xconfigure.window); f != fenster.end()) {
                f->second.breite = e.xconfigure.width;
                f->second.hoehe = e.xconfigure.height;
            }
        } else if (e.type == DestroyNotify) {
            if (auto f = fenster.find(e.xdestroywindow.window); f != fenster.end()) {
                XDestroyRegion(f->second.bemalt);
                fenster.erase(f);
            }
        } else if (e.type == damageEreignis + XDamageNotify) {
            const auto &d = reinterpret_cast<const XDamageNotifyEvent &>(e);
            auto f = fenster.find(d.drawable);
            if (f == fenster.end())
                continue;
            XRectangle r = d.area;
            XUnionRectWithRegion(&r, f->second.bemalt, f->second.bemalt);
            if (!ganzBemalt(f->second))
                continue;
            const std::chrono::duration<double, std::milli> bis = Uhr::now() - start;
            const double cpu = cpuMs(pid);
            const long rss = peakRssKib(pid);
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            std::printf("%.1f %.1f %ld\n", bis.count(), cpu, rss);
            return 0;
        }
    }
    std::fprintf(stderr, "watcher: no window \"%s\" fully painted within 30 s\n",
                 gesuchterTitel.c_str());
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return 1;
}
