#pragma once
// Pt3d as a boost.geometry point of the plane. Heavy: include only in the
// .cpp files that run boost.geometry on Pt3d.
#include "zylng/geometry/Pt.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/register/point.hpp>

BOOST_GEOMETRY_REGISTER_POINT_2D(Pt3d, double, cs::cartesian, x, y)
