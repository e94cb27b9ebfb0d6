/*
 * Maps a start-up number to a window state by a stateless switch that falls back to normal.
 */
#include "show_command.h"

TWindowState WindowStateForShowCommand(int showCommand) {
    switch (showCommand) {
        case 3:
            return TWindowState::wsMaximized;
        case 7:
            return TWindowState::wsMinimized;
        default:
            return TWindowState::wsNormal;
    }
}
