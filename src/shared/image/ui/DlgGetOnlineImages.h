#pragma once
// "Get Online Maps": the online map sources on offer, of which each chosen
// one is loaded as an image.
#include "Shared1/mfc/controls/DialogJUVL.h"

#include <QIcon>

#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;

namespace zyl::Image2 {

class CDlgGetOnlineImages : public CDialogJUVL {
    Q_OBJECT
  public:
    static constexpr int kSourceListId = 1001;
    static constexpr int kNoteId = 1003;
    static constexpr int kAdvancedId = 56566;

    // With keepProjection the display keeps its coordinate system.
    explicit CDlgGetOnlineImages(bool keepProjection, QWidget *parent = nullptr);

    QListWidget *SourceList() const { return m_list; }

    // Cuts the bitmap resource, a strip of 160-pixel-wide pictures with
    // magenta where transparent, into the sources' thumbnails. Without the
    // resource the sources are listed without pictures.
    void LoadThumbnails(int bitmapId);

  protected:
    bool OnInitDialog() override;
    void OnOK() override;
    // The mouse leaving the list ends the hot-tracking.
    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    // Asks for any defined source, then loads it; the dialog closes as OK
    // once one is loaded.
    void OnAdvanced();
    // Loads a source under the dialog's projection choice; true when loaded.
    bool LoadSource(const std::string &name);
    // When the display took the layers' system and showed no image before,
    // the view is framed on the new images.
    void FrameWhenFirst(int displayedBefore);
    // The item under the mouse is underlined and shows a pointing hand.
    void HotTrack(QListWidgetItem *item);

    QListWidget *m_list;
    std::vector<QIcon> m_thumbnails;
    QListWidgetItem *m_hotItem = nullptr;
    std::vector<std::string> m_sources;
    bool m_keepProjection;
};

// Runs the dialog modally; true when it ended with OK.
bool ShowGetOnlineImagesDialog(bool keepProjection);

} // namespace zyl::Image2
