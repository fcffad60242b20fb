#pragma once
// Lettering that follows the window: the input and analysis windows grow
// their fonts with their size.

#include <functional>

class QMenuBar;
class QString;
class QWidget;

namespace veltrace {

// Windows of their own (message boxes, dialogs, drop-down menus) do not
// inherit the font of the window they belong to: `popup` takes the font of
// `owner`'s window, now and after every change of it. A later call for the
// same popup replaces the earlier owner.
void followWindowFont(QWidget* popup, QWidget* owner);

// The same for every drop-down menu of `bar`, also for one the bar makes
// later.
void followWindowFontInMenus(QMenuBar* bar, QWidget* owner);

// Runs `fit` now and after every change of `w`'s font: sizes that follow
// the lettering.
void refitOnFontChange(QWidget* w, std::function<void()> fit);

// `w` is at least as wide as `sample` in its font, whatever font it gets, so
// that a result written into it later does not move its neighbours.
void reserveTextWidth(QWidget* w, const QString& sample);

}  // namespace veltrace
