/*
 * Reads and toggles Caps Lock and Num Lock through Xlib: the state comes from XKB indicators, and
 * a press is faked with XTest. Each call looks up Qt's X11 display. Outside the xcb platform there
 * is none, so isOn reports off and pressAndRelease does nothing.
 */
#include "keyboard_locks.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace vrax {

namespace {
Display* x11Display()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

unsigned int indicatorMask(LockKey key) { return key == LockKey::CapsLock ? 0x01u : 0x02u; }
KeySym keySym(LockKey key) { return key == LockKey::CapsLock ? XK_Caps_Lock : XK_Num_Lock; }
} // namespace

bool SystemKeyboardLocks::isOn(LockKey key) const
{
    Display* display = x11Display();
    if (!display)
        return false;
    unsigned int state = 0;
    if (XkbGetIndicatorState(display, XkbUseCoreKbd, &state) != Success)
        return false;
    return (state & indicatorMask(key)) != 0;
}

void SystemKeyboardLocks::pressAndRelease(LockKey key)
{
    Display* display = x11Display();
    if (!display)
        return;
    const KeyCode code = XKeysymToKeycode(display, keySym(key));
    // A keyboard map without the key's keysym gives code 0, and nothing is sent.
    if (code == 0)
        return;
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    // The flush sends the fake events to the server now, rather than with the next request.
    XFlush(display);
}

void SetLock(KeyboardLocks& locks, LockKey key, bool wanted)
{
    // Comparing with the current state first means a repeated call with the same wish presses
    // nothing.
    if (locks.isOn(key) != wanted)
        locks.pressAndRelease(key);
}

} // namespace vrax
