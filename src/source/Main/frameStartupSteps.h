#pragma once
// Steps of the main frame's start-up that act on data rather than windows.

struct CommandLineRequests;

// Reads the standard precipitation distributions into the curve sets of the
// HEC-1, TR-20 and GSSHA models; a file that does not open is reported for
// each set, which then stays as it was.
void frameLoadRainfallDistributions();

// "-gsshakmz": reads the GSSHA project named on the command line in the GSSHA
// module and writes its film loop; the current module is restored after.
void frameRunGsshaAnimationRequest(CommandLineRequests &a_requests);
