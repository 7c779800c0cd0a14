#pragma once

#include "Shared1/util/CustomMessageException.h"

namespace zyl::vtx_arr::excpts {

// What the vertex storage and the drawable vertex arrays throw.
class vtx_excpt : public zyl::CustomMessageException {
  public:
    using CustomMessageException::CustomMessageException;
};

class bad_alloc : public vtx_excpt {
  public:
    bad_alloc() : vtx_excpt("Unable to allocate") {}
};

class out_of_range : public vtx_excpt {
  public:
    out_of_range() : vtx_excpt("Subscript out of range") {}
};

class bad_line : public vtx_excpt {
  public:
    bad_line() : vtx_excpt("Bad line definition") {}
};

} // namespace zyl::vtx_arr::excpts
