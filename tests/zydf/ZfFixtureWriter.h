#pragma once

#include <hdf5.h>

#include <cstring>
#include <string>
#include <vector>

namespace yvd_test {

// Writes layouts that the library only reads (or that other programs of the
// family write) straight through HDF5's C interface.
class ZfFixtureWriter {
  public:
    explicit ZfFixtureWriter(hid_t location) : m_location(location) {}

    hid_t Group(const std::string &path, const std::string &groupType) const {
        const hid_t group =
            H5Gcreate2(m_location, path.c_str(), H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT);
        if (!groupType.empty())
            TextAttribute(group, "Grouptype", groupType);
        return group;
    }

    static void TextAttribute(hid_t object, const char *name, const std::string &text) {
        const hid_t type = H5Tcopy(H5T_C_S1);
        H5Tset_size(type, text.size() + 1);
        const hsize_t one = 1;
        const hid_t space = H5Screate_simple(1, &one, &one);
        const hid_t attribute = H5Acreate2(object, name, type, space, H5P_DEFAULT, H5P_DEFAULT);
        H5Awrite(attribute, type, text.c_str());
        H5Aclose(attribute);
        H5Sclose(space);
        H5Tclose(type);
    }

    static void IntAttribute(hid_t object, const char *name, int value) {
        const hsize_t one = 1;
        const hid_t space = H5Screate_simple(1, &one, &one);
        const hid_t attribute =
            H5Acreate2(object, name, H5T_NATIVE_INT, space, H5P_DEFAULT, H5P_DEFAULT);
        H5Awrite(attribute, H5T_NATIVE_INT, &value);
        H5Aclose(attribute);
        H5Sclose(space);
    }

    // A dataset of fileType with the given extents (maximum unlimited in the
    // first dimension when chunked), written from memoryType values.
    template <typename T>
    static void Dataset(hid_t group, const char *name, hid_t fileType, hid_t memoryType,
                        std::vector<hsize_t> extents, const std::vector<T> &values,
                        bool chunked = false) {
        std::vector<hsize_t> maximum = extents;
        const hid_t plist = H5Pcreate(H5P_DATASET_CREATE);
        if (chunked) {
            maximum[0] = H5S_UNLIMITED;
            std::vector<hsize_t> chunk = extents;
            chunk[0] = 1;
            H5Pset_chunk(plist, static_cast<int>(chunk.size()), chunk.data());
        }
        const hid_t space =
            H5Screate_simple(static_cast<int>(extents.size()), extents.data(), maximum.data());
        const hid_t dataset =
            H5Dcreate2(group, name, fileType, space, H5P_DEFAULT, plist, H5P_DEFAULT);
        H5Dwrite(dataset, memoryType, H5S_ALL, H5S_ALL, H5P_DEFAULT, values.data());
        H5Dclose(dataset);
        H5Sclose(space);
        H5Pclose(plist);
    }

  private:
    hid_t m_location;
};

} // namespace yvd_test
