#pragma once

struct reftimerec;

// Carries the time held in the record's fields of unit `from` over to the
// fields of unit `to` (0 years ... 4 seconds) and sets the record's unit;
// fields of other units are left alone. In seconds, 59.9999 or more become
// the next minute.
void fnChangeRefTimeUnit(reftimerec &record, int from, int to);
