#pragma once

// Saves the leaving module's tool, shows the module's tool set in the
// Dynamic Tools bar and selects the module's remembered tool, or its default
// tool on a first visit.
void frameSelectModuleTool(int module);
// The tool a module starts with when it has none remembered.
int frameDefaultModuleTool(int module);
