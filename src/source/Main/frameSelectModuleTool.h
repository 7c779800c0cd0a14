#pragma once

// Shows the module's tool set in the Dynamic Tools bar and refreshes the
// model combo box and the units labels.
void frameSelectModuleTool(int module);
