#pragma once
// The tab widget of a main-window page, shared by the subsystems that add tabs to it.
#include "ui/common/anapencere.h"

class QTabWidget;

namespace bx::ui {

// The page's tab widget, made (and the page with it) when the page has none yet.
QTabWidget *sayfaSekmeleri(AnaPencere &ana, AnaSayfa s);

} // namespace bx::ui
