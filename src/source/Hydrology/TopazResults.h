#pragma once
// Whether flow directions and accumulations computed by TOPAZ are loaded;
// elevation edits made after them leave them out of date.
bool &dmTopazResultsPresent();
