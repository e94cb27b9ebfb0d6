#pragma once
// The connection to the X server, opened once for every window and measurement.

void OpenDisplay();
