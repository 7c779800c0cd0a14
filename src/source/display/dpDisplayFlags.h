#pragma once

#include <string_view>

// Display flags: code that changes data or display options sets a flag, and
// the next display-list rebuild rebuilds exactly the lists whose dirty marks
// the flag set. Flag 0 marks everything, 95 to 100 whole data kinds.

// Sets the marks the flag stands for to the value; numbers above 113 and
// numbers that stand for nothing are ignored.
void dpSetDisplayFlag(int flag, bool on);
// Whether the flag number itself was last set on (since the last clear):
// lets callers and tests see which requests were made.
bool dpGetDisplayFlag(int flag);
// Forgets the requests and clears every mark.
void dpClearDisplayFlags();

// The rebuild-all mark of flag 0.
bool dpIsRebuildAll();
// The dirty mark of a named display list; every list starts dirty.
bool dpIsListDirty(std::string_view listName);
void dpClearListDirty(std::string_view listName);
// Whether the list needs rebuilding: the rebuild-all mark or its own mark.
bool dpListNeedsRebuild(std::string_view listName);
// The tree re-layout request of flag 101, taken by the next rebuild of the
// tree's list.
bool dpTakeTreeRelayoutRequest();

// Sets the redraw-needed (selections-changed) mark; the scene draw takes it.
void dpSetRedrawNeeded();
bool dpTakeRedrawNeeded();
