#pragma once

// Reads GL errors until none is pending; whether one was.
bool DrainGlErrors();
