#pragma once

// Handles every event posted to this thread so far, those of low priority (a widget's update
// requests) included: a marker posted behind them all comes back. A test that checks that nothing
// happened waits for it, so that what was on its way has arrived. False when the marker did not
// come back within timeoutMs.
bool ProcessEventsUpToMarker(int timeoutMs = 10000);
