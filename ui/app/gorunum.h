#pragma once
// The look of the screens from the settings' colours, as one style sheet.
#include <QColor>
#include <QString>

namespace bx::settings {
class TProperties;
} // namespace bx::settings

namespace bx::ui {

// A Windows colour value (0x00BBGGRR) as a colour.
QColor windowsRengi(int bbggrr);

// The program's style sheet: window and text colours, toolbar and name-bar
// gradients, grid header text, alternating rows, selected row, focused editor.
QString gorunumStili(const settings::TProperties &p);

} // namespace bx::ui
