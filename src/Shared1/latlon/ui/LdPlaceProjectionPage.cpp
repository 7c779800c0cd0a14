#include "Shared1/latlon/ui/LdPlaceProjectionPage.h"

#include "Shared1/latlon/ui/LdCDlgProjection.h"
#include "Shared1/mfc/controls/ControlIds.h"

#include <QVBoxLayout>

namespace zyl {

void LdPlaceProjectionPage(QWidget &a_dialog, LdCDlgProjection &a_page, int a_placeholderId) {
    QWidget *placeholder = mfc::GetDlgItem(&a_dialog, a_placeholderId);
    if (!placeholder)
        return;
    auto *layout = placeholder->layout();
    if (!layout) {
        layout = new QVBoxLayout(placeholder);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    a_page.Create(placeholder);
    layout->addWidget(&a_page);
    placeholder->setMinimumSize(a_page.size());
    a_page.show();
}

} // namespace zyl
