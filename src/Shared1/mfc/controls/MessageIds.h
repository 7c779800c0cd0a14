#pragma once

// The framework's message numbers. Synchronous messages became direct calls
// inside the classes that handle them; the numbers stay as their names.
namespace zyl::mfc {

constexpr int WM_USER = 1024;
// Notification code of a framework control's mouse-over report.
constexpr int NOTIFY_MOUSE_OVER = 1056;
// Embedded pages: register, validate, apply, cancel.
constexpr int MSG_REGISTER_PAGE = 1075;
constexpr int MSG_VALIDATE_PAGE = 1076;
constexpr int MSG_APPLY_PAGE = 1077;
constexpr int MSG_CANCEL_PAGE = 1078;
// Canvas control reports to its dialog: button double click, down and up
// for the left, middle and right buttons, mouse move, keys, draw request.
constexpr int MSG_CANVAS_LEFT_DOUBLE = 1037;
constexpr int MSG_CANVAS_LEFT_DOWN = 1038;
constexpr int MSG_CANVAS_LEFT_UP = 1039;
constexpr int MSG_CANVAS_MIDDLE_DOUBLE = 1040;
constexpr int MSG_CANVAS_MIDDLE_DOWN = 1041;
constexpr int MSG_CANVAS_MIDDLE_UP = 1042;
constexpr int MSG_CANVAS_RIGHT_DOUBLE = 1043;
constexpr int MSG_CANVAS_RIGHT_DOWN = 1044;
constexpr int MSG_CANVAS_RIGHT_UP = 1045;
constexpr int MSG_CANVAS_MOUSE_MOVE = 1046;
constexpr int MSG_CANVAS_KEY_DOWN = 1047;
constexpr int MSG_CANVAS_KEY_UP = 1048;
constexpr int MSG_CANVAS_CHAR = 1049;
constexpr int MSG_CANVAS_DRAW = 1057;
// Key flags of canvas mouse reports.
constexpr unsigned MK_LBUTTON = 0x1;
constexpr unsigned MK_RBUTTON = 0x2;
constexpr unsigned MK_SHIFT = 0x4;
constexpr unsigned MK_CONTROL = 0x8;
constexpr unsigned MK_MBUTTON = 0x10;
constexpr unsigned MK_ALT = 0x20;

// Buddy link and buddy value.
constexpr int MSG_SET_BUDDY = 1325;
constexpr int MSG_BUDDY_VALUE = 1326;
// Click of a reflect button to its owner.
constexpr int MSG_BUTTON_REFLECT = 1329;
// Redraw request to the graphics window (a posted, collapsing event).
constexpr int MSG_REDRAW = 1332;
// Status prompt to the main window.
constexpr int MSG_STATUS_PROMPT = 1324;

// Control ids every dialog knows.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int ID_HELP_BUTTON = 56565;
constexpr int ID_SIZE_GRIP = 13214;

// Message-box types: button sets and icons.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_YESNOCANCEL = 0x3;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_ICONHAND = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_TYPEMASK = 0xF;
constexpr unsigned MB_ICONMASK = 0xF0;

} // namespace zyl::mfc
