#pragma once

namespace vrax {

enum class LockKey { CapsLock, NumLock };

// Reads a keyboard toggle and synthesises one press and release of its key.
class KeyboardLocks {
public:
    virtual ~KeyboardLocks() = default;
    virtual bool isOn(LockKey key) const = 0;
    virtual void pressAndRelease(LockKey key) = 0;
};

// X11 (XKB state, XTest key press) when the session runs on X11; elsewhere nothing can be
// read or pressed and every call is a no-op.
class SystemKeyboardLocks final : public KeyboardLocks {
public:
    bool isOn(LockKey key) const override;
    void pressAndRelease(LockKey key) override;
};

// Presses the key once when its state differs from the wanted one.
void SetLock(KeyboardLocks& locks, LockKey key, bool wanted);
inline void SetCapsLock(KeyboardLocks& locks, bool wanted) { SetLock(locks, LockKey::CapsLock, wanted); }
inline void SetNumLock(KeyboardLocks& locks, bool wanted) { SetLock(locks, LockKey::NumLock, wanted); }

} // namespace vrax
