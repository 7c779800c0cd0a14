#pragma once

// Included only by the library's sources: it brings in hdf5.h.
#include <hdf5.h>

#include <utility>

// Closes an HDF5 identifier when it goes out of scope, so every early return
// of a library call leaves nothing open behind it.
class ZftHandle {
  public:
    using Closer = herr_t (*)(hid_t);
    ZftHandle() = default;
    ZftHandle(hid_t id, Closer closer) : m_id(id), m_closer(closer) {}
    ~ZftHandle() { Close(); }
    ZftHandle(ZftHandle &&other) noexcept
        : m_id(std::exchange(other.m_id, -1)), m_closer(other.m_closer) {}
    ZftHandle &operator=(ZftHandle &&other) noexcept {
        if (this != &other) {
            Close();
            m_id = std::exchange(other.m_id, -1);
            m_closer = other.m_closer;
        }
        return *this;
    }
    ZftHandle(const ZftHandle &) = delete;
    ZftHandle &operator=(const ZftHandle &) = delete;

    hid_t Get() const { return m_id; }
    bool Valid() const { return m_id >= 0; }
    // Hands the identifier to the caller, who then closes it.
    hid_t Release() { return std::exchange(m_id, -1); }
    herr_t Close() {
        herr_t status = 0;
        if (m_id >= 0)
            status = m_closer(m_id);
        m_id = -1;
        return status;
    }

  private:
    hid_t m_id = -1;
    Closer m_closer = nullptr;
};

inline ZftHandle ZftDataset(hid_t id) { return {id, H5Dclose}; }
inline ZftHandle ZftSpace(hid_t id) { return {id, H5Sclose}; }
inline ZftHandle ZftType(hid_t id) { return {id, H5Tclose}; }
inline ZftHandle ZftAttribute(hid_t id) { return {id, H5Aclose}; }
inline ZftHandle ZftGroup(hid_t id) { return {id, H5Gclose}; }
inline ZftHandle ZftPlist(hid_t id) { return {id, H5Pclose}; }
inline ZftHandle ZftObject(hid_t id) { return {id, H5Oclose}; }

// A fixed-length, null-terminated ASCII string type of the given width.
inline ZftHandle ZftTextType(size_t width) {
    ZftHandle type(H5Tcopy(H5T_C_S1), H5Tclose);
    if (type.Valid() &&
        (H5Tset_size(type.Get(), width) < 0 || H5Tset_strpad(type.Get(), H5T_STR_NULLTERM) < 0))
        type.Close();
    return type;
}

// Whether a type is a fixed-length text, the only text form the file uses.
inline bool ZftIsFixedText(hid_t type) {
    return H5Tget_class(type) == H5T_STRING && H5Tis_variable_str(type) <= 0;
}

// A simple rank-1 dataspace of n entries, maximum n.
inline ZftHandle ZftVectorSpace(hsize_t n) { return ZftSpace(H5Screate_simple(1, &n, &n)); }
