#pragma once

#include <QColor>
#include <QtGlobal>

// Colours are written &HBBGGRR (blue, green, red bytes); values from
// &H80000000 up name system colours, taken from the application's palette.
inline constexpr quint32 kColorScrollBar = 0x80000000;     // scroll bar grey
inline constexpr quint32 kColorMenu = 0x80000004;          // menu background
inline constexpr quint32 kColorWindow = 0x80000005;        // window background
inline constexpr quint32 kColorWindowText = 0x80000008;    // window text
inline constexpr quint32 kColorAppWorkspace = 0x8000000C;  // background of a window's work area
inline constexpr quint32 kColorHighlight = 0x8000000D;     // selection background
inline constexpr quint32 kColor3DFace = 0x8000000F;        // face of buttons and read-only boxes
inline constexpr quint32 kColorGrayText = 0x80000011;      // text of a disabled control
inline constexpr quint32 kColor3DLight = 0x80000016;       // light edge of 3-D elements

inline constexpr quint32 kColorInputError = 0x0000FF;    // red: a box that failed its check
inline constexpr quint32 kColorInputChanged = 0x80C0FF;  // light orange: a box changed by a save

// The colour of an &HBBGGRR value or of one of the system colours above; an
// invalid colour for any other system colour.
QColor Ole_Color(quint32 value);

class QWidget;

// The background colour of a label or frame, filled, and its text colour.
void Label_Back_Color_Set(QWidget* widget, quint32 color);
void Label_Fore_Color_Set(QWidget* widget, quint32 color);
