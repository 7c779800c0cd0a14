#pragma once

#include "Shared1/dataio/LineTokenReaders.h"

// Sets the line token readers' throwing mode for a scope and restores the
// previous mode at its end, for code whose reading must not depend on the
// mode its caller happens to have set.
class daTokenReaderMode {
  public:
    explicit daTokenReaderMode(int mode) : m_saved(daThrowExceptions) { daThrowExceptions = mode; }
    ~daTokenReaderMode() { daThrowExceptions = m_saved; }
    daTokenReaderMode(const daTokenReaderMode &) = delete;
    daTokenReaderMode &operator=(const daTokenReaderMode &) = delete;

  private:
    int m_saved;
};
