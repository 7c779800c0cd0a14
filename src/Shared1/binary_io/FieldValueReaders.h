#pragma once

#include "Shared1/binary_io/FieldValue.h"

#include <string>

namespace zyl {

// Attribute values as a double, an int or a text. A value that cannot be
// converted gives 0.0, 0 or the empty text; nothing is reported.
void VariantToDouble(const FieldValue &a_value, double &a_result);
void VariantToInt(const FieldValue &a_value, int &a_result);
void VariantToString(const FieldValue &a_value, std::string &a_result);

} // namespace zyl
