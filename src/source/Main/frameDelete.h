#pragma once

class FrameDeleteServices;

// Edit > Delete All: empties the current module after asking, when the
// confirm-deletions setting is on. Cancel deletes nothing.
void frameDeleteAll();
void frameDeleteAll(FrameDeleteServices &services);

// Edit > Delete and the delete tools: deletes what is selected, deciding by
// the kind of object selected, after asking when the setting is on.
void frameDeleteSelection();
void frameDeleteSelection(FrameDeleteServices &services);
