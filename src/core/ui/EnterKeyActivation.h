#pragma once

class QQuickWindow;

namespace qelora {

// Qt Quick's buttons answer the space bar only. In this application Enter
// (Return or the keypad's Enter) uses the focused button too, as the
// desktop's own buttons do: the key reaches the button as a space bar.
// Fields, drop-downs and items with their own key handling are left alone.
// The filter is a child of the window.
void activateButtonsWithEnter(QQuickWindow *window);

} // namespace qelora
