#pragma once

namespace zyl {

// The empty default base of the graphics wrapper classes.
class UtlClassDefault {
  public:
    virtual ~UtlClassDefault() = default;
};

} // namespace zyl
