#pragma once
// The active GSSHA model's job control options that the coverage attribute
// functions read. A settable record until the GSSHA model arrives; null: no
// model.
struct gsshajobcontrolrecord {
    bool soilErosion = false;
    bool groundwater = false;
};

namespace gssha {

class EModelControl {
  public:
    static gsshajobcontrolrecord *GetActiveJobControl() { return ActiveJobControlSlot(); }
    static gsshajobcontrolrecord *&ActiveJobControlSlot() {
        static gsshajobcontrolrecord *active = nullptr;
        return active;
    }
};

} // namespace gssha
