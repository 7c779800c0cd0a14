#pragma once

#include "shared/graphics/gl/grDisplayLists.h"

#include <functional>

// The names the scene rebuild uses for the named-list calls, and the
// display-callback pass in which the rebuild runs its callbacks.

inline bool grBeginNamedList(const char *name, bool visible, bool kindFlag,
                             zyl::DISPLIST_NewList *factory) {
    return grBeginList(name, visible, kindFlag, factory) == 1;
}
inline void grEndNamedList() { grEndList(); }
inline int grShowNamedList(const char *name, bool move) { return grShowList(name, move); }
inline int grHideNamedList(const char *name) { return grHideList(name); }

// A display callback takes one word of user data; its result is not used.
using grDisplayCallback = std::function<int(long)>;

// Opens the pass with no primitive open; a pass is not re-entrant.
void grBeginListPass();
// Closes the pass and any list left open; 0.
int grEndListPass();
void grRunDisplayCallback(const grDisplayCallback &callback, long userData);
