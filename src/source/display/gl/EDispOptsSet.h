#pragma once

#include "zydf/ZfHid.h"

#include <memory>

class EDispOptsSettings;

// All display-option records at once, for a project saved as a model data
// file: group "Display Options" holds one group per record, in the order
// TIN, TIN Drainage, DEM, Drainage, Hydro, River, Display Order, 2D Grid,
// Scatter, Map, GIS, Settings. Records not in the program yet are neither
// written nor read, so their groups in a file keep the current options.
class EDispOptsSet {
  public:
    // Every record from the current program-wide values.
    EDispOptsSet();
    ~EDispOptsSet();

    void Apply() const;
    void Write(zf_hid_t file, int compression) const;
    // Without the group nothing is read; a file error is thrown.
    void Read(zf_hid_t file);

    // The settings record, which takes the view's values before writing.
    EDispOptsSettings &Settings();

  private:
    struct Records;
    std::unique_ptr<Records> m_records;
};

// Saves the display options in force, with the view's z magnification and
// its automatic switch, into the project's model data file.
void dpWriteDisplayOptions(zf_hid_t file, int compression);
// Merges the file's display options into those in force and applies them;
// after a file error nothing is applied.
void dpReadDisplayOptions(zf_hid_t file);
