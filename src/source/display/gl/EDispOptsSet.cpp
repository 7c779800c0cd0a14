#include "source/display/gl/EDispOptsSet.h"

#include "Shared1/opengl/View.h"
#include "shared/view/vwViewTransform.h"
#include "source/display/EDispOpts2DGrid.h"
#include "source/display/EDispOptsDEM.h"
#include "source/display/EDispOptsDisplayOrder.h"
#include "source/display/EDispOptsDrainage.h"
#include "source/display/EDispOptsGIS.h"
#include "source/display/EDispOptsHydro.h"
#include "source/display/EDispOptsMap.h"
#include "source/display/EDispOptsRiver.h"
#include "source/display/EDispOptsScatter.h"
#include "source/display/EDispOptsTIN.h"
#include "source/display/EDispOptsTINDrain.h"
#include "source/display/dpOptionsFileValues.h"
#include "source/display/gl/EDispOptsSettings.h"
#include "zydf/ZyWrapGroups.h"

// In table order.
struct EDispOptsSet::Records {
    EDispOptsTIN tin;
    EDispOptsTINDrain tinDrain;
    EDispOptsDEM dem;
    EDispOptsDrainage drainage;
    EDispOptsHydro hydro;
    EDispOptsRiver river;
    EDispOptsDisplayOrder displayOrder;
    EDispOpts2DGrid grid2D;
    EDispOptsScatter scatter;
    EDispOptsMap map;
    EDispOptsGIS gis;
    EDispOptsSettings settings;
};

EDispOptsSet::EDispOptsSet() : m_records(std::make_unique<Records>()) {}

EDispOptsSet::~EDispOptsSet() = default;

EDispOptsSettings &EDispOptsSet::Settings() { return m_records->settings; }

void EDispOptsSet::Apply() const {
    m_records->tin.Apply();
    m_records->tinDrain.Apply();
    m_records->dem.Apply();
    m_records->drainage.Apply();
    m_records->hydro.Apply();
    m_records->river.Apply();
    m_records->displayOrder.Apply();
    m_records->grid2D.Apply();
    m_records->scatter.Apply();
    m_records->map.Apply();
    m_records->gis.Apply();
    m_records->settings.Apply();
}

void EDispOptsSet::Write(zf_hid_t file, int compression) const {
    zf_hid_t group = 0;
    zwCreateGenericGroup(file, "Display Options", &group);
    m_records->tin.Write(group, compression);
    m_records->tinDrain.Write(group, compression);
    m_records->dem.Write(group, compression);
    m_records->drainage.Write(group, compression);
    m_records->hydro.Write(group, compression);
    m_records->river.Write(group, compression);
    m_records->displayOrder.Write(group, compression);
    m_records->grid2D.Write(group, compression);
    m_records->scatter.Write(group, compression);
    m_records->map.Write(group, compression);
    m_records->gis.Write(group, compression);
    m_records->settings.Write(group, compression);
    zwCloseGroup(group);
}

void EDispOptsSet::Read(zf_hid_t file) {
    dpReadOptionsGroup(file, "Display Options", [this](zf_hid_t group) {
        m_records->tin.Read(group);
        m_records->tinDrain.Read(group);
        m_records->dem.Read(group);
        m_records->drainage.Read(group);
        m_records->hydro.Read(group);
        m_records->river.Read(group);
        m_records->displayOrder.Read(group);
        m_records->grid2D.Read(group);
        m_records->scatter.Read(group);
        m_records->map.Read(group);
        m_records->gis.Read(group);
        m_records->settings.Read(group);
    });
}

void dpWriteDisplayOptions(zf_hid_t file, int compression) {
    EDispOptsSet set;
    set.Settings().m_zmag = vwGetZMagnification();
    set.Settings().m_autozmag = vwGetAutoZMagnification();
    set.Write(file, compression);
}

void dpReadDisplayOptions(zf_hid_t file) {
    EDispOptsSet set;
    set.Read(file);
    set.Apply();
}
