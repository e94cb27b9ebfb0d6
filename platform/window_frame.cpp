/*
 * Derives the frame's flags in order, the later ones building on the earlier.
 */
#include "window_frame.h"

WindowFrame WindowFrameOf(TFormBorderStyle style, const TBorderIcons& icons) {
    using enum TFormBorderStyle;
    WindowFrame frame;
    frame.border = style != bsNone;
    frame.sizeable = style == bsSizeable || style == bsSizeToolWin;
    frame.dialog = style == bsDialog;
    frame.toolWindow = style == bsToolWindow || style == bsSizeToolWin;
    frame.systemMenu = frame.border && icons.systemMenu;
    // A bsDialog form gets neither box even with both icons set, so maximizeGreyed comes out true.
    const bool boxes = frame.border && !frame.dialog;
    frame.minimizeBox = boxes && icons.minimize;
    frame.maximizeBox = boxes && icons.maximize;
    frame.maximizeGreyed = !frame.maximizeBox;
    frame.sizeGreyed = !frame.sizeable;
    return frame;
}
