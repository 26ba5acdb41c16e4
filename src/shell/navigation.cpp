/*
 * Keeps the current main page and a stack of screens independently, and signals the view after
 * each actual change.
 */
#include "shell/navigation.h"

void Navigation::goTo(Page page)
{
    if (page == _page)
        return;
    _page = page;
    emit pageChanged();
}

void Navigation::push(Screen screen)
{
    pushWith(screen, {});
}

void Navigation::pushWith(Screen screen, const QVariantMap &properties)
{
    if (screen == NoScreen)
        return;
    // The stack changes before the signals go out, so slots already read the new depth and
    // currentScreen.
    _screens.append(screen);
    emit pushed(screen, properties);
    emit screensChanged();
}

void Navigation::back()
{
    if (_screens.isEmpty())
        return;
    _screens.removeLast();
    emit popped();
    emit screensChanged();
}

void Navigation::closeScreens()
{
    if (_screens.isEmpty())
        return;
    _screens.clear();
    emit cleared();
    emit screensChanged();
}

void Navigation::reset()
{
    closeScreens();
    goTo(Connect);
}
