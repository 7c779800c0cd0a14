#pragma once

class QWidget;

namespace zyl {

class LdCDlgProjection;

// Creates the page inside the placeholder control of its dialog and shows
// it there.
void LdPlaceProjectionPage(QWidget &a_dialog, LdCDlgProjection &a_page, int a_placeholderId);

} // namespace zyl
