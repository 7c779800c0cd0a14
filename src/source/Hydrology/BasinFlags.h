#pragma once

// Set when basin data were computed from a TIN, and from feature objects.
extern int tinBasinsComputed;
extern int featureBasinsComputed;
