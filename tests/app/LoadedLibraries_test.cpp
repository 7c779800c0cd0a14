// Only one HDF5 library may live in a process, and no MPI: the MPI build of
// HDF5 is one package alternative away from the serial one that VTK and GDAL
// use.
#include <gdal.h>
#include <hdf5.h>
#include <vtkNew.h>
#include <vtkPolyData.h>
#include <vtkXMLPolyDataWriter.h>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace {

std::set<std::string> LoadedLibraryNames() {
    std::set<std::string> names;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const auto slash = line.rfind('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
            names.insert(line.substr(slash + 1));
    }
    return names;
}

TEST(LoadedLibraries, OneSerialHdf5AndNoMpi) {
    // Make sure each library is really in use, not only linked.
    ASSERT_GE(H5open(), 0);
    GDALAllRegister();
    vtkNew<vtkPolyData> polygons;
    vtkNew<vtkXMLPolyDataWriter> writer;
    writer->SetInputData(polygons);

    const std::set<std::string> names = LoadedLibraryNames();
    ASSERT_FALSE(names.empty());
    std::set<std::string> hdf5;
    for (const std::string &name : names) {
        EXPECT_FALSE(name.starts_with("libmpi")) << name;
        EXPECT_FALSE(name.starts_with("libhdf5_openmpi")) << name;
        // The core library itself, not its C++ or high-level companions.
        for (const char *library : {"libhdf5.so", "libhdf5_serial.so", "libhdf5_openmpi.so"})
            if (name.starts_with(library))
                hdf5.insert(library);
    }
    EXPECT_EQ(hdf5, (std::set<std::string>{"libhdf5_serial.so"}));
}

} // namespace
