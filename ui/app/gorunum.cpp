/*
 * Turns the colour numbers held in the settings into one Qt style sheet string. Each number is
 * split into channels, written as a hex colour name or a two-stop gradient, and put into the rule
 * text. Nothing is applied or stored here, so a changed setting shows only after the text is built
 * again and set.
 */
#include "ui/app/gorunum.h"

#include "settings/properties.h"

namespace bx::ui {

QColor windowsRengi(int bbggrr)
{
    // Unsigned, so the shifts bring in no sign bits. Red is the lowest byte and the top byte is
    // ignored: 0x00FF8000 gives red 0, green 128, blue 255.
    const quint32 v = quint32(bbggrr);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

namespace {
QString r(int bbggrr) { return windowsRengi(bbggrr).name(); }
// x stays 0 while y runs from 0 to 1, so bas is the top edge and son the bottom, whatever the
// widget's size.
QString egim(int bas, int son)
{
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)").arg(r(bas), r(son));
}
} // namespace

QString gorunumStili(const settings::TProperties &p)
{
    // Object names tie the rules to the parts of the main window; everything
    // else takes the window colours.
    QString s;
    s += QStringLiteral("QMainWindow, QDialog { background-color: %1; color: %2; }\n").arg(r(p.FP_FormColor), r(p.FP_FormTextColor));
    // The QLabel rules with an object name further down are more specific and override this
    // colour.
    s += QStringLiteral("QLabel, QCheckBox, QRadioButton, QGroupBox { color: %1; }\n").arg(r(p.FP_FormTextColor));
    s += QStringLiteral("QFrame#anaAracCubugu { background: %1; }\n").arg(egim(p.FP_TopBarColorStart, p.FP_TopBarColorStop));
    s += QStringLiteral("QFrame#anaAracCubugu QToolButton { color: %1; background: %2; border: 1px solid %3;"
                        " border-radius: 3px; padding: 3px 8px; margin: 2px; }\n")
             .arg(r(p.FP_TopBarTextColor), egim(p.FP_TopBarButtonColorStart, p.FP_TopBarButtonColorStop), r(p.FP_TopBarButtonColorStop));
    // Swaps the two gradient ends to mark the current page's button; text colour and border still
    // come from the rule above.
    s += QStringLiteral("QFrame#anaAracCubugu QToolButton:checked { background: %1; }\n")
             .arg(egim(p.FP_TopBarButtonColorStop, p.FP_TopBarButtonColorStart));
    s += QStringLiteral("QLabel#musteriIsimCubugu { background: %1; color: %2; font-weight: bold; padding: 4px; }\n")
             .arg(egim(p.FP_NameBarColorStar, p.FP_NameBarColorStop), r(p.FP_NameBarTextColor));
    s += QStringLiteral("QHeaderView::section { color: %1; }\n").arg(r(p.FP_HeaderTextColor));
    // The alternate colour shows only in views that have alternating rows switched on.
    s += QStringLiteral("QAbstractItemView { background-color: %1; alternate-background-color: %2;"
                        " selection-background-color: %3; selection-color: %4; }\n")
             .arg(r(p.FP_GridFirstColor), r(p.FP_GridNextColor), r(p.FP_GridActiveColor), r(p.FP_GridActiveTextColor));
    s += QStringLiteral("QLineEdit:focus, QComboBox:focus, QSpinBox:focus, QDoubleSpinBox:focus, QDateEdit:focus"
                        " { background-color: %1; }\n")
             .arg(r(p.FP_ComponentsFocusColor));
    // The top margin leaves room for the group title above the border.
    s += QStringLiteral("QGroupBox#plasiyerKutusu { border: 1px solid %1; margin-top: 1.2em; }\n").arg(r(p.FP_GroupColor));
    s += QStringLiteral("QLabel#aktifSure { background-color: black; color: white; font-weight: bold; padding: 2px 6px; }\n");
    return s;
}

} // namespace bx::ui
