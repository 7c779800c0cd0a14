#pragma once

// Whether the program looks for a newer release at start-up; on until the
// user turns it off. Kept for the run until the preferences are stored.
bool prefGetCheckForUpdates();
void prefSetCheckForUpdates(bool check);
