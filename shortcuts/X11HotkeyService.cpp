/*
 * Translates hotkey bindings into X key grabs and the key events they deliver back into hotkey
 * ids. Create ties the object to Qt's connection and event stream; Register then resolves a
 * virtual key to a keysym, and that to key codes, and records each grab in m_grabs. That map is
 * the state the rest depends on: nativeEventFilter finds the id of a press in it, and Unregister
 * releases what it lists. Lock keys are left out of the recorded modifiers and added back wherever
 * the server is asked to grab or ungrab.
 */
#include "shortcuts/X11HotkeyService.h"

#include <cstdlib>

#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include "shortcuts/core/VirtualKeys.h"

namespace echoloop::shortcuts {

namespace {

constexpr uint32_t kNumLockKeySym = 0xFF7F;
constexpr uint16_t kDefaultNumLockMask = XCB_MOD_MASK_2; // where nearly every layout puts it
// The modifiers a hotkey is told apart by; the lock keys and the rest are ignored.
constexpr uint16_t kSignificant = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

// The result never contains Mod4, yet kSignificant keeps that bit of an event, so a press with
// Mod4 held matches no binding.
uint16_t XModifiers(uint32_t hotModifiers) {
    uint16_t mask = 0;
    if (hotModifiers & kHotAlt) {
        mask |= XCB_MOD_MASK_1;
    }
    if (hotModifiers & kHotControl) {
        mask |= XCB_MOD_MASK_CONTROL;
    }
    if (hotModifiers & kHotShift) {
        mask |= XCB_MOD_MASK_SHIFT;
    }
    return mask;
}

} // namespace

std::unique_ptr<X11HotkeyService> X11HotkeyService::Create() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        return nullptr;
    }
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_screen_iterator_t screen = xcb_setup_roots_iterator(setup);
    // With no screen left in the iterator, its data must not be read for the root window.
    if (!screen.rem) {
        return nullptr;
    }
    std::unique_ptr<X11HotkeyService> service(new X11HotkeyService(connection, screen.data->root));
    qApp->installNativeEventFilter(service.get());
    return service;
}

X11HotkeyService::X11HotkeyService(xcb_connection_t* connection, uint32_t root)
    : m_connection(connection), m_root(root) {}

// The filter goes first, so no event reaches the object while its grabs are being released. Each
// Unregister erases the entry it is given, which is what ends the loop.
X11HotkeyService::~X11HotkeyService() {
    if (qApp) {
        qApp->removeNativeEventFilter(this);
    }
    while (!m_grabs.empty()) {
        Unregister(m_grabs.begin()->first);
    }
}

// Finds which modifier row holds a Num Lock key code. The mapping is a flat array of eight rows
// with perModifier codes each, and the row number is the bit number: a match in row 4 gives 1 << 4
// = 0x10, which is Mod2. If a lookup fails or nothing matches, the default mask is used.
uint16_t X11HotkeyService::NumLockMask() const {
    uint16_t mask = 0;
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(m_connection);
    xcb_keycode_t* numLock = symbols ? xcb_key_symbols_get_keycode(symbols, kNumLockKeySym) : nullptr;
    xcb_get_modifier_mapping_reply_t* mapping =
        xcb_get_modifier_mapping_reply(m_connection, xcb_get_modifier_mapping(m_connection), nullptr);
    if (numLock && mapping) {
        const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(mapping);
        const int perModifier = mapping->keycodes_per_modifier;
        for (int modifier = 0; modifier < 8 && !mask; ++modifier) {
            for (int k = 0; k < perModifier && !mask; ++k) {
                for (const xcb_keycode_t* n = numLock; *n != XCB_NO_SYMBOL; ++n) {
                    if (codes[modifier * perModifier + k] == *n) {
                        mask = static_cast<uint16_t>(1u << modifier);
                    }
                }
            }
        }
    }
    std::free(mapping);
    std::free(numLock);
    if (symbols) {
        xcb_key_symbols_free(symbols);
    }
    return mask ? mask : kDefaultNumLockMask;
}

