#include "Shared1/mfc/controls/KeyState.h"

#include "Shared1/logging/LogMessage.h"
#include "shared/general/gnEscapePressed.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <xcb/xcb.h>

#include <cstdlib>

namespace zyl {

KeyState &KeyState::Instance() {
    static KeyState *state = [] {
        auto *created = new KeyState;
        if (QCoreApplication::instance()) {
            created->setParent(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(created);
        }
        return created;
    }();
    return *state;
}

bool KeyState::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        m_held.insert(static_cast<QKeyEvent *>(event)->key());
        break;
    case QEvent::KeyRelease:
        if (!static_cast<QKeyEvent *>(event)->isAutoRepeat())
            m_held.erase(static_cast<QKeyEvent *>(event)->key());
        break;
    case QEvent::ApplicationDeactivate:
        m_held.clear();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zyl

int QtKeyOfVirtualKey(int virtualKey) {
    if (virtualKey >= 112 && virtualKey <= 135)
        return Qt::Key_F1 + (virtualKey - 112);
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return virtualKey;
    switch (virtualKey) {
    case 16:
        return Qt::Key_Shift;
    case 17:
        return Qt::Key_Control;
    case 18:
        return Qt::Key_Alt;
    case 27:
        return Qt::Key_Escape;
    case 32:
        return Qt::Key_Space;
    case 37:
        return Qt::Key_Left;
    case 38:
        return Qt::Key_Up;
    case 39:
        return Qt::Key_Right;
    case 40:
        return Qt::Key_Down;
    case 46:
        return Qt::Key_Delete;
    default:
        return 0;
    }
}

namespace {

// The X keyboard state: whether the key with the keysym is down. False when
// there is no X connection to ask.
bool KeyStateFromXServer(unsigned keysym, bool &down) {
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    static int keycode = [connection, keysym] {
        const xcb_setup_t *setup = xcb_get_setup(connection);
        const int first = setup->min_keycode;
        const int count = setup->max_keycode - first + 1;
        auto cookie = xcb_get_keyboard_mapping(connection, static_cast<xcb_keycode_t>(first),
                                               static_cast<std::uint8_t>(count));
        xcb_get_keyboard_mapping_reply_t *reply =
            xcb_get_keyboard_mapping_reply(connection, cookie, nullptr);
        int found = 0;
        if (reply) {
            const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(reply);
            const int perCode = reply->keysyms_per_keycode;
            for (int code = 0; code < count && !found; ++code)
                for (int column = 0; column < perCode; ++column)
                    if (symbols[code * perCode + column] == keysym) {
                        found = first + code;
                        break;
                    }
            std::free(reply);
        }
        return found;
    }();
    if (keycode == 0)
        return false;
    xcb_query_keymap_reply_t *keymap =
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr);
    if (!keymap)
        return false;
    down = (keymap->keys[keycode / 8] >> (keycode % 8)) & 1;
    std::free(keymap);
    return true;
}

} // namespace

short GetKeyState(int virtualKey) {
    const int key = QtKeyOfVirtualKey(virtualKey);
    if (key == 0)
        return 0;
    return zyl::KeyState::Instance().IsDown(key) ? static_cast<short>(0x8000) : 0;
}

int IsEscapePressed() {
    constexpr unsigned kEscapeKeysym = 0xff1b;
    bool down = false;
    if (!KeyStateFromXServer(kEscapeKeysym, down))
        down = zyl::KeyState::Instance().IsDown(Qt::Key_Escape);
    return down ? -1 : 0;
}

void InstallKeyStateHooks() {
    zyl::KeyState::Instance();
    gnEscapeKeyHook = [] { return IsEscapePressed() != 0; };
    zyl::logging::AltKeyDownHook() = [] { return zyl::KeyState::Instance().IsDown(Qt::Key_Alt); };
}
