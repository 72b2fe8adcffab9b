// The desktop's own mode, shared by every copy of the game on one X display, so that each copy
// gives back the mode the desktop had before any copy switched it.
#include "shell/sdl/x11_desktop_mode_record.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "shell/sdl/error_report.h"

namespace {

// Fault mended: see docs/behaviour.md, "Two copies give the desktop back without a runtime
// directory".
// The record is a property of the screen's root window: one per display and screen however
// DISPLAY spells them, readable by every copy that can reach the display, gone with the server.
// It holds the RandR id of the desktop's mode, then the member window of each copy that holds it.
constexpr const char* RecordName = "_QUENVEL2_DESKTOP_MODE";
// Each copy that holds the record keeps an unmapped window of its own connection with this
// property: the server destroys it when the copy ends, even killed outright, so an entry whose
// window is gone, or is another client's, is a copy that no longer holds the record.
constexpr const char* MemberName = "_QUENVEL2_DESKTOP_MODE_MEMBER";
constexpr long RecordHeader = 1;
constexpr long LargestMemberCount = 64;

struct HeldRecord {
    Display* display = nullptr;
    Atom record = None;
    Atom member = None;
    Window window = 0;
    XID desktop = 0;
};

HeldRecord held;

struct Record {
    XID desktop = 0;
    std::vector<Window> members;
};

enum RecordState { RecordNone, RecordRead, RecordForeign };

RecordState ReadRecord(const HeldRecord& copy, Record* record) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(copy.display, DefaultRootWindow(copy.display),
                                          copy.record, 0, RecordHeader + LargestMemberCount, False,
                                          AnyPropertyType, &type, &format, &count, &after, &data);
    if (status != Success) {
        return RecordForeign;
    }
    RecordState state = RecordForeign;
    if (type == None) {
        state = RecordNone;
    } else if (type == XA_CARDINAL && format == 32 && after == 0 &&
               count >= static_cast<unsigned long>(RecordHeader)) {
        // Xlib hands a property of 32-bit items over as an array of long.
        const long* values = reinterpret_cast<const long*>(data);
        if (values[0] != 0) {
            record->desktop = static_cast<XID>(values[0]);
            record->members.assign(values + RecordHeader, values + count);
            state = RecordRead;
        }
    }
    if (data != nullptr) {
        XFree(data);
    }
    return state;
}

// A window gone, or one that carries no member property, is no live copy's.
bool IsLiveMember(const HeldRecord& copy, Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(copy.display, window, copy.member, 0, 1, False,
                                          XA_CARDINAL, &type, &format, &count, &after, &data);
    if (data != nullptr) {
        XFree(data);
    }
    return !TakeRefusal(copy.display) && status == Success && type == XA_CARDINAL;
}

// The other copies that still hold the record, each once.
std::vector<Window> LiveOthers(const HeldRecord& copy, const std::vector<Window>& members) {
    std::vector<Window> live;
    for (const Window window : members) {
        if (window != 0 && window != copy.window &&
            std::find(live.begin(), live.end(), window) == live.end() &&
            IsLiveMember(copy, window)) {
            live.push_back(window);
        }
    }
    return live;
}

// The record with its members, or none once no copy holds it.
void WriteRecord(const HeldRecord& copy, const Record& record) {
    const Window root = DefaultRootWindow(copy.display);
    if (record.members.empty()) {
        XDeleteProperty(copy.display, root, copy.record);
        return;
    }
    std::vector<long> values = {static_cast<long>(record.desktop)};
    values.insert(values.end(), record.members.begin(), record.members.end());
    XChangeProperty(copy.display, root, copy.record, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values.data()),
                    static_cast<int>(values.size()));
}

// The copy's own connection, with its member window, which lasts while the copy holds the record.
bool OpenMembership(HeldRecord* copy) {
    copy->display = XOpenDisplay(nullptr);
    if (copy->display == nullptr) {
        ReportFailedStep("opening the display for the record of the desktop's mode",
                         "the display cannot be reached");
        return false;
    }
    copy->record = XInternAtom(copy->display, RecordName, False);
    copy->member = XInternAtom(copy->display, MemberName, False);
    XSetWindowAttributes attributes{};
    copy->window = XCreateWindow(copy->display, DefaultRootWindow(copy->display), 0, 0, 1, 1, 0, 0,
                                 InputOnly, CopyFromParent, 0, &attributes);
    const long process = getpid();
    XChangeProperty(copy->display, copy->window, copy->member, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&process), 1);
    return true;
}

}  // namespace

bool JoinDesktopModeRecord(ScreenSize gameMode) {
    HeldRecord copy;
    if (!OpenMembership(&copy)) {
        return false;
    }
    WatchRefusals(copy.display);
    // The grab keeps every other client, each other copy among them, from reading or changing
    // the record between this copy's reading and writing it.
    XGrabServer(copy.display);
    Record record;
    const RecordState state = ReadRecord(copy, &record);
    if (state == RecordForeign) {
        ReportFailedStep("reading the record of the desktop's mode",
                         "the root window's _QUENVEL2_DESKTOP_MODE is not the game's record; the "
                         "display's mode is recorded afresh");
    }
    ScreenMode current{};
    const bool read = ReadScreenMode(copy.display, &current);
    if (read) {
        // A record left by a copy that was killed outright is trusted only where that copy could
        // have left the display: in the game's mode, with the recorded mode still offered.
        const bool trusted = state == RecordRead && current.width == gameMode.width &&
                             current.height == gameMode.height &&
                             ScreenHasMode(copy.display, record.desktop);
        if (!trusted) {
            record.desktop = current.id;
        }
        record.members =
            state == RecordRead ? LiveOthers(copy, record.members) : std::vector<Window>{};
        record.members.push_back(copy.window);
        WriteRecord(copy, record);
    }
    XUngrabServer(copy.display);
    const bool refused = TakeRefusal(copy.display);
    EndRefusalWatch();
    if (!read || refused) {
        XCloseDisplay(copy.display);
        return false;
    }
    copy.desktop = record.desktop;
    held = copy;
    return true;
}

void LeaveDesktopModeRecord() {
    if (held.display == nullptr) {
        return;
    }
    WatchRefusals(held.display);
    XGrabServer(held.display);
    ScreenMode current{};
    if (ReadScreenMode(held.display, &current) && current.id != held.desktop) {
        SetScreenMode(held.display, held.desktop);
    }
    // A record that another client has removed or replaced is left as it is.
    Record record;
    if (ReadRecord(held, &record) == RecordRead) {
        record.members = LiveOthers(held, record.members);
        WriteRecord(held, record);
    }
    XUngrabServer(held.display);
    TakeRefusal(held.display);
    EndRefusalWatch();
    // Closing the connection destroys the member window.
    XCloseDisplay(held.display);
    held = HeldRecord{};
}
