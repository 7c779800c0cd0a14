#include "shared/atttable/ColDefault.h"

#include "zydf/ZyWrapProperties.h"

#include <boost/make_shared.hpp>

namespace zyl {

namespace {
constexpr const char *kColumnDefaultProperty = "Column Default";
} // namespace

boost::shared_ptr<EColDefault> EColDefaultConstantInt::Clone() const {
    return boost::make_shared<EColDefaultConstantInt>(m_value);
}

int EColDefaultConstantInt::ReadWrite(bool a_read, zf_hid_t a_group, int a_compression) {
    if (a_read)
        return zwReadPropertyInt(a_group, kColumnDefaultProperty, 1, &m_value);
    return zwWritePropertyInt(a_group, kColumnDefaultProperty, 1, &m_value, a_compression);
}

boost::shared_ptr<EColDefault> EColDefaultConstantDouble::Clone() const {
    return boost::make_shared<EColDefaultConstantDouble>(m_value);
}

int EColDefaultConstantDouble::ReadWrite(bool a_read, zf_hid_t a_group, int a_compression) {
    if (a_read)
        return zwReadPropertyDouble(a_group, kColumnDefaultProperty, 1, &m_value);
    return zwWritePropertyDouble(a_group, kColumnDefaultProperty, 1, &m_value, a_compression);
}

boost::shared_ptr<EColDefault> EColDefaultConstantCString::Clone() const {
    return boost::make_shared<EColDefaultConstantCString>(m_value);
}

int EColDefaultConstantCString::ReadWrite(bool a_read, zf_hid_t a_group, int /*a_compression*/) {
    if (!a_read)
        return zwWritePropertyString(a_group, CString(kColumnDefaultProperty), m_value);
    return zwReadPropertyString(a_group, kColumnDefaultProperty, m_value);
}

boost::shared_ptr<EColDefault> EColDefaultConstantBool::Clone() const {
    return boost::make_shared<EColDefaultConstantBool>(m_value);
}

int EColDefaultConstantBool::ReadWrite(bool a_read, zf_hid_t a_group, int a_compression) {
    int stored = m_value ? 1 : 0;
    if (!a_read)
        return zwWritePropertyInt(a_group, kColumnDefaultProperty, 1, &stored, a_compression);
    const int result = zwReadPropertyInt(a_group, kColumnDefaultProperty, 1, &stored);
    m_value = stored != 0;
    return result;
}

} // namespace zyl
