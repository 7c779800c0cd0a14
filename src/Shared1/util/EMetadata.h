#pragma once

namespace zyl {

// The descriptive record a data object may carry. Its contents arrive with
// the properties pane; until then a record is empty.
class EMetadata {};

} // namespace zyl
