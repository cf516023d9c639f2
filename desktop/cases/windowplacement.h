#pragma once
// Windows are laid out by their outer geometry, which their forms give as the
// "outerGeometry" property: a 4-pixel frame, a 19-pixel caption and, where
// there is one, a 19-pixel menu line around the client area.

class QRect;
class QWidget;

// Moves the window's frame to the outer rectangle's corner and sizes its
// client area so that frame, caption and menu line make up the outer size;
// menuHeight is the height the window's own menu bar takes inside its client
// area (0 for none).
void placeWindow(QWidget *window, const QRect &outer, int menuHeight);
