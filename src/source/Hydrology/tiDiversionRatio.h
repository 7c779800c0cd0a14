#pragma once
struct diversionrec;

// The share of the inflow a diversion takes: the sum of its diverted flows
// over the sum of its inflows; 0 when there are no inflows or their sum is
// not positive.
double tiDiversionRatio(const diversionrec &a_diversion);