// Releasing the id first makes a second call replace the binding, and leaves the id without grabs
// when the new key cannot be resolved.
void X11HotkeyService::Register(int id, const HotKeyBinding& binding) {
    Unregister(id);
    // The range check comes before the cast: 0x10041 would otherwise shrink to 0x41 and grab a
    // different key.
    const uint32_t keysym =
        binding.vk > 0xFFFF ? 0 : X11KeySymForVirtualKey(static_cast<uint16_t>(binding.vk));
    if (keysym == 0) {
        return; // no key, or one this keyboard cannot type: it never fires
    }
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(m_connection);
    if (!symbols) {
        return;
    }
    xcb_keycode_t* keycodes = xcb_key_symbols_get_keycode(symbols, keysym);
    const uint16_t modifiers = XModifiers(binding.modifiers);
    const uint16_t numLock = NumLockMask();
    // A grab matches only the exact modifier state, so each lock state needs its own.
    const uint16_t lockVariants[] = {0, XCB_MOD_MASK_LOCK, numLock,
                                     static_cast<uint16_t>(XCB_MOD_MASK_LOCK | numLock)};
    std::vector<Grab>& grabs = m_grabs[id];
    for (const xcb_keycode_t* code = keycodes; code && *code != XCB_NO_SYMBOL; ++code) {
        for (uint16_t locks : lockVariants) {
            const xcb_void_cookie_t cookie = xcb_grab_key_checked(
                m_connection, 1, m_root, modifiers | locks, *code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
            // A combination another program holds is refused; it then simply does not act here.
            std::free(xcb_request_check(m_connection, cookie));
        }
        // One record stands for all four lock variants.
        grabs.push_back({*code, modifiers});
    }
    std::free(keycodes);
    xcb_key_symbols_free(symbols);
    xcb_flush(m_connection);
}

void X11HotkeyService::Unregister(int id) {
    const auto found = m_grabs.find(id);
    if (found == m_grabs.end()) {
        return;
    }
    // The grabs are copied and the entry erased before the scan below, otherwise the id would find
    // its own grabs and take them for shared ones.
    const std::vector<Grab> grabs = found->second;
    m_grabs.erase(found);
    const uint16_t numLock = NumLockMask();
    const uint16_t lockVariants[] = {0, XCB_MOD_MASK_LOCK, numLock,
                                     static_cast<uint16_t>(XCB_MOD_MASK_LOCK | numLock)};
    for (const Grab& grab : grabs) {
        // Another id may hold the same combination: it keeps its grab.
        bool shared = false;
        for (const auto& [other, otherGrabs] : m_grabs) {
            for (const Grab& g : otherGrabs) {
                shared = shared || (g.keycode == grab.keycode && g.modifiers == grab.modifiers);
            }
        }
        if (shared) {
            continue;
        }
        for (uint16_t locks : lockVariants) {
            xcb_ungrab_key(m_connection, grab.keycode, m_root, grab.modifiers | locks);
        }
    }
    xcb_flush(m_connection);
}

bool X11HotkeyService::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client, so it is masked off before the type is
    // compared.
    const uint8_t type = event->response_type & 0x7F;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) {
        return false;
    }
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    // Grabbed keys are reported on the root window; key events for other windows are left to Qt.
    if (key->event != m_root) {
        return false;
    }
    // Ctrl with Num Lock on Mod2 arrives as 0x14 and becomes 0x04, the form the records have.
    const uint16_t modifiers = key->state & kSignificant;
    int hit = -1;
    for (const auto& [id, grabs] : m_grabs) {
        for (const Grab& grab : grabs) {
            // The map is ordered, so the lowest id wins a shared combination. Ids must not be
            // negative, as -1 means no match.
            if (hit < 0 && grab.keycode == key->detail && grab.modifiers == modifiers) {
                hit = id;
            }
        }
    }
    if (hit < 0) {
        return false;
    }
    // The command may change the grabs, and with them this object's maps: nothing is read after.
    if (type == XCB_KEY_PRESS && m_activated) {
        // The copy stays alive even if the command replaces m_activated while it runs.
        const std::function<void(int)> activated = m_activated;
        activated(hit);
    }
    // Releases are consumed too, though only presses run a command.
    return true;
}

} // namespace echoloop::shortcuts
